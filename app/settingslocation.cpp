// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/settingslocation.h"

#include <QDir>
#include <sys/stat.h>
#include <unistd.h>

#include "app/fsname.h"

namespace settingsloc {

// Chooses the path of the settings file. lookAround gathers the facts from the system, and
// settingsPath decides from those facts alone, asking systemFolder about the executable's folder.
// Paths are compared as cleaned text, without following links.
bool systemFolder(const QString& dir) {
    const QString d = QDir::cleanPath(dir);
    for (const char* root :
         {"/usr", "/opt", "/bin", "/sbin", "/lib", "/lib64", "/snap", "/nix/store"}) {
        const QString r = QLatin1String(root);
        // The added slash keeps "/opt/x" in but "/optional" out.
        if (d == r || d.startsWith(r + '/')) return true;
    }
    return false;
}

QString settingsPath(const Place& place) {
    const QString beside = QDir::cleanPath(place.exeDir) + '/' + place.exeBaseName + ".INI";
    // An existing file wins even in a system folder.
    if (place.fileBesideExe) return beside;
    // Root can write to /usr too, so being writable is not enough.
    if (place.exeDirWritable && !systemFolder(place.exeDir)) return beside;
    // Relative values of XDG_CONFIG_HOME are to be ignored.
    QString config = place.xdgConfigHome;
    if (config.isEmpty() || !config.startsWith('/'))
        config =
            QDir::cleanPath(place.home.isEmpty() ? QStringLiteral("/") : place.home) + "/.config";
    // The name here is fixed, whatever exeBaseName is.
    return QDir::cleanPath(config) + "/talvorin/talvorin.INI";
}

Place lookAround(const QString& exeDir, const QString& exeBaseName) {
    Place place;
    // Names as bytes throughout: a folder named in Latin-1 is still this folder.
    place.exeDir = fsname::absolute(exeDir);
    place.exeBaseName = exeBaseName;
    struct stat st {};
    // lstat counts a link as present even when its target is missing.
    place.fileBesideExe =
        ::lstat(fsname::toBytes(place.exeDir + "/" + exeBaseName + ".INI").constData(), &st) == 0;
    place.exeDirWritable = ::access(fsname::toBytes(place.exeDir).constData(), W_OK) == 0;
    place.xdgConfigHome = fsname::fromBytes(qgetenv("XDG_CONFIG_HOME"));
    place.home = fsname::home();
    return place;
}

} // namespace settingsloc
