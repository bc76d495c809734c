// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The window's status bar: five panels of fixed widths (the last one the message), drawn on
// a background whose colour tells the state of the configuration upload. Assistive
// technology sees a status bar named by its message, its panels as children.
#include <QColor>
#include <QString>
#include <QWidget>
#include <functional>
#include <vector>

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
    std::vector<Panel> panels_;
    QColor color_;
};
