// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The configuration upload's wire sequence: which bytes each timer step sends. Pure, no
// widgets; the window reads the fields when an upload is accepted and hands them in at each
// step.
#include <QString>
#include <optional>
#include <string>

namespace upload {

// Steps run from 0 to LastStep; the last one sends nothing and ends the upload.
constexpr int LastStep = 14;
// One step per timer tick of this many milliseconds.
constexpr int StepIntervalMs = 100;
// A unit in programming mode drops an upload that pauses longer than this between two bytes.
constexpr int UnitPauseLimitMs = 1000;
// When a step runs, in milliseconds after the port was opened: the first byte leaves one
// interval after the start, the port closes (step 14) at 1.5 s.
constexpr int stepTimeMs(int step) {
    return (step + 1) * StepIntervalMs;
}

// The wizard's values as they stood when the upload was accepted.
struct Fields {
    char baudCode = '2';   // "0".."8"
    char parityCode = 'N'; // "N" or "Y" (or a stored character sent as loaded)
    QString timeOut;       // time-out text, decimal milliseconds
    QString atCh;          // attention character field; empty means NUL
    QString addr;          // unit address field, two hex digits
    bool altMode = false;  // alternate time-out mode check box
};

// The unit address as two characters: the first two of the field, or the field padded
// with leading "0" characters when it holds fewer.
QString twoCharAddress(const QString& addr);

// True when the address field holds enough characters to start an upload.
bool addressComplete(const QString& addr);

// The bytes of one step (empty for the idle step 4, the end step 14 and any step outside
// 0..14).
std::string stepBytes(int step, const Fields& f);

// The whole sequence in order, every step's bytes concatenated (14 bytes).
std::string sequence(const Fields& f);

// The rule the window and talvorin-cli judge every byte of an upload by. A byte leaves
// somewhere between the start and the end of its write, and the sender may be held up on
// either side of it: the pause the unit may have seen runs from the start of the byte
// before's write to now. Ask before a write (overLimit) and at its end (afterWrite); an
// answer ends the upload at once, as the unit has given up on it. A write that failed or
// timed out is the cause of whatever pause follows it: the upload is incomplete, not held up.
class PauseRule {
public:
    // The pause if the next byte left at `nowMs` (monotonic), when it is over
    // UnitPauseLimitMs; nothing while it is within, before the first byte was written, or
    // once a write has failed.
    std::optional<long long> overLimit(long long nowMs) const;
    // Judges a byte's write that began at `startMs` and returned at `endMs`: the pause when
    // the byte went through over the limit; nothing when it went through in time (later
    // pauses run from `startMs`); nothing for a write that failed (`written` false), however
    // long it took, nor for any write after it.
    std::optional<long long> afterWrite(bool written, long long startMs, long long endMs);

private:
    std::optional<long long> lastStart_;
    bool failed_ = false;
};

// A pause for the user: tenths of a second, rounded up ("1.7 s"), so a pause just over the
// limit never reads as the limit itself. In the user's language, or in English for the record
// (`translated` false); the number keeps its C form in both.
QString pauseText(long long ms, bool translated = true);

} // namespace upload
