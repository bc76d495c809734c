// SPDX-License-Identifier: GPL-3.0-or-later
#include "terminal/portmap.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <cerrno>
#include <cstring>

#include "app/printable.h"
#include "serial/netport.h"
#include "terminal/shownreason.h"

namespace portmap {

namespace {
// Texts marked with QT_TRANSLATE_NOOP("portmap", ...) further down are looked up here too, so that
// context name and this one have to stay the same.
QString tr(const char* english) {
    return QCoreApplication::translate("portmap", english);
}
} // namespace

namespace {
QString qs(const std::string& s) {
    return QString::fromStdString(s);
}

// Without a slash lastIndexOf() gives -1, so mid(0) returns the whole text; "/dev/ttyUSB0" has its
// last slash at 4 and gives "ttyUSB0".
QString baseName(const std::string& path) {
    const QString p = qs(path);
    return p.mid(p.lastIndexOf('/') + 1);
}
} // namespace

const QStringList& portNames() {
    // The order carries meaning: defaultPath() works out the device number from the index, with
    // the serial names at 0 to 7 and the printer names from 8 on. A name put in between would
    // shift the defaults of those after it.
    static const QStringList names = {"COM1", "COM2", "COM3", "COM4", "COM5",
                                      "COM6", "COM7", "COM8", "LPT1", "LPT2"};
    return names;
}

QString defaultPath(const QString& name) {
    // "com3" is found at index 2 and gives /dev/ttyS2; "LPT2" is at index 9 and gives /dev/lp1.
    const qsizetype i = portNames().indexOf(name.toUpper());
    if (i < 0) return {};
    if (i < 8) return QStringLiteral("/dev/ttyS%1").arg(i);
    return QStringLiteral("/dev/lp%1").arg(i - 8);
}

QString effectivePath(const Section& ports, const QString& name) {
    // The map's keys are case-sensitive, hence the walk instead of a lookup. If the file holds
    // both "COM1" and "com1", the first in byte order wins, which is "COM1". An entry with an
    // empty value gives an empty path, not the default.
    for (const auto& [key, value] : ports)
        if (qs(key).compare(name, Qt::CaseInsensitive) == 0) return qs(value).trimmed();
    return defaultPath(name);
}

const SerialDevice* findDevice(const QString& path, const std::vector<SerialDevice>& devices) {
    // An empty path would otherwise match a device that has one of its two paths empty. The
    // pointer returned leads into `devices` and is good only while that vector is unchanged.
    if (path.isEmpty()) return nullptr;
    const std::string p = path.toStdString();
    for (const SerialDevice& d : devices)
        if (d.stablePath == p || d.kernelPath == p) return &d;
    return nullptr;
}

QString deviceItemText(const SerialDevice& device) {
    if (device.description.empty()) return qs(device.stablePath);
    return qs(device.stablePath) + " - " + qs(device.description);
}

QString pathForText(const QString& text, const std::vector<SerialDevice>& devices,
                    const QString& emptyPath) {
    const QString t = text.trimmed();
    if (t.isEmpty()) return emptyPath;
    // Whole item texts are compared before paths, since an item with a description is not itself a
    // path. Text that is no item may still be a device's stable or kernel path, which findDevice()
    // settles.
    for (const SerialDevice& d : devices)
        if (t == deviceItemText(d).trimmed()) return qs(d.stablePath);
    if (const SerialDevice* d = findDevice(t, devices)) return qs(d->stablePath);
    return t;
}

QString netPortProblemText(const QString& path) {
    // The fault's text is English with its quoted parts kept apart, so it can be translated first,
    // in the "serial" context, and filled in afterwards. A null text means the name is well
    // formed.
    const NetPortProblem p = netPortNameFault(path.toStdString());
    if (!p.text) return {};
    const QString text = QCoreApplication::translate("serial", p.text);
    // The parts quoted all at once: a part that holds a % marker is not filled in again.
    if (p.args.size() == 1) return text.arg(qs(p.args[0]));
    if (p.args.size() == 2) return text.arg(qs(p.args[0]), qs(p.args[1]));
    return text;
}

QString pathProblem(const QString& path) {
    // Network names are judged first: they do not begin with a slash and would fail the device
    // path test below.
    if (isNetPortName(path.toStdString())) return netPortProblemText(path);
    if (!path.startsWith('/'))
        return tr("enter a device path such as /dev/ttyUSB0, a network port such as "
                  "rfc2217://HOST:PORT, or pick a device");
    // The settings file keeps a value on one line: such a path would be saved as another one.
    for (const QChar c : path)
        if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            return tr("a device path has no line breaks, tabs or other control characters");
    return {};
}

std::vector<Row> rows(const Section& ports, const std::vector<SerialDevice>& devices) {
    std::vector<Row> out;
    for (const QString& name : portNames()) {
        const QString path = effectivePath(ports, name);
        const SerialDevice* d = findDevice(path, devices);
        // The item is shown only when the stored path is the stable one. A stored kernel path such
        // as /dev/ttyUSB0 stays as it is, so the row shows what the section really holds.
        out.push_back({name, d && qs(d->stablePath) == path ? deviceItemText(*d) : path});
    }
    return out;
}

std::vector<Write> writes(const Section& ports, const std::vector<Row>& start,
                          const QStringList& texts, const std::vector<SerialDevice>& devices) {
    std::vector<Write> out;
    // Rows and texts are paired by position; if one list is shorter, the surplus of the other is
    // ignored.
    for (size_t i = 0; i < start.size() && i < static_cast<size_t>(texts.size()); ++i) {
        const Row& row = start[i];
        const QString& text = texts.at(static_cast<qsizetype>(i));
        // This test has to come before the path is worked out. For an untouched row holding
        // /dev/ttyUSB0 of a detected device, pathForText() would give the stable path, which
        // differs from the stored one, and OK would write a change nobody made.
        if (text.trimmed() == row.text.trimmed()) continue;
        const QString path = pathForText(text, devices, defaultPath(row.name));
        // Changed text may still mean the same path, for example a stable path typed without its
        // description; nothing is written then.
        if (path != effectivePath(ports, row.name)) out.push_back({row.name, path});
    }
    return out;
}

// The caller resolves links first: only the node's own name matches, so /dev/ttyS4 does and a link
// leading to it does not.
bool builtinSerialPort(const QString& resolvedPath) {
    static const QRegularExpression ttyS(QStringLiteral("^/dev/ttyS[0-9]+$"));
    return ttyS.match(resolvedPath).hasMatch();
}

QString presenceText(bool present) {
    return present ? tr("present") : tr("not present");
}

QString presenceText(const QString& path, bool present) {
    return isNetPortName(path.toStdString()) ? tr("network port") : presenceText(present);
}

QString portTip(const QString& name, const QString& path, bool present,
                const std::vector<SerialDevice>& devices) {
    // `present` plays no part for a network port. Here and below, the parts go into one arg()
    // call, so a % marker inside a path is not taken for a place to fill.
    if (isNetPortName(path.toStdString()))
        return tr("%1 is %2 - network port").arg(name, printable::escaped(path));
    QString device = printable::escaped(path);
    if (const SerialDevice* d = findDevice(path, devices); d && !d->description.empty())
        device += " (" + printable::escaped(qs(d->description)) + ")";
    return tr("%1 is %2 - %3").arg(name, device, presenceText(present));
}

QString openFailureText(const QString& lead, const QString& port, const QString& device,
                        const QString& reason, bool translated) {
    // The same flag goes to reasonText() below, so the line does not mix two languages in its
    // fixed words and its reason.
    auto text_ = [translated](const char* english) {
        return translated ? tr(english) : QString::fromLatin1(english);
    };
    QString text = lead + ": ";
    if (!port.isEmpty()) text += port + text_(QT_TRANSLATE_NOOP("portmap", " is "));
    text += device.isEmpty() ? text_(QT_TRANSLATE_NOOP("portmap", "no device"))
                             : printable::escaped(device);
    // The serial component's reasons ("no such device", "in use by minicom (pid 4242)") in
    // the user's language.
    if (!reason.isEmpty()) text += " - " + reasonText(reason, translated);
    return text;
}

QString mapPortsHint(const Section& ports, const std::vector<SerialDevice>& devices,
                     bool givenBefore) {
    // One entry in [PORTS], for whichever name, is enough to keep the hint away.
    if (givenBefore || !ports.empty()) return {};
    // A device listed under two links is still one device.
    const SerialDevice* usb = nullptr;
    for (const SerialDevice& d : devices) {
        const QString name = baseName(d.kernelPath);
        if (!name.startsWith("ttyUSB") && !name.startsWith("ttyACM")) continue;
        // Kernel paths decide whether two entries are the same device: ttyUSB0 listed twice still
        // gives the hint, while ttyUSB0 and ttyACM0 together give none.
        if (usb && usb->kernelPath != d.kernelPath) return {};
        usb = &d;
    }
    if (!usb) return {};
    return tr("%1 found: give it a port name with \"Map Ports...\" (click the port panel)")
        .arg(qs(usb->kernelPath));
}

namespace {
// What the server said, as the component quotes it at the end of a reason ("... (it said
// "...")"), in the user's language; empty when it said nothing.
QString serverWords(const QString& reason) {
    // This searches the component's English wording, so it needs the untranslated reason. From
    // `closed (it said "busy")` the rest is `"busy")`; the bracket is cut off and the translated
    // phrase puts it back. If the reason does not end with a bracket, the tail is returned as it
    // stands.
    const QString lead = QStringLiteral(" (it said ");
    const int said = reason.indexOf(lead);
    if (said < 0) return {};
    const QString rest = reason.mid(said + lead.size());
    if (!rest.endsWith(')')) return reason.mid(said);
    return tr(" (it said %1)").arg(rest.chopped(1));
}
} // namespace

QString serverClosedText(const QString& why, bool taken) {
    // With no words from the server this is empty and %1 simply vanishes from the sentence.
    const QString words = serverWords(why);
    if (taken)
        return tr("the server gave the line to another client%1 - press Connect to take it back")
            .arg(words);
    return tr("the server closed the connection%1 (another client may have the line now) - press "
              "Connect to open it again")
        .arg(words);
}

QString netWaitingText(const QString& failure) {
    // The two beginnings are matched against the component's English text, so a change of wording
    // there has to be made here as well; otherwise a busy server is reported as one still awaited.
    const bool busy = failure.startsWith("the server closed the connection") ||
                      failure.startsWith("no answer to the RFC 2217 negotiation");
    if (!busy) return " - " + tr("waiting for the server to take it again");
    return " - " + tr("the server is back but busy%1 - waiting for it to let go of the line")
                       .arg(serverWords(failure));
}

QString backButClosedText(const QString& reason, bool busy) {
    if (busy)
        return tr("the device is back but %1; waiting until it is free").arg(shownReason(reason));
    return tr("the device is back but does not open (%1); trying again").arg(shownReason(reason));
}

QString checkingPortText(const QString& port, const QString& device) {
    if (isNetPortName(device.toStdString())) return tr("Connecting to %1...").arg(device);
    return tr("Checking that no other program holds %1 (%2)...").arg(port, device);
}

} // namespace portmap
