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

} // namespace cli
