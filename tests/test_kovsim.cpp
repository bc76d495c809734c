// SPDX-License-Identifier: GPL-3.0-or-later
// kovsim's decoder and output: byte sequences with their arrival times in, the lines kovsim
// prints out, as tables without a pty; then the program itself on a flood and across runs.
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <functional>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

#include "programs.h"
#include "sim/kovdecoder.h"
#include "sim/kovformat.h"
#include "sim/statefile.h"

#include <filesystem>
#include <fstream>
#include <sys/stat.h>

namespace {

using kov::Line;
using kov::Model;

// The line settings a Chunk carries unless its row gives others. Events print them as
// line=9600,8,N,1, so changing them here changes nearly every expected text below.
const Line k9600{9600, 8, 'N', 1};

// Bytes arriving at given times; `heldMs`: they waited that long unread before (the reader
// was held up), as kovsim tells its decoder.
struct Chunk {
    // A time on the script's own clock, not a gap from the previous chunk. A Script therefore has
    // to list its chunks in rising order of time.
    long long ms;
    std::string bytes;
    Line line = k9600;
    // Above zero, it makes run() call the decoder's heldUp() before it feeds these bytes. Zero
    // means they were read as they came.
    long long heldMs = 0;
};
using Script = std::vector<Chunk>;

// An upload as the program paces it: one step per 100 ms from `t0`, nothing at step 4, the
// two address bytes together at step 10.
Script upload(long long t0, const std::string& b, const Line& line = k9600) {
    // A byte at index i arrives at t0 + (stepOf[i] + 1) * 100. With t0 = 0 the carriage return
    // comes at 100 ms, index 3 at 400, index 4 at 600 because step 4 is empty, indexes 9 and 10
    // both at 1100, and the last byte at 1400. The pause and tail values expected in the tables
    // follow from these times.
    Script s;
    const int stepOf[] = {0, 1, 2, 3, 5, 6, 7, 8, 9, 10, 10, 11, 12, 13};
    // A shorter string gives an upload that stops early, which many rows rely on. Bytes past the
    // fourteenth are dropped, since stepOf has no step for them.
    for (std::size_t i = 0; i < b.size() && i < 14; ++i)
        s.push_back({t0 + (stepOf[i] + 1) * 100, std::string(1, b[i]), line});
    return s;
}

// Joins two scripts without shifting any time, so the caller picks a t0 for the second part that
// lies after the last byte of the first. That choice also sets the gap between them: upload(0,
// "\r22N") ends at 400 ms and upload(2000, ...) starts at 2100, a silence of 1700 ms.
Script operator+(Script a, const Script& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The same bytes, those from index `from` on held up by `byMs` (a sender stopped a while).
Script heldUp(Script s, std::size_t from, long long byMs) {
    // The shift adds to the normal step. Held up from index 4 by 1500 ms, that byte moves from 600
    // to 2100 while index 3 stays at 400, so the tail reports pause_ms=1700, not 1500.
    for (std::size_t i = from; i < s.size(); ++i)
        s[i].ms += byMs;
    return s;
}

// Plays a script through a fresh decoder and returns its events as plain text lines, in order.
// Without `stored` the decoder starts with the unit's memory unknown; with it, commands are judged
// by that unit's address and attention character.
std::vector<std::string> run(Model model, const Script& script,
                             std::optional<kov::Stored> stored = std::nullopt) {
    kov::Decoder d(model, stored);
    std::vector<std::string> out;
    for (const Chunk& c : script) {
        // The decoder has to hear of the hold-up before it gets the bytes concerned. Told
        // afterwards, it would already have judged them by a spacing that says nothing about how
        // they were sent.
        if (c.heldMs > 0) d.heldUp(c.heldMs, c.ms, c.bytes);
        d.feed(c.bytes, c.ms, c.line);
    }
    // Settles what is still pending when no later byte or time comes to do it. The single chunk
    // "*1" is reported as cut short, and a last "*" as all off, only because of this call.
    d.finish();
    for (const auto& e : d.take())
        out.push_back(kov::plainText(e));
    return out;
}

// A complete upload of 14 bytes. After the carriage return at offset 0 come the selection
// character '2', baud code '2' (9600), parity 'N', the time-out 0064 in hex (100), the attention
// '*' and the address 0E. The second group is a carriage return, the selection character '4' and
// the alternate mode 'N'. Offsets in the error texts count from that first carriage return.
const std::string kDefaults = std::string("\r22N0064*0E\r4N");
const std::string kDefaultsEvent =
    "upload address=0E baud=9600 parity=N timeout=100 attention=2A alt_mode=N line=9600,8,N,1";

// The same bytes, the reader held up by `byMs` before index `at`: those from there on arrive
// that much later, and the first of them tells the decoder how long it waited unread.
Script readLate(Script s, std::size_t at, long long byMs) {
    // Moving the bytes and setting heldMs go together: the late arrival alone would look like a
    // sender that paused, which heldUp() is there to model. `at` must be below the script's size,
    // as s[at] is not checked.
    s = heldUp(std::move(s), at, byMs);
    s[at].heldMs = byMs;
    return s;
}

// One row of the table: the bytes and their times for a model, and the complete list of events
// expected. An extra event fails the row just as a missing one does.
struct Case {
    const char* name;
    Model model;
    Script script;
    std::vector<std::string> events;
};

// A failing row prints its name, not its bytes.
void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

// The fixed end of a tail event. The rows put the offset, byte count and pause in front of it,
// since those depend on where the upload stopped.
const std::string kTailReason =
    "reason=\"the rest of an upload that had stopped: the unit gave up after 1 s and passes it "
    "over\"";
// The event for bytes whose spacing is unknown. The same number appears twice, as the ms field and
// inside the reason, so both are built from one argument.
std::string heldUpEvent(long long ms) {
    return "held_up ms=" + std::to_string(ms) + " reason=\"reading was held up for " +
           std::to_string(ms) +
           " ms while bytes waited: how they were spaced is unknown, so they get no verdict\"";
}

class DecoderTable : public ::testing::TestWithParam<Case> {};

// Each row runs on a decoder of its own with no stored unit, so rows can't affect each other and
// their order doesn't matter.
TEST_P(DecoderTable, Events) {
    EXPECT_EQ(run(GetParam().model, GetParam().script), GetParam().events);
}

// Port commands carry address and port in one hex byte. On a QUORDA or BELTRO it is address * 4 +
// port - 1: 16 is 22 = 5 * 4 + 2, address 05 port 3, and 13 is 19 = 4 * 4 + 3, a fourth port that
// a BELTRO lacks. A MERIDANT has eight ports per address: 1D is 29 = 3 * 8 + 5, address 03 port 6.
// On a VORDA the two digits are the address itself, and characters such as "xx" disable.
const Case kCases[] = {
    {"DefaultsUpload", Model::Vorda, upload(0, kDefaults), {kDefaultsEvent}},
    {"EdgeValuesOnA115200TwoStopLine",
     Model::Quorda,
     upload(0, std::string("\r28YFFFF\0FF\r4Y", 14), {115200, 8, 'N', 2}),
     {"upload address=FF baud=115200 parity=Y timeout=65535 attention=00 alt_mode=Y "
      "line=115200,8,N,2"}},
    {"LowestBaudAndZeroTimeOut",
     Model::Beltro,
     upload(0, "\r20N0000\r00\r4N"),
     {"upload address=00 baud=2400 parity=N timeout=0 attention=0D alt_mode=N "
      "line=9600,8,N,1"}},
    {"MeridantOff9600IsFlagged",
     Model::Meridant,
     upload(0, "\r24N03E8*01\r4N", {19200, 8, 'N', 1}),
     {"upload address=01 baud=19200 parity=N timeout=1000 attention=2A alt_mode=N "
      "line=19200,8,N,1 warning=\"a MERIDANT in monitor mode listens at 9600, not 19200\""}},
    {"WrongSelectionCharacterThenAGoodUpload",
     Model::Vorda,
     upload(0, "\rX2N0064*0E\r4N") + upload(3000, kDefaults),
     {"error offset=1 reason=\"wrong selection character: expected '2', got 0x58 'X'\"",
      kDefaultsEvent}},
    {"WrongSecondSelectionCharacter",
     Model::Vorda,
     upload(0, "\r22N0064*0E\r5N"),
     {"error offset=12 reason=\"wrong selection character: expected '4', got 0x35 '5'\""}},
    {"NonHexTimeOutDigit",
     Model::Vorda,
     upload(0, "\r22N0G64*0E\r4N"),
     {"error offset=5 reason=\"non-hex digit in the time-out, got 0x47 'G'\""}},
    {"NonHexAddressDigit",
     Model::Vorda,
     upload(0, "\r22N0064*0Z\r4N"),
     {"error offset=10 reason=\"non-hex digit in the address, got 0x5A 'Z'\""}},
    {"BaudCodeOutOfRange",
     Model::Vorda,
     upload(0, "\r29N0064*0E\r4N"),
     {"error offset=2 reason=\"baud code not '0' to '8', got 0x39 '9'\""}},
    {"GapOverOneSecondThenANewUpload",
     Model::Vorda,
     upload(0, "\r22N") + upload(2000, kDefaults),
     {"error offset=4 reason=\"upload stopped: no byte for over 1 s after offset 3 (a step is "
      "missing)\"",
      kDefaultsEvent}},
    {"HalfSequenceFollowedByANewOne",
     Model::Vorda,
     upload(0, "\r22N00") + upload(700, kDefaults),
     {"error offset=6 reason=\"carriage return at offset 6: the upload started over\"",
      kDefaultsEvent}},
    {"MissingAlternateModeGroup",
     Model::Vorda,
     upload(0, "\r22N0064*0E") + upload(5000, kDefaults),
     {"error offset=11 reason=\"upload stopped: no byte for over 1 s after offset 10 (a step is "
      "missing)\"",
      kDefaultsEvent}},
    {"UploadHeldUpOverASecondReportsTheRestAsOneTail",
     Model::Vorda,
     heldUp(upload(0, kDefaults), 4, 1500) + upload(8000, kDefaults),
     {"error offset=4 reason=\"upload stopped: no byte for over 1 s after offset 3 (a step is "
      "missing)\"",
      "tail offset=4 bytes=10 pause_ms=1700 " + kTailReason, kDefaultsEvent}},
    {"UploadHeldUpTwoAndAHalfSecondsStillOneTail",
     Model::Vorda,
     heldUp(upload(0, kDefaults), 4, 2500),
     {"error offset=4 reason=\"upload stopped: no byte for over 1 s after offset 3 (a step is "
      "missing)\"",
      "tail offset=4 bytes=10 pause_ms=2700 " + kTailReason}},
    {"UploadHeldUpInItsSecondGroup",
     Model::Quorda,
     heldUp(upload(0, kDefaults), 12, 1200),
     {"error offset=12 reason=\"upload stopped: no byte for over 1 s after offset 11 (a step is "
      "missing)\"",
      "tail offset=12 bytes=2 pause_ms=1300 " + kTailReason}},
    {"ATailMinutesLateIsStillTheTail",
     Model::Quorda,
     upload(0, "\r22N00") + Script{{300000, "64*0E\r4N"}},
     {"error offset=6 reason=\"upload stopped: no byte for over 1 s after offset 5 (a step is "
      "missing)\"",
      "tail offset=6 bytes=8 pause_ms=299300 " + kTailReason}},
    {"APortTestAfterAnUploadStoppedBeforeItsAttentionIsAPortTest",
     Model::Quorda,
     upload(0, "\r22N0064") + Script{{5000, "*16 "}},
     {"error offset=8 reason=\"upload stopped: no byte for over 1 s after offset 7 (a step is "
      "missing)\"",
      "test address=05 port=3"}},
    {"ReadingHeldUpAfterAnAttentionIsNoVerdict",
     Model::Quorda,
     Script{{0, "*"}, {300, "16 ", k9600, 300}, {1000, "*16 "}},
     {heldUpEvent(300), "test address=05 port=3"}},
    {"ReadingHeldUpWhileIdleIsNoVerdict",
     Model::Quorda,
     Script{{300, "*16 *", k9600, 300}, {1000, "*16 "}},
     {heldUpEvent(300), "test address=05 port=3"}},
    {"ReadingHeldUpWithinTheGapChangesNothing",
     Model::Quorda,
     Script{{0, "*1"}, {40, "6 ", k9600, 40}},
     {"test address=05 port=3"}},
    {"ReadingHeldUpWithinAStepPauseLeavesAnUploadWhole",
     Model::Vorda,
     readLate(upload(0, kDefaults), 5, 300),
     {kDefaultsEvent}},
    {"ReadingHeldUpOverAStepPauseIsNoVerdictOnTheUpload",
     Model::Vorda,
     readLate(upload(0, kDefaults), 5, 1500) + upload(8000, kDefaults),
     {heldUpEvent(1500), kDefaultsEvent}},
    {"AnUploadsFirstByteReadLateWithNothingPendingIsJudged",
     Model::Vorda,
     readLate(upload(0, kDefaults), 0, 300),
     {kDefaultsEvent}},
    {"TestCommandLongAfterAStoppedUpload",
     Model::Vorda,
     upload(0, "\r22N") + Script{{3000, "*0F "}},
     {"error offset=4 reason=\"upload stopped: no byte for over 1 s after offset 3 (a step is "
      "missing)\"",
      "test command=enable address=0F"}},
    {"QuordaPortSelect", Model::Quorda, {{0, "*16 "}}, {"test address=05 port=3"}},
    {"BeltroHighestAddress", Model::Beltro, {{0, "*FE "}}, {"test address=3F port=3"}},
    {"BeltroHasNoFourthPort",
     Model::Beltro,
     {{0, "*13 "}},
     {"error offset=1 reason=\"a BELTRO has no port 4\""}},
    {"MeridantEightPortsPerAddress", Model::Meridant, {{0, "*1D "}}, {"test address=03 port=6"}},
    {"AllOffIsTheAttentionAlone",
     Model::Quorda,
     {{0, "*"}, {200, "*00 "}},
     {"test command=off", "test address=00 port=1"}},
    {"VordaEnableDisable",
     Model::Vorda,
     {{0, "*0F "}, {200, "*xx "}, {400, "* 5 "}, {600, "*"}},
     {"test command=enable address=0F", "test command=disable", "test command=enable address=05",
      "test command=off"}},
    {"VordaAlternateModeDisableWithTheMemoryUnknown",
     Model::Vorda,
     {{0, "+0F "}, {200, "*0F "}},
     {"test command=disable address=0F", "test command=enable address=0F"}},
    {"NulAttention",
     Model::Quorda,
     {{0, std::string("\0"
                      "16 ",
                      4)}},
     {"test address=05 port=3"}},
    {"NonHexInACommand",
     Model::Quorda,
     {{0, "*G1 "}, {200, "*01 "}},
     {"error offset=1 reason=\"non-hex digit in a test command, got 0x47 'G'\"",
      "test address=00 port=2"}},
    {"CommandCutShort",
     Model::Quorda,
     {{0, "*1"}},
     {"error offset=2 reason=\"test command cut short after 2 bytes\""}},
    {"CommandNotEndedBySpace",
     Model::Quorda,
     {{0, "*16X"}},
     {"error offset=3 reason=\"test command not ended by a space, got 0x58 'X'\""}},
    {"NoiseRightBeforeAnUpload",
     Model::Vorda,
     Script{{0, "*zz garbage"}} + upload(100, kDefaults),
     {"error offset=1 reason=\"non-hex digit in a test command, got 0x7A 'z'\"", kDefaultsEvent}},
};

// The row's name becomes the test's name, so it has to be unique in the table and hold only
// letters and digits; googletest rejects others.
INSTANTIATE_TEST_SUITE_P(Kovsim, DecoderTable, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A unit with known memory. Parity is left at its default, which the state file test sees as 'N'.
// Alternate mode is 'Y' so that a VORDA with this memory takes attention + 1 as a disable command.
kov::Stored unitAt05() {
    kov::Stored s;
    s.address = 0x05;
    s.baud = 9600;
    s.attention = '*';
    s.timeout = 100;
    s.altMode = 'Y';
    return s;
}

// Unlike the table rows, the decoder learns of the passing time through advance() before the late
// bytes are read, so the stop is already settled when they arrive. Run once with the true rest of
// the upload and once with bytes that don't fit it.
TEST(KovDecoder, TheRestOfAStoppedUploadReadLateIsStillItsTail) {
    for (const bool isTheRest : {true, false}) {
        kov::Decoder d(Model::Vorda);
        for (const Chunk& c : upload(0, "\r22N"))
            d.feed(c.bytes, c.ms, c.line);
        // The last byte came at 400 ms, so at 2000 more than 1 s has passed in silence.
        d.advance(2000); // the unit gave up
        // The first string is exactly the ten bytes missing after "\r22N"; the second is a port
        // test, which can't continue an upload at offset 4.
        const std::string late = isTheRest ? "0064*0E\r4N" : "*16 ";
        // The bytes waited 3000 ms of the 4600 since the last one at 400. The rest of the upload
        // is recognised by its content and reported as a tail with the full 4600 ms; the port test
        // gets only a held_up event and no verdict.
        d.heldUp(3000, 5000, late);
        d.feed(late, 5000, k9600);
        d.finish();
        std::vector<std::string> events;
        for (const auto& e : d.take())
            events.push_back(kov::plainText(e));
        const std::string stopped = "error offset=4 reason=\"upload stopped: no byte for over 1 s "
                                    "after offset 3 (a step is missing)\"";
        if (isTheRest)
            EXPECT_EQ(events, (std::vector<std::string>{
                                  stopped, "tail offset=4 bytes=10 pause_ms=4600 " + kTailReason}));
        else
            EXPECT_EQ(events, (std::vector<std::string>{stopped, heldUpEvent(3000)}));
    }
}

TEST(KovDecoder, StoredUnitAnswersOnlyToItsAddressAndAttention) {
    // The stored address decides between a test and an ignored event: 16 is address 05 port 3,
    // while 1A is 26 = 6 * 4 + 2, address 06 port 3. With '#' in front the chunk gives a single
    // error for its first byte, and the "16 " behind it adds no events.
    EXPECT_EQ(run(Model::Quorda, {{0, "*16 "}, {200, "*1A "}, {400, "#16 "}}, unitAt05()),
              (std::vector<std::string>{
                  "test address=05 port=3",
                  "ignored address=06 port=3 reason=\"not for this unit (address 05)\"",
                  "error offset=0 reason=\"stray byte 0x23 '#': not the attention character or a "
                  "carriage return\""}));
    // Alternate mode: attention + 1 disables the port of the address that follows; only a
    // VORDA has it, other models take attention + 1 for a stray byte.
    EXPECT_EQ(run(Model::Vorda, {{0, "+05 "}, {200, "*05 "}}, unitAt05()),
              (std::vector<std::string>{"test command=disable address=05",
                                        "test command=enable address=05"}));
    // The model's name is printed on failure because the loop runs the same check for all three
    // and the expected text doesn't tell them apart.
    for (Model m : {Model::Quorda, Model::Meridant, Model::Beltro})
        EXPECT_EQ(run(m, {{0, "+16 "}}, unitAt05()),
                  (std::vector<std::string>{"error offset=0 reason=\"stray byte 0x2B '+': not the "
                                            "attention character or a carriage return\""}))
            << kov::modelName(m);
}

// The bad digit sits at offset 10, after baud 115200, parity and time-out have been read in good
// form. Nothing of that may reach the stored unit: parameters change together on a good upload or
// not at all.
TEST(KovDecoder, AMalformedUploadKeepsThePreviousParameters) {
    kov::Decoder d(Model::Quorda, unitAt05());
    for (const Chunk& c : upload(0, "\r28Y0064*0G\r4N"))
        d.feed(c.bytes, c.ms, c.line);
    // finish() doesn't end the decoder's use: it is fed again below. Nor does it empty the event
    // list, so the take() at the end returns the error of this upload as well.
    d.finish();
    ASSERT_TRUE(d.stored());
    EXPECT_EQ(d.stored()->address, 0x05);
    EXPECT_EQ(d.stored()->baud, 9600u);
    // A good upload replaces them, and the next commands go by the new address.
    for (const Chunk& c : upload(5000, "\r24N03E8#11\r4N"))
        d.feed(c.bytes, c.ms, c.line);
    // The upload just stored attention '#' and address 11 in hex, which is 17. The command 46 is
    // 70 = 17 * 4 + 2, so it must be taken as address 11 port 3; judged by the old memory, its '#'
    // would be a stray byte.
    d.feed("#46 ", 7000, k9600);
    d.finish();
    const auto events = d.take();
    // The error, the good upload and the port test. The count is asserted first because events[2]
    // is read next.
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(kov::plainText(events[2]), "test address=11 port=3");
    EXPECT_EQ(d.stored()->baud, 19200u);
}

TEST(KovDecoder, FloodsAndNoiseNeverStopTheNextGoodUpload) {
    // A fixed seed gives the same bytes in each run, so a failing round can be repeated.
    std::mt19937 rng(7);
    for (int round = 0; round < 20; ++round) {
        // The two models alternate and every third round starts with a stored unit, so the 20
        // rounds go through all the combinations of model and known or unknown memory.
        kov::Decoder d(round % 2 ? Model::Meridant : Model::Vorda,
                       round % 3 ? std::nullopt : std::optional(unitAt05()));
        long long t = 0;
        std::string flood(static_cast<std::size_t>(1 + rng() % 20000), '\0');
        for (char& c : flood)
            c = static_cast<char>(rng());
        // The flood arrives in pieces with short and long pauses between them.
        for (std::size_t i = 0; i < flood.size(); i += 97) {
            // substr() cuts the last piece to what is left, so the flood's length need not be a
            // multiple of 97.
            d.feed(flood.substr(i, 97), t, k9600);
            // 1500 ms is over the 1 s after which a started upload is given up, and 1 ms is well
            // within it, so half sequences in the noise end in both ways.
            t += rng() % 3 == 0 ? 1500 : 1;
        }
        // The first byte comes at t + 2100, more than 1 s after the noise, so an upload the flood
        // seemed to begin has timed out and can't swallow this one.
        for (const Chunk& c : upload(t + 2000, kDefaults))
            d.feed(c.bytes, c.ms, c.line);
        d.finish();
        const auto events = d.take();
        ASSERT_FALSE(events.empty());
        // The first 21 characters end inside the word baud: they show that the last event is a
        // good upload for address 0E, leaving its other fields to the table.
        EXPECT_EQ(kov::plainText(events.back()).substr(0, 21), "upload address=0E bau") << round;
        // Bounds the output by the input: 8000 bytes of noise must give fewer than 1010 events.
        // The added 10 leaves room for floods of a few bytes.
        EXPECT_LT(events.size(), flood.size() / 8 + 10) << "noise is reported, not echoed";
    }
}

// Covers an upload, a command and an error in one run. Baud, time-out and offset come out as JSON
// numbers, while address and attention are strings of two hex digits.
TEST(KovFormat, JsonLines) {
    kov::Decoder d(Model::Vorda);
    for (const Chunk& c : upload(0, "\r24Y03E8#05\r4Y"))
        d.feed(c.bytes, c.ms, c.line);
    // The upload made '#' the attention character. Alone for two seconds, it means all off.
    d.feed("#", 3000, k9600);
    // The quote at offset 2 is the non-hex digit. The reason names it only as 0x22, without
    // showing the character as it does for 'G'.
    d.feed("#0\"", 5000, k9600);
    d.finish();
    std::vector<std::string> got;
    for (const auto& e : d.take())
        got.push_back(kov::jsonText(e, Model::Vorda));
    EXPECT_EQ(got,
              (std::vector<std::string>{
                  "{\"event\":\"upload\",\"model\":\"VORDA\",\"address\":\"05\",\"baud\":19200,"
                  "\"parity\":\"Y\",\"timeout\":1000,\"attention\":\"23\",\"alt_mode\":\"Y\","
                  "\"line\":\"9600,8,N,1\"}",
                  "{\"event\":\"test\",\"model\":\"VORDA\",\"command\":\"off\"}",
                  "{\"event\":\"error\",\"reason\":\"non-hex digit in a test command, got "
                  "0x22\",\"offset\":2}"}));
    // The second argument asks for the JSON form.
    EXPECT_EQ(kov::readyText("/dev/pts/7", true),
              "{\"event\":\"ready\",\"device\":\"/dev/pts/7\"}");
    EXPECT_EQ(kov::jsonString("a\"b\\\x01"), "\"a\\\"b\\\\\\u0001\"");
}

TEST(KovFormat, StateFileRoundTripAndRefusals) {
    const kov::Stored s = unitAt05();
    EXPECT_EQ(kov::stateText(s),
              "address=05\nbaud=9600\nparity=N\ntimeout=100\nattention=2A\nalt_mode=Y\n");
    const auto back = kov::parseState(kov::stateText(s));
    ASSERT_TRUE(back);
    // Comparing the texts checks all six stored values at once.
    EXPECT_EQ(kov::stateText(*back), kov::stateText(s));
    // A state is taken whole or refused. The rows have no content, missing keys, an address of one
    // digit, a baud rate the unit has no code for, a time-out above 65535 and a line that is no
    // key at all.
    for (const char* bad :
         {"", "address=05\n",
          "address=5\nbaud=9600\nparity=N\ntimeout=1\n"
          "attention=2A\nalt_mode=Y\n",
          "address=05\nbaud=9601\nparity=N\ntimeout=1\nattention=2A\nalt_mode=Y\n",
          "address=05\nbaud=9600\nparity=N\ntimeout=70000\nattention=2A\n"
          "alt_mode=Y\n",
          "garbage"})
        EXPECT_FALSE(kov::parseState(bad)) << bad;
}

TEST(KovStateFile, OnlyASmallRegularFileIsRead) {
    QTemporaryDir dir;
    const std::string base = dir.path().toStdString();
    const std::string fifo = base + "/fifo", big = base + "/big", junk = base + "/junk",
                      good = base + "/good";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0); // no writer: opening it to read would wait
    // Each unnamed stream is closed at the end of its statement, so the contents are on disk
    // before readStateFile() opens the file. 5000 bytes is over the limit of 4096 named in the
    // message.
    std::ofstream(big) << std::string(5000, '\n');
    std::ofstream(junk) << "address=zz\n";
    std::ofstream(good) << "address=05\nbaud=19200\nparity=Y\ntimeout=1000\nattention=23\n"
                           "alt_mode=Y\n";
    // The last two rows expect no message for different reasons: one file is read and the other
    // doesn't exist, which is no error but a unit with nothing stored yet.
    const struct {
        std::string path;
        std::string message; // empty: read
    } cases[] = {
        {fifo, fifo + " is not a kovsim state file (not a regular file)"},
        {"/dev/zero", "/dev/zero is not a kovsim state file (not a regular file)"},
        {base, base + " is not a kovsim state file (not a regular file)"},
        {big, big + " is not a kovsim state file (larger than 4096 bytes)"},
        {junk, junk + " is not a kovsim state file"},
        {good, ""},
        {base + "/none", ""},
    };
    for (const auto& c : cases) {
        const auto got = kov::readStateFile(c.path);
        // The result holds either a message or an optional unit. get_if gives null for the second,
        // which the next line turns into an empty string.
        const auto* message = std::get_if<std::string>(&got);
        EXPECT_EQ(message ? *message : std::string(), c.message) << c.path;
    }
    // Tells apart the two rows without a message: a missing file gives an empty optional, a good
    // one gives a unit.
    const auto none = kov::readStateFile(base + "/none");
    EXPECT_FALSE(std::get<std::optional<kov::Stored>>(none).has_value());
    const auto read = kov::readStateFile(good);
    ASSERT_TRUE(std::get<std::optional<kov::Stored>>(read).has_value());
    EXPECT_EQ(std::get<std::optional<kov::Stored>>(read)->address, 0x05);
}

TEST(KovStateFile, WritingNeverFollowsAPlantedLinkAndLeavesNoTemporaryFile) {
    QTemporaryDir dir;
    const std::string base = dir.path().toStdString();
    const std::string state = base + "/unit.state", victim = base + "/victim";
    std::ofstream(victim) << "precious\n";
    // Links planted at the names a fixed temporary file would take.
    for (const char* suffix : {".tmp", ".new", "~"})
        std::filesystem::create_symlink(victim, state + suffix);
    kov::Stored s;
    s.address = 0x2A;
    s.baud = 4800;
    s.attention = '#';
    // An empty string means the file was written; otherwise the result is the message to show.
    EXPECT_EQ(kov::writeStateFile(state, s), "");
    std::ifstream in(victim);
    // Had the write gone through one of the planted links, this text would be replaced.
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "precious\n");
    const auto back = kov::readStateFile(state);
    ASSERT_TRUE(std::get<std::optional<kov::Stored>>(back).has_value());
    EXPECT_EQ(std::get<std::optional<kov::Stored>>(back)->address, 0x2A);
    struct stat st {};
    ASSERT_EQ(::stat(state.c_str(), &st), 0);
    // The mask drops the file type bits that st_mode also holds, leaving the permissions: the
    // owner writes, everyone may read.
    EXPECT_EQ(st.st_mode & 0777, 0644u);
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(base))
        names.push_back(e.path().filename().string());
    // A directory is listed in no set order, so the names are sorted before they are compared. The
    // three links must still be there, and no sixth name may remain.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"unit.state", "unit.state.new", "unit.state.tmp",
                                               "unit.state~", "victim"}));
    // A folder it cannot write to: a message, nothing left.
    EXPECT_EQ(kov::writeStateFile(base + "/no/unit.state", s),
              "cannot write " + base + "/no/unit.state: No such file or directory");
}

TEST(KovFormat, Arguments) {
    using V = std::vector<std::string>;
    // The list starts with the first argument, not the program's name. A model name is accepted in
    // lower case.
    const auto ok = kov::parseSimArgs(V{"--model", "meridant", "--json", "--link", "/tmp/l"});
    ASSERT_TRUE(std::holds_alternative<kov::SimOptions>(ok));
    EXPECT_EQ(std::get<kov::SimOptions>(ok).model, Model::Meridant);
    EXPECT_EQ(std::get<kov::SimOptions>(ok).link, "/tmp/l");
    const struct {
        V args;
        const char* message;
    } bad[] = {
        {{"--model", "ZORBA"}, "unknown model \"ZORBA\" (VORDA, MERIDANT, BELTRO or QUORDA)"},
        {{"--model"}, "--model needs a model name"},
        {{"--link"}, "--link needs a path"},
        {{"--state", ""}, "--state needs a file"},
        {{"--baud", "9600"}, "unknown argument \"--baud\" (see kovsim --help)"},
        // A message quotes what was given, with line breaks escaped: it stays one line.
        {{"--model", "x\ny\x01"},
         "unknown model \"x\\ny\\x01\" (VORDA, MERIDANT, BELTRO or QUORDA)"},
    };
    for (const auto& c : bad) {
        const auto parsed = kov::parseSimArgs(c.args);
        // Asserted because std::get throws on the other alternative. The row's first argument is
        // printed on failure, so a row needs at least one.
        ASSERT_TRUE(std::holds_alternative<kov::ArgError>(parsed)) << c.args[0];
        EXPECT_EQ(kov::argErrorText(std::get<kov::ArgError>(parsed)), c.message);
    }
}

} // namespace

// ---- The program ----------------------------------------------------------------------------

namespace {

// No line at all counts as not containing the part, so a program that stays silent fails the check
// instead of crashing the test.
bool contains(const std::optional<std::string>& line, const std::string& part) {
    return line && line->find(part) != std::string::npos;
}

// An empty settings file in `dir`, which a complete talvorin-cli upload writes its values to.
std::string cliSettings(const QTemporaryDir& dir) {
    QFile f(dir.filePath("talvorin.INI"));
    // Opening for writing creates the file or empties an old one, and it is closed when `f` goes
    // out of scope, before the caller starts talvorin-cli.
    f.open(QIODevice::WriteOnly);
    return f.fileName().toStdString();
}

// Sends with `send` until kovsim gives a verdict on what it got. On a busy machine its own
// reading may be held up past a command's pause: it then says held_up and judges nothing, and
// the bytes are sent again once that pause has passed.
std::optional<std::string> judged(KovSim& sim, const std::function<void()>& send) {
    // Reads one event per attempt, so `send` must give rise to exactly one; a second would be
    // taken for the answer to the next call. No event at all is returned at once without another
    // attempt, and after 20 hold-ups the last held_up event is returned, which then fails the
    // caller's comparison.
    std::optional<std::string> event;
    for (int attempt = 0; attempt < 20; ++attempt) {
        send();
        event = sim.next();
        if (!contains(event, "\"event\":\"held_up\"")) return event;
        std::this_thread::sleep_for(std::chrono::milliseconds(2 * kov::kCommandPauseMs));
    }
    return event;
}

TEST(KovSimProgram, HelpAndVersion) {
    QProcess p;
    p.start(KOVSIM_PATH, {"--version"});
    // False if the program failed to start or still runs after 5 s. The test stops there, since
    // neither exit code nor output would mean anything.
    ASSERT_TRUE(p.waitForFinished(5000));
    EXPECT_EQ(p.exitCode(), 0);
    EXPECT_EQ(p.readAllStandardOutput(), "kovsim 2.1\n");
    p.start(KOVSIM_PATH, {"--help"});
    ASSERT_TRUE(p.waitForFinished(5000));
    EXPECT_EQ(p.exitCode(), 0);
    EXPECT_TRUE(p.readAllStandardOutput().startsWith("Usage: kovsim [--model"));
}

TEST(KovSimProgram, SurvivesAFloodAndTakesTheNextUpload) {
    QTemporaryDir dir;
    KovSim sim(dir.path().toStdString(), {"--model", "QUORDA"});
    ASSERT_TRUE(sim.ok());
    // O_NOCTTY keeps the terminal behind the link from becoming the test's controlling terminal.
    const int fd = ::open(sim.link().c_str(), O_RDWR | O_NOCTTY);
    ASSERT_GE(fd, 0);
    std::mt19937 rng(11);
    std::string flood(64 * 1024, '\0');
    for (char& c : flood)
        c = static_cast<char>(rng());
    // A terminal may take only part of a write, so the loop goes on from where the last one ended
    // and gives up on an error.
    for (std::size_t at = 0; at < flood.size();) {
        const ssize_t n = ::write(fd, flood.data() + at, flood.size() - at);
        if (n <= 0) break;
        at += static_cast<std::size_t>(n);
    }
    ::close(fd);
    // Collecting for 1500 ms also leaves more than 1 s of silence, enough to end an upload the
    // noise had begun before the real one starts.
    const auto noise = sim.linesWithin(1500);
    EXPECT_FALSE(noise.empty());
    // Random bytes may produce errors only; an upload or test event here would mean that noise was
    // taken for a command.
    for (const auto& l : noise)
        EXPECT_TRUE(contains(l, "\"event\":\"error\"")) << l;
    const RunResult r =
        runCli({"upload", "--device", sim.link(), "--addr", "05", "--settings", cliSettings(dir)});
    EXPECT_EQ(r.status, 0) << r.err;
    // The next line must already be the upload, with no late noise reported in between.
    EXPECT_TRUE(
        contains(sim.next(), "\"event\":\"upload\",\"model\":\"QUORDA\",\"address\":\"05\""));
    // Starts at a value that isn't success, so the check below passes only if stop() fills in an
    // exit status of 0.
    int status = -1;
    sim.stop(&status);
    EXPECT_EQ(status, 0);
    EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(sim.link()))) << "link removed";
}

TEST(KovSimProgram, ItsOwnHoldUpIsReportedNotGuessed) {
    QTemporaryDir dir;
    KovSim sim(dir.path().toStdString(), {"--model", "QUORDA"});
    ASSERT_TRUE(sim.ok());
    const int fd = ::open(sim.link().c_str(), O_RDWR | O_NOCTTY);
    ASSERT_GE(fd, 0);
    // The unit gets the attention alone (all off) and, 100 ms later, three stray bytes;
    // kovsim, stopped meanwhile, finds all four waiting.
    ASSERT_EQ(::kill(sim.pid(), SIGSTOP), 0);
    ASSERT_EQ(::write(fd, "*", 1), 1);
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    ASSERT_EQ(::write(fd, "16 ", 3), 3);
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    ASSERT_EQ(::kill(sim.pid(), SIGCONT), 0);
    // Read together, the four bytes spell "*16 ", a valid port test for address 05 port 3, which
    // the unit never got as such. Reporting the hold-up is the only right answer.
    const auto heldUp = sim.next();
    EXPECT_TRUE(contains(heldUp, "{\"event\":\"held_up\",\"ms\":")) << heldUp.value_or("none");
    // Once it reads in time again, a port test is a port test.
    std::this_thread::sleep_for(std::chrono::milliseconds(2 * kov::kCommandPauseMs));
    // One write of all four bytes keeps them together. judged() may send them again, which is
    // harmless as each port test stands alone.
    EXPECT_EQ(judged(sim, [fd] { EXPECT_EQ(::write(fd, "*16 ", 4), 4); }),
              "{\"event\":\"test\",\"model\":\"QUORDA\",\"address\":\"05\",\"port\":3}");
    ::close(fd);
}

TEST(KovSimProgram, StateKeepsTheStoredParametersAcrossRuns) {
    QTemporaryDir dir;
    const std::string state = dir.filePath("unit.state").toStdString();
    {
        // This first run lives in its own block, so it is gone before the second one starts with
        // the same folder and state file.
        KovSim sim(dir.path().toStdString(), {"--model", "BELTRO", "--state", state});
        ASSERT_TRUE(sim.ok());
        const RunResult r = runCli({"upload", "--device", sim.link(), "--addr", "07", "--attention",
                                    "#", "--settings", cliSettings(dir)});
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_TRUE(contains(sim.next(), "\"address\":\"07\""));
    }
    // Started with the state file only: the address 07 and the attention '#' can come from nowhere
    // else.
    KovSim sim(dir.path().toStdString(), {"--model", "BELTRO", "--state", state});
    ASSERT_TRUE(sim.ok());
    // Sends a port 2 test through talvorin-cli to the given address. The exit status is checked
    // inside, so each repeated attempt is checked too.
    const auto portTest = [&](const char* addr) {
        return judged(sim, [&] {
            EXPECT_EQ(runCli({"test", "--device", sim.link(), "--model", "BELTRO", "--addr", addr,
                              "--port", "2", "--attention", "#"})
                          .status,
                      0);
        });
    };
    EXPECT_EQ(portTest("07"),
              "{\"event\":\"test\",\"model\":\"BELTRO\",\"address\":\"07\",\"port\":2}");
    // The attention matches but the address doesn't, so the command is reported as ignored; with a
    // forgotten state it would be a plain test event.
    EXPECT_EQ(portTest("08"), "{\"event\":\"ignored\",\"model\":\"BELTRO\",\"address\":\"08\","
                              "\"port\":2,\"reason\":\"not for this unit (address 07)\"}");

    QFile bad(dir.filePath("bad.state"));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write("address=zz\n");
    // Closing writes the buffered text out, so the program finds the bad line and not an empty
    // file.
    bad.close();
    // `sim` is still alive at this point, so the two programs that must refuse to start get paths
    // of their own.
    KovSim refused(dir.path().toStdString() + "/x", {"--state", bad.fileName().toStdString()});
    EXPECT_FALSE(refused.ok());
    // A FIFO with no writer is refused at once, not waited on.
    const std::string fifo = dir.filePath("fifo.state").toStdString();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    KovSim fromFifo(dir.path().toStdString() + "/y", {"--state", fifo});
    EXPECT_FALSE(fromFifo.ok());
}

} // namespace
