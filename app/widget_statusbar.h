// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The window's status bar: five panels of fixed widths (the last one the message), drawn on
// a background whose colour tells the state of the configuration upload. A panel given a menu
// is also a button in the Tab order. Assistive technology sees a status bar named by its
// message, its panels as children: static texts, and buttons with a menu.
#include <QColor>
#include <QString>
#include <QToolButton>
#include <QWidget>
#include <array>
#include <functional>
#include <vector>

class QMenu;

// A panel of the bar that opens a menu from the keyboard: Space, Enter or Alt+Down. The bar
// draws the panel; the button adds only a focus frame, so it looks like the panels beside it.
// The mouse passes through to the bar, whose press opens the menu at the pointer.
class TStatusBarButton : public QToolButton {
    Q_OBJECT
public:
    explicit TStatusBarButton(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent*) override;
    void keyPressEvent(QKeyEvent* e) override;
};

class TStatusBar : public QWidget {
    Q_OBJECT
public:
    struct Panel {
        int width;
        Qt::Alignment align;
        bool raised;
        QString text;
    };
    explicit TStatusBar(QWidget* parent = nullptr);

    int panelCount() const { return static_cast<int>(panels_.size()); }
    QString panelText(int i) const;
    void setPanelText(int i, const QString& text);
    // Where panel `i` lies in the bar; empty when it has no width.
    QRect panelRect(int i) const;
    int panelWidth(int i) const;
    void setPanelWidth(int i, int w);
    // Makes panel `i` (0 or 1) a button that opens `menu`, named `name` for tests and tools.
    void setPanelMenu(int i, QMenu* menu, const QString& name);
    // The button of panel `i`; null when the panel has no menu.
    TStatusBarButton* panelButton(int i) const;
    QColor color() const { return color_; }
    void setColor(const QColor& c);

    // Mouse presses and releases, in the bar's own pixels.
    std::function<void(Qt::MouseButton, int x, int y)> onMouseDown;
    std::function<void(Qt::MouseButton, int x, int y)> onMouseUp;

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    // A message that its panel cuts is the bar's tooltip in full; a whole one needs none.
    void updateMessageTip();
    void placeButtons();
    std::vector<Panel> panels_;
    QColor color_;
    std::array<TStatusBarButton*, 2> buttons_{};
};
