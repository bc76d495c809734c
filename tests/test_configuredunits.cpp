// SPDX-License-Identifier: GPL-3.0-or-later
// The record of units from the window: what each upload appends (on a pty), a record that
// cannot be written, the "Configured Units" dialog's table and CSV, "Send Hex..." and the
// terminal's "Tools" button.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QHeaderView>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabBar>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <ctime>

#include "config/unitrecord.h"
#include "formfixture.h"
#include "terminal/widget_configuredunits.h"
#include "terminal/widget_sendhexdialog.h"

namespace {

QByteArray fileBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class UnitsForm : public PtyFormTest {
protected:
    QString recordPath() const { return dir.filePath("units.jsonl"); }
    QString pickedPath;
    void SetUp() override {
        PtyFormTest::SetUp();
        form->filePicker = [this](const QString&, bool) { return pickedPath; };
    }
    std::string ticks(int n) {
        std::string out;
        while (n-- > 0) {
            form->Timer1Timer();
            out += pty.readAvailable(20);
        }
        return out;
    }
    void beltroAt05() {
        form->wiz.ComboBox1->setCurrentIndex(2); // "BELTRO - FIBER Method"
        form->wiz.Addr->setText("05");
        form->wiz.TimeOut->setText("100");
        form->wiz.AtCh->setText("*");
        form->WizardBaudCode = '2';
        form->ParityCode = 'N';
        form->wiz.ALTMODECHECK->setChecked(false);
    }
    template <class T> T* dialog() { return form->findChild<T*>(); }
};

TEST_F(UnitsForm, EveryUploadAppendsItsRecord) {
    EXPECT_EQ(form->unitRecordPath(), recordPath());
    beltroAt05();
    form->SendConfigClick();
    EXPECT_TRUE(openFinished(*form));
    EXPECT_EQ(ticks(upload::LastStep + 1).size(), 14u);

    // Incomplete: the page changes mid-upload, which closes the port.
    form->wiz.Addr->setText("06");
    form->SendConfigClick();
    EXPECT_TRUE(openFinished(*form));
    ticks(4);
    form->TabControl1->setCurrentIndex(2);
    ticks(upload::LastStep + 1 - 4);

    // Started over: the first is stopped, the second completes.
    form->wiz.Addr->setText("07");
    form->SendConfigClick();
    EXPECT_TRUE(openFinished(*form));
    ticks(3);
    form->SendConfigClick();
    EXPECT_TRUE(openFinished(*form));
    ticks(upload::LastStep + 1);

    // Not opened.
    form->LineSettings.port = 1;
    form->ComCtrl1.setPortMap({{"COM2", "/nonexistent/tty"}});
    form->SendConfigClick();
    EXPECT_TRUE(openFinished(*form));

    ASSERT_TRUE(settingsWritten(*form));
    const unitrecord::ReadResult r = unitrecord::read(recordPath());
    EXPECT_EQ(r.skipped, 0);
    ASSERT_EQ(r.records.size(), 5u);
    const unitrecord::Record& first = r.records[0];
    EXPECT_TRUE(QRegularExpression(R"(^\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d[+-]\d\d:\d\d$)")
                    .match(first.time)
                    .hasMatch())
        << first.time.toStdString();
    EXPECT_EQ(first.source, "window");
    EXPECT_EQ(first.model, "BELTRO");
    EXPECT_EQ(first.method, "BELTRO - FIBER Method");
    EXPECT_EQ(first.port, "COM1");
    EXPECT_EQ(first.device, QString::fromStdString(pty.slavePath()));
    EXPECT_EQ(first.adapter, "");
    EXPECT_EQ(first.address, "05");
    EXPECT_EQ(first.baud, 9600);
    EXPECT_EQ(first.parity, "N");
    EXPECT_EQ(first.timeout, 100);
    EXPECT_EQ(first.attention, "2A");
    EXPECT_EQ(first.altMode, "N");
    EXPECT_EQ(first.result, "complete");

    const struct {
        const char *address, *result, *detail;
    } expected[] = {
        {"05", "complete", "Setup parameters sent"},
        {"06", "incomplete", "Upload incomplete - setup parameters were not all sent"},
        {"07", "stopped", "Started over by another \"Send Configuration\""},
        {"07", "complete", "Setup parameters sent"},
        {"07", "not opened",
         "Error opening communications port: COM2 is /nonexistent/tty - no such device"},
    };
    for (size_t i = 0; i < r.records.size(); ++i) {
        EXPECT_EQ(r.records[i].address, expected[i].address) << i;
        EXPECT_EQ(r.records[i].result, expected[i].result) << i;
        EXPECT_EQ(r.records[i].detail, expected[i].detail) << i;
    }
    EXPECT_EQ(r.records[4].port, "COM2");
    EXPECT_EQ(r.records[4].device, "/nonexistent/tty");
}

TEST_F(UnitsForm, ClosingTheWindowMidUploadRecordsItStopped) {
    beltroAt05();
    form->SendConfigClick();
    EXPECT_TRUE(openFinished(*form));
    ticks(5);
    form->close();
    ASSERT_TRUE(settingsWritten(*form));
    const auto r = unitrecord::read(recordPath());
    ASSERT_EQ(r.records.size(), 1u);
    EXPECT_EQ(r.records[0].result, "stopped");
    EXPECT_EQ(r.records[0].detail, "The window was closed during the upload");
}

TEST_F(UnitsForm, RecordThatCannotBeWrittenLeavesTheUploadAlone) {
    ASSERT_TRUE(QDir().mkpath(recordPath())); // a folder where the file should be
    beltroAt05();
    form->SendConfigClick();
    EXPECT_TRUE(openFinished(*form));
    EXPECT_EQ(ticks(upload::LastStep + 1), "\r22N0064*05\r4N");
    ASSERT_TRUE(settingsWritten(*form));
    EXPECT_EQ(form->statusMessage(),
              "Unable to write to " + recordPath() + " (is a directory) - Setup parameters sent");
    EXPECT_NE(form->barColor(), QColor(Qt::red));
    EXPECT_TRUE(errors.isEmpty());
}

// Local time as a desktop in the United States one hour east of UTC shows it.
class LocalTimeOneHourEast {
public:
    LocalTimeOneHourEast() : tz_(qgetenv("TZ")) {
        qputenv("TZ", "XYZ-1");
        tzset();
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }
    ~LocalTimeOneHourEast() {
        qputenv("TZ", tz_);
        tzset();
        QLocale::setDefault(QLocale::system());
    }

private:
    QByteArray tz_;
};

unitrecord::Record quordaRecord(const char* time, const char* addr, const char* result) {
    unitrecord::Record r;
    r.time = time;
    r.source = "cli";
    r.model = "QUORDA";
    r.port = "COM3";
    r.device = "/dev/ttyUSB0";
    r.adapter = "FTDI";
    r.address = addr;
    r.baud = 19200;
    r.parity = "Y";
    r.timeout = 250;
    r.attention = "23";
    r.altMode = "N";
    r.result = result;
    return r;
}

ConfiguredUnitsDialog* openedAndRead(TForm1& form) {
    form.ConfiguredUnitsItem->trigger();
    auto* d = form.findChild<ConfiguredUnitsDialog*>();
    if (d && !QTest::qWaitFor([d] { return !d->loading(); }, 10000)) return nullptr;
    return d;
}

QString cells(QAbstractItemModel* m, int r) {
    QStringList out;
    for (int c = 0; c < m->columnCount(); ++c)
        out << m->index(r, c).data().toString();
    return out.join('|');
}

TEST_F(UnitsForm, DialogShowsTheRecordNewestFirstAndSavesItsCsv) {
    LocalTimeOneHourEast local;
    auto line = [](const char* time, const char* addr, const char* result) {
        return unitrecord::jsonLine(quordaRecord(time, addr, result));
    };
    unitrecord::Record withMethod = quordaRecord("2026-12-16T09:00:00+01:00", "05", "complete");
    withMethod.method = "QUORDA - RS485 Method";
    const QByteArray text = unitrecord::jsonLine(withMethod) + "{\"time\": torn\n" +
                            line("2026-12-16T09:00:00+00:00", "06", "incomplete") +
                            line("2026-12-16T10:32:00+01:00", "05", "complete");
    {
        QFile f(recordPath());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
    }
    ConfiguredUnitsDialog* d = openedAndRead(*form);
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(d->isVisible());
    EXPECT_EQ(d->windowTitle(), "Configured Units");
    EXPECT_EQ(d->note(), "1 line could not be read and was skipped");

    QAbstractItemModel* m = d->table()->model();
    QStringList header;
    for (int c = 0; c < m->columnCount(); ++c)
        header << m->headerData(c, Qt::Horizontal).toString();
    EXPECT_EQ(header,
              QStringList({"Time", "Address", "Model", "Result", "Set Up Earlier Today", "Port",
                           "Baud", "Parity", "Time-out", "Attention", "Alternate Mode", "Device"}));
    ASSERT_EQ(m->rowCount(), 3);
    EXPECT_EQ(cells(m, 0), "12/16/26 10:32:00 AM|05|QUORDA|complete|yes|COM3|19200|Y|250|23|N|"
                           "/dev/ttyUSB0 (FTDI)");
    EXPECT_EQ(cells(m, 1), "12/16/26 10:00:00 AM|06|QUORDA|incomplete||COM3|19200|Y|250|23|N|"
                           "/dev/ttyUSB0 (FTDI)");
    EXPECT_EQ(cells(m, 2).left(24), "12/16/26 9:00:00 AM|05|Q");
    // The record's own time and the whole device path are a tooltip away.
    EXPECT_EQ(m->index(1, 0).data(Qt::ToolTipRole).toString(), "2026-12-16T09:00:00+00:00");
    EXPECT_EQ(m->index(1, 11).data(Qt::ToolTipRole).toString(), "/dev/ttyUSB0 (FTDI)");
    // The model column names the model; how it was set up is a tooltip away.
    EXPECT_EQ(m->index(2, 2).data().toString(), "QUORDA");
    EXPECT_EQ(m->index(2, 2).data(Qt::ToolTipRole).toString(), "QUORDA - RS485 Method");

    QHeaderView* h = d->table()->horizontalHeader();
    // Every column but the device's fits the dialog as it opens (on a screen that is wide
    // enough; on a narrow one the dialog is as wide as the screen).
    const int screenWidth = d->screen()->availableGeometry().width();
    EXPECT_TRUE(QTest::qWaitFor([&] {
        return h->sectionViewportPosition(10) + h->sectionSize(10) <=
                   d->table()->viewport()->width() ||
               d->width() == screenWidth;
    })) << h->sectionViewportPosition(10) + h->sectionSize(10)
        << " > " << d->table()->viewport()->width() << ", dialog " << d->width() << ", screen "
        << screenWidth;
    EXPECT_EQ(d->table()->textElideMode(), Qt::ElideMiddle);

    // Sorting from the keyboard: by address, then oldest first.
    auto* sortBox = d->findChild<QComboBox*>("SortBox");
    ASSERT_NE(sortBox, nullptr);
    sortBox->setCurrentText("Address");
    EXPECT_EQ(m->index(0, 1).data().toString() + m->index(1, 1).data().toString() +
                  m->index(2, 1).data().toString(),
              "050506");
    sortBox->setCurrentText("Oldest first");
    EXPECT_EQ(m->index(0, 0).data().toString(), "12/16/26 9:00:00 AM");
    // A click on a header sorts by its column, and the box then names that sort.
    auto clickHeader = [h](int column) {
        QTest::mouseClick(h->viewport(), Qt::LeftButton, {},
                          QPoint(h->sectionViewportPosition(column) + 4, h->height() / 2));
    };
    clickHeader(3);
    EXPECT_EQ(sortBox->currentText(), "Result");
    EXPECT_EQ(m->index(0, 3).data().toString(), "complete");
    for (int i = 0; i < 2; ++i) {
        clickHeader(0);
        const bool oldestFirst = m->index(0, 0).data().toString() == "12/16/26 9:00:00 AM";
        EXPECT_EQ(sortBox->currentText(), oldestFirst ? "Oldest first" : "Newest first") << i;
    }

    // The CSV holds what was read, oldest first, as the command line prints it.
    pickedPath = dir.filePath("site.csv");
    d->findChild<QPushButton*>("SaveAsCsv")->click();
    EXPECT_EQ(fileBytes(pickedPath).toStdString(),
              "time,source,model,method,port,device,adapter,address,baud,parity,timeout,"
              "attention,alt_mode,result,detail,plan,unit\n"
              "2026-12-16T09:00:00+01:00,cli,QUORDA,QUORDA - RS485 "
              "Method,COM3,/dev/ttyUSB0,FTDI,05,19200,Y,250,23,N,"
              "complete,,,\n"
              "2026-12-16T09:00:00+00:00,cli,QUORDA,,COM3,/dev/ttyUSB0,FTDI,06,19200,Y,250,23,N,"
              "incomplete,,,\n"
              "2026-12-16T10:32:00+01:00,cli,QUORDA,,COM3,/dev/ttyUSB0,FTDI,05,19200,Y,250,23,N,"
              "complete,,,\n");
    EXPECT_EQ(d->note(), "Saved 3 units to " + pickedPath);
    pickedPath = dir.path();
    EXPECT_FALSE(d->saveCsv(pickedPath));
    EXPECT_EQ(d->note(),
              "Unable to write to " + pickedPath + " (is a directory): choose another file");
    EXPECT_EQ(fileBytes(recordPath()), text); // the record is never rewritten
}

// "Set Up Earlier Today" compares the desktop's local days: a record written at another
// offset counts on the day it was here.
TEST_F(UnitsForm, EarlierTodayIsTheDesktopsLocalDay) {
    LocalTimeOneHourEast local;
    auto line = [](const char* time, const char* addr) {
        return unitrecord::jsonLine(quordaRecord(time, addr, "complete"));
    };
    {
        QFile f(recordPath());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(line("2026-12-16T00:10:00+02:00", "08") + // 23:10 here, the day before
                line("2026-12-15T23:30:00+00:00", "07") + // 00:30 here
                line("2026-12-16T10:40:00+01:00", "07") + line("2026-12-16T11:00:00+01:00", "08"));
    }
    ConfiguredUnitsDialog* d = openedAndRead(*form);
    ASSERT_NE(d, nullptr);
    QAbstractItemModel* m = d->table()->model();
    ASSERT_EQ(m->rowCount(), 4);
    QStringList marks;
    for (int r = 0; r < 4; ++r)
        marks << m->index(r, 1).data().toString() + ":" + m->index(r, 4).data().toString();
    EXPECT_EQ(marks, QStringList({"08:", "07:yes", "07:", "08:"}));
    EXPECT_EQ(m->index(1, 4).data(Qt::ToolTipRole).toString(),
              "Address 07 was also set up earlier on 2026-12-16");
}

// A large record fills the table from its newest end while the window goes on: the dialog is
// there at once, says how far reading has come, sorts and closes meanwhile; a huge field is
// cut, a huge line skipped and counted, and a mark set by a record read later still shows.
TEST_F(UnitsForm, DialogFillsWhileTheRecordIsRead) {
    QByteArray text;
    {
        unitrecord::Record big = quordaRecord("2026-12-15T08:00:00+01:00", "07", "complete");
        big.device = QString(10000, 'd');
        text += unitrecord::jsonLine(big);
        text += "{\"time\":\"2026-12-15T08:00:00+01:00\",\"detail\":\"" + QByteArray(100000, 'x') +
                "\"}\n";
    }
    const int count = 30000;
    for (int i = 0; i < count; ++i)
        text += unitrecord::jsonLine(quordaRecord(
            i % 2 ? "2026-12-16T09:00:00+01:00" : "2026-12-15T09:00:00+01:00",
            QByteArray::number(i % 200, 16).rightJustified(2, '0').toUpper().constData(),
            "complete"));
    text += unitrecord::jsonLine(quordaRecord("2026-12-15T10:00:00+01:00", "07", "incomplete"));
    {
        QFile f(recordPath());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
    }
    form->ConfiguredUnitsClick();
    auto* d = dialog<ConfiguredUnitsDialog>();
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(d->isVisible());
    EXPECT_TRUE(d->loading());
    EXPECT_TRUE(d->note().startsWith("Reading the record")) << d->note().toStdString();
    QAbstractItemModel* m = d->table()->model();
    d->findChild<QComboBox*>("SortBox")->setCurrentText("Address"); // sorted while it fills
    ASSERT_TRUE(QTest::qWaitFor([d] { return !d->loading(); }, 20000));
    EXPECT_EQ(d->note(), "1 line could not be read and was skipped");
    ASSERT_EQ(m->rowCount(), count + 2);
    EXPECT_EQ(m->index(0, 1).data().toString(), "00");
    EXPECT_EQ(m->index(m->rowCount() - 1, 1).data().toString(), "C7");
    d->findChild<QComboBox*>("SortBox")->setCurrentText("Oldest first");
    const QString device = m->index(0, 11).data().toString();
    EXPECT_EQ(device.size(), 4096 + 1 + 7) << "cut to 4096 characters, a mark, the adapter";
    EXPECT_EQ(device.mid(4090), QString("dddddd") + QChar(0x2026) + " (FTDI)");
    // The newest row: 07 was set up on the 15th by the oldest record, read last.
    EXPECT_EQ(m->index(m->rowCount() - 1, 4).data().toString(), "yes");

    // Closed while reading: the window goes on, and so does a dialog opened anew.
    d->close();
    form->ConfiguredUnitsClick();
    QTest::qWait(5);
    for (auto* open : form->findChildren<ConfiguredUnitsDialog*>())
        open->close();
    QApplication::processEvents();
    EXPECT_TRUE(errors.isEmpty());
}

TEST_F(UnitsForm, DialogOnARecordThatIsAFolder) {
    ASSERT_TRUE(QDir().mkpath(recordPath()));
    ConfiguredUnitsDialog* d = openedAndRead(*form);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->table()->model()->rowCount(), 0);
    EXPECT_EQ(d->note(), "Unable to read " + recordPath() +
                             " (it is a folder): move it aside so that a new record can be kept");
}

TEST_F(UnitsForm, SendHexRefusesBadTextAndSendsGoodTextAsTypedKeys) {
    form->com.CheckBox2->setChecked(true); // echo
    form->BConnectClick();
    EXPECT_TRUE(openFinished(*form));
    ASSERT_TRUE(form->Term->isOpen());
    form->SendHexItem->trigger();
    auto* d = dialog<SendHexDialog>();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->windowTitle(), "Send Hex");
    d->sequenceBox()->setEditText("41 4G");
    d->accept();
    EXPECT_TRUE(d->isVisible());
    EXPECT_EQ(d->message(),
              "not a hex digit at 5: G - nothing was sent; correct the text or press Cancel");
    EXPECT_EQ(pty.readAvailable(50), "");
    d->sequenceBox()->setEditText("41 42 0d");
    d->accept();
    EXPECT_EQ(pty.readAvailable(100), "AB\r");
    QTest::qWait(10);
    EXPECT_TRUE(form->trm.RichEdit1->toPlainText().startsWith("AB"));
    ASSERT_TRUE(settingsWritten(*form));
    EXPECT_EQ(IniFile(iniPath()).readString("TERMINAL", "SendHexHistory", "-"), "41 42 0d");

    // The next dialog offers what was sent, newest first; Cancel sends nothing.
    QTest::qWait(10); // the accepted dialog is deleted later
    form->SendHexClick();
    d = nullptr;
    for (auto* c : form->findChildren<SendHexDialog*>())
        if (c->isVisible()) d = c;
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->sequenceBox()->itemText(0), "41 42 0d");
    d->sequenceBox()->setEditText("0x30,0x31");
    d->accept();
    EXPECT_EQ(pty.readAvailable(100), "01");
    ASSERT_TRUE(settingsWritten(*form));
    EXPECT_EQ(IniFile(iniPath()).readString("TERMINAL", "SendHexHistory", "-"),
              "0x30,0x31|41 42 0d");
}

TEST_F(UnitsForm, ToolsButtonIsReachedByTabAndOpensTheViewsMenu) {
    form->TabControl1->setCurrentIndex(1);
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    QPushButton* tools = form->trm.BTools;
    EXPECT_EQ(tools->text(), "&Tools");
    EXPECT_EQ(tools->menu(), form->TermMenu);
    EXPECT_TRUE(tools->isVisible());
    const QRect font = form->trm.BFontSet->geometry();
    EXPECT_EQ(tools->y(), font.y());
    EXPECT_GT(tools->x(), font.right());
    EXPECT_LE(tools->geometry().right(), form->PTerm->width());

    form->activateWindow();
    form->trm.BFontSet->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), tools);

    // The menu opens (a nested loop): look at it, then close it.
    bool shown = false;
    QStringList texts;
    QTimer::singleShot(100, [&] {
        shown = form->TermMenu->isVisible();
        for (QAction* a : form->TermMenu->actions())
            if (!a->isSeparator() && a->isEnabled()) texts << a->text();
        form->TermMenu->close();
    });
    QTest::keyClick(tools, Qt::Key_Space);
    EXPECT_TRUE(shown);
    EXPECT_TRUE(texts.contains("Send Hex..."));
    EXPECT_FALSE(texts.contains("Copy")); // nothing selected: as on a right click
}

// What goes out is what was typed: no inline completion from the history, and the history
// keeps the text as typed.
TEST_F(UnitsForm, SendHexSendsExactlyTheTypedText) {
    form->Ini.writeString("TERMINAL", "SendHexHistory", "C5|41 42 0D");
    form->BConnectClick();
    EXPECT_TRUE(openFinished(*form));
    ASSERT_TRUE(form->Term->isOpen());
    form->show();
    auto typeAndEnter = [&](const char* text, int enters) {
        form->SendHexClick();
        SendHexDialog* d = nullptr;
        for (auto* c : form->findChildren<SendHexDialog*>())
            if (c->isVisible()) d = c;
        EXPECT_NE(d, nullptr);
        if (!d) return d;
        d->activateWindow();
        QLineEdit* edit = d->sequenceBox()->lineEdit();
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClicks(edit, text);
        EXPECT_EQ(edit->text(), text);
        for (int i = 0; i < enters && d->isVisible(); ++i)
            QTest::keyClick(edit, Qt::Key_Return);
        return d;
    };
    SendHexDialog* d = typeAndEnter("C", 2);
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(d->isVisible());
    EXPECT_EQ(d->message(), "odd digit (hex digits go in pairs) at 1: C - nothing was sent; "
                            "correct the text or press Cancel");
    EXPECT_EQ(pty.readAvailable(50), "");
    d->reject();

    typeAndEnter("41", 1);
    EXPECT_EQ(pty.readAvailable(100), "A");
    typeAndEnter("c5", 1);
    EXPECT_EQ(pty.readAvailable(100), "\xC5");
    ASSERT_TRUE(settingsWritten(*form));
    EXPECT_EQ(IniFile(iniPath()).readString("TERMINAL", "SendHexHistory", "-"),
              "c5|41|C5|41 42 0D");

    // Picked from the list with the keys: the item as it stands.
    d = typeAndEnter("", 0);
    ASSERT_NE(d, nullptr);
    QTest::keyClick(d->sequenceBox(), Qt::Key_Down);
    QTest::keyClick(d->sequenceBox(), Qt::Key_Down);
    EXPECT_EQ(d->text(), "C5");
    QTest::keyClick(d->sequenceBox()->lineEdit(), Qt::Key_Return);
    EXPECT_EQ(pty.readAvailable(100), "\xC5");
}

// The history keeps only what went out: not a sequence whose port did not open, nor one
// refused while a file goes out.
TEST_F(UnitsForm, SendHexHistoryKeepsOnlyWhatWentOut) {
    form->Ini.writeString("TERMINAL", "SendHexHistory", "0D");
    auto sendHex = [&](const char* text) {
        form->SendHexClick();
        for (auto* c : form->findChildren<SendHexDialog*>())
            if (c->isVisible()) {
                c->sequenceBox()->setEditText(text);
                c->accept();
            }
    };
    auto history = [&] {
        EXPECT_TRUE(settingsWritten(*form));
        return IniFile(iniPath()).readString("TERMINAL", "SendHexHistory", "-");
    };

    form->ComCtrl1.setPortMap({{"COM1", dir.filePath("no-such-tty").toStdString()}});
    sendHex("41");
    EXPECT_FALSE(form->Term->isOpen());
    EXPECT_TRUE(form->statusMessage().startsWith("Error Opening Port Check Settings"));
    EXPECT_EQ(history(), "0D");

    form->ComCtrl1.setPortMap({{"COM1", pty.slavePath()}});
    // A file bigger than the pty's buffers, which nobody reads: it is still going out.
    QFile big(dir.filePath("big.bin"));
    ASSERT_TRUE(big.open(QIODevice::WriteOnly));
    big.write(QByteArray(1 << 20, 'x'));
    big.close();
    pickedPath = big.fileName();
    form->BConnectClick();
    EXPECT_TRUE(openFinished(*form));
    form->SendFileClick();
    ASSERT_TRUE(form->Term->sendingFile());
    sendHex("42");
    EXPECT_TRUE(form->statusMessage().contains("keys are not sent meanwhile"));
    EXPECT_EQ(history(), "0D");
    form->StopSendingClick();

    sendHex("43");
    EXPECT_EQ(history(), "43|0D");
}

} // namespace
