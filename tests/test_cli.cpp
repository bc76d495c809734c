// SPDX-License-Identifier: GPL-3.0-or-later
// talvorin-cli: its argument checks and settings as pure functions, then the program itself
// against kovsim: nothing sent on bad arguments, honest exit codes, Ctrl+C mid-upload.
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <csignal>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "cli/cliargs.h"
#include "cli/clisettings.h"
#include "cli/portlist.h"
#include "cli/progress.h"
#include "programs.h"
#include "ptypair.h"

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
    {"NoCommand", {}, "say what to do: ports, upload, test or cycle (see --help)"},
    {"UnknownCommand",
     {"flash"},
     "unknown command \"flash\": ports, upload, test or cycle (see --help)"},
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
    {"AttentionBeyondLatin1",
     {"upload", "--device", "COM1", "--addr", "05", "--attention", "€"},
     "attention character \"€\" is outside Latin-1; the units take one byte (--attention-hex)"},
    {"AttentionTwoWays",
     {"upload", "--device", "COM1", "--addr", "05", "--attention", "*", "--attention-hex", "2A"},
     "give either --attention or --attention-hex, not both"},
    {"NoDevice",
     {"upload", "--addr", "05"},
     "--device is needed: a COM name (COM1 to COM8) or a device path"},
    {"DeviceNeitherComNorPath",
     {"upload", "--device", "COM9", "--addr", "05"},
     "device \"COM9\" is neither COM1 to COM8 nor a device path"},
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
};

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
    EXPECT_EQ(sim.linesWithin(300), Strings{});
}

TEST_F(CliProgram, HelpAndAMissingSettingsFile) {
    for (const char* command : {"ports", "upload", "test", "cycle"}) {
        const RunResult r = runCli({command, "--help"});
        EXPECT_EQ(r.status, 0) << command;
        EXPECT_EQ(r.out.rfind(std::string("Usage: talvorin-cli ") + command, 0), 0u) << r.out;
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
    KovSim sim(dir.path().toStdString(), {"--model", "VORDA"});
    ASSERT_TRUE(sim.ok());
    // The program is stopped mid-upload for 1.3 s, as a busy machine might hold it.
    const RunResult r = runCli({"upload", "--device", sim.link(), "--addr", "05"},
                               std::vector<TimedSignal>{{450, SIGSTOP}, {1750, SIGCONT}});
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("talvorin-cli: Upload incomplete - setup parameters were not all sent: "
                         "step "),
              std::string::npos)
        << r.err;
    EXPECT_NE(r.err.find("a unit drops an upload that pauses over 1 s"), std::string::npos);
    const auto cut = sim.next(3000);
    EXPECT_TRUE(cut && cut->find("\"event\":\"error\"") != std::string::npos);
}

TEST_F(CliProgram, InterruptedUploadClosesThePortAndSaysWhere) {
    KovSim sim(dir.path().toStdString(), {"--model", "VORDA"});
    ASSERT_TRUE(sim.ok());
    const RunResult r = runCli({"upload", "--device", sim.link(), "--addr", "05"}, 650);
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("talvorin-cli: interrupted after step"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("port closed"), std::string::npos) << r.err;
    const auto cut = sim.next(3000);
    ASSERT_TRUE(cut);
    EXPECT_NE(cut->find("\"event\":\"error\""), std::string::npos) << *cut;
    // The port is free again and the unit takes the next upload.
    const RunResult again = runCli({"upload", "--device", sim.link(), "--addr", "06"});
    EXPECT_EQ(again.status, 0) << again.err;
    const auto up = sim.next(3000);
    ASSERT_TRUE(up);
    EXPECT_NE(up->find("\"event\":\"upload\",\"model\":\"VORDA\",\"address\":\"06\""),
              std::string::npos)
        << *up;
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
    const RunResult r =
        runCli({"cycle", "--device", sim.link(), "--model", "BELTRO", "--addr", "02"}, 1100);
    EXPECT_EQ(r.status, 1);
    const Strings got = sim.stop();
    // One port every 200 ms, port 1 first, starting over after port 3.
    ASSERT_GE(got.size(), 2u) << r.err;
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
