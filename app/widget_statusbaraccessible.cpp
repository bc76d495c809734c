// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/widget_statusbaraccessible.h"

#include <QAccessibleWidget>
#include <QPointer>
#include <vector>

#include "app/widget_statusbar.h"

namespace {

// One panel of the bar. Panels are no objects of their own, so their interfaces are
// registered by the bar's interface and go with it.
class PanelAccessible : public QAccessibleInterface {
public:
    PanelAccessible(TStatusBar* bar, int index) : bar_(bar), index_(index) {}

    bool isValid() const override { return bar_ && index_ < bar_->panelCount(); }
    // Null also marks a plain panel for panelChanged, which tells it from a button that way.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return parent() ? parent()->window() : nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override {
        // Asks for the bar's registered interface each time instead of keeping a pointer to it.
        return bar_ ? QAccessible::queryAccessibleInterface(bar_.data()) : nullptr;
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override {
        return isValid() && t == QAccessible::Name ? bar_->panelText(index_) : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        if (!isValid()) return {};
        const QRect r = bar_->panelRect(index_);
        return QRect(bar_->mapToGlobal(r.topLeft()), r.size());
    }
    QAccessible::Role role() const override { return QAccessible::StaticText; }
    QAccessible::State state() const override {
        QAccessible::State s;
        s.readOnly = true;
        // A panel of width 0 remains a child, marked invisible, so child indexes stay equal to
        // panel numbers.
        s.invisible = !isValid() || !bar_->isVisible() || bar_->panelRect(index_).isEmpty();
        return s;
    }

private:
    // Turns null when the bar is destroyed, so an interface still held by a client reports itself
    // invalid instead of reading a dead widget.
    QPointer<TStatusBar> bar_;
    int index_;
};

class StatusBarAccessible : public QAccessibleWidget {
public:
    explicit StatusBarAccessible(TStatusBar* bar)
        : QAccessibleWidget(bar, QAccessible::StatusBar) {}
    ~StatusBarAccessible() override {
        // Registration handed these interfaces to Qt's cache, so they are removed by id, not
        // deleted directly.
        for (QAccessible::Id id : panels_)
            QAccessible::deleteAccessibleInterface(id);
    }

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) return bar()->panelText(bar()->panelCount() - 1);
        return QAccessibleWidget::text(t);
    }
    int childCount() const override { return bar()->panelCount(); }
    QAccessibleInterface* child(int index) const override {
        if (index < 0 || index >= childCount()) return nullptr;
        // A panel with a menu is its button, which speaks for itself.
        if (TStatusBarButton* b = bar()->panelButton(index))
            return QAccessible::queryAccessibleInterface(b);
        // Fills the list up to the index asked for, so that entry k is always panel k. If child(3)
        // comes first, entries 0 to 3 are made, even for panels that have a button; those entries
        // go unused while the button exists.
        while (static_cast<int>(panels_.size()) <= index)
            panels_.push_back(QAccessible::registerAccessibleInterface(
                new PanelAccessible(bar(), static_cast<int>(panels_.size()))));
        return QAccessible::accessibleInterface(panels_[static_cast<size_t>(index)]);
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        for (int i = 0; i < childCount(); ++i)
            if (this->child(i) == child) return i;
        return -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        const QPoint local = bar()->mapFromGlobal(QPoint(x, y));
        // The point comes in screen pixels and is compared in the bar's own. The empty rectangle
        // of a panel without width contains no point, so such a panel is never hit.
        for (int i = 0; i < childCount(); ++i)
            if (bar()->panelRect(i).contains(local)) return child(i);
        return nullptr;
    }

private:
    // The cast holds because the factory makes this interface only for a widget whose class name
    // matched.
    TStatusBar* bar() const { return static_cast<TStatusBar*>(widget()); }
    mutable std::vector<QAccessible::Id> panels_;
};

statusbaraccess::Notifier notifier = &QAccessible::updateAccessibility;

QAccessibleInterface* factory(const QString& className, QObject* object) {
    if (className == QLatin1String("TStatusBar") && object && object->isWidgetType())
        return new StatusBarAccessible(static_cast<TStatusBar*>(object));
    // Null lets Qt go on to other factories, as it must for every other class.
    return nullptr;
}

} // namespace

namespace statusbaraccess {

void install() {
    // The static's initializer runs once, so the factory is installed a single time however many
    // bars are constructed.
    static const bool installed = [] {
        QAccessible::installFactory(factory);
        return true;
    }();
    (void)installed;
}

Notifier setNotifier(Notifier n) {
    const Notifier old = notifier;
    // Null restores Qt's own function; the returned old value lets a caller put back what was
    // there.
    notifier = n ? n : &QAccessible::updateAccessibility;
    return old;
}

void panelChanged(TStatusBar* bar, int panel) {
    // With no assistive technology active, the default notifier returns here before any interface
    // is created; a replaced notifier gets its events regardless.
    if (!QAccessible::isActive() && notifier == &QAccessible::updateAccessibility) return;
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(bar);
    if (!iface) return;
    QAccessibleInterface* p = iface->child(panel);
    // A button tells of its new text itself.
    if (p && !p->object()) {
        QAccessibleEvent changed(p, QAccessible::NameChanged);
        notifier(&changed);
    }
    // The bar's name is the last panel's text, so a new message sends two events, one for the
    // panel and one for the bar. A change to a panel with a button that is not the last sends none
    // from here.
    if (panel == bar->panelCount() - 1) {
        QAccessibleEvent renamed(bar, QAccessible::NameChanged);
        notifier(&renamed);
    }
}

} // namespace statusbaraccess
