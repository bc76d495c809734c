// SPDX-License-Identifier: GPL-3.0-or-later
#include "terminal/logwriter.h"

#include <QFile>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace terminal {

LogWriter::~LogWriter() {
    close();
}

bool LogWriter::open(const QString& path) {
    close();
    path_ = path;
    error_.clear();
    written_ = 0;
    fd_ = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC,
                 0666);
    if (fd_ < 0) error_ = QString::fromLocal8Bit(std::strerror(errno));
    return fd_ >= 0;
}

bool LogWriter::write(const char* bytes, std::size_t n) {
    if (fd_ < 0) return false;
    while (n > 0) {
        const ssize_t w = ::write(fd_, bytes, n);
        if (w < 0 && errno == EINTR) continue;
        if (w <= 0) {
            error_ = QString::fromLocal8Bit(std::strerror(w < 0 ? errno : ENOSPC));
            close();
            return false;
        }
        bytes += w;
        n -= static_cast<std::size_t>(w);
        written_ += w;
    }
    return true;
}

void LogWriter::close() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
}

} // namespace terminal
