// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/cliargs.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QRegularExpression>
#include <map>

#include "app/fsname.h"
#include "config/unitvalues.h"
#include "serial/netport.h"
#include "terminal/linesettings.h"
#include "terminal/portmap.h"

namespace cli {

namespace {
// Turns the arguments of talvorin-cli into a checked Args or a one-line message, and turns Args
// into the bytes and line settings to send. The table kSpecs says which options exist, whether
// they take a value and for which commands; parseArgsAsGiven checks each option on its own, then
// checkTogether judges the combination. The functions after parseArgs combine Args with the stored
// Defaults, an option given on the command line winning. They rely on parseArgs having accepted
// the arguments and do not check them again.
QString tr(const char* english) {
    return QCoreApplication::translate("cli", english);
}
} // namespace

namespace {

// The rate of a serial component baud code, from the terminal's baud list.
QString rateText(int code) {
    // Goes backwards through the terminal's list by converting each text to its code. Empty when
    // no text has this code, which lineText uses to choose its fallback.
    for (const QString& text : terminal::baudTexts())
        if (terminal::baudCode(text) == code) return text;
    return {};
}

// Nine digits at most, so 999999999 is the largest number let through and toInt cannot overflow.
// An empty text or one with a sign does not match.
bool isDecimal(const QString& t) {
    static const QRegularExpression re("^[0-9]{1,9}$");
    return re.match(t).hasMatch();
}

// Read in both directions: the parser looks up a typed word to find the command, and commandName
// looks up a command to find its word for messages.
struct CommandName {
    Command command;
    const char* name;
};
const CommandName kCommands[] = {{Command::Ports, "ports"},
                                 {Command::Upload, "upload"},
                                 {Command::Test, "test"},
                                 {Command::Cycle, "cycle"}};

// The enum's value is the shift count, so the commands must stay fewer than the bits of an
// unsigned.
constexpr unsigned bit(Command c) {
    return 1u << static_cast<unsigned>(c);
}
// All bits set, so an option marked with it also applies to a command added later.
constexpr unsigned kAll = ~0u;
constexpr unsigned kUnit = bit(Command::Upload) | bit(Command::Test) | bit(Command::Cycle);

// One row per option, used to set up the Qt parser, to explain a refusal and to check that the
// option fits the command. A new row also needs its branch in parseArgsAsGiven, or the option
// would be accepted and have no effect.
struct Spec {
    const char* name; // without the leading "--"
    bool takesValue;
    unsigned commands; // the commands the option applies to
};

const Spec kSpecs[] = {
    {"help", false, kAll},
    {"version", false, kAll},
    {"settings", true, kAll},
    {"json", false, bit(Command::Ports)},
    {"device", true, kUnit},
    {"model", true, kUnit},
    {"addr", true, kUnit},
    {"baud", true, kUnit},
    {"parity", true, bit(Command::Upload)},
    {"timeout", true, bit(Command::Upload)},
    {"attention", true, kUnit},
    {"attention-hex", true, kUnit},
    {"alt-mode", true, bit(Command::Upload) | bit(Command::Test)},
    {"line-baud", true, bit(Command::Upload)},
    {"data-bits", true, kUnit},
    {"stop-bits", true, kUnit},
    {"port", true, bit(Command::Test)},
    {"off", false, bit(Command::Test)},
    {"enable", false, bit(Command::Test)},
    {"disable", false, bit(Command::Test)},
    {"rounds", true, bit(Command::Cycle)},
    {"plan", true, bit(Command::Upload)},
    {"unit", true, bit(Command::Upload)},
    {"next", false, bit(Command::Upload)},
};

// The short "h" leads to the same row as "help". The result points into the constant table, so it
// stays valid for the whole run; null means there is no such option.
const Spec* findSpec(const QString& name) {
    for (const Spec& s : kSpecs)
        if (name == s.name || (name == "h" && QLatin1String(s.name) == "help")) return &s;
    return nullptr;
}

QString quote(const QString& t) {
    return "\"" + t + "\"";
}

// An option's name as it is typed: "--addr", "-h".
QString typed(const QString& name) {
    return (name.size() == 1 ? "-" : "--") + name;
}

// What went wrong when the parser refused the arguments, in this program's words: the first
// unknown option, an option of another command, a value missing at the end or given to an
// option that takes none.
QString refusal(const QCommandLineParser& parser, const QStringList& args, Command command) {
    // Built first because it names the command; only the message about an unknown option carries
    // it.
    const QString seeHelp = tr(" (see talvorin-cli %1 --help)").arg(commandName(command));
    if (!parser.unknownOptionNames().isEmpty())
        return tr("unknown option %1").arg(quote(typed(parser.unknownOptionNames().first()))) +
               seeHelp;
    // Starts at 1, since args[0] is the command word, and stops at "--", after which nothing is an
    // option.
    for (int i = 1; i < args.size() && args[i] != "--"; ++i) {
        // Drops the two dashes and whatever follows the first equals sign: "--addr=0E" gives
        // "addr".
        const QString name = args[i].mid(2).section('=', 0, 0);
        const Spec* spec = args[i].startsWith("--") ? findSpec(name) : nullptr;
        if (!spec) continue;
        if (!(spec->commands & bit(command)))
            return tr("%1 does not apply to %2").arg(typed(name), commandName(command));
        if (!spec->takesValue && args[i].contains('='))
            return tr("%1 takes no value").arg(typed(name));
        // The increment does two jobs. It steps over the value, so a value that looks like an
        // option is not judged as one, and it finds a missing value: with "upload --addr", i goes
        // from 1 to 2, the size of the list.
        if (spec->takesValue && !args[i].contains('=') && ++i == args.size())
            return tr("%1 needs a value").arg(typed(name));
    }
    return parser.errorText();
}

// The checks that need the whole command line.
std::optional<QString> checkTogether(const Args& a, bool attentionTwice) {
    // These need no unit, so "upload --help" works without a device or an address. An empty result
    // means that the arguments fit together.
    if (a.help || a.version || a.command == Command::Ports) return std::nullopt;
    if (attentionTwice) return tr("give either --attention or --attention-hex, not both");
    if (a.unit && a.next) return tr("give either --unit or --next, not both");
    if ((a.unit || a.next) && !a.plan)
        return tr("--unit and --next choose a row of a site plan: give --plan FILE");
    if (a.plan && !a.unit && !a.next)
        return tr("--plan needs --unit NAME or --next: which of its units to set up");
    if (!a.device)
        return tr("--device is needed: a COM name (COM1 to COM8), a device path or a "
                  "network port (rfc2217://HOST:PORT, tcp://HOST:PORT)");
    // With a plan the address may be absent here, since the chosen row supplies the values.
    if (!a.addr && !a.plan) return tr("--addr is needed: the unit address as two hex digits");
    // An upload is complete without a model. From here on the command is test or cycle, neither of
    // which accepts --plan, so the address is known to be present below.
    if (a.command == Command::Upload) return std::nullopt;
    if (!a.model) return tr("--model is needed: VORDA, MERIDANT, BELTRO or QUORDA");
    const testcmd::Model m = *a.model;
    // The address is kept as hex text: "0E" becomes 14.
    const int address = a.addr->toInt(nullptr, 16);
    if (a.command == Command::Cycle) {
        if (m == testcmd::Model::Vorda)
            return tr("a VORDA has no port cycling; test it with test --enable or --disable");
        // Port index 0 is where the cycle starts. No select value for it means that the model
        // cannot have this address.
        if (!testcmd::portSelectValue(m, address, 0)) return testcmd::addressRefusal(m);
        return std::nullopt;
    }
    // The model decides which actions make sense: a VORDA takes only enable and disable, the
    // others only a port number or all off.
    switch (a.action) {
    case TestAction::None:
        return tr("say what to send: --port N, --off, --enable or --disable");
    case TestAction::Port:
        if (m == testcmd::Model::Vorda)
            return tr("a VORDA port is tested with --enable or --disable");
        // The port is counted from 0 here and from 1 in the message. On a model with three ports,
        // --port 4 arrives as 3 and is refused. Parsing could only check it against the widest
        // range, 1 to 8, because --model may come later on the command line.
        if (a.port < 0 || a.port >= testcmd::portCount(m))
            return tr("a %1 has ports 1 to %2")
                .arg(testcmd::modelName(m))
                .arg(testcmd::portCount(m));
        // A port within the model's count can still lack a select value, because the address takes
        // part in it too.
        if (!testcmd::portSelectValue(m, address, a.port)) return testcmd::addressRefusal(m);
        return std::nullopt;
    case TestAction::Off:
        if (m == testcmd::Model::Vorda) return tr("a VORDA has no all-off command; use --disable");
        return std::nullopt;
    case TestAction::Enable:
    case TestAction::Disable:
        if (m != testcmd::Model::Vorda)
            return tr("--enable and --disable are for a VORDA; a %1 takes --port N or --off")
                .arg(testcmd::modelName(m));
        return std::nullopt;
    }
    return std::nullopt;
}

} // namespace

QString argText(const QByteArray& bytes) {
    return fsname::fromBytes(bytes);
}

QByteArray argBytes(const QString& text) {
    return fsname::toBytes(text);
}

// The three literals are joined at compile time, so TALVORIN_VERSION must be defined as a quoted
// string. The line break is part of the text.
const char* versionText() {
    return "talvorin-cli " TALVORIN_VERSION "\n";
}

// Turns "help upload" into "upload --help". It has to run before parseArgs, which answers a
// leading "help" with the general help and ignores the words after it. Any other number of words
// passes through unchanged.
QStringList helpWordAsOption(const QStringList& args) {
    if (args.size() == 2 && args[0] == "help") return {args[1], "--help"};
    return args;
}

const char* commandName(Command c) {
    for (const CommandName& n : kCommands)
        if (n.command == c) return n.name;
    return "";
}

namespace {

// Stops at the first problem and returns its message, with what was typed still unescaped. The
// list starts with the command word, not with the program's name.
std::variant<Args, QString> parseArgsAsGiven(const QStringList& args) {
    Args a;
    if (args.isEmpty())
        return tr("say what to do: ports, upload, test, cycle, log or plan (see --help)");
    const QString first = args[0];
    if (first == "--help" || first == "-h" || first == "help") {
        a.help = true;
        return a;
    }
    if (first == "--version") {
        a.version = true;
        return a;
    }
    bool known = false;
    for (const CommandName& n : kCommands)
        if (first == n.name) {
            a.command = n.command;
            known = true;
        }
    if (!known)
        return tr("unknown command %1: ports, upload, test, cycle, log or plan (see --help)")
            .arg(quote(first));

    QCommandLineParser parser;
    for (const Spec& s : kSpecs) {
        QStringList names{s.name};
        if (QLatin1String(s.name) == "help") names.prepend("h");
        // A value name that is not empty is what tells Qt that the option takes a value; the word
        // itself is not shown, as the help text is written in usage.
        parser.addOption(QCommandLineOption(names, QString(), s.takesValue ? "value" : QString()));
    }
    // Qt's parser takes the first entry for the program's name and skips it. The command word
    // stands there, so it is not reported as a positional argument. Unlike process, parse returns
    // on an error and leaves the wording and the exit to this program.
    if (!parser.parse(args)) return refusal(parser, args, a.command);
    if (!parser.positionalArguments().isEmpty())
        return tr("unexpected argument %1").arg(quote(parser.positionalArguments().first())) +
               tr(" (see talvorin-cli %1 --help)").arg(commandName(a.command));

    // Each option as given, in order, with its value.
    std::map<QString, int> taken;
    // Only noted while reading and judged in checkTogether, so that a request for help still wins.
    // Giving the same one of the two options twice counts as well.
    bool attentionSeen = false, attentionTwice = false;
    // Qt lists a repeated option once for each time it was given. Each occurrence is checked, and
    // for a plain value the last one stays: --addr 01 --addr 02 leaves 02.
    for (const QString& name : parser.optionNames()) {
        const Spec* spec = findSpec(name);
        // The full name from the table, so -h becomes "--help" and the comparisons below need only
        // the long forms.
        const QString opt = typed(spec ? spec->name : name);
        // Qt knows the options of every command, so "ports --addr 01" parses without error and is
        // refused only here.
        if (!spec || !(spec->commands & bit(a.command)))
            return tr("%1 does not apply to %2").arg(typed(name), commandName(a.command));
        // Qt returns all values of an option as one list. The counter for each name picks the
        // first value at the first occurrence, the second at the next, and so on.
        const QString value = spec->takesValue ? parser.values(name).value(taken[name]++) : "";

        if (opt == "--help") {
            // The loop goes on, so a bad value elsewhere on the line is still reported even when
            // help was asked for.
            a.help = true;
        } else if (opt == "--version") {
            a.version = true;
        } else if (opt == "--settings") {
            a.settings = value;
        } else if (opt == "--json") {
            a.json = true;
        } else if (opt == "--device") {
            static const QRegularExpression com("^COM[1-8]$",
                                                QRegularExpression::CaseInsensitiveOption);
            // The order of the tests matters. A COM name is stored in capitals, "com3" as "COM3".
            // A network port with a fault must be refused before the test for a slash, since its
            // own slashes would let it pass as a path; a well-formed one is accepted by that same
            // test.
            const QString problem = portmap::netPortProblemText(value);
            if (com.match(value).hasMatch())
                a.device = value.toUpper();
            else if (isNetPortName(value.toStdString()) && !problem.isEmpty())
                return tr("device %1: %2").arg(quote(value), problem);
            else if (value.contains('/'))
                a.device = value;
            else
                return tr("device %1 is neither COM1 to COM8, a device path nor a network port "
                          "(rfc2217://HOST:PORT, tcp://HOST:PORT)")
                    .arg(quote(value));
        } else if (opt == "--model") {
            a.model = testcmd::parseModel(value);
            if (!a.model)
                return tr("unknown model %1: VORDA, MERIDANT, BELTRO or QUORDA").arg(quote(value));
        } else if (opt == "--addr") {
            QString addr;
            // The unitvalues checks share one pattern: an empty answer means the value was
            // accepted and written to the second argument, otherwise the answer is the rest of the
            // sentence that starts with the quoted value.
            if (const QString why = unitvalues::address(value, addr); !why.isEmpty())
                return tr("address %1 %2").arg(quote(value), why);
            a.addr = addr;
        } else if (opt == "--baud") {
            int index = 0;
            if (const QString why = unitvalues::storedBaud(value, index); !why.isEmpty())
                return tr("baud rate %1 %2").arg(quote(value), why);
            a.baudIndex = index;
        } else if (opt == "--parity") {
            char parity = 'N';
            if (const QString why = unitvalues::parity(value, parity); !why.isEmpty())
                return tr("parity %1 %2").arg(quote(value), why);
            a.parity = parity;
        } else if (opt == "--timeout") {
            int timeout = 0;
            if (const QString why = unitvalues::timeout(value, timeout); !why.isEmpty())
                return tr("time-out %1 %2").arg(quote(value), why);
            a.timeout = timeout;
        } else if (opt == "--attention" || opt == "--attention-hex") {
            if (attentionSeen) attentionTwice = true;
            attentionSeen = true;
            QString atCh;
            if (opt == "--attention-hex") {
                if (const QString why = unitvalues::attentionHex(value, atCh); !why.isEmpty())
                    return tr("attention code %1 %2").arg(quote(value), why);
            } else if (const QString why = unitvalues::attentionChar(value, atCh); !why.isEmpty()) {
                // Several characters may be a code given to the wrong option, so that message says
                // which option takes a code.
                return (value.size() > 1
                            ? tr("attention character %1 %2 (--attention-hex takes a code)")
                            : tr("attention character %1 %2 (--attention-hex)"))
                    .arg(quote(value), why);
            }
            a.atCh = atCh;
        } else if (opt == "--alt-mode") {
            bool alt = false;
            if (const QString why = unitvalues::yesNo(value, alt); !why.isEmpty())
                return tr("alternate mode %1 %2").arg(quote(value), why);
            a.altMode = alt;
        } else if (opt == "--line-baud") {
            a.lineBaud = terminal::baudCode(value);
            // Tests whether there is a code at all, not whether it is zero, so a rate whose code
            // is 0 would pass. The stop bits below are tested in the same way.
            if (!a.lineBaud)
                return tr("line baud rate %1 is not one the serial line offers (300 to 230400)")
                    .arg(quote(value));
        } else if (opt == "--data-bits") {
            if (value != "7" && value != "8")
                return tr("data bits %1 is not 7 or 8").arg(quote(value));
            a.dataBits = terminal::dataBitsCode(value);
        } else if (opt == "--stop-bits") {
            a.stopBits = terminal::stopBitsCode(value);
            if (!a.stopBits) return tr("stop bits %1 is not 1 or 2").arg(quote(value));
        } else if (opt == "--port" || opt == "--off" || opt == "--enable" || opt == "--disable") {
            // Unlike most options, these may not be repeated: "--port 1 --port 2" is refused too,
            // as one call sends one command.
            if (a.action != TestAction::None)
                return tr("give one of --port, --off, --enable and --disable");
            if (opt == "--port") {
                // The digit test comes first, so the conversions only see a short plain number.
                if (!isDecimal(value) || value.toInt() < 1 || value.toInt() > 8)
                    return tr("port %1 is not a port number (1 to 8)").arg(quote(value));
                a.action = TestAction::Port;
                // Counted from 0 from here on: --port 3 is stored as 2.
                a.port = value.toInt() - 1;
            } else {
                a.action = opt == "--off"      ? TestAction::Off
                           : opt == "--enable" ? TestAction::Enable
                                               : TestAction::Disable;
            }
        } else if (opt == "--plan") {
            if (value.isEmpty()) return tr("--plan needs a file");
            a.plan = value;
        } else if (opt == "--unit") {
            if (value.trimmed().isEmpty()) return tr("--unit needs a unit's name");
            // Spaces around the name are dropped, and a name of nothing but spaces has been
            // refused above.
            a.unit = value.trimmed();
        } else if (opt == "--next") {
            a.next = true;
        } else if (opt == "--rounds") {
            if (!isDecimal(value) || value.toLongLong() < 1 || value.toLongLong() > 1000000)
                return tr("rounds %1 is not a number from 1 to 1000000").arg(quote(value));
            a.rounds = value.toInt();
        }
    }
    if (auto message = checkTogether(a, attentionTwice)) return *message;
    return a;
}

} // namespace

// The entry point for callers. Escaping is done once here, so no single message has to care for
// it.
std::variant<Args, QString> parseArgs(const QStringList& args) {
    auto parsed = parseArgsAsGiven(args);
    // A message quotes what was given; a line break or other control character in it is
    // shown escaped, so the message stays one line for the script that reads it.
    if (auto* message = std::get_if<QString>(&parsed)) {
        // A tab becomes \x09 and a line break \n. A backslash that was typed is not doubled, so
        // the text is meant for reading and cannot be turned back into the input with certainty.
        QString shown;
        for (const QChar c : *message)
            shown += c == '\n'   ? QStringLiteral("\\n")
                     : c == '\r' ? QStringLiteral("\\r")
                     : c.unicode() < 0x20
                         ? QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QChar('0'))
                         : QString(c);
        *message = shown;
    }
    return parsed;
}

// An option given wins over the stored default. The address and the alternate mode have no default
// here: they become empty and false.
upload::Fields uploadFields(const Args& a, const Defaults& d) {
    upload::Fields f;
    const int baud = a.baudIndex.value_or(d.baudIndex);
    // Indexes 0 to 8 become the characters '0' to '8'. A stored default outside that range falls
    // back to '2'.
    f.baudCode = baud >= 0 && baud <= 8 ? static_cast<char>('0' + baud) : '2';
    f.parityCode = a.parity.value_or(d.parity);
    // Asks whether the option was given, not whether it is zero, so --timeout 0 is sent as "0" and
    // does not fall back to the default.
    f.timeOut = a.timeout ? QString::number(*a.timeout) : d.timeOut;
    f.atCh = a.atCh.value_or(d.atCh);
    f.addr = a.addr.value_or(QString());
    f.altMode = a.altMode.value_or(false);
    return f;
}

// The rate of the line during the upload is separate from the rate the unit is told to store,
// which goes into the fields above.
LineCodes uploadLine(const Args& a, const Defaults& d) {
    LineCodes l;
    l.baud = a.lineBaud.value_or(d.lineBaud);
    l.dataBits = a.dataBits.value_or(d.dataBits);
    l.stopBits = a.stopBits.value_or(d.stopBits);
    return l;
}

// Takes data and stop bits as for an upload but replaces the rate: a test speaks at the unit's
// stored rate, so the line rate from the defaults has no effect here.
LineCodes testLine(const Args& a, const Defaults& d) {
    LineCodes l = uploadLine(a, d);
    l.baud = static_cast<std::uint8_t>(testcmd::testBaudCode(a.baudIndex.value_or(d.baudIndex)));
    return l;
}

QByteArray testCommand(const Args& a, const Defaults& d) {
    const unsigned char attn = testcmd::attentionByte(a.atCh.value_or(d.atCh));
    const int address = a.addr ? a.addr->toInt(nullptr, 16) : 0;
    const testcmd::Model m = a.model.value_or(testcmd::Model::Quorda);
    switch (a.action) {
    case TestAction::Port:
        return testcmd::portSelect(attn, testcmd::portSelectValue(m, address, a.port).value_or(0));
    case TestAction::Off:
        return testcmd::allOff(attn);
    case TestAction::Enable:
    case TestAction::Disable:
        // The VORDA command takes the address as its hex text, where the other models need the
        // number to work out a select value.
        return testcmd::vordaCommand(attn, a.addr.value_or(QString()),
                                     a.action == TestAction::Enable, a.altMode.value_or(false));
    case TestAction::None:
        // No action gives an empty array, which is also the result for the arguments of an upload.
        break;
    }
    return {};
}

// Works on a copy with the action set to a port, so each step of a cycle has the same bytes as a
// single port test. The port counts from 0, and the caller's arguments stay as they were.
QByteArray cycleCommand(const Args& a, const Defaults& d, int port) {
    Args step = a;
    step.action = TestAction::Port;
    step.port = port;
    return testCommand(step, d);
}

QString storedRate(int baudIndex) {
    return unitvalues::storedRateText(baudIndex);
}

// Data bits code 0 reads as 7 and any other as 8; stop bits code 1 reads as 2 and any other as 1.
// With the code for 9600, data bits code 1 and stop bits code 0 the text is "9600,8,N,1". The
// parity is always N, and a rate code not in the list is shown as 9600.
QString lineText(const LineCodes& line) {
    return QString("%1,%2,N,%3")
        .arg(rateText(line.baud).isEmpty() ? "9600" : rateText(line.baud))
        .arg(line.dataBits == 0 ? 7 : 8)
        .arg(line.stopBits == 1 ? 2 : 1);
}

// Joins the help from shared blocks, so an option reads the same under each command that uses its
// block. Each block is a single translation key: changing a word in the English text loses its
// translation until that is updated.
QString usage(std::optional<Command> command) {
    const QString common =
        tr("  --settings FILE   the window's settings file to take [PORTS] and defaults from\n"
           "                    (an upload stores what it sent there)\n");
    const QString line =
        tr("  --data-bits 7|8, --stop-bits 1|2   line settings (default: the terminal's)\n");
    const QString unit =
        tr("  --device DEV      COM1 to COM8 (mapped by [PORTS]), a device path, or a\n"
           "                    network port rfc2217://HOST:PORT or tcp://HOST:PORT\n"
           "  --model M         VORDA, MERIDANT, BELTRO or QUORDA\n"
           "  --addr HH         the unit address: 00 to 07 on a MERIDANT, 00 to 3F on a BELTRO\n"
           "                    or QUORDA, 00 to FF on a VORDA\n");
    const QString attention =
        tr("  --attention C     attention character, one Latin-1 character; empty for NUL\n"
           "                    (default: the window's, which the last upload stored)\n"
           "  --attention-hex HH   the same as a code, 00 to FF\n");
    const QString testBaud =
        tr("  --baud RATE       the line rate, one of the units' rates 2400 to\n"
           "                    115200 (default: the wizard's, which the last\n"
           "                    upload stored)\n");
    if (!command)
        return tr("Usage: talvorin-cli COMMAND [OPTIONS]\n"
                  "Sets up and checks KOV serial port switch units from a script, with the bytes\n"
                  "and timing of the Talvorin window.\n\n"
                  "Commands:\n"
                  "  ports    list the serial devices found and the COM map in use\n"
                  "  upload   send a configuration upload to a unit in programming mode\n"
                  "  test     send one port test command\n"
                  "  cycle    switch a unit's ports on one after another\n"
                  "  log      print the record of the units set up (--json, --csv)\n"
                  "  plan     print where a site plan stands by the record (--json, --csv)\n\n"
                  "Options take their value as --opt VALUE or --opt=VALUE. talvorin-cli COMMAND\n"
                  "--help (or talvorin-cli help COMMAND) tells more; talvorin-cli --version\n"
                  "prints the version. Exit status: 0 done, 1 the port did not open, not\n"
                  "everything was sent or stored, or a signal (Ctrl+C, SIGTERM, a closed\n"
                  "terminal) ended the run, 2 bad arguments; plan: 3 when a unit is not done.\n");
    switch (*command) {
    case Command::Ports:
        return tr("Usage: talvorin-cli ports [--json] [--settings FILE]\n"
                  "Lists the serial devices found on this machine and what COM1 to COM8 open.\n"
                  "A name mapped to a network port is listed as such, not contacted.\n") +
               common;
    // Has its own device, address and model lines in place of the shared unit block, because here
    // any address from 00 to FF can be stored and the model only serves for a warning.
    case Command::Upload:
        return tr("Usage: talvorin-cli upload --device DEV --addr HH [--model M] [--baud RATE]\n"
                  "       talvorin-cli upload --device DEV --plan FILE (--unit NAME | --next)\n"
                  "         [--parity N|Y] [--timeout MS] [--attention C | --attention-hex HH]\n"
                  "         [--alt-mode Y|N] [--line-baud RATE] [--settings FILE]\n"
                  "Sends the 14-byte configuration upload, one step every 100 ms, to a unit in\n"
                  "programming mode. Once every byte is out, the address, baud rate, parity,\n"
                  "time-out and attention character it sent are stored in the settings file as\n"
                  "the window's wizard values, so that test and cycle (and the window) then speak\n"
                  "to the unit as it is set up.\n"
                  "  --device DEV      COM1 to COM8 (mapped by [PORTS]), a device path, or a\n"
                  "                    network port rfc2217://HOST:PORT or tcp://HOST:PORT\n"
                  "  --addr HH         unit address to store, 00 to FF\n"
                  "  --model M         VORDA, MERIDANT, BELTRO or QUORDA (warns about a MERIDANT\n"
                  "                    line off 9600)\n"
                  "  --baud RATE       rate the unit stores: 2400 4800 9600 14400 19200 28800\n"
                  "                    38400 57600 115200 (default: the window's)\n"
                  "  --parity N|Y      8 bit or 9 bit (default: the window's)\n"
                  "  --timeout MS      port time-out, 0 to 65535 (default: the window's)\n"
                  "  --alt-mode Y|N    alternate time-out mode (default N)\n"
                  "  --line-baud RATE  the line's own rate, 300 to 230400 (default: the "
                  "terminal's)\n"
                  "  --plan FILE       send a row of the site plan FILE, its values taking the\n"
                  "                    place of the options (one that differs is refused), and\n"
                  "                    record the upload as that row's\n"
                  "  --unit NAME       the row of the unit NAME\n"
                  "  --next            the first row not yet set up (pending or failed)\n") +
               attention + line + common;
    case Command::Test:
        return tr("Usage: talvorin-cli test --device DEV --model M --addr HH\n"
                  "         (--port N | --off | --enable | --disable) [--baud RATE]\n"
                  "         [--attention C | --attention-hex HH] [--alt-mode Y|N]\n"
                  "Sends one port test command as the wizard's test boxes do.\n") +
               unit +
               tr("  --port N          switch port N on: 1 to 8 on a MERIDANT, 1 to 3 on a "
                  "BELTRO,\n"
                  "                    1 to 4 on a QUORDA\n"
                  "  --off             switch all ports off (not on a VORDA)\n"
                  "  --enable, --disable   VORDA port enable and disable\n"
                  "  --alt-mode Y|N    Y: the alternate-mode disable (default N)\n") +
               testBaud + attention + line + common;
    // Shares the unit, rate and attention blocks with test, since both speak to a unit that is
    // already set up.
    case Command::Cycle:
        return tr("Usage: talvorin-cli cycle --device DEV --model M --addr HH [--rounds N]\n"
                  "         [--baud RATE] [--attention C | --attention-hex HH]\n"
                  "Switches the unit's ports on one after another, one every 200 ms, port 1\n"
                  "first, as the AUTO box does; until N rounds are done or Ctrl+C.\n") +
               unit + tr("  --rounds N        stop after N rounds through all ports\n") + testBaud +
               attention + line + common;
    }
    return {};
}

} // namespace cli
