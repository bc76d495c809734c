// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The termios settings that an open of the serial line applies, as pure functions.
#include <cstdint>
#include <termios.h>

// Raw line (no echo, no canonical input, no CR/LF translation, no signals), receiver on,
// modem status lines ignored, then byte size (7 or 8), stop bits (1 or 2), parity
// (eParity code) and flow control (mode 0 XON/XOFF, 2 RTS/CTS; 1 and 3 none in termios).
// Reads wait for at least one byte (VMIN 1); the port is non-blocking, poll gives time-outs.
void makeLineSettings(termios& t, int byteSize, int stopBits, int parityCode, int flowMode);
// Parity bits only: 0 none, 1 even, 2 odd, 3 space, 4 mark.
void setParityBits(termios& t, int parityCode);
// The B constant for a rate, or B0 when the rate has none and must be set by number.
speed_t standardSpeed(std::uint32_t rate);
