// SPDX-License-Identifier: GPL-3.0-or-later
// The record of units set up: what an upload appends, and the "Configured Units" dialog.
#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>

#include "app/fsname.h"
#include "app/talvorinmain.h"
#include "config/unitrecord.h"
#include "config/widget_siteplandialog.h"
#include "terminal/portmap.h"
#include "terminal/widget_configuredunits.h"

QString TForm1::unitRecordPath() const {
    const QString exe = fsname::executable();
    return unitrecord::recordPath(
        Ini.path(),
        settingsloc::lookAround(fsname::folderOf(exe), QFileInfo(exe).completeBaseName()),
        fsname::fromBytes(qgetenv("XDG_DATA_HOME")));
}

void TForm1::recordUpload(const QString& result, const QString& detail, const upload::Fields& f) {
    unitrecord::Record r;
    r.time = unitrecord::timeText(QDateTime::currentDateTime());
    r.source = "window";
    r.method = wiz.ComboBox1->currentText();
    r.model = r.method.section(" - ", 0, 0).trimmed();
    const std::string port = ComCtrl1.getPortName();
    r.port = QString::fromStdString(port);
    r.device = QString::fromStdString(ComCtrl1.devicePath(port));
    const std::vector<SerialDevice> devices = deviceLister ? deviceLister() : decltype(devices){};
    if (const SerialDevice* d = portmap::findDevice(r.device, devices))
        r.adapter = QString::fromStdString(d->description);
    unitrecord::setFields(r, f);
    r.result = result;
    r.detail = detail;
    r.plan = PlanRow.plan;
    r.unit = PlanRow.unit;
    // A plan's row is set up once: later uploads are the plan's only when a row is chosen
    // again. One that did not complete keeps the row for the next try.
    if (r.result == "complete") PlanRow = {};
    IniWriter->append(unitRecordPath(), r);
}

void TForm1::uploadRecorded(const unitrecord::Record& r, const QString& error) {
    // The plan's status is the record's: an upload the record missed changes no row.
    if (PlanDialog && !r.plan.isEmpty() && error.isEmpty()) PlanDialog->recorded(r);
    if (r.result == "complete") checkAddressNote();
    // The upload's own result stands; the bar adds that the record misses it.
    if (!error.isEmpty()) setStatusMessage(error + " - " + r.detail);
}

void TForm1::ConfiguredUnitsClick() {
    auto* dialog = new ConfiguredUnitsDialog(
        unitRecordPath(), [this](const QString& caption) { return filePicker(caption, true); },
        this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowModality(Qt::WindowModal);
    dialog->open();
}
