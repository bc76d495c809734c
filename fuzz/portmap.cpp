// SPDX-License-Identifier: GPL-3.0-or-later
// Map Ports: whatever is typed into the rows, OK either refuses a path with a message or
// saves exactly the changed names, so that the file read back maps each of them to the path
// it stands for and every other name as before, and confirming the same texts again saves
// nothing. Input (FuzzedDataProvider): up to three detected devices, the settings file, then
// per row whether and what was typed (free text, a device's item or kernel path).
#include <fuzzer/FuzzedDataProvider.h>

#include <QString>
#include <QStringList>
#include <cstdint>
#include <string>
#include <vector>

#include "app/inifile.h"
#include "fuzzcheck.h"
#include "serial/devicediscovery.h"
#include "terminal/portmap.h"

namespace {

// [PORTS] as the dialog reads it: names as first spelled, first values.
portmap::Section portsOf(const QByteArray& file) {
    portmap::Section s;
    for (const inifile::Entry& e : inifile::entries(file))
        if (e.section.compare("PORTS", Qt::CaseInsensitive) == 0)
            s.emplace(e.key.toStdString(), e.value.toStdString());
    return s;
}

QString fuzzText(FuzzedDataProvider& in, size_t max) {
    const std::string raw = in.ConsumeRandomLengthString(max);
    return QString::fromUtf8(raw.data(), static_cast<qsizetype>(raw.size()));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    FuzzedDataProvider in(data, size);
    std::vector<SerialDevice> devices;
    const int deviceCount = in.ConsumeIntegralInRange(0, 3);
    for (int i = 0; i < deviceCount; ++i) {
        SerialDevice d;
        d.stablePath = "/dev/serial/by-id/" + parseSysfsAttribute(in.ConsumeRandomLengthString(40));
        d.kernelPath = "/dev/ttyUSB" + std::to_string(i);
        d.description = parseSysfsAttribute(in.ConsumeRandomLengthString(40));
        d.usb = true;
        devices.push_back(d);
    }
    const std::string rawFile = in.ConsumeRandomLengthString(600);
    const QByteArray file(rawFile.data(), static_cast<qsizetype>(rawFile.size()));
    const portmap::Section ports = portsOf(file);
    const std::vector<portmap::Row> start = portmap::rows(ports, devices);
    FUZZ_CHECK(start.size() == 10);

    QStringList texts;
    for (const portmap::Row& row : start) {
        switch (in.ConsumeIntegralInRange(0, 3)) {
        case 0:
            texts << row.text;
            break;
        case 1:
            texts << fuzzText(in, 80);
            break;
        default:
            if (devices.empty()) {
                texts << QString();
            } else {
                const SerialDevice& d =
                    devices[in.ConsumeIntegralInRange<size_t>(0, devices.size() - 1)];
                texts << QString::fromStdString(
                    in.ConsumeBool() ? d.kernelPath : portmap::deviceItemText(d).toStdString());
            }
        }
    }

    const std::vector<portmap::Write> changes = portmap::writes(ports, start, texts, devices);
    for (const portmap::Write& w : changes) {
        FUZZ_CHECK(portmap::defaultPath(w.name).size() > 0);
        if (!portmap::pathProblem(w.path).isEmpty()) return 0; // refused, nothing written
    }
    QByteArray saved = file;
    for (const portmap::Write& w : changes)
        saved = inifile::setValue(saved, "PORTS", w.name.toUtf8(), w.path.toUtf8());

    const portmap::Section after = portsOf(saved);
    for (const QString& name : portmap::portNames()) {
        QString expected = portmap::effectivePath(ports, name);
        for (const portmap::Write& w : changes)
            if (w.name == name) expected = w.path;
        FUZZ_CHECK(portmap::effectivePath(after, name) == expected);
    }
    // The dialog opened again on the saved file, confirmed with the same texts.
    FUZZ_CHECK(portmap::writes(after, portmap::rows(after, devices), texts, devices).empty());
    return 0;
}
