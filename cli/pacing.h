// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How talvorin-cli spaces what it sends: steps that keep their spacing after a hold-up, and
// the quiet the line needs after a command before another may follow. Pure; the runner feeds
// them the monotonic clock.
#include <QByteArray>
#include <algorithm>

namespace cli {

// Each step is due one interval after the previous step actually went out, as with the
// window's timer: a step that comes late (a stopped or starved process) delays the steps
// after it instead of leaving together with them.
class Pacer {
public:
    Pacer(long long startMs, long long intervalMs)
        : due_(startMs + intervalMs), interval_(intervalMs) {}
    // When the next step may go out (monotonic milliseconds).
    long long due() const { return due_; }
    // The step went out at `ms`.
    void wentOut(long long ms) { due_ = std::max(due_, ms) + interval_; }

private:
    long long due_;
    long long interval_;
};

// A unit takes a pause of over 50 ms as the end of a test command (so the attention byte
// alone is the all-off command); an attention byte that is a carriage return may begin an
// upload, whose next byte may come up to a second later.
constexpr int UnitCommandGapMs = 50;
constexpr int UnitStepGapMs = 1000;
// How long the line stays quiet after `bytes` went out before the port closes, so that the
// next command, from this program or the next, is not read as part of this one.
int quietAfterMs(const QByteArray& bytes);

} // namespace cli
