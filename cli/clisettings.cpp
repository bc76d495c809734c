// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/clisettings.h"

#include <QFile>
#include <fcntl.h>

#include "config/params.h"
#include "terminal/linesettings.h"

namespace cli {

namespace {
const QString kSection = "MERIDANT";
}

QString reachablePath(const QByteArray& path) {
    const QString plain = QFile::decodeName(path);
    if (QFile::encodeName(plain) == path) return plain;
    const int slash = path.lastIndexOf('/');
    const QByteArray dir = slash < 0 ? QByteArray(".") : slash == 0 ? "/" : path.left(slash);
    const QByteArray base = path.mid(slash + 1);
    const QString baseText = QFile::decodeName(base);
    if (base.isEmpty() || QFile::encodeName(baseText) != base) return {};
    // Kept open until the program ends: the name below lives as long as the descriptor.
    const int fd = ::open(dir.constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return {};
    return QString("/proc/self/fd/%1/").arg(fd) + baseText;
}

Defaults readDefaults(const IniFile& ini) {
    Defaults d;
    d.lineBaud = terminal::baudCode(ini.readString(kSection, "TBAUD", "9600")).value_or(4);
    d.dataBits = terminal::dataBitsCode(ini.readString(kSection, "TDataBits", "8"));
    d.stopBits = terminal::stopBitsCode(ini.readString(kSection, "TStopBits", "1")).value_or(0);
    d.baudIndex = ini.readInteger(kSection, "Baud", 2);
    d.parity = (ini.readInteger(kSection, "Parity", 78) & 0xFF) == 'Y' ? 'Y' : 'N';
    const QString timeOut = ini.readString(kSection, "Timeout", "100");
    d.timeOut = params::capTimeOut(timeOut).value_or(timeOut);
    if (auto atCh = params::attentionChar(ini.readString(kSection, "AttenChar", "2A")))
        d.atCh = *atCh;
    return d;
}

void storeUploaded(IniFile& ini, const upload::Fields& f, const QString& when) {
    // One replacement of the file: the stored values are all the unit's, or all as before.
    ini.writeStrings(kSection, {{"Addr", upload::twoCharAddress(f.addr)},
                                {"AttenChar", params::attentionHex(f.atCh).value_or("00")},
                                {"Baud", QString::number(f.baudCode - '0')},
                                {"Parity", QString::number(static_cast<signed char>(f.parityCode))},
                                {"Timeout", f.timeOut},
                                {"StoredBy", "talvorin-cli " + when}});
}

TCom::PortMap readPortMap(const IniFile& ini) {
    TCom::PortMap map;
    for (const auto& [k, v] : ini.readSection("PORTS"))
        map[k] = v;
    return map;
}

} // namespace cli
