// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Waiting in tests: for a condition, with a bound generous enough for the slowest build on a
// loaded machine, never for a fixed time that merely tends to be long enough.
#include <QElapsedTimer>
#include <QTest>
#include <functional>

#include "qtprinters.h"

#if defined(__SANITIZE_ADDRESS__)
#define TALVORIN_TEST_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TALVORIN_TEST_ASAN 1
#endif
#endif

// How many times longer a wall-clock bound may have to be than in the plain build: the
// AddressSanitizer build runs several times slower, and TALVORIN_TEST_SLOWDOWN (a whole
// number, e.g. for a machine busy with other work) multiplies it further.
inline int testSlowdown() {
#ifdef TALVORIN_TEST_ASAN
    int factor = 5;
#else
    int factor = 1;
#endif
    bool ok = false;
    const int extra = qEnvironmentVariableIntValue("TALVORIN_TEST_SLOWDOWN", &ok);
    if (ok && extra > 1) factor *= extra;
    return factor;
}

// A bound of `ms` milliseconds in the plain build, stretched for this one.
inline int scaledMs(int ms) {
    return ms * testSlowdown();
}

// Runs the event loop until `done` holds, for at most `ms` milliseconds (scaled as above);
// whether it holds in the end.
inline bool waitFor(const std::function<bool()>& done, int ms = 5000) {
    const int bound = scaledMs(ms);
    QElapsedTimer t;
    t.start();
    while (!done() && t.elapsed() < bound)
        QTest::qWait(5);
    return done();
}
