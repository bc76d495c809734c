// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The terminal font as the settings file stores it: a family name, a point size and a bold flag.
#include <QFont>
#include <QString>

// The font for stored values: a blank name or one over 255 characters gives "Courier New", a
// size outside 1..200 gives 12; never italic, underlined or struck out.
QFont terminalFontFromStored(QString name, int size, bool bold);
