// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Automatic port cycling as a pure step rule: how often a cycle steps and which position of
// its row of ports it takes next. The window drives it from Timer2, talvorin-cli from its
// own clock; both get the same order and timing from here.
#include <cstdint>
#include <optional>

namespace autocycle {

// The cycle's timer ticks this often (Timer2)...
constexpr int TickMs = 50;
// ...and every this many counted ticks a step selects the next port: one step per 200 ms.
constexpr int TicksPerStep = 4;

// One counted tick of a running cycle over a row of `rowLength` ports. On every fourth tick
// it returns the row position to select now (0 is the port captioned "1") and moves `index`
// on, wrapping to 0 after the row's last position; on the other ticks it returns nothing.
// A position kept from a longer row starts the row over at 0. An empty row never steps.
std::optional<int> tick(std::int32_t& ticks, std::int32_t& index, int rowLength);

} // namespace autocycle
