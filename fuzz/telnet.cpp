// SPDX-License-Identifier: GPL-3.0-or-later
// What an RFC 2217 server sends: the decoder gives the same data and commands however the
// stream is cut into reads, data escaped and decoded comes back as it was, and the client's
// option answers are each one well-formed command and stop once every request was answered
// (no negotiation loop). Input: a cut position (two bytes), then the stream.
#include <cstdint>
#include <string>
#include <vector>

#include "fuzzcheck.h"
#include "serial/telnet.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    if (size < 2) return 0;
    const size_t cut = (static_cast<size_t>(data[0]) << 8 | data[1]) % (size - 1);
    const std::uint8_t* stream = data + 2;
    const size_t n = size - 2;

    telnet::Decoder whole, split;
    std::string dataWhole, dataSplit;
    std::vector<telnet::Event> eventsWhole, eventsSplit;
    whole.feed(stream, n, dataWhole, eventsWhole);
    split.feed(stream, cut, dataSplit, eventsSplit);
    split.feed(stream + cut, n - cut, dataSplit, eventsSplit);
    FUZZ_CHECK(dataWhole == dataSplit);
    FUZZ_CHECK(eventsWhole == eventsSplit);
    FUZZ_CHECK(dataWhole.size() <= n);

    const std::string raw(reinterpret_cast<const char*>(stream), n);
    const std::string wire = telnet::escape(raw.data(), raw.size());
    telnet::Decoder back;
    std::string decoded;
    std::vector<telnet::Event> none;
    back.feed(reinterpret_cast<const std::uint8_t*>(wire.data()), wire.size(), decoded, none);
    FUZZ_CHECK(decoded == raw);
    FUZZ_CHECK(none.empty());

    telnet::Options options;
    options.start();
    for (int round = 0; round < 2; ++round)
        for (const telnet::Event& e : eventsWhole) {
            const std::string answer = options.answer(e.verb, e.opt);
            FUZZ_CHECK(answer.empty() ||
                       (answer.size() == 3 && static_cast<std::uint8_t>(answer[0]) == telnet::IAC &&
                        static_cast<std::uint8_t>(answer[2]) == e.opt));
            // The same requests again get no answer: nothing changes any more.
            if (round == 1 && e.verb != telnet::SB) {
                const std::string again = options.answer(e.verb, e.opt);
                FUZZ_CHECK(again.empty());
            }
        }
    return 0;
}
