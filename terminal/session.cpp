// SPDX-License-Identifier: GPL-3.0-or-later
#include "terminal/session.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QSocketNotifier>
#include <QTimer>
#include <algorithm>
#include <sys/ioctl.h>

#include "serial/ComV5.h"
#include "serial/netline.h"
#include "serial/netport.h"
#include "terminal/portopener.h"

namespace terminal {

Session::Session(TCom& com, QObject* parent) : QObject(parent), com_(com) {
    pumpTimer_ = new QTimer(this);
    pumpTimer_->setObjectName("PasteTimer");
    pumpTimer_->setTimerType(Qt::PreciseTimer);
    // Each tick sends at most PastePerTick bytes, so this interval and that limit together cap the
    // speed of pastes and files.
    pumpTimer_->setInterval(5);
    connect(pumpTimer_, &QTimer::timeout, this, &Session::pump);
    progressTimer_ = new QTimer(this);
    progressTimer_->setObjectName("SendProgressTimer");
    progressTimer_->setInterval(250);
    connect(progressTimer_, &QTimer::timeout, this, [this] { emit progress(progressText()); });
    reconnectTimer_ = new QTimer(this);
    reconnectTimer_->setObjectName("ReconnectTimer");
    reconnectTimer_->setInterval(ReconnectIntervalMs);
    connect(reconnectTimer_, &QTimer::timeout, this, &Session::reconnectTick);
    modemTimer_ = new QTimer(this);
    modemTimer_->setObjectName("ModemAnswerTimer");
    modemTimer_->setSingleShot(true);
    connect(modemTimer_, &QTimer::timeout, this, [this] {
        // If the line turns out lost here, receive() closes the session, and takeModemAnswers()
        // then returns at once.
        receive(); // an answer that came meanwhile, before the time is up
        takeModemAnswers();
    });
    opener_ = new PortOpener(com_, this);
    connect(opener_, &PortOpener::finished, this, &Session::lookDone);
}

Session::~Session() {
    // A check still under way needs no care here: the opener is a child object and cancels it in
    // its own destructor.
    if (open_) close();
}

// False means failed or still checking; in the second case openFinished() brings the outcome. The
// wanted line states are kept in members because setUpOpened() may run only then, from lookDone().
bool Session::open(std::optional<bool> dtr, std::optional<bool> rts) {
    close();
    dtr_ = dtr;
    rts_ = rts;
    if (opener_->open(dtr, rts) != PortOpener::Result::Opened) return false;
    setUpOpened();
    return true;
}

void Session::lookDone(bool opened) {
    std::vector<std::function<void()>> waiting;
    // The list is taken out first, since a listener or one of the sends may call close() or
    // whenOpen(), which change waiting_ while this loop runs.
    waiting.swap(waiting_);
    if (opened) setUpOpened();
    emit openFinished(opened);
    // open_ is tested anew for each send, as the one before may have lost the line. After a failed
    // open the sends are dropped unrun.
    for (const auto& send : waiting)
        if (open_) send();
}

// True means sent now or kept until the check ends; false means no open is under way and `send`
// will not be run.
bool Session::whenOpen(std::function<void()> send) {
    if (open_) {
        send();
        return true;
    }
    if (!checking()) return false;
    waiting_.push_back(std::move(send));
    return true;
}

void Session::setUpOpened() {
    open_ = true;
    rx_ = new QSocketNotifier(com_.handle(), QSocketNotifier::Read, this);
    connect(rx_, &QSocketNotifier::activated, this, &Session::receive);
    // A network port's were asked by its connect, off this thread; answers that come later are
    // taken with the reading.
    if (!isNetPortName(com_.devicePath(com_.getPortName())) && com_.comModemLines() >= 0) {
        // In the component's codes 5 and 6 switch DTR on and off, 3 and 4 do the same for RTS. An
        // unset optional leaves its line alone.
        if (dtr_) com_.CtrlFlowLines(*dtr_ ? 5 : 6);
        if (rts_) com_.CtrlFlowLines(*rts_ ? 3 : 4);
    }
    // A network port may hold bytes that came during the open, with no news on its socket.
    QTimer::singleShot(0, this, &Session::receive);
}

// Returns the text about what was cut short, a file or waiting sends, for the caller to add to its
// message; empty when nothing was.
QString Session::close() {
    stopWaiting();
    opener_->cancel();
    const QString dropped =
        waiting_.empty()
            ? QString()
            : QCoreApplication::translate("terminal", " - what waited for the port was not sent");
    waiting_.clear();
    // A lost line is not read again: receive() would see the loss and call lost(), which calls
    // close() again.
    if (open_ && !com_.lineLost()) {
        // What arrived is shown before the line closes.
        const bool wasOpen = open_;
        receive();
        // The final read may discover the loss. lost() has then run a nested close() and sent its
        // signal, so only the text about waiting sends is left to return.
        if (wasOpen && !open_) return dropped; // lost meanwhile: already closed
    }
    const QString sendEnd = stopFile() + dropped;
    open_ = false;
    if (rx_) {
        // Off before the descriptor closes; deleted later, as this may run from its signal.
        rx_->setEnabled(false);
        rx_->deleteLater();
        rx_ = nullptr;
    }
    // Whatever of a paste was not yet sent is dropped with the connection, and so are modem-line
    // answers still awaited.
    pumpTimer_->stop();
    modemTimer_->stop();
    dtrAsked_ = {};
    rtsAsked_ = {};
    queue_.clear();
    pos_ = 0;
    // This is reached even when no connection was open, as open() begins with close().
    com_.comClose();
    return sendEnd;
}

// Reads until the line is empty or RxBudgetMs is used up, so a fast sender cannot freeze the
// window. The read notifier fires again as long as the descriptor has unread bytes.
void Session::receive() {
    if (!open_) return;
    static char buf[65536];
    QElapsedTimer budget;
    budget.start();
    do {
        const int n = com_.comRxBytes(buf, sizeof buf);
        if (n <= 0) break;
        if (log_.isOpen()) {
            // A failed write has already closed the log, so later rounds skip it. The report is
            // posted so that its listeners do not run in the middle of this loop.
            if (!log_.write(buf, static_cast<std::size_t>(n)))
                QTimer::singleShot(0, this, &Session::failLog);
            else if (log_.pending() && !logNotifier_) {
                logNotifier_ = new QSocketNotifier(log_.fd(), QSocketNotifier::Write, this);
                connect(logNotifier_, &QSocketNotifier::activated, this, &Session::logWritable);
            }
        }
        std::uint64_t shown = 0;
        // Carriage returns and NULs are not counted as shown: "ok" followed by CR and LF adds 3.
        for (int i = 0; i < n; ++i)
            shown += buf[i] != '\r' && buf[i] != '\0';
        charsShown_ += shown;
        // The array wraps the static buffer without copying it. Its bytes hold only during this
        // emit, because the next read overwrites them; a listener that keeps them needs its own
        // copy.
        emit received(QByteArray::fromRawData(buf, n));
    } while (open_ && budget.elapsed() < RxBudgetMs);
    // The loss is acted on after the loop, so bytes that came before it have already been passed
    // on.
    if (open_ && com_.lineLost()) {
        lost();
        return;
    }
    if (dtrAsked_.pending > 0 || rtsAsked_.pending > 0) takeModemAnswers();
    // Bytes held back at a network port's start (a refusal may follow them) come out later,
    // with no news on the socket meanwhile.
    if (const int held = open_ ? com_.comRxHeldMs() : 0)
        QTimer::singleShot(held, this, &Session::receive);
}

// The file is stopped first to get its text; the stopFile() inside close() then finds nothing to
// stop. The signal comes last, so listeners see a closed session and may open it again.
void Session::lost() {
    const QString sendEnd = stopFile();
    close();
    emit lineLost(sendEnd);
}

// ---- Sending ------------------------------------------------------------------------------

bool Session::queueBusy() const {
    return pos_ < queue_.size();
}

// False means the keys were refused: no connection, or a file is being sent. True does not promise
// that each character went out; sent() carries those that did.
bool Session::type(const QByteArray& bytes) {
    if (!open_) return false;
    if (file_.isOpen()) {
        emit message(QCoreApplication::translate(
                         "terminal", "Sending %1 - keys are not sent meanwhile; Esc stops it")
                         .arg(file_.fileName()));
        return false;
    }
    // Sending directly here would put the keys in the middle of the paste.
    if (queueBusy()) {
        // A paste is still going out: these bytes follow it.
        queue_.append(bytes);
        return true;
    }
    QByteArray out;
    for (char c : bytes) {
        const int r = com_.comTxChar(c);
        if (r == 1) out.append(c);
        // What got through is reported before lost() closes the session. The result is still true,
        // as the keys were accepted.
        if (com_.lineLost()) {
            if (!out.isEmpty()) emit sent(out);
            lost();
            return true;
        }
        if (r == -5)
            emit message(
                QCoreApplication::translate("terminal", "Transmit time-out - character not sent"));
    }
    if (!out.isEmpty()) emit sent(out);
    return true;
}

bool Session::paste(const QByteArray& bytes) {
    if (!open_ || bytes.isEmpty()) return false;
    if (file_.isOpen()) {
        emit message(QCoreApplication::translate(
                         "terminal", "Sending %1 - a paste is not sent meanwhile; Esc stops it")
                         .arg(file_.fileName()));
        return false;
    }
    // With everything sent, the old bytes are dropped; otherwise the new paste is added behind the
    // one still going out.
    if (!queueBusy()) {
        queue_.clear();
        pos_ = 0;
    }
    queue_.append(bytes);
    timeOutShown_ = false;
    pumpTimer_->start();
    pump(); // the first bytes go out at once
    return true;
}

// A paste still queued goes out before the file. Its bytes do not count in fileSent_, because
// queueFromFile_ turns true only with the first piece of the file.
bool Session::sendFile(const QString& path) {
    if (file_.isOpen() || !open_) return false;
    if (!file_.open(path)) return false;
    fileSent_ = 0;
    if (file_.isStream()) {
        fileNotifier_ = new QSocketNotifier(file_.fd(), QSocketNotifier::Read, this);
        // It stays off until pump() has emptied the queue. Left on, it would fire again and again
        // for bytes nobody reads yet, and fileReadable() would replace a queue not yet sent.
        fileNotifier_->setEnabled(false);
        connect(fileNotifier_, &QSocketNotifier::activated, this, &Session::fileReadable);
    }
    timeOutShown_ = false;
    emit progress(progressText());
    progressTimer_->start();
    pumpTimer_->start();
    pump();
    return true;
}

void Session::fileReadable() {
    // The stream has bytes (or its writer left): take the next piece and send it.
    fileNotifier_->setEnabled(false);
    queue_ = file_.next(FileChunk);
    pos_ = 0;
    queueFromFile_ = true;
    // Nothing read although the stream would not block means it has ended or failed; finishFile()
    // tells which from the error. If it would block, pump() below finds an empty queue and
    // switches the notifier on again.
    if (!file_.wouldBlock() && queue_.isEmpty()) {
        finishFile();
        return;
    }
    pumpTimer_->start();
    pump();
}

// Sends from the queue, refilling it from a regular file, until the line takes no more,
// PastePerTick characters were tried or the time is up. What is left waits for the next tick.
void Session::pump() {
    int tried = 0;
    QByteArray out;
    QElapsedTimer budget;
    budget.start();
    // The clock is read only when `tried` is 63, 127, 191 and so on, which keeps its cost off the
    // other characters.
    while (open_ && tried < PastePerTick && com_.comTxReady() &&
           (tried % 64 != 63 || budget.elapsed() < PumpBudgetMs)) {
        if (pos_ >= queue_.size()) {
            // A stream is read only when it says it has bytes (below).
            if (!file_.isOpen() || file_.isStream()) break;
            queue_ = file_.next(FileChunk);
            pos_ = 0;
            queueFromFile_ = true;
            // An empty piece means the end of the file or an error; the code after the loop tells
            // them apart.
            if (queue_.isEmpty()) break;
        }
        // The position moves on before the result is known, so a character that times out is
        // skipped, not tried again.
        const char c = queue_.at(pos_++);
        const int r = com_.comTxChar(c);
        ++tried;
        if (r == 1) {
            out.append(c);
            if (queueFromFile_) ++fileSent_;
        }
        if (com_.lineLost()) {
            if (!out.isEmpty()) emit sent(out);
            lost();
            return;
        }
        // Reported once per paste or file; otherwise a blocked line would bring a message for each
        // character.
        if (r == -5 && !timeOutShown_) {
            timeOutShown_ = true;
            emit message(
                QCoreApplication::translate("terminal", "Transmit time-out - character not sent"));
        }
    }
    if (!out.isEmpty()) emit sent(out);
    // With bytes left the timer keeps running and brings the next tick; after a close there is
    // nothing more to do.
    if (queueBusy() || !open_) return;
    if (file_.isOpen()) {
        if (file_.isStream() && !file_.atEnd()) {
            // Sleep until the stream has more.
            pumpTimer_->stop();
            fileNotifier_->setEnabled(true);
            return;
        }
        // A regular file with more to read also leaves the timer running, and the next tick
        // fetches the piece.
        if (!file_.atEnd() && file_.error().isEmpty()) return;
        finishFile();
        return;
    }
    pumpTimer_->stop();
    queue_.clear();
    pos_ = 0;
}

void Session::finishFile() {
    // Name, error and count are copied first, since stopFile() closes the file and sets the count
    // to zero. Its own "stopped" text is not used here.
    const QString name = file_.fileName();
    const QString error = file_.error();
    const auto done = fileSent_;
    stopFile();
    if (error.isEmpty())
        emit message(
            QCoreApplication::translate("terminal", "Sent %1: %2 bytes").arg(name).arg(done));
    else
        emit message(
            QCoreApplication::translate("terminal", "Sending %1 stopped after %2 bytes: %3")
                .arg(name)
                .arg(done)
                .arg(error));
}

QString Session::progressText() const {
    return sendProgressText(file_.fileName(), fileSent_, file_.size());
}

// Ends the sending whether finished or not and clears the queue with it. Without a file it returns
// empty and touches nothing, so a paste under way goes on.
QString Session::stopFile() {
    if (!file_.isOpen()) return QString();
    const std::int64_t sent = fileSent_;
    const QString text =
        file_.size() > 0
            ? QCoreApplication::translate("terminal", " - sending %1 stopped after %2 of %3 bytes")
                  .arg(file_.fileName())
                  .arg(sent)
                  .arg(file_.size())
            : QCoreApplication::translate("terminal", " - sending %1 stopped after %2 bytes")
                  .arg(file_.fileName())
                  .arg(sent);
    if (fileNotifier_) {
        fileNotifier_->setEnabled(false);
        fileNotifier_->deleteLater();
        fileNotifier_ = nullptr;
    }
    file_.close();
    fileSent_ = 0;
    progressTimer_->stop();
    queue_.clear();
    pos_ = 0;
    queueFromFile_ = false;
    pumpTimer_->stop();
    return text;
}

// ---- Logging and saving -------------------------------------------------------------------

bool Session::startLog(const QString& path) {
    return log_.open(path);
}

void Session::stopLog() {
    if (logNotifier_) {
        logNotifier_->setEnabled(false);
        logNotifier_->deleteLater();
        logNotifier_ = nullptr;
    }
    log_.close();
}

void Session::logWritable() {
    if (!log_.flush()) {
        failLog();
        return;
    }
    // Once nothing is kept, the notifier has to go: a descriptor ready for writing would wake the
    // event loop without pause.
    if (!log_.pending() && logNotifier_) {
        logNotifier_->setEnabled(false);
        logNotifier_->deleteLater();
        logNotifier_ = nullptr;
    }
}

void Session::failLog() {
    // The call may be a posted one that comes late: by then a new log may be open, which must not
    // be stopped.
    if (log_.isOpen() || log_.error().isEmpty()) return;
    stopLog();
    emit logFailed();
}

// True means written or still under way; saved() tells the end and may come before this returns.
// On false, `error` is filled in, so it must not be null.
bool Session::writeInPlace(const QString& path, const QByteArray& bytes, QString* error) {
    if (save_.isOpen()) {
        *error = QCoreApplication::translate("terminal", "a save to %1 is still going")
                     .arg(save_.path());
        return false;
    }
    saveBytes_ = bytes;
    saveAt_ = 0;
    if (!save_.open(path, true) || !feedSave()) {
        *error = save_.error();
        save_.close();
        saveBytes_.clear();
        return false;
    }
    // Everything was taken at once, so no notifier is needed.
    if (!save_.pending() && saveAt_ == saveBytes_.size()) {
        const QString done = save_.path();
        save_.close();
        saveBytes_.clear();
        emit saved(done, QString());
        return true;
    }
    saveNotifier_ = new QSocketNotifier(save_.fd(), QSocketNotifier::Write, this);
    connect(saveNotifier_, &QSocketNotifier::activated, this, &Session::saveWritable);
    return true;
}

bool Session::feedSave() {
    // The writer is handed the next piece once the reader has taken the last: what waits for
    // a slow reader is one piece, not the whole rest of a large view.
    constexpr qsizetype kPiece = 64 * 1024;
    // 150000 bytes go as pieces of 65536, 65536 and 18928. saveAt_ counts what the writer
    // accepted, part of which it may still be keeping.
    while (!save_.pending() && saveAt_ < saveBytes_.size()) {
        const qsizetype n = std::min(kPiece, saveBytes_.size() - saveAt_);
        if (!save_.write(saveBytes_.constData() + saveAt_, static_cast<std::size_t>(n)))
            return false;
        saveAt_ += n;
    }
    return true;
}

void Session::saveWritable() {
    // Kept bytes go first, then new pieces. The save ends only when neither is left, or on a
    // failure.
    const bool ok = save_.flush() && feedSave();
    if (ok && (save_.pending() || saveAt_ < saveBytes_.size())) return;
    saveNotifier_->setEnabled(false);
    saveNotifier_->deleteLater();
    saveNotifier_ = nullptr;
    // Path and error are taken before the writer is closed, and the signal comes last, so a
    // listener can start the next save right away.
    const QString path = save_.path();
    const QString error = ok ? QString() : save_.error();
    save_.close();
    saveBytes_.clear();
    emit saved(path, error);
}

// ---- Modem lines and reconnecting ---------------------------------------------------------

int Session::modemLines() const {
    int bits = open_ ? com_.comModemLines() : -1;
    if (bits < 0) return bits;
    if (dtrAsked_.pending > 0) bits = dtrAsked_.on ? bits | TIOCM_DTR : bits & ~TIOCM_DTR;
    if (rtsAsked_.pending > 0) bits = rtsAsked_.on ? bits | TIOCM_RTS : bits & ~TIOCM_RTS;
    return bits;
}

bool Session::setDtr(bool on) {
    return changeModemLine(true, on);
}

bool Session::setRts(bool on) {
    return changeModemLine(false, on);
}

bool Session::changeModemLine(bool dtr, bool on) {
    const int r = com_.comAskModemLine(dtr ? (on ? 5 : 6) : (on ? 3 : 4));
    // Zero means the change was asked for and its answer is still to come. Otherwise it is settled
    // already, and 1 is success.
    if (r != 0) {
        QTimer::singleShot(0, this, &Session::receive);
        return r == 1;
    }
    // Asked of a network port's server: its answer comes with what the line receives.
    AskedLine& asked = dtr ? dtrAsked_ : rtsAsked_;
    // Asking for on and then off leaves pending at 2 and `on` false; the first answer lowers it to
    // 1, and the line still shows as off.
    ++asked.pending;
    asked.on = on;
    // A timer already running belongs to an earlier request, whose deadline must not be pushed
    // back. The extra millisecond makes it fire after the deadline, not just before.
    if (!modemTimer_->isActive()) modemTimer_->start(std::max(0, com_.comModemAnswerDueMs()) + 1);
    return true;
}

void Session::takeModemAnswers() {
    if (!open_) return;
    const std::vector<TCom::ModemChange> changes = com_.comModemChanges();
    for (const TCom::ModemChange& c : changes) {
        const bool dtr = c.code == 5 || c.code == 6;
        AskedLine& asked = dtr ? dtrAsked_ : rtsAsked_;
        // The guard keeps the count from going below zero when a change is reported that is no
        // longer counted here.
        if (asked.pending > 0) --asked.pending;
        if (c.taken) continue;
        emit message(QCoreApplication::translate("terminal", "%1 could not be changed - %2")
                         .arg(dtr ? "DTR" : "RTS",
                              c.answered ? QCoreApplication::translate(
                                               "terminal", "the server did not switch it")
                                         : QCoreApplication::translate(
                                               "terminal", "the server did not answer within %1 s")
                                               .arg(NetLine::ControlAnswerMs / 1000)));
    }
    // Negative means no answer is awaited any more; otherwise the timer is set for the next
    // deadline.
    const int due = com_.comModemAnswerDueMs();
    if (due >= 0)
        modemTimer_->start(due + 1);
    else
        modemTimer_->stop();
    if (!changes.empty()) {
        // What the line received while the answers were taken, with no news on its socket.
        QTimer::singleShot(0, this, &Session::receive);
        emit modemLinesChanged();
    }
}

void Session::waitForDevice() {
    // Only a fresh wait sets the time, so the first network retry comes a full NetRetryMs later.
    // Repeated calls during a wait do not push it back.
    if (!reconnectTimer_->isActive() && !opener_->checking())
        lastNetTry_ = QDateTime::currentMSecsSinceEpoch();
    reconnectTimer_->start();
}

void Session::stopWaiting() {
    reconnectTimer_->stop();
}

// A local port's tick is passed on each time. For a network port each try is a real connect, so
// tries are spaced NetRetryMs apart and do not overlap.
void Session::reconnectTick() {
    if (!isNetPortName(com_.devicePath(com_.getPortName()))) {
        emit reconnectDue();
        return;
    }
    // The open is the look: it runs off this thread, and a line it gets is used.
    if (opener_->checking()) return;
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    // If the system clock is set back, now is below lastNetTry_ and the try goes ahead, instead of
    // waiting until the clock has caught up.
    if (lastNetTry_ != 0 && now - lastNetTry_ < NetRetryMs && now >= lastNetTry_) return;
    lastNetTry_ = now;
    emit reconnectDue();
}

bool Session::waiting() const {
    return reconnectTimer_->isActive();
}

} // namespace terminal
