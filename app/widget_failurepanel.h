// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A failure's whole message under the page, wrapped to the window's width: the status bar cuts
// a long device path and its reason. Long paths break where they must, inside a word when no
// blank fits. Its accessible name is the message, as a label's is.
#include <QLabel>

class FailurePanel : public QLabel {
    Q_OBJECT
public:
    explicit FailurePanel(QWidget* parent = nullptr);

    // The height the whole message needs at `width`, frame and margins included.
    int heightForWidth(int width) const override;
    bool hasHeightForWidth() const override { return true; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    static constexpr int kMargin = 4;
};
