// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The window's writes of the settings file, its appends to the record of units and its
// readings of a settings file that another program changed, run on a thread of their own,
// one after the other in the order they were asked: the window never waits for another
// writer's turn (IniFile::kLockWaitMs), for a file that keeps changing or for the record's
// lock. Each job's outcome comes back on the thread that owns the writer as a signal, in the
// order the jobs ran. No widgets.
//
// Nothing asked is lost: finish() waits for every job asked so far and sends their signals
// before it returns; the destructor calls it. A job under way when a second signal ends the
// process leaves the file as it was (IniFile replaces it whole or not at all).
#include <QObject>
#include <QString>
#include <QStringList>
#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "config/unitrecord.h"

class IniFile;

class SettingsWriter : public QObject {
    Q_OBJECT
public:
    using Values = std::vector<std::pair<QString, QString>>;

    explicit SettingsWriter(const QString& iniPath, QObject* parent = nullptr);
    ~SettingsWriter() override;
    SettingsWriter(const SettingsWriter&) = delete;
    SettingsWriter& operator=(const SettingsWriter&) = delete;

    // Each returns the job's number, which its signal carries.
    // Sets `values` in `section` in one replacement of the file (IniFile::writeStrings).
    quint64 write(const QString& section, const Values& values);
    // As write(), but a key that the file holds, with another value than `known` gives for it,
    // keeps the file's value: another program stored it after the window last looked.
    quint64 writeKeeping(const QString& section, const Values& values,
                         const std::map<QString, QString>& known);
    // Appends `record` to the record of units at `path`.
    quint64 append(const QString& path, const unitrecord::Record& record);
    // Reads `keys` of `section` as one steady reading of the file finds them.
    quint64 read(const QString& section, const QStringList& keys);

    // Waits for every job asked so far, and for the jobs their signals ask in turn, and sends
    // their signals. Blocks the calling thread: for the end of the program, once the event
    // loop is done.
    void finish();
    // Whether a job asked has not yet had its signal.
    bool busy() const { return asked_ != reported_; }

    // While one exists, the writes asked go out as one write a section when the last such
    // batch ends: a handler that sets several keys replaces the file once and reports one
    // failure.
    class Batch {
    public:
        explicit Batch(SettingsWriter& writer) : writer_(writer) { ++writer_.batches_; }
        ~Batch() {
            if (--writer_.batches_ == 0) writer_.releaseHeld();
        }
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

    private:
        SettingsWriter& writer_;
    };

signals:
    // `values` as written (for writeKeeping, the keys that were); `error` empty when they were
    // written, else why none was ("Unable to write to PATH (...)").
    void written(quint64 job, const QString& section, const Values& values, const QString& error);
    // `error` empty when the line was appended.
    void appended(quint64 job, const unitrecord::Record& record, const QString& error);
    // The keys the file holds among those asked; `error` says why nothing could be read (the
    // file kept changing), with no values.
    void readDone(quint64 job, const std::map<QString, QString>& values, const QString& error);

private:
    enum class Kind { Write, WriteKeeping, Append, Read };
    struct Job {
        quint64 id = 0;
        Kind kind = Kind::Write;
        QString section;
        Values values;
        std::map<QString, QString> known;
        QStringList keys;
        QString path;
        unitrecord::Record record;
        // The outcome, set on the worker.
        QString error;
        std::map<QString, QString> read;
    };
    quint64 ask(Job job);
    void releaseHeld();
    void run();
    void runJob(Job& job, IniFile& ini);
    // Sends the signals of the jobs done.
    void deliver();

    const QString path_;
    quint64 next_ = 1;
    quint64 asked_ = 0;
    quint64 reported_ = 0;
    int batches_ = 0;
    std::vector<Job> held_;

    std::mutex lock_;
    std::condition_variable wake_; // a job was queued, or the writer ends
    std::condition_variable idle_; // the queue ran empty
    std::deque<Job> queue_;        // asked, not yet run
    std::vector<Job> done_;        // run, signal not yet sent
    bool running_ = false;         // a job is under way
    bool deliveryPosted_ = false;
    bool stop_ = false;
    std::thread thread_;
};
