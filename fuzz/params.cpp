// SPDX-License-Identifier: GPL-3.0-or-later
// The wizard's normalisers on any text (the input read as UTF-16, so every character occurs):
// each gives the shape its field needs, a normalised text normalises to itself, and the
// attention character and its code convert both ways.
#include <QString>
#include <cstdint>

#include "config/params.h"
#include "fuzzcheck.h"

namespace {
// Exactly `digits` characters, each 0-9 or A-F; lower case fails, so callers also check the
// upper-casing.
bool upperHex(const QString& s, int digits) {
    if (s.size() != digits) return false;
    for (QChar c : s)
        if (!((c >= '0' && c <= '9') || (c >= 'A' && c <= 'F'))) return false;
    return true;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    QString text;
    // Low byte first: 41 00 gives "A". An odd last byte is dropped, and unpaired surrogates can
    // occur.
    for (size_t i = 0; i + 1 < size; i += 2)
        text += QChar(static_cast<char16_t>(data[i] | data[i + 1] << 8));

    const auto addr = params::normaliseAddress(text);
    FUZZ_CHECK(addr.has_value() == (text.size() >= 2));
    if (addr) {
        FUZZ_CHECK(upperHex(*addr, 2));
        FUZZ_CHECK(params::normaliseAddress(*addr) == addr);
        // Normalising must not change the value the text stands for, even where it replaces
        // characters.
        FUZZ_CHECK(params::twoDigitValue(*addr) == params::twoDigitValue(text));
    }

    const auto capped = params::capTimeOut(text);
    if (capped) {
        FUZZ_CHECK(text.size() == 5 && *capped == "65535");
        // The cap itself must pass uncapped, or capping would never settle.
        FUZZ_CHECK(!params::capTimeOut(*capped));
    }
    const QString digits = params::timeOutDigits(text);
    FUZZ_CHECK(upperHex(digits, 4));
    const long long decimal = params::parseDecimal(text);
    // Outside 0 to 65535 only the four-digit shape is checked; inside, 1000 must give 03E8.
    if (decimal >= 0 && decimal <= 65535) FUZZ_CHECK(digits.toInt(nullptr, 16) == decimal);
    FUZZ_CHECK(params::timeOutDigits(QString::number(digits.toInt(nullptr, 16))) == digits);

    const auto hex = params::attentionHex(text);
    FUZZ_CHECK(hex.has_value() == !text.isEmpty());
    if (hex) {
        FUZZ_CHECK(upperHex(*hex, 2));
        const ushort u = text[0].unicode();
        // A character beyond one byte counts as '?', so U+20AC gives 3F.
        const ushort code = u < 256 ? u : '?';
        FUZZ_CHECK(hex->toInt(nullptr, 16) == code);
        // Code 0 gives a present but empty string, not nullopt.
        FUZZ_CHECK(params::attentionChar(*hex) == (code == 0 ? QString() : QString(QChar(code))));
    }
    const auto ch = params::attentionChar(text);
    FUZZ_CHECK(ch.has_value() == (text.size() == 2));
    // "2a" gives '*' and back "2A"; "00" is left out because its empty character has no code.
    if (ch && params::hexDigit(text[0]) >= 0 && params::hexDigit(text[1]) >= 0 && !ch->isEmpty())
        FUZZ_CHECK(params::attentionHex(*ch) == text.toUpper());

    (void)params::parseHex(text);
    return 0;
}
