// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Typed hex for "Send Hex": pairs of hex digits separated by blanks, commas or nothing, each
// pair with or without "0x" ("41 42 0d", "41420D", "0x41,0x42"). Pure, no widgets.
#include <QByteArray>
#include <QString>
#include <QStringList>

namespace hexinput {

// The bytes of `text`, or what is wrong with it.
struct Parsed {
    QByteArray bytes;
    QString error; // empty when the text was accepted
};
// An error names the 1-based position of the first character that does not fit: "not a hex
// digit at 2: G", "odd digit at 5: 1 (hex digits go in pairs)", "nothing to send".
Parsed parse(const QString& text);

// The drop-down's list after `sent` went out: `sent` first (trimmed), no repeats, at most
// `limit` entries.
QStringList remember(const QStringList& history, const QString& sent, int limit = 20);

} // namespace hexinput
