// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/clisettings.h"

#include "config/params.h"
#include "terminal/linesettings.h"

namespace cli {

namespace {
const QString kSection = "MERIDANT";
}

Defaults readDefaults(const IniFile& ini) {
    Defaults d;
    // One pass over a large file finds them all; an upload then stores Addr and the rest.
    ini.preload(kSection, {"TBAUD", "TDataBits", "TStopBits", "Baud", "Parity", "Timeout",
                           "AttenChar", "Addr", "StoredBy"});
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
