// SPDX-License-Identifier: GPL-3.0-or-later
// Parsing and normalisation of the wizard's typed parameters, as tables of typed text and
// outcome.
#include "config/params.h"

#include <gtest/gtest.h>
#include <optional>

#include "qtprinters.h"

using namespace params;

namespace {
// std::nullopt spelled short in the tables: the field is left alone.
const std::optional<QString> kAlone = std::nullopt;

// Turns each byte into the character of the same number, so the plain char tables below can feed
// functions that take a QString.
QString str(const char* s) {
    return QString::fromLatin1(s);
}
} // namespace

// Both readers take the longest number at the front of the text: blanks and one sign are skipped,
// and reading stops at the first character that is no digit. "12x3" gives 12 in decimal and 0x12
// in hex. Only the hex reader knows a 0x prefix, so "0x1F" is 0 in decimal, where reading stops at
// the x.
TEST(Params, NumberReaders) {
    struct Case {
        const char* text;
        long long decimal;
        long long hex;
    } cases[] = {
        {"", 0, 0},         {"abc", 0, 0xABC}, {"  12", 12, 0x12}, {"+7", 7, 7},
        {"-5", -5, -5},     {"-", 0, 0},       {"12x3", 12, 0x12}, {"0x1F", 0, 0x1F},
        {"0X1f", 0, 0x1F},  {"0x", 0, 0},      {"0xG", 0, 0},      {"x1", 0, 0},
        {"G5", 0, 0},       {"5G", 5, 5},      {"-1", -1, -1},     {"65536", 65536, 0x65536},
        {" -0x10", 0, -16},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(parseDecimal(str(c.text)), c.decimal);
        EXPECT_EQ(parseHex(str(c.text)), c.hex);
    }
    // Far outside 32 bits the readers saturate and keep their sign.
    EXPECT_GT(parseDecimal("99999999999999999999999"), 0xFFFFFFFFLL);
    EXPECT_LT(parseDecimal("-99999999999999999999999"), -0xFFFFFFFFLL);
    // Twenty-four F digits are 96 bits, more than a long long holds, so a reader that wrapped
    // round could come out as -1 here.
    EXPECT_GT(parseHex("FFFFFFFFFFFFFFFFFFFFFFFF"), 0xFFFFFFFFLL);
}

// A text shorter than two characters is still being typed and stays alone; from two on, the first
// two count, so "ABC" becomes "AB". Stricter than parseHex: a sign or a blank is no digit here, so
// "-1" gives "00", while a bad second character keeps the first digit, "1G" giving "01".
TEST(Params, AddressNormalisation) {
    struct Case {
        const char* typed;
        std::optional<QString> result;
    } cases[] = {
        {"a5", QString("A5")}, {"A5", QString("A5")}, {"ff", QString("FF")},  {"00", QString("00")},
        {"G1", QString("00")}, {" 1", QString("00")}, {"-1", QString("00")},  {"+1", QString("00")},
        {"1G", QString("01")}, {"0x", QString("00")}, {"x5", QString("00")},  {"7", kAlone},
        {"", kAlone},          {"e", kAlone},         {"ABC", QString("AB")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(normaliseAddress(str(c.typed)), c.result);
    }
    EXPECT_EQ(twoDigitValue("1G"), 1);
    EXPECT_EQ(hex2(0), "00");
    EXPECT_EQ(hex2(10), "0A");
    EXPECT_EQ(hex2(255), "FF");
}

// Only texts of five characters are ever changed, and only when their number lies outside 0 to
// 65535. "-1234" is replaced while the shorter "-5" stays, and "abcde" stays because it reads as
// 0.
TEST(Params, TimeOutCap) {
    struct Case {
        const char* typed;
        std::optional<QString> result;
    } cases[] = {
        {"65535", kAlone},
        {"65536", QString("65535")},
        {"99999", QString("65535")},
        {"-1234", QString("65535")},
        {"-0000", kAlone},
        {"00100", kAlone},
        {"  123", kAlone},
        {"+6553", kAlone},
        {"6553x", kAlone},
        {"abcde", kAlone},
        {"6553", kAlone},
        {"-5", kAlone},
        {"abc", kAlone},
        {"", kAlone},
        {"100", kAlone},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(capTimeOut(str(c.typed)), c.result);
    }
}

// kAlone and an empty QString are different outcomes: the first leaves the other field as it is,
// the second empties it.
TEST(Params, AttentionCharacterBothWays) {
    struct ToHex {
        QString ch;
        std::optional<QString> hex;
    } toHex[] = {
        {"*", QString("2A")},
        {"A", QString("41")},
        {"j", QString("6A")},
        {QString(QChar(5)), QString("05")},
        {QString(QChar(0xFF)), QString("FF")},
        {"", kAlone},
        {"AB", QString("41")},
        {QString(QChar(0x20AC)), QString("3F")},
    };
    // Only the first character counts, so "AB" gives 41. The euro sign, 0x20AC, has no Latin-1
    // code and comes out as 3F, the question mark.
    for (const auto& c : toHex) {
        SCOPED_TRACE(c.ch.toStdString());
        EXPECT_EQ(attentionHex(c.ch), c.hex);
    }

    // Exactly two characters are converted, by the hex reader's rules and cut to one byte: "-1"
    // becomes 0xFF and "5G" becomes 5. A value of 0, from "00" or from text that is no number,
    // gives an empty field.
    struct ToChar {
        const char* hex;
        std::optional<QString> ch;
    } toChar[] = {
        {"41", QString("A")},
        {"6a", QString("j")},
        {"6A", QString("j")},
        {"2a", QString("*")},
        {"00", QString()},
        {"G5", QString()},
        {"x1", QString()},
        {"5G", QString(QChar(5))},
        {"-1", QString(QChar(0xFF))},
        {"4", kAlone},
        {"", kAlone},
        {"414", kAlone},
    };
    for (const auto& c : toChar) {
        SCOPED_TRACE(c.hex);
        EXPECT_EQ(attentionChar(str(c.hex)), c.ch);
    }
}

// The upload carries the time-out as four upper-case hex digits: 1000 is 0x3E8, so "03E8". A
// number outside 0 to 65535, negative ones included, goes out as FFFF.
TEST(Params, TimeOutDigitsForTheUpload) {
    struct Case {
        const char* text;
        const char* digits;
    } cases[] = {
        {"65535", "FFFF"}, {"1000", "03E8"},  {"0", "0000"},   {"", "0000"},     {"abc", "0000"},
        {"-5", "FFFF"},    {"99999", "FFFF"}, {"100", "0064"}, {" 42x", "002A"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(timeOutDigits(str(c.text)), str(c.digits));
    }
}

// Hand-edited settings too long for their fields load as the upload reads them, never cut
// by the field's length limit to another number.
TEST(Params, StoredTimeOutTooLongForItsField) {
    // Up to five characters load untouched, even "99999" or "abc". Longer text is read as a
    // decimal number and capped: "000100" becomes 100, "123456" becomes 65535, and "  0x2A  "
    // becomes 0 because decimal reading stops at the x.
    struct Case {
        const char* stored;
        const char* loaded;
    } cases[] = {
        {"100", "100"},       {"99999", "99999"},   {"-5", "-5"},
        {"abc", "abc"},       {"123456", "65535"},  {"000100", "100"},
        {"-123456", "65535"}, {" 65535 ", "65535"}, {"1234567890123", "65535"},
        {"abcdef", "0"},      {"  0x2A  ", "0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        EXPECT_EQ(storedTimeOut(str(c.stored)), str(c.loaded));
    }
}

// One or two characters load as stored, even "G5". Longer text is read as hex and only its low
// byte is kept, in upper case: "2A7" gives A7. For "-123456" the low byte 0x56 is 86, and 256 - 86
// is 170, or AA.
TEST(Params, StoredAttentionTooLongForItsField) {
    struct Case {
        const char* stored;
        const char* loaded;
    } cases[] = {
        {"2A", "2A"},  {"2a", "2a"},   {"G5", "G5"},     {"5", "5"},
        {"", ""},      {"0x2A", "2A"}, {"  2a  ", "2A"}, {"2A7", "A7"},
        {"1FF", "FF"}, {"-1 ", "FF"},  {"xyz", "00"},    {"-123456", "AA"}, // -0x123456 modulo 256
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        EXPECT_EQ(storedAttention(str(c.stored)), str(c.loaded));
    }
}
