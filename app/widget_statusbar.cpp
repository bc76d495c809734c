// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/widget_statusbar.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionFrame>

#include "app/widget_statusbaraccessible.h"

// Draws a row of text panels in one widget and lays invisible menu buttons over some of them for
// keyboard use. The panel list holds the widths and texts that painting, panel rectangles, the
// tooltip and the accessible interfaces read. A text change goes to the list first, then to the
// panel's button, to assistive technology and to the tooltip. A change of width or size moves the
// buttons, which take their places from the same rectangles. Mouse events reach the bar alone,
// which hands them to two optional callbacks.
TStatusBarButton::TStatusBarButton(QWidget* parent) : QToolButton(parent) {
    // Not an instant popup: Qt's accessibility offers "ShowMenu" of one but does not act on it.
    // A press (Space, or a screen reader's "Press") opens the menu as well.
    setPopupMode(QToolButton::MenuButtonPopup);
    setFocusPolicy(Qt::TabFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    connect(this, &QToolButton::clicked, this, &QToolButton::showMenu);
}

void TStatusBarButton::paintEvent(QPaintEvent*) {
    if (!hasFocus()) return;
    QPainter p(this);
    p.setPen(QPen(palette().color(QPalette::Highlight), 1, Qt::SolidLine));
    // Keeps the frame inside the bevel the bar draws: in a panel 40 wide it runs from x 3 to 35,
    // between bevel lines at 0 and 37.
    p.drawRect(rect().adjusted(3, 4, -5, -5));
}

void TStatusBarButton::keyPressEvent(QKeyEvent* e) {
    // The keypad's own Enter carries KeypadModifier, so that flag is masked out; with Ctrl or
    // Shift held, Enter goes on to the base class.
    const bool enter = (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) &&
                       (e->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    const bool altDown =
        e->key() == Qt::Key_Down && (e->modifiers() & ~Qt::KeypadModifier) == Qt::AltModifier;
    if (enter || altDown) {
        showMenu();
        return;
    }
    QToolButton::keyPressEvent(e); // Space clicks, which opens the menu
}

TStatusBar::TStatusBar(QWidget* parent) : QWidget(parent) {
    // The last width is not used for layout, as that panel takes the rest of the bar: in a bar of
    // 500 it starts at 40 + 47 = 87 and is 413 wide. The two panels of width 0 stay hidden until
    // setPanelWidth widens them.
    panels_ = {{40, Qt::AlignCenter, true, "COM1"},
               {47, Qt::AlignCenter, true, "115200"},
               {0, Qt::AlignCenter, false, " "},
               {0, Qt::AlignCenter, false, " "},
               {290, Qt::AlignLeft | Qt::AlignVCenter, false,
                QCoreApplication::translate(
                    "TForm1", "Press \"Send Configuration\" to transmit setup parameters.")}};
    color_ = palette().color(QPalette::Button);
    statusbaraccess::install();
}

QString TStatusBar::panelText(int i) const {
    return i >= 0 && i < panelCount() ? panels_[static_cast<size_t>(i)].text : QString();
}

void TStatusBar::setPanelText(int i, const QString& text) {
    if (i < 0 || i >= panelCount()) return;
    // The text must be stored before the calls below, since the accessible interfaces and the
    // tooltip read it from here.
    panels_[static_cast<size_t>(i)].text = text;
    if (TStatusBarButton* b = panelButton(i)) b->setText(text);
    statusbaraccess::panelChanged(this, i);
    if (i == panelCount() - 1) updateMessageTip();
    update();
}

QRect TStatusBar::panelRect(int i) const {
    int x = 0;
    for (int k = 0; k < i && k < panelCount(); ++k)
        x += panels_[static_cast<size_t>(k)].width;
    if (i < 0 || i >= panelCount()) return {};
    // A bar too narrow for the fixed panels leaves the last one zero or less, which gives an empty
    // rectangle.
    const int w = i == panelCount() - 1 ? width() - x : panels_[static_cast<size_t>(i)].width;
    return w > 0 ? QRect(x, 0, w, height()) : QRect();
}

int TStatusBar::panelWidth(int i) const {
    return i >= 0 && i < panelCount() ? panels_[static_cast<size_t>(i)].width : 0;
}

void TStatusBar::setPanelWidth(int i, int w) {
    if (i >= 0 && i < panelCount()) {
        panels_[static_cast<size_t>(i)].width = w;
        placeButtons();
        update();
    }
}

void TStatusBar::setPanelMenu(int i, QMenu* menu, const QString& name) {
    // The limit is the size of the button array, not the number of panels, so an index of 2 or
    // more is ignored.
    if (i < 0 || i >= static_cast<int>(buttons_.size())) return;
    auto*& b = buttons_[static_cast<size_t>(i)];
    // A second call for the same panel reuses its button and replaces the menu and name. The bar,
    // as parent, deletes the button; setMenu does not take ownership of the menu.
    if (!b) b = new TStatusBarButton(this);
    b->setObjectName(name);
    b->setMenu(menu);
    b->setText(panelText(i));
    placeButtons();
}

TStatusBarButton* TStatusBar::panelButton(int i) const {
    return i >= 0 && i < static_cast<int>(buttons_.size()) ? buttons_[static_cast<size_t>(i)]
                                                           : nullptr;
}

void TStatusBar::placeButtons() {
    for (size_t i = 0; i < buttons_.size(); ++i)
        if (TStatusBarButton* b = buttons_[i]) {
            const QRect r = panelRect(static_cast<int>(i));
            b->setGeometry(r);
            // Hiding the button of a panel without width also takes it out of the Tab order.
            b->setVisible(!r.isEmpty());
        }
}

void TStatusBar::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    placeButtons();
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
        // Skipping a panel of width 0 also skips the addition to x, which would add nothing.
        if (w <= 0) continue;
        QRect r(x, 1, w - 2, height() - 2);
        // Light on the top and left with dark on the bottom and right looks raised; the colours
        // swapped look sunken.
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
    // Without a callback the press does nothing. The base class is not called, so the event stays
    // accepted and does not go on to the parent widget.
    if (onMouseDown)
        onMouseDown(e->button(), static_cast<int>(e->position().x()),
                    static_cast<int>(e->position().y()));
}

void TStatusBar::mouseReleaseEvent(QMouseEvent* e) {
    if (onMouseUp)
        onMouseUp(e->button(), static_cast<int>(e->position().x()),
                  static_cast<int>(e->position().y()));
}
