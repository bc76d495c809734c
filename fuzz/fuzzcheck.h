// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A property that must hold for every input: a failure stops the fuzzer like a crash, and the
// input is kept as the reproducer.
#include <cstdio>
#include <cstdlib>

#define FUZZ_CHECK(cond)                                                                           \
    do {                                                                                           \
        if (!(cond)) {                                                                             \
            std::fprintf(stderr, "%s:%d: property failed: %s\n", __FILE__, __LINE__, #cond);       \
            std::abort();                                                                          \
        }                                                                                          \
    } while (0)
