// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Qt's strings in failure messages: printed as quoted text with escapes, as GoogleTest prints a
// std::string, rather than as a dump of the object's bytes.
#include <QByteArray>
#include <QString>
#include <gtest/gtest.h>
#include <ostream>
#include <string>

inline void PrintTo(const QString& s, std::ostream* os) {
    *os << ::testing::PrintToString(s.toStdString());
}

inline void PrintTo(const QByteArray& b, std::ostream* os) {
    *os << ::testing::PrintToString(b.toStdString());
}
