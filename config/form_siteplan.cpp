// SPDX-License-Identifier: GPL-3.0-or-later
// The site plan in the window: the "Site Plan" dialog, a chosen row filling the wizard, and
// the row an upload is recorded for.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabBar>
#include <QTimer>

#include "app/inifile.h"
#include "app/talvorinmain.h"
#include "config/widget_siteplandialog.h"

namespace {
const char* const kPlanSection = "SITEPLAN";
const char* const kPlanKey = "Plan";
} // namespace

SitePlanDialog* TForm1::sitePlanDialog() {
    if (PlanDialog) return PlanDialog;
    PlanDialog = new SitePlanDialog(
        unitRecordPath(),
        [this](const QString& caption, bool forSaving) { return filePicker(caption, forSaving); },
        this);
    connect(PlanDialog, &SitePlanDialog::rowChosen, this,
            [this](int row) { guarded([&] { planRowChosen(row); }); });
    connect(PlanDialog, &SitePlanDialog::planOpened, this, [this](const QString& path) {
        // The plan last open opens again at the next start.
        IniWriter->write(kPlanSection, {{kPlanKey, path}});
        if (PlanRow.plan != PlanDialog->plan().name) PlanRow = {};
    });
    return PlanDialog;
}

void TForm1::SitePlanClick() {
    SitePlanDialog* d = sitePlanDialog();
    d->show();
    d->raise();
    d->activateWindow();
}

void TForm1::reopenSitePlan() {
    const QString path = Ini.readString(kPlanSection, kPlanKey, {});
    if (path.isEmpty()) return;
    sitePlanDialog()->openPlan(path);
    PlanDialog->show();
}

void TForm1::planRowChosen(int row) {
    const siteplan::Plan& plan = PlanDialog->plan();
    const siteplan::Row& r = plan.rows[static_cast<size_t>(row)];
    // The method first: choosing one puts its default address in.
    wiz.ComboBox1->setCurrentIndex(r.method);
    wiz.Addr->setText(r.address);
    QRadioButton* baud[] = {wiz.B0, wiz.B1, wiz.B2, wiz.B3, wiz.B4, wiz.B5, wiz.B6, wiz.B7, wiz.B8};
    baud[r.baudIndex]->setChecked(true);
    (r.parity == 'Y' ? wiz.Parity1 : wiz.Parity0)->setChecked(true);
    wiz.TimeOut->setText(QString::number(r.timeout));
    if (r.attention.isEmpty())
        wiz.AttenChar->setText("00");
    else
        wiz.AtCh->setText(r.attention);
    wiz.ALTMODECHECK->setChecked(r.altMode);
    PlanRow = {plan.name, r.unit};
    TabControl1->setCurrentIndex(0);
    const QString named = tr("Plan: %1 - %2 of %3").arg(r.unit).arg(row + 1).arg(plan.rows.size());
    setUploadOutcome(named);
    wiz.Button10->setAccessibleDescription(named);
    wiz.Addr->setFocus();
}
