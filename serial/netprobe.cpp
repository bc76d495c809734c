// SPDX-License-Identifier: GPL-3.0-or-later
#include "serial/netprobe.h"

#include <thread>

#include "serial/netline.h"

void NetProbe::start(const NetPortName& name) {
    if (state_ && state_->load() == static_cast<int>(Result::Running)) return;
    // The thread keeps its own share of the state: the probe may go before the look ends.
    state_ = std::make_shared<std::atomic<int>>(static_cast<int>(Result::Running));
    std::thread([state = state_, name] {
        const bool ok = NetLine::reachable(name, NetLine::AnswerMs);
        state->store(static_cast<int>(ok ? Result::Reached : Result::Unreached));
    }).detach();
}

NetProbe::Result NetProbe::take() {
    if (!state_) return Result::None;
    const auto r = static_cast<Result>(state_->load());
    if (r != Result::Running) state_.reset();
    return r;
}
