// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Serial ports on the network, by name: rfc2217://HOST:PORT (telnet with the com port option:
// line settings and modem lines travel with the data) and tcp://HOST:PORT (raw bytes; the far
// side's line is set there). HOST is a name, an IPv4 address or an IPv6 address in brackets;
// a link-local IPv6 address with its interface (scope) after a %: [fe80::1%eth0].
// Texts only: nothing here connects.
#include <optional>
#include <string>
#include <vector>

struct NetPortName {
    enum class Kind { Rfc2217, Tcp };
    Kind kind = Kind::Tcp;
    std::string host; // an IPv6 address without its brackets, with its %scope if any
    int port = 0;     // 1..65535
};

// True when `path` is meant as a network port: it begins with "rfc2217://" or "tcp://" (any
// letter case), well formed or not.
bool isNetPortName(const std::string& path);
// The parts of a well-formed network port name; nullopt for anything else.
std::optional<NetPortName> parseNetPortName(const std::string& path);
// What is wrong with a network port name: an English text, marked for translation in the
// "serial" context, whose %1 and %2 stand for the parts of the name it quotes, and those parts.
struct NetPortProblem {
    const char* text = nullptr; // nothing: the name is well formed
    std::vector<std::string> args;
};
NetPortProblem netPortNameFault(const std::string& path);
// `text` with %1..%9 replaced by `args` (a % followed by anything else stays as it is).
std::string problemText(const std::string& text, const std::vector<std::string>& args);
// Empty when `path` is a well-formed network port name; else what is wrong with it, in words
// that say how to write it (in English).
std::string netPortNameProblem(const std::string& path);
