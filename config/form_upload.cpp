// SPDX-License-Identifier: GPL-3.0-or-later
// The configuration upload: a timed byte sequence, one step per Timer1 tick.
#include <QApplication>
#include <QCheckBox>
#include <QDateTime>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <algorithm>
#include <chrono>

#include "app/talvorinmain.h"
#include "config/unitrecord.h"
#include "config/upload.h"
#include "config/uploadoutcome.h"
#include "terminal/portmap.h"
#include "terminal/shownreason.h"

namespace {
const char* const kIdleMessage =
    QT_TRANSLATE_NOOP("TForm1", "Press \"Send Configuration\" to transmit setup parameters.");
const char* const kIncomplete =
    QT_TRANSLATE_NOOP("TForm1", "Upload incomplete - setup parameters were not all sent");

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

long long monotonicMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}
} // namespace

void TForm1::SendConfigClick() {
    // The address goes out as two characters; one typed digit is not an address yet. A
    // refusal leaves a running upload alone: it goes on with the fields it accepted, and its
    // end leaves the refusal on the bar.
    if (!upload::addressComplete(wiz.Addr->text())) {
        setStatusMessage(tr("Enter a two-digit hex address first"));
        setBarColor(QColor(Qt::red));
        UploadRefusalShown = Timer1->isActive();
        if (!UploadRefusalShown)
            setUploadOutcome(tr("Not sent: enter a two-digit hex address first"));
        return;
    }
    // A second click while the port is being checked waits for the same check.
    if (WizardOpener->checking()) return;
    SetTerminalConnection(false);
    applyLineSettings(LineSettings.baud);
    ComCtrl1.comClose();
    switch (WizardOpener->open()) {
    case terminal::PortOpener::Result::Opened:
        return startUpload(currentFields(*this));
    case terminal::PortOpener::Result::Failed:
        return uploadNotOpened(currentFields(*this));
    case terminal::PortOpener::Result::Checking:
        break;
    }
    WizardOpeningTest = false;
    // A running upload's line is closed: it ends here, and the new one starts after the check.
    if (Timer1->isActive()) {
        Timer1->stop();
        recordUpload("stopped", "Started over by another \"Send Configuration\"", UploadFields);
    }
    UploadFields = currentFields(*this);
    const std::string port = ComCtrl1.getPortName();
    setStatusMessage(portmap::checkingPortText(QString::fromStdString(port),
                                               QString::fromStdString(ComCtrl1.devicePath(port))));
}

void TForm1::wizardOpenFinished(bool opened) {
    if (WizardOpeningTest)
        testOpenFinished(opened);
    else
        uploadOpenFinished(opened);
}

void TForm1::cancelWizardOpen() {
    if (!WizardOpener->checking()) return;
    WizardOpener->cancel();
    if (WizardOpeningTest && TestUndo) TestUndo();
    TestUndo = nullptr;
}

void TForm1::uploadOpenFinished(bool opened) {
    if (opened)
        startUpload(UploadFields);
    else
        uploadNotOpened(UploadFields);
}

void TForm1::uploadNotOpened(const upload::Fields& f) {
    setStatusMessage(openFailureMessage(tr("Error opening communications port")));
    setBarColor(QColor(Qt::red));
    // The record keeps the English text, whatever the window's language.
    const std::string port = ComCtrl1.getPortName();
    const QString detail =
        portmap::openFailureText("Error opening communications port", QString::fromStdString(port),
                                 QString::fromStdString(ComCtrl1.devicePath(port)),
                                 QString::fromStdString(ComCtrl1.openFailure()), false);
    uploadEnded("not opened", detail,
                tr("the port did not open (%1)")
                    .arg(portmap::shownReason(QString::fromStdString(ComCtrl1.openFailure()))),
                f);
}

void TForm1::startUpload(const upload::Fields& f) {
    if (Timer1->isActive())
        recordUpload("stopped", "Started over by another \"Send Configuration\"", UploadFields);
    UploadStep = 0;
    UploadLastStepWritten = 0;
    UploadIncomplete = false;
    UploadRefusalShown = false;
    UploadPauses = {};
    // What goes out is what was accepted by the click: fields edited while the upload runs
    // wait for the next "Send Configuration".
    UploadFields = f;
    // A click during an upload starts the sequence over on the running timer.
    if (!Timer1->isActive()) Timer1->start();
    setStatusMessage(tr("Sending Setup Parameters, Please Wait!!"));
    setBarColor(QColor(0, 128, 0));
    setUploadOutcome(tr("Sending to %1 since %2...")
                         .arg(QString::fromStdString(ComCtrl1.getPortName()),
                              QTime::currentTime().toString("HH:mm")));
}

void TForm1::Timer1Timer() {
    const int step = UploadStep++;
    // A terminal connected while the upload runs owns the port now: the rest of the
    // sequence must not go out on its line, nor may the upload close it.
    const bool portIsOurs = !Term->isOpen();
    if (step < upload::LastStep) {
        const std::string bytes = upload::stepBytes(step, UploadFields);
        // The window may have been held up (a stopped process, a loaded machine, a long
        // handler): a unit that waited over a second for this byte has dropped the upload.
        if (!bytes.empty())
            if (auto pause = UploadPauses.overLimit(monotonicMs())) return uploadHeldUp(*pause);
        for (char b : bytes) {
            const long long start = monotonicMs();
            const bool written = portIsOurs && ComCtrl1.comTxChar(b) == 1;
            // A network port's connection that ended: said at once, not at the sequence's end.
            if (!written && portIsOurs && !ComCtrl1.lineLostReason().empty())
                return uploadConnectionLost(step);
            if (auto pause = UploadPauses.afterWrite(written, start, monotonicMs()))
                return uploadHeldUp(*pause);
            if (!written) UploadIncomplete = true;
            if (written) UploadLastStepWritten = step + 1;
        }
    } else if (step == upload::LastStep) {
        if (portIsOurs) ComCtrl1.comClose();
        Timer1->stop();
        if (UploadIncomplete) {
            setBarColor(QColor(Qt::red));
            setStatusMessage(tr(kIncomplete));
        } else if (!UploadRefusalShown) {
            setBarColor(QApplication::palette().color(QPalette::Button));
            setStatusMessage(tr(kIdleMessage));
        }
        if (UploadIncomplete)
            uploadEnded("incomplete", kIncomplete, tr("setup parameters were not all sent"),
                        UploadFields);
        else
            uploadEnded("complete", "Setup parameters sent", QString(), UploadFields);
    }
}

void TForm1::uploadHeldUp(long long pauseMs) {
    if (!Term->isOpen()) ComCtrl1.comClose();
    Timer1->stop();
    UploadStep = upload::LastStep + 1;
    const QString held = "the window was held up for " + upload::pauseText(pauseMs, false);
    const QString text = "Upload stopped - " + held +
                         "; the unit gives up after 1 s: press \"Send Configuration\" again";
    setBarColor(QColor(Qt::red));
    setStatusMessage(tr("Upload stopped - the window was held up for %1; the unit gives up after "
                        "1 s: press \"Send Configuration\" again")
                         .arg(upload::pauseText(pauseMs)));
    // The record keeps the English text, whatever the window's language.
    uploadEnded("stopped", text,
                tr("the window was held up for %1; press \"Send Configuration\" again")
                    .arg(upload::pauseText(pauseMs)),
                UploadFields);
}

void TForm1::uploadConnectionLost(int step) {
    const QString why = QString::fromStdString(ComCtrl1.lineLostReason());
    ComCtrl1.comClose();
    Timer1->stop();
    UploadStep = upload::LastStep + 1;
    const QString written =
        UploadLastStepWritten > 0
            ? QString("step %1 of 15 was the last written").arg(UploadLastStepWritten)
            : QString("nothing was written");
    const QString reason = why + " at step " + QString::number(step + 1) + " of 15; " + written;
    const QString text = QString(kIncomplete) + " - " + reason + "; the unit keeps its old setup";
    const QString shownWritten =
        UploadLastStepWritten > 0
            ? tr("step %1 of 15 was the last written").arg(UploadLastStepWritten)
            : tr("nothing was written");
    const QString shownReason =
        tr("%1 at step %2 of 15; %3")
            .arg(portmap::shownReason(why), QString::number(step + 1), shownWritten);
    setBarColor(QColor(Qt::red));
    setStatusMessage(tr("%1 - %2; the unit keeps its old setup").arg(tr(kIncomplete), shownReason));
    // The record keeps the English text, whatever the window's language.
    uploadEnded("incomplete", text, shownReason, UploadFields);
}

void TForm1::uploadEnded(const QString& result, const QString& detail, const QString& reason,
                         const upload::Fields& f) {
    recordUpload(result, detail, f);
    unitrecord::Record r;
    r.time = unitrecord::timeText(QDateTime::currentDateTime());
    r.port = QString::fromStdString(ComCtrl1.getPortName());
    unitrecord::setFields(r, f);
    r.result = result;
    setUploadOutcome(upload::outcomeLine(r, reason));
}

void TForm1::setUploadOutcome(const QString& text) {
    QLabel* line = wiz.UploadOutcome;
    // The line takes up to four lines of text, its design height at least; what does not fit
    // in them ends in "...".
    const QFontMetrics metrics = line->fontMetrics();
    const int designHeight = line->height() - OutcomeRoom;
    const int wanted = metrics
                           .boundingRect(QRect(0, 0, line->contentsRect().width(), 1 << 20),
                                         Qt::TextWordWrap, text)
                           .height() +
                       line->height() - line->contentsRect().height();
    setParameterPanelRoom(AddrNoteRoom,
                          std::max(designHeight, std::min(wanted, 4 * metrics.lineSpacing())) -
                              designHeight);
    const QRect room(QPoint(0, 0), line->contentsRect().size());
    QString shown = text;
    for (int width = 3 * room.width();
         metrics.boundingRect(room, Qt::TextWordWrap, shown).height() > room.height() && width > 0;
         width -= 10)
        shown = metrics.elidedText(text, Qt::ElideRight, width);
    line->setText(shown);
    line->setToolTip(shown == text ? QString() : text);
    line->setAccessibleName(text);
}
