// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A file read piece by piece for sending, so that a file of any size goes out without being
// held in memory.
#include <QByteArray>
#include <QFile>
#include <QString>
#include <cstdint>

namespace terminal {

class FileSender {
public:
    // False with error() set when the file cannot be read.
    bool open(const QString& path);
    void close();
    bool isOpen() const { return file_.isOpen(); }
    // The next bytes of the file, at most `max`; empty at its end or after a read error
    // (error() then says why).
    QByteArray next(int max);
    bool atEnd() const { return taken_ >= size_; }
    std::int64_t size() const { return size_; }
    std::int64_t taken() const { return taken_; }
    QString fileName() const;
    const QString& error() const { return error_; }

private:
    QFile file_;
    std::int64_t size_ = 0;
    std::int64_t taken_ = 0;
    QString error_;
};

// The status bar's progress text: "Sending NAME: 1,234 of 5,678 bytes (21 %)".
QString sendProgressText(const QString& name, std::int64_t sent, std::int64_t size);

} // namespace terminal
