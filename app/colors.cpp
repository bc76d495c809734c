// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/colors.h"

// The top byte is ignored, so -1 loads as opaque white.
QColor colorFromStored(int value) {
    auto v = static_cast<unsigned>(value);
    return QColor(static_cast<int>(v & 0xFF), static_cast<int>((v >> 8) & 0xFF),
                  static_cast<int>((v >> 16) & 0xFF));
}

// Alpha is dropped, so the result is never negative and at most 0xFFFFFF.
int storedFromColor(const QColor& c) {
    return static_cast<int>(static_cast<unsigned>(c.red()) | static_cast<unsigned>(c.green()) << 8 |
                            static_cast<unsigned>(c.blue()) << 16);
}
