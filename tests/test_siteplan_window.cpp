// SPDX-License-Identifier: GPL-3.0-or-later
// The site plan in the window, from the keyboard: Ctrl+Shift+S opens the plan, Enter on a row
// fills the wizard and names the row, the upload changes the row's status, "Next Pending"
// goes on to the next row; the hand-over CSV, a refused plan, and the plan last open coming
// back at the next start.
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include "config/unitrecord.h"
#include "config/widget_siteplandialog.h"
#include "formfixture.h"

namespace {

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

QByteArray fileBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class PlanForm : public PtyFormTest {
protected:
    QString pickedPath;
    QString planPath() const { return dir.filePath("site.csv"); }
    void SetUp() override {
        // As LibreOffice Calc saves it in a locale with a decimal comma.
        writeFile(planPath(),
                  "unit;model;address;method;baud;parity;timeout;attention;alt_mode;line\n"
                  "Rack A slot 1;BELTRO;05;;;;;;;bus 1\n"
                  "Rack A slot 2;QUORDA;21;COMx;19200;Y;250;#;Y;bus 1\n"
                  "Rack B slot 1;VORDA;05;;;;;00;;bus 1\n");
        // talvorin-cli set up the first row already.
        unitrecord::Record r;
        r.time = "2026-12-16T10:00:00+01:00";
        r.source = "cli";
        r.model = "BELTRO";
        r.address = "05";
        r.baud = 9600;
        r.parity = "N";
        r.timeout = 100;
        r.attention = "2A";
        r.altMode = "N";
        r.result = "complete";
        r.plan = "site.csv";
        r.unit = "Rack A slot 1";
        writeFile(dir.filePath("units.jsonl"), unitrecord::jsonLine(r));
        PtyFormTest::SetUp();
        form->filePicker = [this](const QString&, bool) { return pickedPath; };
    }
    void showActive() {
        form->show();
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }
    SitePlanDialog* dialog() { return form->findChild<SitePlanDialog*>(); }
    bool loaded() {
        return waitFor([&] { return dialog() && !dialog()->loading(); }, 20000);
    }
    void upload() {
        form->SendConfigClick();
        ASSERT_TRUE(openFinished(*form));
        for (int step = 0; step <= upload::LastStep; ++step)
            form->Timer1Timer();
        // The row's status follows the record, which is written off the window's thread.
        ASSERT_TRUE(settingsWritten(*form));
    }
};

} // namespace

TEST_F(PlanForm, KeyboardChoosesRowsAndUploadsChangeTheirStatus) {
    EXPECT_EQ(form->SitePlanItem->shortcut(), QKeySequence("Ctrl+Shift+S"));
    pickedPath = planPath();
    form->TabControl1->setCurrentIndex(3);
    showActive();
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : form.get(),
                    Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    ASSERT_TRUE(dialog() && dialog()->isVisible());
    EXPECT_TRUE(dialog()->planPath().isEmpty());
    // "Open Plan..." asks for the file.
    dialog()->findChild<QPushButton*>("OpenPlan")->click();
    ASSERT_TRUE(dialog()->loading());
    ASSERT_TRUE(loaded());
    SitePlanDialog* d = dialog();
    EXPECT_EQ(d->summary(), "1 of 3 done");
    EXPECT_EQ(d->warnings(),
              "2 unit(s) share an address with another on the same line (see Detail)");
    QTableView* table = d->table();
    EXPECT_EQ(table->model()->index(0, 5).data().toString(), "done");
    EXPECT_EQ(table->model()->index(2, 8).data().toString(),
              "address 05 is also given to Rack A slot 1 (line 2), on the same line");

    // Down and Enter: the second row fills the wizard, which names it.
    table->setFocus();
    QTest::keyClick(table, Qt::Key_Down);
    QTest::keyClick(table, Qt::Key_Return);
    EXPECT_FALSE(d->isVisible());
    EXPECT_EQ(form->TabControl1->currentIndex(), 0);
    EXPECT_EQ(form->wiz.ComboBox1->currentText(), "QUORDA - COMx Method");
    EXPECT_EQ(form->wiz.Addr->text(), "21");
    EXPECT_TRUE(form->wiz.B4->isChecked());
    EXPECT_TRUE(form->wiz.Parity1->isChecked());
    EXPECT_EQ(form->wiz.TimeOut->text(), "250");
    EXPECT_EQ(form->wiz.AtCh->text(), "#");
    EXPECT_TRUE(form->wiz.ALTMODECHECK->isChecked());
    EXPECT_EQ(form->wiz.UploadOutcome->text(), "Plan: Rack A slot 2 - 2 of 3");

    upload();
    EXPECT_EQ(d->summary(), "2 of 3 done");
    EXPECT_EQ(table->model()->index(1, 5).data().toString(), "done");
    const unitrecord::ReadResult record = unitrecord::read(dir.filePath("units.jsonl"));
    ASSERT_EQ(record.records.size(), 2u);
    EXPECT_EQ(record.records[1].plan, "site.csv");
    EXPECT_EQ(record.records[1].unit, "Rack A slot 2");
    EXPECT_EQ(record.records[1].baud, 19200);

    // Next Pending: the VORDA, its attention code 00; sent with another address, it is done
    // with other values.
    form->SitePlanItem->trigger();
    ASSERT_TRUE(d->isVisible());
    d->findChild<QPushButton*>("NextPending")->click();
    EXPECT_EQ(form->wiz.ComboBox1->currentText(), "VORDA");
    EXPECT_EQ(form->wiz.AttenChar->text(), "00");
    EXPECT_EQ(form->wiz.UploadOutcome->text(), "Plan: Rack B slot 1 - 3 of 3");
    form->wiz.Addr->setText("06");
    upload();
    EXPECT_EQ(d->summary(), "2 of 3 done, 1 with other values");
    EXPECT_TRUE(table->model()->index(2, 8).data().toString().startsWith(
        "address 06 (plan 05); address 05 is also given to"))
        << table->model()->index(2, 8).data().toString().toStdString();

    // Once a row's upload completed, the next upload is no row's until one is chosen again.
    form->wiz.Addr->setText("05");
    upload();
    EXPECT_EQ(unitrecord::read(dir.filePath("units.jsonl")).records.back().unit, "");
    EXPECT_EQ(d->summary(), "2 of 3 done, 1 with other values");
}

TEST_F(PlanForm, SavesTheHandOverCsvAndReopensThePlanAtStart) {
    form->sitePlanDialog()->openPlan(planPath());
    ASSERT_TRUE(loaded());
    pickedPath = dir.filePath("handover.csv");
    dialog()->findChild<QPushButton*>("SaveStatusAsCsv")->click();
    EXPECT_EQ(dialog()->note(), "Saved the status of 3 unit(s) to " + pickedPath);
    EXPECT_EQ(fileBytes(pickedPath),
              "unit,model,method,address,baud,parity,timeout,attention,alt_mode,line,note,"
              "status,detail,time,port,device\n"
              "Rack A slot 1,BELTRO,BELTRO - FIBER Method,05,9600,N,100,2A,N,bus 1,,done,,"
              "2026-12-16T10:00:00+01:00,,\n"
              "Rack A slot 2,QUORDA,QUORDA - COMx Method,21,19200,Y,250,23,Y,bus 1,,pending,,,,\n"
              "Rack B slot 1,VORDA,VORDA,05,9600,N,100,00,N,bus 1,,pending,,,,\n");

    restart();
    ASSERT_TRUE(waitFor([&] { return dialog() != nullptr; }, 5000));
    ASSERT_TRUE(loaded());
    EXPECT_EQ(dialog()->planPath(), planPath());
    EXPECT_EQ(dialog()->summary(), "1 of 3 done");
}

TEST_F(PlanForm, ARefusedPlanListsItsProblemsAndKeepsNothing) {
    writeFile(dir.filePath("bad.csv"), "unit,model,address\nA,QUORDA,5\n");
    form->sitePlanDialog()->openPlan(dir.filePath("bad.csv"));
    ASSERT_TRUE(loaded());
    EXPECT_EQ(dialog()->note(), "bad.csv was not opened:\nbad.csv line 2, address: 5 is not two "
                                "hex digits (00 to FF)");
    EXPECT_EQ(dialog()->table()->model()->rowCount(), 0);
    EXPECT_FALSE(dialog()->findChild<QPushButton*>("NextPending")->isEnabled());
}
