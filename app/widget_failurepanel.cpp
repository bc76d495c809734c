// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/widget_failurepanel.h"

#include <QPainter>
#include <QTextLayout>
#include <algorithm>
#include <cmath>

namespace {
// Lays `text` out in lines of at most `width` pixels; the lines' total height.
qreal layoutText(QTextLayout& layout, const QString& text, const QFont& font, int width) {
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setText(text);
    layout.setFont(font);
    layout.setTextOption(option);
    // y carries the top of the next line, so after the loop it is the sum of all line heights;
    // empty text still lays out one line.
    qreal y = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        // In a panel narrower than its frame and margins the caller's width is zero or negative;
        // the floor keeps the line width positive.
        line.setLineWidth(std::max(1, width));
        line.setPosition(QPointF(0, y));
        y += line.height();
    }
    layout.endLayout();
    return y;
}
} // namespace

FailurePanel::FailurePanel(QWidget* parent) : QLabel(parent) {
    setObjectName("FailurePanel");
    setFrameShape(QFrame::Box);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(255, 236, 236));
    pal.setColor(QPalette::WindowText, QColor(128, 0, 0));
    setPalette(pal);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

// Takes the frame and margins off both sides, lays the text out in what is left and adds them back
// vertically. With a frame of 1, a width of 300 leaves 290; two lines of 15 then need 30 + 10 =
// 40.
int FailurePanel::heightForWidth(int width) const {
    const int inner = width - 2 * (frameWidth() + kMargin);
    QTextLayout layout;
    const qreal h = layoutText(layout, text(), font(), inner);
    return static_cast<int>(std::ceil(h)) + 2 * (frameWidth() + kMargin);
}

QSize FailurePanel::sizeHint() const {
    // The hint follows the current width, so its height fits the text as now wrapped.
    const int w = std::max(width(), 100);
    return {w, heightForWidth(w)};
}

QSize FailurePanel::minimumSizeHint() const {
    return sizeHint();
}

void FailurePanel::paintEvent(QPaintEvent* e) {
    QFrame::paintEvent(e); // the frame; the text is drawn here, wrapped anywhere if need be
    QPainter p(this);
    p.setPen(palette().color(QPalette::WindowText));
    const int inset = frameWidth() + kMargin;
    QTextLayout layout;
    // The inset and layout must match heightForWidth, or the last lines would fall outside the
    // panel.
    layoutText(layout, text(), font(), width() - 2 * inset);
    layout.draw(&p, QPointF(inset, inset));
}
