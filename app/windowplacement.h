// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Stored window sizes and positions made safe for the screens at hand.
#include <QList>
#include <QRect>
#include <QSize>

namespace placement {
// `stored` reduced to `available` and raised to `minimum` (the minimum wins when the screen
// is smaller still).
QSize clampedSize(QSize stored, QSize available, QSize minimum);
// Whether any part of the top edge of a window at `topLeft`, `width` wide, lies on one of
// `screens`. Any stored numbers are safe, however large.
bool topEdgeVisible(QPoint topLeft, int width, const QList<QRect>& screens);
// Top-left corner that centres a window of `size` in `area`, never above or left of it.
QPoint centred(QSize size, const QRect& area);
} // namespace placement
