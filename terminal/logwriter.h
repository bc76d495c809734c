// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The receive log: every byte handed to it is appended to a file, in order. Nothing blocks:
// a FIFO with no reader does not open, and bytes a stalled reader does not take yet are kept
// (pending()) until flush() hands them on once the descriptor is writable. A failed write
// closes the log and says why; nothing handed over before the failure is lost.
#include <QByteArray>
#include <QString>
#include <cstddef>
#include <cstdint>

namespace terminal {

class LogWriter {
public:
    // Bytes kept for a stalled reader at most; beyond them the log stops.
    static constexpr int MaxPending = 16 << 20;

    LogWriter() = default;
    ~LogWriter();
    LogWriter(const LogWriter&) = delete;
    LogWriter& operator=(const LogWriter&) = delete;

    // Opens (creating it when missing) for appending; `truncate` starts an existing regular
    // file empty. False with error() set when it cannot.
    bool open(const QString& path, bool truncate = false);
    // The n bytes appended or kept for later; false with error() set (and the log closed)
    // when the file takes no more.
    bool write(const char* bytes, std::size_t n);
    // Hands kept bytes on; false with error() set (and the log closed) on a failure.
    bool flush();
    bool pending() const { return pending_.size() > 0; }
    void close();
    bool isOpen() const { return fd_ >= 0; }
    int fd() const { return fd_; }
    const QString& path() const { return path_; }
    const QString& error() const { return error_; }
    std::int64_t written() const { return written_; }

private:
    // Writes what it can of n bytes; the number written, or -1 after a failure.
    std::int64_t put(const char* bytes, std::size_t n);
    void fail(const QString& why);

    int fd_ = -1;
    bool stream_ = false;
    QString path_;
    QString error_;
    QByteArray pending_;
    std::int64_t written_ = 0;
};

} // namespace terminal
