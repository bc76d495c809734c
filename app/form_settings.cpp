// Start-up and close of the main window: the start state and the settings file.
#include <QComboBox>
#include <QGuiApplication>
#include <QScreen>

#include "app/talvorinmain.h"
#include "app/widget_statusbar.h"

void TForm1::FormCreate() {
    wiz.ComboBox1->setCurrentIndex(0);
    ComboBox1Change();
    jmp.UnitType->setCurrentIndex(0);
    UnitTypeChange();
    TerminalSizeChanged = true;
    setStatusPanel(0, com.ComboPort->currentText());
    setStatusPanel(1, com.ComboBaud->currentText());
    ComboBaudChange();
    ComboPortChange();
    LineSettings.flowControl = 3;
    LineSettings.parity = 0;
    setBarColor(QGuiApplication::palette().color(QPalette::Button));
    setOuterSize(wiz.Panel3->x() + wiz.Panel3->width() + 20,
                 wiz.Panel3->y() + wiz.Panel3->height() + 85);
    if (QScreen* s = QGuiApplication::primaryScreen()) {
        QRect a = s->availableGeometry();
        move(a.x() + (a.width() - width()) / 2, a.y() + (a.height() - height()) / 2);
    }
}

void TForm1::FormClose() {}
