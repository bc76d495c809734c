// SPDX-License-Identifier: GPL-3.0-or-later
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
    // The address goes out as two characters; one typed digit is not an address yet. A
    // refusal leaves a running upload alone: it goes on with the fields it accepted, and its
    // end leaves the refusal on the bar.
    if (!upload::addressComplete(wiz.Addr->text())) {
        setStatusMessage("Enter a two-digit hex address first");
        setBarColor(QColor(Qt::red));
        UploadRefusalShown = Timer1->isActive();
        return;
    }
    SetTerminalConnection(false);
    applyLineSettings(LineSettings.baud);
    ComCtrl1.comClose();
    if (ComCtrl1.comOpen() != 0) {
        setStatusMessage(openFailureMessage("Error opening communications port"));
        setBarColor(QColor(Qt::red));
        recordUpload("not opened", statusMessage(), currentFields(*this));
        return;
    }
    if (Timer1->isActive())
        recordUpload("stopped", "Started over by another \"Send Configuration\"", UploadFields);
    UploadStep = 0;
    UploadIncomplete = false;
    UploadRefusalShown = false;
    // What goes out is what was accepted here: fields edited while the upload runs wait for
    // the next "Send Configuration".
    UploadFields = currentFields(*this);
    // A click during an upload starts the sequence over on the running timer.
    if (!Timer1->isActive()) Timer1->start();
    setStatusMessage("Sending Setup Parameters, Please Wait!!");
    setBarColor(QColor(0, 128, 0));
}

void TForm1::Timer1Timer() {
    const int step = UploadStep++;
    // A terminal connected while the upload runs owns the port now: the rest of the
    // sequence must not go out on its line, nor may the upload close it.
    const bool portIsOurs = !Term->isOpen();
    if (step < upload::LastStep) {
        for (char b : upload::stepBytes(step, UploadFields))
            if (!portIsOurs || ComCtrl1.comTxChar(b) != 1) UploadIncomplete = true;
    } else if (step == upload::LastStep) {
        if (portIsOurs) ComCtrl1.comClose();
        Timer1->stop();
        if (UploadIncomplete) {
            setBarColor(QColor(Qt::red));
            setStatusMessage("Upload incomplete - setup parameters were not all sent");
        } else if (!UploadRefusalShown) {
            setBarColor(QApplication::palette().color(QPalette::Button));
            setStatusMessage(kIdleMessage);
        }
        if (UploadIncomplete)
            recordUpload("incomplete", "Upload incomplete - setup parameters were not all sent",
                         UploadFields);
        else
            recordUpload("complete", "Setup parameters sent", UploadFields);
    }
}
