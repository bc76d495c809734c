// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Shared by the upload benchmarks: a raw pseudo-terminal pair, a reader that timestamps what
// arrives on its master side, and a quantile of samples.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <mutex>
#include <poll.h>
#include <pty.h>
#include <string>
#include <termios.h>
#include <thread>
#include <unistd.h>
#include <utility>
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

using Clock = std::chrono::steady_clock;

struct Stamp {
    unsigned char byte;
    Clock::time_point at;
};

// Reads a pty's master side and timestamps every byte as it arrives.
class LineReader {
public:
    explicit LineReader(int fd) : fd_(fd), thread_([this] { run(); }) {}
    ~LineReader() {
        stop_ = true;
        thread_.join();
    }
    std::vector<Stamp> take() {
        std::lock_guard<std::mutex> lock(m_);
        return std::exchange(stamps_, {});
    }

private:
    void run() {
        while (!stop_) {
            pollfd p{fd_, POLLIN, 0};
            if (poll(&p, 1, 20) <= 0 || !(p.revents & POLLIN)) continue;
            unsigned char buf[64];
            const ssize_t n = ::read(fd_, buf, sizeof buf);
            const auto now = Clock::now();
            std::lock_guard<std::mutex> lock(m_);
            for (ssize_t i = 0; i < n; ++i)
                stamps_.push_back({buf[i], now});
        }
    }
    int fd_;
    std::atomic<bool> stop_{false};
    std::mutex m_;
    std::vector<Stamp> stamps_;
    std::thread thread_;
};
