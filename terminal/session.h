// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The terminal's session on an open line, without widgets: receiving within a time budget,
// the queue of what goes out (typed keys, pastes, files), logging what arrives, the modem
// lines, and waiting for a lost device to return. It reports through signals; the window
// shows what they say.
#include <QByteArray>
#include <QObject>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "terminal/filesender.h"
#include "terminal/logwriter.h"
#include "terminal/portopener.h"

class TCom;
class QSocketNotifier;
class QTimer;

namespace terminal {

class Session : public QObject {
    Q_OBJECT
public:
    // Time taken per receive call at most: a stream that never pauses leaves the rest for
    // the next call, so typing, Disconnect and page changes stay responsive.
    static constexpr int RxBudgetMs = 5;
    // Bytes of a paste or file tried per tick at most (the line's readiness is checked
    // before each).
    static constexpr int PastePerTick = 4096;
    // ...and time taken per tick at most: between ticks the window's thread is free for
    // everything else, a screen reader's questions among them, however long a send runs.
    static constexpr int PumpBudgetMs = 2;
    // Bytes of a sent file read at a time.
    static constexpr int FileChunk = 16384;
    // How often a lost device's path is looked at while waiting for it to return.
    static constexpr int ReconnectIntervalMs = 300;
    // A lost network port's server is tried (by opening it, off the window's thread) at most
    // this often.
    static constexpr int NetRetryMs = 1000;

    explicit Session(TCom& com, QObject* parent = nullptr);
    ~Session() override;

    // ---- The line --------------------------------------------------------------------------
    // Opens the line as the serial component is set up; false when it does not open (the
    // component says why) or not yet (checking()). Modem lines given are set where the line
    // has them (a network port's by its connect, off this thread). The look for programs holding
    // the device runs on another thread (PortOpener); when it takes longer than
    // PortOpener::lookWaitMs, open() returns false with checking() true, and openFinished() tells
    // the outcome later.
    bool open(std::optional<bool> dtr = std::nullopt, std::optional<bool> rts = std::nullopt);
    // A look for holders is under way; close() ends it.
    bool checking() const { return opener_->checking(); }
    // Runs `send` (typed keys, a paste, a file) once the line is open: at once when it is;
    // while checking(), after the look, in the order given and right after openFinished(true).
    // False (and `send` never runs) when the line is neither open nor being opened. A look
    // that ends without an open drops what waited for it (openFinished(false) comes, and the
    // component says why); close() drops it too and says so.
    bool whenOpen(std::function<void()> send);
    // Shows what already arrived (unless the line is lost), ends a file send, drops the rest
    // of a paste and what waited for the open, and closes the line. Returns the words of what
    // it ended (" - sending NAME stopped after N of M bytes", " - what waited for the port
    // was not sent"), empty when nothing was going or waiting.
    QString close();
    bool isOpen() const { return open_; }
    // Reads what arrived, for at most RxBudgetMs; reports a lost line.
    void receive();
    // Received characters reported so far that a view shows (all but CR and NUL).
    std::uint64_t charsShown() const { return charsShown_; }

    // ---- Sending ---------------------------------------------------------------------------
    // Typed bytes: out at once, after any paste still going. Refused (false, with a message)
    // while a file goes out, so that no key lands inside the file's bytes.
    bool type(const QByteArray& bytes);
    // Queues a paste to go out in the background; refused as type() during a file send.
    bool paste(const QByteArray& bytes);
    // Starts sending a file in the background; false with fileError() set when it cannot be
    // read.
    bool sendFile(const QString& path);
    // Ends a file send; the words that say how far it got (empty when none was running).
    QString stopFile();
    bool sendingFile() const { return file_.isOpen(); }
    const FileSender& file() const { return file_; }
    // Bytes of the queue not yet sent (a paste, or the file's current piece).
    bool queueBusy() const;
    // The send's progress for the status bar.
    QString progressText() const;

    // ---- Logging ---------------------------------------------------------------------------
    bool startLog(const QString& path);
    void stopLog();
    const LogWriter& log() const { return log_; }
    // Writes `bytes` to `path` in place, without blocking (a FIFO, a device node); reports
    // the outcome with saved() or a message.
    bool writeInPlace(const QString& path, const QByteArray& bytes, QString* error);

    // ---- Modem lines ------------------------------------------------------------------------
    // The line's modem bits (TIOCM_*), -1 for a closed line or one without modem lines. A
    // change a network port's server has not answered yet shows as asked.
    int modemLines() const;
    // A local port's line switches at once: false when it could not. A network port's server
    // is asked without waiting (false when it cannot be): modemLinesChanged() comes with its
    // answer, or after NetLine::ControlAnswerMs without one, and message() says why a change
    // was not made.
    bool setDtr(bool on);
    bool setRts(bool on);

    // ---- Reconnecting ----------------------------------------------------------------------
    // Looks for the lost device every ReconnectIntervalMs (reconnectDue()) until stopped. A
    // network port is tried by opening it again, at most every NetRetryMs: no connection is
    // made that the line is not used on (a server may give the line to each new connection).
    void waitForDevice();
    void stopWaiting();
    bool waiting() const;

signals:
    // Bytes as they arrived; they refer to the session's read buffer: copy what is kept.
    void received(const QByteArray& bytes);
    // Bytes that went out, in order: what an echo shows.
    void sent(const QByteArray& bytes);
    // The line was lost; `sendEnd` as close() returns. The session is closed already.
    void lineLost(const QString& sendEnd);
    // The file send's progress changed (at most four times a second).
    void progress(const QString& text);
    void message(const QString& text);
    // The log stopped on a failure; log() says where and why.
    void logFailed();
    // An in-place save ended: empty `error` when every byte went out.
    void saved(const QString& path, const QString& error);
    // Waiting for a device: time to look whether it is back.
    void reconnectDue();
    // An open that was checking() ended: opened, or not (the component says why).
    void openFinished(bool opened);
    // A network port's server answered a modem-line change, or let the time for it pass.
    void modemLinesChanged();

private:
    void setUpOpened();
    void lookDone(bool opened);
    void pump();
    void fileReadable();
    void finishFile();
    void logWritable();
    void failLog();
    void saveWritable();
    bool feedSave();
    void lost();
    void reconnectTick();
    bool changeModemLine(bool dtr, bool on);
    void takeModemAnswers();

    TCom& com_;
    bool open_ = false;
    PortOpener* opener_ = nullptr;
    std::optional<bool> dtr_, rts_;              // modem lines to set once the look under way ends
    std::vector<std::function<void()>> waiting_; // sends for the line being opened, in order
    // Changes of a network port's modem line asked and not yet answered, the last one's value.
    struct AskedLine {
        int pending = 0;
        bool on = false;
    } dtrAsked_, rtsAsked_;
    QTimer* modemTimer_ = nullptr; // when the oldest of them counts as not answered
    QSocketNotifier* rx_ = nullptr;
    QTimer* pumpTimer_ = nullptr;
    QTimer* progressTimer_ = nullptr;
    QTimer* reconnectTimer_ = nullptr;
    qint64 lastNetTry_ = 0; // when reconnectDue() last came for a network port (ms since epoch)
    QByteArray queue_;
    int pos_ = 0;
    // The queue holds a piece of the file (not what was left of a paste when it started).
    bool queueFromFile_ = false;
    // Bytes of the file that went out; a byte a write failed for is not among them.
    std::int64_t fileSent_ = 0;
    bool timeOutShown_ = false;
    std::uint64_t charsShown_ = 0;
    FileSender file_;
    QSocketNotifier* fileNotifier_ = nullptr;
    LogWriter log_;
    QSocketNotifier* logNotifier_ = nullptr;
    LogWriter save_;
    QSocketNotifier* saveNotifier_ = nullptr;
    QByteArray saveBytes_; // the view being saved in place; saveAt_ bytes handed on
    qsizetype saveAt_ = 0;
};

} // namespace terminal
