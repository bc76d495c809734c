// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/terminalfont.h"

QFont terminalFontFromStored(QString name, int size, bool bold) {
    if (name.trimmed().isEmpty() || name.size() > 255) name = "Courier New";
    if (size < 1 || size > 200) size = 12;
    QFont f(name);
    f.setPointSize(size);
    f.setBold(bold);
    f.setItalic(false);
    f.setUnderline(false);
    f.setStrikeOut(false);
    return f;
}
