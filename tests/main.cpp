// SPDX-License-Identifier: GPL-3.0-or-later
// Test entry point: one QApplication for the whole process, offscreen unless told otherwise.
//
// TALVORIN_TEST_SLOW_LOOK_MS=N holds every look for programs holding a port N milliseconds
// before it starts, as a machine with thousands of processes would: a window test that
// assumes the port is open at once fails with it, one that waits for the open passes.
//
// The tests run in English whatever language the developer's desktop speaks, and so do the
// programs they start; a test of another language chooses it for what it starts.
#include <QApplication>
#include <gtest/gtest.h>
#include <thread>

#include "terminal/portopener.h"

int main(int argc, char** argv) {
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"})
        qunsetenv(name);
    qputenv("LANG", "C.UTF-8");
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    bool slow = false;
    const int slowLookMs = qEnvironmentVariableIntValue("TALVORIN_TEST_SLOW_LOOK_MS", &slow);
    if (slow && slowLookMs > 0)
        terminal::PortOpener::lookStarting = [slowLookMs] {
            std::this_thread::sleep_for(std::chrono::milliseconds(slowLookMs));
        };
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
