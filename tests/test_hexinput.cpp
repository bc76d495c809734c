// SPDX-License-Identifier: GPL-3.0-or-later
// Typed hex for "Send Hex": what each text sends or why it is refused, and the drop-down's list
// of sequences sent.
#include <gtest/gtest.h>

#include "qtprinters.h"
#include "terminal/hexinput.h"

// Each row gives a typed text, the bytes it sends and the message when it is refused. Both results
// are compared, so a refused text must also give no bytes, even where good pairs come first, as in
// "41 4". Positions in messages count characters from 1.
TEST(HexInput, TextsAndTheirBytesOrRefusals) {
    const struct {
        const char* text;
        // A literal with a zero byte needs its length, since QByteArray stops at the first NUL
        // otherwise. "\x00" "A" is split because "\x00A" would be a single escape.
        QByteArray bytes;
        const char* error;
    } cases[] = {
        {"41 42 0d", "AB\r", ""},
        {"41420D", "AB\r", ""},
        {"0x41,0x42", "AB", ""},
        {"0X41, 0x42 ,0d", "AB\r", ""},
        {"  ff\t00 ", QByteArray("\xff\x00", 2), ""},
        {"00", QByteArray(1, '\0'), ""},
        {"0x000x41",
         QByteArray("\x00"
                    "A",
                    2),
         ""},
        {",,41,,", "A", ""},
        {"4G", "", "not a hex digit at 2: G"},
        {"G1", "", "not a hex digit at 1: G"},
        {"41 4", "", "odd digit (hex digits go in pairs) at 4: 4"},
        {"414", "", "odd digit (hex digits go in pairs) at 3: 4"},
        {"4 1", "", "odd digit (hex digits go in pairs) at 1: 4"},
        {"41;42", "", "not a hex digit at 3: ;"},
        {"0x", "", "no hex digits after 0x at 1: 0"},
        {"0xZ1", "", "not a hex digit at 3: Z"},
        {"41\n42", "", "not a hex digit at 3: U+000A"},
        {"é1", "", "not a hex digit at 1: é"},
        {"", "", "nothing to send: type pairs of hex digits"},
        {" , ", "", "nothing to send: type pairs of hex digits"},
    };
    for (const auto& c : cases) {
        const hexinput::Parsed p = hexinput::parse(QString::fromUtf8(c.text));
        EXPECT_EQ(p.bytes, c.bytes) << c.text;
        EXPECT_EQ(p.error, QString::fromUtf8(c.error)) << c.text;
    }
}

TEST(HexInput, HistoryKeepsTheLastTwentyNewestFirst) {
    // The added text is trimmed, moves to the front in place of its older equal, and the empty
    // entry goes.
    EXPECT_EQ(hexinput::remember({"41", "42 43", ""}, " 42 43 "), (QStringList{"42 43", "41"}));
    QStringList many;
    for (int i = 0; i < 25; ++i)
        many << QString::number(i);
    // "0d" goes before 0 to 24, and 19 to 24 fall off the end.
    const QStringList kept = hexinput::remember(many, "0d");
    EXPECT_EQ(kept.size(), 20);
    EXPECT_EQ(kept.front(), "0d");
    EXPECT_EQ(kept.back(), "18");
}
