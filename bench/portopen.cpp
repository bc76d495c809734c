// SPDX-License-Identifier: GPL-3.0-or-later
// Cost of the checks an open makes: one look through /proc for other holders of a device,
// one UUCP lock taken and dropped, and a whole open and close of a pty through TCom; and of
// one discovery of this machine's serial devices. Then the same look and open on crowded
// machines: 2,000 and 20,000 extra processes holding 200,000 descriptors between them, the
// look complete (nobody holds the device, so every descriptor is looked at) and with a
// plain holder started last; wall-clock and this thread's processor time.
// Usage: bench_portopen [runs] [descriptors]   (200000 by default; 0 skips the crowds)
#include "serial/ComV5.h"
#include "serial/devicediscovery.h"
#include "serial/portaccess.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <functional>
#include <pty.h>
#include <sched.h>
#include <signal.h>
#include <string>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <thread>
#include <time.h>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// Median and largest time of `runs` calls, in microseconds.
void measure(const char* what, int runs, const std::function<void()>& call) {
    std::vector<double> us;
    for (int i = 0; i < runs; ++i) {
        const auto t0 = Clock::now();
        call();
        us.push_back(std::chrono::duration<double, std::micro>(Clock::now() - t0).count());
    }
    std::sort(us.begin(), us.end());
    std::printf("%-34s median %8.1f us   max %8.1f us\n", what, us[us.size() / 2], us.back());
}

int countProcesses() {
    int n = 0;
    if (DIR* d = opendir("/proc")) {
        while (const dirent* e = readdir(d))
            n += e->d_name[0] >= '0' && e->d_name[0] <= '9';
        closedir(d);
    }
    return n;
}

// Processor time this thread used, in microseconds.
double threadCpuUs() {
    timespec t{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e6 + static_cast<double>(t.tv_nsec) / 1e3;
}

// Median and largest wall-clock time and the median processor time of `runs` calls, in ms.
void measureCpu(const char* what, int runs, const std::function<void()>& call) {
    std::vector<double> wall, cpu;
    for (int i = 0; i < runs; ++i) {
        const double c0 = threadCpuUs();
        const auto t0 = Clock::now();
        call();
        wall.push_back(std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
        cpu.push_back((threadCpuUs() - c0) / 1000);
    }
    std::sort(wall.begin(), wall.end());
    std::sort(cpu.begin(), cpu.end());
    std::printf("%-34s median %8.1f ms   max %8.1f ms   cpu %8.1f ms\n", what,
                wall[wall.size() / 2], wall.back(), cpu[cpu.size() / 2]);
}

// A crowd of light processes: each shares this process's memory (so that 20,000 of them cost
// little) but has descriptors of its own, `each` copies of /dev/null, and waits.
struct Crowd {
    std::vector<pid_t> pids;
    std::atomic<int> ready{0};
    std::vector<char> stacks;
    int each = 0;

    static int member(void* arg) {
        auto* crowd = static_cast<Crowd*>(arg);
        ::syscall(SYS_close_range, 3u, ~0u, 0u); // not the pty: only /dev/null
        const int null = static_cast<int>(::syscall(SYS_openat, AT_FDCWD, "/dev/null", O_RDONLY));
        for (int i = 1; i < crowd->each; ++i)
            ::syscall(SYS_dup, null);
        crowd->ready.fetch_add(1);
        for (;;)
            ::syscall(SYS_pause);
    }

    bool start(int processes, long descriptors) {
        each = static_cast<int>(descriptors / processes);
        constexpr std::size_t kStack = 16384;
        stacks.resize(kStack * static_cast<std::size_t>(processes));
        for (int i = 0; i < processes; ++i) {
            char* top = stacks.data() + kStack * static_cast<std::size_t>(i + 1);
            const pid_t pid = ::clone(&Crowd::member, top, CLONE_VM | SIGCHLD, this);
            if (pid < 0) return false;
            pids.push_back(pid);
        }
        while (ready.load() < processes)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        return true;
    }

    ~Crowd() {
        for (const pid_t pid : pids)
            ::kill(pid, SIGKILL);
        for (const pid_t pid : pids)
            ::waitpid(pid, nullptr, 0);
    }
};

// A plain program (sleep) holding `path`, without lock or exclusive mode.
pid_t spawnHolder(const std::string& path) {
    const pid_t pid = ::fork();
    if (pid == 0) {
        if (::open(path.c_str(), O_RDWR | O_NOCTTY) < 0) ::_exit(126);
        ::execlp("sleep", "sleep", "600", static_cast<char*>(nullptr));
        ::_exit(127);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    return pid;
}

} // namespace

int main(int argc, char** argv) {
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 200;
    const long crowd = argc > 2 ? std::atol(argv[2]) : 200000;
    int master = -1, slave = -1;
    char name[256] = {0};
    if (::openpty(&master, &slave, name, nullptr, nullptr) != 0) {
        std::fprintf(stderr, "no pty\n");
        return 1;
    }
    const std::string slavePath = name;
    std::printf("%d processes in /proc, %d runs\n", countProcesses(), runs);
    measure("look through /proc for holders", runs,
            [&] { findOtherHolder(slavePath, "/proc", ::getpid()); });
    char folder[] = "/tmp/talvorin-bench-XXXXXX";
    if (!::mkdtemp(folder)) return 1;
    measure("take and drop a lock file", runs, [&] {
        UucpLock lock;
        lock.take(folder, slavePath);
    });
    TCom::setLockFolder(folder);
    TCom com;
    com.setPortMap({{"COM1", slavePath}});
    com.setCOMport(0);
    com.setBaud(4);
    measure("comOpen and comClose of a pty", runs, [&] {
        com.comOpen();
        com.comClose();
    });
    std::size_t found = 0;
    measure("discover serial devices", runs, [&] { found = discoverSerialDevices("/").size(); });
    std::printf("%zu serial devices found\n", found);

    for (const int processes : {2000, 20000}) {
        if (crowd <= 0) break;
        Crowd c;
        if (!c.start(processes, crowd)) {
            std::printf("cannot start %d processes here\n", processes);
            continue;
        }
        const int crowdedRuns = std::max(1, runs / 40);
        std::printf("%d processes hold %ld descriptors (%d each); %d processes in /proc, %d "
                    "runs\n",
                    processes, crowd, c.each, countProcesses(), crowdedRuns);
        measureCpu("look, nobody holds it (complete)", crowdedRuns,
                   [&] { findOtherHolder(slavePath, "/proc", ::getpid()); });
        measureCpu("comOpen and comClose, crowded", crowdedRuns, [&] {
            com.comOpen();
            com.comClose();
        });
        const pid_t holder = spawnHolder(slavePath);
        bool found = true;
        measureCpu("look, a plain holder started last", crowdedRuns, [&] {
            found = found && findOtherHolder(slavePath, "/proc", ::getpid()).has_value();
        });
        std::printf("holder %s\n", found ? "found every time" : "MISSED");
        ::kill(holder, SIGKILL);
        ::waitpid(holder, nullptr, 0);
    }
    ::rmdir(folder);
    ::close(slave);
    ::close(master);
    return 0;
}
