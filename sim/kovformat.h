// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// kovsim's output: one line per event, plain or JSON, and its state file. Pure, no Qt.
// The field names and formats are read by scripts; they do not change.
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "sim/kovdecoder.h"

namespace kov {

// Plain: `upload address=05 baud=19200 parity=Y timeout=1000 attention=23 alt_mode=Y
// line=9600,8,N,1`, `test address=05 port=3`, `test command=off`, `error offset=7
// reason="..."`, `ignored address=06 port=3 reason="..."`. No line end.
std::string plainText(const Event& e);
// JSON, one object: {"event":"upload","model":"VORDA","address":"05",...}. No line end.
std::string jsonText(const Event& e, Model model);
// The first line: the device the program under test opens.
std::string readyText(const std::string& device, bool json);
// `text` as a JSON string literal, quotes included.
std::string jsonString(const std::string& text);

// The state file: the stored parameters as `key=value` lines (the plain upload fields).
std::string stateText(const Stored& s);
// Nothing when the text is not a complete, valid state.
std::optional<Stored> parseState(const std::string& text);

struct SimOptions {
    Model model = Model::Vorda;
    std::string link; // empty: no link
    bool json = false;
    std::string state; // empty: nothing kept across runs
    bool help = false;
    bool version = false;
};
// What is wrong with kovsim's arguments: the kind, and the argument or value it quotes (a
// control character in it shown escaped, so a message stays one line).
struct ArgError {
    enum class Kind {
        ModelMissing,    // --model without a value
        UnknownModel,    // `given`: the value
        LinkMissing,     // --link without a path
        StateMissing,    // --state without a file
        UnknownArgument, // `given`: the argument
    };
    Kind kind = Kind::UnknownArgument;
    std::string given;
};
// kovsim's arguments (without the program name), or what is wrong with a bad one.
std::variant<SimOptions, ArgError> parseSimArgs(const std::vector<std::string>& args);
// The one-line message for `e`, in English: "unknown model "ZORBA" (VORDA, MERIDANT, BELTRO
// or QUORDA)".
std::string argErrorText(const ArgError& e);
// What --help prints.
std::string simUsage();

} // namespace kov
