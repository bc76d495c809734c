// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/pacing.h"

namespace cli {

int quietAfterMs(const QByteArray& bytes) {
    // The unit's gap and 50 ms more: the next program's first byte may come at once, and
    // the line and the unit's own clock add a little.
    const bool loneReturn = bytes.size() == 1 && bytes[0] == '\r';
    return (loneReturn ? UnitStepGapMs : UnitCommandGapMs) + 50;
}

} // namespace cli
