// SPDX-License-Identifier: GPL-3.0-or-later
#include "terminal/logwriter.h"

#include <QCoreApplication>
#include <QFile>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <pthread.h>
#include <sys/stat.h>
#include <unistd.h>

namespace terminal {

namespace {
QString tr(const char* english) {
    return QCoreApplication::translate("terminal", english);
}
} // namespace

namespace {

QString errnoText(int e) {
    if (e == ENXIO) return tr("no program is reading it");
    if (e == EPIPE) return tr("the program reading it has closed it");
    return QString::fromLocal8Bit(std::strerror(e));
}

// A write to a pipe whose reader left fails with EPIPE instead of ending the process: the
// signal is held back on this thread for the call and a SIGPIPE it raised is taken back.
ssize_t writeNoSigpipe(int fd, const char* bytes, std::size_t n) {
    sigset_t pipeSet, old;
    sigemptyset(&pipeSet);
    sigaddset(&pipeSet, SIGPIPE);
    sigset_t waiting;
    sigpending(&waiting);
    // A SIGPIPE that was waiting before this write belongs to someone else and must not be
    // consumed below.
    const bool alreadyPending = sigismember(&waiting, SIGPIPE) == 1;
    pthread_sigmask(SIG_BLOCK, &pipeSet, &old);
    const ssize_t w = ::write(fd, bytes, n);
    // The calls that follow can change errno, but the caller decides by the write's own value, so
    // it is saved here and put back at the end.
    const int e = errno;
    if (w < 0 && e == EPIPE && !alreadyPending) {
        // The zero timeout makes this a poll: it takes the signal if it is there and never waits.
        const timespec none{};
        while (sigtimedwait(&pipeSet, nullptr, &none) < 0 && errno == EINTR) {
        }
    }
    // Must come after the signal is taken back; unblocking with it still pending would deliver it.
    pthread_sigmask(SIG_SETMASK, &old, nullptr);
    errno = e;
    return w;
}

} // namespace

LogWriter::~LogWriter() {
    close();
}

bool LogWriter::open(const QString& path, bool truncate) {
    // Reopening drops the old descriptor and any bytes still queued for it, so they cannot reach
    // the new path.
    close();
    path_ = path;
    error_.clear();
    written_ = 0;
    // Non-blocking: a FIFO without a reader refuses at once (ENXIO) rather than waiting.
    fd_ = ::open(QFile::encodeName(path).constData(),
                 O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NOCTTY | O_NONBLOCK, 0666);
    if (fd_ < 0) {
        error_ = errnoText(errno);
        return false;
    }
    struct stat st {};
    // True for a pipe or device, which put then writes with SIGPIPE held back and which is never
    // truncated.
    stream_ = ::fstat(fd_, &st) == 0 && !S_ISREG(st.st_mode);
    if (truncate && !stream_ && ::ftruncate(fd_, 0) != 0) {
        fail(errnoText(errno));
        return false;
    }
    return true;
}

// Returns how many bytes were taken, possibly fewer than n, or -1 once fail has closed the log.
std::int64_t LogWriter::put(const char* bytes, std::size_t n) {
    std::int64_t done = 0;
    while (n > 0) {
        const ssize_t w = stream_ ? writeNoSigpipe(fd_, bytes, n) : ::write(fd_, bytes, n);
        if (w < 0 && errno == EINTR) continue;
        // A full pipe is no failure: the loop stops and the caller keeps the rest.
        if (w < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) break;
        if (w <= 0) {
            // A write that returns 0 sets no errno, so it is reported as a full disk.
            fail(errnoText(w < 0 ? errno : ENOSPC));
            return -1;
        }
        bytes += w;
        n -= static_cast<std::size_t>(w);
        done += w;
        written_ += w;
    }
    return done;
}

bool LogWriter::write(const char* bytes, std::size_t n) {
    if (fd_ < 0) return false;
    // Bytes already waiting must go out first, so new ones queue behind them; from then on only
    // flush sends.
    if (!pending_.isEmpty()) {
        pending_.append(bytes, static_cast<qsizetype>(n));
    } else {
        const std::int64_t done = put(bytes, n);
        if (done < 0) return false;
        // Queues what was not taken: of 100 bytes with 60 written, the last 40; nothing when all
        // went out.
        pending_.append(bytes + done, static_cast<qsizetype>(n - static_cast<std::size_t>(done)));
    }
    // Caps the memory a stalled reader can cost; going over it closes the log and discards the
    // queue.
    if (pending_.size() > MaxPending) {
        fail(QCoreApplication::translate("terminal", "the program reading it does not keep up"));
        return false;
    }
    return true;
}

// Makes one attempt, and true can still leave bytes queued, so it has to be called again until
// they are gone.
bool LogWriter::flush() {
    if (fd_ < 0) return false;
    if (pending_.isEmpty()) return true;
    const std::int64_t done = put(pending_.constData(), static_cast<std::size_t>(pending_.size()));
    if (done < 0) return false;
    pending_.remove(0, static_cast<qsizetype>(done));
    return true;
}

// The reason outlives the close, which leaves error_ alone; later writes return false until the
// next open.
void LogWriter::fail(const QString& why) {
    error_ = why;
    close();
}

void LogWriter::close() {
    if (fd_ >= 0) ::close(fd_);
    // Marks the log closed, so a second close, as from the destructor after a failure, does not
    // touch a reused descriptor.
    fd_ = -1;
    pending_.clear();
}

} // namespace terminal
