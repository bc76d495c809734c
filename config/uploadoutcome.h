// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The wizard's line beside "Send Configuration": what became of the last upload, kept until the
// next one starts. Pure, no widgets.
#include <QString>

#include "config/unitrecord.h"

namespace upload {

// For a complete upload "Sent to COM1 at 10:32: address 05, 9600 baud, parity N, time-out 100,
// attention *"; otherwise "Not sent to COM1 at 10:32: REASON". The time is the record's own
// (local, hours and minutes); an attention character that does not print shows as its hex code.
QString outcomeLine(const unitrecord::Record& r, const QString& reason);

} // namespace upload
