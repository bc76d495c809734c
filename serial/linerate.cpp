// SPDX-License-Identifier: GPL-3.0-or-later
#include "serial/linerate.h"

#include <asm/termbits.h>
#include <sys/ioctl.h>

// Sets and reads the rate through termios2; setting starts from the line's current settings, so
// the others are kept.
bool setLineRate(int fd, std::uint32_t rate) {
    termios2 t{};
    if (ioctl(fd, TCGETS2, &t) != 0) return false;
    t.c_cflag &= ~(CBAUD | (CBAUD << IBSHIFT));
    // With BOTHER the kernel takes the rates from c_ispeed and c_ospeed.
    t.c_cflag |= BOTHER | (BOTHER << IBSHIFT);
    t.c_ispeed = rate;
    t.c_ospeed = rate;
    return ioctl(fd, TCSETS2, &t) == 0;
}

std::uint32_t readLineRate(int fd) {
    termios2 t{};
    if (ioctl(fd, TCGETS2, &t) != 0) return 0;
    return t.c_ospeed;
}
