// SPDX-License-Identifier: GPL-3.0-or-later
#include "test/methods.h"

namespace methods {

namespace {
constexpr const char* kInternal = "to use internal unit address.";
const std::array<Method, kMethodCount> kMethods = {{
    {"VORDA", "VORDA", "VORDA Unit Address", "Note: J26 must be removed", kInternal, "0E", true},
    {"MERIDANT", "MERIDANT", "MERIDANT Unit Address", "Note: J18 must be removed", kInternal, "01",
     false},
    {"BELTRO - FIBER Method", "BELTRO", "BELTRO Unit Address", "Note: J15 must be removed",
     kInternal, "01", false},
    {"BELTRO - COMx Method", "BELTROCOMX", "BELTRO Unit Address", "Note: J15 must be removed",
     kInternal, "01", false},
    {"QUORDA - RS485 Method", "QUORDA", "QUORDA Unit Address", "Note: J15 must be removed",
     kInternal, "01", false},
    {"QUORDA - COMx Method", "QUORDACOMX", "QUORDA Unit Address", "Note: J15 must be removed",
     kInternal, "01", false},
}};

const std::array<const char*, kMethodCount> kPanelOrder = {"QUORDA", "QUORDACOMX", "MERIDANT",
                                                           "BELTRO", "VORDA",      "BELTROCOMX"};

const std::array<std::array<const char*, 6>, kVordaInterfaces> kVordaLabels = {{
    {"J5 - DON'T CARE", "J6 - DON'T CARE", "J19 - DON'T CARE", "J20 - REMOVED", "J24 - B POSITION",
     "J25 - A POSITION"},
    {"J5 - B POSITION", "J6 - B POSITION", "J19 - INSTALLED", "J20 - REMOVED", "J24 - A POSITION",
     "J25 - B POSITION"},
    {"J5 - A POSITION", "J6 - B POSITION", "J19 - REMOVED", "J20 - REMOVED", "J24 - A POSITION",
     "J25 - B POSITION"},
}};
} // namespace

const std::array<Method, kMethodCount>& methodTable() {
    return kMethods;
}

const Method& methodFor(int index) {
    return index >= 0 && index < kMethodCount ? kMethods[static_cast<size_t>(index)] : kMethods[1];
}

const std::array<const char*, kMethodCount>& panelOrder() {
    return kPanelOrder;
}

const std::array<const char*, 6>& vordaLabels(int interfaceIndex) {
    return kVordaLabels[static_cast<size_t>(interfaceIndex)];
}

} // namespace methods
