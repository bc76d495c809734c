// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// talvorin-cli's serial work: an upload, one test command or a port cycle on TCom, with the
// window's bytes and timing. Progress goes to stderr when that is a terminal, results to
// stdout, failures to stderr; each run returns the program's exit status (0 or 1).
#include <QByteArray>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "cli/cliargs.h"
#include "serial/ComV5.h"

namespace cli {

// The port to open: a COM name through the settings file's [PORTS], or a device path.
struct Target {
    QString device; // as given: "COM3" or a path
    QString path;   // the device node that opens
    int code = 0;   // serial component port code
    TCom::PortMap map;
};
Target resolveTarget(const QString& device, const TCom::PortMap& ports);

// The monotonic clock the runner paces and judges by; tests hand in their own.
class Clock {
public:
    virtual ~Clock() = default;
    virtual long long nowMs() = 0;
    // Sleeps until `ms` on this clock; false when a signal cut the sleep short.
    virtual bool sleepUntil(long long ms) = 0;
};

// The serial line the runner sends on; tests hand in their own.
class Port {
public:
    virtual ~Port() = default;
    // Opens `t` with the window's order of settings; empty when open, else the reason.
    virtual std::string open(const Target& t, const LineCodes& line) = 0;
    // What the last open did beyond opening, in words (a mark for exclusive use that nobody
    // held, cleared); empty when nothing.
    virtual std::string openNote() { return {}; }
    // One byte within the line's time-out; false when it was not written.
    virtual bool write(char byte) = 0;
    // Bytes written that have not left the driver yet (0 when unknown).
    virtual int queued() = 0;
    // Why the line was lost, for a network port whose connection ended ("the connection to
    // HOST:PORT was lost..."); empty otherwise.
    virtual std::string lostReason() { return {}; }
    virtual void close() = 0;
};

class Runner {
public:
    // `stopRequested` is asked after every wait; a signal cuts a wait short. Without `clock`
    // or `port`, the system's monotonic clock and the serial component.
    Runner(Target target, std::function<bool()> stopRequested, bool showProgress,
           std::unique_ptr<Clock> clock = nullptr, std::unique_ptr<Port> port = nullptr);

    int upload(const upload::Fields& f, const LineCodes& line);
    // Told when an upload ends: "complete", "incomplete", "stopped", "interrupted" (a signal
    // during the connect) or "not opened", and the message printed last, in English whatever the
    // language (without the program's name).
    std::function<void(const QString& result, const QString& detail)> uploadEnded;
    // The signal that asked to stop (0 for none): a connect it cut short ends the run with
    // status 128 + its number.
    std::function<int()> stopSignal;
    int test(const QByteArray& bytes, const LineCodes& line, const QString& what);
    // `command(p)` gives the bytes for port p (0 is the port captioned "1").
    int cycle(const std::function<QByteArray(int)>& command, int ports, std::optional<int> rounds,
              const LineCodes& line, const QString& what);

private:
    int sendUpload(const upload::Fields& f, const LineCodes& line);
    bool open(const LineCodes& line);
    // Sends `bytes` on a port opened for them alone, as a test click does, and holds the line
    // quiet before closing it (see quietAfterMs); false on failure. `wentOutAt`: when the
    // last byte was written.
    bool transmit(const QByteArray& bytes, const LineCodes& line, long long* wentOutAt = nullptr);
    void holdQuiet(const QByteArray& bytes);
    // Waits until `ms` on the monotonic clock (milliseconds); false when asked to stop.
    bool waitUntil(long long ms);
    // Sleeps `ms`, whatever signals come meanwhile.
    void sleepThrough(long long ms);
    void progress(const QString& text);
    void endProgress();

    Target target_;
    std::function<bool()> stopRequested_;
    bool showProgress_;
    bool progressShown_ = false;
    bool openFailed_ = false;
    int openInterrupted_ = 0; // the status for a connect cut short by a signal
    std::unique_ptr<Clock> clock_;
    std::unique_ptr<Port> port_;
};

} // namespace cli
