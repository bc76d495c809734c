// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A programming-mode picture: jumpers drawn as pins with or without their caps, with their
// names, an optional legend at the left and an optional note at the right.
#include <QWidget>

#include "test/jumperpictures.h"

class TJumperPicture : public QWidget {
    Q_OBJECT
public:
    TJumperPicture(const jumperpics::Picture& picture, QWidget* parent = nullptr);
    const jumperpics::Picture& picture() const { return picture_; }

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    jumperpics::Picture picture_;
};
