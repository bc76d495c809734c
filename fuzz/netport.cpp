// SPDX-License-Identifier: GPL-3.0-or-later
// A network port's name as typed into Map Ports, [PORTS] or --device: it is taken exactly when
// no problem is reported, and a taken name written out again in its usual form is taken with
// the same parts.
#include <cstdint>
#include <string>

#include "fuzzcheck.h"
#include "serial/netport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const auto name = parseNetPortName(text);
    const std::string problem = netPortNameProblem(text);
    FUZZ_CHECK(name.has_value() == problem.empty());
    if (!name) return 0;
    FUZZ_CHECK(isNetPortName(text));
    FUZZ_CHECK(name->port >= 1 && name->port <= 65535);
    FUZZ_CHECK(!name->host.empty());
    const bool v6 = name->host.find(':') != std::string::npos;
    const std::string again =
        std::string(name->kind == NetPortName::Kind::Rfc2217 ? "rfc2217://" : "tcp://") +
        (v6 ? "[" + name->host + "]" : name->host) + ":" + std::to_string(name->port);
    const auto reparsed = parseNetPortName(again);
    FUZZ_CHECK(reparsed && reparsed->host == name->host && reparsed->port == name->port &&
               reparsed->kind == name->kind);
    return 0;
}
