// SPDX-License-Identifier: GPL-3.0-or-later
// Jumper captions of the four unit models.
#include "jumpers/jumpertables.h"

namespace jumpers {

QString JumperBox::caption(bool checked) const {
    return QString::fromLatin1(checked ? installed : removed);
}

QString JumperBox::designCaption() const {
    return QString::fromLatin1(design ? design : installed);
}

namespace {

constexpr auto Reserved = JumperKind::Reserved;

JumperBox reserved(const char* box, const char* caption, JumperKind kind = Reserved) {
    return {box, caption, caption, kind};
}

std::vector<JumperBox> vordaBoxes() {
    return {
        {"CheckBox41", "CHx J1 - J4  (IIRR)* - COMPUTER MODE", "CHx J1 - J4  (RRII)* - MODEM MODE"},
        {"VORDAJ17", "J17 - INSTALLED", "J17 - REMOVED", JumperKind::Switch, "J17 - INSTALLED "},
        {"VORDAJ18", "J18 - INSTALLED", "J18 - REMOVED", JumperKind::Switch, "J18 - INSTALLED "},
        {"CheckBox42", "J20 - INSTALLED NORMAL OPERATION", "J20 - REMOVED MONITOR ACTIVE"},
        {"CheckBox43", "J21 - INSTALLED NO TIMEOUT ON PORT", "J21 - REMOVED PORT TIMEOUT ENABLED"},
        {"CheckBox44", "J22 - INSTALLED KEEP ALIVE FUNCTION ENABLED",
         "J22 - REMOVED KEEP ALIVE FUNCTION DISABLE"},
        {"VORDAJ23", "J23 - INSTALLED HARDWARE PORT ENABLED",
         "J23 - REMOVED PORT UNDER SOFTWARE CONTROL", JumperKind::Switch,
         "J23 - INSTALLED HARDWARE PORT ENABLE"},
        {"VORDAJ26", "J26 - INSTALLED FOR EXTERNAL ADDRESS J27-J34",
         "J26 - REMOVED FOR EEPROM ADDRESS"},
        {"VORDAJ27", "J27 - ADDRESS JUMPER INSTALLED ADDRESS +128",
         "J27 - ADDRESS JUMPER REMOVED ADDRESS +0"},
        {"VORDAJ28", "J28 - ADDRESS JUMPER INSTALLED ADDRESS +64",
         "J28 - ADDRESS JUMPER REMOVED ADDRESS +0"},
        {"VORDAJ29", "J29 - ADDRESS JUMPER INSTALLED ADDRESS +32",
         "J29 - ADDRESS JUMPER REMOVED ADDRESS +0"},
        {"VORDAJ30", "J30 - ADDRESS JUMPER INSTALLED ADDRESS +16",
         "J30 - ADDRESS JUMPER REMOVED ADDRESS +0"},
        {"VORDAJ31", "J31 - ADDRESS JUMPER INSTALLED ADDRESS +8",
         "J31 - ADDRESS JUMPER REMOVED ADDRESS +0"},
        {"VORDAJ32", "J32 - ADDRESS JUMPER INSTALLED ADDRESS +4",
         "J32 - ADDRESS JUMPER REMOVED ADDRESS +0"},
        {"VORDAJ33", "J33 - ADDRESS JUMPER INSTALLED ADDRESS +2",
         "J33 - ADDRESS JUMPER REMOVED ADDRESS +0"},
        {"VORDAJ34", "J34 - ADDRESS JUMPER INSTALLED ADDRESS +1",
         "J34 - ADDRESS JUMPER REMOVED ADDRESS +0"},
        {"VORDAALTMODE", "S/W ALT-MODE - TIMEOUTS BEGIN WITH 1ST DATA",
         "S/W ALT-MODE - TIMEOUTS BEGIN WITH ATTN CHAR"},
    };
}

std::vector<JumperBox> meridantBoxes() {
    return {
        {"CheckBox1", "J10 - INSTALLED NORMAL OPERATION", "J10 - REMOVED MONITOR ACTIVE"},
        {"CheckBox3", "J11 - INSTALLED NO TIMEOUT ON PORT", "J11 - REMOVED PORT TIMEOUT ENABLED"},
        {"CheckBox4", "J12 - INSTALLED KEEP ALIVE FUNCTION ENABLED",
         "J12 - REMOVED KEEP ALIVE FUNCTION DISABLE"},
        {"CheckBox5", "J13 - INSTALLED NO INITIALIZATION OF MODEM",
         "J13 - REMOVED MODEM INITIALIZED WITH EEPROM"},
        {"CheckBox6", "J14 - INSTALLED BAUD RATE SET BY EEPROM ",
         "J14 - REMOVED BAUD RATE 9600 FIXED"},
        {"CheckBox8", "J15 - INSTALLED BAUD RATE RESET DISABLED",
         "J15 - REMOVED BAUD RATE RESET ENABLED"},
        {"CheckBox7", "J16 - INSTALLED 3 CHARACTER PORT COMMAND",
         "J16 - REMOVED 4 CHARACTER PORT COMMAND"},
        reserved("CheckBox9", "J17 - RESERVED", JumperKind::ReservedEnabled),
        {"CheckBox10", "J18 - INSTALLED FOR EXTERNAL ADDRESS J19-J21",
         "J18 - REMOVED FOR EEPROM ADDRESS"},
        {"CheckBox11", "J19 - ADDRESS JUMPER INSTALLED ADDRESS +4",
         "J19 - ADDRESS JUMPER REMOVED ADDRESS +0"},
        {"CheckBox12", "J20 - ADDRESS JUMPER INSTALLED ADDRESS +2",
         "J20 - ADDRESS JUMPER REMOVED ADDRESS +0"},
        {"CheckBox13", "J21 - ADDRESS JUMPER INSTALLED ADDRESS +1",
         "J21 - ADDRESS JUMPER REMOVED ADDRESS +0"},
    };
}

// The BELTRO and the QUORDA share their jumpers; only the box names and the J28 jumper
// (reserved on the BELTRO) differ.
struct SharedRow {
    const char* beltro;
    const char* quorda;
    JumperBox jumper; // box name unused
    bool reservedOnBeltro = false;
};

std::vector<SharedRow> sharedRows() {
    const char* x = nullptr;
    return {
        {"CheckBox15",
         "QUORDAJ1_4",
         {x, "CHx J1 - J4  (IIRR)* - COMPUTER MODE", "CHx J1 - J4  (RRII)* - MODEM MODE"}},
        {"CheckBox18",
         "QUORDAJ7",
         {x, "J7 - INSTALLED NORMAL OPERATION", "J7 - REMOVED MONITOR ACTIVE"}},
        {"CheckBox19",
         "QUORDAJ8",
         {x, "J8 - INSTALLED NO TIMEOUT ON PORT", "J8 - REMOVED PORT TIMEOUT ENABLED"}},
        {"CheckBox20",
         "QUORDAJ9",
         {x, "J9 - INSTALLED KEEP ALIVE FUNCTION ENABLED",
          "J9 - REMOVED KEEP ALIVE FUNCTION DISABLE"}},
        {"CheckBox21",
         "QUORDAJ10",
         {x, "J10 - INSTALLED BAUD RATE SET BY EEPROM ", "J10 - REMOVED BAUD RATE 9600 FIXED",
          JumperKind::Switch, "J10 - INSTALLED BAUD RATE SET BY EEPROM"}},
        {"CheckBox22",
         "QUORDAJ11",
         {x, "J11 - INSTALLED 3 CHARACTER PORT COMMAND", "J11 - REMOVED 4 CHARACTER PORT COMMAND"}},
        {"CheckBox23",
         "QUORDAJ12",
         {x, "J12 - INSTALLED ATTENTION CHARACTER ENABLE",
          "J12 - REMOVED ATTENTION CHARACTER DISABLED"}},
        {"CheckBox24",
         "QUORDAJ13",
         {x, "J13 - INSTALLED DISABLE BROADCAST COMMAND",
          "J13 - REMOVED ENABLE BROADCAST COMMAND"}},
        {"CheckBox25", "QUORDAJ14", reserved(x, "J14 - RESERVED")},
        {"CheckBox26",
         "QUORDAJ15",
         {x, "J15 - INSTALLED FOR EXTERNAL ADDRESS J17-J22", "J15 - REMOVED FOR EEPROM ADDRESS"}},
        {"CheckBox27", "QUORDAJ16", reserved(x, "J16 - RESERVED")},
        {"CheckBox28",
         "QUORDAJ17",
         {x, "J17 - ADDRESS JUMPER INSTALLED ADDRESS +128",
          "J17 - ADDRESS JUMPER REMOVED ADDRESS +0"}},
        {"CheckBox29",
         "QUORDAJ18",
         {x, "J18 - ADDRESS JUMPER INSTALLED ADDRESS +64",
          "J18 - ADDRESS JUMPER REMOVED ADDRESS +0"}},
        {"CheckBox30",
         "QUORDAJ19",
         {x, "J19 - ADDRESS JUMPER INSTALLED ADDRESS +32",
          "J19 - ADDRESS JUMPER REMOVED ADDRESS +0"}},
        {"CheckBox31",
         "QUORDAJ20",
         {x, "J20 - ADDRESS JUMPER INSTALLED ADDRESS +16",
          "J20 - ADDRESS JUMPER REMOVED ADDRESS +0"}},
        {"CheckBox32",
         "QUORDAJ21",
         {x, "J21 - ADDRESS JUMPER INSTALLED ADDRESS +8",
          "J21 - ADDRESS JUMPER REMOVED ADDRESS +0"}},
        {"CheckBox33",
         "QUORDAJ22",
         {x, "J22 - ADDRESS JUMPER INSTALLED ADDRESS +4",
          "J22 - ADDRESS JUMPER REMOVED ADDRESS +0"}},
        {"CheckBox34", "CheckBox16", reserved(x, "J23 - RESERVED")},
        {"CheckBox35", "CheckBox17", reserved(x, "J24 - RESERVED")},
        {"CheckBox36",
         "QUORDAJ25",
         {x, "J25 - INSTALLED HARDWARE ENABLE CHANNEL 1",
          "J25 - REMOVED SOFTWARE CONTROL CHANNEL 1"}},
        {"CheckBox37",
         "QUORDAJ26",
         {x, "J26 - INSTALLED HARDWARE ENABLE CHANNEL 2",
          "J26 - REMOVED SOFTWARE CONTROL CHANNEL 2"}},
        {"CheckBox38",
         "QUORDAJ27",
         {x, "J27 - INSTALLED HARDWARE ENABLE CHANNEL 3",
          "J27 - REMOVED SOFTWARE CONTROL CHANNEL 3"}},
        {"CheckBox39",
         "QUORDAJ28",
         {x, "J28 - INSTALLED HARDWARE ENABLE CHANNEL 4",
          "J28 - REMOVED SOFTWARE CONTROL CHANNEL 4"},
         true},
        {"CheckBox40", "QUORDAJ29", reserved(x, "J29 - RESERVED")},
    };
}

std::vector<JumperModel> buildModels() {
    std::vector<JumperModel> models{{"VORDA", "VORDAUnitType", vordaBoxes()},
                                    {"MERIDANT", "MERIDANTUnitType", meridantBoxes()},
                                    {"BELTRO", "BELTROUnitType", {}},
                                    {"QUORDA", "QUORDAUnitType", {}}};
    for (const SharedRow& row : sharedRows()) {
        JumperBox b = row.jumper;
        b.box = row.beltro;
        models[2].boxes.push_back(row.reservedOnBeltro ? reserved(row.beltro, "J28 - RESERVED")
                                                       : b);
        b.box = row.quorda;
        models[3].boxes.push_back(b);
    }
    return models;
}

} // namespace

const std::vector<JumperModel>& jumperModels() {
    static const std::vector<JumperModel> models = buildModels();
    return models;
}

const JumperBox* findJumperBox(const QString& boxName) {
    for (const JumperModel& m : jumperModels())
        for (const JumperBox& b : m.boxes)
            if (boxName == QLatin1String(b.box)) return &b;
    return nullptr;
}

const std::vector<LabelCaptions>& commModeLabels() {
    static const std::vector<LabelCaptions> labels{
        {"J1O", "J1 - Installed", "J1 - Removed", "J1 - INSTALLED"},
        {"J2O", "J2 - Installed", "J2 - Removed", "J2 - INSTALLED"},
        {"J3O", "J3 - Removed", "J3 - Installed", "J3 - REMOVED"},
        {"J4O", "J4 - Removed", "J4 - Installed", "J4 - REMOVED"},
    };
    return labels;
}

const std::vector<LabelCaptions>& wiringLabels() {
    // The page opens with "2 - WIRE" selected, so the labels start with its captions.
    static const std::vector<LabelCaptions> labels{
        {"VORDAJ5", "J5 - A POSITON", "J5 - B POSITON", "J5 - A POSITON"},
        {"VORDAJ6", "J6 - B POSITON", "J6 - B POSITON", "J6 - B POSITON"},
        {"VORDAJ19", "J19 - REMOVED", "J19 - INSTALLED", "J19 - REMOVED"},
        {"VORDAJ20", "J20 - REMOVED", "J20 - INSTALLED", "J20 - REMOVED"},
        {"VORDAJ24", "J24 - A POSITON", "J24 - A POSITON", "J24 - A POSITON"},
        {"VORDAJ25", "J25 - B POSITON", "J25 - B POSITON", "J25 - B POSITON"},
    };
    return labels;
}

QString networkSpeedMode(bool j17Installed, bool j18Installed) {
    if (j17Installed)
        return j18Installed ? QStringLiteral("MODE: 38400 - 115.2k BAUD")
                            : QStringLiteral("MODE: 4800 - 19200 BAUD");
    return j18Installed ? QStringLiteral("MODE: 19200 - 38400 BAUD")
                        : QStringLiteral("MODE: 2400 - 4800 BAUD");
}

} // namespace jumpers
