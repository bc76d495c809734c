// SPDX-License-Identifier: GPL-3.0-or-later
#include "test/autocycle.h"

namespace autocycle {

std::optional<int> tick(std::int32_t& ticks, std::int32_t& index, int rowLength) {
    if (++ticks < TicksPerStep) return std::nullopt;
    // The count starts over before the empty-row check, so an empty row too waits four more ticks
    // until it is looked at again.
    ticks = 0;
    if (rowLength <= 0) return std::nullopt;
    if (index < 0 || index >= rowLength) index = 0;
    const int position = index;
    index = (index + 1) % rowLength;
    return position;
}

} // namespace autocycle
