#include "test/testcommands.h"

#include "config/params.h"

namespace testcmd {

int testBaudCode(int wizardBaudIndex) {
    if (wizardBaudIndex < 0 || wizardBaudIndex >= static_cast<int>(TestBaudTable.size())) return 4;
    return TestBaudTable[static_cast<std::size_t>(wizardBaudIndex)];
}

unsigned char attentionByte(const QString& atCh) {
    return atCh.isEmpty() ? 0 : params::charCode(atCh[0]);
}

std::optional<int> sharedPortValue(int address, int port) {
    if (address < 0 || address > 0x3F) return std::nullopt;
    return address * 4 + port;
}

int meridantPortValue(int address, int port) {
    return address * 8 + port;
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
    const QString two = addrText.left(2).rightJustified(2, ' ');
    for (QChar c : two)
        addr += static_cast<char>(params::charCode(c));
    QByteArray out;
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
