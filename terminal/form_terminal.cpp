// The terminal: connection, traffic, line settings page and status-bar menus.
#include <QComboBox>
#include <QPushButton>

#include "app/talvorinmain.h"

void TForm1::wireTerminal() {}

bool TForm1::SetTerminalConnection(bool connect) {
    TerminalConnected = false;
    if (connect) {
        ComCtrl1.setCOMport(LineSettings.port);
        ComCtrl1.setBaud(LineSettings.baud);
        ComCtrl1.setFlowCtl(LineSettings.flowControl);
        ComCtrl1.setStopBits(LineSettings.stopBits);
        ComCtrl1.setDataBits(LineSettings.dataBits);
        ComCtrl1.setParity(LineSettings.parity);
        if (ComCtrl1.comOpen() != 0) {
            setStatusMessage("Error Opening Port Check Settings");
            return false;
        }
        TerminalConnected = true;
        trm.BConnect->setText("Close Connection");
    }
    if (TerminalConnected) {
        setStatusMessage("Port Open - " + com.ComboPort->currentText() + "," +
                         com.ComboBaud->currentText() + ",N," + com.ComboData->currentText() +
                         "," + com.ComboStop->currentText());
    } else {
        ComCtrl1.comClose();
        trm.BConnect->setText("Connect");
        setStatusMessage("Port Closed");
    }
    return TerminalConnected;
}

void TForm1::BConnectClick() {}
void TForm1::RichEdit1KeyPress(char&) {}
void TForm1::TermTimerTimer() {}
void TForm1::ClearClick() {}
void TForm1::RichEdit1Enter() {}
void TForm1::RefreshTimer() {}
void TForm1::ComboPortChange() { SetTerminalConnection(false); }
void TForm1::ComboBaudChange() { SetTerminalConnection(false); }
void TForm1::ComboDataChange() {}
void TForm1::ComboStopChange() {}
void TForm1::CBEchoClick() {}
void TForm1::Shape1MouseDown() {}
void TForm1::Shape2MouseDown() {}
void TForm1::BFontSetClick() {}
void TForm1::SB1MouseDown(Qt::MouseButton, int, int) {}
void TForm1::SB1MouseUp(Qt::MouseButton, int, int) {}
void TForm1::COMClick(int) {}
void TForm1::aBAUDCLK(int) {}
