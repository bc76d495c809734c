// SPDX-License-Identifier: GPL-3.0-or-later
#include "config/unitrecordloader.h"

#include <QHash>
#include <atomic>
#include <deque>
#include <mutex>
#include <sys/resource.h>
#include <thread>
#include <unistd.h>

struct UnitRecordLoader::Shared {
    std::mutex lock;
    std::deque<unitrecord::Record> records;
    Batch state; // everything but the records
    std::atomic<bool> stop{false};
};

namespace {

// Texts that repeat from record to record (model, port, device, result, ...) share one copy:
// a record of 200,000 uploads then takes a fraction of the memory.
class Interner {
public:
    void apply(unitrecord::Record& r) {
        for (QString* s : {&r.source, &r.model, &r.method, &r.port, &r.device, &r.adapter,
                           &r.address, &r.parity, &r.attention, &r.altMode, &r.result, &r.detail})
            share(*s);
    }

private:
    void share(QString& s) {
        const auto it = seen_.constFind(s);
        if (it != seen_.constEnd())
            s = *it;
        else if (seen_.size() < 20000)
            seen_.insert(s, s);
    }
    QHash<QString, QString> seen_;
};

void readBackwards(const QString& path, qint64 maxBytes,
                   const std::shared_ptr<UnitRecordLoader::Shared>& shared) {
    const unitrecord::OpenFile f = unitrecord::openForReading(path);
    // A line that the bound cuts is not read.
    const qint64 from =
        f.fd < 0
            ? 0
            : unitrecord::lineStartFrom(f.fd, f.size > maxBytes ? f.size - maxBytes : 0, f.size);
    {
        std::lock_guard<std::mutex> g(shared->lock);
        shared->state.error = f.error;
        shared->state.totalBytes = f.size - from;
        shared->state.unreadBytes = from;
        if (f.fd < 0) {
            shared->state.done = true;
            return;
        }
    }
    unitrecord::BackwardLines lines(f.fd, from, f.size);
    Interner interner;
    std::vector<unitrecord::Record> batch;
    int skipped = 0;
    bool lowered = false;
    QByteArray line;
    auto hand = [&](bool done) {
        std::lock_guard<std::mutex> g(shared->lock);
        for (auto& r : batch)
            shared->records.push_back(std::move(r));
        batch.clear();
        shared->state.skipped = skipped + lines.tooLong;
        shared->state.readBytes = f.size - std::max(lines.position(), from);
        shared->state.done = done;
    };
    for (;;) {
        if (shared->stop) break;
        if (!lines.next(line)) break;
        if (!line.trimmed().isEmpty()) {
            unitrecord::Record r;
            if (unitrecord::parseLine(line, r)) {
                interner.apply(r);
                batch.push_back(std::move(r));
            } else {
                ++skipped;
            }
        }
        if (batch.size() >= 2000) {
            hand(false);
            // The newest rows are there: the rest comes below the window's thread, which on a
            // busy machine goes first.
            if (!lowered) setpriority(PRIO_PROCESS, static_cast<id_t>(::gettid()), 10);
            lowered = true;
        }
    }
    hand(true);
    ::close(f.fd);
}

} // namespace

UnitRecordLoader::UnitRecordLoader(const QString& path, qint64 maxBytes)
    : shared_(std::make_shared<Shared>()) {
    // The thread keeps its own hold on the shared part: closing the window never waits for it.
    std::thread(readBackwards, path, maxBytes, shared_).detach();
}

UnitRecordLoader::~UnitRecordLoader() {
    shared_->stop = true;
}

UnitRecordLoader::Batch UnitRecordLoader::take(size_t maxRecords) {
    std::lock_guard<std::mutex> g(shared_->lock);
    Batch b = shared_->state;
    const size_t n = std::min(maxRecords, shared_->records.size());
    b.records.reserve(n);
    for (size_t i = 0; i < n; ++i) {
        b.records.push_back(std::move(shared_->records.front()));
        shared_->records.pop_front();
    }
    if (!shared_->records.empty()) b.done = false;
    return b;
}
