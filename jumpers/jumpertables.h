// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The software jumpers of the four unit models: for every jumper box of the "Jumper Setup"
// page, what its caption says with the jumper installed (box checked) and removed (box
// unchecked), and the captions of the page's descriptive labels. Widget-free.
#include <QString>
#include <vector>

namespace jumpers {

enum class JumperKind {
    Switch,          // caption follows the check mark
    Reserved,        // one caption, box disabled
    ReservedEnabled, // one caption, box enabled: the check mark toggles, the caption stays
};

struct JumperBox {
    const char* box;       // object name of the check box
    const char* installed; // caption while checked
    const char* removed;   // caption while unchecked (reserved boxes: same as installed)
    JumperKind kind = JumperKind::Switch;
    const char* design = nullptr; // caption at start where it differs from `installed`

    QString caption(bool checked) const;
    QString designCaption() const;
};

struct JumperModel {
    const char* name;  // as in the model choice, trailing blanks trimmed
    const char* group; // object name of the model's group box
    std::vector<JumperBox> boxes;
};

// VORDA, MERIDANT, BELTRO, QUORDA, in the order of the model choice.
const std::vector<JumperModel>& jumperModels();
// The box of that object name on any model's page, or nullptr.
const JumperBox* findJumperBox(const QString& boxName);

// A label rewritten by a pair of radio buttons.
struct LabelCaptions {
    const char* label;
    const char* first;  // first button of the pair selected
    const char* second; // second button selected
    const char* design;
};

// MERIDANT J1O to J4O: "Computer Mode" (first) and "Modem Mode" (second).
const std::vector<LabelCaptions>& commModeLabels();
// VORDA wiring labels: "2 - WIRE" (first) and "4 - WIRE" (second).
const std::vector<LabelCaptions>& wiringLabels();

// VORDA RS-485 network speed from the J17 and J18 jumpers.
QString networkSpeedMode(bool j17Installed, bool j18Installed);

} // namespace jumpers
