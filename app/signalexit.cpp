// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/signalexit.h"

#include <QSocketNotifier>
#include <atomic>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

constexpr int kSignals[] = {SIGTERM, SIGINT, SIGHUP};

// The handler may only touch these: a lock-free atomic and a pipe write are safe in a signal
// handler, which may run on any of the process's threads.
int wakePipe[2] = {-1, -1};
std::atomic<int> firstSignal{0};
static_assert(std::atomic<int>::is_always_lock_free);

// The temporary file of a save under way; `unfinishedSet` says whether the path is whole.
char unfinishedPath[PATH_MAX];
std::atomic<bool> unfinishedSet{false};
static_assert(std::atomic<bool>::is_always_lock_free);

// The window's thread: the handler runs there. A save may be under way on another thread (the
// window's settings writer); a second signal then removes its temporary file and ends the
// process, all its threads with it.
pid_t mainThread = 0;

extern "C" void onSignal(int signo) {
    const int savedErrno = errno;
    if (static_cast<pid_t>(::syscall(SYS_gettid)) != mainThread) {
        // Taken by another of the process's threads: handled on the main thread, which is then
        // between two steps of its work.
        ::syscall(SYS_tgkill, ::getpid(), mainThread, signo);
        errno = savedErrno;
        return;
    }
    int expected = 0;
    if (!firstSignal.compare_exchange_strong(expected, signo)) {
        if (unfinishedSet.load()) ::unlink(unfinishedPath);
        _exit(128 + signo);
    }
    const unsigned char byte = static_cast<unsigned char>(signo);
    [[maybe_unused]] ssize_t n = ::write(wakePipe[1], &byte, 1);
    errno = savedErrno;
}

} // namespace

void signalexit::ignoreWriteSignals() {
    std::signal(SIGXFSZ, SIG_IGN);
    std::signal(SIGPIPE, SIG_IGN);
}

void signalexit::setUnfinishedFile(const char* path) {
    unfinishedSet.store(false);
    if (std::strlen(path) >= sizeof unfinishedPath) return;
    std::strcpy(unfinishedPath, path);
    unfinishedSet.store(true);
}

void signalexit::clearUnfinishedFile() {
    unfinishedSet.store(false);
}

bool signalexit::install() {
    ignoreWriteSignals();
    if (wakePipe[0] >= 0) return true;
    if (::pipe2(wakePipe, O_CLOEXEC | O_NONBLOCK) != 0) return false;
    mainThread = static_cast<pid_t>(::syscall(SYS_gettid));
    struct sigaction sa {};
    sa.sa_handler = onSignal;
    sa.sa_flags = SA_RESTART;
    sigemptyset(&sa.sa_mask);
    for (int s : kSignals)
        sigaddset(&sa.sa_mask, s);
    for (int s : kSignals)
        sigaction(s, &sa, nullptr);
    return true;
}

int signalexit::received() {
    return firstSignal.load();
}

SignalExit::SignalExit(QObject* parent) : QObject(parent) {
    if (!signalexit::install()) return;
    notifier_ = new QSocketNotifier(wakePipe[0], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &SignalExit::readSignal);
}

SignalExit::~SignalExit() {
    if (!notifier_) return;
    struct sigaction sa {};
    sa.sa_handler = SIG_DFL;
    sigemptyset(&sa.sa_mask);
    for (int s : kSignals)
        sigaction(s, &sa, nullptr);
    delete notifier_;
    ::close(wakePipe[0]);
    ::close(wakePipe[1]);
    wakePipe[0] = wakePipe[1] = -1;
}

void SignalExit::readSignal() {
    unsigned char byte = 0;
    if (::read(wakePipe[0], &byte, 1) != 1) return;
    // Only the first signal writes to the pipe: the notifier is done after it.
    notifier_->setEnabled(false);
    emit received(byte);
}
