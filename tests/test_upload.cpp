// SPDX-License-Identifier: GPL-3.0-or-later
// Configuration upload: the wire sequence, its timing on Timer1 and the status it shows.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <chrono>
#include <thread>

#include "config/unitrecord.h"
#include "config/upload.h"
#include "config/uploadoutcome.h"
#include "formfixture.h"
#include "ptypair.h"
#include "waitfor.h"

// After the window's headers: termios names a macro B0, as the window names a baud button.
#include <termios.h>

namespace {
const QString kIdle = "Press \"Send Configuration\" to transmit setup parameters.";
const QString kSending = "Sending Setup Parameters, Please Wait!!";
const QString kIncomplete = "Upload incomplete - setup parameters were not all sent";
QColor buttonFace() {
    return QApplication::palette().color(QPalette::Button);
}
const QColor kGreen(0, 128, 0);

upload::Fields defaults() {
    upload::Fields f;
    f.baudCode = '2';
    f.parityCode = 'N';
    f.timeOut = "100";
    f.atCh = "*";
    f.addr = "0E";
    f.altMode = false;
    return f;
}
} // namespace

TEST(UploadWire, DefaultsStepByStep) {
    const std::vector<std::string> expected = {"\x0D", "2", "2",  "N",    "",  "0", "0", "6",
                                               "4",    "*", "0E", "\x0D", "4", "N", ""};
    const auto f = defaults();
    for (int step = 0; step <= upload::LastStep; ++step)
        EXPECT_EQ(upload::stepBytes(step, f), expected[static_cast<size_t>(step)]) << step;
    EXPECT_EQ(upload::sequence(f), std::string("\x0D\x32\x32\x4E\x30\x30\x36\x34\x2A\x30\x45"
                                               "\x0D\x34\x4E"));
    EXPECT_EQ(upload::stepBytes(-1, f), "");
    EXPECT_EQ(upload::stepBytes(15, f), "");
}

// Steps 5 to 8 carry the time-out's four hex digits, highest first (the digits themselves
// are the time-out table of test_params).
TEST(UploadWire, TimeOutDigitsGoOutHighestFirst) {
    auto f = defaults();
    f.timeOut = "4660"; // 0x1234
    std::string got;
    for (int step = 5; step <= 8; ++step)
        got += upload::stepBytes(step, f);
    EXPECT_EQ(got, "1234");
}

TEST(UploadWire, FieldsOfTheOtherSteps) {
    auto f = defaults();
    f.baudCode = '8';
    f.parityCode = 'Y';
    f.atCh = "";
    f.altMode = true;
    EXPECT_EQ(upload::stepBytes(2, f), "8");
    EXPECT_EQ(upload::stepBytes(3, f), "Y");
    EXPECT_EQ(upload::stepBytes(9, f), std::string(1, '\0'));
    EXPECT_EQ(upload::stepBytes(13, f), "Y");
    f.atCh = QString(QChar(0xE9)); // a Latin-1 character goes out as its own code
    EXPECT_EQ(upload::stepBytes(9, f), "\xE9");
    // The address always goes out as two characters.
    const struct {
        const char* addr;
        const char* sent;
    } addrs[] = {{"A5", "A5"}, {"7", "07"}, {"", "00"}, {"FFF", "FF"}};
    for (const auto& a : addrs) {
        f.addr = a.addr;
        EXPECT_EQ(upload::stepBytes(10, f), a.sent) << a.addr;
    }
    EXPECT_FALSE(upload::addressComplete("7"));
    EXPECT_TRUE(upload::addressComplete("07"));
}

// The pause a unit may have seen runs from the start of the byte before's write; over a
// second, the unit has dropped the upload.
TEST(UploadPauses, OverTheUnitsLimit) {
    upload::PauseRule rule;
    EXPECT_EQ(rule.overLimit(50000), std::nullopt) << "nothing before the first byte";
    EXPECT_EQ(rule.afterWrite(true, 1000, 1000), std::nullopt);
    const struct {
        long long now;
        std::optional<long long> over;
    } rows[] = {{1100, std::nullopt}, {2000, std::nullopt}, {2001, 1001}, {2700, 1700}};
    for (const auto& r : rows)
        EXPECT_EQ(rule.overLimit(r.now), r.over) << r.now;
    EXPECT_EQ(rule.afterWrite(true, 1900, 1950), std::nullopt);
    EXPECT_EQ(rule.overLimit(2800), std::nullopt) << "judged from the latest byte";

    // A byte's write after one that began at 1000, and the pause of the next step at 5000. A
    // write that failed, however long it took, leaves the upload incomplete: neither it nor
    // the pauses after it are a hold-up.
    const struct {
        const char* what;
        bool written;
        long long start, end;
        std::optional<long long> write, next;
    } writes[] = {
        {"in time", true, 1100, 1150, std::nullopt, 3900},
        {"went through late", true, 1100, 2101, 1101, 4000},
        {"failed at once", false, 1100, 1100, std::nullopt, std::nullopt},
        {"timed out", false, 1100, 2101, std::nullopt, std::nullopt},
    };
    for (const auto& w : writes) {
        upload::PauseRule r;
        r.afterWrite(true, 1000, 1000);
        EXPECT_EQ(r.afterWrite(w.written, w.start, w.end), w.write) << w.what;
        EXPECT_EQ(r.overLimit(5000), w.next) << w.what;
    }
    upload::PauseRule failed;
    failed.afterWrite(true, 1000, 1000);
    failed.afterWrite(false, 1100, 1100);
    EXPECT_EQ(failed.afterWrite(true, 3000, 3000), std::nullopt) << "bytes after the failure";

    const struct {
        long long ms;
        const char* text;
    } texts[] = {
        {1001, "1.1 s"}, {1700, "1.7 s"}, {1650, "1.7 s"}, {2000, "2.0 s"}, {12345, "12.4 s"}};
    for (const auto& t : texts)
        EXPECT_EQ(upload::pauseText(t.ms).toStdString(), t.text) << t.ms;
}

TEST(UploadOutcome, TheLineBesideSendConfiguration) {
    unitrecord::Record r;
    r.time = "2026-12-16T10:32:05+01:00";
    r.port = "COM1";
    r.address = "05";
    r.baud = 9600;
    r.parity = "N";
    r.timeout = 100;
    r.attention = "2A";
    r.result = "complete";
    EXPECT_EQ(upload::outcomeLine(r, "").toStdString(),
              "Sent to COM1 at 10:32: address 05, 9600 baud, parity N, time-out 100, attention *");
    r.attention = "0D";
    r.port = "COM3";
    r.baud = 115200;
    r.parity = "Y";
    EXPECT_EQ(upload::outcomeLine(r, "").toStdString(),
              "Sent to COM3 at 10:32: address 05, 115200 baud, parity Y, time-out 100, "
              "attention hex 0D");
    // A blank or unprintable attention character is named by its code, never shown as is.
    const struct {
        const char* hex;
        const char* shown;
    } attentions[] = {{"20", "hex 20"}, {"00", "hex 00"}, {"1B", "hex 1B"}, {"7F", "hex 7F"},
                      {"A0", "hex A0"}, {"FF", "hex FF"}, {"21", "!"},      {"7E", "~"}};
    for (const auto& a : attentions) {
        r.attention = a.hex;
        EXPECT_EQ(upload::outcomeLine(r, "").toStdString(),
                  std::string("Sent to COM3 at 10:32: address 05, 115200 baud, parity Y, "
                              "time-out 100, attention ") +
                      a.shown)
            << a.hex;
    }
    r.result = "stopped";
    EXPECT_EQ(upload::outcomeLine(r, "the window was held up for 1.7 s").toStdString(),
              "Not sent to COM3 at 10:32: the window was held up for 1.7 s");
    r.result = "not opened";
    EXPECT_EQ(upload::outcomeLine(r, "the port did not open (no such device)").toStdString(),
              "Not sent to COM3 at 10:32: the port did not open (no such device)");
}

// The record's last line, as written by the window.
std::string lastRecord(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    const QList<QByteArray> lines = f.readAll().trimmed().split('\n');
    return lines.back().toStdString();
}

// A window whose COM1 is a pty; the upload's ticks are driven by calling Timer1Timer().
class UploadForm : public PtyFormTest {
protected:
    // Runs the next tick and returns what it put on the line.
    std::string tick() {
        form->Timer1Timer();
        return pty.readAvailable(20);
    }
    // What the next n ticks put on the line, in order.
    std::string ticks(int n) {
        std::string out;
        while (n-- > 0)
            out += tick();
        return out;
    }
    // The same, each tick an interval after the one before, as on the timer.
    std::string pacedTicks(int n) {
        std::string out;
        while (n-- > 0) {
            std::this_thread::sleep_for(std::chrono::milliseconds(upload::StepIntervalMs));
            out += tick();
        }
        return out;
    }
    void setDefaults() { setWizardDefaults(*form); }
};

TEST_F(UploadForm, DefaultSequenceAndStatusBar) {
    setDefaults();
    EXPECT_EQ(form->barColor(), buttonFace());
    form->SendConfigClick();
    EXPECT_TRUE(openFinished(*form));
    EXPECT_TRUE(form->Timer1->isActive());
    EXPECT_EQ(form->UploadStep, 0);
    EXPECT_EQ(form->statusMessage(), kSending);
    EXPECT_EQ(form->barColor(), kGreen);
    EXPECT_EQ(pty.readAvailable(20), ""); // the first byte waits for the first tick

    const std::vector<std::string> expected = {"\x0D", "2", "2", "N",  "",     "0", "0",
                                               "6",    "4", "*", "0E", "\x0D", "4", "N"};
    for (size_t step = 0; step < expected.size(); ++step) {
        EXPECT_EQ(tick(), expected[step]) << "step " << step;
        EXPECT_EQ(form->statusMessage(), kSending);
        EXPECT_EQ(form->barColor(), kGreen);
        EXPECT_TRUE(form->ComCtrl1.comStatus());
    }
    EXPECT_EQ(tick(), ""); // step 14
    EXPECT_FALSE(form->Timer1->isActive());
    EXPECT_FALSE(form->ComCtrl1.comStatus());
    EXPECT_EQ(form->statusMessage(), kIdle);
    EXPECT_EQ(form->barColor(), buttonFace());
}

TEST_F(UploadForm, OtherValuesGoOutWhileTheLineKeepsTheTerminalRate) {
    form->wiz.ComboBox1->setCurrentIndex(1); // the alternate-mode box is hidden now
    ASSERT_TRUE(form->wiz.ALTMODECHECK->isHidden());
    form->wiz.ALTMODECHECK->setChecked(true);
    form->wiz.B8->setChecked(true);
    form->WizardBaudCode = '8';
    form->wiz.Parity1->setChecked(true);
    form->ParityCode = 'Y';
    form->wiz.TimeOut->setText("1000");
    form->wiz.AtCh->setText("");
    form->wiz.Addr->setText("A5");
    form->LineSettings.baud = 6; // 19200 on the terminal page

    form->SendConfigClick();
    EXPECT_TRUE(openFinished(*form));
    ASSERT_TRUE(form->Timer1->isActive());
    termios t{};
    ASSERT_EQ(tcgetattr(pty.slaveFd(), &t), 0);
    EXPECT_EQ(cfgetospeed(&t), static_cast<speed_t>(B19200));
    EXPECT_EQ(form->ComCtrl1.getBaudRate(), 19200u);

    std::string sent;
    for (int step = 0; step <= upload::LastStep; ++step)
        sent += tick();
    EXPECT_EQ(sent, std::string("\x0D"
                                "28Y03E8\0A5\x0D"
                                "4Y",
                                14));
}

// The upload sends what "Send Configuration" accepted: fields edited meanwhile, even to an
// address that would be refused, wait for the next click.
TEST_F(UploadForm, FieldsAreTakenWhenTheUploadIsAccepted) {
    setDefaults();
    form->SendConfigClick();
    EXPECT_TRUE(openFinished(*form));
    std::string sent;
    for (int step = 0; step < 5; ++step)
        sent += tick();
    form->wiz.TimeOut->setText("65535");
    sent += ticks(2);
    form->wiz.TimeOut->setText("0");
    sent += ticks(2);
    form->wiz.Addr->setText("7");
    sent += ticks(2);
    form->wiz.ALTMODECHECK->setChecked(true);
    sent += ticks(4);
    EXPECT_EQ(sent, "\x0D"
                    "22N0064*0E\x0D"
                    "4N");
    EXPECT_EQ(form->statusMessage(), kIdle);
}

// A second click refused for a short address while an upload runs: the running upload goes
// on with the address it accepted, and its end leaves the refusal in view.
TEST_F(UploadForm, RefusalDuringAnUploadStaysInView) {
    setDefaults();
    form->SendConfigClick();
    EXPECT_TRUE(openFinished(*form));
    std::string sent = ticks(3);
    form->wiz.Addr->setText("5");
    form->SendConfigClick();
    EXPECT_TRUE(openFinished(*form));
    EXPECT_EQ(form->statusMessage(), "Enter a two-digit hex address first");
    sent += ticks(upload::LastStep + 1 - 3);
    EXPECT_FALSE(form->Timer1->isActive());
    EXPECT_EQ(sent, "\x0D"
                    "22N0064*0E\x0D"
                    "4N");
    EXPECT_EQ(form->statusMessage(), "Enter a two-digit hex address first");
    EXPECT_EQ(form->barColor(), QColor(Qt::red));

    // The next accepted upload ends as usual.
    form->wiz.Addr->setText("05");
    form->SendConfigClick();
    EXPECT_TRUE(openFinished(*form));
    sent = ticks(upload::LastStep + 1);
    EXPECT_EQ(sent.substr(9, 2), "05");
    EXPECT_EQ(form->statusMessage(), kIdle);
    EXPECT_EQ(form->barColor(), buttonFace());
}

// The upload goes out on the terminal line's port, which the terminal's port box may have
// set after the wizard's port radios did.
TEST_F(UploadForm, GoesOutOnTheLineSettingsPort) {
    setDefaults();
    form->wiz.Port5->click(); // COM6 on the wizard
    form->com.ComboPort->setEditText("COM3");
    form->ComboPortChange();
    form->SendConfigClick();
    EXPECT_TRUE(openFinished(*form));
    for (int step = 0; step <= upload::LastStep; ++step)
        form->Timer1Timer();
    EXPECT_EQ(com(3).readAvailable(50), "\x0D"
                                        "22N0064*0E\x0D"
                                        "4N");
    EXPECT_EQ(com(6).readAvailable(5), "");
    EXPECT_EQ(pty.readAvailable(5), "");
}

TEST_F(UploadForm, RefusalsAndFailuresSendNothing) {
    // One address character is not an address.
    form->wiz.Addr->setText("E");
    form->SendConfigClick();
    EXPECT_TRUE(openFinished(*form));
    EXPECT_EQ(form->statusMessage(), "Enter a two-digit hex address first");
    EXPECT_EQ(form->barColor(), QColor(Qt::red));
    EXPECT_FALSE(form->Timer1->isActive());

    // A port that cannot be opened.
    form->wiz.Addr->setText("0E");
    form->LineSettings.port = 1;
    form->ComCtrl1.setPortMap({{"COM1", pty.slavePath()}, {"COM2", "/nonexistent/tty"}});
    form->SendConfigClick();
    EXPECT_TRUE(openFinished(*form));
    EXPECT_EQ(form->statusMessage(),
              "Error opening communications port: COM2 is /nonexistent/tty - no such device");
    EXPECT_EQ(form->barColor(), QColor(Qt::red));
    EXPECT_FALSE(form->Timer1->isActive());
    EXPECT_FALSE(form->ComCtrl1.comStatus());
    EXPECT_EQ(pty.readAvailable(50), "");
}

// The steps that send nothing take their time on the timer: over a second after the last byte
// that went out, the upload still ends incomplete, not held up.
TEST_F(UploadForm, PageChangeMidUploadEndsIncomplete) {
    setDefaults();
    form->SendConfigClick();
    EXPECT_TRUE(openFinished(*form));
    std::string sent = ticks(4);
    form->TabControl1->setCurrentIndex(2); // closes the port; the timer goes on
    EXPECT_TRUE(form->Timer1->isActive());
    sent += pacedTicks(upload::LastStep + 1 - 4);
    EXPECT_EQ(sent, "\x0D"
                    "22N");
    EXPECT_FALSE(form->Timer1->isActive());
    EXPECT_EQ(form->statusMessage(), kIncomplete);
    EXPECT_EQ(form->barColor(), QColor(Qt::red));
}

TEST_F(UploadForm, TerminalConnectedMidUploadKeepsItsLine) {
    setDefaults();
    form->SendConfigClick();
    EXPECT_TRUE(openFinished(*form));
    std::string sent = ticks(4);
    form->TabControl1->setCurrentIndex(1);
    form->SetTerminalConnection(true);
    // The upload's timer runs on while the terminal's open looks for holders: on a crowded
    // machine the upload may end before the terminal says its port is open.
    ASSERT_TRUE(openFinished(*form));
    ASSERT_TRUE(form->Term->isOpen()) << form->statusMessage().toStdString();
    for (int step = 4; step <= upload::LastStep && form->Timer1->isActive(); ++step)
        sent += tick();
    sent += pty.readAvailable(20);
    EXPECT_EQ(sent, "\x0D"
                    "22N");
    EXPECT_FALSE(form->Timer1->isActive());
    EXPECT_TRUE(form->Term->isOpen());
    EXPECT_TRUE(form->ComCtrl1.comStatus());
    ASSERT_TRUE(settingsWritten(*form)); // the record is appended off the window's thread
    EXPECT_NE(lastRecord(dir.filePath("units.jsonl")).find("\"result\":\"incomplete\""),
              std::string::npos);
}

TEST_F(UploadForm, PulledDeviceEndsIncomplete) {
    setDefaults();
    form->SendConfigClick();
    EXPECT_TRUE(openFinished(*form));
    EXPECT_EQ(ticks(10), "\x0D"
                         "22N0064*");
    pty.closeMaster(); // writes fail from here on
    ticks(upload::LastStep + 1 - 10);
    EXPECT_FALSE(form->Timer1->isActive());
    EXPECT_FALSE(form->ComCtrl1.comStatus());
    EXPECT_EQ(form->statusMessage(), kIncomplete);
    EXPECT_EQ(form->barColor(), QColor(Qt::red));
}

TEST_F(UploadForm, SecondClickStartsOverAndForgetsEarlierLosses) {
    setDefaults();
    form->SendConfigClick();
    EXPECT_TRUE(openFinished(*form));
    tick();
    tick();
    form->TabControl1->setCurrentIndex(2); // the next byte is lost
    tick();
    form->TabControl1->setCurrentIndex(0);
    form->SendConfigClick();
    EXPECT_TRUE(openFinished(*form));
    EXPECT_EQ(form->UploadStep, 0);
    EXPECT_TRUE(form->Timer1->isActive());
    std::string sent;
    for (int step = 0; step <= upload::LastStep; ++step)
        sent += tick();
    EXPECT_EQ(sent, upload::sequence(defaults()));
    EXPECT_EQ(form->statusMessage(), kIdle);
    EXPECT_EQ(form->barColor(), buttonFace());
}

TEST_F(UploadForm, ButtonRunsTheUploadOnTheTimer) {
    setDefaults();
    form->wiz.Button10->click();
    ASSERT_TRUE(openFinished(*form));
    const auto start = std::chrono::steady_clock::now();
    ASSERT_TRUE(form->Timer1->isActive());
    std::string sent;
    // Paced by the timer: not under 1.2 s; and it does not stall (4 s in the plain build).
    const long long stalledMs = scaledMs(4000);
    auto tookMs = [&] {
        return std::chrono::duration_cast<std::chrono::milliseconds>(
                   std::chrono::steady_clock::now() - start)
            .count();
    };
    while (form->Timer1->isActive() && tookMs() < stalledMs) {
        QTest::qWait(10);
        sent += pty.readAvailable(0);
    }
    const long long took = tookMs();
    sent += pty.readAvailable(20);
    EXPECT_EQ(sent, upload::sequence(defaults()));
    EXPECT_GT(took, 1200);
    EXPECT_LT(took, stalledMs);
    EXPECT_EQ(form->statusMessage(), kIdle);
}

// The window held up for 1.2 s in the middle of an upload (a stopped process, a loaded
// machine, a long handler): the unit gave up after 1 s, so nothing more goes out; the bar, the
// record and the line beside the button say it did not go through.
TEST_F(UploadForm, HeldUpForOverASecondStopsAtOnce) {
    setDefaults();
    form->SendConfigClick();
    EXPECT_TRUE(openFinished(*form));
    EXPECT_EQ(ticks(6), "\x0D"
                        "22N0");
    std::this_thread::sleep_for(std::chrono::milliseconds(1200));
    EXPECT_EQ(ticks(upload::LastStep + 1 - 6), "") << "nothing after the hold-up";
    EXPECT_FALSE(form->Timer1->isActive());
    EXPECT_FALSE(form->ComCtrl1.comStatus());
    const QRegularExpression message(
        "^Upload stopped - the window was held up for 1\\.[2-9] s; the unit gives up after 1 s: "
        "press \"Send Configuration\" again$");
    EXPECT_TRUE(message.match(form->statusMessage()).hasMatch())
        << form->statusMessage().toStdString();
    EXPECT_EQ(form->barColor(), QColor(Qt::red));
    ASSERT_TRUE(settingsWritten(*form)); // the record is appended off the window's thread
    const std::string record = lastRecord(dir.filePath("units.jsonl"));
    EXPECT_NE(record.find("\"result\":\"stopped\",\"detail\":\"Upload stopped - the window was "
                          "held up for 1."),
              std::string::npos)
        << record;
    EXPECT_TRUE(QRegularExpression("^Not sent to COM1 at \\d\\d:\\d\\d: the window was held up for "
                                   "1\\.[2-9] s; press \"Send Configuration\" again$")
                    .match(form->wiz.UploadOutcome->accessibleName())
                    .hasMatch())
        << form->wiz.UploadOutcome->accessibleName().toStdString();

    // The next upload starts afresh and goes through.
    form->SendConfigClick();
    EXPECT_TRUE(openFinished(*form));
    EXPECT_EQ(ticks(upload::LastStep + 1), upload::sequence(defaults()));
    EXPECT_EQ(form->statusMessage(), kIdle);
    ASSERT_TRUE(settingsWritten(*form)); // the record is appended off the window's thread
    EXPECT_NE(lastRecord(dir.filePath("units.jsonl")).find("\"result\":\"complete\""),
              std::string::npos);
}

// A line held by flow control for a second: the byte's write times out and the byte is lost.
// The second was the write's, not the window's: the rest goes out once the line flows again
// and the upload ends incomplete.
TEST_F(UploadForm, TimedOutWriteEndsIncompleteNotHeldUp) {
    setDefaults();
    form->SendConfigClick();
    EXPECT_TRUE(openFinished(*form));
    EXPECT_EQ(ticks(2), "\x0D"
                        "2");
    ASSERT_EQ(tcflow(pty.slaveFd(), TCOOFF), 0);
    const auto start = std::chrono::steady_clock::now();
    form->Timer1Timer(); // the baud code's write
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(900));
    ASSERT_EQ(tcflow(pty.slaveFd(), TCOON), 0);
    EXPECT_EQ(pty.readAvailable(20), "") << "the baud code is lost";
    EXPECT_EQ(ticks(upload::LastStep + 1 - 3), "N0064*0E\x0D"
                                               "4N");
    EXPECT_FALSE(form->Timer1->isActive());
    EXPECT_EQ(form->statusMessage(), kIncomplete);
    EXPECT_EQ(form->barColor(), QColor(Qt::red));
    ASSERT_TRUE(settingsWritten(*form)); // the record is appended off the window's thread
    const std::string record = lastRecord(dir.filePath("units.jsonl"));
    EXPECT_NE(record.find("\"result\":\"incomplete\",\"detail\":\"Upload incomplete - setup "
                          "parameters were not all sent\""),
              std::string::npos)
        << record;
}

// The outcome stays beside "Send Configuration" after the bar has gone back to its prompt,
// until the next upload.
TEST_F(UploadForm, TheLastOutcomeStaysBesideTheButton) {
    setDefaults();
    QLabel* line = form->wiz.UploadOutcome;
    EXPECT_EQ(line->text(), "");
    form->SendConfigClick();
    EXPECT_TRUE(openFinished(*form));
    EXPECT_TRUE(line->text().startsWith("Sending to COM1 since ")) << line->text().toStdString();
    ticks(upload::LastStep + 1);
    EXPECT_EQ(form->statusMessage(), kIdle);
    EXPECT_TRUE(QRegularExpression("^Sent to COM1 at \\d\\d:\\d\\d: address 0E, 9600 baud, "
                                   "parity N, time-out 100, attention \\*$")
                    .match(line->text())
                    .hasMatch())
        << line->text().toStdString();

    // A port that does not open: why, in the line too; a long reason is shortened there and
    // whole in the tooltip.
    form->ComCtrl1.setPortMap({{"COM1", "/nonexistent/tty"}});
    form->SendConfigClick();
    EXPECT_TRUE(openFinished(*form));
    EXPECT_TRUE(QRegularExpression("^Not sent to COM1 at \\d\\d:\\d\\d: the port did not open "
                                   "\\(no such device\\)$")
                    .match(line->accessibleName())
                    .hasMatch())
        << line->accessibleName().toStdString();
    EXPECT_EQ(line->text() == line->accessibleName(), line->toolTip().isEmpty());
}
