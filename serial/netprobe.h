// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Whether a network port's server takes connections again, found out on a thread of its own:
// a lost network port is looked for this way (as a lost device's path is), so that a server
// that does not answer never holds up the caller.
#include <atomic>
#include <memory>

#include "serial/netport.h"

class NetProbe {
public:
    enum class Result { None, Running, Reached, Unreached };

    // Starts a look (a connection within NetLine::AnswerMs, closed at once); does nothing
    // while one is running.
    void start(const NetPortName& name);
    // The last look's result; a finished one is handed out once, then None.
    Result take();

private:
    std::shared_ptr<std::atomic<int>> state_;
};
