// SPDX-License-Identifier: GPL-3.0-or-later
#include "serial/lineconfig.h"

// Edits a caller's termios in memory without any system call, so a port changes only once the
// caller applies the struct. makeLineSettings prepares the whole line except its speed and leaves
// parity to setParityBits, which also works alone on settings already filled in. standardSpeed is
// a separate lookup.
void setParityBits(termios& t, int parityCode) {
    // Cleared first so that no earlier parity lingers: going from mark to even must drop PARODD
    // and CMSPAR.
    t.c_cflag &= ~(PARENB | PARODD | CMSPAR);
    t.c_iflag &= ~(INPCK | PARMRK | IGNPAR);
    switch (parityCode) {
    case 1: // even
        t.c_cflag |= PARENB;
        break;
    case 2: // odd
        t.c_cflag |= PARENB | PARODD;
        break;
    case 3: // space: parity bit always 0
        t.c_cflag |= PARENB | CMSPAR;
        break;
    case 4: // mark: parity bit always 1
        t.c_cflag |= PARENB | CMSPAR | PARODD;
        break;
    default:
        break;
    }
}

void makeLineSettings(termios& t, int byteSize, int stopBits, int parityCode, int flowMode) {
    t.c_iflag &= ~(IGNBRK | BRKINT | PARMRK | ISTRIP | INLCR | IGNCR | ICRNL | IXON | IXOFF |
                   IXANY | IUCLC | IMAXBEL);
    t.c_oflag &= ~OPOST;
    t.c_lflag &= ~(ECHO | ECHOE | ECHOK | ECHONL | ICANON | ISIG | IEXTEN);
    t.c_cflag &= ~(CSIZE | CSTOPB | CRTSCTS);
    // HUPCL: DTR and RTS drop when the port is closed, so a unit sees the line released.
    t.c_cflag |= CLOCAL | CREAD | HUPCL;
    // CS7's bit is also set in CS8, so without clearing CSIZE above, an old CS8 would survive a
    // request for 7.
    t.c_cflag |= byteSize == 7 ? CS7 : CS8;
    if (stopBits == 2) t.c_cflag |= CSTOPB;
    setParityBits(t, parityCode);
    if (flowMode == 0)
        t.c_iflag |= IXON | IXOFF;
    else if (flowMode == 2)
        t.c_cflag |= CRTSCTS;
    t.c_cc[VMIN] = 1;
    t.c_cc[VTIME] = 0;
}

speed_t standardSpeed(std::uint32_t rate) {
    switch (rate) {
    case 300:
        return B300;
    case 600:
        return B600;
    case 1200:
        return B1200;
    case 2400:
        return B2400;
    case 4800:
        return B4800;
    case 9600:
        return B9600;
    case 19200:
        return B19200;
    case 38400:
        return B38400;
    case 57600:
        return B57600;
    case 115200:
        return B115200;
    case 230400:
        return B230400;
    default:
        // Applied as an output speed, B0 means hang up, so callers must check for it first.
        return B0;
    }
}
