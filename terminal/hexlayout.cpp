// SPDX-License-Identifier: GPL-3.0-or-later
#include "terminal/hexlayout.h"

#include <algorithm>

namespace terminal {

QString hexRow(std::int64_t offset, const unsigned char* bytes, int n) {
    static const char digits[] = "0123456789ABCDEF";
    // Bounds both the reads from bytes and the columns written below.
    n = std::clamp(n, 0, kHexRowBytes);
    // Sized to end at the last character, so 3 bytes give 63 columns; the blanks of missing bytes
    // are already in place.
    QString row(hexTextColumn(n), QLatin1Char(' '));
    QChar* out = row.data();
    // Highest digit first, from shift 28 down to 0; offset bits above the low 32 are not shown.
    for (int i = 0; i < 8; ++i)
        out[i] = QLatin1Char(digits[(offset >> (4 * (7 - i))) & 0xF]);
    for (int i = 0; i < n; ++i) {
        const unsigned char b = bytes[i];
        out[hexColumn(i)] = QLatin1Char(digits[b >> 4]);
        out[hexColumn(i) + 1] = QLatin1Char(digits[b & 0xF]);
        out[hexTextColumn(i)] = QLatin1Char(b >= 0x20 && b < 0x7F ? static_cast<char>(b) : '.');
    }
    return row;
}

QString timestampText(const QTime& t) {
    return t.toString(QStringLiteral("HH:mm:ss.zzz "));
}

} // namespace terminal
