// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a KOV unit makes of the bytes on its serial line: the configuration upload it would
// store and the port-test commands it would act on. Pure and free of Qt: bytes go in with
// their arrival times and the line settings at that moment, events come out. Any bytes at
// all are accepted; what is not a command gives one error event, the rest of that sequence is
// passed over until a pause (kCommandPauseMs after a bad test command or stray byte,
// kStepPauseMs inside an upload, counted after an upload that stopped from the moment the
// unit gave up) or a new upload (carriage return, "2"), and the decoder carries on. The rest
// of an upload that stopped is one Tail event however late it comes; bytes whose spacing the
// caller could not see (its own reading was held up) get a HeldUp event, not a guess.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kov {

enum class Model { Vorda, Meridant, Beltro, Quorda };
// "VORDA", "MERIDANT", "BELTRO", "QUORDA" in any letter case.
std::optional<Model> parseModel(std::string_view name);
const char* modelName(Model m);

// The line settings as the serial line holds them when a byte arrives.
struct Line {
    std::uint32_t baud = 9600;
    int dataBits = 8;
    char parity = 'N'; // N, E, O, M or S
    int stopBits = 1;
};
// "9600,8,N,1".
std::string lineText(const Line& line);

// The parameters a unit keeps in its memory after an upload.
struct Stored {
    int address = 0;        // 0x00..0xFF
    std::uint32_t baud = 0; // 2400..115200
    char parity = 'N';      // N or Y
    int timeout = 0;        // 0..65535 ms
    int attention = 0;      // the attention byte
    char altMode = 'N';     // Y or N
};

struct Event {
    enum class Kind {
        Upload,  // stored, line, warning
        Test,    // command ("" for a port select), address, port
        Ignored, // a test command for another unit: address, port or command, reason
        Error,   // reason, offset
        Tail,    // the rest of a stopped upload: offset it resumed at, bytes, pauseMs before it
        HeldUp,  // the reading was held up pauseMs while bytes waited: they are passed over
    };
    Kind kind = Kind::Error;
    Stored stored;
    Line line;
    std::string warning; // e.g. a MERIDANT upload off 9600
    std::string command; // "", "off", "enable", "disable"
    int address = -1;    // -1: the command carries none
    int port = 0;        // 1 is the port captioned "1"; 0: none
    std::string reason;
    int offset = 0; // of the offending byte, counted from the first byte of its sequence
    int bytes = 0;
    long long pauseMs = 0;
};

// Bytes of one test command arrive together; a pause this long ends the command (an
// attention byte alone is the all-off command).
constexpr long long kCommandPauseMs = 50;
// Upload steps come 100 ms apart; a pause longer than this between two of them means a step
// is missing and the upload is dropped.
constexpr long long kStepPauseMs = 1000;

class Decoder {
public:
    // `stored`: the unit's memory at the start; nothing when it is not known, and then test
    // commands are taken with any attention byte and for any address.
    explicit Decoder(Model model, std::optional<Stored> stored = std::nullopt);

    // One byte arriving at `ms` (monotonic milliseconds; a time going back counts as no
    // pause) on `line`.
    void feed(unsigned char byte, long long ms, const Line& line);
    void feed(std::string_view bytes, long long ms, const Line& line);
    // Time has passed without bytes: ends what a pause ends.
    void advance(long long ms);
    // `bytes`, fed next (at `ms`), waited unread for up to `heldMs`: the caller's own reading
    // was held up, so how they were spaced is unknown. When that is longer than the pause that
    // decides what they are (kCommandPauseMs, or kStepPauseMs inside an upload or after the
    // carriage return that starts one), a HeldUp event says so and they are passed over until
    // that pause, without a verdict. A pause before a sequence decides nothing: one byte read
    // late with nothing pending is judged as it is, and so is the rest of a stopped upload.
    void heldUp(long long heldMs, long long ms, std::string_view bytes);
    // The line is done with: whatever is pending ends as after a long pause.
    void finish();

    // The events since the last call, oldest first.
    std::vector<Event> take();
    // The unit's memory now.
    const std::optional<Stored>& stored() const { return stored_; }

private:
    enum class State { Idle, Upload, Command, Skip, Tail };
    void start(unsigned char byte, long long ms);
    void uploadByte(unsigned char byte, long long ms, const Line& line);
    void commandByte(unsigned char byte, long long ms, const Line& line);
    void endCommand();
    void completeCommand();
    void completeUpload(const Line& line);
    void fail(const std::string& reason, int offset, long long quietMs);
    void tailByte(unsigned char byte, long long ms, const Line& line);
    void endTail();
    // Bytes read after a hold-up longer than `pause`: a HeldUp event, and they are skipped.
    void passOverHeldUp(long long heldMs, long long pause, long long ms);
    // The pause that decides what `bytes`, arriving now, are (0: none does).
    long long decidingPause(std::string_view bytes) const;
    void push(Event e) { events_.push_back(std::move(e)); }
    long long commandPause() const;
    long long pauseSince(long long ms) const;
    // A VORDA command beginning with `first` is the alternate-mode disable: attention + 1
    // with the alternate mode stored; with the memory unknown, one past the factory '*'.
    bool isAltDisable(unsigned char first) const;

    Model model_;
    std::optional<Stored> stored_;
    State state_ = State::Idle;
    std::string buf_;      // bytes of the sequence being read
    bool quiet_ = false;   // an upload start that may still turn out to be noise
    long long last_ = 0;   // arrival of the latest byte
    long long skipMs_ = 0; // while skipping: the pause that ends it
    // An upload that stopped, waiting for the rest of it: the offset where it stopped and
    // the arrival of its last byte (0: none waits).
    int stoppedAt_ = 0;
    long long stoppedLast_ = 0;
    // Bytes that may be that rest; fed again as they are when they turn out not to be.
    struct Arrival {
        unsigned char byte;
        long long ms;
        Line line;
    };
    std::vector<Arrival> tail_;
    // The reading was held up while an upload waited for its rest: the bytes read then are
    // the rest if they fit, whenever they came; if they do not, they get no verdict. The pause
    // that decides them, 0 when no such hold-up is pending.
    long long heldPause_ = 0;
    long long heldMs_ = 0;
    State beforeTail_ = State::Idle;
    long long beforeTailLast_ = 0;
    long long beforeTailSkip_ = 0;
    std::vector<Event> events_;
};

} // namespace kov
