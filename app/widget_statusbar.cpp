// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/widget_statusbar.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionFrame>

#include "app/widget_statusbaraccessible.h"

TStatusBar::TStatusBar(QWidget* parent) : QWidget(parent) {
    panels_ = {{40, Qt::AlignCenter, true, "COM1"},
               {47, Qt::AlignCenter, true, "115200"},
               {0, Qt::AlignCenter, false, " "},
               {0, Qt::AlignCenter, false, " "},
               {290, Qt::AlignLeft | Qt::AlignVCenter, false,
                "Press \"Send Configuration\" to transmit setup parameters."}};
    color_ = palette().color(QPalette::Button);
    statusbaraccess::install();
}

QString TStatusBar::panelText(int i) const {
    return i >= 0 && i < panelCount() ? panels_[static_cast<size_t>(i)].text : QString();
}

void TStatusBar::setPanelText(int i, const QString& text) {
    if (i < 0 || i >= panelCount()) return;
    panels_[static_cast<size_t>(i)].text = text;
    statusbaraccess::panelChanged(this, i);
    if (i == panelCount() - 1) updateMessageTip();
    update();
}

QRect TStatusBar::panelRect(int i) const {
    int x = 0;
    for (int k = 0; k < i && k < panelCount(); ++k)
        x += panels_[static_cast<size_t>(k)].width;
    if (i < 0 || i >= panelCount()) return {};
    const int w = i == panelCount() - 1 ? width() - x : panels_[static_cast<size_t>(i)].width;
    return w > 0 ? QRect(x, 0, w, height()) : QRect();
}

int TStatusBar::panelWidth(int i) const {
    return i >= 0 && i < panelCount() ? panels_[static_cast<size_t>(i)].width : 0;
}

void TStatusBar::setPanelWidth(int i, int w) {
    if (i >= 0 && i < panelCount()) {
        panels_[static_cast<size_t>(i)].width = w;
        update();
    }
}

void TStatusBar::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    updateMessageTip();
}

void TStatusBar::updateMessageTip() {
    int x = 0;
    for (int i = 0; i + 1 < panelCount(); ++i)
        x += panels_[static_cast<size_t>(i)].width;
    // The text area of the last panel, as paintEvent lays it out.
    const int room = width() - x - 2 - 6;
    const QString& text = panels_.back().text;
    setToolTip(fontMetrics().horizontalAdvance(text) > room ? text : QString());
}

void TStatusBar::setColor(const QColor& c) {
    color_ = c;
    update();
}

void TStatusBar::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), color_);
    // Text stays readable on the green and red bars.
    bool dark = color_.lightness() < 140;
    int x = 0;
    for (int i = 0; i < panelCount(); ++i) {
        const Panel& pn = panels_[static_cast<size_t>(i)];
        bool last = i == panelCount() - 1;
        int w = last ? width() - x : pn.width;
        if (w <= 0) continue;
        QRect r(x, 1, w - 2, height() - 2);
        p.setPen(palette().color(pn.raised ? QPalette::Light : QPalette::Mid));
        p.drawLine(r.topLeft(), r.topRight());
        p.drawLine(r.topLeft(), r.bottomLeft());
        p.setPen(palette().color(pn.raised ? QPalette::Mid : QPalette::Light));
        p.drawLine(r.bottomLeft(), r.bottomRight());
        p.drawLine(r.topRight(), r.bottomRight());
        p.setPen(dark ? Qt::white : palette().color(QPalette::WindowText));
        p.drawText(r.adjusted(3, 0, -3, 0), static_cast<int>(pn.align), pn.text);
        x += pn.width;
    }
}

void TStatusBar::mousePressEvent(QMouseEvent* e) {
    if (onMouseDown)
        onMouseDown(e->button(), static_cast<int>(e->position().x()),
                    static_cast<int>(e->position().y()));
}

void TStatusBar::mouseReleaseEvent(QMouseEvent* e) {
    if (onMouseUp)
        onMouseUp(e->button(), static_cast<int>(e->position().x()),
                  static_cast<int>(e->position().y()));
}
