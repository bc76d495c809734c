// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the programming-mode pictures of the wizard page show, per panel: which jumpers, how
// they are set, and the hint of each picture. Pure data; TJumperPicture draws it.
#include <QString>
#include <vector>

namespace jumperpics {

enum class State {
    Installed, // cap over both pins
    Removed,   // two bare pins
    PositionA, // three pins, cap over the A pair
    PositionB, // three pins, cap over the B pair
};

struct Jumper {
    QString name;  // board name above the pins ("J25", "FRXEN"); may be empty
    QString alias; // second name below the pins ("X1"); may be empty
    State state;
};

// Jumpers drawn side by side under one caption ("MONITOR", "FIBER"; may be empty).
struct Group {
    QString caption;
    std::vector<Jumper> jumpers;
};

struct Picture {
    QString objectName;
    QString hint; // pop-up hint
    bool legend = false;
    std::vector<Group> groups;
    QString note; // free text at the right, e.g. jumpers that do not matter
};

// What a picture shows, in words, for a screen reader: "RXEN installed, TXEN installed;
// RS485 jumpers in A position; J25 (X1) removed, ...; MONITOR: J7 removed", the legend
// ("Legend: INSTALLED, the cap covers both pins; REMOVED, two bare pins") first and the note
// last when it has them.
QString describe(const Picture& picture);

// The pictures of a panel, left to right; none for panels without pictures (VORDA).
std::vector<Picture> picturesFor(const QString& panel);

// Words of the legend.
inline const char* installedWord() {
    return QT_TRANSLATE_NOOP("jumperpics", "INSTALLED");
}
inline const char* removedWord() {
    return QT_TRANSLATE_NOOP("jumperpics", "REMOVED");
}

} // namespace jumperpics
