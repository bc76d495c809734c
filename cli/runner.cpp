// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/runner.h"

#include <QCoreApplication>
#include <cerrno>
#include <cstdio>
#include <ctime>
#include <sys/ioctl.h>

#include "app/printable.h"
#include "cli/pacing.h"
#include "cli/progress.h"
#include "terminal/shownreason.h"
#include "test/autocycle.h"

namespace cli {

namespace {

// Sends a setup upload, a test command or a cycle of commands over a serial line, each step at its
// due time. Runner reaches time and line only through Clock and Port; the two classes here are the
// ones it uses when none are handed in. An upload keeps the port open from the first step to the
// last, while test and cycle go through transmit, which opens and closes it for each command.
// Results and failures pass through printLine, which keeps the last message in English for upload
// to hand to uploadEnded.
class SystemClock : public Clock {
public:
    long long nowMs() override {
        timespec ts{};
        // The monotonic clock does not jump when the time of day is set, and sleepUntil uses the
        // same one, so the times of both can be compared. 2 s and 500000000 ns give 2500.
        clock_gettime(CLOCK_MONOTONIC, &ts);
        return static_cast<long long>(ts.tv_sec) * 1000 + ts.tv_nsec / 1000000;
    }
    bool sleepUntil(long long ms) override {
        // The reverse split: 2500 ms become 2 s and 500000000 ns. The time is absolute, so
        // sleeping again after a signal does not lengthen the wait, and a time already past
        // returns at once.
        const timespec due{static_cast<time_t>(ms / 1000), static_cast<long>(ms % 1000) * 1000000};
        // A signal cuts the sleep short (EINTR).
        return clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &due, nullptr) == 0;
    }
};

// Turns TCom's results into those Port promises: an empty text for a successful open, true for a
// byte written.
class SerialPort : public Port {
public:
    std::string open(const Target& t, const LineCodes& line) override {
        com_.setPortMap(t.map);
        // The window's order: port, baud, flow control, stop bits, data bits, parity.
        com_.setCOMport(t.code);
        com_.setBaud(line.baud);
        com_.setFlowCtl(line.flowControl);
        com_.setStopBits(line.stopBits);
        com_.setDataBits(line.dataBits);
        com_.setParity(line.parity);
        // A cycle opens the same object again for each command, so anything still open is closed
        // before the new open.
        com_.comClose();
        if (com_.comOpen() == 0) return {};
        // The stand-by text matters: the caller takes an empty string for success, so a failure
        // without a reason must still say something.
        return com_.openFailure().empty() ? std::string("cannot open") : com_.openFailure();
    }
    std::string openNote() override { return com_.openNote(); }
    bool write(char byte) override { return com_.comTxChar(byte) == 1; }
    int queued() override {
        int n = 0;
        // A failed query counts as an empty queue, which ends the wait in holdQuiet instead of
        // prolonging it.
        return ioctl(com_.handle(), TIOCOUTQ, &n) == 0 ? n : 0;
    }
    void close() override { com_.comClose(); }
    std::string lostReason() override { return com_.lineLostReason(); }

private:
    TCom com_;
};

// The message printed last, in English: an upload's record keeps it.
QString& lastLine() {
    // One text for the whole process, not one for each Runner; upload reads it right after
    // sendUpload returns.
    static QString text;
    return text;
}

// Prints `shown` (in the user's language) on a line of its own; `recorded` is the same
// message in English, as the record keeps it.
void printLine(std::FILE* f, const QString& shown, const QString& recorded) {
    // Set on every call, so whatever is printed last in an upload is what its record gets.
    lastLine() = recorded;
    std::fputs(argBytes(printable::escaped(shown)).constData(), f);
    std::fputc('\n', f);
    std::fflush(f);
}

// A failure on stderr, after the program's name: `message(true)` shown, `message(false)` kept.
template <class Message> void printFailure(const Message& message) {
    // `message` is called twice and so should do nothing but build its text. The program's name is
    // put before the shown version only.
    printLine(stderr, "talvorin-cli: " + message(true), message(false));
}

} // namespace

Target resolveTarget(const QString& device, const TCom::PortMap& ports) {
    Target t;
    t.device = device;
    t.map = ports;
    if (device.startsWith("COM")) {
        // "COM3" gives code 2. A number from 1 must follow "COM", as toInt makes 0 of other text
        // and the code would be -1.
        t.code = device.mid(3).toInt() - 1;
    } else {
        // A path opens as COM1 mapped to it alone.
        t.map = {{"COM1", argBytes(device).toStdString()}};
        t.code = 0;
    }
    // A TCom with the same map resolves the path, so the path shown in messages follows the same
    // rules as the one opened. The + 1 undoes the step to a code counted from 0.
    TCom probe;
    probe.setPortMap(t.map);
    t.path =
        argText(QByteArray::fromStdString(probe.devicePath("COM" + std::to_string(t.code + 1))));
    return t;
}

// A null clock or port is replaced by the system's own. `stopRequested` has no such default and is
// called unchecked, so it must be callable.
Runner::Runner(Target target, std::function<bool()> stopRequested, bool showProgress,
               std::unique_ptr<Clock> clock, std::unique_ptr<Port> port)
    : target_(std::move(target)), stopRequested_(std::move(stopRequested)),
      showProgress_(showProgress),
      clock_(clock ? std::move(clock) : std::make_unique<SystemClock>()),
      port_(port ? std::move(port) : std::make_unique<SerialPort>()) {}

bool Runner::open(const LineCodes& line) {
    const std::string failure = port_->open(target_, line);
    if (failure.empty()) {
        // A port can open and still have something to report; the note is printed and the run goes
        // on.
        const std::string note = port_->openNote();
        if (!note.empty()) {
            endProgress();
            const QString label = portLabel(target_.device, target_.path);
            printFailure([&](bool translated) {
                return cliText(QT_TRANSLATE_NOOP("cli", "note: %1 was %2"), translated)
                    .arg(label, portmap::reasonText(QString::fromStdString(note), translated));
            });
        }
        return true;
    }
    // Set for an interrupted open as well, which is why upload looks at openInterrupted_ before
    // it.
    openFailed_ = true;
    endProgress();
    // Both are needed: a stop request alone may coincide with a real open failure, which should be
    // reported as such. The rfind with position 0 is a test for the prefix.
    if (stopRequested_() && failure.rfind("interrupted while connecting", 0) == 0) {
        const int sig = stopSignal ? stopSignal() : 0;
        // Follows the shell's convention of 128 plus the signal, so SIGINT (2) gives 130; without
        // a signal number it is 1. Callers return the value as it is, and 0 means not interrupted.
        openInterrupted_ = sig > 0 ? 128 + sig : 1;
        printFailure([&](bool translated) {
            return portmap::reasonText(QString::fromStdString(failure), translated);
        });
        return false;
    }
    printFailure([&](bool translated) {
        return openFailureText(target_.device, target_.path, QString::fromStdString(failure),
                               translated);
    });
    return false;
}

// True means the time has come and nobody asked to stop. The second question after the sleep
// catches a request that came in without cutting it short.
bool Runner::waitUntil(long long ms) {
    for (;;) {
        if (stopRequested_()) return false;
        // A signal cuts the sleep short; the loop asks again.
        if (clock_->sleepUntil(ms)) return !stopRequested_();
    }
}

// Unlike waitUntil it takes no notice of a stop request: after a signal it sleeps on towards the
// same end time.
void Runner::sleepThrough(long long ms) {
    const long long end = clock_->nowMs() + ms;
    while (!clock_->sleepUntil(end)) {
    }
}

void Runner::progress(const QString& text) {
    if (!showProgress_) return;
    // "\r" goes back to the start of the line and "\033[K" clears what is left of a longer text
    // before. Both stay outside the escaping, or they would not work as control codes.
    std::fputs(argBytes("\r" + printable::escaped(text) + "\033[K").constData(), stderr);
    std::fflush(stderr);
    progressShown_ = true;
}

// Moves off the progress line so that the next message starts on its own. With no progress shown
// it does nothing, so callers need not check first.
void Runner::endProgress() {
    if (!progressShown_) return;
    std::fputc('\n', stderr);
    progressShown_ = false;
}

int Runner::upload(const upload::Fields& f, const LineCodes& line) {
    const int status = sendUpload(f, line);
    // The order runs from the special to the general: an interrupted open also has openFailed_ set
    // and a stop requested, so it would get the wrong word if tested later.
    if (uploadEnded)
        uploadEnded(status == 0        ? "complete"
                    : openInterrupted_ ? "interrupted"
                    : openFailed_      ? "not opened"
                    : stopRequested_() ? "stopped"
                                       : "incomplete",
                    lastLine());
    return status;
}

int Runner::sendUpload(const upload::Fields& f, const LineCodes& line) {
    if (!open(line)) return openInterrupted_ ? openInterrupted_ : 1;
    // Made after the open, so the time a connection takes does not count against the first step.
    Pacer pacer(clock_->nowMs(), upload::StepIntervalMs);
    const QString label = portLabel(target_.device, target_.path);
    int sent = 0;
    int lastStep = 0; // the step (1..15) of the last byte written
    upload::PauseRule pauses;
    const QString sending = QCoreApplication::translate("cli", "Sending setup to %1  %2");
    progress(sending.arg(label, uploadProgress(0, 0)));
    // Steps count from 0 here and from 1 in the messages. The one at LastStep sends nothing: it
    // waits for its time, then the port is closed.
    for (int step = 0; step <= upload::LastStep; ++step) {
        if (!waitUntil(pacer.due())) {
            port_->close();
            endProgress();
            printFailure([&](bool translated) {
                // This step has not begun, so its index equals the number of steps done: a stop
                // while waiting for index 6 reports step 6 of 15.
                return cliText(QT_TRANSLATE_NOOP("cli", "interrupted after %1; port closed"),
                               translated)
                    .arg(uploadStoppedText(sent, step, translated));
            });
            return 1;
        }
        if (step == upload::LastStep) {
            port_->close();
            progress(sending.arg(label, uploadProgress(sent, step + 1)));
            break;
        }
        const std::string bytes = upload::stepBytes(step, f);
        // A program held up for over a second (a stopped process, a swapping machine) would
        // hand the unit a sequence it drops: say so rather than finish it.
        const auto heldUp = [&](long long pause) {
            port_->close();
            endProgress();
            printFailure([&](bool translated) {
                return cliText(QT_TRANSLATE_NOOP(
                                   "cli", "Upload incomplete - setup parameters were not all "
                                          "sent: step %1 of 15 came %2 ms after the byte "
                                          "before, and a unit drops an upload that pauses "
                                          "over 1 s; port closed"),
                               translated)
                    .arg(step + 1)
                    .arg(pause);
            });
            return 1;
        };
        // The pause is judged just before a byte is due, and again after each write, because the
        // time can be lost in the wait or in the write itself. Steps without bytes are not judged.
        if (!bytes.empty())
            if (auto pause = pauses.overLimit(clock_->nowMs())) return heldUp(*pause);
        for (char b : bytes) {
            const long long writeStart = clock_->nowMs();
            const bool written = port_->write(b);
            // Both times are taken right around the write. The result is used only further down,
            // once the byte is known to be written, so a failed write is reported as that and not
            // as a pause.
            const auto pause = pauses.afterWrite(written, writeStart, clock_->nowMs());
            if (!written) {
                // The reason is fetched before the port is closed, so it does not depend on what
                // closing does to the port's state.
                const std::string lost = port_->lostReason();
                port_->close();
                endProgress();
                if (!lost.empty()) {
                    // The connection ended: the bytes before went out, this one did not.
                    printFailure([&](bool translated) {
                        return cliText(QT_TRANSLATE_NOOP(
                                           "cli", "Upload incomplete - setup parameters were not "
                                                  "all sent: %1; the last byte written was byte %2 "
                                                  "of 14 (step %3 of 15); port closed; the unit "
                                                  "keeps its old setup"),
                                       translated)
                            .arg(portmap::reasonText(QString::fromStdString(lost), translated),
                                 QString::number(sent), QString::number(lastStep));
                    });
                    return 1;
                }
                // Names the byte that failed, hence sent + 1: with 6 bytes out it is byte 7. The
                // message for a lost connection names byte 6 instead, with lastStep, which can be
                // an earlier step than this one.
                printFailure([&](bool translated) {
                    return cliText(QT_TRANSLATE_NOOP(
                                       "cli", "Upload incomplete - setup parameters were not "
                                              "all sent: byte %1 of 14 (step %2 of 15) was "
                                              "not written within the time-out; port closed; "
                                              "the unit keeps its old setup"),
                                   translated)
                        .arg(sent + 1)
                        .arg(step + 1);
                });
                return 1;
            }
            ++sent;
            lastStep = step + 1;
            if (pause) return heldUp(*pause);
        }
        // The next step is timed from when this one really went out, so a late step is not
        // followed by a hurried one.
        pacer.wentOut(clock_->nowMs());
        progress(sending.arg(label, uploadProgress(sent, step + 1)));
    }
    endProgress();
    // Has to stay the last message of a successful upload, since upload passes on whatever was
    // printed last.
    printLine(stdout, uploadSummary(f, label, line), uploadSummary(f, label, line, false));
    return 0;
}

// Stop requests do not cut this short. At worst it takes about a second for the queue plus
// quietAfterMs(bytes), even if the queue has not emptied by then.
void Runner::holdQuiet(const QByteArray& bytes) {
    // What was written leaves the driver first (bounded: a line held up by flow control
    // does not keep the program forever), then the line stays quiet while still held.
    const long long until = clock_->nowMs() + 1000;
    while (port_->queued() > 0 && clock_->nowMs() < until)
        sleepThrough(2);
    sleepThrough(quietAfterMs(bytes));
}

// Once the open has succeeded, each way out closes the port. A false result has already been
// explained on stderr, so callers need only add where they were.
bool Runner::transmit(const QByteArray& bytes, const LineCodes& line, long long* wentOutAt) {
    if (!open(line)) return false;
    for (int i = 0; i < bytes.size(); ++i) {
        if (!port_->write(bytes[i])) {
            // `i` bytes are out when byte `i` fails, counted from 0. With i = 3 a lost connection
            // is reported after byte 3, a time-out as byte 4 not written.
            const std::string lost = port_->lostReason();
            port_->close();
            endProgress();
            if (!lost.empty()) {
                printFailure([&](bool translated) {
                    return cliText(QT_TRANSLATE_NOOP("cli",
                                                     "test command incomplete: %1 after byte "
                                                     "%2 of %3 went out"),
                                   translated)
                        .arg(portmap::reasonText(QString::fromStdString(lost), translated),
                             QString::number(i), QString::number(bytes.size()));
                });
                return false;
            }
            printFailure([&](bool translated) {
                return cliText(QT_TRANSLATE_NOOP("cli",
                                                 "test command incomplete: byte %1 of %2 was "
                                                 "not written within the time-out"),
                               translated)
                    .arg(i + 1)
                    .arg(bytes.size());
            });
            return false;
        }
    }
    // Taken before the quiet time, so that in a cycle the quiet time runs within the step's
    // interval instead of adding to it.
    if (wentOutAt) *wentOutAt = clock_->nowMs();
    holdQuiet(bytes);
    port_->close();
    return true;
}

int Runner::test(const QByteArray& bytes, const LineCodes& line, const QString& what) {
    // An interrupted open keeps its own status (128 plus the signal); any other failure is 1.
    if (!transmit(bytes, line)) return openInterrupted_ ? openInterrupted_ : 1;
    const QString sent =
        QCoreApplication::translate("cli", "Sent %1 to %2 at %3: %4")
            .arg(what, portLabel(target_.device, target_.path), lineText(line), hexBytes(bytes));
    printLine(stdout, sent, sent);
    return 0;
}

// Without `rounds` the cycle goes on until it is stopped or fails. `command` gets the port's index
// counted from 0.
int Runner::cycle(const std::function<QByteArray(int)>& command, int ports,
                  std::optional<int> rounds, const LineCodes& line, const QString& what) {
    const QString label = portLabel(target_.device, target_.path);
    // `ticks` and `index` are the cycling state that tick advances; they must outlive the single
    // step, so they sit outside the loop.
    std::int32_t ticks = 0, index = 0;
    int round = 1, steps = 0, lastPort = -1;
    // One port every TicksPerStep ticks of the window's cycling timer, each step at least
    // that long after the one before went out.
    Pacer pacer(clock_->nowMs(), autocycle::TickMs * autocycle::TicksPerStep);
    // The test and the cycle keep no record: their messages are only shown.
    auto where = [&] {
        // lastPort changes only after a successful transmit, so the message names the last port
        // whose command went out.
        return lastPort < 0
                   ? QCoreApplication::translate("cli", "before the first port")
                   : QCoreApplication::translate("cli", "in round %1 with port %2 of %3 on")
                         .arg(round)
                         .arg(lastPort + 1)
                         .arg(ports);
    };
    auto failed = [](const QString& message) {
        printLine(stderr, "talvorin-cli: " + message, message);
    };
    for (;;) {
        if (!waitUntil(pacer.due())) {
            endProgress();
            failed(QCoreApplication::translate("cli", "interrupted: cycle stopped %1; port closed")
                       .arg(where()));
            return 1;
        }
        std::optional<int> position;
        // Runs through the ticks of one step at once, as the pacer has already waited for the time
        // they stand for, and stops at the first position given.
        for (int t = 0; t < autocycle::TicksPerStep && !position; ++t)
            position = autocycle::tick(ticks, index, ports);
        if (!position) return 1; // a row without ports never steps
        // A return to position 0 starts a new round; `steps` keeps the very first 0 from counting
        // as one. Positions 0 1 2 0 fall in rounds 1 1 1 2.
        if (*position == 0 && steps > 0) ++round;
        long long wentOutAt = 0;
        if (!transmit(command(*position), line, &wentOutAt)) {
            if (openInterrupted_) return openInterrupted_;
            failed(QCoreApplication::translate("cli", "cycle stopped %1").arg(where()));
            return 1;
        }
        pacer.wentOut(wentOutAt);
        lastPort = *position;
        ++steps;
        progress(QCoreApplication::translate("cli", "Cycling %1 on %2  %3")
                     .arg(what, label, cycleProgress(round, lastPort + 1, ports)));
        // Ends after the last port of the last round: 2 rounds of 3 ports send six commands. This
        // is the only way to the result line below, so `rounds` is set where it is dereferenced
        // there.
        if (rounds && round == *rounds && lastPort == ports - 1) break;
    }
    endProgress();
    const QString done =
        QCoreApplication::translate("cli", "Cycled %1 on %2: %3 round(s) of %4 ports")
            .arg(what, label)
            .arg(*rounds)
            .arg(ports);
    printLine(stdout, done, done);
    return 0;
}

} // namespace cli
