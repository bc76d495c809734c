// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/settingslocation.h"

#include <QDir>
#include <QFileInfo>

namespace settingsloc {

bool systemFolder(const QString& dir) {
    const QString d = QDir::cleanPath(dir);
    for (const char* root :
         {"/usr", "/opt", "/bin", "/sbin", "/lib", "/lib64", "/snap", "/nix/store"}) {
        const QString r = QLatin1String(root);
        if (d == r || d.startsWith(r + '/')) return true;
    }
    return false;
}

QString settingsPath(const Place& place) {
    const QString beside = QDir::cleanPath(place.exeDir) + '/' + place.exeBaseName + ".INI";
    if (place.fileBesideExe) return beside;
    if (place.exeDirWritable && !systemFolder(place.exeDir)) return beside;
    // Relative values of XDG_CONFIG_HOME are to be ignored.
    QString config = place.xdgConfigHome;
    if (config.isEmpty() || !config.startsWith('/'))
        config =
            QDir::cleanPath(place.home.isEmpty() ? QStringLiteral("/") : place.home) + "/.config";
    return QDir::cleanPath(config) + "/talvorin/talvorin.INI";
}

Place lookAround(const QString& exeDir, const QString& exeBaseName) {
    Place place;
    place.exeDir = QDir(exeDir).absolutePath();
    place.exeBaseName = exeBaseName;
    place.fileBesideExe = QFileInfo::exists(place.exeDir + "/" + exeBaseName + ".INI");
    place.exeDirWritable = QFileInfo(place.exeDir).isWritable();
    place.xdgConfigHome = qEnvironmentVariable("XDG_CONFIG_HOME");
    place.home = QDir::homePath();
    return place;
}

} // namespace settingsloc
