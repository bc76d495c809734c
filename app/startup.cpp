// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/startup.h"

#include <QCoreApplication>

namespace startup {

namespace {
// Whether the platform plugin `name` ("xcb", "wayland-egl", "offscreen:opts") can show a
// window with these display variables.
bool platformHasScreen(QString name, const QString& display, const QString& wayland) {
    // Options after a colon are cut off: "offscreen:opts" is judged as "offscreen".
    name = name.section(':', 0, 0).trimmed();
    if (name == "xcb") return !display.isEmpty();
    if (name.startsWith("wayland")) return !wayland.isEmpty();
    // Other names are not checked against the plugins Qt has; one that is not blank counts as
    // having a screen.
    return !name.isEmpty();
}
} // namespace

Action decide(const QStringList& args, const DisplayEnv& env) {
    QString platform = env.qpaPlatform;
    QString display = env.display;
    for (int i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        // Arguments are taken from left to right, so of --help and --version the one given first
        // decides.
        if (a == "--help" || a == "-h" || a == "-help") return Action::Help;
        if (a == "--version") return Action::Version;
        // A platform or display option at the very end has no value and is ignored. Otherwise its
        // value replaces the environment's, and the last one given holds.
        const bool hasValue = i + 1 < args.size();
        if ((a == "-platform" || a == "--platform") && hasValue)
            platform = args[++i];
        else if ((a == "-display" || a == "--display") && hasValue)
            display = args[++i];
    }
    // With no platform named, either display variable is enough.
    if (platform.trimmed().isEmpty())
        return display.isEmpty() && env.waylandDisplay.isEmpty() ? Action::NoDisplay : Action::Run;
    // One usable name in the list is enough: "wayland;xcb" with DISPLAY ":0" and no
    // WAYLAND_DISPLAY fails on the first name and runs on the second. A list of semicolons alone
    // gives no names, hence NoDisplay.
    for (const QString& name : platform.split(';', Qt::SkipEmptyParts))
        if (platformHasScreen(name, display, env.waylandDisplay)) return Action::Run;
    return Action::NoDisplay;
}

QString helpText() {
    return QCoreApplication::translate(
        "startup",
        "Usage: talvorin [--help | --version]\n"
        "Set up and test KOV serial port switch units (VORDA, MERIDANT, BELTRO, QUORDA)\n"
        "in a window: configuration wizard, serial terminal, line settings, jumper reference.\n"
        "\n"
        "  -h, --help  print this help and exit\n"
        "  --version   print the version and exit\n"
        "\n"
        "The window needs a desktop session (X11 or Wayland); without one, use talvorin-cli.\n"
        "Qt's own options, such as -platform offscreen, are passed on to Qt.\n"
        "The settings file and the port names are described in talvorin(1).\n");
}

QString versionText(const QString& version) {
    return QStringLiteral("talvorin %1\n").arg(version);
}

} // namespace startup
