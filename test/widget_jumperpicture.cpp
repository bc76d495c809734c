// SPDX-License-Identifier: GPL-3.0-or-later
#include "test/widget_jumperpicture.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QPainter>
#include <QPainterPath>
#include <vector>

namespace {
using jumperpics::State;

// Paints a jumper picture from plain data and offers the same content to screen readers. The
// constructor copies the Picture and sets the tool tip and accessible texts from it; paintEvent
// then works out the whole layout again at each paint from that copy and the widget's size. Space
// is taken in a fixed order: the legend cuts a strip off the left, the note one off the right, and
// the groups share what remains. The drawing helpers leave their pen, brush and font on the
// painter, so each caller sets its own before drawing text.
const QColor kBoard(246, 246, 236);
const QColor kFrame(150, 150, 140);
const QColor kPin(214, 170, 48);
const QColor kPinEdge(120, 90, 20);
const QColor kCap(35, 35, 40);
const QColor kText(0, 0, 0);
const QColor kCaption(0, 0, 128);

constexpr int kPitch = 12;  // pin spacing
constexpr int kPinSize = 6; // pin square
constexpr int kCapWidth = 12;
constexpr int kGroupGap = 6; // between groups
constexpr int kLegendWidth = 62;
constexpr int kNoteWidth = 86;

// A font of at most `px` pixels in which `text` fits `width`.
QFont fitted(QFont f, const QString& text, int width, int px, bool bold = false) {
    // Bold is set before measuring because it changes the text's width.
    f.setBold(bold);
    // Sizes are tried from px down to 7. If none fits, the loop ends at 6, which is used
    // unmeasured, so a very long text can still be wider than the width asked for.
    for (; px > 6; --px) {
        f.setPixelSize(px);
        if (QFontMetrics(f).horizontalAdvance(text) <= width) break;
    }
    f.setPixelSize(px);
    return f;
}

void drawPin(QPainter& p, QPointF c) {
    p.setPen(QPen(kPinEdge, 1));
    p.setBrush(kPin);
    p.drawRect(QRectF(c.x() - kPinSize / 2.0, c.y() - kPinSize / 2.0, kPinSize, kPinSize));
}

// A cap over the pins centred at y1 and y2 (y1 < y2).
void drawCap(QPainter& p, double cx, double y1, double y2) {
    // The cap reaches kPinSize past each pin centre: for pins 12 apart it is 24 high and shows 3
    // pixels beyond the pins' outer edges.
    QRectF r(cx - kCapWidth / 2.0, y1 - kPinSize, kCapWidth, y2 - y1 + 2 * kPinSize);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(kCap);
    p.drawRoundedRect(r, 2, 2);
    p.setPen(QPen(QColor(110, 110, 120), 1));
    p.drawLine(QPointF(r.left() + 3, r.top() + 3), QPointF(r.left() + 3, r.bottom() - 3));
}

// One jumper with its pins centred at (cx, cy).
void drawJumper(QPainter& p, double cx, double cy, State s, const QFont& letterFont) {
    if (s == State::Installed || s == State::Removed) {
        const double y1 = cy - kPitch / 2.0, y2 = cy + kPitch / 2.0;
        drawPin(p, {cx, y1});
        drawPin(p, {cx, y2});
        // The cap goes on after the pins so that it hides them.
        if (s == State::Installed) drawCap(p, cx, y1, y2);
        return;
    }
    const double ya = cy - kPitch, yb = cy + kPitch;
    for (double y : {ya, cy, yb})
        drawPin(p, {cx, y});
    // The middle pin at cy belongs to both pairs: A caps the upper two pins, B the lower two.
    if (s == State::PositionA)
        drawCap(p, cx, ya, cy);
    else
        drawCap(p, cx, cy, yb);
    p.setFont(letterFont);
    p.setPen(kText);
    // The letter box runs from cx - 15 to cx - 7, one pixel clear of the cap's left edge at cx -
    // 6.
    const double lx = cx - kCapWidth / 2.0 - 9;
    p.drawText(QRectF(lx, ya - 6, 8, 12), Qt::AlignCenter, "A");
    p.drawText(QRectF(lx, yb - 6, 8, 12), Qt::AlignCenter, "B");
}

void drawLegend(QPainter& p, const QRectF& r, const QFont& base) {
    const double cx = r.center().x();
    const double rowH = r.height() / 2.0;
    const State states[] = {State::Installed, State::Removed};
    const QString words[] = {QCoreApplication::translate("jumperpics", jumperpics::installedWord()),
                             QCoreApplication::translate("jumperpics", jumperpics::removedWord())};
    // Sized for the longer of the two words in the language shown.
    const QString& longer = words[0].size() >= words[1].size() ? words[0] : words[1];
    QFont word = fitted(base, longer, static_cast<int>(r.width()) - 2, 9, true);
    for (int i = 0; i < 2; ++i) {
        const double top = r.top() + i * rowH;
        drawJumper(p, cx, top + rowH * 0.40, states[i], word);
        p.setFont(word);
        p.setPen(kText);
        // The word starts 13 pixels below the pins' centre, just under the cap, whose lower edge
        // is at 12.
        p.drawText(QRectF(r.left(), top + rowH * 0.40 + kPitch / 2.0 + kPinSize + 1, r.width(), 12),
                   Qt::AlignHCenter | Qt::AlignTop, words[i]);
    }
}
} // namespace

namespace {
QAccessibleInterface* pictureAccessible(const QString& key, QObject* o) {
    // The key is the class name from the meta object, so renaming the class means changing this
    // string too. The other tests make the cast to QWidget valid; a null result leaves the object
    // to Qt's other factories.
    if (key == QLatin1String("TJumperPicture") && o && o->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget*>(o), QAccessible::Graphic);
    return nullptr;
}
} // namespace

TJumperPicture::TJumperPicture(const jumperpics::Picture& picture, QWidget* parent)
    : QWidget(parent), picture_(picture) {
    setObjectName(picture.objectName);
    setToolTip(picture.hint);
    // A static local is initialised once, so the first picture built installs the factory and
    // later ones skip it.
    static const bool installed = (QAccessible::installFactory(pictureAccessible), true);
    (void)installed;
    // Heard as a picture of what it shows; the hint follows as its description.
    setAccessibleName(jumperpics::describe(picture));
    setAccessibleDescription(picture.hint);
}

void TJumperPicture::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // Half a pixel inwards, so that the antialiased one-pixel frame fills whole pixels instead of
    // blurring over two.
    const QRectF outer = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    p.setPen(QPen(kFrame, 1));
    p.setBrush(kBoard);
    p.drawRect(outer);
    QRectF area = outer.adjusted(2, 1, -2, -1);
    const QFont base = font();

    // A picture with nothing but a legend gives it the full width and needs no dotted divider.
    const bool onlyLegend = picture_.groups.empty() && picture_.note.isEmpty();
    if (picture_.legend) {
        const double lw = onlyLegend ? area.width() : kLegendWidth;
        drawLegend(p, QRectF(area.left(), area.top(), lw, area.height()), base);
        area.setLeft(area.left() + lw);
        if (!onlyLegend) {
            p.setPen(QPen(kFrame, 1, Qt::DotLine));
            p.drawLine(QPointF(area.left(), area.top() + 4),
                       QPointF(area.left(), area.bottom() - 4));
            area.setLeft(area.left() + 3);
        }
    }
    if (!picture_.note.isEmpty()) {
        QRectF nr(area.right() - kNoteWidth, area.top(), kNoteWidth, area.height());
        QFont nf = base;
        nf.setPixelSize(10);
        nf.setBold(true);
        p.setFont(nf);
        p.setPen(kText);
        p.drawText(nr.adjusted(4, 2, -2, -2), Qt::AlignCenter | Qt::TextWordWrap, picture_.note);
        // From here on the groups see only the space left of the note.
        area.setRight(nr.left());
    }
    if (picture_.groups.empty()) return;

    // Column width shared by all jumpers, except that a group keeps room for its caption.
    QFont captionFont = base;
    captionFont.setPixelSize(9);
    captionFont.setBold(true);
    const QFontMetrics captionMetrics(captionFont);
    const double gaps = kGroupGap * (static_cast<double>(picture_.groups.size()) - 1);
    double colW = 0;
    std::vector<bool> wide(picture_.groups.size(), false);
    // The first pass shares the width evenly and marks groups whose caption needs more than their
    // columns give; the second sets that caption width aside and shares out the rest. With 200
    // pixels, a lone jumper whose caption needs 70 and a group of four, a column is first 200 / 5
    // = 40, then (200 - 70) / 4 = 32.5.
    for (int pass = 0; pass < 2; ++pass) {
        double fixed = 0;
        int columns = 0;
        for (size_t i = 0; i < picture_.groups.size(); ++i) {
            const auto& g = picture_.groups[i];
            if (wide[i])
                fixed += captionMetrics.horizontalAdvance(g.caption) + 4;
            else
                columns += static_cast<int>(g.jumpers.size());
        }
        // At least 1, since columns is 0 when every group is wide.
        colW = (area.width() - gaps - fixed) / std::max(1, columns);
        for (size_t i = 0; i < picture_.groups.size(); ++i) {
            const auto& g = picture_.groups[i];
            wide[i] = captionMetrics.horizontalAdvance(g.caption) + 4 >
                      colW * static_cast<double>(g.jumpers.size());
        }
    }

    // Rows: group caption, jumper name, pins, second name.
    const double captionTop = area.top() + 1;
    const double nameTop = area.top() + 14;
    const double pinsCy = area.top() + area.height() * 0.52;
    // The lowest cap, in position B, ends 18 pixels below pinsCy, which leaves 3 before the second
    // name.
    const double aliasTop = pinsCy + kPitch + kPinSize + 3;

    QFont letter = base;
    letter.setPixelSize(9);
    double x = area.left();
    for (size_t gi = 0; gi < picture_.groups.size(); ++gi) {
        const auto& g = picture_.groups[gi];
        const double n = static_cast<double>(g.jumpers.size());
        const double gw = wide[gi] ? captionMetrics.horizontalAdvance(g.caption) + 4 : colW * n;
        // In a wide group the jumpers spread over the caption's width. For a group without jumpers
        // this divides by zero, but as a double, and the loop that uses jw does not run.
        const double jw = gw / n;
        if (!g.caption.isEmpty()) {
            // The caption width was measured at 9 pixels, so fitted may try 10 and drop back.
            p.setFont(fitted(base, g.caption, static_cast<int>(gw), 10, true));
            p.setPen(kCaption);
            p.drawText(QRectF(x, captionTop, gw, 12), Qt::AlignCenter, g.caption);
        }
        for (const auto& j : g.jumpers) {
            const double cx = x + jw / 2.0;
            p.setPen(kText);
            if (!j.name.isEmpty()) {
                p.setFont(fitted(base, j.name, static_cast<int>(jw) - 3, 10, true));
                p.drawText(QRectF(x, nameTop, jw, 12), Qt::AlignCenter, j.name);
            }
            drawJumper(p, cx, pinsCy, j.state, letter);
            if (!j.alias.isEmpty()) {
                // Set again because drawCap leaves its grey highlight pen on the painter.
                p.setPen(kText);
                p.setFont(fitted(base, j.alias, static_cast<int>(jw) - 3, 10, false));
                p.drawText(QRectF(x, aliasTop, jw, 12), Qt::AlignCenter, j.alias);
            }
            x += jw;
        }
        // The loop has already moved x by jw for each jumper, so only the gap is added.
        x += kGroupGap;
    }
}
