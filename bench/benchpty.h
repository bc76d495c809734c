// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Shared by the upload benchmarks: a raw pseudo-terminal pair and a quantile of samples.
#include <algorithm>
#include <cstdio>
#include <pty.h>
#include <string>
#include <termios.h>
#include <vector>

// Opens a pty pair with a raw master side; the slave's path goes to `name`.
inline bool openRawPty(int& master, int& slave, std::string& name) {
    char path[256] = {0};
    if (openpty(&master, &slave, path, nullptr, nullptr) != 0) {
        std::perror("openpty");
        return false;
    }
    termios t{};
    tcgetattr(master, &t);
    cfmakeraw(&t);
    tcsetattr(master, TCSANOW, &t);
    name = path;
    return true;
}

// The q-quantile (0..1) of the samples; 0 for none.
inline double quantile(std::vector<double> v, double q) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, static_cast<size_t>(q * static_cast<double>(v.size())))];
}
