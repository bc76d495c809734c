// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A file read piece by piece for sending, so that a file of any size goes out without being
// held in memory. Regular files are read to their end; a stream (a FIFO, a character device,
// a socket) is read, without ever blocking, only after its descriptor says it has bytes, and
// goes on until its writer closes it or the send is stopped.
#include <QByteArray>
#include <QString>
#include <cstdint>

namespace terminal {

class FileSender {
public:
    FileSender() = default;
    ~FileSender();
    FileSender(const FileSender&) = delete;
    FileSender& operator=(const FileSender&) = delete;

    // Opens without blocking (a FIFO with no writer opens at once). False with error() set
    // when the file cannot be read.
    bool open(const QString& path);
    void close();
    bool isOpen() const { return fd_ >= 0; }
    // A stream: read next() only once the descriptor is readable (watch fd()).
    bool isStream() const { return stream_; }
    int fd() const { return fd_; }
    // The next bytes, at most `max`; empty at the end, when a stream has nothing yet
    // (wouldBlock()), or after a read error (error() then says why).
    QByteArray next(int max);
    bool atEnd() const { return end_; }
    bool wouldBlock() const { return wouldBlock_; }
    // The size of a regular file; 0 when unknown (streams, /proc files).
    std::int64_t size() const { return size_; }
    std::int64_t taken() const { return taken_; }
    QString fileName() const;
    const QString& error() const { return error_; }

private:
    int fd_ = -1;
    QString path_;
    bool stream_ = false;
    bool end_ = false;
    bool wouldBlock_ = false;
    std::int64_t size_ = 0;
    std::int64_t taken_ = 0;
    QString error_;
};

// The status bar's progress text: "Sending NAME: 1,234 of 5,678 bytes (21 %)", or
// "Sending NAME: 1,234 bytes" when the size is unknown (0); both followed by how to stop.
QString sendProgressText(const QString& name, std::int64_t sent, std::int64_t size);

} // namespace terminal
