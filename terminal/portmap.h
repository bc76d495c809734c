// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Port names and the devices they map to, as texts: the rows of the Map Ports dialog, what its
// OK writes to [PORTS], the hints on the port menu and box, the open-failure message and the
// first-start hint. No widgets and no file access: callers pass the [PORTS] section, the
// detected devices and whether a path is present.
#include <QString>
#include <QStringList>
#include <map>
#include <string>
#include <vector>

#include "serial/devicediscovery.h"

namespace portmap {

// The [PORTS] section as read: names as written in the file (any letter case) to values.
using Section = std::map<std::string, std::string>;

// The names the program maps, in the dialog's row order: COM1 to COM8, LPT1, LPT2.
const QStringList& portNames();
// The device a name opens without a [PORTS] entry: /dev/ttyS0../dev/ttyS7, /dev/lp0, /dev/lp1;
// empty for an unknown name.
QString defaultPath(const QString& name);
// The value [PORTS] holds for `name` (names matched in any letter case), trimmed, or the
// default path when there is no entry.
QString effectivePath(const Section& ports, const QString& name);

// The detected device whose stable or kernel path is `path`, or nullptr.
const SerialDevice* findDevice(const QString& path, const std::vector<SerialDevice>& devices);
// A drop-down item: "STABLE_PATH - DESCRIPTION", or the stable path alone without description.
QString deviceItemText(const SerialDevice& device);
// The path a drop-down text stands for: an item's stable path; a kernel path of a detected
// device gives its stable path; other text trimmed, as typed; empty text gives `emptyPath`.
QString pathForText(const QString& text, const std::vector<SerialDevice>& devices,
                    const QString& emptyPath = QString());
// Empty when `path` can go into [PORTS] (a device path, or a well-formed rfc2217:// or tcp://
// name); else what to do, for the dialog's message.
QString pathProblem(const QString& path);
// What is wrong with a network port name (netPortNameProblem), in the user's language; empty
// when it is well formed.
QString netPortProblemText(const QString& path);

// One row of the dialog: the name and the drop-down text it starts with (the device item for
// a stored stable path, the stored or default path as it is otherwise).
struct Row {
    QString name;
    QString text;
};
std::vector<Row> rows(const Section& ports, const std::vector<SerialDevice>& devices);

// A name and the path OK writes for it.
struct Write {
    QString name;
    QString path;
    bool operator==(const Write& o) const { return name == o.name && path == o.path; }
};
// What OK writes: the rows whose text the user changed (blanks around it aside) and whose
// path then differs from what the name opens now. `texts` are the drop-down texts in the
// order of `start`; a cleared text stands for the name's default path.
std::vector<Write> writes(const Section& ports, const std::vector<Row>& start,
                          const QStringList& texts, const std::vector<SerialDevice>& devices);

// Whether a device node is one of the kernel's built-in serial ports (/dev/ttyS0..): a PC
// registers such ports whether or not they exist, so only discovery can tell them present.
bool builtinSerialPort(const QString& resolvedPath);

// "present" or "not present".
QString presenceText(bool present);
// The same for the device `path`; "network port" for a network port's name, which is not
// contacted to tell (a connection could take the line from whoever uses it).
QString presenceText(const QString& path, bool present);
// Tooltip of a port item: "COM1 is /dev/ttyUSB0 - present", with the device's description in
// brackets after the path when it is a detected one; "COM2 is rfc2217://rack-7:2001 - network
// port" for a network port. Control characters of the path and the description show escaped
// (printable::escaped), as in openFailureText.
QString portTip(const QString& name, const QString& path, bool present,
                const std::vector<SerialDevice>& devices);

// "Error Opening Port Check Settings: COM1 is /dev/ttyS0 - no such device": `lead` first, then
// the port, its device and the serial component's reason; without a reason the port and
// device alone. `translated` false: in English whatever the language (for the record).
QString openFailureText(const QString& lead, const QString& port, const QString& device,
                        const QString& reason, bool translated = true);

// While the terminal waits for a lost device that is back but does not open: "the device is
// back but in use by minicom (pid 4242); waiting until it is free" when another program holds
// it (`busy`, with the component's reason), else "the device is back but does not open
// (REASON); trying again".
QString backButClosedText(const QString& reason, bool busy);
// A network port's server ended the connection (`why`: the component's lost reason, with what
// the server said): "the server gave the line to another client (it said "...") - press
// Connect to take it back" when it said so (`taken`), else "the server closed the connection
// (another client may have the line now) - press Connect to open it again".
QString serverClosedText(const QString& why, bool taken);
// While the terminal waits for a lost network port (`failure`: the last open's reason): "
// - the server is back but busy (it said "...") - waiting for it to let go of the line" when
// it turned the connection away, else " - waiting for the server to take it again".
QString netWaitingText(const QString& failure);
// "Checking that no other program holds COM1 (/dev/ttyUSB0)...": a look for holders on a
// crowded machine. "Connecting to rfc2217://rack-7:2001...": a network port's connect.
QString checkingPortText(const QString& port, const QString& device);

// The first-start hint: when [PORTS] is empty, the hint was not given before and exactly one
// USB or ACM serial device is present, the status message that offers "Map Ports..."; else
// empty.
QString mapPortsHint(const Section& ports, const std::vector<SerialDevice>& devices,
                     bool givenBefore);

} // namespace portmap
