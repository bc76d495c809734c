// SPDX-License-Identifier: GPL-3.0-or-later
// End to end: the window's upload and port tests, and talvorin-cli, against kovsim playing
// the unit. Every parameter set goes in through the window, through talvorin-cli taking the
// window's stored values, and through talvorin-cli options; kovsim must decode what was
// entered each time.
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "formfixture.h"
#include "programs.h"
#include "waitfor.h"

namespace {

using Strings = std::vector<std::string>;

// A row holds one parameter set as it is entered, together with the events kovsim must report for
// it. All three tests read the same `upload`, so the window, the stored settings and the command
// line have to end in the same decoded result.
struct Row {
    const char* name;
    // Also indexes the button tables of the window test. Two indexes can share a model: 2 and 3
    // are both BELTRO, 4 and 5 both QUORDA, each with its own set of port buttons.
    int method;        // the wizard's selector index
    const char* model; // for kovsim and talvorin-cli
    const char* addr;
    // The unit's own rate, separate from `lineBaud`: the second row uploads a setting of 115200
    // (index 8) over a line running at 19200.
    int baudIndex; // 0 (2400) .. 8 (115200)
    char parity;
    // Kept as text so that odd input can be tried: "-5" must arrive as 65535 and "abc" as 0.
    const char* timeOut; // as typed
    const char* atCh;    // UTF-8; empty for none
    bool altMode;
    const char* lineBaud; // the terminal's settings
    const char* stopBits;
    // Counted from 1, as on the captions; the window test subtracts 1 to index its buttons.
    int port;           // the port tested (caption); 0 on a VORDA: enable, then disable
    std::string upload; // what kovsim must report
    // Listed apart from `cliTests` because the window can send more: on a MERIDANT the click on an
    // address already sends a test, before the one for the port.
    Strings windowTests;
    Strings cliTests;
    // False for time-outs that talvorin-cli refuses as an option; CliWithOptions then expects the
    // refusal instead of an upload.
    bool asOptions; // every value can also be given as a talvorin-cli option
};

// ctest and failure lists name a row by its name, not by its bytes.
void PrintTo(const Row& row, std::ostream* os) {
    *os << row.name;
}

// Indexed by `Row::baudIndex`, so the order must match the radio buttons B0 to B8 in the window
// test.
const int kRates[] = {2400, 4800, 9600, 14400, 19200, 28800, 38400, 57600, 115200};

// `fields` is the inside of a JSON object, without braces. The order of its keys is free, since
// expectEvent compares parsed objects.
std::string up(const std::string& fields) {
    return "{\"event\":\"upload\"," + fields + "}";
}
// The address goes in as a JSON string and the port as a number; the comparison tells "4" from 4,
// so the quoting matters.
std::string test(const std::string& model, const std::string& address, int port) {
    return "{\"event\":\"test\",\"model\":\"" + model + "\",\"address\":\"" + address +
           "\",\"port\":" + std::to_string(port) + "}";
}

// The expected strings are written out by hand rather than computed, so they check the conversions
// independently: "*" becomes 2A, an empty attention character 00, and the two UTF-8 bytes C3 A9
// the single Latin-1 code E9. A VORDA's disable event carries an address only in the row with the
// alternate mode on.
const Row kRows[] = {
    {"VordaDefaults",
     0,
     "VORDA",
     "0E",
     2,
     'N',
     "100",
     "*",
     false,
     "9600",
     "1",
     0,
     up("\"model\":\"VORDA\",\"address\":\"0E\",\"baud\":9600,\"parity\":\"N\",\"timeout\":100,"
        "\"attention\":\"2A\",\"alt_mode\":\"N\",\"line\":\"9600,8,N,1\""),
     {"{\"event\":\"test\",\"model\":\"VORDA\",\"command\":\"enable\",\"address\":\"0E\"}",
      "{\"event\":\"test\",\"model\":\"VORDA\",\"command\":\"disable\"}"},
     {"{\"event\":\"test\",\"model\":\"VORDA\",\"command\":\"enable\",\"address\":\"0E\"}",
      "{\"event\":\"test\",\"model\":\"VORDA\",\"command\":\"disable\"}"},
     true},
    {"QuordaTimeOutZeroAt115200TwoStopBits",
     4,
     "QUORDA",
     "3F",
     8,
     'Y',
     "0",
     "#",
     false,
     "19200",
     "2",
     4,
     up("\"model\":\"QUORDA\",\"address\":\"3F\",\"baud\":115200,\"parity\":\"Y\",\"timeout\":0,"
        "\"attention\":\"23\",\"alt_mode\":\"N\",\"line\":\"19200,8,N,2\""),
     {test("QUORDA", "3F", 4)},
     {test("QUORDA", "3F", 4)},
     true},
    {"BeltroTimeOut65535At2400",
     2,
     "BELTRO",
     "10",
     0,
     'N',
     "65535",
     "*",
     false,
     "14400",
     "1",
     3,
     up("\"model\":\"BELTRO\",\"address\":\"10\",\"baud\":2400,\"parity\":\"N\",\"timeout\":65535,"
        "\"attention\":\"2A\",\"alt_mode\":\"N\",\"line\":\"14400,8,N,1\""),
     {test("BELTRO", "10", 3)},
     {test("BELTRO", "10", 3)},
     true},
    {"NegativeTimeOut",
     5,
     "QUORDA",
     "01",
     4,
     'N',
     "-5",
     "*",
     false,
     "9600",
     "1",
     1,
     up("\"model\":\"QUORDA\",\"address\":\"01\",\"baud\":19200,\"parity\":\"N\",\"timeout\":65535,"
        "\"attention\":\"2A\",\"alt_mode\":\"N\",\"line\":\"9600,8,N,1\""),
     {test("QUORDA", "01", 1)},
     {test("QUORDA", "01", 1)},
     false},
    {"NonNumericTimeOutOnAMeridant",
     1,
     "MERIDANT",
     "07",
     2,
     'N',
     "abc",
     "*",
     false,
     "9600",
     "1",
     8,
     up("\"model\":\"MERIDANT\",\"address\":\"07\",\"baud\":9600,\"parity\":\"N\",\"timeout\":0,"
        "\"attention\":\"2A\",\"alt_mode\":\"N\",\"line\":\"9600,8,N,1\""),
     // The address radio sends at once, for the port chosen last (none yet: port 1).
     {test("MERIDANT", "07", 1), test("MERIDANT", "07", 8)},
     {test("MERIDANT", "07", 8)},
     false},
    {"EmptyAttentionCharacter",
     4,
     "QUORDA",
     "05",
     4,
     'Y',
     "1000",
     "",
     false,
     "9600",
     "1",
     3,
     up("\"model\":\"QUORDA\",\"address\":\"05\",\"baud\":19200,\"parity\":\"Y\",\"timeout\":1000,"
        "\"attention\":\"00\",\"alt_mode\":\"N\",\"line\":\"9600,8,N,1\""),
     {test("QUORDA", "05", 3)},
     {test("QUORDA", "05", 3)},
     true},
    {"AltModeWithItsBoxHidden",
     3,
     "BELTRO",
     "02",
     2,
     'N',
     "250",
     "*",
     true,
     "9600",
     "1",
     1,
     up("\"model\":\"BELTRO\",\"address\":\"02\",\"baud\":9600,\"parity\":\"N\",\"timeout\":250,"
        "\"attention\":\"2A\",\"alt_mode\":\"Y\",\"line\":\"9600,8,N,1\""),
     {test("BELTRO", "02", 1)},
     {test("BELTRO", "02", 1)},
     true},
    {"VordaAltModeDisable",
     0,
     "VORDA",
     "0F",
     6,
     'N',
     "100",
     "*",
     true,
     "38400",
     "1",
     0,
     up("\"model\":\"VORDA\",\"address\":\"0F\",\"baud\":38400,\"parity\":\"N\",\"timeout\":100,"
        "\"attention\":\"2A\",\"alt_mode\":\"Y\",\"line\":\"38400,8,N,1\""),
     {"{\"event\":\"test\",\"model\":\"VORDA\",\"command\":\"enable\",\"address\":\"0F\"}",
      "{\"event\":\"test\",\"model\":\"VORDA\",\"command\":\"disable\",\"address\":\"0F\"}"},
     {"{\"event\":\"test\",\"model\":\"VORDA\",\"command\":\"enable\",\"address\":\"0F\"}",
      "{\"event\":\"test\",\"model\":\"VORDA\",\"command\":\"disable\",\"address\":\"0F\"}"},
     true},
    {"MeridantOff9600IsFlagged",
     1,
     "MERIDANT",
     "03",
     2,
     'N',
     "100",
     "*",
     false,
     "19200",
     "1",
     2,
     up("\"model\":\"MERIDANT\",\"address\":\"03\",\"baud\":9600,\"parity\":\"N\",\"timeout\":100,"
        "\"attention\":\"2A\",\"alt_mode\":\"N\",\"line\":\"19200,8,N,1\",\"warning\":\"a MERIDANT "
        "in monitor mode listens at 9600, not 19200\""),
     {test("MERIDANT", "03", 1), test("MERIDANT", "03", 2)},
     {test("MERIDANT", "03", 2)},
     true},
    {"Latin1AttentionCharacter",
     4,
     "QUORDA",
     "20",
     2,
     'N',
     "100",
     "\xC3\xA9",
     false,
     "9600",
     "1",
     2,
     up("\"model\":\"QUORDA\",\"address\":\"20\",\"baud\":9600,\"parity\":\"N\",\"timeout\":100,"
        "\"attention\":\"E9\",\"alt_mode\":\"N\",\"line\":\"9600,8,N,1\""),
     {test("QUORDA", "20", 2)},
     {test("QUORDA", "20", 2)},
     true},
};

// Compares one event with its expectation as JSON objects, so spacing and key order don't count,
// but an extra or absent key, such as `warning`, fails.
void expectEvent(const std::optional<std::string>& got, const std::string& want,
                 const std::string& what) {
    // A failed ASSERT leaves only this helper; the calling test goes on to its next step.
    ASSERT_TRUE(got) << what << ": no event from kovsim, wanted " << want;
    const QJsonObject g = QJsonDocument::fromJson(QByteArray::fromStdString(*got)).object();
    const QJsonObject w = QJsonDocument::fromJson(QByteArray::fromStdString(want)).object();
    // Text that doesn't parse gives an empty object. Without this check a mistyped expectation
    // would equal an equally unreadable event and pass.
    ASSERT_FALSE(w.isEmpty()) << "bad expectation " << want;
    EXPECT_EQ(g, w) << what << "\n  got  " << *got << "\n  want " << want;
}

// Each test gets a fresh kovsim playing the row's model. The test writes the settings, drives the
// window or talvorin-cli, takes the events with `sim->next()` in the order they were sent, and
// finishes with expectNothingElse, which stops the simulator.
class EndToEnd : public FormTest, public ::testing::WithParamInterface<Row> {
protected:
    std::unique_ptr<KovSim> sim;

    void SetUp() override {
        // Has to run before writeSettings, which puts `sim->link()` into the file. If the
        // simulator doesn't come up, the ASSERT below keeps the test body from running.
        sim = std::make_unique<KovSim>(dir.path().toStdString(),
                                       Strings{"--model", GetParam().model});
        ASSERT_TRUE(sim->ok());
    }

    // The settings file: the terminal's line and COM1 on kovsim's link, plus `more`.
    void writeSettings(const std::string& more) {
        const Row& r = GetParam();
        // `more` lands inside the [MERIDANT] section, ahead of [PORTS], so it must consist of
        // key=value lines and end with a newline.
        writeIni(QByteArray::fromStdString(
            "[MERIDANT]\nTPORT=COM1\nTBAUD=" + std::string(r.lineBaud) +
            "\nTStopBits=" + r.stopBits + "\n" + more + "[PORTS]\nCOM1=" + sim->link() + "\n"));
    }

    // The attention character as two upper-case hex digits, taken from the first UTF-16 unit after
    // decoding: "#" gives 23, and a code below 10 hex would get a leading zero. A character above
    // U+00FF would come out longer than two digits.
    std::string attentionHex() const {
        const QString a = QString::fromUtf8(GetParam().atCh);
        return a.isEmpty()
                   ? "00"
                   : QString("%1").arg(a[0].unicode(), 2, 16, QChar('0')).toUpper().toStdString();
    }

    // Runs the upload, the port tests and, except on a VORDA, the all-off command, checking exit
    // status and events. It ends by stopping the simulator, so a test can call it only once.
    void expectCli(const Strings& uploadArgs, const Strings& testArgs, const std::string& how) {
        const Row& r = GetParam();
        const RunResult u = runCli(uploadArgs);
        EXPECT_EQ(u.status, 0) << how << ": " << u.err;
        expectEvent(sim->next(), r.upload, how + " upload");
        // A copy, because `testArgs` is needed again without `--port` for the all-off run below.
        Strings base = testArgs;
        if (r.port > 0) {
            base.insert(base.end(), {"--port", std::to_string(r.port)});
            const RunResult t = runCli(base);
            EXPECT_EQ(t.status, 0) << how << ": " << t.err;
        } else {
            // The order matches `cliTests`. Both commands have run before the first of their
            // events is taken.
            for (const char* action : {"--enable", "--disable"}) {
                Strings a = base;
                a.push_back(action);
                if (r.altMode) a.insert(a.end(), {"--alt-mode", "Y"});
                const RunResult t = runCli(a);
                EXPECT_EQ(t.status, 0) << how << ": " << t.err;
            }
        }
        for (const std::string& want : r.cliTests)
            expectEvent(sim->next(), want, how + " test");
        // A VORDA row has no all-off step; its disable command was already checked above.
        if (r.port > 0) {
            Strings off = testArgs;
            off.push_back("--off");
            const RunResult t = runCli(off);
            EXPECT_EQ(t.status, 0) << how << ": " << t.err;
            expectEvent(sim->next(), offEvent(), how + " all off");
        }
        expectNothingElse(how);
    }

    // The unit heard nothing besides the events taken: the window's loop runs a while (a
    // timer may send more), then kovsim stops, decoding first what was already written.
    void expectNothingElse(const std::string& how) {
        // qWait keeps the Qt event loop running, so a timer that is still active can fire and be
        // caught; a plain sleep would hold it back.
        QTest::qWait(scaledMs(300));
        // Comparing with an empty list, rather than testing for emptiness, prints the surplus
        // events when it fails.
        EXPECT_EQ(sim->stop(), Strings{}) << how << ": the unit heard more than was sent";
    }

    // Names the model only: all-off concerns no single port, and the event has no address.
    std::string offEvent() const {
        return std::string("{\"event\":\"test\",\"model\":\"") + GetParam().model +
               "\",\"command\":\"off\"}";
    }
};

// Enters the row as a user would, uploads, clicks through the port test for the chosen method and
// then all-off. The events are taken in the order of the clicks.
TEST_P(EndToEnd, WindowUploadAndPortTest) {
    const Row& r = GetParam();
    writeSettings("");
    create();
    auto& w = form->wiz;
    w.ComboBox1->setCurrentIndex(r.method);
    w.Addr->setText(r.addr);
    QRadioButton* bauds[] = {w.B0, w.B1, w.B2, w.B3, w.B4, w.B5, w.B6, w.B7, w.B8};
    // click() emits clicked(), which setChecked() doesn't, so handlers tied to that signal run as
    // for a real user.
    bauds[r.baudIndex]->click();
    (r.parity == 'Y' ? w.Parity1 : w.Parity0)->click();
    w.TimeOut->setText(r.timeOut);
    w.AtCh->setText(QString::fromUtf8(r.atCh));
    w.ALTMODECHECK->setChecked(r.altMode);

    w.Button10->click();
    ASSERT_TRUE(openFinished(*form));
    // The upload counts as finished once Timer1 has stopped; going on earlier would mix the port
    // test's clicks with an upload still under way.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !form->Timer1->isActive(); }, 5000));
    expectEvent(sim->next(), r.upload, "window upload");

    // Becomes -1 for a VORDA, whose branch below doesn't use it.
    const int port = r.port - 1;
    switch (r.method) {
    case 0:
        w.vordaaddr->setText(r.addr);
        // The same box is clicked twice: the first click must give the enable event, the second
        // the disable event.
        w.CheckBox14->click(); // enable
        ASSERT_TRUE(openFinished(*form));
        w.CheckBox14->click(); // disable
        ASSERT_TRUE(openFinished(*form));
        break;
    case 1: {
        QRadioButton* addrs[] = {w.RadioButton27, w.RadioButton28, w.RadioButton29,
                                 w.RadioButton30, w.RadioButton31, w.RadioButton32,
                                 w.RadioButton33, w.RadioButton34};
        QRadioButton* ports[] = {w.MERIDANTP0, w.MERIDANTP1, w.MERIDANTP2, w.MERIDANTP3,
                                 w.MERIDANTP4, w.MERIDANTP5, w.MERIDANTP6, w.MERIDANTP7};
        // The address is itself the index, read as hex: "07" picks RadioButton34. MERIDANT rows
        // must therefore stay within 00 to 07.
        addrs[QString(r.addr).toInt(nullptr, 16)]->click();
        ASSERT_TRUE(openFinished(*form));
        ports[port]->click();
        ASSERT_TRUE(openFinished(*form));
        break;
    }
    default: {
        w.TestADDR->setText(r.addr); // the four test address fields share it
        // Indexed by method, then port. The first two entries are empty because those methods have
        // their own cases. Methods 2 and 3 fill three of the four places and leave the last null,
        // so their rows may use ports 1 to 3 only.
        QRadioButton* rows[][4] = {{},
                                   {},
                                   {w.STestPort0, w.STestPort1, w.STestPort2},
                                   {w.TestPort0, w.TestPort1, w.TestPort2},
                                   {w.TTestPort0, w.TTestPort1, w.TTestPort2, w.TTestPort3},
                                   {w.FTestPort0, w.FTestPort1, w.FTestPort2, w.FTestPort3}};
        rows[r.method][port]->click();
        ASSERT_TRUE(openFinished(*form));
        break;
    }
    }
    for (const std::string& want : r.windowTests)
        expectEvent(sim->next(), want, "window test");
    if (r.method != 0) {
        // The null entry stands for the VORDA, which the condition above keeps out.
        QRadioButton* offs[] = {nullptr,       w.RadioButton1,  w.RadioButton35,
                                w.TestPortOff, w.RadioButton15, w.RadioButton18};
        offs[r.method]->click();
        ASSERT_TRUE(openFinished(*form));
        expectEvent(sim->next(), offEvent(), "window all off");
    }
    expectNothingElse("window");
}

// Leaves rate, parity, time-out and attention character to the settings file, in the form the
// window stores them; address and model are given as options.
TEST_P(EndToEnd, CliWithTheWindowsStoredValues) {
    const Row& r = GetParam();
    // The rate is stored as its index and the parity as its character code, 'N' as 78 and 'Y' as
    // 89. The time-out goes in as typed, so "-5" and "abc" are normalised on this path too.
    writeSettings("Baud=" + std::to_string(r.baudIndex) +
                  "\nParity=" + std::to_string(static_cast<int>(r.parity)) +
                  "\nTimeout=" + r.timeOut + "\nAttenChar=" + attentionHex() + "\n");
    const std::string ini = iniPath().toStdString();
    Strings upload{"upload", "--settings", ini,       "--device", "COM1",
                   "--addr", r.addr,       "--model", r.model};
    // Without the option the upload must report `alt_mode` as N, which the other rows check.
    if (r.altMode) upload.insert(upload.end(), {"--alt-mode", "Y"});
    expectCli(upload,
              {"test", "--settings", ini, "--device", "COM1", "--model", r.model, "--addr", r.addr},
              "stored values");
}

TEST_P(EndToEnd, CliWithOptions) {
    const Row& r = GetParam();
    // The file holds values to be overridden: a line rate of 300, a time-out of 7 and attention
    // character 21 occur in no row, so an option that was ignored would show up in the event. With
    // no [PORTS] section, the device has to be given as the link itself.
    writeIni("[MERIDANT]\nTBAUD=300\nTStopBits=1\nBaud=0\nParity=78\nTimeout=7\nAttenChar=21\n");
    const std::string ini = iniPath().toStdString();
    const std::string rate = std::to_string(kRates[r.baudIndex]);
    // Shared by the upload and test commands. Here the rate is given in full, 115200 for index 8,
    // not as the stored index.
    const Strings common{"--settings", ini,     "--device",        sim->link(),
                         "--model",    r.model, "--addr",          r.addr,
                         "--baud",     rate,    "--attention-hex", attentionHex()};
    Strings upload{"upload",
                   "--parity",
                   std::string(1, r.parity),
                   "--timeout",
                   r.timeOut,
                   "--alt-mode",
                   r.altMode ? "Y" : "N",
                   "--line-baud",
                   r.lineBaud,
                   "--stop-bits",
                   r.stopBits};
    upload.insert(upload.end(), common.begin(), common.end());
    // Covers the rows with "-5" and "abc", which the two other tests expect to go through.
    if (!r.asOptions) {
        // What the window takes and normalises is refused as an option, and nothing goes out.
        const RunResult refused = runCli(upload);
        EXPECT_EQ(refused.status, 2);
        EXPECT_EQ(refused.err, std::string("talvorin-cli: time-out \"") + r.timeOut +
                                   "\" is not a number of milliseconds from 0 to 65535\n");
        // Waits briefly for an event that must not come: the refusal has to happen before anything
        // is sent to the unit.
        EXPECT_FALSE(sim->next(300));
        return;
    }
    Strings test{"test"};
    test.insert(test.end(), common.begin(), common.end());
    expectCli(upload, test, "options");
}

// Runs the three tests once per row. The row name becomes part of the test name, so it must be
// unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Kov, EndToEnd, ::testing::ValuesIn(kRows),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
