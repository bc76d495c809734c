// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The hex view's row layout and the received lines' time stamps, as pure functions.
#include <QString>
#include <QTime>
#include <cstdint>

namespace terminal {

// One hex row of up to 16 bytes: the offset as eight hex digits, two blanks, each byte as two
// hex digits and a blank (one more blank after the eighth), one more blank, then the bytes
// as characters (printable ASCII as itself, every other byte "."). A short row keeps the
// character column where a full row has it.
//   "00000010  41 42 00 ...  AB."
QString hexRow(std::int64_t offset, const unsigned char* bytes, int n);
constexpr int kHexRowBytes = 16;
// Column of byte i's first hex digit, and of its character.
constexpr int hexColumn(int i) {
    return 10 + 3 * i + (i >= 8 ? 1 : 0);
}
constexpr int hexTextColumn(int i) {
    return 60 + i;
}

// The stamp that begins a received line: local time to the millisecond and a blank,
// "13:05:09.042 ".
QString timestampText(const QTime& t);

} // namespace terminal
