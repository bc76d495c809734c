// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The terminal's view: the received and sent traffic from a TermBuffer (or, in the hex view,
// from its ByteRecord), wrapped at the view's width, only the visible rows painted. The view
// never edits its text: what it shows comes from appendReceived and appendSent only. Mouse
// and Shift+arrows select, Ctrl+C copies, Ctrl+A selects all; Tab stays in the view (the
// window sends it), Ctrl+Tab and Ctrl+Shift+Tab move the focus on and back; assistive technology
// reads the text through the accessibility text interface and hears of new text by text-inserted
// events.
#include <QColor>
#include <QElapsedTimer>
#include <QWidget>
#include <cstdint>
#include <string>
#include <vector>

#include "terminal/termbuffer.h"

class QTimer;

class TerminalView : public QWidget {
    Q_OBJECT
public:
    explicit TerminalView(QWidget* parent = nullptr);

    void appendReceived(const char* bytes, std::size_t n, const std::string& linePrefix = {});
    void appendSent(const char* bytes, std::size_t n);
    void clear();

    const terminal::TermBuffer& lines() const { return lines_; }
    const terminal::ByteRecord& record() const { return record_; }

    void setColors(const QColor& received, const QColor& sent);
    QColor colorOf(terminal::Direction d) const;
    // Hex view: every byte of both directions, 16 a row (see hexRow).
    void setHexView(bool on);
    bool hexView() const { return hex_; }

    // The shown text (text or hex view) as lines joined by line ends; offsets count from its
    // start. These are what assistive technology reads.
    std::int64_t characterCount() const;
    QString textRange(std::int64_t from, std::int64_t to) const;
    QString toPlainText() const { return textRange(0, characterCount()); }
    // Selection as offsets into the shown text; empty when nothing is selected.
    std::pair<std::int64_t, std::int64_t> selection() const;
    void setSelection(std::int64_t from, std::int64_t to);
    QString selectedText() const;
    void selectAll();
    void copy() const;
    // The offset of the character at a point of the view, and its rectangle.
    std::int64_t offsetAt(const QPoint& p) const;
    QRect characterRect(std::int64_t offset) const;

    // True while the view follows the newest text; false once scrolled back.
    bool followsEnd() const { return follow_; }
    // Scrolls by rows of the view (negative: back).
    void scrollRows(int delta);

signals:
    // A middle click: X terminals send the primary selection then.
    void middleClicked();

protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void changeEvent(QEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    bool focusNextPrevChild(bool next) override;
    QVariant inputMethodQuery(Qt::InputMethodQuery q) const override;

private:
    // One row of the view: part of a shown line.
    struct Row {
        std::int64_t line;
        int from;
        int length;
    };
    // The shown lines: text lines, or hex rows.
    std::int64_t firstLine() const;
    std::int64_t endLine() const;
    int lineLength(std::int64_t n) const;
    QString lineText(std::int64_t n) const;
    // Colour runs of a shown line: (column, colour) where each starts.
    std::vector<std::pair<int, QColor>> lineColors(std::int64_t n) const;
    // Absolute offsets (stable while older lines are dropped) and the shown text's offsets.
    std::int64_t base() const;
    std::int64_t absOffset(std::int64_t line, int column) const;
    std::int64_t lineOfAbs(std::int64_t abs) const;

    int columns() const;
    int rowsOf(std::int64_t line) const;
    int visibleRowCount() const;
    std::vector<Row> visibleRows() const;
    void contentChanged();
    void scheduleRepaint();
    // Tells assistive technology what text came since the last time (at most once per
    // repaint interval).
    void announce();

    terminal::TermBuffer lines_;
    terminal::ByteRecord record_;
    bool hex_ = false;
    QColor received_{0, 128, 0};
    QColor sent_{255, 0, 0};
    bool follow_ = true;
    std::int64_t topLine_ = 0;
    int topRow_ = 0;
    std::int64_t selAnchor_ = -1; // absolute offsets; -1: nothing selected
    std::int64_t selCursor_ = -1;
    bool selecting_ = false;
    QTimer* repaintTimer_ = nullptr;
    bool repaintDue_ = false;
    std::int64_t announcedEnd_ = 0; // absolute offset told so far; -1: start afresh
};
