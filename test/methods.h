// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The unit methods of the wizard's selector: which panel each shows, the address hints,
// the default address and the alternate-mode box; and the VORDA interface jumper labels.
// Pure tables, no widgets.
#include <QString>
#include <array>

namespace methods {

struct Method {
    const char* item;  // selector text
    const char* panel; // object name of the panel shown
    const char* hint0; // AddrInstruct0..2
    const char* hint1;
    const char* hint2;
    const char* address; // default unit address
    bool altMode;        // alternate-mode box shown
};

constexpr int kMethodCount = 6;
const std::array<Method, kMethodCount>& methodTable();
// The row for a selector index; any index outside 0..5 (no selection) gives MERIDANT.
const Method& methodFor(int index);

// Panels in the order their visibility is set.
const std::array<const char*, kMethodCount>& panelOrder();

// VORDA interface: 0 RS-232, 1 RS-422, 2 RS-485; the texts of VORDALAB1..VORDALAB6.
constexpr int kVordaInterfaces = 3;
const std::array<const char*, 6>& vordaLabels(int interfaceIndex);

} // namespace methods
