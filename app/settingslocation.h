// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the settings file lives. A copy run from a build folder or a portable folder keeps its
// settings beside the executable; an installed program keeps them in the user's configuration
// folder.
#include <QString>

namespace settingsloc {

// What the decision looks at; the caller finds these out about the running program.
struct Place {
    QString exeDir;        // absolute folder of the executable
    QString exeBaseName;   // the executable's name without extension, e.g. "talvorin"
    bool fileBesideExe;    // exeDir/exeBaseName.INI exists
    bool exeDirWritable;   // the user may create files in exeDir
    QString xdgConfigHome; // $XDG_CONFIG_HOME, may be empty
    QString home;          // the user's home folder (fsname::home())
};

// Whether `dir` is a folder of installed software: /usr, /opt, /bin, /sbin, /lib, /snap,
// /nix/store or anything under them.
bool systemFolder(const QString& dir);

// exeDir/exeBaseName.INI when that file exists, or when exeDir is writable and not a system
// folder; else CONFIG/talvorin/talvorin.INI, CONFIG being $XDG_CONFIG_HOME when it is an
// absolute path and HOME/.config otherwise.
QString settingsPath(const Place& place);

// The place of the program `exeBaseName` whose executable is in `exeDir`, as this machine,
// this user and this environment have it. talvorin-cli asks it for talvorin's place, so both
// programs use one settings file.
Place lookAround(const QString& exeDir, const QString& exeBaseName);

} // namespace settingsloc
