// SPDX-License-Identifier: GPL-3.0-or-later
#include "terminal/portopener.h"

#include <QCoreApplication>
#include <QThreadPool>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <utility>

#include "serial/ComV5.h"
#include "serial/netport.h"

namespace terminal {

// One look for holders (or a network port's connect), shared by the opener and the thread that
// makes it. The thread touches only this, never the component: a connect it finishes after
// cancel() closes again with the last of these.
struct PortOpener::Look {
    TCom::HolderLook look;
    std::atomic<bool> stop{false};
    std::mutex mutex;
    std::condition_variable ended;
    bool done = false;
    bool detached = false;        // open() stopped waiting: the end is posted to the opener
    PortOpener* opener = nullptr; // cleared once the opener no longer waits for it
};

PortOpener::PortOpener(TCom& com, QObject* parent) : QObject(parent), com_(com) {}

PortOpener::~PortOpener() {
    cancel();
}

void PortOpener::cancel() {
    if (!look_) return;
    look_->stop = true;
    look_->opener = nullptr;
    look_.reset();
}

PortOpener::Result PortOpener::open(std::optional<bool> dtr, std::optional<bool> rts) {
    cancel();
    auto look = std::make_shared<Look>();
    look->look = com_.holderLook();
    look->look.dtr = dtr;
    look->look.rts = rts;
    if (!TCom::lookNeeded(look->look)) {
        // No line there (missing, a plain file): the open says why at once.
        TCom::runLook(look->look);
        return com_.comOpen(std::move(look->look)) == 0 ? Result::Opened : Result::Failed;
    }
    look->opener = this;
    QThreadPool::globalInstance()->start([look, starting = lookStarting] {
        if (starting) starting();
        TCom::runLook(look->look, &look->stop);
        bool post = false;
        {
            const std::lock_guard<std::mutex> guard(look->mutex);
            look->done = true;
            post = look->detached;
        }
        look->ended.notify_all();
        QCoreApplication* app = QCoreApplication::instance();
        if (post && app)
            QMetaObject::invokeMethod(
                app,
                [look] {
                    if (look->opener) look->opener->lookDone(look);
                },
                Qt::QueuedConnection);
    });
    // Nearly always the look is over at once, and the open with it. A network port's connect
    // is waited for less: the window's thread never waits on the network for long.
    const int waitMs =
        isNetPortName(look->look.path) ? std::min(lookWaitMs, NetWaitMs) : lookWaitMs;
    std::unique_lock<std::mutex> lock(look->mutex);
    if (look->ended.wait_for(lock, std::chrono::milliseconds(waitMs), [&] { return look->done; })) {
        lock.unlock();
        look->opener = nullptr;
        return com_.comOpen(std::move(look->look)) == 0 ? Result::Opened : Result::Failed;
    }
    look->detached = true;
    lock.unlock();
    look_ = look;
    return Result::Checking;
}

void PortOpener::lookDone(const std::shared_ptr<Look>& look) {
    if (look != look_) return;
    look->opener = nullptr;
    look_.reset();
    emit finished(com_.comOpen(std::move(look->look)) == 0);
}

} // namespace terminal
