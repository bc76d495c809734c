// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// talvorin-cli's arguments as pure functions: the command line to what was asked, each
// check giving the one-line message that the program prints before it exits with status 2,
// and the window's stored values filled in where an option was not given.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>
#include <variant>

#include "config/upload.h"
#include "test/testcommands.h"

namespace cli {

// A new command: a value here, its name in cliargs.cpp's kCommands, its options' `commands`
// bits in kSpecs, its --help text in usage(), and its case in main.cpp's dispatch.
enum class Command { Ports, Upload, Test, Cycle };
// "ports", "upload", ... as typed on the command line.
const char* commandName(Command c);
enum class TestAction { None, Port, Off, Enable, Disable };

// The command line as given; nothing where an option was left out.
struct Args {
    Command command = Command::Ports;
    bool help = false;
    bool version = false;
    bool json = false;
    std::optional<QString> settings;
    std::optional<QString> device; // "COM1".."COM8" (upper case) or a path
    std::optional<testcmd::Model> model;
    std::optional<QString> addr;  // two upper-case hex digits
    std::optional<int> baudIndex; // the units' stored rates: 0 (2400) .. 8 (115200)
    std::optional<char> parity;   // 'N' or 'Y'
    std::optional<int> timeout;   // 0..65535
    std::optional<QString> atCh;  // the attention character; empty for NUL
    std::optional<bool> altMode;
    std::optional<std::uint8_t> lineBaud; // serial component baud code
    std::optional<std::uint8_t> dataBits; // 0 seven, 1 eight
    std::optional<std::uint8_t> stopBits; // 0 one, 1 two
    TestAction action = TestAction::None;
    int port = -1; // 0 is the port captioned "1"
    std::optional<int> rounds;
    std::optional<QString> plan; // a site plan file whose row an upload sends
    std::optional<QString> unit; // that row's unit
    bool next = false;           // the plan's first row not yet set up
    QString planName;            // filled in from the plan: its file name and the row's method
    QString planMethod;
};

// An argument's bytes as text and back, losing nothing: UTF-8 as its characters, and each
// byte that is not part of valid UTF-8 as one of U+DC80..U+DCFF, which valid UTF-8 never
// gives. A path stays the bytes it was typed as (a folder named in Latin-1 still opens), and
// a message that quotes it shows those bytes again.
QString argText(const QByteArray& bytes);
QByteArray argBytes(const QString& text);

// What --version prints: "talvorin-cli VERSION" and a line break.
const char* versionText();

// "help COMMAND" as "COMMAND --help"; any other arguments as they are.
QStringList helpWordAsOption(const QStringList& args);

// The arguments after the program name. A bad one gives its message, which names the
// option and what it takes. --help and --version after a command need none of its options.
std::variant<Args, QString> parseArgs(const QStringList& args);

// The window's stored values that stand in for options not given (its settings file).
struct Defaults {
    std::uint8_t lineBaud = 4; // terminal baud ("TBAUD"), code 4 is 9600
    std::uint8_t dataBits = 1; // "TDataBits"
    std::uint8_t stopBits = 0; // "TStopBits"
    int baudIndex = 2;         // wizard baud ("Baud"); outside 0..8 sends 9600
    char parity = 'N';         // "Parity"
    QString timeOut = "100";   // "Timeout", as typed in the window
    QString atCh = "*";        // from "AttenChar"
};

// The six line codes handed to the serial component, in the window's meaning.
struct LineCodes {
    std::uint8_t baud = 4;
    std::uint8_t flowControl = 3; // none
    std::uint8_t dataBits = 1;
    std::uint8_t stopBits = 0;
    std::uint8_t parity = 0; // none
};

// The upload's fields, as the window reads them from its controls.
upload::Fields uploadFields(const Args& a, const Defaults& d);
// The upload's line: the terminal's stored settings with the options' overrides.
LineCodes uploadLine(const Args& a, const Defaults& d);
// A port test's line: as the upload's, but at the wizard's baud rate.
LineCodes testLine(const Args& a, const Defaults& d);
// The bytes of the one test command that `test` sends (or that a `cycle` step sends for
// `port`, 0 being the port captioned "1").
QByteArray testCommand(const Args& a, const Defaults& d);
QByteArray cycleCommand(const Args& a, const Defaults& d, int port);

// "19200" for a wizard baud index (the units' stored rates); empty outside 0..8.
QString storedRate(int baudIndex);
// "9600,8,N,1": the line as the terminal page would describe it.
QString lineText(const LineCodes& line);

// What --help prints for a command (the overview for Ports).
QString usage(std::optional<Command> command);

} // namespace cli
