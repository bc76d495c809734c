// SPDX-License-Identifier: GPL-3.0-or-later
#include "terminal/widget_colorswatch.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QPainter>
#include <QPen>

namespace {
// A button to assistive technology: its name comes from its label (the label's buddy).
class SwatchAccessible : public QAccessibleWidget {
public:
    explicit SwatchAccessible(TColorSwatch* w) : QAccessibleWidget(w, QAccessible::Button) {
        addControllingSignal(QStringLiteral("activated()"));
    }
    // The press action goes in front of the names the base class offers, which stay available
    // because doAction passes any other name on.
    QStringList actionNames() const override {
        QStringList names = QAccessibleWidget::actionNames();
        names.prepend(pressAction());
        return names;
    }
    void doAction(const QString& name) override {
        if (name == pressAction())
            emit static_cast<TColorSwatch*>(widget())->activated();
        else
            QAccessibleWidget::doAction(name);
    }
};

// Qt offers a class name with the object. Only this class's name matches, which is what makes the
// cast hold; null leaves every other widget to other factories.
QAccessibleInterface* swatchAccessible(const QString& key, QObject* o) {
    if (key == QLatin1String("TColorSwatch") && o && o->isWidgetType())
        return new SwatchAccessible(static_cast<TColorSwatch*>(o));
    return nullptr;
}
} // namespace

TColorSwatch::TColorSwatch(QWidget* parent) : QFrame(parent) {
    // The static's initializer runs once, with the first swatch, so the factory is installed a
    // single time however many swatches are made.
    static const bool installed = (QAccessible::installFactory(swatchAccessible), true);
    (void)installed;
    setFocusPolicy(Qt::StrongFocus);
}

void TColorSwatch::mousePressEvent(QMouseEvent* e) {
    e->accept();
    emit activated();
}

void TColorSwatch::keyPressEvent(QKeyEvent* e) {
    switch (e->key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        e->accept();
        emit activated();
        return;
    default:
        QFrame::keyPressEvent(e);
    }
}

void TColorSwatch::paintEvent(QPaintEvent* e) {
    QFrame::paintEvent(e);
    if (!hasFocus()) return;
    // The focus shows on any colour: a dotted black line over a white one, inside the frame.
    QPainter p(this);
    // A 1-pixel outline covers one pixel more than the rectangle's width, hence 3 off the right
    // and bottom against 2: contents 20 wide paint columns 2 to 17, leaving 2 free on either side.
    const QRect r = contentsRect().adjusted(2, 2, -3, -3);
    p.setPen(QPen(Qt::white, 1));
    p.drawRect(r);
    p.setPen(QPen(Qt::black, 1, Qt::DotLine));
    p.drawRect(r);
}
