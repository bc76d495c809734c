// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/settingswriter.h"

#include <QMetaObject>
#include <algorithm>
#include <exception>

#include "app/inifile.h"

// The thread is declared last in the class, so the lock, the queue and the flags are built before
// run() can touch them.
SettingsWriter::SettingsWriter(const QString& iniPath, QObject* parent)
    : QObject(parent), path_(iniPath), thread_([this] { run(); }) {}

SettingsWriter::~SettingsWriter() {
    // The order matters. finish() first sends the signals still owed, stop_ is then set under the
    // lock so that the worker cannot miss it between its test and its sleep, and a std::thread
    // must be joined before it is destroyed.
    finish();
    {
        std::lock_guard<std::mutex> g(lock_);
        stop_ = true;
    }
    wake_.notify_all();
    thread_.join();
}

quint64 SettingsWriter::ask(Job job) {
    job.id = next_++;
    // The counters change outside the lock because the worker uses neither: jobs are asked on one
    // thread only, the one that owns the writer.
    ++asked_;
    const quint64 id = job.id;
    {
        std::lock_guard<std::mutex> g(lock_);
        queue_.push_back(std::move(job));
    }
    wake_.notify_one();
    return id;
}

quint64 SettingsWriter::write(const QString& section, const Values& values) {
    if (batches_ > 0) {
        // Merged into the batch's write of the section: a key asked again takes the later value.
        auto it = std::find_if(held_.begin(), held_.end(),
                               [&](const Job& j) { return j.section == section; });
        // The first write of a section in a batch takes a number, and later ones return that same
        // number. Writes of A=1 and then of A=2, B=3 become one job holding A=2, B=3, with one
        // signal. The job counts as asked from here on, so busy() is true while it is held.
        if (it == held_.end()) {
            Job job;
            job.id = next_++;
            ++asked_;
            job.section = section;
            held_.push_back(std::move(job));
            it = held_.end() - 1;
        }
        for (const auto& kv : values) {
            auto same = std::find_if(it->values.begin(), it->values.end(),
                                     [&](const auto& v) { return v.first == kv.first; });
            if (same != it->values.end())
                same->second = kv.second;
            else
                it->values.push_back(kv);
        }
        return it->id;
    }
    Job job;
    job.section = section;
    job.values = values;
    return ask(std::move(job));
}

// Held jobs got their number and were counted in write(), so they go to the queue directly;
// passing them through ask() would count them twice and busy() would stay true.
void SettingsWriter::releaseHeld() {
    std::vector<Job> held;
    held.swap(held_);
    {
        std::lock_guard<std::mutex> g(lock_);
        for (Job& job : held)
            queue_.push_back(std::move(job));
    }
    wake_.notify_one();
}

quint64 SettingsWriter::writeKeeping(const QString& section, const Values& values,
                                     const std::map<QString, QString>& known) {
    Job job;
    job.kind = Kind::WriteKeeping;
    job.section = section;
    job.values = values;
    job.known = known;
    return ask(std::move(job));
}

quint64 SettingsWriter::append(const QString& path, const unitrecord::Record& record) {
    Job job;
    job.kind = Kind::Append;
    job.path = path;
    job.record = record;
    return ask(std::move(job));
}

quint64 SettingsWriter::read(const QString& section, const QStringList& keys) {
    Job job;
    job.kind = Kind::Read;
    job.section = section;
    job.keys = keys;
    return ask(std::move(job));
}

void SettingsWriter::run() {
    // One IniFile for all jobs: after a reading that found the file changing all the time, the
    // next one gives up sooner (IniFile's own rule).
    IniFile ini(path_);
    std::unique_lock<std::mutex> g(lock_);
    for (;;) {
        wake_.wait(g, [this] { return stop_ || !queue_.empty(); });
        // stop_ alone does not end the thread: jobs still queued are run first.
        if (queue_.empty()) return;
        Job job = std::move(queue_.front());
        queue_.pop_front();
        // Set before the lock is released; otherwise finish() could see an empty queue and return
        // while the last job still runs.
        running_ = true;
        g.unlock();
        runJob(job, ini);
        g.lock();
        running_ = false;
        done_.push_back(std::move(job));
        // One queued deliver() serves all the jobs finished before it runs.
        if (!deliveryPosted_) {
            deliveryPosted_ = true;
            QMetaObject::invokeMethod(this, &SettingsWriter::deliver, Qt::QueuedConnection);
        }
        if (queue_.empty()) idle_.notify_all();
    }
}

void SettingsWriter::runJob(Job& job, IniFile& ini) {
    try {
        switch (job.kind) {
        case Kind::Read: {
            // A reading without values may just mean that the keys are missing, so failure is told
            // by the count going up.
            const int failed = ini.readFailures();
            job.read = ini.readKeys(job.section, job.keys);
            if (ini.readFailures() > failed) job.error = ini.readFailure();
            break;
        }
        case Kind::WriteKeeping: {
            QStringList keys;
            for (const auto& kv : job.values)
                keys << kv.first;
            const int failed = ini.readFailures();
            const std::map<QString, QString> now = ini.readKeys(job.section, keys);
            // A file that kept changing tells nothing of who stored what: every key is written.
            if (ini.readFailures() == failed) {
                Values kept;
                // A key is left out only when the file and `known` both have it, the file's value
                // is not empty and the two differ. With 07 known and 09 asked, a file holding 12
                // keeps 12, while one holding 07 gets 09.
                for (const auto& kv : job.values) {
                    const auto inFile = now.find(kv.first);
                    const auto seen = job.known.find(kv.first);
                    const bool storedElsewhere = inFile != now.end() && seen != job.known.end() &&
                                                 !inFile->second.isEmpty() &&
                                                 inFile->second != seen->second;
                    if (!storedElsewhere) kept.push_back(kv);
                }
                // written() then reports only the keys that were passed on for writing.
                job.values = std::move(kept);
            }
            ini.writeStrings(job.section, job.values);
            break;
        }
        case Kind::Write:
            ini.writeStrings(job.section, job.values);
            break;
        case Kind::Append:
            job.error = unitrecord::append(job.path, job.record);
            break;
        }
    } catch (const std::exception& e) {
        job.error = QString::fromLocal8Bit(e.what());
    }
}

void SettingsWriter::deliver() {
    std::vector<Job> done;
    {
        std::lock_guard<std::mutex> g(lock_);
        // Taken out under the lock, sent without it: a handler may ask another job, and ask()
        // locks the same mutex, which is not recursive.
        done.swap(done_);
        deliveryPosted_ = false;
    }
    for (const Job& job : done) {
        ++reported_;
        switch (job.kind) {
        case Kind::Write:
        case Kind::WriteKeeping:
            emit written(job.id, job.section, job.values, job.error);
            break;
        case Kind::Append:
            emit appended(job.id, job.record, job.error);
            break;
        case Kind::Read:
            emit readDone(job.id, job.read, job.error);
            break;
        }
    }
}

void SettingsWriter::finish() {
    if (!held_.empty()) releaseHeld();
    // Handlers run by deliver() may ask further jobs, so the test is repeated until each job has
    // been reported.
    while (busy()) {
        {
            std::unique_lock<std::mutex> g(lock_);
            idle_.wait(g, [this] { return queue_.empty() && !running_; });
        }
        // Called directly, since the event loop may no longer run. A deliver() still queued from
        // the worker finds the list empty and sends nothing.
        deliver();
    }
}
