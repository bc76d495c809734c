// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The built programs as child processes: kovsim playing a unit, talvorin-cli run to the end;
// and `sleep`, a plain program that may hold a port.
#include <sys/types.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

// kovsim --json --link DIR/link [args]: started by the constructor, which reads its ready
// line; stopped with SIGTERM by stop() or the destructor.
class KovSim {
public:
    explicit KovSim(const std::string& dir, const std::vector<std::string>& args = {});
    ~KovSim();
    KovSim(const KovSim&) = delete;
    KovSim& operator=(const KovSim&) = delete;

    bool ok() const { return !device_.empty(); }
    int pid() const { return pid_; }
    const std::string& device() const { return device_; }
    const std::string& link() const { return link_; }
    // The next event line, or nothing when none comes within `timeoutMs`.
    std::optional<std::string> next(int timeoutMs = 3000);
    // The lines that come within `ms`.
    std::vector<std::string> linesWithin(int ms);
    // SIGTERM; the lines printed up to the end, and the exit status (-1 when killed).
    std::vector<std::string> stop(int* status = nullptr);

private:
    int pid_ = -1;
    int out_ = -1;
    std::string pending_;
    std::string device_;
    std::string link_;
};

struct RunResult {
    int status = -1; // exit status; -1 when it did not exit normally
    std::string out;
    std::string err;
};
// Runs talvorin-cli with `args` to its end; with `interruptAfterMs`, sends it SIGINT then.
RunResult runCli(const std::vector<std::string>& args,
                 std::optional<int> interruptAfterMs = std::nullopt);
// The same, sending each signal at its time (milliseconds after the start), in order.
struct TimedSignal {
    long long atMs;
    int signal;
};
RunResult runCli(const std::vector<std::string>& args, std::vector<TimedSignal> timed);
// The same, running `whileRunning(pid)` on the calling thread once the program has started
// (to wait for what it sends and signal it then); its output is read after that returns.
RunResult runCli(const std::vector<std::string>& args,
                 const std::function<void(int pid)>& whileRunning);

// A process of its own (`sleep`), holding `holdPath` open when one is given as a plain script
// would (exclusively with `exclusive`), among `extraFds` more descriptors; returns once the
// program runs, so its comm reads "sleep". -1 when it could not be started.
pid_t spawnSleeper(const std::string& holdPath = {}, bool exclusive = false, int extraFds = 0);
// SIGKILL, and waits for its end.
void stopProcess(pid_t pid);
// A process of its own opens `path`, marks it for exclusive use (TIOCEXCL) and ends, as a
// program killed while it held the line would; on a pty whose master side stays open the
// mark stays. Whether that went through.
bool markExclusiveAndEnd(const std::string& path);
