// Cost of the checks an open makes: one look through /proc for other holders of a device,
// one UUCP lock taken and dropped, and a whole open and close of a pty through TCom; and of
// one discovery of this machine's serial devices. Then the same look and open on a crowded
// machine: a child process holding CROWD descriptors (the open-file limit raised for it),
// the look once unbounded (every descriptor read) and once within its time budget.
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

// A child holding `count` descriptors; -1 when the open-file limit cannot be raised.
pid_t spawnCrowd(long count) {
    int ready[2];
    if (::pipe(ready) != 0) return -1;
    const pid_t pid = ::fork();
    if (pid == 0) {
        const rlimit lim{static_cast<rlim_t>(count) + 64, static_cast<rlim_t>(count) + 64};
        char ok = ::setrlimit(RLIMIT_NOFILE, &lim) == 0;
        const int null = ::open("/dev/null", O_RDONLY);
        for (long i = 0; ok && i < count; ++i)
            ok = ::dup(null) >= 0;
        (void)!::write(ready[1], &ok, 1);
        ::pause();
        ::_exit(0);
    }
    ::close(ready[1]);
    char ok = 0;
    (void)!::read(ready[0], &ok, 1);
    ::close(ready[0]);
    if (!ok) {
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
        return -1;
    }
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

    if (crowd > 0) {
        const pid_t crowded = spawnCrowd(crowd);
        if (crowded < 0) {
            std::printf("cannot hold %ld descriptors in a child here\n", crowd);
        } else {
            const int crowdedRuns = std::max(1, runs / 20);
            std::printf("a child holds %ld descriptors; %d runs\n", crowd, crowdedRuns);
            measure("look, unbounded (every link)", crowdedRuns, [&] {
                findOtherHolder(slavePath, "/proc", ::getpid(), std::chrono::hours(1));
            });
            measure("look within its budget", crowdedRuns,
                    [&] { findOtherHolder(slavePath, "/proc", ::getpid()); });
            measure("comOpen and comClose, crowded", crowdedRuns, [&] {
                com.comOpen();
                com.comClose();
            });
            ::kill(crowded, SIGKILL);
            ::waitpid(crowded, nullptr, 0);
        }
    }
    ::rmdir(folder);
    ::close(slave);
    ::close(master);
    return 0;
}
