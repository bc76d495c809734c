// SPDX-License-Identifier: GPL-3.0-or-later
// talvorin-cli: its argument checks and settings as pure functions, then the program itself
// against kovsim: nothing sent on bad arguments, honest exit codes, Ctrl+C mid-upload.
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include "cli/cliargs.h"
#include "cli/clisettings.h"
#include "cli/pacing.h"
#include "cli/portlist.h"
#include "cli/progress.h"
#include "cli/runner.h"
#include "programs.h"
#include "ptypair.h"
#include "qtprinters.h"

namespace {

using Strings = std::vector<std::string>;

QStringList qargs(const Strings& s) {
    QStringList out;
    for (const auto& a : s)
        out << QString::fromStdString(a);
    return out;
}

struct BadArgs {
    const char* name;
    Strings args;
    const char* message;
};

const BadArgs kBadArgs[] = {
    {"NoCommand", {}, "say what to do: ports, upload, test, cycle, log or plan (see --help)"},
    {"UnknownCommand",
     {"flash"},
     "unknown command \"flash\": ports, upload, test, cycle, log or plan (see --help)"},
    {"AddressOneDigit",
     {"upload", "--device", "COM1", "--addr", "5"},
     "address \"5\" is not two hex digits (00 to FF)"},
    {"AddressNotHex",
     {"upload", "--device", "COM1", "--addr", "G1"},
     "address \"G1\" is not two hex digits (00 to FF)"},
    {"BaudNotStored",
     {"upload", "--device", "COM1", "--addr", "05", "--baud", "600"},
     "baud rate \"600\" is not one the units store: 2400, 4800, 9600, 14400, 19200, 28800, 38400, "
     "57600 or 115200"},
    {"TimeOutAbove",
     {"upload", "--device", "COM1", "--addr", "05", "--timeout", "65536"},
     "time-out \"65536\" is not a number of milliseconds from 0 to 65535"},
    {"TimeOutNegative",
     {"upload", "--device", "COM1", "--addr", "05", "--timeout", "-5"},
     "time-out \"-5\" is not a number of milliseconds from 0 to 65535"},
    {"UnknownModel",
     {"upload", "--device", "COM1", "--addr", "05", "--model", "ZORBA"},
     "unknown model \"ZORBA\": VORDA, MERIDANT, BELTRO or QUORDA"},
    {"LineBreakInAValueStaysOnOneLine",
     {"upload", "--device", "COM1", "--addr", "05", "--model", "X\nY\r\tZ"},
     "unknown model \"X\\nY\\r\\x09Z\": VORDA, MERIDANT, BELTRO or QUORDA"},
    {"AttentionBeyondLatin1",
     {"upload", "--device", "COM1", "--addr", "05", "--attention", "€"},
     "attention character \"€\" is outside Latin-1; the units take one byte (--attention-hex)"},
    {"AttentionTwoWays",
     {"upload", "--device", "COM1", "--addr", "05", "--attention", "*", "--attention-hex", "2A"},
     "give either --attention or --attention-hex, not both"},
    {"NoDevice",
     {"upload", "--addr", "05"},
     "--device is needed: a COM name (COM1 to COM8), a device path or a network port "
     "(rfc2217://HOST:PORT, tcp://HOST:PORT)"},
    {"DeviceNeitherComNorPath",
     {"upload", "--device", "COM9", "--addr", "05"},
     "device \"COM9\" is neither COM1 to COM8, a device path nor a network port "
     "(rfc2217://HOST:PORT, tcp://HOST:PORT)"},
    {"ParityWord",
     {"upload", "--device", "COM1", "--addr", "05", "--parity", "even"},
     "parity \"even\" is not N (8 bit) or Y (9 bit)"},
    {"LineBaudUnknown",
     {"upload", "--device", "COM1", "--addr", "05", "--line-baud", "12345"},
     "line baud rate \"12345\" is not one the serial line offers (300 to 230400)"},
    {"OptionOfAnotherCommand",
     {"upload", "--device", "COM1", "--addr", "05", "--port", "1"},
     "--port does not apply to upload"},
    {"MissingValue", {"upload", "--device", "COM1", "--addr"}, "--addr needs a value"},
    {"TestAddressRefusal",
     {"test", "--device", "COM1", "--model", "QUORDA", "--addr", "40", "--port", "1"},
     "Test address must be 00 to 3F"},
    {"MeridantAddressRefusal",
     {"test", "--device", "COM1", "--model", "MERIDANT", "--addr", "08", "--port", "1"},
     "Test address must be 00 to 07"},
    {"BeltroPortFour",
     {"test", "--device", "COM1", "--model", "BELTRO", "--addr", "01", "--port", "4"},
     "a BELTRO has ports 1 to 3"},
    {"VordaOff",
     {"test", "--device", "COM1", "--model", "VORDA", "--addr", "01", "--off"},
     "a VORDA has no all-off command; use --disable"},
    {"EnableNotVorda",
     {"test", "--device", "COM1", "--model", "QUORDA", "--addr", "01", "--enable"},
     "--enable and --disable are for a VORDA; a QUORDA takes --port N or --off"},
    {"TwoActions",
     {"test", "--device", "COM1", "--model", "QUORDA", "--addr", "01", "--off", "--port", "1"},
     "give one of --port, --off, --enable and --disable"},
    {"NoAction",
     {"test", "--device", "COM1", "--model", "QUORDA", "--addr", "01"},
     "say what to send: --port N, --off, --enable or --disable"},
    {"CycleVorda",
     {"cycle", "--device", "COM1", "--model", "VORDA", "--addr", "01"},
     "a VORDA has no port cycling; test it with test --enable or --disable"},
    {"CycleNoModel",
     {"cycle", "--device", "COM1", "--addr", "01"},
     "--model is needed: VORDA, MERIDANT, BELTRO or QUORDA"},
    {"FlagGivenAValue",
     {"test", "--device", "COM1", "--model", "QUORDA", "--addr", "01", "--off=yes"},
     "--off takes no value"},
    {"MissingValueAfterEquals",
     {"upload", "--device=COM1", "--addr=", "--timeout"},
     "--timeout needs a value"},
    {"UnknownOptionWithValue",
     {"test", "--device", "COM1", "--colour=red"},
     "unknown option \"--colour\" (see talvorin-cli test --help)"},
    {"StrayArgument",
     {"test", "--device", "COM1", "--model", "QUORDA", "--addr", "01", "--off", "twice"},
     "unexpected argument \"twice\" (see talvorin-cli test --help)"},
    {"RoundsZero",
     {"cycle", "--device", "COM1", "--model", "QUORDA", "--addr", "01", "--rounds", "0"},
     "rounds \"0\" is not a number from 1 to 1000000"},
};

class CliBadArgs : public ::testing::TestWithParam<BadArgs> {};

TEST_P(CliBadArgs, OneLineMessage) {
    const auto r = cli::parseArgs(qargs(GetParam().args));
    ASSERT_TRUE(std::holds_alternative<QString>(r));
    EXPECT_EQ(std::get<QString>(r).toStdString(), GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(Cli, CliBadArgs, ::testing::ValuesIn(kBadArgs),
                         [](const auto& info) { return std::string(info.param.name); });

cli::Args parsed(const Strings& s) {
    auto r = cli::parseArgs(qargs(s));
    EXPECT_TRUE(std::holds_alternative<cli::Args>(r))
        << (std::holds_alternative<QString>(r) ? std::get<QString>(r).toStdString() : "");
    return std::holds_alternative<cli::Args>(r) ? std::get<cli::Args>(r) : cli::Args{};
}

TEST(CliArgs, TheWindowsBytesFromOptionsAndStoredValues) {
    cli::Defaults d; // the window's first-run values
    const Strings quorda{"test", "--device", "COM1", "--model", "quorda", "--addr", "05"};
    auto with = [](Strings s, const Strings& more) {
        s.insert(s.end(), more.begin(), more.end());
        return s;
    };
    EXPECT_EQ(cli::testCommand(parsed(with(quorda, {"--port", "3"})), d), QByteArray("*16 "));
    EXPECT_EQ(cli::testCommand(parsed(with(quorda, {"--port", "3", "--attention-hex", "00"})), d),
              QByteArray("\0"
                         "16 ",
                         4));
    EXPECT_EQ(cli::testCommand(parsed(with(quorda, {"--off"})), d), QByteArray("*"));
    const Strings vorda{"test", "--device", "/dev/x", "--model", "VORDA", "--addr", "0f"};
    EXPECT_EQ(cli::testCommand(parsed(with(vorda, {"--enable"})), d), QByteArray("*0F "));
    EXPECT_EQ(cli::testCommand(parsed(with(vorda, {"--disable"})), d), QByteArray("*xx "));
    EXPECT_EQ(cli::testCommand(parsed(with(vorda, {"--disable", "--alt-mode", "Y"})), d),
              QByteArray("+0F "));
    const cli::Args meridant =
        parsed({"cycle", "--device", "COM2", "--model", "MERIDANT", "--addr", "03"});
    EXPECT_EQ(cli::cycleCommand(meridant, d, 5), QByteArray("*1D "));

    cli::Defaults stored;
    stored.baudIndex = 4;
    stored.parity = 'Y';
    stored.timeOut = "-5";
    stored.atCh = "";
    stored.lineBaud = 6;
    stored.stopBits = 1;
    const cli::Args up = parsed({"upload", "--device", "COM1", "--addr", "a5"});
    EXPECT_EQ(upload::sequence(cli::uploadFields(up, stored)),
              std::string("\r24YFFFF\0A5\r4N", 14));
    EXPECT_EQ(cli::lineText(cli::uploadLine(up, stored)), "19200,8,N,2");
    EXPECT_EQ(cli::lineText(cli::testLine(up, stored)), "19200,8,N,2") << "the wizard's rate";
    const cli::Args over = parsed({"upload", "--device", "COM1", "--addr", "05", "--baud", "115200",
                                   "--parity", "n", "--timeout", "0", "--attention", "é",
                                   "--alt-mode", "y", "--line-baud", "14400", "--stop-bits", "1"});
    EXPECT_EQ(upload::sequence(cli::uploadFields(over, stored)), std::string("\r28N0000\xE9"
                                                                             "05\r4Y"));
    EXPECT_EQ(cli::lineText(cli::uploadLine(over, stored)), "14400,8,N,1");
}

TEST(CliArgs, ValuesAfterAnEqualsSignOrAsTheNextArgument) {
    cli::Defaults d;
    const cli::Args joined = parsed({"test", "--device=com2", "--model=QUORDA", "--addr=05",
                                     "--port=3", "--attention=", "--baud=19200"});
    EXPECT_EQ(joined.device, "COM2");
    EXPECT_EQ(cli::testCommand(joined, d), QByteArray("\0"
                                                      "16 ",
                                                      4));
    EXPECT_EQ(cli::lineText(cli::testLine(joined, d)), "19200,8,N,1");
    // A value that looks like an option is still the value.
    EXPECT_EQ(std::get<QString>(
                  cli::parseArgs(qargs({"upload", "--device", "COM1", "--addr", "--timeout"}))),
              "address \"--timeout\" is not two hex digits (00 to FF)");
    EXPECT_TRUE(parsed({"--version"}).version);
    EXPECT_TRUE(parsed({"cycle", "-h"}).help);
}

TEST(CliArgs, ArgumentBytesSurviveAsText) {
    struct Case {
        const char* name;
        QByteArray bytes;
        QString text;
    };
    const QChar e9(0xDCE9), ff(0xDCFF), c0(0xDCC0), af(0xDCAF);
    const Case cases[] = {
        {"Ascii", "/dev/ttyUSB0", "/dev/ttyUSB0"},
        {"Utf8", "/tmp/caf\xC3\xA9", QString::fromUtf8("/tmp/caf\xC3\xA9")},
        {"Latin1Byte", "/tmp/caf\xE9/x", QString("/tmp/caf") + e9 + "/x"},
        {"LoneFF", "a\xFF", QString("a") + ff},
        {"Overlong", "\xC0\xAF", QString(c0) + af},
        {"EncodedSurrogate", "\xED\xA0\x80",
         QString(QChar(0xDCED)) + QChar(0xDCA0) + QChar(0xDC80)},
        {"CutShort", "\xE2\x82", QString(QChar(0xDCE2)) + QChar(0xDC82)},
        {"FourBytes", "\xF0\x9F\x94\x8C", QString::fromUtf8("\xF0\x9F\x94\x8C")},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(cli::argText(c.bytes), c.text) << c.name;
        EXPECT_EQ(cli::argBytes(cli::argText(c.bytes)), c.bytes) << c.name;
    }
}

TEST(CliPacing, LateStepsKeepTheirSpacing) {
    struct Case {
        const char* name;
        long long interval, heldFrom, heldUntil; // the process does not run in between
        std::vector<long long> expected;         // when each step goes out
    };
    const Case cases[] = {
        {"OnTime", 100, 0, 0, {100, 200, 300, 400, 500}},
        {"HeldOverOneStep", 100, 150, 230, {100, 230, 330, 430, 530}},
        {"HeldOverSeveralSteps", 100, 150, 500, {100, 500, 600, 700, 800}},
        {"CycleHeldMidway", 200, 250, 950, {200, 950, 1150, 1350, 1550}},
    };
    for (const Case& c : cases) {
        cli::Pacer pacer(0, c.interval);
        std::vector<long long> out;
        for (std::size_t i = 0; i < c.expected.size(); ++i) {
            long long at = pacer.due();
            if (at >= c.heldFrom && at < c.heldUntil) at = c.heldUntil;
            out.push_back(at);
            pacer.wentOut(at);
        }
        EXPECT_EQ(out, c.expected) << c.name;
    }
}

TEST(CliSettings, StoredValuesReadAsTheWindowReadsThem) {
    QTemporaryDir dir;
    QFile f(dir.filePath("t.INI"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("[MERIDANT]\r\nTBAUD=38400\r\nTStopBits=2\r\nTDataBits=7\r\nBaud=8\r\nParity=89\r\n"
            "Timeout=99999\r\nAttenChar=41\r\n[PORTS]\r\ncom2=/dev/ttyUSB0\r\n");
    f.close();
    const IniFile ini(f.fileName());
    const cli::Defaults d = cli::readDefaults(ini);
    EXPECT_EQ(d.lineBaud, 8);
    EXPECT_EQ(d.stopBits, 1);
    EXPECT_EQ(d.dataBits, 0);
    EXPECT_EQ(d.baudIndex, 8);
    EXPECT_EQ(d.parity, 'Y');
    EXPECT_EQ(d.timeOut, "65535") << "five digits above 65535 are capped as typed";
    EXPECT_EQ(d.atCh, "A");
    EXPECT_EQ(cli::readPortMap(ini).at("com2"), "/dev/ttyUSB0");
    const cli::Defaults empty = cli::readDefaults(IniFile(dir.filePath("missing.INI")));
    EXPECT_EQ(empty.atCh, "*");
    EXPECT_EQ(empty.timeOut, "100");
}

TEST(CliSettings, AnUploadIsStoredUnderTheWindowsKeys) {
    QTemporaryDir dir;
    const QString path = dir.filePath("t.INI");
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("; kept\r\n[MERIDANT]\r\nTBAUD=38400\r\nBaud=2\r\nAttenChar=2A\r\n");
    f.close();
    IniFile ini(path);
    upload::Fields sent;
    sent.baudCode = '4';
    sent.parityCode = 'Y';
    sent.timeOut = "1000";
    sent.atCh = "#";
    sent.addr = "0B";
    cli::storeUploaded(ini, sent, "2026-12-16T10:32:05+01:00");
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll().toStdString(),
              "; kept\r\n[MERIDANT]\r\nTBAUD=38400\r\nBaud=4\r\nAttenChar=23\r\nAddr=0B\r\n"
              "Parity=89\r\nTimeout=1000\r\nStoredBy=talvorin-cli 2026-12-16T10:32:05+01:00\r\n");
    // What the next test or cycle takes from it.
    const cli::Defaults d = cli::readDefaults(ini);
    EXPECT_EQ(d.atCh, "#");
    EXPECT_EQ(d.baudIndex, 4);
    sent.atCh = ""; // NUL
    cli::storeUploaded(ini, sent, "2026-12-16T10:33:00+01:00");
    EXPECT_EQ(cli::readDefaults(ini).atCh, "");
}

// A settings file under a file-size limit that lets it grow by one key but not by all five: the
// upload's values go in together or not at all, and the limit ends no process (SIGXFSZ is
// ignored, as the program does).
TEST(CliSettings, StoredValuesGoInAllOrNone) {
    QTemporaryDir dir;
    const QString path = dir.filePath("t.INI");
    const QByteArray before = "[MERIDANT]\nJumper=0\n";
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(before);
    }
    upload::Fields sent;
    sent.baudCode = '4';
    sent.parityCode = 'Y';
    sent.timeOut = "1000";
    sent.atCh = "#";
    sent.addr = "07";
    const rlim_t limit = static_cast<rlim_t>(before.size()) + sizeof "Addr=07\n" + 4;
    // Runs `write` in a child under the limit: 0 when it wrote, 1 on IniWriteError.
    auto underLimit = [&](const std::function<void(IniFile&)>& write) {
        const pid_t pid = fork();
        if (pid == 0) {
            signal(SIGXFSZ, SIG_IGN);
            const rlimit lim{limit, limit};
            setrlimit(RLIMIT_FSIZE, &lim);
            IniFile ini(path);
            try {
                write(ini);
            } catch (const IniWriteError&) {
                _exit(1);
            }
            _exit(0);
        }
        int status = 0;
        waitpid(pid, &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    };
    auto contents = [&] {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(unreadable)");
    };
    EXPECT_EQ(underLimit([&](IniFile& ini) {
                  cli::storeUploaded(ini, sent, "2026-12-16T10:32:05+01:00");
              }),
              1);
    EXPECT_EQ(contents().toStdString(), before.toStdString()) << "none of the values";
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).join(' ').toStdString(),
              "t.INI");
    // The limit does admit one key: a write of the values one at a time would leave it alone.
    EXPECT_EQ(underLimit([](IniFile& ini) { ini.writeString("MERIDANT", "Addr", "07"); }), 0);
    EXPECT_EQ(contents().toStdString(), "[MERIDANT]\nJumper=0\nAddr=07\n");
}

// talvorin-cli's upload on a clock and a line of the test's own: the clock jumps 1.2 s once
// byte k is out, either inside its write (the process held up right after the byte left) or in
// the wait for the next step. A unit waits at most 1 s between bytes, so nothing may follow
// that could reach it later; the message names the step judged late.
class FakeLine {
public:
    long long now = 0;
    std::string wire;
    std::size_t jumpAfter = 0;
    bool jumpInWrite = true;
    long long pending = 0;
    std::size_t failing = 0; // 1..14: this byte's write takes 1.2 s and fails

    struct Clock : cli::Clock {
        FakeLine& l;
        explicit Clock(FakeLine& line) : l(line) {}
        long long nowMs() override { return l.now; }
        bool sleepUntil(long long ms) override {
            l.now = std::max(l.now, ms) + l.pending;
            l.pending = 0;
            return true;
        }
    };
    struct Port : cli::Port {
        FakeLine& l;
        explicit Port(FakeLine& line) : l(line) {}
        std::string open(const cli::Target&, const cli::LineCodes&) override { return {}; }
        bool write(char byte) override {
            if (l.wire.size() + 1 == l.failing) {
                l.now += 1200;
                return false;
            }
            l.wire += byte;
            if (l.wire.size() == l.jumpAfter) (l.jumpInWrite ? l.now : l.pending) += 1200;
            return true;
        }
        int queued() override { return 0; }
        void close() override {}
    };
};

TEST(CliUploadPauses, AClockJumpAfterAByteEndsTheUpload) {
    struct Case {
        std::size_t byte; // 1..14: the jump comes once this byte is written
        bool inWrite;
        const char* wire;    // what the unit got
        const char* verdict; // "" when the upload is complete
    };
    const Case cases[] = {
        {1, true, "\r", "step 2 of 15 came 1300 ms"},
        {1, false, "\r", "step 2 of 15 came 1300 ms"},
        {2, true, "\r2", "step 2 of 15 came 1300 ms"},
        {3, false, "\r22", "step 4 of 15 came 1300 ms"},
        {4, true, "\r22N", "step 4 of 15 came 1300 ms"},
        {4, false, "\r22N", "step 6 of 15 came 1400 ms"}, // past the idle step
        {5, true, "\r22N0", "step 6 of 15 came 1400 ms"},
        {10, true, "\r22N0064*0", "step 11 of 15 came 1300 ms"},
        {11, true, "\r22N0064*05", "step 11 of 15 came 1200 ms"}, // the address's second digit
        {11, false, "\r22N0064*05", "step 12 of 15 came 1300 ms"},
        {14, true, "\r22N0064*05\r4N", "step 14 of 15 came 1300 ms"},
        {14, false, "\r22N0064*05\r4N", ""}, // late only for the end: every byte was in time
    };
    upload::Fields f;
    f.timeOut = "100";
    f.atCh = "*";
    f.addr = "05";
    cli::Target target;
    target.device = "COM1";
    target.path = "/dev/ttyS0";
    for (const Case& c : cases) {
        const std::string name = std::to_string(c.byte) + (c.inWrite ? " in write" : " in wait");
        FakeLine line;
        line.jumpAfter = c.byte;
        line.jumpInWrite = c.inWrite;
        cli::Runner runner(
            target, [] { return false; }, false, std::make_unique<FakeLine::Clock>(line),
            std::make_unique<FakeLine::Port>(line));
        QString result, detail;
        runner.uploadEnded = [&](const QString& r, const QString& d) {
            result = r;
            detail = d;
        };
        const int status = runner.upload(f, cli::LineCodes{});
        EXPECT_EQ(line.wire, c.wire) << name;
        if (*c.verdict == 0) {
            EXPECT_EQ(status, 0) << name;
            EXPECT_EQ(result.toStdString(), "complete") << name;
            continue;
        }
        EXPECT_EQ(status, 1) << name;
        EXPECT_EQ(result.toStdString(), "incomplete") << name;
        EXPECT_EQ(
            detail.toStdString(),
            "Upload incomplete - setup parameters were not all sent: " + std::string(c.verdict) +
                " after the byte before, and a unit drops an upload that pauses over 1 s; "
                "port closed")
            << name;
    }
}

// A write that times out takes its second and more, but the upload is incomplete for the
// byte that did not go out, not for a hold-up.
TEST(CliUploadPauses, AWriteThatTimesOutIsNotAHoldUp) {
    const struct {
        std::size_t byte;
        const char* wire;
        const char* detail;
    } cases[] = {
        {1, "", "byte 1 of 14 (step 1 of 15)"},
        {3, "\r2", "byte 3 of 14 (step 3 of 15)"},
        {11, "\r22N0064*0", "byte 11 of 14 (step 11 of 15)"}, // the address's second digit
    };
    upload::Fields f;
    f.timeOut = "100";
    f.atCh = "*";
    f.addr = "05";
    cli::Target target;
    target.device = "COM1";
    target.path = "/dev/ttyS0";
    for (const auto& c : cases) {
        FakeLine line;
        line.failing = c.byte;
        cli::Runner runner(
            target, [] { return false; }, false, std::make_unique<FakeLine::Clock>(line),
            std::make_unique<FakeLine::Port>(line));
        QString result, detail;
        runner.uploadEnded = [&](const QString& r, const QString& d) {
            result = r;
            detail = d;
        };
        EXPECT_EQ(runner.upload(f, cli::LineCodes{}), 1) << c.byte;
        EXPECT_EQ(line.wire, c.wire) << c.byte;
        EXPECT_EQ(result.toStdString(), "incomplete") << c.byte;
        EXPECT_EQ(
            detail.toStdString(),
            "Upload incomplete - setup parameters were not all sent: " + std::string(c.detail) +
                " was not written within the time-out; port closed; the unit keeps its "
                "old setup")
            << c.byte;
    }
}

TEST(CliTexts, ProgressAndFailures) {
    EXPECT_EQ(cli::uploadProgress(7, 8), "[#######.......]  7/14 bytes  step  8 of 15");
    EXPECT_EQ(cli::openFailureText("COM1", "/dev/ttyS0", "no such device"),
              "Error opening communications port: COM1 is /dev/ttyS0 - no such device");
    EXPECT_EQ(cli::openFailureText("/dev/ttyUSB3", "/dev/ttyUSB3", ""),
              "Error opening communications port: /dev/ttyUSB3");
}

TEST(CliPorts, ComMapAndListing) {
    const auto rows = cli::comMap({{"com2", "/dev/ttyUSB0"}},
                                  [](const std::string& p) { return p == "/dev/ttyUSB0"; });
    ASSERT_EQ(rows.size(), 8u);
    EXPECT_EQ(rows[0].device, "/dev/ttyS0");
    EXPECT_FALSE(rows[0].mapped);
    EXPECT_EQ(rows[1].device, "/dev/ttyUSB0");
    EXPECT_TRUE(rows[1].mapped);
    EXPECT_TRUE(rows[1].present);
    const std::vector<SerialDevice> found{
        {"/dev/serial/by-id/usb-FTDI_1", "/dev/ttyUSB0", "FT232R"}};
    const QString text = cli::portsText(found, rows, "/x/talvorin.INI", true);
    EXPECT_TRUE(text.contains("  /dev/serial/by-id/usb-FTDI_1  (/dev/ttyUSB0)  FT232R\n"));
    EXPECT_TRUE(text.contains(QRegularExpression("COM2 +/dev/ttyUSB0 +present  \\[PORTS\\]\n")))
        << text.toStdString();
    EXPECT_EQ(cli::portsJson({}, {rows[1]}, "/x/t.INI", false),
              "{\"devices\":[],\"ports\":[{\"device\":\"/dev/ttyUSB0\",\"mapped\":true,"
              "\"name\":\"COM2\",\"present\":true}],\"settings\":\"/x/t.INI\","
              "\"settings_found\":false}");
}

// ---- The program --------------------------------------------------------------------------

class CliProgram : public ::testing::Test {
protected:
    QTemporaryDir dir;
    std::string path(const char* name) const { return dir.filePath(name).toStdString(); }
    // A settings file of the test's own: a complete upload stores its values there.
    std::string settings(const std::string& content = "") const {
        const std::string file = path("talvorin.INI");
        QFile f(QString::fromStdString(file));
        if (f.open(QIODevice::WriteOnly)) f.write(content.c_str());
        return file;
    }
};

long long nowMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// A byte as the test's reader found it: read at `ms`, and on the line no earlier than
// `earliestMs`, when the reader last found the line empty. On a busy machine the reader itself
// may be late, so the spacing of two bytes is known only up to `later.ms - earlier.earliestMs`.
struct Arrival {
    char byte;
    long long ms;
    long long earliestMs;
};

// The longest the line may have had between `a` and `b` (b after a).
long long mostApart(const Arrival& a, const Arrival& b) {
    return b.ms - a.earliestMs;
}

// Whether the child `pid` has ended (it is left to be reaped).
bool ended(int pid) {
    siginfo_t info{};
    return waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOHANG | WNOWAIT) == 0 &&
           info.si_pid == pid;
}

// What the program writes to the pty, with arrival times, until `count` bytes came or `ms`
// passed, or the program `endedPid` ended and what it wrote was read; `onFirst` runs as soon
// as the first byte is there.
std::vector<Arrival> arrivals(PtyPair& pty, std::size_t count, int ms,
                              const std::function<void()>& onFirst = {}, int endedPid = -1) {
    std::vector<Arrival> got;
    long long end = nowMs() + ms;
    long long empty = nowMs();
    while (got.size() < count && nowMs() < end) {
        pollfd p{pty.masterFd(), POLLIN, 0};
        const int ready = poll(&p, 1, 20);
        if (ready == 0) empty = nowMs();
        char buf[64];
        const ssize_t n = ready > 0 && (p.revents & POLLIN) ? read(p.fd, buf, sizeof buf) : -1;
        if (n <= 0) {
            if (endedPid > 0 && ended(endedPid)) {
                // Its last bytes may still be on their way through the pty: a moment for them.
                endedPid = -1;
                end = std::min(end, nowMs() + 100);
            }
            // Between the program's opens the master sees a hang-up: wait, do not spin.
            if (ready > 0) std::this_thread::sleep_for(std::chrono::milliseconds(2));
            continue;
        }
        const bool first = got.empty();
        const long long at = nowMs();
        for (ssize_t i = 0; i < n; ++i)
            got.push_back({buf[i], at, empty});
        if (n < static_cast<ssize_t>(sizeof buf)) empty = at;
        if (first && onFirst) onFirst();
    }
    return got;
}

std::string bytesOf(const std::vector<Arrival>& a) {
    std::string s;
    for (const Arrival& x : a)
        s += x.byte;
    return s;
}

// The device's lock file while talvorin-cli holds it (the program keeps one in /run/lock).
std::string lockFor(const std::string& device) {
    return "/run/lock/LCK.." + device.substr(device.rfind('/') + 1);
}

// What an upload interrupted after `sent` bytes says (up to the address each step is a byte).
std::string stoppedAt(std::size_t sent) {
    const std::string n = std::to_string(sent);
    return "talvorin-cli: interrupted after step " + n + " of 15, " + n +
           " of 14 bytes sent; the unit keeps its old setup; port closed\n";
}

TEST_F(CliProgram, BadArgumentsSendNothing) {
    KovSim sim(dir.path().toStdString(), {"--model", "QUORDA"});
    ASSERT_TRUE(sim.ok());
    for (const BadArgs& c : kBadArgs) {
        Strings args = c.args;
        for (auto& a : args)
            if (a == "COM1") a = sim.link(); // a device that opens: still nothing may go out
        const RunResult r = runCli(args);
        EXPECT_EQ(r.status, 2) << c.name;
        EXPECT_EQ(r.out, "") << c.name;
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << c.name << ": " << r.err;
    }
    // The unit heard nothing before the command that follows.
    const RunResult off =
        runCli({"test", "--device", sim.link(), "--model", "QUORDA", "--addr", "05", "--off"});
    EXPECT_EQ(off.status, 0) << off.err;
    EXPECT_EQ(sim.stop(), Strings{"{\"event\":\"test\",\"model\":\"QUORDA\",\"command\":\"off\"}"});
}

TEST_F(CliProgram, HelpAndAMissingSettingsFile) {
    for (const char* command : {"ports", "upload", "test", "cycle"}) {
        const RunResult r = runCli({command, "--help"});
        EXPECT_EQ(r.status, 0) << command;
        EXPECT_EQ(r.out.rfind(std::string("Usage: talvorin-cli ") + command, 0), 0u) << r.out;
    }
    // "help COMMAND" is that command's --help; "help" alone the overview.
    for (const char* command : {"upload", "log"}) {
        const RunResult r = runCli({"help", command});
        EXPECT_EQ(r.status, 0) << command;
        EXPECT_EQ(r.out, runCli({command, "--help"}).out) << command;
        EXPECT_EQ(r.out.rfind(std::string("Usage: talvorin-cli ") + command, 0), 0u) << r.out;
    }
    EXPECT_EQ(runCli({"help"}).out.rfind("Usage: talvorin-cli COMMAND [OPTIONS]\n", 0), 0u);
    // --version alone or after any command, whatever that command would need.
    for (const Strings& args :
         {Strings{"--version"}, Strings{"upload", "--version"},
          Strings{"test", "--model", "VORDA", "--version"}, Strings{"log", "--version"}}) {
        const RunResult v = runCli(args);
        EXPECT_EQ(v.status, 0) << args[0];
        EXPECT_EQ(v.out, "talvorin-cli 2.1\n") << args[0];
        EXPECT_EQ(v.err, "") << args[0];
    }
    const RunResult r = runCli({"ports", "--settings", path("typo.INI")});
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err, "talvorin-cli: settings file " + path("typo.INI") + " does not exist\n");
}

TEST_F(CliProgram, PortThatDoesNotOpen) {
    const RunResult r = runCli({"upload", "--device", path("nothing-here"), "--addr", "05"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(
        r.err.rfind("talvorin-cli: Error opening communications port: " + path("nothing-here"), 0),
        0u)
        << r.err;
    const RunResult t = runCli({"test", "--device", path("nothing-here"), "--model", "BELTRO",
                                "--addr", "01", "--port", "1"});
    EXPECT_EQ(t.status, 1);
}

TEST_F(CliProgram, UploadThatCannotBeWrittenIsIncomplete) {
    PtyPair pty;
    ASSERT_TRUE(pty.ok());
    pty.fillToMaster('.'); // nobody reads the line: the first byte cannot go out
    pty.dropSlave();       // a device held open here would be refused as in use
    const RunResult r = runCli({"upload", "--device", pty.slavePath(), "--addr", "05"});
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(
        r.err.find(
            "Upload incomplete - setup parameters were not all sent: byte 1 of 14 (step 1 of 15)"),
        std::string::npos)
        << r.err;
    EXPECT_EQ(r.out, "");
}

TEST_F(CliProgram, UploadHeldUpForOverASecondIsIncomplete) {
    PtyPair pty;
    ASSERT_TRUE(pty.ok());
    pty.dropSlave();
    std::vector<Arrival> got;
    // Stopped for 1.3 s once its first byte is out, as a busy machine might hold it.
    const RunResult r =
        runCli({"upload", "--device", pty.slavePath(), "--addr", "05", "--settings", settings()},
               [&](int pid) {
                   got = arrivals(
                       pty, 14, 10000,
                       [&] {
                           kill(pid, SIGSTOP);
                           std::this_thread::sleep_for(std::chrono::milliseconds(1300));
                           kill(pid, SIGCONT);
                       },
                       pid);
               });
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("talvorin-cli: Upload incomplete - setup parameters were not all sent: "
                         "step 2 of 15 came "),
              std::string::npos)
        << r.err;
    EXPECT_NE(r.err.find("a unit drops an upload that pauses over 1 s"), std::string::npos);
    EXPECT_EQ(bytesOf(got), "\r") << "nothing follows the pause";
}

TEST_F(CliProgram, LateStepsDelayTheStepsAfterThem) {
    // Held up for 0.35 s after the first byte: still one step every 100 ms (two address
    // digits share a step), and the upload goes through.
    PtyPair pty;
    ASSERT_TRUE(pty.ok());
    pty.dropSlave();
    std::vector<Arrival> got;
    const RunResult r =
        runCli({"upload", "--device", pty.slavePath(), "--addr", "05", "--settings", settings()},
               [&](int pid) {
                   got = arrivals(
                       pty, 14, 30000,
                       [&] {
                           kill(pid, SIGSTOP);
                           std::this_thread::sleep_for(std::chrono::milliseconds(350));
                           kill(pid, SIGCONT);
                       },
                       pid);
               });
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(bytesOf(got), std::string("\r22N0064*05\r4N"));
    for (std::size_t i = 1; i < got.size(); ++i)
        if (i != 10) {
            EXPECT_GE(mostApart(got[i - 1], got[i]), 50) << "byte " << i;
        }

    // A cycle held up for 0.7 s: its port commands stay apart too.
    pty.readAvailable(50);
    std::vector<Arrival> cycled;
    const RunResult c =
        runCli({"cycle", "--device", pty.slavePath(), "--model", "QUORDA", "--addr", "01",
                "--rounds", "2", "--settings", settings()},
               [&](int pid) {
                   // Each command opens the port anew, and each open
                   // looks through every process for a holder: on a
                   // crowded machine that takes a while. The reader waits
                   // for the program's end.
                   cycled = arrivals(
                       pty, 32, 60000,
                       [&] {
                           kill(pid, SIGSTOP);
                           std::this_thread::sleep_for(std::chrono::milliseconds(700));
                           kill(pid, SIGCONT);
                       },
                       pid);
               });
    EXPECT_EQ(c.status, 0) << c.err;
    EXPECT_EQ(bytesOf(cycled), "*04 *05 *06 *07 *04 *05 *06 *07 ");
    for (std::size_t i = 4; i < cycled.size(); i += 4)
        EXPECT_GE(mostApart(cycled[i - 4], cycled[i]), 150) << "command " << i / 4 + 1;
}

TEST_F(CliProgram, ClosedTerminalEndsTheUploadLikeCtrlC) {
    PtyPair pty;
    ASSERT_TRUE(pty.ok());
    pty.dropSlave();
    // The program keeps a lock file for the device while it sends (root may always write
    // one; on Debian everyone may).
    ASSERT_EQ(access("/run/lock", W_OK), 0) << "/run/lock is not writable: no lock to look at";
    const std::string lock = lockFor(pty.slavePath());
    bool lockedWhileSending = false;
    std::vector<Arrival> got;
    const RunResult r =
        runCli({"upload", "--device", pty.slavePath(), "--addr", "05", "--settings", settings()},
               [&](int pid) {
                   got = arrivals(
                       pty, 14, 10000,
                       [&] {
                           lockedWhileSending = access(lock.c_str(), F_OK) == 0;
                           kill(pid, SIGHUP);
                       },
                       pid);
               });
    EXPECT_EQ(r.status, 1) << "killed by the signal: " << r.err;
    EXPECT_EQ(r.err, stoppedAt(got.size()));
    EXPECT_TRUE(lockedWhileSending) << lock << " missing while the upload ran";
    EXPECT_NE(access(lock.c_str(), F_OK), 0) << lock << " left behind";
}

TEST_F(CliProgram, BackToBackCommandsReachTheUnitApart) {
    KovSim sim(dir.path().toStdString(), {"--model", "QUORDA"});
    ASSERT_TRUE(sim.ok());
    const Strings unit{"--device", sim.link(), "--model", "QUORDA", "--addr", "05"};
    auto with = [&](Strings s) {
        s.insert(s.begin() + 1, unit.begin(), unit.end());
        return s;
    };
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(runCli(with({"test", "--off"})).status, 0);
        EXPECT_EQ(runCli(with({"test", "--port", "3"})).status, 0);
    }
    const std::string off = "{\"event\":\"test\",\"model\":\"QUORDA\",\"command\":\"off\"}";
    const std::string port3 =
        "{\"event\":\"test\",\"model\":\"QUORDA\",\"address\":\"05\",\"port\":3}";
    EXPECT_EQ(sim.stop(), (Strings{off, port3, off, port3}));
}

TEST_F(CliProgram, ACommandEndsWithTheQuietThatEndsItAtTheUnit) {
    // A unit takes over 50 ms without a byte as the end of a command (a lone attention byte
    // is all-off); a carriage return alone may start an upload, whose next byte may come a
    // second later. The program may not end, and let the next command out, before that.
    struct Case {
        const char* name;
        Strings action;
        std::string bytes;
        long long quietMs;
    };
    const Case cases[] = {
        {"AllOff", {"--off"}, "*", 50},
        {"PortSelect", {"--port", "2"}, "*15 ", 50},
        {"AllOffByCarriageReturn", {"--off", "--attention-hex", "0D"}, "\r", 1000},
    };
    PtyPair pty;
    ASSERT_TRUE(pty.ok());
    pty.dropSlave();
    for (const Case& c : cases) {
        Strings args{"test", "--device", pty.slavePath(), "--model", "QUORDA", "--addr", "05"};
        args.insert(args.end(), c.action.begin(), c.action.end());
        std::vector<Arrival> got;
        long long endedAt = 0;
        const RunResult r = runCli(args, [&](int pid) {
            got = arrivals(pty, c.bytes.size(), 5000);
            siginfo_t info{};
            waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOWAIT); // not reaped yet
            endedAt = nowMs();
        });
        EXPECT_EQ(r.status, 0) << c.name << ": " << r.err;
        ASSERT_EQ(bytesOf(got), c.bytes) << c.name;
        EXPECT_GT(endedAt - got.back().earliestMs, c.quietMs) << c.name;
    }
}

TEST_F(CliProgram, TestAfterUploadSpeaksAsTheUnitIsSetUp) {
    // The README's sequence: the upload changes the attention character and the rate, and the
    // test that follows, given neither, uses what the unit now holds.
    KovSim sim(dir.path().toStdString(), {"--model", "QUORDA"});
    ASSERT_TRUE(sim.ok());
    const std::string ini = settings("[PORTS]\nCOM1=" + sim.link() + "\n");
    const RunResult up =
        runCli({"upload", "--device", "COM1", "--addr", "05", "--baud", "19200", "--parity", "Y",
                "--timeout", "1000", "--attention", "#", "--alt-mode", "N", "--settings", ini});
    ASSERT_EQ(up.status, 0) << up.err;
    const auto stored = sim.next(3000);
    ASSERT_TRUE(stored);
    EXPECT_NE(stored->find("\"event\":\"upload\""), std::string::npos) << *stored;
    const RunResult t = runCli({"test", "--device", "COM1", "--model", "QUORDA", "--addr", "05",
                                "--port", "3", "--settings", ini});
    EXPECT_EQ(t.status, 0) << t.err;
    EXPECT_NE(t.out.find("at 19200,8,N,1: 23 31 36 20"), std::string::npos) << t.out;
    EXPECT_EQ(sim.stop(),
              Strings{"{\"event\":\"test\",\"model\":\"QUORDA\",\"address\":\"05\",\"port\":3}"});
}

TEST_F(CliProgram, UploadWhoseValuesCannotBeStoredSaysSo) {
    // A settings file too large to be rewritten (sparse: it takes no room) cannot keep them.
    const std::string big = settings();
    ASSERT_EQ(truncate(big.c_str(), 65 * 1024 * 1024), 0);
    PtyPair pty;
    ASSERT_TRUE(pty.ok());
    pty.dropSlave();
    const RunResult r =
        runCli({"upload", "--device", pty.slavePath(), "--addr", "05", "--settings", big});
    EXPECT_EQ(pty.readAvailable(300).size(), 14u) << "the unit got it all";
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "talvorin-cli: the unit took the setup, but " + big +
                         " could not keep it as the stored values (Unable to write to " + big +
                         "): give test and cycle --baud and --attention until it can\n");
}

// A settings file over 4 MB that another program rewrites in place every millisecond while
// talvorin-cli uploads with the rates left to the stored values: the bytes sent are the
// stored values' (never defaults in their place), through the port [PORTS] maps COM1 to, and
// what is stored afterwards is what was sent. (Before, nearly every such upload sent 9600/N/
// 100/2A and stored those over the user's values.)
TEST_F(CliProgram, ASettingsFileRewrittenMeanwhileGivesItsStoredValues) {
    PtyPair pty;
    ASSERT_TRUE(pty.ok());
    pty.dropSlave();
    std::string pad;
    for (int i = 0; pad.size() < 4u * 1024 * 1024 + 65536; ++i)
        pad +=
            "pad" + std::to_string(i) + "=" + std::string(static_cast<size_t>(i % 97), 'p') + "\n";
    const std::string stored = "[MERIDANT]\nTBAUD=19200\nBaud=6\nParity=89\nTimeout=250\n"
                               "AttenChar=23\nAddr=0E\n";
    const std::string text =
        "[OTHER]\nCount=000000\n" + pad + "[PORTS]\nCOM1=" + pty.slavePath() + "\n" + stored;
    // What the upload sends when it reads the file's values.
    const std::string quiet = path("quiet.INI");
    {
        QFile f(QString::fromStdString(quiet));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(stored.c_str());
    }
    const cli::Defaults values = cli::readDefaults(IniFile(QString::fromStdString(quiet)));
    const std::string expected = upload::sequence(
        cli::uploadFields(parsed({"upload", "--device", "COM1", "--addr", "05"}), values));
    ASSERT_EQ(expected, std::string("\r26Y00FA#05\r4N"));

    for (int run = 0; run < 3; ++run) {
        SCOPED_TRACE("run " + std::to_string(run));
        const std::string ini = settings(text);
        std::atomic<bool> stop{false};
        std::thread rewriter([&] {
            const int fd = ::open(ini.c_str(), O_WRONLY);
            std::string bytes = text;
            for (int n = 0; !stop; ++n) {
                const std::string count = std::to_string(100000 + n % 900000);
                bytes.replace(14, 6, count);
                (void)!::pwrite(fd, bytes.data(), bytes.size(), 0);
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
            ::close(fd);
        });
        const RunResult r =
            runCli({"upload", "--device", "COM1", "--addr", "05", "--settings", ini});
        stop = true;
        rewriter.join();
        const std::string sent = pty.readAvailable(300);
        if (r.status == 0) {
            EXPECT_EQ(sent, expected);
            const IniFile after(QString::fromStdString(ini));
            EXPECT_EQ(after.readString("MERIDANT", "Addr", "-"), "05");
            EXPECT_EQ(after.readString("MERIDANT", "Baud", "-"), "6");
            EXPECT_EQ(after.readString("MERIDANT", "Parity", "-"), "89");
            EXPECT_EQ(after.readString("MERIDANT", "Timeout", "-"), "250");
            EXPECT_EQ(after.readString("MERIDANT", "AttenChar", "-"), "23");
        } else {
            // No steady reading: nothing sent, and the file named.
            EXPECT_EQ(sent, "");
            EXPECT_NE(r.err.find(ini + " kept changing while it was read"), std::string::npos)
                << r.err;
        }
    }
}

TEST_F(CliProgram, PathsThatAreNotUtf8) {
    PtyPair pty;
    ASSERT_TRUE(pty.ok());
    pty.dropSlave();
    const std::string folder = path("caf") + "\xE9";
    const std::string link = folder + "/port\xFF";
    const std::string ini = folder + "/talvorin.INI";
    // The temporary folder's own clean-up cannot name these: remove them here.
    struct Cleanup {
        const std::string& folder;
        const std::string& link;
        const std::string& ini;
        ~Cleanup() {
            unlink(link.c_str());
            unlink(ini.c_str());
            rmdir(folder.c_str());
        }
    } cleanup{folder, link, ini};
    ASSERT_EQ(mkdir(folder.c_str(), 0700), 0);
    ASSERT_EQ(symlink(pty.slavePath().c_str(), link.c_str()), 0);
    {
        const int fd = open(ini.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        ASSERT_GE(fd, 0);
        const std::string text = "[PORTS]\nCOM3=" + link + "\n";
        ASSERT_EQ(write(fd, text.data(), text.size()), ssize_t(text.size()));
        close(fd);
    }
    const RunResult direct = runCli({"test", "--device", link, "--model", "QUORDA", "--addr", "05",
                                     "--port", "3", "--settings", ini});
    EXPECT_EQ(direct.status, 0) << direct.err;
    EXPECT_EQ(pty.readAvailable(300), "*16 ");
    EXPECT_EQ(direct.out.rfind("Sent port 3 on for QUORDA 05 to " + link + " at ", 0), 0u)
        << direct.out;

    // Through the settings file in that folder, which the upload then updates in place.
    const RunResult up = runCli(
        {"upload", "--device", "COM3", "--addr", "05", "--attention", "#", "--settings", ini});
    EXPECT_EQ(up.status, 0) << up.err;
    EXPECT_EQ(pty.readAvailable(300).size(), 14u);
    const RunResult t = runCli({"test", "--device", "COM3", "--model", "QUORDA", "--addr", "05",
                                "--off", "--settings", ini});
    EXPECT_EQ(t.status, 0) << t.err;
    EXPECT_EQ(pty.readAvailable(300), "#");
    const RunResult missing = runCli({"ports", "--settings", folder + "/none.INI"});
    EXPECT_EQ(missing.err, "talvorin-cli: settings file " + folder + "/none.INI does not exist\n");
}

TEST_F(CliProgram, InterruptedUploadClosesThePortAndSaysWhere) {
    PtyPair pty;
    ASSERT_TRUE(pty.ok());
    pty.dropSlave();
    std::vector<Arrival> got;
    // Ctrl+C as soon as the unit has the first byte.
    const RunResult r =
        runCli({"upload", "--device", pty.slavePath(), "--addr", "05", "--settings", settings()},
               [&](int pid) {
                   got = arrivals(
                       pty, 14, 10000, [&] { kill(pid, SIGINT); }, pid);
               });
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, stoppedAt(got.size()));
    EXPECT_NE(access(lockFor(pty.slavePath()).c_str(), F_OK), 0) << "lock left behind";
    // The port is free again and takes the next upload whole.
    const RunResult again =
        runCli({"upload", "--device", pty.slavePath(), "--addr", "06", "--settings", settings()});
    EXPECT_EQ(again.status, 0) << again.err;
    EXPECT_EQ(pty.readAvailable(300), "\r22N0064*06\r4N");
}

TEST_F(CliProgram, CycleRoundsOfAMeridant) {
    KovSim sim(dir.path().toStdString(), {"--model", "MERIDANT"});
    ASSERT_TRUE(sim.ok());
    const RunResult r = runCli(
        {"cycle", "--device", sim.link(), "--model", "MERIDANT", "--addr", "06", "--rounds", "1"});
    EXPECT_EQ(r.status, 0) << r.err;
    const Strings got = sim.stop();
    ASSERT_EQ(got.size(), 8u);
    for (std::size_t i = 0; i < got.size(); ++i)
        EXPECT_EQ(got[i], "{\"event\":\"test\",\"model\":\"MERIDANT\",\"address\":\"06\","
                          "\"port\":" +
                              std::to_string(i + 1) + "}");
}

TEST_F(CliProgram, InterruptedCycleSaysWhereItStopped) {
    KovSim sim(dir.path().toStdString(), {"--model", "BELTRO"});
    ASSERT_TRUE(sim.ok());
    // Ctrl+C once the unit has heard the first port of the second round.
    Strings got;
    const RunResult r = runCli(
        {"cycle", "--device", sim.link(), "--model", "BELTRO", "--addr", "02"}, [&](int pid) {
            while (got.size() < 4)
                if (auto line = sim.next(5000))
                    got.push_back(*line);
                else
                    break;
            kill(pid, SIGINT);
        });
    EXPECT_EQ(r.status, 1);
    for (const std::string& line : sim.stop())
        got.push_back(line);
    // One port every 200 ms, port 1 first, starting over after port 3.
    ASSERT_GE(got.size(), 4u) << r.err;
    for (std::size_t i = 0; i < got.size(); ++i)
        EXPECT_EQ(got[i], "{\"event\":\"test\",\"model\":\"BELTRO\",\"address\":\"02\","
                          "\"port\":" +
                              std::to_string(i % 3 + 1) + "}");
    const std::string where = "cycle stopped in round " + std::to_string((got.size() - 1) / 3 + 1) +
                              " with port " + std::to_string((got.size() - 1) % 3 + 1) +
                              " of 3 on; port closed";
    EXPECT_NE(r.err.find(where), std::string::npos) << r.err;
}

} // namespace
