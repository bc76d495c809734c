// SPDX-License-Identifier: GPL-3.0-or-later
#include "test/methods.h"

namespace methods {

namespace {
// Constant tables behind the wizard's method selector and the VORDA jumper labels, handed out by
// reference and alive for the whole program. A selector index picks a row through methodFor, and
// that row's panel string matches one entry of kPanelOrder. QT_TRANSLATE_NOOP only marks a text
// for extraction: the tables keep the English, so code that shows one has to look it up in the
// context "methods".
constexpr const char* kInternal = QT_TRANSLATE_NOOP("methods", "to use internal unit address.");
// The row number is the selector index and row 1 is also methodFor's fallback, so moving rows
// changes both. A row left out would still compile and leave null texts.
const std::array<Method, kMethodCount> kMethods = {{
    {"VORDA", "VORDA", QT_TRANSLATE_NOOP("methods", "VORDA Unit Address"),
     QT_TRANSLATE_NOOP("methods", "Note: J26 must be removed"), kInternal, "0E", true},
    {"MERIDANT", "MERIDANT", QT_TRANSLATE_NOOP("methods", "MERIDANT Unit Address"),
     QT_TRANSLATE_NOOP("methods", "Note: J18 must be removed"), kInternal, "01", false},
    {"BELTRO - FIBER Method", "BELTRO", QT_TRANSLATE_NOOP("methods", "BELTRO Unit Address"),
     QT_TRANSLATE_NOOP("methods", "Note: J15 must be removed"), kInternal, "01", false},
    {"BELTRO - COMx Method", "BELTROCOMX", QT_TRANSLATE_NOOP("methods", "BELTRO Unit Address"),
     QT_TRANSLATE_NOOP("methods", "Note: J15 must be removed"), kInternal, "01", false},
    {"QUORDA - RS485 Method", "QUORDA", QT_TRANSLATE_NOOP("methods", "QUORDA Unit Address"),
     QT_TRANSLATE_NOOP("methods", "Note: J15 must be removed"), kInternal, "01", false},
    {"QUORDA - COMx Method", "QUORDACOMX", QT_TRANSLATE_NOOP("methods", "QUORDA Unit Address"),
     QT_TRANSLATE_NOOP("methods", "Note: J15 must be removed"), kInternal, "01", false},
}};

// Not the row order of kMethods: entry 0 here is QUORDA, row 0 there is VORDA, so match by name.
const std::array<const char*, kMethodCount> kPanelOrder = {"QUORDA", "QUORDACOMX", "MERIDANT",
                                                           "BELTRO", "VORDA",      "BELTROCOMX"};

const std::array<std::array<const char*, 6>, kVordaInterfaces> kVordaLabels = {{
    {QT_TRANSLATE_NOOP("methods", "J5 - DON'T CARE"),
     QT_TRANSLATE_NOOP("methods", "J6 - DON'T CARE"),
     QT_TRANSLATE_NOOP("methods", "J19 - DON'T CARE"),
     QT_TRANSLATE_NOOP("methods", "J20 - REMOVED"),
     QT_TRANSLATE_NOOP("methods", "J24 - B POSITION"),
     QT_TRANSLATE_NOOP("methods", "J25 - A POSITION")},
    {QT_TRANSLATE_NOOP("methods", "J5 - B POSITION"),
     QT_TRANSLATE_NOOP("methods", "J6 - B POSITION"),
     QT_TRANSLATE_NOOP("methods", "J19 - INSTALLED"), QT_TRANSLATE_NOOP("methods", "J20 - REMOVED"),
     QT_TRANSLATE_NOOP("methods", "J24 - A POSITION"),
     QT_TRANSLATE_NOOP("methods", "J25 - B POSITION")},
    {QT_TRANSLATE_NOOP("methods", "J5 - A POSITION"),
     QT_TRANSLATE_NOOP("methods", "J6 - B POSITION"), QT_TRANSLATE_NOOP("methods", "J19 - REMOVED"),
     QT_TRANSLATE_NOOP("methods", "J20 - REMOVED"),
     QT_TRANSLATE_NOOP("methods", "J24 - A POSITION"),
     QT_TRANSLATE_NOOP("methods", "J25 - B POSITION")},
}};
} // namespace

const std::array<Method, kMethodCount>& methodTable() {
    return kMethods;
}

const Method& methodFor(int index) {
    // The range is tested before the cast, because -1 as size_t would be a huge index.
    return index >= 0 && index < kMethodCount ? kMethods[static_cast<size_t>(index)] : kMethods[1];
}

const std::array<const char*, kMethodCount>& panelOrder() {
    return kPanelOrder;
}

const std::array<const char*, 6>& vordaLabels(int interfaceIndex) {
    // The caller keeps interfaceIndex within 0 to 2, as operator[] does no check.
    return kVordaLabels[static_cast<size_t>(interfaceIndex)];
}

} // namespace methods
