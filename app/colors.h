// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Colours as the settings file stores them: 32-bit values 0x00BBGGRR (low byte red), so 255
// is red and 32768 half-intensity green, as files written on Windows hold them.
#include <QColor>

QColor colorFromStored(int value);
int storedFromColor(const QColor& c);
