// SPDX-License-Identifier: GPL-3.0-or-later
#include "terminal/widget_terminalview.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <QWheelEvent>
#include <algorithm>

#include "terminal/hexlayout.h"

using terminal::Direction;

namespace {

// Shows terminal traffic as text or as a hex dump and handles its selection, scrolling, painting
// and accessibility. Arriving bytes go both to lines_ and to record_, and the line functions hide
// which of the two is on show. Absolute offsets are kept in the selection and announcement marks,
// because they stay put when old text is dropped; callers use offsets counted from base(). While
// follow_ is set, rows are laid out backwards from the newest line, otherwise forwards from
// topLine_ and topRow_.
constexpr int kMargin = 3;
// A stream is painted at most once per interval; a single arrival at once.
constexpr int kRepaintIntervalMs = 40;
// A hex row's length in the shown text, with its line end.
constexpr std::int64_t kHexStride = terminal::hexTextColumn(terminal::kHexRowBytes) + 1;

// What a stored character looks like: control bytes as their control pictures, C1 bytes as
// the replacement character; the text itself (copy, accessibility) keeps the bytes.
QChar shownChar(QChar c) {
    // The control pictures stand in the order of the control codes, so 0x0D becomes U+240D; 0x7F
    // lies outside that run and has its own picture at U+2421. One character replaces one
    // character, so columns do not move.
    const char16_t u = c.unicode();
    if (u < 0x20) return QChar(char16_t(0x2400 + u));
    if (u == 0x7F) return QChar(char16_t(0x2421));
    if (u >= 0x80 && u < 0xA0) return QChar(char16_t(0xFFFD));
    return c;
}

// Presents the view to assistive software as one read-only text with at most one selection.
// Offsets are the view's relative ones, 0 being the oldest character shown, so they shift when old
// text is dropped. The Qt interface counts in int and the view in 64 bits, hence the casts.
class TerminalViewAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit TerminalViewAccessible(QWidget* w) : QAccessibleWidget(w, QAccessible::Terminal) {}
    // The cast holds because accessibleFactory() creates this object only for the class key
    // "TerminalView".
    TerminalView* view() const { return static_cast<TerminalView*>(widget()); }

    // QAccessibleWidget does not offer a text interface itself; without this branch the text
    // methods below would not be found.
    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.readOnly = true;
        s.multiLine = true;
        s.focusable = true;
        s.selectableText = true;
        return s;
    }
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value) return view()->toPlainText();
        return QAccessibleWidget::text(t);
    }

    void selection(int index, int* start, int* end) const override {
        *start = *end = 0;
        const auto [a, b] = view()->selection();
        if (index == 0 && b > a) {
            *start = static_cast<int>(a);
            *end = static_cast<int>(b);
        }
    }
    int selectionCount() const override {
        const auto [a, b] = view()->selection();
        return b > a ? 1 : 0;
    }
    // There is just one selection, so adding one replaces the old, and the index passed to the
    // calls below plays no part.
    void addSelection(int start, int end) override { view()->setSelection(start, end); }
    void removeSelection(int) override { view()->setSelection(0, 0); }
    void setSelection(int, int start, int end) override { view()->setSelection(start, end); }
    // The text grows only at its end, so the end is reported as the cursor, and a request to move
    // it is ignored.
    int cursorPosition() const override { return characterCount(); }
    void setCursorPosition(int) override {}
    QString text(int start, int end) const override { return view()->textRange(start, end); }
    int characterCount() const override { return static_cast<int>(view()->characterCount()); }
    QRect characterRect(int offset) const override {
        const QRect r = view()->characterRect(offset);
        // A character scrolled out of sight has no rectangle; mapping the invalid one would give a
        // position on the screen that means nothing.
        return r.isValid() ? QRect(view()->mapToGlobal(r.topLeft()), r.size()) : QRect();
    }
    int offsetAtPoint(const QPoint& global) const override {
        return static_cast<int>(view()->offsetAt(view()->mapFromGlobal(global)));
    }
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int* start, int* end) const override {
        *start = *end = offset;
        return QString();
    }
    // Finds the unit around the offset by walking to the nearest stop on both sides. In "ab cd"
    // with word boundaries, offset 1 gives s = 0 and e = 2, then e = 3 to take in the blank: "ab
    // ".
    QString textAtOffset(int offset, QAccessible::TextBoundaryType b, int* start,
                         int* end) const override {
        const int count = characterCount();
        offset = std::clamp(offset, 0, count);
        if (b == QAccessible::NoBoundary) {
            *start = 0;
            *end = count;
            return text(0, count);
        }
        if (b == QAccessible::CharBoundary) {
            *start = offset;
            *end = std::min(offset + 1, count);
            return text(*start, *end);
        }
        // Lines (and, in a terminal, sentences and paragraphs) end at line ends; words at
        // blanks. The text around the offset is looked at within its line.
        const int window = 32768;
        // Copying at most 32768 characters to each side bounds the work on long texts; a line
        // reaching further is cut at the window's edge.
        const int from = std::max(0, offset - window);
        const QString around = text(from, std::min(count, offset + window));
        const int at = offset - from;
        const auto isStop = [b](QChar c) {
            return c == QLatin1Char('\n') || (b == QAccessible::WordBoundary && c.isSpace());
        };
        int s = at;
        while (s > 0 && !isStop(around.at(s - 1)))
            --s;
        int e = at;
        while (e < around.size() && !isStop(around.at(e)))
            ++e;
        if (e < around.size()) ++e; // the line end or blank belongs to the line or word
        *start = from + s;
        *end = from + e;
        return around.mid(s, e - s);
    }
    // Steps back through the unit at the offset: the character just before its start belongs to
    // the unit wanted. For "a\n" with lines, offset 2 is the empty last line, so s = 2 and offset
    // 1 then yields "a\n".
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType b, int* start,
                             int* end) const override {
        int s = 0, e = 0;
        textAtOffset(offset, b, &s, &e);
        if (s <= 0) {
            *start = *end = 0;
            return QString();
        }
        return textAtOffset(s - 1, b, start, end);
    }
    // The end of a unit already includes its line end or blank, so it is the first offset of the
    // next unit. At the end of the text the result is empty.
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType b, int* start,
                            int* end) const override {
        int s = 0, e = 0;
        textAtOffset(offset, b, &s, &e);
        if (e >= characterCount()) {
            *start = *end = characterCount();
            return QString();
        }
        return textAtOffset(e, b, start, end);
    }
};

// Returning nullptr for other classes lets Qt go on to its other factories.
QAccessibleInterface* accessibleFactory(const QString& key, QObject* o) {
    if (key == QLatin1String("TerminalView") && o && o->isWidgetType())
        return new TerminalViewAccessible(static_cast<QWidget*>(o));
    return nullptr;
}

} // namespace

TerminalView::TerminalView(QWidget* parent) : QWidget(parent) {
    // A function-local static runs its initializer once, so the factory is installed with the
    // first view and not again for later ones.
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(accessibleFactory);
        return true;
    }();
    (void)factoryInstalled;
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_InputMethodEnabled);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setCursor(Qt::IBeamCursor);
    setBackgroundRole(QPalette::Base);
    repaintTimer_ = new QTimer(this);
    repaintTimer_->setSingleShot(true);
    repaintTimer_->setInterval(kRepaintIntervalMs);
    // Restarts itself only after a paint that was due. With arrivals at 0, 10, 30 and 60 ms,
    // paints fall at 0, 40 and 80 ms; at 120 ms nothing is due, the timer rests and the next
    // arrival is painted at once.
    connect(repaintTimer_, &QTimer::timeout, this, [this] {
        if (repaintDue_) {
            repaintDue_ = false;
            update();
            announce();
            repaintTimer_->start();
        }
    });
}

// ---- Content -----------------------------------------------------------------------------

void TerminalView::appendReceived(const char* bytes, std::size_t n, const std::string& prefix) {
    // Both stores are fed whichever view is shown, so switching needs no conversion. The prefix
    // goes to the text lines only and so does not appear in the hex dump.
    lines_.appendReceived(bytes, n, prefix);
    record_.append(Direction::Received, bytes, n);
    contentChanged();
}

void TerminalView::appendSent(const char* bytes, std::size_t n) {
    lines_.appendSent(bytes, n);
    record_.append(Direction::Sent, bytes, n);
    contentChanged();
}

void TerminalView::clear() {
    lines_.clear();
    record_.clear();
    // The marks are absolute offsets into text that is now gone.
    selAnchor_ = selCursor_ = -1;
    follow_ = true;
    announcedEnd_ = 0;
    update();
}

// Returning early while scrolled back also skips announce(). announcedEnd_ does not move then, so
// a later announcement starts from where the last one ended, within its size limit.
void TerminalView::contentChanged() {
    // Scrolled back: the rows shown stay unless the oldest were dropped under them.
    if (!follow_ && topLine_ >= firstLine()) return;
    // The top line was dropped, so the view moves to the oldest line still kept, from its first
    // row.
    if (!follow_) {
        topLine_ = firstLine();
        topRow_ = 0;
    }
    scheduleRepaint();
}

// Paints now when the timer is idle; otherwise it only sets the flag that the timer's handler
// looks at.
void TerminalView::scheduleRepaint() {
    if (repaintTimer_->isActive()) {
        repaintDue_ = true;
        return;
    }
    update();
    announce();
    repaintTimer_->start();
}

// Reports the text added since announcedEnd_. A value of -1 means that nobody was listening or the
// view was switched; the first call after that only notes the end, so the backlog is not read out.
void TerminalView::announce() {
    const std::int64_t end = base() + characterCount();
    if (!QAccessible::isActive() || announcedEnd_ < 0 || announcedEnd_ > end) {
        announcedEnd_ = QAccessible::isActive() ? end : -1;
        return;
    }
    // A flood is announced by its newest part only.
    constexpr std::int64_t kMostAnnounced = 4096;
    // The start is also held at base(), since text not yet announced may have been dropped. With
    // 1000 announced, base 0 and end 9000, it is 9000 - 4096 = 4904.
    const std::int64_t from = std::max({announcedEnd_, base(), end - kMostAnnounced});
    announcedEnd_ = end;
    if (from >= end) return;
    // The marks are absolute, but the event and textRange() count from the oldest character shown,
    // so base() comes off.
    QAccessibleTextInsertEvent ev(this, static_cast<int>(from - base()),
                                  textRange(from - base(), end - base()));
    QAccessible::updateAccessibility(&ev);
}

void TerminalView::setColors(const QColor& received, const QColor& sent) {
    received_ = received;
    sent_ = sent;
    update();
}

QColor TerminalView::colorOf(Direction d) const {
    return d == Direction::Sent ? sent_ : received_;
}

void TerminalView::setHexView(bool on) {
    if (on == hex_) return;
    hex_ = on;
    // Text and hex offsets count different characters, so no mark can be carried over: the
    // announcement starts afresh, the selection goes, and following the end avoids using topLine_
    // as a line of the other view.
    announcedEnd_ = -1;
    selAnchor_ = selCursor_ = -1;
    follow_ = true;
    update();
}

// ---- Shown lines -------------------------------------------------------------------------

std::int64_t TerminalView::firstLine() const {
    // A row whose first bytes were dropped is not shown.
    return hex_ ? (record_.begin() + terminal::kHexRowBytes - 1) / terminal::kHexRowBytes
                : lines_.firstLine();
}

// One past the last line. Rounding up counts a partly filled hex row, so a single byte after a
// full row already makes a new one.
std::int64_t TerminalView::endLine() const {
    if (!hex_) return lines_.endLine();
    return (record_.end() + terminal::kHexRowBytes - 1) / terminal::kHexRowBytes;
}

// The line must lie between firstLine() and endLine(). The last hex row may be short; the text
// column just past its last byte is then its length.
int TerminalView::lineLength(std::int64_t n) const {
    if (!hex_) return static_cast<int>(lines_.line(n).text.size());
    const std::int64_t bytes =
        std::min<std::int64_t>(terminal::kHexRowBytes, record_.end() - n * terminal::kHexRowBytes);
    return terminal::hexTextColumn(static_cast<int>(bytes));
}

QString TerminalView::lineText(std::int64_t n) const {
    if (!hex_) {
        const std::string& t = lines_.line(n).text;
        // Latin-1 turns each byte into exactly one character, so a column is a byte index and
        // lineLength() may count bytes.
        return QString::fromLatin1(t.data(), static_cast<qsizetype>(t.size()));
    }
    unsigned char row[terminal::kHexRowBytes];
    const std::int64_t off = n * terminal::kHexRowBytes;
    const int count =
        static_cast<int>(std::min<std::int64_t>(terminal::kHexRowBytes, record_.end() - off));
    for (int i = 0; i < count; ++i)
        row[i] = record_.at(off + i);
    return terminal::hexRow(off, row, count);
}

// Each pair is a start column and a colour that holds until the next pair's start, so the starts
// must ascend for paintEvent(). A line that begins as received with flips at 5 and 9 gives
// received from 0, sent from 5 and received from 9.
std::vector<std::pair<int, QColor>> TerminalView::lineColors(std::int64_t n) const {
    std::vector<std::pair<int, QColor>> runs;
    if (!hex_) {
        const terminal::TermLine& l = lines_.line(n);
        Direction d = l.first;
        runs.emplace_back(0, colorOf(d));
        for (std::uint32_t flip : l.flips) {
            d = d == Direction::Sent ? Direction::Received : Direction::Sent;
            runs.emplace_back(static_cast<int>(flip), colorOf(d));
        }
        return runs;
    }
    const QColor plain = palette().color(QPalette::Text);
    const std::int64_t off = n * terminal::kHexRowBytes;
    const int count =
        static_cast<int>(std::min<std::int64_t>(terminal::kHexRowBytes, record_.end() - off));
    runs.emplace_back(0, plain);
    for (int i = 0; i < count; ++i) {
        runs.emplace_back(terminal::hexColumn(i), colorOf(record_.directionAt(off + i)));
        // Only the two digits carry the direction's colour; the gap after them goes back to plain.
        runs.emplace_back(terminal::hexColumn(i) + 2, plain);
    }
    for (int i = 0; i < count; ++i)
        runs.emplace_back(terminal::hexTextColumn(i), colorOf(record_.directionAt(off + i)));
    return runs;
}

// The absolute offset of the oldest character shown. Hex rows before the last have the same
// length, so a row's number times the stride gives its start, whatever was dropped before it.
std::int64_t TerminalView::base() const {
    if (hex_) return firstLine() * kHexStride;
    return lines_.line(lines_.firstLine()).start;
}

// Turns a line and column into an absolute offset. In hex a column past the end of a short row
// lands on its end.
std::int64_t TerminalView::absOffset(std::int64_t line, int column) const {
    if (hex_) return line * kHexStride + std::clamp(column, 0, lineLength(line));
    return base() + lines_.offsetOf(line, column);
}

// The inverse of absOffset() for the line. The inner max keeps the upper bound from falling below
// the lower when there are no rows, which std::clamp does not allow.
std::int64_t TerminalView::lineOfAbs(std::int64_t abs) const {
    if (hex_)
        return std::clamp(abs / kHexStride, firstLine(), std::max(firstLine(), endLine() - 1));
    return lines_.lineAtOffset(std::max<std::int64_t>(0, abs - base()));
}

// The line end is counted between hex rows but not after the last, which is why the last row adds
// its bare length.
std::int64_t TerminalView::characterCount() const {
    if (!hex_) return lines_.charCount();
    if (endLine() == firstLine()) return 0;
    return (endLine() - 1 - firstLine()) * kHexStride + lineLength(endLine() - 1);
}

// Takes offsets relative to base(). In hex it starts at the row holding the first character and
// cuts from each further row the part inside the range.
QString TerminalView::textRange(std::int64_t from, std::int64_t to) const {
    if (!hex_) return lines_.text(from, to);
    from = std::clamp<std::int64_t>(from, 0, characterCount());
    to = std::clamp<std::int64_t>(to, from, characterCount());
    QString out;
    for (std::int64_t n = firstLine() + from / kHexStride; n < endLine(); ++n) {
        const std::int64_t s = (n - firstLine()) * kHexStride;
        if (s >= to) break;
        // The last row gets a line end too, but the range stops at characterCount(), which leaves
        // it out.
        const QString row = lineText(n) + QLatin1Char('\n');
        const std::int64_t a = std::max(from, s) - s;
        const std::int64_t b = std::min<std::int64_t>(to - s, row.size());
        out += row.mid(a, b - a);
    }
    return out;
}

// ---- Selection ---------------------------------------------------------------------------

std::pair<std::int64_t, std::int64_t> TerminalView::selection() const {
    // An anchor of -1 means no selection.
    if (selAnchor_ < 0) return {0, 0};
    const std::int64_t count = characterCount();
    // Orders the two ends and cuts off what was dropped. With base 100, anchor 130 and cursor 90
    // the result is 0 to 30, provided that much text is there; a selection dropped whole comes out
    // empty.
    const std::int64_t a =
        std::clamp(std::min(selAnchor_, selCursor_) - base(), std::int64_t(0), count);
    const std::int64_t b =
        std::clamp(std::max(selAnchor_, selCursor_) - base(), std::int64_t(0), count);
    return {a, b};
}

// The first argument becomes the anchor even when it is the larger, so a later Shift+arrow moves
// the other end. Equal ends clear the selection.
void TerminalView::setSelection(std::int64_t from, std::int64_t to) {
    const std::int64_t count = characterCount();
    from = std::clamp<std::int64_t>(from, 0, count);
    to = std::clamp<std::int64_t>(to, 0, count);
    if (from == to) {
        selAnchor_ = selCursor_ = -1;
    } else {
        selAnchor_ = base() + from;
        selCursor_ = base() + to;
    }
    update();
}

QString TerminalView::selectedText() const {
    const auto [a, b] = selection();
    return textRange(a, b);
}

void TerminalView::selectAll() {
    setSelection(0, characterCount());
}

void TerminalView::copy() const {
    const QString text = selectedText();
    // With nothing selected the clipboard keeps what it had.
    if (!text.isEmpty()) QApplication::clipboard()->setText(text);
}

// ---- Layout ------------------------------------------------------------------------------

int TerminalView::columns() const {
    // The width of "M" stands for every character, so the layout relies on a fixed-pitch font.
    // With 8-pixel cells a width of 646 gives (646 - 6) / 8 = 80 columns.
    const int cell = std::max(1, fontMetrics().horizontalAdvance(QLatin1Char('M')));
    return std::max(8, (width() - 2 * kMargin) / cell);
}

// Rounds up, but an empty line still takes a row. At 80 columns, 80 characters need one row and 81
// need two.
int TerminalView::rowsOf(std::int64_t line) const {
    const int cols = columns();
    return std::max(1, (lineLength(line) + cols - 1) / cols);
}

int TerminalView::visibleRowCount() const {
    return std::max(1, (height() - 2 * kMargin) / std::max(1, fontMetrics().lineSpacing()));
}

std::vector<TerminalView::Row> TerminalView::visibleRows() const {
    std::vector<Row> rows;
    const int want = visibleRowCount();
    const int cols = columns();
    // Collects from the newest row upwards, so a long line at the top loses its first rows, not
    // its last, and then turns the list round.
    if (follow_) {
        for (std::int64_t n = endLine() - 1;
             n >= firstLine() && static_cast<int>(rows.size()) < want; --n) {
            const int len = lineLength(n);
            for (int r = rowsOf(n) - 1; r >= 0 && static_cast<int>(rows.size()) < want; --r)
                rows.push_back({n, r * cols, std::min(cols, len - r * cols)});
        }
        std::reverse(rows.begin(), rows.end());
        return rows;
    }
    // topRow_ applies to the first line only; the loop header sets r to 0 for those after it.
    int r = topRow_;
    for (std::int64_t n = std::max(topLine_, firstLine());
         n < endLine() && static_cast<int>(rows.size()) < want; ++n, r = 0) {
        const int len = lineLength(n);
        for (; r < rowsOf(n) && static_cast<int>(rows.size()) < want; ++r)
            rows.push_back({n, r * cols, std::min(cols, len - r * cols)});
    }
    return rows;
}

// Moves by wrapped rows, back when negative and forward when positive. topLine_ and topRow_ are
// not kept up to date while following, so they are first taken from the top row on show.
void TerminalView::scrollRows(int delta) {
    if (delta == 0 || endLine() == firstLine()) return;
    if (follow_) {
        const std::vector<Row> rows = visibleRows();
        if (rows.empty()) return;
        topLine_ = rows.front().line;
        topRow_ = rows.front().from / columns();
        if (delta > 0) return;
        follow_ = false;
    }
    // Lines may have been dropped or the width changed since the last scroll, so the position is
    // brought back into range before it is used.
    topLine_ = std::max(topLine_, firstLine());
    topRow_ = std::min(topRow_, rowsOf(topLine_) - 1);
    for (; delta < 0; ++delta) {
        if (topRow_ > 0) {
            --topRow_;
        } else if (topLine_ > firstLine()) {
            --topLine_;
            topRow_ = rowsOf(topLine_) - 1;
        } else {
            break;
        }
    }
    for (; delta > 0; --delta) {
        if (topRow_ + 1 < rowsOf(topLine_)) {
            ++topRow_;
        } else if (topLine_ + 1 < endLine()) {
            ++topLine_;
            topRow_ = 0;
        } else {
            break;
        }
    }
    // Back at the end: follow the newest text again.
    int left = visibleRowCount();
    // Counts the rows from the top position to the end. With room for 24 rows, 24 remaining leave
    // 0 and following resumes; 25 leave -1 and it does not. Text that fits whole therefore keeps
    // following even after a scroll back.
    int r = topRow_;
    std::int64_t n = topLine_;
    for (; n < endLine() && left > 0; ++n, r = 0)
        left -= rowsOf(n) - r;
    if (n >= endLine() && left >= 0) follow_ = true;
    update();
}

std::int64_t TerminalView::offsetAt(const QPoint& p) const {
    const std::vector<Row> rows = visibleRows();
    if (rows.empty()) return 0;
    const int lineH = std::max(1, fontMetrics().lineSpacing());
    const int cell = std::max(1, fontMetrics().horizontalAdvance(QLatin1Char('M')));
    const int i = (p.y() - kMargin) / lineH;
    if (p.y() < kMargin || i < 0) return absOffset(rows.front().line, rows.front().from) - base();
    if (i >= static_cast<int>(rows.size())) return characterCount();
    const Row& row = rows[static_cast<std::size_t>(i)];
    // Half a cell is added to pick the nearer gap between characters. With 8-pixel cells, 11
    // pixels past the margin give column 1 and 13 give column 2.
    const int col = std::clamp((p.x() - kMargin + cell / 2) / cell, 0, row.length);
    return absOffset(row.line, row.from + col) - base();
}

QRect TerminalView::characterRect(std::int64_t offset) const {
    const std::int64_t abs = offset + base();
    const std::int64_t line = lineOfAbs(abs);
    const int col = static_cast<int>(abs - absOffset(line, 0));
    const std::vector<Row> rows = visibleRows();
    const int lineH = std::max(1, fontMetrics().lineSpacing());
    const int cell = std::max(1, fontMetrics().horizontalAdvance(QLatin1Char('M')));
    // The upper bound is included so that the position after a line's last character has a
    // rectangle too. Offsets not on show fall through to an invalid one.
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (rows[i].line == line && col >= rows[i].from && col <= rows[i].from + rows[i].length)
            return QRect(kMargin + (col - rows[i].from) * cell,
                         kMargin + static_cast<int>(i) * lineH, cell, lineH);
    return QRect();
}

// ---- Painting ----------------------------------------------------------------------------

void TerminalView::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // The whole area must be filled here, because WA_OpaquePaintEvent stops Qt from clearing it
    // first.
    p.fillRect(rect(), palette().color(QPalette::Base));
    p.setFont(font());
    const QFontMetrics fm = fontMetrics();
    const int lineH = std::max(1, fm.lineSpacing());
    const int cell = std::max(1, fm.horizontalAdvance(QLatin1Char('M')));
    const auto [selA, selB] = selection();
    const std::int64_t b = base();
    int y = kMargin;
    std::int64_t cachedLine = -1;
    QString text;
    std::vector<std::pair<int, QColor>> colors;
    for (const Row& row : visibleRows()) {
        // The rows of a wrapped line follow one another, so its text and colours are built once;
        // -1 matches no line.
        if (row.line != cachedLine) {
            cachedLine = row.line;
            text = lineText(row.line);
            for (QChar& c : text)
                c = shownChar(c);
            colors = lineColors(row.line);
        }
        // The selection's part of this row.
        const std::int64_t rowStart = absOffset(row.line, row.from) - b;
        const std::int64_t s = std::max<std::int64_t>(selA, rowStart);
        // On the last row of a line the extra 1 shows a selected line end as one more cell: "abc"
        // with its line end selected is highlighted four cells wide.
        const std::int64_t e = std::min<std::int64_t>(
            selB, rowStart + row.length + (row.from + row.length == lineLength(row.line) ? 1 : 0));
        if (e > s)
            p.fillRect(QRect(kMargin + static_cast<int>(s - rowStart) * cell, y,
                             static_cast<int>(e - s) * cell, lineH),
                       palette().color(QPalette::Highlight).lighter(160));
        // Each colour run of the row in one call.
        const int rowEnd = row.from + row.length;
        for (std::size_t k = 0; k < colors.size(); ++k) {
            // Clips the colour run to this row. For a row from 80 to 160, a run from 70 to 100
            // gives a = 80 and z = 100, so 20 characters are drawn from the left margin.
            const int a = std::max(colors[k].first, row.from);
            const int z = std::min(k + 1 < colors.size() ? colors[k + 1].first : rowEnd, rowEnd);
            if (z <= a) continue;
            p.setPen(colors[k].second);
            p.drawText(QPoint(kMargin + (a - row.from) * cell, y + fm.ascent()),
                       text.mid(a, z - a));
        }
        y += lineH;
    }
}

void TerminalView::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    update();
}

void TerminalView::changeEvent(QEvent* e) {
    QWidget::changeEvent(e);
    // Columns and rows are worked out from the font at each use, so a repaint is all that a new
    // font needs.
    if (e->type() == QEvent::FontChange) update();
}

// ---- Mouse and keys ----------------------------------------------------------------------

void TerminalView::mousePressEvent(QMouseEvent* e) {
    setFocus(Qt::MouseFocusReason);
    if (e->button() != Qt::LeftButton) return;
    const std::int64_t at = offsetAt(e->position().toPoint()) + base();
    // With a selection there, Shift+click moves only its free end; otherwise the click sets both
    // ends, an empty selection until the mouse moves.
    if (e->modifiers() & Qt::ShiftModifier && selAnchor_ >= 0) {
        selCursor_ = at;
    } else {
        selAnchor_ = selCursor_ = at;
    }
    selecting_ = true;
    update();
}

void TerminalView::mouseMoveEvent(QMouseEvent* e) {
    if (!selecting_) return;
    const QPoint p = e->position().toPoint();
    // Scrolls before the offset is looked up, so the selection reaches into the row that just came
    // into view.
    if (p.y() < 0) scrollRows(-1);
    if (p.y() > height()) scrollRows(1);
    selCursor_ = offsetAt(p) + base();
    update();
}

void TerminalView::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() == Qt::MiddleButton) {
        emit middleClicked();
        return;
    }
    if (e->button() != Qt::LeftButton) return;
    selecting_ = false;
    // A click without a drag must leave no anchor behind, or a later Shift+click or Shift+arrow
    // would extend from it.
    if (selAnchor_ == selCursor_) {
        selAnchor_ = selCursor_ = -1;
    } else if (QApplication::clipboard()->supportsSelection()) {
        // This is the separate selection clipboard, as on X11; the ordinary one changes only
        // through copy().
        QApplication::clipboard()->setText(selectedText(), QClipboard::Selection);
    }
    update();
}

void TerminalView::mouseDoubleClickEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton) return;
    // A word: the run of non-blanks around the click.
    const std::int64_t at = offsetAt(e->position().toPoint());
    const std::int64_t line = lineOfAbs(at + base());
    const std::int64_t lineStart = absOffset(line, 0) - base();
    const QString t = lineText(line);
    // Both ends start at the click and move apart. In "foo bar" a click at 5 gives s = 4 and z =
    // 7; one at 7, after the last letter, still finds "bar".
    int s = static_cast<int>(at - lineStart), z = s;
    while (s > 0 && !t.at(s - 1).isSpace())
        --s;
    while (z < t.size() && !t.at(z).isSpace())
        ++z;
    setSelection(lineStart + s, lineStart + z);
}

void TerminalView::wheelEvent(QWheelEvent* e) {
    // Qt reports 120 units for a usual notch, so 120 / 40 is 3. Turning the wheel away gives a
    // positive value, and the minus sign makes that scroll back.
    const int steps = e->angleDelta().y() / 40; // three rows a notch
    scrollRows(-steps);
    e->accept();
}

bool TerminalView::focusNextPrevChild(bool) {
    return false; // Tab and Shift+Tab are keys of the line (keyPressEvent)
}

void TerminalView::keyPressEvent(QKeyEvent* e) {
    // This must come first, since focusNextPrevChild() here refuses and so sends Tab to this
    // handler; moving the focus needs QWidget's own version, called by name.
    if (e->key() == Qt::Key_Tab || e->key() == Qt::Key_Backtab) {
        // Tab is the line's; Ctrl+Tab and Ctrl+Shift+Tab leave the view as Tab leaves others.
        if (e->modifiers() & Qt::ControlModifier)
            QWidget::focusNextPrevChild(e->key() == Qt::Key_Tab &&
                                        !(e->modifiers() & Qt::ShiftModifier));
        // An ignored key would go on to the parent widget.
        e->accept();
        return;
    }
    if (e->matches(QKeySequence::Copy) ||
        (e->key() == Qt::Key_C && e->modifiers() == (Qt::ControlModifier | Qt::ShiftModifier))) {
        copy();
        return;
    }
    if (e->matches(QKeySequence::SelectAll)) {
        selectAll();
        return;
    }
    // One row stays in sight as a link between pages: 24 rows move by 23. The page keys come
    // before the Shift branch, so they scroll with Shift held too.
    const int page = std::max(1, visibleRowCount() - 1);
    switch (e->key()) {
    case Qt::Key_PageUp:
        scrollRows(-page);
        return;
    case Qt::Key_PageDown:
        scrollRows(page);
        return;
    default:
        break;
    }
    if (e->modifiers() & Qt::ShiftModifier) {
        // Keyboard selection: from the end of the text, or on from the current selection.
        const std::int64_t count = characterCount();
        // The cursor is relative to base() here and becomes absolute again when it is stored.
        std::int64_t cursor = selAnchor_ >= 0 ? selCursor_ - base() : count;
        const std::int64_t line = lineOfAbs(cursor + base());
        const int col = static_cast<int>(cursor + base() - absOffset(line, 0));
        switch (e->key()) {
        case Qt::Key_Left:
            --cursor;
            break;
        case Qt::Key_Right:
            ++cursor;
            break;
        case Qt::Key_Up:
            // Up and Down go by whole lines, not by wrapped rows, and aim for the same column.
            if (line > firstLine()) cursor = absOffset(line - 1, col) - base();
            break;
        case Qt::Key_Down:
            cursor = line + 1 < endLine() ? absOffset(line + 1, col) - base() : count;
            break;
        case Qt::Key_Home:
            cursor = e->modifiers() & Qt::ControlModifier ? 0 : absOffset(line, 0) - base();
            break;
        case Qt::Key_End:
            cursor = e->modifiers() & Qt::ControlModifier
                         ? count
                         : absOffset(line, lineLength(line)) - base();
            break;
        default:
            // Shift with another key, such as a capital letter, is not a selection; it leaves
            // before any mark is touched.
            QWidget::keyPressEvent(e);
            return;
        }
        // Left at the start and Right at the end stay where they are.
        cursor = std::clamp<std::int64_t>(cursor, 0, count);
        // The anchor is set only once a selecting key was found. With 50 characters and no
        // selection, Shift+Left gives anchor 50 and cursor 49, which selects the last character.
        if (selAnchor_ < 0) selAnchor_ = count + base();
        selCursor_ = cursor + base();
        update();
        return;
    }
    QWidget::keyPressEvent(e);
}

QVariant TerminalView::inputMethodQuery(Qt::InputMethodQuery q) const {
    switch (q) {
    case Qt::ImEnabled:
        return true;
    case Qt::ImCursorRectangle: {
        const std::vector<Row> rows = visibleRows();
        const int lineH = std::max(1, fontMetrics().lineSpacing());
        const int cell = std::max(1, fontMetrics().horizontalAdvance(QLatin1Char('M')));
        if (rows.empty()) return QRect(kMargin, kMargin, 1, lineH);
        // An input method's window is placed just after the last row on show, or at the top left
        // corner when there are no rows.
        return QRect(kMargin + rows.back().length * cell,
                     kMargin + (static_cast<int>(rows.size()) - 1) * lineH, 1, lineH);
    }
    default:
        return QWidget::inputMethodQuery(q);
    }
}
