// SPDX-License-Identifier: GPL-3.0-or-later
#include "test/testcommands.h"

#include <QCoreApplication>

#include "config/params.h"

namespace testcmd {

namespace {
// Turns a unit model, address and port into the bytes of a port test command. For a port select,
// portSelectValue applies the model's address rule and portSelect writes the resulting number as
// hex text behind the attention byte. VORDA has no such value and goes through vordaCommand, which
// takes the address as text. No state is kept between calls.
QString tr(const char* english) {
    return QCoreApplication::translate("testcmd", english);
}
} // namespace

int testBaudCode(int wizardBaudIndex) {
    if (wizardBaudIndex < 0 || wizardBaudIndex >= static_cast<int>(TestBaudTable.size())) return 4;
    return TestBaudTable[static_cast<std::size_t>(wizardBaudIndex)];
}

unsigned char attentionByte(const QString& atCh) {
    return atCh.isEmpty() ? 0 : params::charCode(atCh[0]);
}

std::optional<int> sharedPortValue(int address, int port) {
    // The limit is the last address that fits: 0x3F with port 3 gives 63 * 4 + 3 = 255, or FF.
    // Port has to stay within 0 to 3, as port 4 would equal port 0 of the next address.
    if (address < 0 || address > 0x3F) return std::nullopt;
    return address * 4 + port;
}

int meridantPortValue(int address, int port) {
    return address * 8 + port;
}

std::optional<Model> parseModel(const QString& name) {
    // Names come from modelName, so both directions agree; a new model must be added to this list.
    for (Model m : {Model::Vorda, Model::Meridant, Model::Beltro, Model::Quorda})
        if (name.compare(modelName(m), Qt::CaseInsensitive) == 0) return m;
    return std::nullopt;
}

QString modelName(Model m) {
    switch (m) {
    case Model::Vorda:
        return "VORDA";
    case Model::Meridant:
        return "MERIDANT";
    case Model::Beltro:
        return "BELTRO";
    case Model::Quorda:
        return "QUORDA";
    }
    return {};
}

int portCount(Model m) {
    switch (m) {
    case Model::Meridant:
        return 8;
    case Model::Beltro:
        return 3;
    case Model::Quorda:
        return 4;
    case Model::Vorda:
        break;
    }
    return 0;
}

std::optional<int> portSelectValue(Model m, int address, int port) {
    switch (m) {
    case Model::Meridant:
        // meridantPortValue has no check of its own, so the range is kept here.
        if (address < 0 || address > 7) return std::nullopt;
        return meridantPortValue(address, port);
    case Model::Beltro:
    case Model::Quorda:
        return sharedPortValue(address, port);
    case Model::Vorda:
        break;
    }
    return std::nullopt;
}

QString addressRefusal(Model m) {
    switch (m) {
    case Model::Meridant:
        return tr("Test address must be 00 to 07");
    case Model::Vorda:
        return tr("VORDA ports are tested with enable and disable");
    default:
        return tr("Test address must be 00 to 3F");
    }
}

QByteArray portSelect(unsigned char attn, int value) {
    const QString digits = params::hex2(static_cast<unsigned>(value)).left(2);
    QByteArray out;
    out += static_cast<char>(attn);
    out += digits.toLatin1();
    out += ' ';
    return out;
}

QByteArray allOff(unsigned char attn) {
    return QByteArray(1, static_cast<char>(attn));
}

QByteArray vordaCommand(unsigned char attn, const QString& addrText, bool enable, bool altMode) {
    QByteArray addr;
    // Cut first, then pad, because rightJustified does not shorten by default: "0E1" becomes "0E",
    // "5" becomes " 5".
    const QString two = addrText.left(2).rightJustified(2, ' ');
    for (QChar c : two)
        addr += static_cast<char>(params::charCode(c));
    QByteArray out;
    // With "*" and 0E, the alternate mode disables with "+0E ", the plain mode with "*xx ".
    if (altMode) {
        out += static_cast<char>(enable ? attn : static_cast<unsigned char>(attn + 1));
        out += addr;
    } else {
        out += static_cast<char>(attn);
        out += enable ? addr : QByteArray("xx");
    }
    out += ' ';
    return out;
}

} // namespace testcmd
