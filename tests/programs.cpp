// SPDX-License-Identifier: GPL-3.0-or-later
#include "programs.h"

#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

// Starts programs as children of the test, reads the output of some through pipes and reaps them.
// A pipe's end of file tells that the output is complete, so the parent closes its own copy of a
// write end once the child is started. The pipes are close-on-exec, which keeps their ends out of
// children they are not meant for. Reaping comes after the reading and the signals: until then the
// process number cannot pass to another process.
extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

// Starts `path` with `out` as its stdout and, unless `err` is negative, `err` as its stderr; a
// negative one leaves the test's own stderr in place. The duplicates made by dup2 lose the
// close-on-exec flag, so they survive into the program while the originals close. Returns -1 when
// the start fails.
int spawn(const std::string& path, const std::vector<std::string>& args, int out, int err) {
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(path.c_str()));
    for (const std::string& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    posix_spawn_file_actions_adddup2(&fa, out, 1);
    if (err >= 0) posix_spawn_file_actions_adddup2(&fa, err, 2);
    pid_t pid = -1;
    const int r = posix_spawn(&pid, path.c_str(), &fa, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&fa);
    return r == 0 ? pid : -1;
}

// Blocks until the child ends, starting over when a signal interrupts the wait. A child ended by a
// signal has no exit code and gives -1.
int waitStatus(int pid) {
    int st = 0;
    while (waitpid(pid, &st, 0) < 0 && errno == EINTR) {
    }
    return WIFEXITED(st) ? WEXITSTATUS(st) : -1;
}

} // namespace

KovSim::KovSim(const std::string& dir, const std::vector<std::string>& args) {
    link_ = dir + "/link";
    int p[2];
    if (pipe2(p, O_CLOEXEC) != 0) return;
    std::vector<std::string> all{"--json", "--link", link_};
    all.insert(all.end(), args.begin(), args.end());
    pid_ = spawn(KOVSIM_PATH, all, p[1], -1);
    // With this copy left open, next() would never see end of file after kovsim ends.
    close(p[1]);
    out_ = p[0];
    if (pid_ < 0) return;
    // Without a ready line in 5 seconds device_ stays empty, which is what ok() reports; the
    // process is still stopped by the destructor.
    const auto ready = next(5000);
    const std::string key = "\"device\":\"";
    if (ready && ready->find("\"ready\"") != std::string::npos) {
        const auto at = ready->find(key) + key.size();
        device_ = ready->substr(at, ready->find('"', at) - at);
    }
}

KovSim::~KovSim() {
    stop();
    // Closed after stop(), which still reads the last lines from it.
    if (out_ >= 0) close(out_);
}

std::optional<std::string> KovSim::next(int timeoutMs) {
    const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        // Buffered lines go out before the deadline is looked at: if one read brings "a\nb\n", the
        // first call returns "a" and the next returns "b" even with a timeout of 0. A line without
        // its newline stays in pending_ for a later call.
        const auto nl = pending_.find('\n');
        if (nl != std::string::npos) {
            std::string line = pending_.substr(0, nl);
            pending_.erase(0, nl + 1);
            return line;
        }
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0 || out_ < 0) return std::nullopt;
        pollfd p{out_, POLLIN, 0};
        // A timeout or an interrupted poll goes round again, where the time left decides.
        if (poll(&p, 1, static_cast<int>(left)) <= 0) continue;
        char buf[4096];
        const ssize_t n = read(out_, buf, sizeof buf);
        if (n <= 0) return std::nullopt;
        pending_.append(buf, static_cast<std::size_t>(n));
    }
}

std::vector<std::string> KovSim::linesWithin(int ms) {
    std::vector<std::string> lines;
    const auto deadline = Clock::now() + std::chrono::milliseconds(ms);
    while (Clock::now() < deadline) {
        // Each wait gets what remains of `ms`, so a steady flow of lines does not stretch the
        // total.
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (auto l = next(static_cast<int>(left))) lines.push_back(*l);
    }
    return lines;
}

std::vector<std::string> KovSim::stop(int* status) {
    std::vector<std::string> lines;
    if (pid_ < 0) return lines;
    kill(pid_, SIGTERM);
    // Drained before the wait, since a program blocked on a full pipe could not end. The loop
    // stops at end of file or after 3 seconds without a line.
    while (auto l = next(3000))
        lines.push_back(*l);
    const int st = waitStatus(pid_);
    // Makes a second call, such as the destructor's, return at once with no lines and `status`
    // untouched.
    pid_ = -1;
    if (status) *status = st;
    return lines;
}

RunResult runCli(const std::vector<std::string>& args, std::optional<int> interruptAfterMs) {
    std::vector<TimedSignal> timed;
    if (interruptAfterMs) timed.push_back({*interruptAfterMs, SIGINT});
    return runCli(args, timed);
}

// Appends what the program's stdout and stderr (p[0], p[1]) have ready to `r`; a pipe that has
// ended is taken out of the poll set and `open` counts it off.
static void readReady(pollfd (&p)[2], int& open, RunResult& r) {
    for (int i = 0; i < 2; ++i) {
        // Any event counts, not just POLLIN: a hang-up alone must lead to the read that finds the
        // end of file.
        if (p[i].fd < 0 || !p[i].revents) continue;
        char buf[4096];
        const ssize_t n = read(p[i].fd, buf, sizeof buf);
        if (n > 0) {
            (i == 0 ? r.out : r.err).append(buf, static_cast<std::size_t>(n));
        } else {
            // poll skips negative descriptors. The descriptor itself stays open here; runCli
            // closes it through its own copy.
            p[i].fd = -1;
            --open;
        }
    }
}

RunResult runCli(const std::vector<std::string>& args, std::vector<TimedSignal> timed) {
    RunResult r;
    // An upload appends to the record beside its settings file: one of its own, in a temporary
    // folder, unless the test names one.
    QTemporaryDir settingsDir;
    std::vector<std::string> withSettings = args;
    if (!args.empty() && args[0] == "upload" &&
        std::find(args.begin(), args.end(), "--settings") == args.end()) {
        const QString ini = settingsDir.filePath("talvorin.INI");
        QFile(ini).open(QIODevice::WriteOnly);
        // Goes right after the command word: "upload X" becomes "upload --settings FILE X".
        withSettings.insert(withSettings.begin() + 1, {"--settings", ini.toStdString()});
    }
    int out[2], err[2];
    if (pipe2(out, O_CLOEXEC) != 0 || pipe2(err, O_CLOEXEC) != 0) return r;
    const int pid = spawn(TALVORIN_CLI_PATH, withSettings, out[1], err[1]);
    close(out[1]);
    close(err[1]);
    const auto start = Clock::now();
    std::size_t nextSignal = 0;
    pollfd p[2] = {{out[0], POLLIN, 0}, {err[0], POLLIN, 0}};
    int open = 2;
    while (pid > 0 && open > 0) {
        int wait = 100;
        if (nextSignal < timed.size()) {
            const auto since =
                std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();
            // Looks at the head of the list alone, so with times 500 and 200 both signals go at
            // 500. The `continue` sends further due signals before the next poll; those not yet
            // due when both pipes end are not sent.
            if (since >= timed[nextSignal].atMs) {
                kill(pid, timed[nextSignal++].signal);
                continue;
            }
            // Wakes poll for the next signal: due at 500 with 120 gone, it waits 380 ms.
            wait = static_cast<int>(timed[nextSignal].atMs - since);
        }
        if (poll(p, 2, wait) <= 0) continue;
        readReady(p, open, r);
    }
    close(out[0]);
    close(err[0]);
    if (pid > 0) r.status = waitStatus(pid);
    return r;
}

// Passes `args` as they are, without adding a settings file to an upload. Until the callback
// returns, output collects in the pipes, so a program that fills one blocks meanwhile. The
// callback is not run when the start failed.
RunResult runCli(const std::vector<std::string>& args,
                 const std::function<void(int pid)>& whileRunning) {
    RunResult r;
    int out[2], err[2];
    if (pipe2(out, O_CLOEXEC) != 0 || pipe2(err, O_CLOEXEC) != 0) return r;
    const int pid = spawn(TALVORIN_CLI_PATH, args, out[1], err[1]);
    close(out[1]);
    close(err[1]);
    if (pid > 0) whileRunning(pid);
    pollfd p[2] = {{out[0], POLLIN, 0}, {err[0], POLLIN, 0}};
    for (int open = 2; pid > 0 && open > 0;) {
        if (poll(p, 2, 100) <= 0) continue;
        readReady(p, open, r);
    }
    close(out[0]);
    close(err[0]);
    if (pid > 0) r.status = waitStatus(pid);
    return r;
}

// The close-on-exec pipe tells the parent when to go on: its write end closes as the child becomes
// `sleep`. If fork fails, no write end is left, the read ends at once and -1 is returned.
pid_t spawnSleeper(const std::string& holdPath, bool exclusive, int extraFds) {
    int ready[2];
    if (::pipe2(ready, O_CLOEXEC) != 0) return -1;
    const pid_t pid = ::fork();
    if (pid == 0) {
        if (extraFds > 0) {
            // Applies to the child alone; 1000 extra descriptors give a limit of 1064, leaving
            // room for those already open.
            const rlimit raised{static_cast<rlim_t>(extraFds + 64),
                                static_cast<rlim_t>(extraFds + 64)};
            ::setrlimit(RLIMIT_NOFILE, &raised);
            const int null = ::open("/dev/null", O_RDONLY);
            // Duplicates carry no close-on-exec flag, so `sleep` keeps them.
            for (int i = 0; i < extraFds; ++i)
                if (::dup(null) < 0) ::_exit(125);
        }
        // Opened after the extras, it gets a higher number than they have; without O_CLOEXEC it
        // stays open in `sleep`.
        const int held = holdPath.empty() ? -1 : ::open(holdPath.c_str(), O_RDWR | O_NOCTTY);
        if (!holdPath.empty() && held < 0) ::_exit(126);
        // Needs a `holdPath`: with none, `held` is -1 and the child exits with 124.
        if (exclusive && ::ioctl(held, TIOCEXCL) != 0) ::_exit(124);
        ::execlp("sleep", "sleep", "60", static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(ready[1]);
    char c;
    while (::read(ready[0], &c, 1) < 0 && errno == EINTR) {
    }
    ::close(ready[0]); // end of file: the exec went through
    return pid;
}

bool markExclusiveAndEnd(const std::string& path) {
    const pid_t pid = ::fork();
    if (pid == 0) {
        const int fd = ::open(path.c_str(), O_RDWR | O_NOCTTY);
        ::_exit(fd >= 0 && ::ioctl(fd, TIOCEXCL) == 0 ? 0 : 1);
    }
    int status = -1;
    // The check on `pid` comes first because waitpid(-1) would wait for any child of the test.
    return pid > 0 && ::waitpid(pid, &status, 0) == pid && WIFEXITED(status) &&
           WEXITSTATUS(status) == 0;
}

// SIGKILL cannot be caught or ignored, and the wait reaps the child, so no zombie is left behind.
void stopProcess(pid_t pid) {
    ::kill(pid, SIGKILL);
    ::waitpid(pid, nullptr, 0);
}
