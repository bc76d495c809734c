// SPDX-License-Identifier: GPL-3.0-or-later
// Cost of the checks an open makes: one look through /proc for other holders of a device,
// one UUCP lock taken and dropped, and a whole open and close of a pty through TCom; and of
// one discovery of this machine's serial devices. Then the same look and open on a crowded
// machine: child processes holding CROWD descriptors between them (each as many as the
// open-file limit lets it), the look once unbounded (every descriptor read, as before the
// budget) and once within its budget.
// Usage: bench_portopen [runs] [crowd]   (crowd 200000 by default; 0 skips that part)
#include "serial/ComV5.h"
#include "serial/devicediscovery.h"
#include "serial/portaccess.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <functional>
#include <pty.h>
#include <signal.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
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

// Children holding `total` descriptors between them, each as many as the open-file limit
// lets it; empty when they cannot be started.
std::vector<pid_t> spawnCrowd(long total) {
    rlimit lim{};
    if (::getrlimit(RLIMIT_NOFILE, &lim) != 0 || lim.rlim_max < 1024) return {};
    const long each = std::min<long>(static_cast<long>(lim.rlim_max) - 64, total);
    std::vector<pid_t> crowd;
    for (long held = 0; held < total; held += each) {
        int ready[2];
        if (::pipe(ready) != 0) break;
        const pid_t pid = ::fork();
        if (pid == 0) {
            // Only /dev/null: the pty this process holds must not be held by the crowd too.
            for (int fd = 3; fd < 1024; ++fd)
                if (fd != ready[1]) ::close(fd);
            const rlimit raised{lim.rlim_max, lim.rlim_max};
            char ok = ::setrlimit(RLIMIT_NOFILE, &raised) == 0;
            const int null = ::open("/dev/null", O_RDONLY);
            for (long i = 0; ok && i < each; ++i)
                ok = ::dup(null) >= 0;
            (void)!::write(ready[1], &ok, 1);
            ::pause();
            ::_exit(0);
        }
        ::close(ready[1]);
        char ok = 0;
        (void)!::read(ready[0], &ok, 1);
        ::close(ready[0]);
        crowd.push_back(pid);
        if (!ok) break;
    }
    return crowd;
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

    if (crowd > 0) {
        const std::vector<pid_t> crowded = spawnCrowd(crowd);
        if (crowded.empty()) {
            std::printf("cannot hold %ld descriptors in children here\n", crowd);
        } else {
            const int crowdedRuns = std::max(1, runs / 20);
            std::printf("%zu children hold %ld descriptors; %d processes in /proc, %d runs\n",
                        crowded.size(), crowd, countProcesses(), crowdedRuns);
            measure("look, unbounded (every link)", crowdedRuns, [&] {
                findOtherHolder(slavePath, "/proc", ::getpid(), std::chrono::hours(1));
            });
            measure("look within its budget", crowdedRuns,
                    [&] { findOtherHolder(slavePath, "/proc", ::getpid()); });
            measure("comOpen and comClose, crowded", crowdedRuns, [&] {
                com.comOpen();
                com.comClose();
            });
            for (const pid_t pid : crowded) {
                ::kill(pid, SIGKILL);
                ::waitpid(pid, nullptr, 0);
            }
        }
    }
    ::rmdir(folder);
    ::close(slave);
    ::close(master);
    return 0;
}
