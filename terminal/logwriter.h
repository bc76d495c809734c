// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The receive log: every byte handed to it is appended to a file, in order, before write()
// returns. A failed write closes the log and says why; nothing handed over before the failure
// is lost.
#include <QString>
#include <cstddef>
#include <cstdint>

namespace terminal {

class LogWriter {
public:
    LogWriter() = default;
    ~LogWriter();
    LogWriter(const LogWriter&) = delete;
    LogWriter& operator=(const LogWriter&) = delete;

    // Opens (creating it when missing) for appending; false with error() set when it cannot.
    bool open(const QString& path);
    // All n bytes appended; false with error() set (and the log closed) when the file takes
    // no more.
    bool write(const char* bytes, std::size_t n);
    void close();
    bool isOpen() const { return fd_ >= 0; }
    const QString& path() const { return path_; }
    const QString& error() const { return error_; }
    std::int64_t written() const { return written_; }

private:
    int fd_ = -1;
    QString path_;
    QString error_;
    std::int64_t written_ = 0;
};

} // namespace terminal
