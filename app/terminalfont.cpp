// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/terminalfont.h"

QFont terminalFontFromStored(QString name, int size, bool bold) {
    if (name.trimmed().isEmpty() || name.size() > 255) name = "Courier New";
    if (size < 1 || size > 200) size = 12;
    QFont f(name);
    // Qt reads the name as a list of families and drops their quotes: a name of quotes and
    // commas alone leaves no family.
    if (f.family().trimmed().isEmpty()) f.setFamily("Courier New");
    f.setPointSize(size);
    f.setBold(bold);
    f.setItalic(false);
    f.setUnderline(false);
    f.setStrikeOut(false);
    return f;
}
