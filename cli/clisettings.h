// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where talvorin-cli finds the window's settings file, and what it takes from it.
#include <QString>
#include <functional>

#include "app/inifile.h"
#include "cli/cliargs.h"
#include "serial/ComV5.h"

namespace cli {

// The window's stored values, read and normalised as the window does at start.
Defaults readDefaults(const IniFile& ini);
// The [PORTS] section: COM names to device paths.
TCom::PortMap readPortMap(const IniFile& ini);
// Keeps what an upload sent as the wizard's stored values, under the keys the window saves
// at close, so that the next test or cycle (and the window) speak to the unit as it is now
// set up. Beside them, "StoredBy" says "talvorin-cli WHEN", so that a window open on the file
// can say who stored them. Throws IniWriteError when the file cannot take them; it then stays
// as it was.
void storeUploaded(IniFile& ini, const upload::Fields& f, const QString& when);

} // namespace cli
