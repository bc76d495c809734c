// SPDX-License-Identifier: GPL-3.0-or-later
#include "sim/kovdecoder.h"

#include <cctype>
#include <climits>
#include <cstdio>

namespace kov {

namespace {

// Opens an upload at offset 0 and stands again at offset 11, before the alternate-mode group.
constexpr unsigned char CR = 0x0D;
// The attention character a unit has from the factory ("Set Defaults" gives it too).
constexpr unsigned char kDefaultAttention = '*';
// Stored baud rates by the code the upload sends, "0" to "8".
constexpr std::uint32_t kBaudByCode[] = {2400,  4800,  9600,  14400, 19200,
                                         28800, 38400, 57600, 115200};

// The -1 also serves as the validity test in fitsUpload(), uploadByte() and commandByte(). Both
// letter cases count, so 'a' and 'A' are 10.
int hexValue(unsigned char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// A byte for a message: 0x41 'A', or 0x0D alone when it does not print.
std::string describe(unsigned char c) {
    char text[16];
    // Quotes and the backslash get the plain hex form, so the quoting in a message stays
    // unambiguous.
    if (c >= 0x20 && c < 0x7F && c != '\'' && c != '"' && c != '\\')
        std::snprintf(text, sizeof text, "0x%02X '%c'", c, c);
    else
        std::snprintf(text, sizeof text, "0x%02X", c);
    return text;
}

// Whether `byte` may stand at offset `at` of an upload.
bool fitsUpload(int at, unsigned char byte) {
    // The same rules by offset as in uploadByte(), which must change together with these. They are
    // needed apart because tailByte() tests a byte without reporting an error or changing the
    // upload buffer.
    switch (at) {
    case 0:
    case 11:
        return byte == CR;
    case 1:
        return byte == '2';
    case 2:
        return byte >= '0' && byte <= '8';
    case 3:
        return byte == 'N' || byte == 'Y';
    case 4:
    case 5:
    case 6:
    case 7:
    case 9:
    case 10:
        return hexValue(byte) >= 0;
    case 8:
        return true;
    case 12:
        return byte == '4';
    case 13:
        return byte == 'Y' || byte == 'N';
    default:
        return false;
    }
}

Event errorEvent(std::string reason, int offset) {
    Event e;
    e.kind = Event::Kind::Error;
    e.reason = std::move(reason);
    e.offset = offset;
    return e;
}

} // namespace

// Only the given name is raised to upper case, because modelName() returns capitals. The sizes are
// compared first, which keeps name[i] in range; the cast is there because toupper() is undefined
// for negative values.
std::optional<Model> parseModel(std::string_view name) {
    for (Model m : {Model::Vorda, Model::Meridant, Model::Beltro, Model::Quorda}) {
        const std::string_view want = modelName(m);
        if (want.size() != name.size()) continue;
        bool same = true;
        for (std::size_t i = 0; i < want.size(); ++i)
            if (std::toupper(static_cast<unsigned char>(name[i])) != want[i]) same = false;
        if (same) return m;
    }
    return std::nullopt;
}

const char* modelName(Model m) {
    switch (m) {
    case Model::Vorda:
        return "VORDA";
    case Model::Meridant:
        return "MERIDANT";
    case Model::Beltro:
        return "BELTRO";
    case Model::Quorda:
        return "QUORDA";
    }
    return "";
}

std::string lineText(const Line& line) {
    // The parity goes in as a one-character string; to_string() would print its code, 78 for 'N'.
    return std::to_string(line.baud) + "," + std::to_string(line.dataBits) + "," +
           std::string(1, line.parity) + "," + std::to_string(line.stopBits);
}

Decoder::Decoder(Model model, std::optional<Stored> stored)
    : model_(model), stored_(std::move(stored)) {}

std::vector<Event> Decoder::take() {
    std::vector<Event> out;
    // The swap hands over the events and leaves the member empty for the next call.
    out.swap(events_);
    return out;
}

// The bytes share one arrival time, so no pause can fall between them; a caller that knows their
// spacing should feed them one by one.
void Decoder::feed(std::string_view bytes, long long ms, const Line& line) {
    for (char c : bytes)
        feed(static_cast<unsigned char>(c), ms, line);
}

void Decoder::feed(unsigned char byte, long long ms, const Line& line) {
    // Comes before the byte is judged: a pause that ends the pending sequence must end it before
    // this byte could be added to it.
    advance(ms);
    if (stoppedAt_ > 0 && (state_ == State::Idle || state_ == State::Skip)) {
        // The first byte after an upload stopped, however late: it may begin the rest.
        beforeTail_ = state_;
        // Together with the state, these let tailByte() go back to this point if the bytes turn
        // out not to be the rest. They are taken after advance(), so they already reflect the
        // pause before this byte.
        beforeTailLast_ = last_;
        beforeTailSkip_ = skipMs_;
        tail_.clear();
        state_ = State::Tail;
    }
    switch (state_) {
    case State::Idle:
        start(byte, ms);
        break;
    case State::Upload:
        uploadByte(byte, ms, line);
        break;
    case State::Command:
        commandByte(byte, ms, line);
        break;
    case State::Skip:
        // Noise after an error is swallowed; only a carriage return may start an upload,
        // which stays silent unless its selection character follows.
        last_ = ms;
        if (byte == CR) {
            // This may follow an error already reported, so the new attempt is marked quiet until
            // a '2' shows that it is an upload.
            state_ = State::Upload;
            buf_.assign(1, static_cast<char>(CR));
            quiet_ = true;
        }
        break;
    case State::Tail:
        tailByte(byte, ms, line);
        break;
    }
}

// Matches bytes against the place where the upload stopped. If it stopped with 6 bytes received,
// the first one here must fit offset 6, the next offset 7, up to 13. Until then the bytes are only
// held, with their times and line settings.
void Decoder::tailByte(unsigned char byte, long long ms, const Line& line) {
    const int at = stoppedAt_ + static_cast<int>(tail_.size());
    if (!fitsUpload(at, byte)) {
        if (heldPause_ > 0) {
            // Not the rest, and read late: how they were spaced is unknown.
            const long long pause = heldPause_;
            heldPause_ = 0;
            stoppedAt_ = 0;
            tail_.clear();
            passOverHeldUp(heldMs_, pause, ms);
            return;
        }
        // Not the rest of the upload: the bytes are read as they would have been.
        std::vector<Arrival> again;
        // The held bytes are moved out and stoppedAt_ is cleared before the replay; otherwise
        // feed() would see a stopped upload still waiting and collect the same bytes as a tail
        // again. The original arrival times keep the pauses between them.
        again.swap(tail_);
        again.push_back({byte, ms, line});
        stoppedAt_ = 0;
        state_ = beforeTail_;
        last_ = beforeTailLast_;
        skipMs_ = beforeTailSkip_;
        for (const Arrival& a : again)
            feed(a.byte, a.ms, a.line);
        return;
    }
    tail_.push_back({byte, ms, line});
    last_ = ms;
    // An upload is 14 bytes long, offsets 0 to 13, so the last one ends the tail without waiting
    // for a pause.
    if (at + 1 == 14) endTail();
}

// Reports the tail whether it is complete or was itself cut off by a pause or a hold-up. The
// stored parameters do not change.
void Decoder::endTail() {
    Event e;
    e.kind = Event::Kind::Tail;
    e.offset = stoppedAt_;
    e.bytes = static_cast<int>(tail_.size());
    long long pause = 0;
    // Measured from the last byte of the stopped upload, not from last_, which advance() moved to
    // the moment the unit gave up. A last byte at 5000 and a tail from 9000 give 4000. Overflow or
    // time going back gives 0.
    if (!tail_.empty() && !__builtin_sub_overflow(tail_.front().ms, stoppedLast_, &pause))
        e.pauseMs = pause < 0 ? 0 : pause;
    e.reason = "the rest of an upload that had stopped: the unit gave up after 1 s and passes "
               "it over";
    push(e);
    tail_.clear();
    stoppedAt_ = 0;
    heldPause_ = 0;
    buf_.clear();
    state_ = State::Idle;
}

long long Decoder::decidingPause(std::string_view bytes) const {
    switch (state_) {
    case State::Upload:
    case State::Tail:
        return kStepPauseMs;
    case State::Command:
        return commandPause();
    case State::Skip:
        return skipMs_;
    case State::Idle:
        break;
    }
    // Nothing pending: only the spacing inside what was read is unknown.
    if (bytes.size() < 2) return 0;
    const bool attentionIsCR = stored_ && stored_->attention == CR;
    // A carriage return starts an upload, with its slow steps, unless it is known to be the
    // attention byte; then the short command pause decides.
    return static_cast<unsigned char>(bytes[0]) == CR && !attentionIsCR ? kStepPauseMs
                                                                        : kCommandPauseMs;
}

// Call it before feeding the bytes, since it sets the state in which they are read.
void Decoder::heldUp(long long heldMs, long long ms, std::string_view bytes) {
    // The bytes came no earlier than `heldMs` ago: a pause that long ended what it ends.
    long long earliest = 0;
    // With ms 10000 and heldMs 3000 this advances to 7000: the line was silent at least until
    // then, so a sequence that such a silence ends is closed in the normal way.
    if (!__builtin_sub_overflow(ms, heldMs, &earliest)) advance(earliest);
    const long long pause = decidingPause(bytes);
    // A hold-up no longer than the deciding pause cannot hide one that matters, so the bytes are
    // then judged as usual.
    if (pause == 0 || heldMs <= pause) return;
    // Leaves the decoder idle with stoppedAt_ at 0, so the next test fails and the new bytes are
    // passed over.
    if (state_ == State::Tail) endTail();
    if (stoppedAt_ > 0 && (state_ == State::Idle || state_ == State::Skip)) {
        // The rest of a stopped upload is known by its bytes, not by their spacing.
        heldPause_ = pause;
        heldMs_ = heldMs;
        return;
    }
    passOverHeldUp(heldMs, pause, ms);
}

// Drops whatever was pending, including a stopped upload that waited for its rest, and skips until
// a silence longer than the deciding pause, counted from ms.
void Decoder::passOverHeldUp(long long heldMs, long long pause, long long ms) {
    Event e;
    e.kind = Event::Kind::HeldUp;
    e.pauseMs = heldMs;
    e.reason = "reading was held up for " + std::to_string(heldMs) +
               " ms while bytes waited: how they were spaced is unknown, so they get no verdict";
    push(e);
    buf_.clear();
    quiet_ = false;
    stoppedAt_ = 0;
    tail_.clear();
    state_ = State::Skip;
    skipMs_ = pause;
    last_ = ms;
}

// With the memory unknown, the byte is '+' (0x2B), one past '*' (0x2A). With it known, the mask
// wraps an attention byte of 0xFF round to 0x00.
bool Decoder::isAltDisable(unsigned char first) const {
    if (!stored_) return first == kDefaultAttention + 1;
    return stored_->altMode == 'Y' && first == ((stored_->attention + 1) & 0xFF) &&
           first != stored_->attention;
}

long long Decoder::pauseSince(long long ms) const {
    // Any times at all may come in (a fuzzer's, say): the pause saturates instead of
    // overflowing, and time going back counts as no pause.
    long long pause = 0;
    // The subtraction overflows in either direction: a far later time saturates to the longest
    // pause, a far earlier one counts as none.
    if (__builtin_sub_overflow(ms, last_, &pause)) return ms > last_ ? LLONG_MAX : 0;
    return pause < 0 ? 0 : pause;
}

long long Decoder::commandPause() const {
    // A carriage return that is the attention byte may still begin an upload, whose next
    // byte comes a step later.
    return buf_.size() == 1 && static_cast<unsigned char>(buf_[0]) == CR ? kStepPauseMs
                                                                         : kCommandPauseMs;
}

// Ends what the silence up to ms has ended. The comparisons are strict: a gap of exactly 1000 ms
// still continues an upload, 1001 ms does not.
void Decoder::advance(long long ms) {
    const long long pause = pauseSince(ms);
    switch (state_) {
    case State::Idle:
        break;
    case State::Upload:
        if (pause <= kStepPauseMs) break;
        // A quiet start was never shown to be an upload, so it is dropped without an error.
        // start() resets the flag for the next sequence.
        if (quiet_) {
            state_ = State::Idle;
        } else {
            // The unit gives up and keeps what it had. What is left of the upload, should it
            // come, is one Tail event however late; anything else is passed over like the rest
            // of any failed sequence: from the moment the unit gave up until a pause of over
            // 1 s, whenever the pause is noticed.
            push(errorEvent("upload stopped: no byte for over 1 s after offset " +
                                std::to_string(buf_.size() - 1) + " (a step is missing)",
                            static_cast<int>(buf_.size())));
            // The buffer size is the offset of the first missing byte: with 6 bytes received, the
            // message names offset 5 and the tail is expected from offset 6.
            stoppedAt_ = static_cast<int>(buf_.size());
            stoppedLast_ = last_;
            long long gaveUp = 0;
            // Moves last_ to the moment the unit gave up, so the result does not depend on when
            // this is called. With the last byte at 5000 that moment is 6001: called at 6500, the
            // decoder skips; called at 7500, the further silence of 1499 ms has already ended the
            // skipping and it is idle.
            last_ = __builtin_add_overflow(last_, kStepPauseMs + 1, &gaveUp) ? LLONG_MAX : gaveUp;
            state_ = pauseSince(ms) > kStepPauseMs ? State::Idle : State::Skip;
            skipMs_ = kStepPauseMs;
        }
        buf_.clear();
        break;
    case State::Command:
        if (pause > commandPause()) endCommand();
        break;
    case State::Skip:
        if (pause > skipMs_) state_ = State::Idle;
        break;
    case State::Tail:
        if (pause > kStepPauseMs) endTail();
        break;
    }
}

// One millisecond over the longest pause, because advance() compares strictly; the shorter command
// pause is exceeded as well.
void Decoder::finish() {
    long long end = 0;
    advance(__builtin_add_overflow(last_, kStepPauseMs + 1, &end) ? LLONG_MAX : end);
}

void Decoder::fail(const std::string& reason, int offset, long long quietMs) {
    // A quiet start fails without an event but is still followed by skipping.
    if (!quiet_) push(errorEvent(reason, offset));
    quiet_ = false;
    buf_.clear();
    state_ = State::Skip;
    skipMs_ = quietMs;
}

// Chooses how the sequence is read from its first byte alone. A carriage return that is also the
// attention byte goes to Command, where commandByte() can still turn it into an upload.
void Decoder::start(unsigned char byte, long long ms) {
    last_ = ms;
    buf_.assign(1, static_cast<char>(byte));
    quiet_ = false;
    const bool attentionKnown = stored_.has_value();
    // No byte equals -1, so an unknown attention byte does not keep a carriage return from
    // starting an upload.
    const int attention = attentionKnown ? stored_->attention : -1;
    if (byte == CR && attention != CR) {
        state_ = State::Upload;
        return;
    }
    const bool altDisable = model_ == Model::Vorda && isAltDisable(byte);
    // With the memory unknown, a first byte other than a carriage return is taken as an attention
    // byte; the stray-byte error below needs a known one.
    if (!attentionKnown || byte == attention || altDisable) {
        state_ = State::Command;
        return;
    }
    fail("stray byte " + describe(byte) + ": not the attention character or a carriage return", 0,
         kCommandPauseMs);
}

void Decoder::uploadByte(unsigned char byte, long long ms, const Line& line) {
    last_ = ms;
    // A byte is added to the buffer only after its check has passed, so the size is the offset of
    // the one now arriving.
    const int at = static_cast<int>(buf_.size());
    // A carriage return anywhere but in the attention and group places starts over.
    if (byte == CR && at != 8 && at != 11) {
        // quiet_ is left as it is: repeated carriage returns within noise stay silent, while a
        // restart of a recognised upload is reported.
        if (!quiet_)
            push(errorEvent("carriage return at offset " + std::to_string(at) +
                                ": the upload started over",
                            at));
        buf_.assign(1, static_cast<char>(CR));
        return;
    }
    // On a mismatch fail() has already cleared the buffer and begun skipping, so the caller must
    // return before appending the byte.
    auto need = [&](bool ok, const std::string& what) {
        if (!ok) fail(what + ", got " + describe(byte), at, kStepPauseMs);
        return ok;
    };
    bool ok = true;
    switch (at) {
    case 1:
        if (quiet_ && byte != '2') {
            fail("", at, kStepPauseMs); // silent: noise, not an upload
            return;
        }
        ok = need(byte == '2', "wrong selection character: expected '2'");
        break;
    case 2:
        ok = need(byte >= '0' && byte <= '8', "baud code not '0' to '8'");
        break;
    case 3:
        ok = need(byte == 'N' || byte == 'Y', "parity not 'N' or 'Y'");
        break;
    case 4:
    case 5:
    case 6:
    case 7:
        ok = need(hexValue(byte) >= 0, "non-hex digit in the time-out");
        break;
    case 8: // the attention character: any byte
        break;
    case 9:
    case 10:
        ok = need(hexValue(byte) >= 0, "non-hex digit in the address");
        break;
    case 11:
        ok = need(byte == CR, "missing carriage return before the alternate-mode group");
        break;
    case 12:
        ok = need(byte == '4', "wrong selection character: expected '4'");
        break;
    case 13:
        ok = need(byte == 'Y' || byte == 'N', "alternate mode not 'Y' or 'N'");
        break;
    default:
        break;
    }
    if (!ok) return;
    // Reaching this point means that at least the '2' was accepted, so later errors in this upload
    // are reported.
    quiet_ = false;
    buf_ += static_cast<char>(byte);
    if (buf_.size() == 14) completeUpload(line);
}

// Relies on the checks in uploadByte(): the baud code is a valid index and no hex digit yields -1.
// For CR "28N01F4*0A" CR "4Y" the result is 115200 baud, parity N, time-out 0x01F4 = 500,
// attention '*', address 10 and alternate mode Y.
void Decoder::completeUpload(const Line& line) {
    auto b = [this](int i) {
        return static_cast<unsigned char>(buf_[static_cast<std::size_t>(i)]);
    };
    Stored s;
    s.baud = kBaudByCode[b(2) - '0'];
    s.parity = static_cast<char>(b(3));
    s.timeout =
        (hexValue(b(4)) << 12) | (hexValue(b(5)) << 8) | (hexValue(b(6)) << 4) | hexValue(b(7));
    s.attention = b(8);
    s.address = (hexValue(b(9)) << 4) | hexValue(b(10));
    s.altMode = static_cast<char>(b(13));
    Event e;
    e.kind = Event::Kind::Upload;
    e.stored = s;
    e.line = line;
    // The wrong speed adds only a warning; the parameters are still stored.
    if (model_ == Model::Meridant && line.baud != 9600)
        e.warning = "a MERIDANT in monitor mode listens at 9600, not " + std::to_string(line.baud);
    push(e);
    // From here on, commands are judged by the new attention byte, address and alternate mode.
    stored_ = s;
    buf_.clear();
    state_ = State::Idle;
}

// Collects four bytes: the attention byte, two address characters and a closing space, offsets 0
// to 3.
void Decoder::commandByte(unsigned char byte, long long ms, const Line& line) {
    const int at = static_cast<int>(buf_.size());
    if (byte == CR) {
        push(errorEvent("carriage return inside a test command", at));
        last_ = ms;
        // The carriage return ends the command with an error but is kept as offset 0 of a new
        // upload. That upload is not quiet, so its own errors are reported.
        buf_.assign(1, static_cast<char>(CR));
        quiet_ = false;
        state_ = State::Upload;
        return;
    }
    // After an attention byte that is a carriage return, '2' may be an address digit or the
    // upload's selection character, and the gap decides: 5 ms later it is a digit, 100 ms later an
    // upload. The test must come before last_ is updated, and the buffer already holds the
    // carriage return that uploadByte() expects.
    if (at == 1 && static_cast<unsigned char>(buf_[0]) == CR && byte == '2' &&
        pauseSince(ms) > kCommandPauseMs) {
        state_ = State::Upload;
        uploadByte(byte, ms, line);
        return;
    }
    last_ = ms;
    if (at == 3) {
        if (byte != ' ') {
            fail("test command not ended by a space, got " + describe(byte), at, kCommandPauseMs);
            return;
        }
        buf_ += ' ';
        completeCommand();
        return;
    }
    // Address digits; a VORDA also takes "xx" (disable) and blanks before a short address.
    const bool vordaChar = model_ == Model::Vorda && (byte == 'x' || byte == ' ');
    if (hexValue(byte) < 0 && !vordaChar) {
        fail("non-hex digit in a test command, got " + describe(byte), at, kCommandPauseMs);
        return;
    }
    buf_ += static_cast<char>(byte);
}

// Reached when the pause comes before the closing space. A first byte alone is a whole command,
// all off; two or three bytes are an error.
void Decoder::endCommand() {
    const int n = static_cast<int>(buf_.size());
    if (n == 1) {
        Event e;
        e.kind = Event::Kind::Test;
        e.command = "off";
        push(e);
    } else {
        push(errorEvent("test command cut short after " + std::to_string(n) + " bytes", n));
    }
    buf_.clear();
    state_ = State::Idle;
}

void Decoder::completeCommand() {
    const auto b0 = static_cast<unsigned char>(buf_[0]);
    // The digits are copied out before the buffer is cleared. Clearing and going idle come first
    // so that the early returns below leave the decoder ready for the next sequence.
    const std::string digits = buf_.substr(1, 2);
    buf_.clear();
    state_ = State::Idle;
    Event e;
    e.kind = Event::Kind::Test;
    auto digitsValue = [&]() -> int {
        // "%2.2s" of the address field: blanks stand before a short address.
        int v = 0, seen = 0;
        for (char c : digits) {
            // Blanks count only in front: " 5" is 5, but "5 " and two blanks give -1.
            if (c == ' ' && seen == 0) continue;
            const int h = hexValue(static_cast<unsigned char>(c));
            if (h < 0) return -1;
            v = v * 16 + h;
            ++seen;
        }
        return seen ? v : -1;
    };
    if (model_ == Model::Vorda) {
        const bool altDisable = isAltDisable(b0);
        // "xx" is a disable without an address only after the ordinary attention byte. After the
        // alternate-mode byte it goes on to the digits and is reported as an error, because that
        // form names its address.
        if (digits == "xx" && !altDisable) {
            e.command = "disable";
        } else {
            const int v = digitsValue();
            if (v < 0) {
                push(errorEvent("VORDA address \"" + digits + "\" is not hex digits", 1));
                return;
            }
            e.command = altDisable ? "disable" : "enable";
            e.address = v;
        }
    } else {
        const int v = digitsValue();
        if (v < 0 || digits[0] == ' ') {
            push(errorEvent("port select \"" + digits + "\" is not two hex digits", 1));
            return;
        }
        // The value numbers ports across units, and address and port are split out of it. 0x1B
        // (27) is address 3, port 4 at eight per address, and address 6, port 4 at four.
        const int perAddress = model_ == Model::Meridant ? 8 : 4;
        e.address = v / perAddress;
        e.port = v % perAddress + 1;
        // A BELTRO uses the same four numbers per address, but the fourth has no port: 0x1B is an
        // error there.
        if (model_ == Model::Beltro && e.port > 3) {
            push(errorEvent("a BELTRO has no port " + std::to_string(e.port), 1));
            return;
        }
    }
    // A command without an address keeps -1 and so is not filtered, and with the memory unknown
    // none is. An ignored event keeps its command, address and port.
    if (stored_ && e.address >= 0 && e.address != stored_->address) {
        e.kind = Event::Kind::Ignored;
        char unit[8];
        std::snprintf(unit, sizeof unit, "%02X", stored_->address);
        e.reason = std::string("not for this unit (address ") + unit + ")";
    }
    push(e);
}

} // namespace kov
