// SPDX-License-Identifier: GPL-3.0-or-later
// Cost of the checks an open makes: one look through /proc for other holders of a device,
// one UUCP lock taken and dropped, and a whole open and close of a pty through TCom; and of
// one discovery of this machine's serial devices.
// Usage: bench_portopen [runs]
#include "serial/ComV5.h"
#include "serial/devicediscovery.h"
#include "serial/portaccess.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <dirent.h>
#include <functional>
#include <pty.h>
#include <string>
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

} // namespace

int main(int argc, char** argv) {
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 200;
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
    ::rmdir(folder);
    ::close(slave);
    ::close(master);
    return 0;
}
