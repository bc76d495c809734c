// SPDX-License-Identifier: GPL-3.0-or-later
// Timing of talvorin-cli's upload over a pseudo-terminal: when each byte reaches the line,
// against its step's nominal time measured from the first byte (step k at k * 100 ms after
// step 0), as the window's Timer1 paces it. Usage: bench_cli_upload [runs]
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>
#include <vector>

#include "benchpty.h"

extern char** environ;

namespace {

} // namespace

int main(int argc, char** argv) {
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 10;
    int master = -1, slave = -1;
    std::string name;
    if (!openRawPty(master, slave, name)) return 1;
    close(slave); // a device this process holds open would be refused to talvorin-cli as in use

    // A settings file of its own: each complete upload stores its values there.
    char settings[] = "/tmp/bench_cli_upload.XXXXXX";
    const int settingsFd = mkstemp(settings);
    if (settingsFd < 0) return 1;
    close(settingsFd);

    const int stepOfByte[] = {0, 1, 2, 3, 5, 6, 7, 8, 9, 10, 10, 11, 12, 13};
    std::vector<double> offsets; // byte time minus nominal, ms
    int complete = 0;
    for (int run = 0; run < runs; ++run) {
        const std::string path = TALVORIN_CLI_PATH;
        std::vector<std::string> args{path,     "upload", "--device",   name,
                                      "--addr", "0E",     "--settings", settings};
        std::vector<char*> argvv;
        for (auto& a : args)
            argvv.push_back(a.data());
        argvv.push_back(nullptr);
        posix_spawn_file_actions_t quiet; // the result lines would drown the figures
        posix_spawn_file_actions_init(&quiet);
        posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
        pid_t pid = -1;
        const int spawned = posix_spawn(&pid, path.c_str(), &quiet, nullptr, argvv.data(), environ);
        posix_spawn_file_actions_destroy(&quiet);
        if (spawned != 0) {
            std::perror("posix_spawn");
            return 1;
        }
        std::vector<Clock::time_point> at;
        while (at.size() < 14) {
            pollfd p{master, POLLIN, 0};
            if (poll(&p, 1, 3000) <= 0) break;
            unsigned char buf[64];
            const ssize_t n = read(master, buf, sizeof buf);
            const auto now = Clock::now();
            for (ssize_t i = 0; i < n; ++i)
                at.push_back(now);
        }
        int status = 0;
        waitpid(pid, &status, 0);
        if (at.size() != 14) continue;
        ++complete;
        for (size_t i = 0; i < at.size(); ++i)
            offsets.push_back(std::chrono::duration<double, std::milli>(at[i] - at[0]).count() -
                              stepOfByte[i] * 100.0);
    }
    unlink(settings);
    std::vector<double> absOffsets;
    for (double d : offsets)
        absOffsets.push_back(std::fabs(d));
    std::printf("talvorin-cli upload, %d of %d runs complete, %zu bytes\n", complete, runs,
                offsets.size());
    std::printf("byte time against its step (ms, from the first byte): median %+.2f, "
                "|p95| %.2f, |max| %.2f\n",
                quantile(offsets, 0.5), quantile(absOffsets, 0.95), quantile(absOffsets, 1.0));
    return 0;
}
