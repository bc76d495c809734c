// SPDX-License-Identifier: GPL-3.0-or-later
#include "sim/kovformat.h"

#include <cstdio>
#include <map>
#include <sstream>

// Marks a text for the translations without Qt here: kovsim translates it where it prints it.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, text) text
#endif

namespace kov {

namespace {

// Turns decoder events, the ready line and the stored parameters into text, and parses two kinds
// of text: the state file and the command line. plainText and jsonText each write an event as one
// line, and free text in both goes through jsonString. stateText and parseState form a pair that
// must agree on six keys and their value formats. parseSimArgs gives either options or an
// ArgError, which argErrorText words in English. The functions do no input or output of their own
// and keep nothing between calls.
std::string hex2(int v) {
    char t[8];
    // The mask makes two digits of any int: 5 gives 05, but -1 would give FF, so an optional
    // address is tested for a negative value before it gets here.
    std::snprintf(t, sizeof t, "%02X", v & 0xFF);
    return t;
}

std::string quoted(const std::string& text) {
    // Plain output quotes free text the same way JSON does, so one reader takes both.
    return jsonString(text);
}

// parseState refuses a whole file over a speed not listed here, so a speed that can be stored must
// be in the list or the saved file will not load again.
constexpr std::uint32_t kStoredBauds[] = {2400,  4800,  9600,  14400, 19200,
                                          28800, 38400, 57600, 115200};

bool storedBaud(std::uint32_t b) {
    for (std::uint32_t s : kStoredBauds)
        if (s == b) return true;
    return false;
}

} // namespace

std::string jsonString(const std::string& text) {
    std::string out = "\"";
    // Unsigned, so that byte 0xE9 is 233 and not negative where char is signed; the range test and
    // the %04x below rely on it.
    for (unsigned char c : text) {
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            if (c < 0x20 || c >= 0x7F) {
                char t[8];
                std::snprintf(t, sizeof t, "\\u%04x", c);
                out += t;
            } else {
                out += static_cast<char>(c);
            }
        }
    }
    return out + "\"";
}

// Only warning and reason are quoted. The other values go in bare, so a command has to be a single
// word for a reader that splits at spaces.
std::string plainText(const Event& e) {
    std::string out;
    switch (e.kind) {
    case Event::Kind::Upload:
        out = "upload address=" + hex2(e.stored.address) +
              " baud=" + std::to_string(e.stored.baud) + " parity=" + e.stored.parity +
              " timeout=" + std::to_string(e.stored.timeout) +
              " attention=" + hex2(e.stored.attention) + " alt_mode=" + e.stored.altMode +
              " line=" + lineText(e.line);
        if (!e.warning.empty()) out += " warning=" + quoted(e.warning);
        return out;
    case Event::Kind::Test:
    case Event::Kind::Ignored:
        out = e.kind == Event::Kind::Test ? "test" : "ignored";
        if (!e.command.empty()) out += " command=" + e.command;
        // Address 0 is real and prints as 00, so only a negative value means there is none; for
        // the port, 0 already means none.
        if (e.address >= 0) out += " address=" + hex2(e.address);
        if (e.port > 0) out += " port=" + std::to_string(e.port);
        if (!e.reason.empty()) out += " reason=" + quoted(e.reason);
        return out;
    case Event::Kind::Error:
        return "error offset=" + std::to_string(e.offset) + " reason=" + quoted(e.reason);
    case Event::Kind::Tail:
        return "tail offset=" + std::to_string(e.offset) + " bytes=" + std::to_string(e.bytes) +
               " pause_ms=" + std::to_string(e.pauseMs) + " reason=" + quoted(e.reason);
    case Event::Kind::HeldUp:
        return "held_up ms=" + std::to_string(e.pauseMs) + " reason=" + quoted(e.reason);
    }
    // Each case returns, so only a kind without a case gets here, and it gives an empty string.
    return out;
}

// Hex bytes are JSON strings and counts are bare numbers; a test at address 5, port 3 gives
// {"event":"test","model":"VORDA","address":"05","port":3}. The command, the line text and the two
// letters are put between quotes without escaping, so they must hold no quote, backslash or
// control character.
std::string jsonText(const Event& e, Model model) {
    const std::string m = jsonString(modelName(model));
    std::string out;
    switch (e.kind) {
    case Event::Kind::Upload:
        out = "{\"event\":\"upload\",\"model\":" + m + ",\"address\":\"" + hex2(e.stored.address) +
              "\",\"baud\":" + std::to_string(e.stored.baud) + ",\"parity\":\"" + e.stored.parity +
              "\",\"timeout\":" + std::to_string(e.stored.timeout) + ",\"attention\":\"" +
              hex2(e.stored.attention) + "\",\"alt_mode\":\"" + e.stored.altMode +
              "\",\"line\":\"" + lineText(e.line) + "\"";
        if (!e.warning.empty()) out += ",\"warning\":" + jsonString(e.warning);
        return out + "}";
    case Event::Kind::Test:
    case Event::Kind::Ignored:
        // The std::string is needed because the conditional yields a plain char pointer, and two
        // of those cannot be joined with +.
        out = std::string("{\"event\":\"") + (e.kind == Event::Kind::Test ? "test" : "ignored") +
              "\",\"model\":" + m;
        if (!e.command.empty()) out += ",\"command\":\"" + e.command + "\"";
        if (e.address >= 0) out += ",\"address\":\"" + hex2(e.address) + "\"";
        if (e.port > 0) out += ",\"port\":" + std::to_string(e.port);
        if (!e.reason.empty()) out += ",\"reason\":" + jsonString(e.reason);
        return out + "}";
    case Event::Kind::Error:
        return "{\"event\":\"error\",\"reason\":" + jsonString(e.reason) +
               ",\"offset\":" + std::to_string(e.offset) + "}";
    case Event::Kind::Tail:
        return "{\"event\":\"tail\",\"offset\":" + std::to_string(e.offset) +
               ",\"bytes\":" + std::to_string(e.bytes) +
               ",\"pause_ms\":" + std::to_string(e.pauseMs) +
               ",\"reason\":" + jsonString(e.reason) + "}";
    case Event::Kind::HeldUp:
        return "{\"event\":\"held_up\",\"ms\":" + std::to_string(e.pauseMs) +
               ",\"reason\":" + jsonString(e.reason) + "}";
    }
    return out;
}

// The plain form leaves the path unquoted, so a script takes everything after the equals sign.
std::string readyText(const std::string& device, bool json) {
    if (json) return "{\"event\":\"ready\",\"device\":" + jsonString(device) + "}";
    return "ready device=" + device;
}

// A key renamed here must be renamed in parseState too, and files saved earlier would then be
// refused. hex2 supplies the two digits that hexByte insists on.
std::string stateText(const Stored& s) {
    return "address=" + hex2(s.address) + "\nbaud=" + std::to_string(s.baud) +
           "\nparity=" + s.parity + "\ntimeout=" + std::to_string(s.timeout) +
           "\nattention=" + hex2(s.attention) + "\nalt_mode=" + s.altMode + "\n";
}

// Lines are gathered into a map first, so their order is free, a repeated key takes its last value
// and an unknown key is ignored. Looking up a missing key yields an empty string, which every
// check below refuses, so absence needs no test of its own.
std::optional<Stored> parseState(const std::string& text) {
    std::map<std::string, std::string> kv;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        // Accepts files saved with CRLF line ends, whose carriage return would otherwise become
        // part of the value.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == '#') continue;
        // Only the first equals sign splits, and blanks are kept: "baud = 9600" sets a key with a
        // trailing blank, leaving baud itself missing.
        const auto eq = line.find('=');
        if (eq == std::string::npos) return std::nullopt;
        kv[line.substr(0, eq)] = line.substr(eq + 1);
    }
    // Takes exactly two digits in either case: "2f" is 2 * 16 + 15 = 47. Results run from 0 to
    // 255, so -1 is free to mean failure.
    auto hexByte = [](const std::string& t) -> int {
        if (t.size() != 2) return -1;
        int v = 0;
        for (char c : t) {
            const int d = (c >= '0' && c <= '9')   ? c - '0'
                          : (c >= 'A' && c <= 'F') ? c - 'A' + 10
                          : (c >= 'a' && c <= 'f') ? c - 'a' + 10
                                                   : -1;
            if (d < 0) return -1;
            v = v * 16 + d;
        }
        return v;
    };
    auto number = [](const std::string& t, long max) -> long {
        // Six digits at most keep v below 1000000, so the sum cannot overflow a long before it is
        // compared with max.
        if (t.empty() || t.size() > 6) return -1;
        long v = 0;
        for (char c : t) {
            if (c < '0' || c > '9') return -1;
            v = v * 10 + (c - '0');
        }
        return v <= max ? v : -1;
    };
    auto yn = [](const std::string& t, char a, char b) {
        return t.size() == 1 && (t[0] == a || t[0] == b);
    };
    Stored s;
    s.address = hexByte(kv["address"]);
    s.attention = hexByte(kv["attention"]);
    // The limit equals the largest entry of kStoredBauds; a faster speed needs both changed.
    const long baud = number(kv["baud"], 115200);
    const long timeout = number(kv["timeout"], 65535);
    if (s.address < 0 || s.attention < 0 || baud < 0 ||
        !storedBaud(static_cast<std::uint32_t>(baud)) || timeout < 0 ||
        !yn(kv["parity"], 'N', 'Y') || !yn(kv["alt_mode"], 'N', 'Y'))
        return std::nullopt;
    s.baud = static_cast<std::uint32_t>(baud);
    s.timeout = static_cast<int>(timeout);
    // yn has already required exactly one character, so index 0 exists.
    s.parity = kv["parity"][0];
    s.altMode = kv["alt_mode"][0];
    return s;
}

// main looks up the translation by this exact text, so any edit here needs the translations
// updated as well.
std::string simUsage() {
    return QT_TRANSLATE_NOOP(
        "kovsim",
        "Usage: kovsim [--model VORDA|MERIDANT|BELTRO|QUORDA] [--link PATH] [--json]\n"
        "              [--state FILE] | --help | --version\n"
        "Plays one KOV unit on a pseudo-terminal: prints the device to open, then one line\n"
        "for every upload, port test or malformed sequence that arrives, until SIGINT or\n"
        "SIGTERM.\n"
        "  --model M     the unit's model, which decides how port tests are read (VORDA)\n"
        "  --link PATH   make PATH a symbolic link to the device (removed at the end)\n"
        "  --json        one JSON object per line instead of plain text\n"
        "  --state FILE  the unit's memory: read at start, rewritten after each upload\n"
        "  --help        print this and exit; --version prints the version\n"
        "Exit status: 0 after SIGINT or SIGTERM, 1 when the device or link cannot be\n"
        "made, 2 on bad arguments or an unreadable state file.\n");
}

namespace {

// A quoted argument with its control characters escaped, so a message stays one line.
std::string oneLine(const std::string& given) {
    std::string shown;
    for (const char c : given) {
        // As a signed char, a byte of a UTF-8 name would be negative and count as a control
        // character; unsigned, it passes through unchanged.
        const auto u = static_cast<unsigned char>(c);
        if (c == '\n')
            shown += "\\n";
        else if (c == '\r')
            shown += "\\r";
        else if (u < 0x20) {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02x", u);
            shown += hex;
        } else
            shown += c;
    }
    return shown;
}

} // namespace

// Reads from left to right and stops at the first bad argument. --help and --version only set a
// flag, so a bad argument after them is still an error. A repeated option keeps its last value.
std::variant<SimOptions, ArgError> parseSimArgs(const std::vector<std::string>& args) {
    using Kind = ArgError::Kind;
    SimOptions o;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Takes the next argument whatever it looks like and moves i past it, so the loop does not
        // read it as an option: "--link --json" makes a link named --json.
        auto value = [&](std::string& out) -> bool {
            if (i + 1 >= args.size()) return false;
            out = args[++i];
            return true;
        };
        std::string v;
        if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--version") {
            o.version = true;
        } else if (a == "--json") {
            o.json = true;
        } else if (a == "--model") {
            if (!value(v)) return ArgError{Kind::ModelMissing, {}};
            const auto m = parseModel(v);
            if (!m) return ArgError{Kind::UnknownModel, oneLine(v)};
            o.model = *m;
        } else if (a == "--link") {
            // An empty path is refused because an empty link in SimOptions means that no link was
            // asked for; state below works the same way.
            if (!value(o.link) || o.link.empty()) return ArgError{Kind::LinkMissing, {}};
        } else if (a == "--state") {
            if (!value(o.state) || o.state.empty()) return ArgError{Kind::StateMissing, {}};
        } else {
            return ArgError{Kind::UnknownArgument, oneLine(a)};
        }
    }
    return o;
}

// argErrorMessage in main.cpp repeats these texts for translation, so a change of wording belongs
// in both places.
std::string argErrorText(const ArgError& e) {
    switch (e.kind) {
    case ArgError::Kind::ModelMissing:
        return "--model needs a model name";
    case ArgError::Kind::UnknownModel:
        return "unknown model \"" + e.given + "\" (VORDA, MERIDANT, BELTRO or QUORDA)";
    case ArgError::Kind::LinkMissing:
        return "--link needs a path";
    case ArgError::Kind::StateMissing:
        return "--state needs a file";
    case ArgError::Kind::UnknownArgument:
        break;
    }
    return "unknown argument \"" + e.given + "\" (see kovsim --help)";
}

} // namespace kov
