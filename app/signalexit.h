// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Ends the program in order on SIGTERM, SIGINT and SIGHUP (a kill, Ctrl+C, a logout or a
// closed terminal). The first of them reaches the event loop as `received`, whose handler saves
// and quits; any further one ends the process at once, with status 128 + its number, even while
// that handler runs, removing first a file that a save was writing (see
// signalexit::setUnfinishedFile). The handlers are put in place by signalexit::install at the
// first line of main, before any window or message box; a signal that comes before this object
// exists waits for it. One instance per process; the handlers stay until it is destroyed.
#include <QObject>

class QSocketNotifier;

class SignalExit : public QObject {
    Q_OBJECT
public:
    explicit SignalExit(QObject* parent = nullptr);
    ~SignalExit() override;
    SignalExit(const SignalExit&) = delete;
    SignalExit& operator=(const SignalExit&) = delete;

    // False when the handlers could not be put in place (the signals then act as by default).
    bool installed() const { return notifier_ != nullptr; }

signals:
    void received(int signo);

private:
    void readSignal();
    QSocketNotifier* notifier_ = nullptr;
};

namespace signalexit {
// Puts the handlers of SIGTERM, SIGINT and SIGHUP in place and ignores the write signals (see
// ignoreWriteSignals). Called once, from the main thread, first thing in main; false when it
// could not (the signals then act as by default).
bool install();
// The first signal received, or 0.
int received();
// Makes a failed write an error to report instead of a death: SIGXFSZ (a file-size limit)
// and SIGPIPE (a reader that left) are ignored for the whole process. Each program's main
// calls it first, before anything is written.
void ignoreWriteSignals();
// The temporary file a save is writing, removed if a signal ends the process before the save
// does (at most one at a time; a longer path is not kept). clearUnfinishedFile once it is
// renamed or removed.
void setUnfinishedFile(const char* path);
void clearUnfinishedFile();
} // namespace signalexit
