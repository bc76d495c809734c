// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/portlist.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "serial/netport.h"
#include "terminal/shownreason.h"

namespace cli {

namespace {
// Lists the serial devices found and where COM1 to COM8 lead, as text to read or as JSON. comMap
// gets each name's device from TCom and asks the two functions passed in about its presence and
// permission. portsText and portsJson only format the finished rows: the text puts a row's state
// into words through presenceText, the JSON carries the fields themselves.
QString tr(const char* english) {
    return QCoreApplication::translate("cli", english);
}
} // namespace

// Gives eight rows in the order COM1 to COM8 whether or not `ports` names them; entries under
// other names get no row. Both functions must be callable, as an empty std::function throws when
// called.
std::vector<PortRow> comMap(const TCom::PortMap& ports,
                            const std::function<bool(const std::string&)>& present,
                            const std::function<std::string(const std::string&)>& noPermission) {
    TCom com;
    com.setPortMap(ports);
    std::vector<PortRow> rows;
    for (int i = 1; i <= 8; ++i) {
        const std::string name = "COM" + std::to_string(i);
        bool mapped = false;
        // Only sets the mark; the path itself comes from devicePath below. Case is ignored, so a
        // key "com3" marks COM3 as mapped.
        for (const auto& [k, v] : ports)
            if (QString::fromStdString(k).compare(QString::fromStdString(name),
                                                  Qt::CaseInsensitive) == 0)
                mapped = true;
        const std::string device = com.devicePath(name);
        if (isNetPortName(device)) {
            // A connection could take the line from whoever uses it: not even a look.
            rows.push_back({QString::fromStdString(name), QString::fromStdString(device), mapped,
                            false, QString(), true});
            continue;
        }
        // Permission is asked about only for a device that is there. An empty noPermission
        // therefore means "may open" only together with `present`.
        const bool there = present(device);
        rows.push_back({QString::fromStdString(name), QString::fromStdString(device), mapped, there,
                        there ? QString::fromStdString(noPermission(device)) : QString()});
    }
    return rows;
}

// The order of the tests matters: a network row has `present` false and would read as absent if it
// were not caught first.
QString presenceText(const PortRow& row) {
    if (row.network) return tr("network port, not contacted");
    if (!row.present) return tr("absent");
    if (row.noPermission.isEmpty()) return tr("present");
    return tr("present, no permission (%1)").arg(portmap::shownReason(row.noPermission));
}

QString portsText(const std::vector<SerialDevice>& devices, const std::vector<PortRow>& map,
                  const QString& settings, bool settingsFound) {
    QString out = (settingsFound ? tr("Settings file: %1")
                                 : tr("Settings file: %1 (not there; built-in defaults)"))
                      .arg(settings) +
                  "\n";
    out += tr("Serial devices found:") + "\n";
    if (devices.empty()) out += "  " + tr("none") + "\n";
    for (const SerialDevice& d : devices) {
        out += "  " + QString::fromStdString(d.stablePath);
        // The kernel path is added only when it differs, so a device without a separate stable
        // path is not shown twice.
        if (d.kernelPath != d.stablePath) out += "  (" + QString::fromStdString(d.kernelPath) + ")";
        if (!d.description.empty()) out += "  " + QString::fromStdString(d.description);
        out += "\n";
    }
    // Negative widths align to the left: "COM1" gets one blank to fill 5. A device longer than 40
    // characters is not cut but pushes the rest of its line to the right.
    out += tr("COM map:") + "\n";
    for (const PortRow& r : map)
        out += QString("  %1  %2  %3%4\n")
                   .arg(r.name, -5)
                   .arg(r.device, -40)
                   .arg(presenceText(r))
                   .arg(r.mapped ? "  [PORTS]" : "");
    return out;
}

QString portsJson(const std::vector<SerialDevice>& devices, const std::vector<PortRow>& map,
                  const QString& settings, bool settingsFound) {
    QJsonArray devs;
    for (const SerialDevice& d : devices)
        devs.append(QJsonObject{{"path", QString::fromStdString(d.stablePath)},
                                {"device", QString::fromStdString(d.kernelPath)},
                                {"description", QString::fromStdString(d.description)}});
    QJsonArray rows;
    for (const PortRow& r : map) {
        QJsonObject row{
            {"name", r.name}, {"device", r.device}, {"mapped", r.mapped}, {"present", r.present}};
        // "no_permission" and "network" are written only when they say something, so a reader must
        // take a missing key as no advice or not a network port. The advice is the raw text, not
        // the translated one presenceText shows.
        if (!r.noPermission.isEmpty()) row.insert("no_permission", r.noPermission);
        if (r.network) row.insert("network", true);
        rows.append(row);
    }
    const QJsonObject o{{"settings", settings},
                        {"settings_found", settingsFound},
                        {"devices", devs},
                        {"ports", rows}};
    // Compact output has no line breaks, and none is added here; ending the line is up to the
    // caller.
    return QString::fromUtf8(QJsonDocument(o).toJson(QJsonDocument::Compact));
}

} // namespace cli
