// SPDX-License-Identifier: GPL-3.0-or-later
#include "serial/netport.h"

#include <arpa/inet.h>
#include <cctype>
#include <netinet/in.h>

// Marks a problem's text for the translations without Qt here: the window and talvorin-cli
// translate it where they show it.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, text) text
#endif

namespace {

bool startsWithNoCase(const std::string& s, const std::string& prefix) {
    if (s.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(s[i])) != prefix[i]) return false;
    return true;
}

// A host name's labels: letters, digits, hyphens (and underscores, which some sites use),
// separated by dots.
bool hostNameChars(const std::string& host) {
    // 253 characters is the longest name DNS can carry in text form. The empty test comes first
    // because front() needs at least one character.
    if (host.empty() || host.size() > 253 || host.front() == '.' || host.front() == '-')
        return false;
    for (size_t i = 0; i < host.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(host[i]);
        // Two dots in a row would mean an empty label, so "a..b" is refused. A single dot at the
        // very end passes, as in a fully qualified "host.example.".
        if (c == '.' && i + 1 < host.size() && host[i + 1] == '.') return false;
        if (!std::isalnum(c) && c != '-' && c != '.' && c != '_') return false;
    }
    return true;
}

// An interface name as Linux allows it (up to 15 bytes, no '/', ':', '%' or blanks; kept to
// letters, digits, '-', '_' and '.' here), or an interface number.
bool scopeChars(const std::string& scope) {
    if (scope.empty() || scope.size() > 15) return false;
    for (const char c : scope) {
        const unsigned char u = static_cast<unsigned char>(c);
        if (!std::isalnum(u) && c != '-' && c != '_' && c != '.') return false;
    }
    return true;
}

// True for an empty string as well; parse() has refused an empty host before it asks.
bool allDigitsAndDots(const std::string& s) {
    for (const char c : s)
        if (!std::isdigit(static_cast<unsigned char>(c)) && c != '.') return false;
    return true;
}

// Parses `path`; on failure `problem` says why.
std::optional<NetPortName> parse(const std::string& path, NetPortProblem& problem) {
    // Works from left to right: scheme, host, then port. The bracketed and the plain form each
    // fill `out.host` and `portText`, and the port check at the end serves both. The first fault
    // found sets `problem` and ends the parse.
    NetPortName out;
    std::string rest;
    if (startsWithNoCase(path, "rfc2217://")) {
        out.kind = NetPortName::Kind::Rfc2217;
        rest = path.substr(10);
    } else if (startsWithNoCase(path, "tcp://")) {
        out.kind = NetPortName::Kind::Tcp;
        rest = path.substr(6);
    } else {
        problem = {QT_TRANSLATE_NOOP("serial", "not a network port: write it as "
                                               "rfc2217://HOST:PORT or tcp://HOST:PORT"),
                   {}};
        return std::nullopt;
    }
    std::string portText;
    if (!rest.empty() && rest.front() == '[') {
        const size_t close = rest.find(']');
        if (close == std::string::npos) {
            problem = {QT_TRANSLATE_NOOP("serial", "the IPv6 address has no closing bracket: "
                                                   "write it as [ADDRESS]:PORT"),
                       {}};
            return std::nullopt;
        }
        // The host is stored without brackets but with its scope: "[fe80::1%eth0]:4000" gives
        // "fe80::1%eth0".
        out.host = rest.substr(1, close - 1);
        // A link-local address goes with its scope: the interface it is reached through.
        const size_t percent = out.host.find('%');
        // inet_pton takes no scope, so only the part before the % is checked. Without a %,
        // `percent` is npos and substr returns the whole host.
        const std::string address = out.host.substr(0, percent);
        in6_addr a6{};
        if (inet_pton(AF_INET6, address.c_str(), &a6) != 1) {
            problem = {QT_TRANSLATE_NOOP("serial", "[%1] is not an IPv6 address"), {address}};
            return std::nullopt;
        }
        // Multicast link-local addresses (ff02::...) count too: like fe80::..., they are ambiguous
        // until an interface is named.
        const bool linkLocal = IN6_IS_ADDR_LINKLOCAL(&a6) || IN6_IS_ADDR_MC_LINKLOCAL(&a6);
        if (percent != std::string::npos) {
            const std::string scope = out.host.substr(percent + 1);
            // Tested before the link-local rule, so "[::1%]" is reported as lacking an interface.
            // For "[fe80::1%]" the text suggests "[fe80::1%INTERFACE]".
            if (scope.empty()) {
                problem = {QT_TRANSLATE_NOOP("serial", "no interface after the % in [%1]: write "
                                                       "it as [%2%INTERFACE], e.g. [%2%eth0]"),
                           {out.host, address}};
                return std::nullopt;
            }
            if (!linkLocal) {
                problem = {QT_TRANSLATE_NOOP("serial", "[%1]: only a link-local address "
                                                       "(fe80::...) takes an interface after %"),
                           {out.host}};
                return std::nullopt;
            }
            if (!scopeChars(scope)) {
                problem = {QT_TRANSLATE_NOOP("serial",
                                             "\"%1\" in [%2] is not an interface name (up to 15 "
                                             "letters, digits, '-', '_', '.') nor an interface "
                                             "number"),
                           {scope, out.host}};
                return std::nullopt;
            }
        } else if (linkLocal) {
            problem = {QT_TRANSLATE_NOOP("serial", "[%1] is a link-local address: add the "
                                                   "interface it is reached through, e.g. "
                                                   "[%1%eth0]"),
                       {address}};
            return std::nullopt;
        }
        // The length test must come first, as the bracket may be the last character: "[::1]" ends
        // here, and so does "[::1]4000".
        if (close + 1 >= rest.size() || rest[close + 1] != ':') {
            problem = {QT_TRANSLATE_NOOP("serial", "no port number after the address: write it "
                                                   "as rfc2217://HOST:PORT or tcp://HOST:PORT"),
                       {}};
            return std::nullopt;
        }
        // With nothing after the colon, close + 2 equals the length; substr allows that and
        // returns an empty string, which the port check below refuses.
        portText = rest.substr(close + 2);
    } else {
        // The last colon separates the port, so an IPv6 address typed without brackets leaves its
        // other colons in the host: "fe80::1:4000" splits into "fe80::1" and "4000", and the test
        // below can suggest the bracketed form.
        const size_t colon = rest.rfind(':');
        if (colon == std::string::npos) {
            problem = {QT_TRANSLATE_NOOP("serial", "no port number: write it as "
                                                   "rfc2217://HOST:PORT or tcp://HOST:PORT"),
                       {}};
            return std::nullopt;
        }
        out.host = rest.substr(0, colon);
        portText = rest.substr(colon + 1);
        if (out.host.empty()) {
            problem = {QT_TRANSLATE_NOOP("serial", "no host: write it as rfc2217://HOST:PORT or "
                                                   "tcp://HOST:PORT"),
                       {}};
            return std::nullopt;
        }
        if (out.host.find(':') != std::string::npos) {
            problem = {
                QT_TRANSLATE_NOOP("serial", "an IPv6 address goes in brackets, e.g. tcp://[%1]:%2"),
                {out.host, portText}};
            return std::nullopt;
        }
        if (allDigitsAndDots(out.host)) {
            in_addr a4{};
            if (inet_pton(AF_INET, out.host.c_str(), &a4) != 1) {
                problem = {QT_TRANSLATE_NOOP("serial", "%1 is not an IPv4 address"), {out.host}};
                return std::nullopt;
            }
        } else if (!hostNameChars(out.host)) {
            problem = {QT_TRANSLATE_NOOP("serial", "\"%1\" is not a host name (letters, digits, "
                                                   "'-' and '.')"),
                       {out.host}};
            return std::nullopt;
        }
    }
    if (portText.empty()) {
        problem = {QT_TRANSLATE_NOOP("serial", "no port number: write it as "
                                               "rfc2217://HOST:PORT or tcp://HOST:PORT"),
                   {}};
        return std::nullopt;
    }
    long port = 0;
    for (const char c : portText) {
        // Signs, blanks and a trailing path are refused too, so "4000/" is no port. Leading zeros
        // pass: "0080" is 80.
        if (!std::isdigit(static_cast<unsigned char>(c))) {
            problem = {QT_TRANSLATE_NOOP("serial", "\"%1\" is not a port number (1 to 65535; "
                                                   "nothing after it)"),
                       {portText}};
            return std::nullopt;
        }
        port = port * 10 + (c - '0');
        // Stops before a long row of digits can overflow: the value was at most 65535 before this
        // step, so it is at most 655359 after it. Characters after this point are not looked at;
        // the range test below refuses the port anyway.
        if (port > 65535) break;
    }
    if (port < 1 || port > 65535) {
        problem = {QT_TRANSLATE_NOOP("serial", "port number %1 is not 1 to 65535"), {portText}};
        return std::nullopt;
    }
    out.port = static_cast<int>(port);
    return out;
}

} // namespace

bool isNetPortName(const std::string& path) {
    return startsWithNoCase(path, "rfc2217://") || startsWithNoCase(path, "tcp://");
}

std::optional<NetPortName> parseNetPortName(const std::string& path) {
    NetPortProblem problem;
    return parse(path, problem);
}

// A valid name gives a default-made problem, whose `text` netPortNameProblem takes as "no fault".
NetPortProblem netPortNameFault(const std::string& path) {
    NetPortProblem problem;
    return parse(path, problem) ? NetPortProblem() : problem;
}

std::string problemText(const std::string& text, const std::vector<std::string>& args) {
    // The lowest-numbered marker first, as QString::arg replaces them; a value put in is not
    // looked at again.
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A character below '0' wraps round to a huge number and one above '9' gives more than 9,
        // so neither passes as a marker. A % at the very end gets 0 and is copied as it is.
        const std::size_t n = i + 1 < text.size() ? static_cast<std::size_t>(text[i + 1] - '0') : 0;
        // A % without a matching argument stays in the text, which the scope examples rely on:
        // "[%1%eth0]" with "fe80::1" becomes "[fe80::1%eth0]".
        if (text[i] == '%' && n >= 1 && n <= args.size() && n <= 9) {
            out += args[n - 1];
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

// Empty when the name is valid; otherwise the untranslated text with its values put in.
std::string netPortNameProblem(const std::string& path) {
    const NetPortProblem problem = netPortNameFault(path);
    return problem.text ? problemText(problem.text, problem.args) : std::string();
}
