// SPDX-License-Identifier: GPL-3.0-or-later
// The terminal view's store without widgets: received and sent bytes as lines with their
// directions, the bounds, over-long lines, time stamps, the hex record and the hex row layout.
#include <gtest/gtest.h>

#include <string>

#include "qtprinters.h"
#include "terminal/hexlayout.h"
#include "terminal/termbuffer.h"

using namespace terminal;

namespace {

// Feeds bytes into small buffers and compares the text, directions and offsets that come out. The
// helpers pass data with an explicit size, so embedded NUL bytes reach the buffer, and all() reads
// back the whole kept text with its line ends. The byte record and the hex rows are checked on
// their own, without a TermBuffer.
QString all(const TermBuffer& b) {
    return b.text(0, b.charCount());
}

void received(TermBuffer& b, const std::string& s, const std::string& stamp = {}) {
    b.appendReceived(s.data(), s.size(), stamp);
}

void sent(TermBuffer& b, const std::string& s) {
    b.appendSent(s.data(), s.size());
}

} // namespace

TEST(TermBuffer, ReceivedBytesDropCrAndNulAndEndLinesAtLf) {
    TermBuffer b;
    // The length 9 is needed: built from the literal alone, the string would stop at the NUL after
    // C.
    received(b, std::string("AB\r\nC\0D\x01\xE9", 9));
    EXPECT_EQ(all(b), QString("AB\nCD\x01") + QChar(0xE9));
    EXPECT_EQ(b.endLine() - b.firstLine(), 2);
    EXPECT_EQ(b.line(0).text, "AB");
}

TEST(TermBuffer, SentEchoEndsLinesAtCrOrLfOnceAndBackspaceTakesBack) {
    struct Case {
        std::string bytes;
        QString shown;
    } cases[] = {
        {"ab\rc", "ab\nc"}, {"ab\r\nc", "ab\nc"}, {"ab\nc", "ab\nc"}, {"ab\n\nc", "ab\n\nc"},
        {"abc\b\bd", "ad"}, {"a\r\bb", "ab"},     {"\b\bx", "x"},     {"a\r\r\n", "a\n\n"},
    };
    // In "a\r\bb" the backspace takes back the line end itself, so b joins a. In "a\r\r\n" the
    // first CR ends one line and the CR LF pair only one more.
    for (const Case& c : cases) {
        TermBuffer b;
        sent(b, c.bytes);
        EXPECT_EQ(all(b), c.shown) << c.bytes;
    }
}

TEST(TermBuffer, EachCharacterKeepsItsDirection) {
    TermBuffer b;
    received(b, "ab");
    sent(b, "cd");
    received(b, "e");
    // The two backspaces remove the received e and then the sent d, so erasing crosses directions;
    // X takes the third column's neighbour as a sent character.
    sent(b, "\b\bX");
    ASSERT_EQ(b.line(0).text, "abcX");
    const Direction want[] = {Direction::Received, Direction::Received, Direction::Sent,
                              Direction::Sent};
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_EQ(b.line(0).directionAt(i), want[i]) << i;
}

TEST(TermBuffer, KeepsTheNewestLinesWithinItsBounds) {
    TermBuffer b(3);
    received(b, "l0\nl1\nl2\nl3\nl4");
    EXPECT_EQ(b.firstLine(), 2);
    EXPECT_EQ(all(b), "l2\nl3\nl4");
    EXPECT_EQ(b.charCount(), 8);
    EXPECT_EQ(b.lineAtOffset(3), 3);
    EXPECT_EQ(b.offsetOf(4, 1), 7);
    // The end offset is exclusive: 4 to 7 gives three characters, the line end among them.
    EXPECT_EQ(b.text(4, 7), "3\nl");

    TermBuffer chars(1000, 10, 100);
    // The kept text is 4 + 4 + 2 = 10 characters, just the limit, as its two line ends are not
    // counted.
    received(chars, "aaaa\nbbbb\ncccc\ndd");
    EXPECT_EQ(all(chars), "bbbb\ncccc\ndd");
}

TEST(TermBuffer, OverlongLinesGoOnWithoutLineEnds) {
    TermBuffer b(100, 1000, 4);
    received(b, "abcdefghij\nk");
    EXPECT_EQ(b.line(1).text, "efgh");
    EXPECT_TRUE(b.line(1).continued);
    EXPECT_EQ(all(b), "abcdefghij\nk");

    // Ten megabytes without a line end stay within the character bound.
    TermBuffer big(100000, 4 * 1024 * 1024);
    const std::string chunk(65536, 'x');
    for (int i = 0; i < 160; ++i)
        big.appendReceived(chunk.data(), chunk.size());
    // 160 chunks of 65536 bytes make 10 MiB, over twice the bound. The next check lets trimming
    // leave the buffer less than 32768 characters short.
    EXPECT_LE(big.charCount(), 4 * 1024 * 1024);
    EXPECT_GT(big.charCount(), 4 * 1024 * 1024 - 16384 * 2);
}

TEST(TermBuffer, StampBeginsEveryReceivedLine) {
    TermBuffer b;
    received(b, "a\n\nb", "T ");
    sent(b, "c\r");
    received(b, "d", "U ");
    EXPECT_EQ(all(b), "T a\nT \nT bc\nU d");
    TermBuffer typedFirst;
    sent(typedFirst, "x");
    // The line was begun by typing, so the received y joins it without a stamp.
    received(typedFirst, "y\n", "T ");
    EXPECT_EQ(all(typedFirst), "xy\n");
}

TEST(ByteRecord, KeepsTheNewestBytesWithTheirDirection) {
    ByteRecord r(32);
    const std::string a(20, 'a'), b(20, 'b');
    r.append(Direction::Received, a.data(), a.size());
    r.append(Direction::Sent, b.data(), b.size());
    // Positions count from the first byte ever appended: of 40 bytes the oldest 8 are gone,
    // leaving a at 8 to 19 and b at 20 to 39.
    EXPECT_EQ(r.begin(), 8);
    EXPECT_EQ(r.end(), 40);
    EXPECT_EQ(r.at(19), 'a');
    EXPECT_EQ(r.directionAt(19), Direction::Received);
    EXPECT_EQ(r.at(20), 'b');
    EXPECT_EQ(r.directionAt(20), Direction::Sent);
    EXPECT_EQ(r.directionAt(39), Direction::Sent);
}

TEST(HexLayout, RowsShowOffsetBytesAndCharacters) {
    const unsigned char digits[] = "0123456789:;<=>?";
    EXPECT_EQ(hexRow(0x12345678, digits, 16),
              "12345678  30 31 32 33 34 35 36 37  38 39 3A 3B 3C 3D 3E 3F  0123456789:;<=>?");
    const unsigned char odd[] = {0x41, 0x00, 0x1F, 0x7F, 0x80, 0xE9, 0xFF, 0x20};
    // Bytes outside printable ASCII show as dots, and a short row is padded so that its character
    // column stays aligned.
    EXPECT_EQ(hexRow(0x10, odd, 8),
              "00000010  41 00 1F 7F 80 E9 FF 20                           A...... ");
    const unsigned char three[] = {'A', 'B', 0};
    EXPECT_EQ(hexRow(0, three, 3),
              "00000000  41 42 00                                          AB.");
}

TEST(HexLayout, StampIsLocalTimeToTheMillisecond) {
    EXPECT_EQ(timestampText(QTime(13, 5, 9, 42)), "13:05:09.042 ");
    EXPECT_EQ(timestampText(QTime(0, 0, 0, 0)), "00:00:00.000 ");
}
