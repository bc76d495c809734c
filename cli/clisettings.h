#pragma once
// Where talvorin-cli finds the window's settings file, and what it takes from it.
#include <QString>
#include <functional>

#include "app/inifile.h"
#include "cli/cliargs.h"
#include "serial/ComV5.h"

namespace cli {

// The settings file of the talvorin window beside this program: talvorin.INI in `exeDir`
// when it exists, otherwise talvorin/talvorin.INI under `xdgConfigHome` ($HOME/.config when
// that is empty). The one place that decides it, so the window can share the rule.
QString settingsPath(const QString& exeDir, const QString& xdgConfigHome, const QString& home,
                     const std::function<bool(const QString&)>& exists);

// The window's stored values, read and normalised as the window does at start.
Defaults readDefaults(const IniFile& ini);
// The [PORTS] section: COM names to device paths.
TCom::PortMap readPortMap(const IniFile& ini);

} // namespace cli
