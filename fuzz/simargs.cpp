// SPDX-License-Identifier: GPL-3.0-or-later
// kovsim's state file and arguments: any state text either is refused or gives parameters in
// the unit's ranges that are written back as the same state; any arguments give either a
// one-line message or options main can use. Input: the state file's text; the same bytes,
// split at NUL bytes, are the arguments.
#include <cstdint>
#include <string>
#include <vector>

#include "fuzzcheck.h"
#include "sim/kovformat.h"

namespace {

bool oneLine(const std::string& s) {
    for (const char c : s)
        if (c == '\n' || c == '\r' || c == '\0') return false;
    return true;
}

bool unitRate(std::uint32_t baud) {
    for (const std::uint32_t r :
         {2400u, 4800u, 9600u, 14400u, 19200u, 28800u, 38400u, 57600u, 115200u})
        if (baud == r) return true;
    return false;
}

bool same(const kov::Stored& a, const kov::Stored& b) {
    return a.address == b.address && a.baud == b.baud && a.parity == b.parity &&
           a.timeout == b.timeout && a.attention == b.attention && a.altMode == b.altMode;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);

    if (const std::optional<kov::Stored> s = kov::parseState(text)) {
        FUZZ_CHECK(s->address >= 0 && s->address <= 0xFF);
        FUZZ_CHECK(s->attention >= 0 && s->attention <= 0xFF);
        FUZZ_CHECK(s->timeout >= 0 && s->timeout <= 65535);
        FUZZ_CHECK(unitRate(s->baud));
        FUZZ_CHECK(s->parity == 'N' || s->parity == 'Y');
        FUZZ_CHECK(s->altMode == 'N' || s->altMode == 'Y');
        const std::optional<kov::Stored> back = kov::parseState(kov::stateText(*s));
        FUZZ_CHECK(back && same(*back, *s));
    }

    std::vector<std::string> args;
    size_t start = 0;
    for (size_t i = 0; i <= size; ++i) {
        if (i < size && data[i] != 0) continue;
        args.push_back(text.substr(start, i - start));
        start = i + 1;
    }
    if (size == 0) args.clear();
    const auto parsed = kov::parseSimArgs(args);
    if (const auto* error = std::get_if<kov::ArgError>(&parsed)) {
        const std::string message = kov::argErrorText(*error);
        FUZZ_CHECK(!message.empty());
        // A message quotes what was given; it is one line unless an argument was not.
        FUZZ_CHECK(oneLine(message));
        return 0;
    }
    const kov::SimOptions& o = std::get<kov::SimOptions>(parsed);
    FUZZ_CHECK(o.model == kov::Model::Vorda || o.model == kov::Model::Meridant ||
               o.model == kov::Model::Beltro || o.model == kov::Model::Quorda);
    FUZZ_CHECK(kov::parseModel(kov::modelName(o.model)) == o.model);
    if (o.help) FUZZ_CHECK(!kov::simUsage().empty());
    return 0;
}
