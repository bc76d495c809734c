// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/windowplacement.h"

#include <algorithm>

namespace placement {

QSize clampedSize(QSize stored, QSize available, QSize minimum) {
    int w = std::max(std::min(stored.width(), available.width()), minimum.width());
    int h = std::max(std::min(stored.height(), available.height()), minimum.height());
    return {w, h};
}

bool topEdgeVisible(QPoint topLeft, int width, const QList<QRect>& screens) {
    const long long left = topLeft.x(), right = left + width, y = topLeft.y();
    return width > 0 && std::any_of(screens.begin(), screens.end(), [&](const QRect& s) {
               return y >= s.top() && y <= s.bottom() && left <= s.right() && right > s.left();
           });
}

QPoint centred(QSize size, const QRect& area) {
    // A window larger than the area keeps its top-left corner (and title bar) on it.
    return {std::max(area.x(), area.x() + (area.width() - size.width()) / 2),
            std::max(area.y(), area.y() + (area.height() - size.height()) / 2)};
}

} // namespace placement
