// SPDX-License-Identifier: GPL-3.0-or-later
// The terminal view on its own: what assistive technology reads, selection and copy by mouse
// and keys, the hex view and back, wrapping, and a line of ten megabytes.
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <gtest/gtest.h>

#include "qtprinters.h"
#include "terminal/widget_terminalview.h"

namespace {

// Each test gets its own shown view with a fixed font and size, because the tests compute mouse
// points and row offsets from the font's metrics through cell(). A fatal failure in SetUp keeps
// the test body from running.
class TerminalViewTest : public ::testing::Test {
protected:
    TerminalView view;
    void SetUp() override {
        QFont f("DejaVu Sans Mono");
        f.setStyleHint(QFont::TypeWriter);
        f.setPixelSize(12);
        view.setFont(f);
        view.resize(400, 200);
        view.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    }
    // The length goes along explicitly, so a NUL inside the string reaches the view like other
    // bytes; the hex test sends one.
    void received(const std::string& s) { view.appendReceived(s.data(), s.size()); }
    void sent(const std::string& s) { view.appendSent(s.data(), s.size()); }
    // The point in the middle of a character cell of a visible row.
    QPoint cell(int row, int column) {
        const int w = view.fontMetrics().horizontalAdvance(QLatin1Char('M'));
        // The text starts 3 pixels in from the left and top. The point lies just left of the
        // cell's middle, so rounding to the nearest character edge still gives this column, not
        // the next.
        return QPoint(3 + column * w + w / 2 - 1, 3 + row * view.fontMetrics().lineSpacing() + 2);
    }
};

TEST_F(TerminalViewTest, AssistiveTechnologyReadsTheTextAndSelection) {
    received("hello\r\nworld");
    sent("!");
    QAccessibleInterface* acc = QAccessible::queryAccessibleInterface(&view);
    ASSERT_TRUE(acc);
    EXPECT_EQ(acc->role(), QAccessible::Terminal);
    QAccessibleTextInterface* text = acc->textInterface();
    ASSERT_TRUE(text);
    // CR LF counts as one character: 5 + 1 + 5, and the sent "!" follows directly, making 12.
    EXPECT_EQ(text->characterCount(), 12);
    EXPECT_EQ(text->text(0, 12), "hello\nworld!");
    int start = -1, end = -1;
    EXPECT_EQ(text->textAtOffset(8, QAccessible::LineBoundary, &start, &end), "world!");
    EXPECT_EQ(start, 6);
    EXPECT_EQ(end, 12);
    EXPECT_EQ(text->textAtOffset(1, QAccessible::CharBoundary, &start, &end), "e");
    EXPECT_EQ(text->selectionCount(), 0);
    text->setSelection(0, 1, 4);
    EXPECT_EQ(view.selectedText(), "ell");
    EXPECT_EQ(text->selectionCount(), 1);
    text->selection(0, &start, &end);
    EXPECT_EQ(start, 1);
    EXPECT_EQ(end, 4);
}

TEST_F(TerminalViewTest, MouseAndKeysSelectAndCtrlCCopies) {
    received("first line\nsecond line");
    QApplication::clipboard()->clear();
    // The press falls before the l of "line" and the release right after "second", whose six
    // letters fill columns 0 to 5.
    QTest::mousePress(&view, Qt::LeftButton, Qt::NoModifier, cell(0, 6));
    QTest::mouseMove(&view, cell(1, 6));
    QTest::mouseRelease(&view, Qt::LeftButton, Qt::NoModifier, cell(1, 6));
    EXPECT_EQ(view.selectedText(), "line\nsecond");
    QTest::keyClick(&view, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), "line\nsecond");

    // With nothing selected, the keys extend from the end of the text: four steps left of 22 is
    // 18, column 7 of the second line, and Up goes to offset 7, column 7 of the first.
    view.setSelection(0, 0);
    for (int i = 0; i < 4; ++i)
        QTest::keyClick(&view, Qt::Key_Left, Qt::ShiftModifier);
    EXPECT_EQ(view.selectedText(), "line");
    QTest::keyClick(&view, Qt::Key_Up, Qt::ShiftModifier); // the same column a line up
    EXPECT_EQ(view.selectedText(), "ine\nsecond line");
    QTest::keyClick(&view, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(view.selectedText(), "first line\nsecond line");
}

TEST_F(TerminalViewTest, HexViewShowsEveryByteAndSwitchingBackLosesNothing) {
    received("AB\r\n");
    sent("x");
    view.setHexView(true);
    EXPECT_EQ(view.toPlainText(),
              "00000000  41 42 0D 0A 78                                    AB..x");
    received(std::string("\0\xE9", 2));
    EXPECT_EQ(view.toPlainText(),
              "00000000  41 42 0D 0A 78 00 E9                              AB..x..");
    QAccessibleInterface* acc = QAccessible::queryAccessibleInterface(&view);
    // 60 columns for offset and hex, padded to a full row, plus one for each of the 7 bytes.
    EXPECT_EQ(acc->textInterface()->characterCount(), 67);
    view.setHexView(false);
    // CR and NUL are in the hex rows but give no character in the text; 0xE9 shows as the Latin-1
    // letter.
    EXPECT_EQ(view.toPlainText(), QString("AB\nx") + QChar(0xE9));
}

TEST_F(TerminalViewTest, LongLinesWrapAtTheViewsWidth) {
    view.resize(3 * 2 + 20 * view.fontMetrics().horizontalAdvance(QLatin1Char('M')), 200);
    received(std::string(50, 'a') + "\nb");
    // Rows: 20 a, 20 a, 10 a, then b.
    EXPECT_EQ(view.offsetAt(cell(1, 0)), 20);
    EXPECT_EQ(view.offsetAt(cell(3, 0)), 51);
    // Three rows high: the last three rows show, then two rows back the first.
    view.resize(view.width(), 3 * 2 + 3 * view.fontMetrics().lineSpacing());
    EXPECT_EQ(view.offsetAt(cell(0, 0)), 20);
    // Only one row lies above, so the scroll stops at the top; later, 5 rows down stop at the end
    // and turn following on again.
    view.scrollRows(-2);
    EXPECT_EQ(view.offsetAt(cell(0, 0)), 0);
    EXPECT_FALSE(view.followsEnd());
    view.scrollRows(5);
    EXPECT_TRUE(view.followsEnd());
}

TEST_F(TerminalViewTest, TenMegabytesWithoutALineEndStayPaintable) {
    // 160 chunks of 65536 bytes make 10,485,760 characters in one line, which grows across the
    // calls.
    const std::string chunk(65536, 'z');
    for (int i = 0; i < 160; ++i)
        received(chunk);
    received("END");
    const QImage shot = view.grab().toImage();
    EXPECT_FALSE(shot.isNull());
    // "END" is drawn in the bottom row: its cells hold pixels other than the background.
    const std::int64_t count = view.characterCount();
    const QRect end = view.characterRect(count - 3).united(view.characterRect(count - 1));
    ASSERT_TRUE(shot.rect().contains(end)) << end.x() << "," << end.y();
    const QRgb background = view.palette().color(QPalette::Base).rgb();
    int inked = 0;
    for (int y = end.top(); y <= end.bottom(); ++y)
        for (int x = end.left(); x <= end.right(); ++x)
            inked += shot.pixel(x, y) != background;
    EXPECT_GT(inked, 20) << "pixels of text where END should be";
    // The z before END shows that the last append joined the same line with nothing between.
    EXPECT_TRUE(view.textRange(view.characterCount() - 4, view.characterCount()) == "zEND");
}

} // namespace
