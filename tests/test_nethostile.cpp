// SPDX-License-Identifier: GPL-3.0-or-later
// Network ports against servers that are slow, busy, wrong or hostile (scripted on loopback):
// the window's thread never waits on them, answers are checked against what was asked, the
// texts say what happened, a line another client took is not taken back, signals end a
// connect, and link-local names.
#include <QElapsedTimer>
#include <QFile>
#include <QSignalSpy>
#include <QTimer>
#include <csignal>
#include <sys/wait.h>

#include "formfixture.h"
#include "hostileserver.h"
#include "programs.h"
#include "ser2net.h"
#include "serial/ComV5.h"
#include "serial/netline.h"
#include "serial/netport.h"
#include "waitfor.h"

// After the window's headers: termios names macros the window uses as names.
#include <sys/ioctl.h>

namespace {

using hostile::answer;
using hostile::bytes;
using Clock = std::chrono::steady_clock;

// The setters take codes, not plain values: port 1 is COM2, counted from zero, so it must match
// the "COM2" key in each port map; baud code 6 is 19200; data code 1 is eight bits, and zero
// stands for one stop bit and for no parity. Call it before comOpen(), which is what applies the
// values.
void applySettings(TCom& com, int baud) {
    com.setCOMport(1);
    com.setBaud(baud);
    com.setFlowCtl(3);
    com.setStopBits(0);
    com.setDataBits(1);
    com.setParity(0);
}

// Takes the option, then answers each line setting with `settings(command, value)`.
HostileServer::Script answering(std::function<std::string(int, const std::string&)> settings,
                                std::string before = {}) {
    return [settings, before](int fd, const std::atomic<bool>& stop) {
        hostile::sendAll(fd, bytes({0xFF, 0xFD, 44}));
        // The requests are read before anything is answered, so `asked` can be indexed by command
        // number: 1 rate, 2 data size, 3 parity, 4 stop size. Whatever `before` holds then goes
        // out ahead of all four answers, which leave in one send.
        const auto asked = hostile::readCommands(fd, 1, 4, 3000);
        if (!before.empty()) hostile::sendAll(fd, before);
        std::string out;
        for (int c = 1; c <= 4; ++c)
            out += answer(c, settings(c, asked[c]));
        hostile::sendAll(fd, out);
        // Reads on until a 50 ms read brings nothing, then only holds the connection. The script
        // must not return before `stop`, since the end of a script closes the connection and the
        // client would see a lost line.
        while (!stop && !hostile::readSome(fd, 50).empty()) {
        }
        while (!stop)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
    };
}

// ---- What an open makes of a server's answers -----------------------------------------------

struct OpenCase {
    // Also becomes the last part of the gtest name, so it must be unique and made of letters,
    // digits or underscores.
    const char* name;
    HostileServer::Script server;
    // The cases use 0 for an open line, -1 for a connection dropped while opening, -2 for no
    // answer to the option and -3 for line settings answered with other values.
    int result; // comOpen's
    std::string failure;
};

// gtest finds this by argument-dependent lookup, so it has to stay in the namespace of OpenCase;
// without it a failing case would be printed as raw bytes.
void PrintTo(const OpenCase& c, std::ostream* os) {
    *os << c.name;
}

// Takes the option, then answers the line settings as asked but for `which`, set to `value`.
HostileServer::Script answeringBut(int which, std::string value) {
    return answering(
        [which, value](int c, const std::string& asked) { return c == which ? value : asked; });
}

class NetHostileOpen : public ::testing::TestWithParam<OpenCase> {};

TEST_P(NetHostileOpen, SaysWhatTheServerDid) {
    HostileServer server(GetParam().server);
    ASSERT_TRUE(server.ok());
    TCom com;
    com.setPortMap({{"COM2", server.rfc2217()}});
    applySettings(com, 6); // 19200
    EXPECT_EQ(com.comOpen(), GetParam().result);
    EXPECT_EQ(com.openFailure(), GetParam().failure);
    EXPECT_EQ(com.comStatus(), GetParam().result == 0);
}

// Rates travel as four bytes, high byte first: 00 00 25 80 is 0x2580, or 9600, and four times FF
// is 4294967295. The other settings are one byte, which the expected texts repeat as a number.
// Each -3 case changes exactly one answer, so the reason must name that setting.
INSTANTIATE_TEST_SUITE_P(
    Servers, NetHostileOpen,
    ::testing::Values(
        // Every answer is checked against what was asked.
        OpenCase{"Rate9600", answeringBut(1, bytes({0, 0, 0x25, 0x80})), -3,
                 "the server set the rate 9600 where 19200 was asked: the line settings were not "
                 "taken"},
        OpenCase{"RateAbsurd", answeringBut(1, bytes({0xFF, 0xFF, 0xFF, 0xFF})), -3,
                 "the server set the rate 4294967295 where 19200 was asked: the line settings "
                 "were not taken"},
        OpenCase{"DataSize99", answeringBut(2, bytes({99})), -3,
                 "the server set data bits 99 where 8 was asked: the line settings were not "
                 "taken"},
        OpenCase{"Parity99", answeringBut(3, bytes({99})), -3,
                 "the server set parity code 99 where none was asked: the line settings were not "
                 "taken"},
        OpenCase{"StopBits2", answeringBut(4, bytes({2})), -3,
                 "the server set stop bits 2 where 1 was asked: the line settings were not taken"},
        // 70,000 data bytes before the answers never hide them.
        OpenCase{
            "DataBeforeTheAnswers",
            answering([](int, const std::string& asked) { return asked; }, std::string(70000, 'x')),
            0, ""},
        // Option toggles from the first byte: given up within the open's five seconds.
        OpenCase{"OptionFloodFromTheStart",
                 [](int fd, const std::atomic<bool>& stop) { hostile::floodOptions(fd, stop); }, -1,
                 "the server flooded telnet option commands (over 400 in 10 s); the connection "
                 "was dropped"},
        // A server that never said anything is not called one that does not speak RFC 2217.
        OpenCase{"Silent", hostile::silent, -2,
                 "no answer to the RFC 2217 negotiation within 5 s (the server took the "
                 "connection but said nothing: busy with another client, or not an RFC 2217 "
                 "port)"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(NetHostile, WrongRateFailsTheCliUploadWithWhatWasAsked) {
    HostileServer server(answeringBut(1, bytes({0, 0, 0x25, 0x80})));
    ASSERT_TRUE(server.ok());
    QTemporaryDir dir;
    // An empty settings file in a directory of its own keeps other settings out of the run, and
    // units.jsonl is then looked for beside it.
    const QString ini = dir.filePath("talvorin.INI");
    QFile(ini).open(QIODevice::WriteOnly);
    const RunResult r = runCli({"upload", "--device", server.rfc2217(), "--addr", "05",
                                "--line-baud", "19200", "--settings", ini.toStdString()});
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("the server set the rate 9600 where 19200 was asked"), std::string::npos)
        << r.err;
    EXPECT_EQ(r.out.find("line=19200"), std::string::npos) << r.out;
    QFile record(dir.filePath("units.jsonl"));
    ASSERT_TRUE(record.open(QIODevice::ReadOnly));
    EXPECT_TRUE(record.readAll().contains("\"not opened\""));
}

// ---- A flood never holds the reader, and is dropped with a reason --------------------------

TEST(NetHostile, OptionFloodNeverHoldsTheReaderAndIsDropped) {
    // The flood starts only after the negotiation, so unlike OptionFloodFromTheStart the open
    // succeeds and the loss is met while reading.
    HostileServer server(hostile::floodAfterNegotiating);
    ASSERT_TRUE(server.ok());
    TCom com;
    com.setPortMap({{"COM2", server.rfc2217()}});
    applySettings(com, 4);
    ASSERT_EQ(com.comOpen(), 0) << com.openFailure();
    // As the window's session reads: without waiting, again and again.
    char buf[4096];
    // The results of the two calls are not used: reading is what takes in the server's commands,
    // and lineLost() turning true is what ends the wait.
    EXPECT_TRUE(waitFor([&] {
        com.comRxBytes(buf, sizeof buf);
        com.comTxReady();
        return com.lineLost();
    }));
    EXPECT_NE(com.lineLostReason().find("the server flooded telnet option commands"),
              std::string::npos)
        << com.lineLostReason();
}

// ---- Modem lines the server sets but does not report ---------------------------------------

TEST(NetHostile, SetOnlyModemLinesWork) {
    std::atomic<int> dtrSets{0};
    HostileServer server([&](int fd, const std::atomic<bool>& stop) {
        hostile::sendAll(fd, bytes({0xFF, 0xFD, 44}));
        std::string in;
        while (!stop) {
            const std::string got = hostile::readSome(fd, 20);
            in += got;
            // Each com port command: settings answered with their value, modem-line sets
            // acknowledged, the questions (7, 10) left unanswered.
            std::size_t i;
            // `in` may hold several commands or part of one. Complete ones are taken off the front
            // in turn; a command whose end has not arrived is left for the next read.
            while ((i = in.find(bytes({0xFF, 0xFA, 44}))) != std::string::npos) {
                const std::size_t end = in.find(bytes({0xFF, 0xF0}), i);
                if (end == std::string::npos) break;
                // For FF FA 2C 05 08 FF F0, i is 0 and end is 5: the command is 5, and the value
                // is one byte long (5 - 0 - 4), 08. Erasing end + 2 = 7 bytes takes off the
                // closing FF F0 as well.
                const int command = static_cast<unsigned char>(in[i + 3]);
                const std::string value = in.substr(i + 4, end - i - 4);
                // Erased before the `continue` below; otherwise an unanswered question would be
                // found again and the loop would not end.
                in.erase(0, end + 2);
                const int v = value.empty() ? 0 : static_cast<unsigned char>(value[0]);
                if (command == 5 && (v == 7 || v == 10)) continue;
                if (command == 5 && (v == 8 || v == 9)) ++dtrSets;
                hostile::sendAll(fd, answer(command, value));
            }
        }
    });
    ASSERT_TRUE(server.ok());
    TCom com;
    com.setPortMap({{"COM2", server.rfc2217()}});
    applySettings(com, 4);
    ASSERT_EQ(com.comOpen(), 0) << com.openFailure();
    // -1 would mean that the state of the lines is not known, as behind a server that confirms no
    // changes. Here the two questions stay unanswered, yet the acknowledged sets are enough to
    // give a state.
    EXPECT_GE(com.comModemLines(), 0);
    EXPECT_EQ(com.comModemLines() & (TIOCM_DTR | TIOCM_RTS), 0);
    EXPECT_TRUE(com.CtrlFlowLines(5));
    EXPECT_EQ(com.comModemLines() & TIOCM_DTR, TIOCM_DTR);
    EXPECT_TRUE(com.CtrlFlowLines(3));
    EXPECT_EQ(com.comModemLines() & TIOCM_RTS, TIOCM_RTS);
    EXPECT_GE(dtrSets.load(), 2);
}

// ---- True texts ------------------------------------------------------------------------------

// A raw server that says "in use" 50 ms after the connect, then closes.
void slowInUse(int fd, const std::atomic<bool>&) {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    hostile::sendAll(fd, "Port already in use\r\n");
}

TEST(NetHostile, SlowInUseIsNeverShownAsData) {
    HostileServer server(slowInUse);
    ASSERT_TRUE(server.ok());
    TCom com;
    com.setPortMap({{"COM2", server.tcp()}});
    applySettings(com, 4);
    // A raw port has no negotiation to wait for, so the open may finish before the 50 ms are up or
    // may still see the message. Both are right: in the first case the text has to turn up as the
    // reason for the loss, in the second as the reason for the failed open.
    const int r = com.comOpen();
    if (r != 0) {
        EXPECT_EQ(com.openFailure(), "the server closed the connection (it said \"Port already "
                                     "in use\")");
        return;
    }
    std::string got;
    char buf[64];
    ASSERT_TRUE(waitFor([&] {
        // Above zero is data, zero means nothing has come yet and below zero means the line is
        // lost, so the wait goes on until the server's close has been noticed.
        const int n = com.comRxBytes(buf, sizeof buf);
        if (n > 0) got.append(buf, static_cast<std::size_t>(n));
        return n < 0;
    }));
    EXPECT_EQ(got, "");
    EXPECT_TRUE(com.lineTakenByOther());
    EXPECT_TRUE(com.lineClosedByServer());
    EXPECT_NE(com.lineLostReason().find("it said \"Port already in use\""), std::string::npos)
        << com.lineLostReason();
}

TEST(NetHostile, CliSaysTheConnectionWasLostNamingTheLastByte) {
    Ser2net server;
    ASSERT_TRUE(server.ok());
    QTemporaryDir dir;
    const QString ini = dir.filePath("talvorin.INI");
    QFile(ini).open(QIODevice::WriteOnly);
    std::string got;
    const RunResult r = runCli(
        {"upload", "--device", server.tcp(), "--addr", "05", "--settings", ini.toStdString()},
        [&](int) {
            // Four bytes reach the unit; then the server goes.
            for (int i = 0; i < 100 && got.size() < 4; ++i)
                got += server.pty.readAvailable(50, 4 - got.size());
            // Stopping only now fixes the place of the loss: the loop above takes at most the four
            // bytes still lacking, with up to 100 x 50 ms = 5 s for them to come.
            server.stop();
        });
    EXPECT_EQ(r.status, 1);
    ASSERT_EQ(got.size(), 4u);
    EXPECT_NE(r.err.find("the connection to 127.0.0.1:" + std::to_string(server.tcpPort()) +
                         " was lost; the last byte written was byte 4 of 14 (step 4 of 15)"),
              std::string::npos)
        << r.err;
    EXPECT_EQ(r.err.find("time-out"), std::string::npos) << r.err;
}

// ---- Signals ---------------------------------------------------------------------------------

TEST(NetHostile, SignalEndsTheCliConnectAtOnce) {
    // Each signal gets a server and a directory of its own, so that accepted() and the record
    // speak of this run alone.
    for (const int sig : {SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(sig);
        HostileServer server(hostile::silent);
        ASSERT_TRUE(server.ok());
        QTemporaryDir dir;
        const QString ini = dir.filePath("talvorin.INI");
        QFile(ini).open(QIODevice::WriteOnly);
        const RunResult r = runCli({"upload", "--device", server.rfc2217(), "--addr", "05",
                                    "--settings", ini.toStdString()},
                                   [&](int pid) {
                                       // Without this wait the signal could come before the
                                       // program has connected, and the test would not reach the
                                       // negotiation it means to interrupt. The wait is capped at
                                       // 3 s.
                                       waitFor([&] { return server.accepted() > 0; }, 3000);
                                       ::kill(pid, sig);
                                   });
        // The shell's convention for a death by signal: SIGHUP 1 gives 129, SIGINT 2 gives 130 and
        // SIGTERM 15 gives 143.
        EXPECT_EQ(r.status, 128 + sig);
        EXPECT_EQ(r.err, "talvorin-cli: interrupted while connecting to " + server.where() + "\n");
        QFile record(dir.filePath("units.jsonl"));
        ASSERT_TRUE(record.open(QIODevice::ReadOnly));
        EXPECT_TRUE(record.readAll().contains("\"interrupted\""));
    }
}

// ---- Link-local names ------------------------------------------------------------------------

TEST(NetHostile, LinkLocalNamesAsATable) {
    struct Case {
        const char* text;
        const char* host; // nullptr: malformed, with `problem`
        const char* problem;
    };
    // The part after % may be a name or a number, and ff02::1, link-local multicast, takes one as
    // well. The long name has 21 characters against a limit of 15. In the last row the address
    // itself is wrong, and it is reported without its interface.
    const Case cases[] = {
        {"tcp://[fe80::1%eth0]:4001", "fe80::1%eth0", ""},
        {"rfc2217://[fe80::a:b%enp3s0]:2001", "fe80::a:b%enp3s0", ""},
        {"tcp://[fe80::1%2]:4001", "fe80::1%2", ""},
        {"tcp://[ff02::1%lo]:4001", "ff02::1%lo", ""},
        {"tcp://[fe80::1]:4001", nullptr,
         "[fe80::1] is a link-local address: add the interface it is reached through, e.g. "
         "[fe80::1%eth0]"},
        {"tcp://[fe80::1%]:4001", nullptr,
         "no interface after the % in [fe80::1%]: write it as [fe80::1%INTERFACE], e.g. "
         "[fe80::1%eth0]"},
        {"tcp://[2001:db8::1%eth0]:4001", nullptr,
         "[2001:db8::1%eth0]: only a link-local address (fe80::...) takes an interface after %"},
        {"tcp://[fe80::1%eth 0]:4001", nullptr,
         "\"eth 0\" in [fe80::1%eth 0] is not an interface name (up to 15 letters, digits, '-', "
         "'_', '.') nor an interface number"},
        {"tcp://[fe80::1%averyveryverylongname]:4001", nullptr,
         "\"averyveryverylongname\" in [fe80::1%averyveryverylongname] is not an interface name "
         "(up to 15 letters, digits, '-', '_', '.') nor an interface number"},
        {"tcp://[fe80::zz%eth0]:4001", nullptr, "[fe80::zz] is not an IPv6 address"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto n = parseNetPortName(c.text);
        if (c.host) {
            ASSERT_TRUE(n) << netPortNameProblem(c.text);
            EXPECT_EQ(n->host, c.host);
        } else {
            EXPECT_FALSE(n);
            EXPECT_EQ(netPortNameProblem(c.text), c.problem);
        }
    }
    // An interface that is not on this machine: said at the open.
    TCom com;
    // The name is well formed, so parsing accepts it; only the open looks for the interface, and a
    // failure there is -1.
    com.setPortMap({{"COM2", "tcp://[fe80::1%nosuchif0]:4001"}});
    applySettings(com, 4);
    EXPECT_EQ(com.comOpen(), -1);
    EXPECT_EQ(com.openFailure(), "no network interface \"nosuchif0\" on this machine (the scope in "
                                 "[fe80::1%nosuchif0])");
}

TEST(NetHostile, ManPagesRenderWithoutWarnings) {
    for (const char* page : {"talvorin.1", "talvorin-cli.1", "kovsim.1"}) {
        SCOPED_TRACE(page);
        const std::string path = std::string(TALVORIN_TEST_SOURCE_DIR) + "/../man/" + page;
        // -ww turns on every warning, -z drops the formatted page, and 2>&1 brings the warnings
        // into the pipe, so a page without warnings leaves `out` empty.
        const std::string command = "groff -ww -z -man " + path + " 2>&1";
        std::FILE* p = ::popen(command.c_str(), "r");
        ASSERT_NE(p, nullptr);
        std::string out;
        char buf[256];
        // Reading to the end comes before pclose(), which waits for groff; its status is 0 only if
        // the command ran and succeeded.
        while (std::fgets(buf, sizeof buf, p))
            out += buf;
        const int status = ::pclose(p);
        EXPECT_EQ(status, 0);
        EXPECT_EQ(out, "");
    }
}

// ---- The window ------------------------------------------------------------------------------

class NetHostileForm : public FormTest {};

TEST_F(NetHostileForm, FloodingServerNeverHoldsTheWindowAndIsDropped) {
    HostileServer server(hostile::floodAfterNegotiating);
    ASSERT_TRUE(server.ok());
    create();
    form->Timer2->stop();
    // The window opens COM1 here, not the COM2 of the TCom tests, so that is the name to map,
    // before BConnectClick() starts the open.
    form->ComCtrl1.setPortMap({{"COM1", server.rfc2217()}});
    form->BConnectClick();
    ASSERT_TRUE(waitFor([&] { return form->Term->isOpen(); }, 3000))
        << form->statusMessage().toStdString();
    ASSERT_TRUE(waitFor([&] { return !form->Term->isOpen(); }, 5000));
    EXPECT_TRUE(form->statusMessage().startsWith(
        "Port Closed - connection lost (the server flooded telnet option commands"))
        << form->statusMessage().toStdString();
}

TEST_F(NetHostileForm, UploadSaysAtOnceThatTheConnectionWasLost) {
    Ser2net server;
    ASSERT_TRUE(server.ok());
    create();
    form->Timer2->stop();
    form->ComCtrl1.setPortMap({{"COM1", server.tcp()}});
    setWizardDefaults(*form);
    form->SendConfigClick();
    // The connect may outlast the click's wait: the upload starts once it is done.
    ASSERT_TRUE(openFinished(*form));
    ASSERT_EQ(form->statusMessage(), "Sending Setup Parameters, Please Wait!!");
    // The handler is called by hand, one step a call, so the test does not depend on the timer's
    // interval and knows how far the upload has come.
    for (int step = 0; step < 4; ++step)
        form->Timer1Timer();
    std::string got;
    for (int i = 0; i < 40 && got.size() < 4; ++i)
        got += server.pty.readAvailable(50, 4 - got.size());
    ASSERT_EQ(got.size(), 4u);
    server.stop();
    // Up to four more steps, fewer if the form stops Timer1 first, which is what must happen once
    // the upload meets the lost connection.
    for (int step = 4; step < 8 && form->Timer1->isActive(); ++step)
        form->Timer1Timer();
    EXPECT_FALSE(form->Timer1->isActive());
    const QString where = "127.0.0.1:" + QString::number(server.tcpPort());
    EXPECT_TRUE(form->statusMessage().startsWith(
        "Upload incomplete - setup parameters were not all sent - the connection to " + where +
        " was lost at step 6 of 15; step 4 of 15 was the last written"))
        << form->statusMessage().toStdString();
}

TEST_F(NetHostileForm, ALineTakenByAnotherClientIsNotTakenBack) {
    // The server closes the terminal's connection as ser2net does when another client takes
    // the line (kickolduser): in order, without a word.
    std::atomic<bool> kick{false};
    // Returning from the script closes the connection, so `kick`, set by the test, ends it in
    // order at a moment when the terminal is open.
    HostileServer server([&](int fd, const std::atomic<bool>& stop) {
        while (!stop && !kick)
            hostile::readSome(fd, 20);
    });
    ASSERT_TRUE(server.ok());
    create();
    form->Timer2->stop();
    form->ComCtrl1.setPortMap({{"COM1", server.tcp()}});
    form->BConnectClick();
    ASSERT_TRUE(waitFor([&] { return form->Term->isOpen(); }, 3000));
    kick = true;
    ASSERT_TRUE(waitFor([&] { return !form->Term->isOpen(); }, 3000));
    EXPECT_EQ(form->statusMessage(),
              "Port Closed - connection lost - the server closed the connection (another client "
              "may have the line now) - press Connect to open it again");
    // Nothing waits to take it back.
    EXPECT_FALSE(form->Term->waiting());
    EXPECT_FALSE(form->Term->checking());
    // A second connect would raise this count, so 1 shows that the form did not try again.
    EXPECT_EQ(server.accepted(), 1);
}

TEST_F(NetHostileForm, SlowInUseNeitherShowsAsDataNorFlaps) {
    HostileServer server(slowInUse);
    ASSERT_TRUE(server.ok());
    create();
    form->Timer2->stop();
    form->ComCtrl1.setPortMap({{"COM1", server.tcp()}});
    form->BConnectClick();
    // The text reaches the status whether the open failed or succeeded and then lost the line, so
    // this one wait covers both outcomes of slowInUse.
    ASSERT_TRUE(waitFor([&] { return form->statusMessage().contains("Port already in use"); }))
        << form->statusMessage().toStdString();
    EXPECT_FALSE(form->Term->isOpen());
    EXPECT_FALSE(form->Term->waiting());
    EXPECT_FALSE(form->trm.RichEdit1->toPlainText().contains("in use"));
    EXPECT_EQ(server.accepted(), 1);
}

// Runs the window's events until `settled`, counting the ticks of a 10 ms timer on the
// window's thread that come while `counted` holds (by default, all before `settled`); the
// longest gap between ticks goes to the test's record.
int ticksUntil(const std::function<bool()>& settled, std::function<bool()> counted = {}) {
    if (!counted) counted = [&] { return !settled(); };
    int ticks = 0;
    qint64 longest = 0;
    QElapsedTimer gap;
    gap.start();
    QTimer ticker;
    ticker.setInterval(10);
    // Ticks are delivered by the event loop on this thread. A call that blocked the thread would
    // hold them back, so the count shows whether the window kept running; 800 ms at 10 ms leaves
    // room for about 80, and the tests ask only for more than 2.
    QObject::connect(&ticker, &QTimer::timeout, &ticker, [&] {
        longest = std::max(longest, gap.restart());
        if (counted()) ++ticks;
    });
    ticker.start();
    EXPECT_TRUE(waitFor(settled, 8000));
    ::testing::Test::RecordProperty("longest_gap_ms", static_cast<int>(longest));
    return ticks;
}

struct ModemCase {
    const char* name;
    int answerMs; // after the change is asked; -1 never
    bool on;      // DTR at the end
    const char* status;
};

void PrintTo(const ModemCase& c, std::ostream* os) {
    *os << c.name;
}

class NetModemForm : public FormTest, public ::testing::WithParamInterface<ModemCase> {};

TEST_P(NetModemForm, SwitchingDtrNeverHoldsTheWindow) {
    // False while the port opens, so the open gets prompt answers and only the later DTR change is
    // slow. It is declared before the server, whose script keeps reading it.
    std::atomic<bool> late{false};
    HostileServer server(hostile::slowModemLines(late, GetParam().answerMs));
    ASSERT_TRUE(server.ok());
    create();
    form->Timer2->stop();
    form->ComCtrl1.setPortMap({{"COM1", server.rfc2217()}});
    form->BConnectClick();
    ASSERT_TRUE(waitFor([&] { return form->Term->isOpen(); }))
        << form->statusMessage().toStdString();
    form->updateTermMenu();
    ASSERT_TRUE(form->TermActions.dtr->isEnabled());
    ASSERT_FALSE(form->TermActions.dtr->isChecked());
    late = true;
    form->TermActions.dtr->trigger();
    // The item shows what was asked while the server has not answered, and the window goes on.
    EXPECT_TRUE(form->TermActions.dtr->isChecked());
    const int ticks = ticksUntil([&] {
        return (form->ComCtrl1.comModemLines() & TIOCM_DTR) ||
               form->statusMessage().startsWith("DTR could not be changed");
    });
    EXPECT_GT(ticks, 2);
    form->updateTermMenu();
    EXPECT_EQ(form->TermActions.dtr->isChecked(), GetParam().on);
    EXPECT_EQ(form->statusMessage(), GetParam().status);
    EXPECT_TRUE(form->Term->isOpen());
}

// The limit named in the second status is 1 s: an answer after 800 ms still counts and DTR ends
// on, while no answer at all puts the item back to off.
INSTANTIATE_TEST_SUITE_P(
    Answers, NetModemForm,
    ::testing::Values(ModemCase{"Late", 800, true, "Port Open - COM1,9600,N,8,1"},
                      ModemCase{"Never", -1, false,
                                "DTR could not be changed - the server did not answer within 1 s"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(NetHostileForm, StoredModemLinesAreSetByTheConnectNotTheWindow) {
    // Every modem-line change, the open's among them, is answered 800 ms late.
    std::atomic<bool> late{true};
    HostileServer server(hostile::slowModemLines(late, 800));
    ASSERT_TRUE(server.ok());
    writeIni("[TERMINAL]\nDTR=1\nRTS=1\n");
    create();
    form->Timer2->stop();
    form->ComCtrl1.setPortMap({{"COM1", server.rfc2217()}});
    form->BConnectClick();
    ASSERT_TRUE(waitFor([&] { return form->Term->isOpen(); }))
        << form->statusMessage().toStdString();
    // RTS off, asked before the open's answers came: theirs are not taken for its.
    QSignalSpy answered(form->Term, &terminal::Session::modemLinesChanged);
    ASSERT_TRUE(form->Term->setRts(false));
    // Only ticks before DTR shows as on are counted, that is before the open's late answers, while
    // the wait itself goes on to the answer for RTS.
    const int ticks = ticksUntil([&] { return answered.count() > 0; },
                                 [&] { return !(form->ComCtrl1.comModemLines() & TIOCM_DTR); });
    // Ticks came between the open and its answers: the window did not wait for them.
    EXPECT_GT(ticks, 2);
    EXPECT_EQ(form->statusMessage(), "Port Open - COM1,9600,N,8,1");
    form->updateTermMenu();
    EXPECT_TRUE(form->TermActions.dtr->isChecked());
    EXPECT_FALSE(form->TermActions.rts->isChecked());
}

// At namespace scope so that the stop check, a lambda without captures, can read it; atomic
// because the connect runs on another thread.
std::atomic<bool> signalled{false};

TEST_F(NetHostileForm, ASignalEndsTheWindowsConnectUnderWay) {
    // As the window's main sets it: a signal received ends a connect on its thread, which then
    // never holds up the exit.
    NetLine::setStopCheck([] { return signalled.load(); });
    // The destructor runs also when an ASSERT leaves the test early; without it the stop check
    // would stay set and could end the connects of later tests.
    struct Unset {
        ~Unset() {
            NetLine::setStopCheck(nullptr);
            signalled = false;
        }
    } unset;
    HostileServer server(hostile::silent);
    ASSERT_TRUE(server.ok());
    create();
    form->Timer2->stop();
    form->ComCtrl1.setPortMap({{"COM1", server.rfc2217()}});
    form->BConnectClick();
    ASSERT_TRUE(form->Term->checking());
    // The connection must be accepted first, so that the signal meets an open that is waiting for
    // a negotiation the silent server does not answer.
    ASSERT_TRUE(waitFor([&] { return server.accepted() > 0; }));
    signalled = true;
    ASSERT_TRUE(waitFor([&] { return !form->Term->checking(); }));
    EXPECT_EQ(form->statusMessage().toStdString(),
              "Error Opening Port Check Settings: COM1 is " + server.rfc2217() +
                  " - interrupted while connecting to " + server.where());
}

} // namespace
