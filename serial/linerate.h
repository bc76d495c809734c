// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Line rates by number (termios2, BOTHER), for rates that have no B constant, and reading
// back the rate a serial line really runs at. Kept apart from <termios.h>, whose
// declarations clash with the kernel's termios2 headers.
#include <cstdint>

// Sets input and output rate of the open line `fd` to `rate` bit/s; false when refused.
bool setLineRate(int fd, std::uint32_t rate);
// The output rate of the line `fd` in bit/s, or 0 when it cannot be read.
std::uint32_t readLineRate(int fd);
