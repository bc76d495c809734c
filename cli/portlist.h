// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What `talvorin-cli ports` prints: the devices found and the COM map, plain or JSON.
#include <QString>
#include <functional>
#include <vector>

#include "serial/ComV5.h"
#include "serial/devicediscovery.h"
#include "serial/portaccess.h"

namespace cli {

struct PortRow {
    QString name;   // "COM1"
    QString device; // what it opens
    bool mapped;    // named in [PORTS]; otherwise the built-in /dev/ttyS0../dev/ttyS7
    bool present;   // the device exists now (never said of a network port)
    // What the user must do to open a present device they may not open; empty when they may.
    QString noPermission = {};
    bool network = false; // rfc2217:// or tcp://: listed, not contacted
};

// COM1 to COM8 under the settings file's [PORTS]; `present` tells whether a device exists,
// `noPermission` the advice for one this user may not open (missingPermission by default).
std::vector<PortRow>
comMap(const TCom::PortMap& ports, const std::function<bool(const std::string&)>& present,
       const std::function<std::string(const std::string&)>& noPermission = missingPermission);

// A port's state in words: "present", "present, no permission (ADVICE)", "absent", or
// "network port, not contacted".
QString presenceText(const PortRow& row);
QString portsText(const std::vector<SerialDevice>& devices, const std::vector<PortRow>& map,
                  const QString& settings, bool settingsFound);
// One JSON object on one line: {"settings":...,"devices":[...],"ports":[...]}.
QString portsJson(const std::vector<SerialDevice>& devices, const std::vector<PortRow>& map,
                  const QString& settings, bool settingsFound);

} // namespace cli
