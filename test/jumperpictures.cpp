// SPDX-License-Identifier: GPL-3.0-or-later
#include "test/jumperpictures.h"

#include <QCoreApplication>
#include <QStringList>

namespace jumperpics {

namespace {
// The context must be the one the QT_TRANSLATE_NOOP texts are marked with; under another the
// lookup finds nothing and the English comes back.
QString tr(const char* english) {
    return QCoreApplication::translate("jumperpics", english);
}
} // namespace

namespace {
constexpr State In = State::Installed;
constexpr State Out = State::Removed;

// Only marked for translation here; legend() looks it up at each call, so the language installed
// by then counts.
const char* const kLegendHint =
    QT_TRANSLATE_NOOP("jumperpics", "INSTALLED: the cap covers both pins. REMOVED: two bare pins.");

Picture legend(const QString& panel) {
    return {panel + "Legend", tr(kLegendHint), true, {}, {}};
}

std::vector<Picture> meridant() {
    return {{"MERIDANTJumpers",
             tr("Programming mode: J1, J2 and J13 installed; J3, J4 and J10 (MONITOR) removed"),
             true,
             {{"", {{"J1", "", In}, {"J2", "", In}}},
              {"", {{"J3", "", Out}, {"J4", "", Out}}},
              {"MONITOR", {{"J10", "", Out}}},
              {"", {{"J13", "", In}}}},
             tr("J11, J12 and J14 to J21: DON'T CARE")}};
}

// Five pictures, the legend first. The two variants are set opposite ways: comx false has the
// enable jumpers in and the fiber pair at A; comx true has them out, the pair at B and J25
// installed.
std::vector<Picture> beltro(bool comx) {
    const State enable = comx ? Out : In;
    const QString enableHint = comx ? tr("REMOVE TO ISOLATE FROM FIBER OPTIC")
                                    : tr("INSTALL TO ENABLE FIBER OPTIC CONTROL");
    const QString panel = comx ? "BELTROCOMX" : "BELTRO";
    const State fiber = comx ? State::PositionB : State::PositionA;
    return {
        legend(panel),
        {panel + "FRXEN", enableHint, false, {{"", {{"FRXEN", "", enable}}}}, {}},
        {panel + "FTXEN", enableHint, false, {{"", {{"FTXEN", "", enable}}}}, {}},
        {panel + "Fiber",
         comx ? tr("PLACE IN B POSITON TO CONNECT RX/TX TO MICRO")
              : tr("PLACE IN A POSITON TO CONNECT FIBER RX/TX TO MICRO"),
         false,
         {{"FIBER", {{"", "", fiber}, {"", "", fiber}}}},
         {}},
        {panel + "Override",
         comx ? tr("SELECT INPUT PORT WITH PORT OVERRIDE JUMPERS CH1=X1 CH2=X2 CH3=X3")
              : tr("REMOVE JUMPERS"),
         false,
         {{"", {{"J25", "X1", comx ? In : Out}, {"J26", "X2", Out}, {"J27", "X3", Out}}}},
         {}},
        {panel + "J7",
         comx ? tr("SELECT MONITOR/PROGRAMMING MODE")
              : tr("SELECT MONITOR/PROGRAMMING MODE REMOVE JUMPER J7"),
         false,
         {{"", {{"J7", "", Out}}}},
         {}},
    };
}

// One picture carries all the groups, so the legend flag is set on it instead of on a picture of
// its own as in beltro(). Among J25 to J28 only J25 changes with comx.
std::vector<Picture> quorda(bool comx) {
    const State enable = comx ? Out : In;
    const State channel = comx ? State::PositionB : State::PositionA;
    const QString panel = comx ? "QUORDACOMX" : "QUORDA";
    return {{panel + "Jumpers",
             comx ? tr("Programming mode through a channel port: RXEN and TXEN removed, RS485 "
                       "jumpers in B position, X1 installed, X2 to X4 and J7 removed")
                  : tr("Programming mode through the RS-485 network: RXEN and TXEN installed, "
                       "RS485 jumpers in A position, X1 to X4 and J7 removed"),
             true,
             {{"", {{"RXEN", "", enable}, {"TXEN", "", enable}}},
              {"RS485", {{"", "", channel}, {"", "", channel}}},
              {"",
               {{"J25", "X1", comx ? In : Out},
                {"J26", "X2", Out},
                {"J27", "X3", Out},
                {"J28", "X4", Out}}},
              {"MONITOR", {{"J7", "", Out}}}},
             {}}};
}
} // namespace

namespace {
QString stateWords(State s) {
    // The switch has no default, so a compiler can warn when a new State lacks a case.
    switch (s) {
    case State::Installed:
        return tr("installed");
    case State::Removed:
        return tr("removed");
    case State::PositionA:
        return tr("in A position");
    case State::PositionB:
        return tr("in B position");
    }
    return {};
}
} // namespace

// Puts the settings into words, group by group. MERIDANT gives the legend, then "J1 installed, J2
// installed; J3 removed, J4 removed; MONITOR: J10 removed; J13 installed", and its note last.
QString describe(const Picture& picture) {
    QStringList parts;
    if (picture.legend)
        parts << tr("Legend: %1, the cap covers both pins; %2, two bare pins")
                     .arg(tr(installedWord()), tr(removedWord()));
    for (const Group& g : picture.groups) {
        // Starts false for a group without jumpers, so front() is not called on an empty list.
        bool unnamed = !g.jumpers.empty();
        for (const Jumper& j : g.jumpers)
            unnamed = unnamed && j.name.isEmpty() && j.state == g.jumpers.front().state;
        // Nameless jumpers in one state are told once: the two of the FIBER group at A become
        // "FIBER jumpers in A position". A name or a differing state sends the group to the list
        // below.
        if (unnamed) {
            parts
                << (g.caption.isEmpty()
                        ? tr("Jumpers %1").arg(stateWords(g.jumpers.front().state))
                        : tr("%1 jumpers %2").arg(g.caption, stateWords(g.jumpers.front().state)));
            continue;
        }
        // An alias goes in brackets after the name: J25 with alias X1 becomes "J25 (X1) removed".
        QStringList jumpers;
        for (const Jumper& j : g.jumpers)
            jumpers << (j.alias.isEmpty() ? j.name : j.name + " (" + j.alias + ")") + ' ' +
                           stateWords(j.state);
        parts << (g.caption.isEmpty() ? QString() : g.caption + ": ") + jumpers.join(", ");
    }
    if (!picture.note.isEmpty()) parts << picture.note;
    return parts.join("; ");
}

// The match is exact and case-sensitive. The list is built anew at each call, so its texts are in
// the language current then.
std::vector<Picture> picturesFor(const QString& panel) {
    if (panel == "MERIDANT") return meridant();
    if (panel == "BELTRO") return beltro(false);
    if (panel == "BELTROCOMX") return beltro(true);
    if (panel == "QUORDA") return quorda(false);
    if (panel == "QUORDACOMX") return quorda(true);
    return {};
}

} // namespace jumperpics
