// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the program does with its command line before any window exists: print its help or
// its version, refuse to start without a display, or start the window.
#include <QString>
#include <QStringList>

namespace startup {

enum class Action { Run, Help, Version, NoDisplay };

// The environment variables that decide whether a window can be shown.
struct DisplayEnv {
    QString qpaPlatform;    // QT_QPA_PLATFORM
    QString display;        // DISPLAY
    QString waylandDisplay; // WAYLAND_DISPLAY
};

// `args` without the program's name. "--help"/"-h" and "--version" win over everything else;
// otherwise NoDisplay when neither the platform named by "-platform NAME" (or
// QT_QPA_PLATFORM, a ';' list) nor DISPLAY/WAYLAND_DISPLAY offers a screen. A platform
// that needs no display server (offscreen, minimal, vnc, eglfs, linuxfb...) always does.
Action decide(const QStringList& args, const DisplayEnv& env);

// The text of --help, ending in a newline.
QString helpText();
// "talvorin VERSION\n".
QString versionText(const QString& version);
// The one line (with its newline) printed when no window can be shown.
inline const char* const kNoDisplayLine = QT_TRANSLATE_NOOP(
    "startup", "talvorin: no display: run it in a desktop session, or use talvorin-cli\n");

} // namespace startup
