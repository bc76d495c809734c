// SPDX-License-Identifier: GPL-3.0-or-later
// kovsim's decoder: any bytes at any pace give events within their ranges, never a crash, and
// a good upload after them still decodes. Input: the first byte picks the model and whether
// the unit's memory is known; then pairs of (pause in 4 ms units, byte).
#include <QString>
#include <cstdint>
#include <string>

#include "config/upload.h"
#include "fuzzcheck.h"
#include "sim/kovdecoder.h"
#include "sim/kovformat.h"

namespace {
void checkEvent(const kov::Event& e, kov::Model model) {
    const kov::Stored& s = e.stored;
    if (e.kind == kov::Event::Kind::Upload) {
        FUZZ_CHECK(s.address >= 0 && s.address <= 0xFF);
        FUZZ_CHECK(s.timeout >= 0 && s.timeout <= 65535);
        FUZZ_CHECK(s.attention >= 0 && s.attention <= 0xFF);
        FUZZ_CHECK(s.parity == 'N' || s.parity == 'Y');
        FUZZ_CHECK(s.altMode == 'N' || s.altMode == 'Y');
        const auto back = kov::parseState(kov::stateText(s));
        FUZZ_CHECK(back && back->address == s.address && back->baud == s.baud &&
                   back->parity == s.parity && back->timeout == s.timeout &&
                   back->attention == s.attention && back->altMode == s.altMode);
    }
    if (e.kind == kov::Event::Kind::Error) FUZZ_CHECK(e.offset >= 0);
    // One event, one line, for scripts reading the output line by line.
    for (const std::string& text : {kov::plainText(e), kov::jsonText(e, model)})
        FUZZ_CHECK(!text.empty() && text.find('\n') == std::string::npos);
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const kov::Model model = static_cast<kov::Model>(data[0] % 4);
    std::optional<kov::Stored> memory;
    if (data[0] & 4) memory = kov::Stored{5, 9600, 'N', 100, '*', 'N'};
    kov::Decoder d(model, memory);
    const kov::Line line;
    long long ms = 0;
    for (size_t i = 1; i + 1 < size; i += 2) {
        ms += 4LL * data[i];
        d.feed(data[i + 1], ms, line);
        for (const kov::Event& e : d.take())
            checkEvent(e, model);
    }

    // After a pause, the window's upload at the window's pace decodes as entered.
    upload::Fields f;
    f.baudCode = '3'; // 14400
    f.parityCode = 'Y';
    f.timeOut = "1000";
    f.atCh = "#";
    f.addr = "05";
    f.altMode = true;
    const long long start = ms + 5000;
    for (int step = 0; step < upload::LastStep; ++step)
        d.feed(upload::stepBytes(step, f), start + upload::stepTimeMs(step), line);
    d.finish();
    bool decoded = false;
    for (const kov::Event& e : d.take()) {
        checkEvent(e, model);
        if (e.kind == kov::Event::Kind::Upload)
            decoded = e.stored.address == 5 && e.stored.baud == 14400 && e.stored.parity == 'Y' &&
                      e.stored.timeout == 1000 && e.stored.attention == '#' &&
                      e.stored.altMode == 'Y';
    }
    FUZZ_CHECK(decoded);
    return 0;
}
