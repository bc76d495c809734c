// SPDX-License-Identifier: GPL-3.0-or-later
#include "config/params.h"

#include <cstdint>
#include <limits>

namespace params {

// Turns the text typed into the address, time-out and attention fields into numbers, bytes and
// fixed-width hex text, and back. parseDecimal and parseHex share skipSign and stop quietly at the
// first character they can't use, so odd input gives a number and not an error. The field
// functions build on them: the time-out ones clamp to 16 bits and the attention ones keep the low
// byte. No state is held between calls.
int hexDigit(QChar c) {
    ushort u = c.unicode();
    if (u >= '0' && u <= '9') return u - '0';
    if (u >= 'a' && u <= 'f') return u - 'a' + 10;
    if (u >= 'A' && u <= 'F') return u - 'A' + 10;
    return -1;
}

namespace {
// Leading white space and an optional sign; returns the index after them.
int skipSign(const QString& t, bool& negative) {
    int i = 0;
    while (i < t.size() && t[i].isSpace())
        ++i;
    negative = false;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) {
        negative = t[i] == '-';
        ++i;
    }
    return i;
}
// Digits are added only while the value is below this bound, so the next step, at most times 16
// plus 15, still fits in a long long and can be negated. Further digits are passed over without
// changing the value.
constexpr long long kSaturate = std::numeric_limits<long long>::max() / 32;
} // namespace

long long parseDecimal(const QString& text) {
    bool neg;
    int i = skipSign(text, neg);
    long long v = 0;
    for (; i < text.size() && text[i].unicode() >= '0' && text[i].unicode() <= '9'; ++i)
        if (v < kSaturate) v = v * 10 + (text[i].unicode() - '0');
    return neg ? -v : v;
}

long long parseHex(const QString& text) {
    bool neg;
    int i = skipSign(text, neg);
    // The prefix is skipped only when a hex digit follows it: "0x2A" starts at the 2, while a bare
    // "0x" is read as the digit 0 and ends at the x.
    if (i + 1 < text.size() && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X') &&
        i + 2 < text.size() && hexDigit(text[i + 2]) >= 0)
        i += 2;
    long long v = 0;
    for (; i < text.size() && hexDigit(text[i]) >= 0; ++i)
        if (v < kSaturate) v = v * 16 + hexDigit(text[i]);
    return neg ? -v : v;
}

int twoDigitValue(const QString& text) {
    int v = 0;
    for (int i = 0; i < 2 && i < text.size(); ++i) {
        int d = hexDigit(text[i]);
        // "5G" gives 5, which normaliseAddress then writes as "05".
        if (d < 0) break;
        v = v * 16 + d;
    }
    return v;
}

QString hex2(unsigned value) {
    return QString::number(value, 16).toUpper().rightJustified(2, '0');
}

unsigned char charCode(QChar c) {
    return c.unicode() < 256 ? static_cast<unsigned char>(c.unicode()) : '?';
}

QChar charFromCode(unsigned char code) {
    return QChar(static_cast<ushort>(code));
}

std::optional<QString> normaliseAddress(const QString& text) {
    if (text.size() < 2) return std::nullopt;
    return hex2(static_cast<unsigned>(twoDigitValue(text)));
}

std::optional<QString> capTimeOut(const QString& text) {
    if (text.size() != 5) return std::nullopt;
    // The cast wraps a negative number to a large one: "-0001" becomes 4294967295 and is capped,
    // while "00012" stays 12 and is left alone.
    auto v = static_cast<unsigned long>(static_cast<std::uint32_t>(parseDecimal(text)));
    if (parseDecimal(text) > 0xFFFFFFFFLL || v > 65535) return QString("65535");
    return std::nullopt;
}

std::optional<QString> attentionHex(const QString& atCh) {
    if (atCh.isEmpty()) return std::nullopt;
    return hex2(charCode(atCh[0]));
}

std::optional<QString> attentionChar(const QString& attenChar) {
    if (attenChar.size() != 2) return std::nullopt;
    // The mask keeps the low byte, so "2A" gives 42 and the character "*", and "-1" gives 255.
    auto code =
        static_cast<unsigned char>(static_cast<unsigned long long>(parseHex(attenChar)) & 0xFF);
    return code == 0 ? QString() : QString(charFromCode(code));
}

unsigned timeOutValue(const QString& text) {
    const long long v = parseDecimal(text);
    if (v < 0) return 0xFFFF; // a negative value's 32-bit form begins with FFFF
    return v > 65535 ? 65535u : static_cast<unsigned>(v);
}

QString timeOutDigits(const QString& text) {
    return QString::number(timeOutValue(text), 16).toUpper().rightJustified(4, '0');
}

QString storedTimeOut(const QString& text) {
    constexpr int kFieldLength = 5;
    return text.size() <= kFieldLength ? text : QString::number(timeOutValue(text));
}

QString storedAttention(const QString& text) {
    constexpr int kFieldLength = 2;
    if (text.size() <= kFieldLength) return text;
    return hex2(static_cast<unsigned>(static_cast<unsigned long long>(parseHex(text)) & 0xFF));
}

} // namespace params
