// SPDX-License-Identifier: GPL-3.0-or-later
// The terminal's text tables: box texts to line codes, the menus, the status-bar hit test and
// the texts shown and sent.
#include <QKeySequence>
#include <gtest/gtest.h>

#include "qtprinters.h"
#include "terminal/linesettings.h"

using namespace terminal;

// Feeds fixed inputs to the terminal's free functions and compares what they return, with no
// window or port. Menu positions go to box texts and those texts back to line codes, while
// characters and keys end as single bytes to send. The tests share no state and can run in any
// order.
TEST(TerminalLines, BoxTextsGiveCodesAndOthersNone) {
    struct Row {
        QString text;
        std::optional<std::uint8_t> port, baud, stop;
        std::uint8_t data;
    };
    // After the text come the port, baud, stop and data codes. A row also says which functions
    // refuse the text: "2" is a stop bits text but no port or baud rate. Data has no empty result:
    // anything here but "7" gives 1. Baud codes do not follow speed: "600" is 12, "1200" is 1.
    const Row rows[] = {
        {"COM1", 0, {}, {}, 1},    {"COM8", 7, {}, {}, 1},   {"com3", {}, {}, {}, 1},
        {"COM9", {}, {}, {}, 1},   {" COM2", {}, {}, {}, 1}, {"300", {}, 0, {}, 1},
        {"600", {}, 12, {}, 1},    {"1200", {}, 1, {}, 1},   {"9600", {}, 4, {}, 1},
        {"19200", {}, 6, {}, 1},   {"1920", {}, {}, {}, 1},  {"230400", {}, 11, {}, 1},
        {"115200", {}, 10, {}, 1}, {"7", {}, {}, {}, 0},     {"8", {}, {}, {}, 1},
        {"", {}, {}, {}, 1},       {"1", {}, {}, 0, 1},      {"2", {}, {}, 1, 1},
        {"3", {}, {}, {}, 1},      {"1.5", {}, {}, {}, 1},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.text.toStdString());
        EXPECT_EQ(portCode(r.text), r.port);
        EXPECT_EQ(baudCode(r.text), r.baud);
        EXPECT_EQ(stopBitsCode(r.text), r.stop);
        EXPECT_EQ(dataBitsCode(r.text), r.data);
    }
}

TEST(TerminalLines, MenuTagsGiveTextsOfTheBoxes) {
    EXPECT_EQ(portMenuText(0), "COM1");
    EXPECT_EQ(portMenuText(7), "COM8");
    ASSERT_EQ(baudTexts().size(), 13);
    EXPECT_EQ(baudMenuText(0), "300");
    EXPECT_EQ(baudMenuText(1), "600");
    EXPECT_EQ(baudMenuText(12), "230400");
    EXPECT_EQ(baudMenuText(13), "");
    EXPECT_EQ(baudMenuText(-1), "");
    // Every menu text has its code; the tag is the position, not the code.
    for (const QString& t : baudTexts())
        EXPECT_TRUE(baudCode(t).has_value()) << t.toStdString();
}

TEST(TerminalLines, HitTestBordersBelongToNoPanel) {
    const std::pair<int, BarPanel> rows[] = {
        {-1, BarPanel::None}, {0, BarPanel::None},  {1, BarPanel::Port},  {20, BarPanel::Port},
        {39, BarPanel::Port}, {40, BarPanel::None}, {41, BarPanel::Baud}, {60, BarPanel::Baud},
        {86, BarPanel::Baud}, {87, BarPanel::None}, {200, BarPanel::None}};
    // With widths 40 and 47 the port panel takes x 1 to 39 and the baud panel 41 to 86. The
    // borders at 0, 40 and 87 (40 + 47) give None.
    for (auto [x, panel] : rows)
        EXPECT_EQ(barPanelAt(x, 40, 47), panel) << "x = " << x;
    // Zero-width panels hit nothing.
    EXPECT_EQ(barPanelAt(0, 0, 0), BarPanel::None);
}

TEST(TerminalLines, StatusTextNamesTheBoxesAndFlow) {
    EXPECT_EQ(portOpenText("COM1", "9600", 3, "8", "1"), "Port Open - COM1,9600,N,8,1");
    EXPECT_EQ(portOpenText("COM2", "19200", 0, "7", "2"), "Port Open - COM2,19200,XON,7,2");
    EXPECT_EQ(flowText(1), ",DTR,");
    EXPECT_EQ(flowText(2), ",CTS,");
    // 9 is none of the codes used above and reads like 3, the code for no flow control.
    EXPECT_EQ(flowText(9), ",N,");
}

TEST(TerminalLines, ReceivedBytesLoseCrAndNulOnly) {
    // Eight bytes become six characters. The length is passed because the NUL would end a C string
    // early, and 0xE9 must come out as U+00E9 even where char is signed.
    const char bytes[] = {'A', 'B', 13, 10, 'C', 0, 8, char(0xE9)};
    EXPECT_EQ(receivedText(bytes, sizeof bytes), QString("AB\nC\b") + QChar(0xE9));
    const char crs[] = {13, 13};
    EXPECT_TRUE(receivedText(crs, 2).isEmpty());
}

TEST(TerminalLines, PasteKeepsTheFirst65535CharactersOneByteEach) {
    QString big;
    for (int i = 0; i < 70000; ++i)
        big += QChar('a' + i % 26);
    const QByteArray b = pasteBytes(big);
    ASSERT_EQ(b.size(), 65535);
    EXPECT_EQ(b, big.left(65535).toLatin1());
    // U+20AC has no Latin-1 byte, so it goes out as one '?' and the length still matches the
    // characters.
    EXPECT_EQ(pasteBytes(QString("x") + QChar(0x20AC)), QByteArray("x?"));
    EXPECT_EQ(keyByte(QChar(13)), char(13));
    EXPECT_EQ(keyByte(QChar(0xE9)), char(0xE9));
    EXPECT_EQ(keyByte(QChar(0x20AC)), '?');
}

TEST(TerminalLines, ControlKeysGiveTheirControlBytes) {
    const Qt::KeyboardModifiers ctrl = Qt::ControlModifier;
    const Qt::KeyboardModifiers shift = Qt::ShiftModifier;
    // A letter gives its low five bits: Key_A is 0x41, so 0x01. Shift changes nothing, Alt or Meta
    // cancels the byte, and '?' is the exception with 0x7F.
    const struct {
        int key;
        Qt::KeyboardModifiers modifiers;
        int byte; // -1: none
    } cases[] = {
        {Qt::Key_A, ctrl, 0x01},
        {Qt::Key_C, ctrl, 0x03},
        {Qt::Key_L, ctrl, 0x0C},
        {Qt::Key_M, ctrl, 0x0D},
        {Qt::Key_P, ctrl, 0x10},
        {Qt::Key_V, ctrl, 0x16},
        {Qt::Key_Z, ctrl, 0x1A},
        {Qt::Key_A, ctrl | shift, 0x01},
        {Qt::Key_At, ctrl | shift, 0x00},
        {Qt::Key_Space, ctrl, 0x00},
        {Qt::Key_BracketLeft, ctrl, 0x1B},
        {Qt::Key_Backslash, ctrl, 0x1C},
        {Qt::Key_BracketRight, ctrl, 0x1D},
        {Qt::Key_AsciiCircum, ctrl | shift, 0x1E},
        {Qt::Key_Underscore, ctrl | shift, 0x1F},
        {Qt::Key_Question, ctrl | shift, 0x7F},
        {Qt::Key_A, Qt::NoModifier, -1},
        {Qt::Key_A, shift, -1},
        {Qt::Key_A, ctrl | Qt::AltModifier, -1},
        {Qt::Key_A, ctrl | Qt::MetaModifier, -1},
        {Qt::Key_1, ctrl, -1},
        {Qt::Key_QuoteLeft, ctrl, -1},
        {Qt::Key_Tab, ctrl, -1},
        {Qt::Key_Return, ctrl, -1},
        {Qt::Key_Escape, ctrl, -1},
    };
    for (const auto& c : cases) {
        const std::optional<char> got = controlKeyByte(c.key, c.modifiers);
        // The test is for a value being present, so the 0x00 of Ctrl+Space differs from none. The
        // unsigned cast keeps a byte within 0 to 255, clear of -1.
        EXPECT_EQ(got ? static_cast<unsigned char>(*got) : -1, c.byte)
            << QKeySequence(c.key | c.modifiers.toInt()).toString().toStdString();
    }
}
