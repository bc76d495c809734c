// SPDX-License-Identifier: GPL-3.0-or-later
// Jumper captions of the four unit models.
#include "jumpers/jumpertables.h"

#include <QCoreApplication>

namespace jumpers {

// Holds the wording of the jumper page as tables of untranslated literals and looks it up by
// object name or by jumper state. QT_TRANSLATE_NOOP only marks a literal for the translation
// tools; the translation itself happens when a caption is asked for, so the tables do not depend
// on the language in force when they are built. The context "jumpers" must be the same in the
// marks and in the translate calls, or the lookup falls back to English. Two models have lists of
// their own, while buildModels derives the other two from one shared list. Each table is built on
// first use and then kept.
QString JumperBox::caption(bool checked) const {
    return QCoreApplication::translate("jumpers", checked ? installed : removed);
}

// Falls back to the installed caption when the row gives no design text, so a row needs one only
// where the starting text differs. For VORDAJ23 this returns the text ending in "ENABLE", whereas
// caption(true) returns the one ending in "ENABLED"; the design wording is therefore gone once the
// box has been toggled.
QString JumperBox::designCaption() const {
    return QCoreApplication::translate("jumpers", design ? design : installed);
}

namespace {

constexpr auto Reserved = JumperKind::Reserved;

// Puts the same text in both caption fields, so caption() gives one answer whatever the check mark
// says, and designCaption() gives it too because design stays null. The caption passed in must
// already be marked with QT_TRANSLATE_NOOP, since the tools collect literals and not parameters.
JumperBox reserved(const char* box, const char* caption, JumperKind kind = Reserved) {
    return {box, caption, caption, kind};
}

// A row without a kind is a Switch, by the default in JumperBox; the kind is spelled out only
// where a design text has to follow it. By their captions the address jumpers J27 to J34 carry the
// binary weights 128 down to 1, and the installed ones add up: J27, J29 and J34 installed make 128
// + 32 + 1 = 161, all eight 255, none 0. The box names are the keys used by findJumperBox and by
// the page, so they must equal the widgets' object names.
std::vector<JumperBox> vordaBoxes() {
    return {
        {"CheckBox41", QT_TRANSLATE_NOOP("jumpers", "CHx J1 - J4  (IIRR)* - COMPUTER MODE"),
         QT_TRANSLATE_NOOP("jumpers", "CHx J1 - J4  (RRII)* - MODEM MODE")},
        {"VORDAJ17", QT_TRANSLATE_NOOP("jumpers", "J17 - INSTALLED"),
         QT_TRANSLATE_NOOP("jumpers", "J17 - REMOVED"), JumperKind::Switch,
         QT_TRANSLATE_NOOP("jumpers", "J17 - INSTALLED ")},
        {"VORDAJ18", QT_TRANSLATE_NOOP("jumpers", "J18 - INSTALLED"),
         QT_TRANSLATE_NOOP("jumpers", "J18 - REMOVED"), JumperKind::Switch,
         QT_TRANSLATE_NOOP("jumpers", "J18 - INSTALLED ")},
        {"CheckBox42", QT_TRANSLATE_NOOP("jumpers", "J20 - INSTALLED NORMAL OPERATION"),
         QT_TRANSLATE_NOOP("jumpers", "J20 - REMOVED MONITOR ACTIVE")},
        {"CheckBox43", QT_TRANSLATE_NOOP("jumpers", "J21 - INSTALLED NO TIMEOUT ON PORT"),
         QT_TRANSLATE_NOOP("jumpers", "J21 - REMOVED PORT TIMEOUT ENABLED")},
        {"CheckBox44", QT_TRANSLATE_NOOP("jumpers", "J22 - INSTALLED KEEP ALIVE FUNCTION ENABLED"),
         QT_TRANSLATE_NOOP("jumpers", "J22 - REMOVED KEEP ALIVE FUNCTION DISABLE")},
        {"VORDAJ23", QT_TRANSLATE_NOOP("jumpers", "J23 - INSTALLED HARDWARE PORT ENABLED"),
         QT_TRANSLATE_NOOP("jumpers", "J23 - REMOVED PORT UNDER SOFTWARE CONTROL"),
         JumperKind::Switch, QT_TRANSLATE_NOOP("jumpers", "J23 - INSTALLED HARDWARE PORT ENABLE")},
        {"VORDAJ26", QT_TRANSLATE_NOOP("jumpers", "J26 - INSTALLED FOR EXTERNAL ADDRESS J27-J34"),
         QT_TRANSLATE_NOOP("jumpers", "J26 - REMOVED FOR EEPROM ADDRESS")},
        {"VORDAJ27", QT_TRANSLATE_NOOP("jumpers", "J27 - ADDRESS JUMPER INSTALLED ADDRESS +128"),
         QT_TRANSLATE_NOOP("jumpers", "J27 - ADDRESS JUMPER REMOVED ADDRESS +0")},
        {"VORDAJ28", QT_TRANSLATE_NOOP("jumpers", "J28 - ADDRESS JUMPER INSTALLED ADDRESS +64"),
         QT_TRANSLATE_NOOP("jumpers", "J28 - ADDRESS JUMPER REMOVED ADDRESS +0")},
        {"VORDAJ29", QT_TRANSLATE_NOOP("jumpers", "J29 - ADDRESS JUMPER INSTALLED ADDRESS +32"),
         QT_TRANSLATE_NOOP("jumpers", "J29 - ADDRESS JUMPER REMOVED ADDRESS +0")},
        {"VORDAJ30", QT_TRANSLATE_NOOP("jumpers", "J30 - ADDRESS JUMPER INSTALLED ADDRESS +16"),
         QT_TRANSLATE_NOOP("jumpers", "J30 - ADDRESS JUMPER REMOVED ADDRESS +0")},
        {"VORDAJ31", QT_TRANSLATE_NOOP("jumpers", "J31 - ADDRESS JUMPER INSTALLED ADDRESS +8"),
         QT_TRANSLATE_NOOP("jumpers", "J31 - ADDRESS JUMPER REMOVED ADDRESS +0")},
        {"VORDAJ32", QT_TRANSLATE_NOOP("jumpers", "J32 - ADDRESS JUMPER INSTALLED ADDRESS +4"),
         QT_TRANSLATE_NOOP("jumpers", "J32 - ADDRESS JUMPER REMOVED ADDRESS +0")},
        {"VORDAJ33", QT_TRANSLATE_NOOP("jumpers", "J33 - ADDRESS JUMPER INSTALLED ADDRESS +2"),
         QT_TRANSLATE_NOOP("jumpers", "J33 - ADDRESS JUMPER REMOVED ADDRESS +0")},
        {"VORDAJ34", QT_TRANSLATE_NOOP("jumpers", "J34 - ADDRESS JUMPER INSTALLED ADDRESS +1"),
         QT_TRANSLATE_NOOP("jumpers", "J34 - ADDRESS JUMPER REMOVED ADDRESS +0")},
        {"VORDAALTMODE",
         QT_TRANSLATE_NOOP("jumpers", "S/W ALT-MODE - TIMEOUTS BEGIN WITH 1ST DATA"),
         QT_TRANSLATE_NOOP("jumpers", "S/W ALT-MODE - TIMEOUTS BEGIN WITH ATTN CHAR")},
    };
}

// Three address jumpers here, J19 to J21, with weights 4, 2 and 1, so the address runs from 0 to
// 7: J19 and J21 installed make 5. J17 is the one row of kind ReservedEnabled: its box can be
// ticked, but since it is no Switch the page never rewrites its caption.
std::vector<JumperBox> meridantBoxes() {
    return {
        {"CheckBox1", QT_TRANSLATE_NOOP("jumpers", "J10 - INSTALLED NORMAL OPERATION"),
         QT_TRANSLATE_NOOP("jumpers", "J10 - REMOVED MONITOR ACTIVE")},
        {"CheckBox3", QT_TRANSLATE_NOOP("jumpers", "J11 - INSTALLED NO TIMEOUT ON PORT"),
         QT_TRANSLATE_NOOP("jumpers", "J11 - REMOVED PORT TIMEOUT ENABLED")},
        {"CheckBox4", QT_TRANSLATE_NOOP("jumpers", "J12 - INSTALLED KEEP ALIVE FUNCTION ENABLED"),
         QT_TRANSLATE_NOOP("jumpers", "J12 - REMOVED KEEP ALIVE FUNCTION DISABLE")},
        {"CheckBox5", QT_TRANSLATE_NOOP("jumpers", "J13 - INSTALLED NO INITIALIZATION OF MODEM"),
         QT_TRANSLATE_NOOP("jumpers", "J13 - REMOVED MODEM INITIALIZED WITH EEPROM")},
        {"CheckBox6", QT_TRANSLATE_NOOP("jumpers", "J14 - INSTALLED BAUD RATE SET BY EEPROM "),
         QT_TRANSLATE_NOOP("jumpers", "J14 - REMOVED BAUD RATE 9600 FIXED")},
        {"CheckBox8", QT_TRANSLATE_NOOP("jumpers", "J15 - INSTALLED BAUD RATE RESET DISABLED"),
         QT_TRANSLATE_NOOP("jumpers", "J15 - REMOVED BAUD RATE RESET ENABLED")},
        {"CheckBox7", QT_TRANSLATE_NOOP("jumpers", "J16 - INSTALLED 3 CHARACTER PORT COMMAND"),
         QT_TRANSLATE_NOOP("jumpers", "J16 - REMOVED 4 CHARACTER PORT COMMAND")},
        reserved("CheckBox9", QT_TRANSLATE_NOOP("jumpers", "J17 - RESERVED"),
                 JumperKind::ReservedEnabled),
        {"CheckBox10", QT_TRANSLATE_NOOP("jumpers", "J18 - INSTALLED FOR EXTERNAL ADDRESS J19-J21"),
         QT_TRANSLATE_NOOP("jumpers", "J18 - REMOVED FOR EEPROM ADDRESS")},
        {"CheckBox11", QT_TRANSLATE_NOOP("jumpers", "J19 - ADDRESS JUMPER INSTALLED ADDRESS +4"),
         QT_TRANSLATE_NOOP("jumpers", "J19 - ADDRESS JUMPER REMOVED ADDRESS +0")},
        {"CheckBox12", QT_TRANSLATE_NOOP("jumpers", "J20 - ADDRESS JUMPER INSTALLED ADDRESS +2"),
         QT_TRANSLATE_NOOP("jumpers", "J20 - ADDRESS JUMPER REMOVED ADDRESS +0")},
        {"CheckBox13", QT_TRANSLATE_NOOP("jumpers", "J21 - ADDRESS JUMPER INSTALLED ADDRESS +1"),
         QT_TRANSLATE_NOOP("jumpers", "J21 - ADDRESS JUMPER REMOVED ADDRESS +0")},
    };
}

// The BELTRO and the QUORDA share their jumpers; only the box names and the J28 jumper
// (reserved on the BELTRO) differ.
struct SharedRow {
    const char* beltro;
    const char* quorda;
    JumperBox jumper; // box name unused
    // Affects the BELTRO copy only; the QUORDA takes the row's jumper as written.
    bool reservedOnBeltro = false;
};

// Each row gives the BELTRO box name, the QUORDA box name and the jumper common to both, so a
// wording changed here changes on both models. The address weights run from 128 at J17 to 4 at
// J22, without 2 and 1: the sum is a multiple of 4, at most 252. J17 and J22 installed, for
// instance, make 132.
std::vector<SharedRow> sharedRows() {
    // Fills the box field, which comes first in JumperBox and cannot be left out of the braces. It
    // must not get beyond buildModels, which puts a real name in its place for either model.
    const char* x = nullptr;
    return {
        {"CheckBox15",
         "QUORDAJ1_4",
         {x, QT_TRANSLATE_NOOP("jumpers", "CHx J1 - J4  (IIRR)* - COMPUTER MODE"),
          QT_TRANSLATE_NOOP("jumpers", "CHx J1 - J4  (RRII)* - MODEM MODE")}},
        {"CheckBox18",
         "QUORDAJ7",
         {x, QT_TRANSLATE_NOOP("jumpers", "J7 - INSTALLED NORMAL OPERATION"),
          QT_TRANSLATE_NOOP("jumpers", "J7 - REMOVED MONITOR ACTIVE")}},
        {"CheckBox19",
         "QUORDAJ8",
         {x, QT_TRANSLATE_NOOP("jumpers", "J8 - INSTALLED NO TIMEOUT ON PORT"),
          QT_TRANSLATE_NOOP("jumpers", "J8 - REMOVED PORT TIMEOUT ENABLED")}},
        {"CheckBox20",
         "QUORDAJ9",
         {x, QT_TRANSLATE_NOOP("jumpers", "J9 - INSTALLED KEEP ALIVE FUNCTION ENABLED"),
          QT_TRANSLATE_NOOP("jumpers", "J9 - REMOVED KEEP ALIVE FUNCTION DISABLE")}},
        {"CheckBox21",
         "QUORDAJ10",
         {x, QT_TRANSLATE_NOOP("jumpers", "J10 - INSTALLED BAUD RATE SET BY EEPROM "),
          QT_TRANSLATE_NOOP("jumpers", "J10 - REMOVED BAUD RATE 9600 FIXED"), JumperKind::Switch,
          QT_TRANSLATE_NOOP("jumpers", "J10 - INSTALLED BAUD RATE SET BY EEPROM")}},
        {"CheckBox22",
         "QUORDAJ11",
         {x, QT_TRANSLATE_NOOP("jumpers", "J11 - INSTALLED 3 CHARACTER PORT COMMAND"),
          QT_TRANSLATE_NOOP("jumpers", "J11 - REMOVED 4 CHARACTER PORT COMMAND")}},
        {"CheckBox23",
         "QUORDAJ12",
         {x, QT_TRANSLATE_NOOP("jumpers", "J12 - INSTALLED ATTENTION CHARACTER ENABLE"),
          QT_TRANSLATE_NOOP("jumpers", "J12 - REMOVED ATTENTION CHARACTER DISABLED")}},
        {"CheckBox24",
         "QUORDAJ13",
         {x, QT_TRANSLATE_NOOP("jumpers", "J13 - INSTALLED DISABLE BROADCAST COMMAND"),
          QT_TRANSLATE_NOOP("jumpers", "J13 - REMOVED ENABLE BROADCAST COMMAND")}},
        {"CheckBox25", "QUORDAJ14", reserved(x, QT_TRANSLATE_NOOP("jumpers", "J14 - RESERVED"))},
        {"CheckBox26",
         "QUORDAJ15",
         {x, QT_TRANSLATE_NOOP("jumpers", "J15 - INSTALLED FOR EXTERNAL ADDRESS J17-J22"),
          QT_TRANSLATE_NOOP("jumpers", "J15 - REMOVED FOR EEPROM ADDRESS")}},
        {"CheckBox27", "QUORDAJ16", reserved(x, QT_TRANSLATE_NOOP("jumpers", "J16 - RESERVED"))},
        {"CheckBox28",
         "QUORDAJ17",
         {x, QT_TRANSLATE_NOOP("jumpers", "J17 - ADDRESS JUMPER INSTALLED ADDRESS +128"),
          QT_TRANSLATE_NOOP("jumpers", "J17 - ADDRESS JUMPER REMOVED ADDRESS +0")}},
        {"CheckBox29",
         "QUORDAJ18",
         {x, QT_TRANSLATE_NOOP("jumpers", "J18 - ADDRESS JUMPER INSTALLED ADDRESS +64"),
          QT_TRANSLATE_NOOP("jumpers", "J18 - ADDRESS JUMPER REMOVED ADDRESS +0")}},
        {"CheckBox30",
         "QUORDAJ19",
         {x, QT_TRANSLATE_NOOP("jumpers", "J19 - ADDRESS JUMPER INSTALLED ADDRESS +32"),
          QT_TRANSLATE_NOOP("jumpers", "J19 - ADDRESS JUMPER REMOVED ADDRESS +0")}},
        {"CheckBox31",
         "QUORDAJ20",
         {x, QT_TRANSLATE_NOOP("jumpers", "J20 - ADDRESS JUMPER INSTALLED ADDRESS +16"),
          QT_TRANSLATE_NOOP("jumpers", "J20 - ADDRESS JUMPER REMOVED ADDRESS +0")}},
        {"CheckBox32",
         "QUORDAJ21",
         {x, QT_TRANSLATE_NOOP("jumpers", "J21 - ADDRESS JUMPER INSTALLED ADDRESS +8"),
          QT_TRANSLATE_NOOP("jumpers", "J21 - ADDRESS JUMPER REMOVED ADDRESS +0")}},
        {"CheckBox33",
         "QUORDAJ22",
         {x, QT_TRANSLATE_NOOP("jumpers", "J22 - ADDRESS JUMPER INSTALLED ADDRESS +4"),
          QT_TRANSLATE_NOOP("jumpers", "J22 - ADDRESS JUMPER REMOVED ADDRESS +0")}},
        {"CheckBox34", "CheckBox16", reserved(x, QT_TRANSLATE_NOOP("jumpers", "J23 - RESERVED"))},
        {"CheckBox35", "CheckBox17", reserved(x, QT_TRANSLATE_NOOP("jumpers", "J24 - RESERVED"))},
        {"CheckBox36",
         "QUORDAJ25",
         {x, QT_TRANSLATE_NOOP("jumpers", "J25 - INSTALLED HARDWARE ENABLE CHANNEL 1"),
          QT_TRANSLATE_NOOP("jumpers", "J25 - REMOVED SOFTWARE CONTROL CHANNEL 1")}},
        {"CheckBox37",
         "QUORDAJ26",
         {x, QT_TRANSLATE_NOOP("jumpers", "J26 - INSTALLED HARDWARE ENABLE CHANNEL 2"),
          QT_TRANSLATE_NOOP("jumpers", "J26 - REMOVED SOFTWARE CONTROL CHANNEL 2")}},
        {"CheckBox38",
         "QUORDAJ27",
         {x, QT_TRANSLATE_NOOP("jumpers", "J27 - INSTALLED HARDWARE ENABLE CHANNEL 3"),
          QT_TRANSLATE_NOOP("jumpers", "J27 - REMOVED SOFTWARE CONTROL CHANNEL 3")}},
        {"CheckBox39",
         "QUORDAJ28",
         {x, QT_TRANSLATE_NOOP("jumpers", "J28 - INSTALLED HARDWARE ENABLE CHANNEL 4"),
          QT_TRANSLATE_NOOP("jumpers", "J28 - REMOVED SOFTWARE CONTROL CHANNEL 4")},
         true},
        {"CheckBox40", "QUORDAJ29", reserved(x, QT_TRANSLATE_NOOP("jumpers", "J29 - RESERVED"))},
    };
}

// The order of the models is part of the contract: the code below fills BELTRO and QUORDA by
// position, and the header promises the order of the model choice. Inserting or moving a model
// means adjusting the indices 2 and 3 as well.
std::vector<JumperModel> buildModels() {
    std::vector<JumperModel> models{{"VORDA", "VORDAUnitType", vordaBoxes()},
                                    {"MERIDANT", "MERIDANTUnitType", meridantBoxes()},
                                    {"BELTRO", "BELTROUnitType", {}},
                                    {"QUORDA", "QUORDAUnitType", {}}};
    for (const SharedRow& row : sharedRows()) {
        // A working copy, since the row is const and its jumper needs a different box name for
        // each model.
        JumperBox b = row.jumper;
        b.box = row.beltro;
        // Where the flag is set the row's captions are dropped for a single reserved one:
        // CheckBox39 reads "J28 - RESERVED" on the BELTRO, while QUORDAJ28 keeps its channel 4
        // captions.
        models[2].boxes.push_back(
            row.reservedOnBeltro
                ? reserved(row.beltro, QT_TRANSLATE_NOOP("jumpers", "J28 - RESERVED"))
                : b);
        // push_back has stored a copy, so renaming b now leaves the BELTRO entry as it is.
        b.box = row.quorda;
        models[3].boxes.push_back(b);
    }
    return models;
}

} // namespace

const std::vector<JumperModel>& jumperModels() {
    // Built once, on the first call, and const afterwards. That keeps the addresses of the boxes
    // stable, which findJumperBox relies on when it hands out pointers into this vector.
    static const std::vector<JumperModel> models = buildModels();
    return models;
}

// Searches the models in order and returns the first exact, case-sensitive match, so a box name
// must be unique across all models and not just within one; a repeated name would always yield the
// earlier model's captions. The pointer refers to the static table: it stays valid until the
// program ends and is not the caller's to delete.
const JumperBox* findJumperBox(const QString& boxName) {
    for (const JumperModel& m : jumperModels())
        for (const JumperBox& b : m.boxes)
            if (boxName == QLatin1String(b.box)) return &b;
    return nullptr;
}

// The second mode reverses the first on all four jumpers: J1 and J2 installed with J3 and J4
// removed, then the other way round, the same pattern as IIRR and RRII in the "CHx J1 - J4"
// captions. The design texts say the same as the first mode but in capitals, so they need strings
// of their own.
const std::vector<LabelCaptions>& commModeLabels() {
    static const std::vector<LabelCaptions> labels{
        {"J1O", QT_TRANSLATE_NOOP("jumpers", "J1 - Installed"),
         QT_TRANSLATE_NOOP("jumpers", "J1 - Removed"),
         QT_TRANSLATE_NOOP("jumpers", "J1 - INSTALLED")},
        {"J2O", QT_TRANSLATE_NOOP("jumpers", "J2 - Installed"),
         QT_TRANSLATE_NOOP("jumpers", "J2 - Removed"),
         QT_TRANSLATE_NOOP("jumpers", "J2 - INSTALLED")},
        {"J3O", QT_TRANSLATE_NOOP("jumpers", "J3 - Removed"),
         QT_TRANSLATE_NOOP("jumpers", "J3 - Installed"),
         QT_TRANSLATE_NOOP("jumpers", "J3 - REMOVED")},
        {"J4O", QT_TRANSLATE_NOOP("jumpers", "J4 - Removed"),
         QT_TRANSLATE_NOOP("jumpers", "J4 - Installed"),
         QT_TRANSLATE_NOOP("jumpers", "J4 - REMOVED")},
    };
    return labels;
}

// J6, J24 and J25 have the same caption for both wirings and are listed all the same, so the table
// covers the whole set; only J5, J19 and J20 change when the other button is selected.
const std::vector<LabelCaptions>& wiringLabels() {
    // The page opens with "2 - WIRE" selected, so the labels start with its captions.
    static const std::vector<LabelCaptions> labels{
        {"VORDAJ5", QT_TRANSLATE_NOOP("jumpers", "J5 - A POSITON"),
         QT_TRANSLATE_NOOP("jumpers", "J5 - B POSITON"),
         QT_TRANSLATE_NOOP("jumpers", "J5 - A POSITON")},
        {"VORDAJ6", QT_TRANSLATE_NOOP("jumpers", "J6 - B POSITON"),
         QT_TRANSLATE_NOOP("jumpers", "J6 - B POSITON"),
         QT_TRANSLATE_NOOP("jumpers", "J6 - B POSITON")},
        {"VORDAJ19", QT_TRANSLATE_NOOP("jumpers", "J19 - REMOVED"),
         QT_TRANSLATE_NOOP("jumpers", "J19 - INSTALLED"),
         QT_TRANSLATE_NOOP("jumpers", "J19 - REMOVED")},
        {"VORDAJ20", QT_TRANSLATE_NOOP("jumpers", "J20 - REMOVED"),
         QT_TRANSLATE_NOOP("jumpers", "J20 - INSTALLED"),
         QT_TRANSLATE_NOOP("jumpers", "J20 - REMOVED")},
        {"VORDAJ24", QT_TRANSLATE_NOOP("jumpers", "J24 - A POSITON"),
         QT_TRANSLATE_NOOP("jumpers", "J24 - A POSITON"),
         QT_TRANSLATE_NOOP("jumpers", "J24 - A POSITON")},
        {"VORDAJ25", QT_TRANSLATE_NOOP("jumpers", "J25 - B POSITON"),
         QT_TRANSLATE_NOOP("jumpers", "J25 - B POSITON"),
         QT_TRANSLATE_NOOP("jumpers", "J25 - B POSITON")},
    };
    return labels;
}

// J18 picks the upper or lower pair of ranges and J17 the faster one within that pair. From
// slowest to fastest: neither installed 2400 - 4800, J17 alone 4800 - 19200, J18 alone 19200 -
// 38400, both 38400 - 115.2k. Neighbouring ranges share their end value, so 19200 appears in two
// modes. The literals stand directly in the translate calls, where the translation tools find them
// without a QT_TRANSLATE_NOOP mark.
QString networkSpeedMode(bool j17Installed, bool j18Installed) {
    if (j17Installed)
        return j18Installed ? QCoreApplication::translate("jumpers", "MODE: 38400 - 115.2k BAUD")
                            : QCoreApplication::translate("jumpers", "MODE: 4800 - 19200 BAUD");
    return j18Installed ? QCoreApplication::translate("jumpers", "MODE: 19200 - 38400 BAUD")
                        : QCoreApplication::translate("jumpers", "MODE: 2400 - 4800 BAUD");
}

} // namespace jumpers
