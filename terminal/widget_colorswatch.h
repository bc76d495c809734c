// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A colour swatch of the terminal's line settings page: a filled rectangle that a click, or
// Space or Enter while it has the focus, asks to change. Tab reaches it; a screen reader finds
// it as a button named by its label, with a press action.
#include <QFrame>

class TColorSwatch : public QFrame {
    Q_OBJECT
public:
    explicit TColorSwatch(QWidget* parent = nullptr);

signals:
    // A mouse button pressed on it, Space or Enter typed on it, or its press action.
    void activated();

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
};
