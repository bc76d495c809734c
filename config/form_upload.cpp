// The configuration upload: a timed byte sequence, one step per Timer1 tick.
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QTimer>

#include "app/talvorinmain.h"
#include "config/upload.h"

namespace {
const char* const kIdleMessage = "Press \"Send Configuration\" to transmit setup parameters.";

upload::Fields currentFields(const TForm1& f) {
    upload::Fields v;
    v.baudCode = f.WizardBaudCode;
    v.parityCode = f.ParityCode;
    v.timeOut = f.wiz.TimeOut->text();
    v.atCh = f.wiz.AtCh->text();
    v.addr = f.wiz.Addr->text();
    v.altMode = f.wiz.ALTMODECHECK->isChecked();
    return v;
}
} // namespace

void TForm1::SendConfigClick() {
    // The address goes out as two characters; one typed digit is not an address yet.
    if (!upload::addressComplete(wiz.Addr->text())) {
        setStatusMessage("Enter a two-digit hex address first");
        setBarColor(QColor(Qt::red));
        return;
    }
    SetTerminalConnection(false);
    applyLineSettings(LineSettings.baud);
    ComCtrl1.comClose();
    if (ComCtrl1.comOpen() != 0) {
        setStatusMessage(openFailureMessage("Error opening communications port"));
        setBarColor(QColor(Qt::red));
        return;
    }
    UploadStep = 0;
    UploadIncomplete = false;
    // A click during an upload starts the sequence over on the running timer.
    if (!Timer1->isActive()) Timer1->start();
    setStatusMessage("Sending Setup Parameters, Please Wait!!");
    setBarColor(QColor(0, 128, 0));
}

void TForm1::Timer1Timer() {
    const int step = UploadStep++;
    // A terminal connected while the upload runs owns the port now: the rest of the
    // sequence must not go out on its line, nor may the upload close it.
    const bool portIsOurs = !TerminalConnected;
    if (step < upload::LastStep) {
        // Each step reads the fields as they stand now.
        for (char b : upload::stepBytes(step, currentFields(*this)))
            if (!portIsOurs || ComCtrl1.comTxChar(b) != 1) UploadIncomplete = true;
    } else if (step == upload::LastStep) {
        if (portIsOurs) ComCtrl1.comClose();
        Timer1->stop();
        if (UploadIncomplete) {
            setBarColor(QColor(Qt::red));
            setStatusMessage("Upload incomplete - setup parameters were not all sent");
        } else {
            setBarColor(QApplication::palette().color(QPalette::Button));
            setStatusMessage(kIdleMessage);
        }
    }
}
