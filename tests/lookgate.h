// SPDX-License-Identifier: GPL-3.0-or-later
// Holding the window's port opens back, so a test sees what happens while one runs.
#pragma once

#include <condition_variable>
#include <mutex>

#include "terminal/portopener.h"

// Holds the terminal's looks for holders back until released, as a crowded machine would.
struct LookGate {
    std::mutex mutex;
    std::condition_variable changed;
    bool open = false;
    int waiting = 0;
    // `waitMs`: how long the window waits for the look before it goes on without it (0: it
    // does not wait; 200: as the program does, so the look outlasts that wait).
    explicit LookGate(int waitMs = 0) {
        terminal::PortOpener::lookWaitMs = waitMs;
        terminal::PortOpener::lookStarting = [this] {
            std::unique_lock<std::mutex> lock(mutex);
            ++waiting;
            changed.notify_all();
            changed.wait(lock, [this] { return open; });
        };
    }
    ~LookGate() {
        release();
        terminal::PortOpener::lookStarting = nullptr;
        terminal::PortOpener::lookWaitMs = 200;
    }
    // Lets the looks held so far, and all later ones, go on.
    void release() {
        const std::lock_guard<std::mutex> guard(mutex);
        open = true;
        changed.notify_all();
    }
    // Closes the gate for the next looks.
    void close() {
        const std::lock_guard<std::mutex> guard(mutex);
        open = false;
    }
};
