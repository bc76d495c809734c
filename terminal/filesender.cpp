// SPDX-License-Identifier: GPL-3.0-or-later
#include "terminal/filesender.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace terminal {

namespace {
// The context "terminal" is the key the translations are looked up under; without a translation
// the English text comes back.
QString tr(const char* english) {
    return QCoreApplication::translate("terminal", english);
}
} // namespace

namespace {
QString errnoText(int e) {
    return QString::fromLocal8Bit(std::strerror(e));
}
} // namespace

FileSender::~FileSender() {
    close();
}

bool FileSender::open(const QString& path) {
    close();
    // Cleared here and not in close(), so the reason for a failed read outlives the close.
    error_.clear();
    path_ = path;
    // O_NONBLOCK stays set on the descriptor, which is why next() can meet EAGAIN; O_NOCTTY keeps
    // a terminal device from becoming the controlling terminal.
    const int fd =
        ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        error_ = errnoText(errno);
        return false;
    }
    // Zeroed, so that after a failed fstat() the mode is no folder's and the errno text is chosen,
    // before ::close() can change errno.
    struct stat st {};
    if (::fstat(fd, &st) != 0 || S_ISDIR(st.st_mode)) {
        error_ = S_ISDIR(st.st_mode) ? QCoreApplication::translate("terminal", "it is a folder")
                                     : errnoText(errno);
        ::close(fd);
        return false;
    }
    // Taken over only now: after a refusal isOpen() is false, yet fileName() still names the path
    // tried.
    fd_ = fd;
    stream_ = !S_ISREG(st.st_mode);
    // A /proc file says 0: its size is known only at its end.
    size_ = S_ISREG(st.st_mode) ? static_cast<std::int64_t>(st.st_size) : 0;
    return true;
}

void FileSender::close() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    stream_ = end_ = wouldBlock_ = false;
    size_ = taken_ = 0;
}

QByteArray FileSender::next(int max) {
    wouldBlock_ = false;
    if (fd_ < 0 || end_ || max <= 0) return {};
    QByteArray bytes(max, Qt::Uninitialized);
    for (;;) {
        const ssize_t n = ::read(fd_, bytes.data(), static_cast<std::size_t>(max));
        if (n > 0) {
            bytes.truncate(static_cast<int>(n));
            taken_ += n;
            return bytes;
        }
        // A FIFO that no writer has open reads as 0 too, so reading a stream too early would end
        // it.
        if (n == 0) {
            end_ = true;
            return {};
        }
        if (errno == EINTR) continue;
        if (errno == EAGAIN || errno == EWOULDBLOCK) {
            wouldBlock_ = true;
            return {};
        }
        // An error also sets the end: atEnd() alone does not mean that everything was read.
        error_ = errnoText(errno);
        end_ = true;
        return {};
    }
}

QString FileSender::fileName() const {
    return QFileInfo(path_).fileName();
}

QString sendProgressText(const QString& name, std::int64_t sent, std::int64_t size) {
    const QLocale en(QLocale::English);
    const QString count = en.toString(static_cast<qlonglong>(sent));
    // 1,234 of 5,678 gives 123400 / 5678 = 21, rounded down; the min() holds a file that grew
    // meanwhile at 100.
    const QString text =
        size > 0 ? tr("Sending %1: %2 of %3 bytes (%4 %)")
                       .arg(name, count, en.toString(static_cast<qlonglong>(size)))
                       .arg(static_cast<int>(std::min<std::int64_t>(sent, size) * 100 / size))
                 : tr("Sending %1: %2 bytes").arg(name, count);
    return text + tr(" - Esc stops");
}

} // namespace terminal
