// SPDX-License-Identifier: GPL-3.0-or-later
#include "terminal/filesender.h"

#include <QFileInfo>
#include <QLocale>

namespace terminal {

bool FileSender::open(const QString& path) {
    close();
    error_.clear();
    file_.setFileName(path);
    if (!file_.open(QIODevice::ReadOnly)) {
        error_ = file_.errorString();
        return false;
    }
    size_ = file_.size();
    taken_ = 0;
    return true;
}

void FileSender::close() {
    file_.close();
    size_ = taken_ = 0;
}

QByteArray FileSender::next(int max) {
    if (!file_.isOpen() || max <= 0) return {};
    QByteArray bytes = file_.read(max);
    if (bytes.isEmpty() && taken_ < size_) error_ = file_.errorString();
    taken_ += bytes.size();
    return bytes;
}

QString FileSender::fileName() const {
    return QFileInfo(file_.fileName()).fileName();
}

QString sendProgressText(const QString& name, std::int64_t sent, std::int64_t size) {
    const int percent = size > 0 ? static_cast<int>(sent * 100 / size) : 100;
    return QStringLiteral("Sending %1: %2 of %3 bytes (%4 %)")
        .arg(name, QLocale(QLocale::English).toString(static_cast<qlonglong>(sent)),
             QLocale(QLocale::English).toString(static_cast<qlonglong>(size)))
        .arg(percent);
}

} // namespace terminal
