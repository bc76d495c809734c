// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TCom: the program's only access to the serial line. Synchronous, with fixed time-outs set
// at every open: a one-byte read returns within about 15 ms, a write of n bytes within about
// n + 1000 ms. Built directly on the Linux serial API (termios, poll, ioctl). A port mapped to
// rfc2217://HOST:PORT or tcp://HOST:PORT is a line on a serial device server, reached over the
// network with the same calls, results and time-outs (see NetLine).
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "serial/portaccess.h"

using ePort = int;     // 0..7 COM1..COM8, 8 LPT1, 9 LPT2; other: COM1, code 0
using eBaud = int;     // 0 300 .. 11 230400, 12 600; other: 9600, code 4
using eParity = int;   // 0 none, 1 even, 2 odd, 3 space, 4 mark; other: none, code 0
using eFlowCtl = int;  // 0 XON/XOFF, 1 DTR/DSR, 2 RTS/CTS, 3 none; other: none, code kept
using eDataBits = int; // 0 seven, 1 eight; other: byte size unchanged, code kept
using eStopBits = int; // 0 one, 1 two; other: one, code kept

class NetLine;

class TCom {
public:
    // Port name ("COM1".."COM8", "LPT1", "LPT2", any letter case) to device path or network
    // port name. Names missing from the map use /dev/ttyS0../dev/ttyS7, /dev/lp0, /dev/lp1.
    using PortMap = std::map<std::string, std::string>;

    TCom();
    ~TCom(); // closes a port that is still open
    TCom(const TCom&) = delete;
    TCom& operator=(const TCom&) = delete;

    void setPortMap(const PortMap& map);
    // The device path that a port name opens under the current map.
    std::string devicePath(const std::string& portName) const;

    void setCOMport(ePort code);
    void setBaud(eBaud code);
    void setParity(eParity code);
    void setFlowCtl(eFlowCtl code);
    void setDataBits(eDataBits code);
    void setStopBits(eStopBits code);
    std::uint8_t getCOMport() const { return portSel; }
    std::uint8_t getBaud() const { return baudSel; }
    std::uint8_t getParity() const { return paritySel; }
    std::uint8_t getFlowCtl() const { return flowSel; }
    std::uint8_t getDataBits() const { return dataBitsSel; }
    std::uint8_t getStopBits() const { return stopBitsSel; }

    // What the setters selected, for the next open.
    const std::string& getPortName() const { return portName; }
    std::uint32_t getBaudRate() const { return baudRate; }
    int getByteSize() const { return byteSize; }

    // 0 opened; -1 cannot open (absent, no access, or held by another program);
    // -2 not a serial line whose settings can be read; -3 settings refused. A failed open
    // leaves the port closed. Besides flock and TIOCEXCL, an open refuses a device that
    // another process holds open (seen in /proc) or that a live process's UUCP lock file
    // names, and takes that lock file itself when the lock folder is writable (removed at
    // close, by the destructor and at a normal exit).
    //
    // The checks come before the device is opened: on a real UART every open raises DTR and
    // RTS, which must not touch the lines of a program that holds the port. The look for
    // holders is complete and may take a second on a crowded machine; a window makes it off
    // its thread with lookForHolders and hands the result to comOpen(look). A network port's
    // connect (up to NetLine::AnswerMs) goes the same way.
    int comOpen();
    // What the look for other holders of a device found; for a network port, the connection
    // made in its place.
    struct HolderLook {
        std::string path;     // the device path looked for, as devicePath gives it
        std::string procRoot; // where processes were listed
        bool complete = false;
        std::optional<PortHolder> holder;
        int unseen = 0; // processes whose open files this user could not read
        // A network port: the line settings to connect with, and the line runLook connected
        // (or failed to connect; it says why). It closes with the look unless comOpen takes it.
        std::uint32_t baudRate = 0;
        int byteSize = 8, stopBits = 1, parity = 0, flowMode = 3;
        std::shared_ptr<NetLine> line;
        int lineResult = -1;
        // DTR and RTS that a network port's connect sets where its server switches them (the
        // server's answers are waited for there); unset: as the flow mode has them.
        std::optional<bool> dtr, rts;
    };
    // The look as the next comOpen would make it, not yet made: take it on the thread that
    // owns this component, run it (runLook) on any thread.
    HolderLook holderLook() const;
    // Whether the look has anything to do (the device is a terminal line's, or a network
    // port's to connect to); when not, runLook is over at once.
    static bool lookNeeded(const HolderLook& look);
    // Makes `look` (reads only /proc and the device node, or connects to a network port's
    // server); `stop` ends a look for holders early, incomplete, and a connect within
    // NetLine::StopSliceMs (it fails as interrupted).
    static void runLook(HolderLook& look, const std::atomic<bool>* stop = nullptr);
    // comOpen with a complete look made just before for the device this port opens now; an
    // incomplete one, or one for another device, is made again. A network port's line is
    // taken from the look (which then holds none).
    int comOpen(HolderLook look);
    // Why the last comOpen failed, in words for a message: "no such device", "permission
    // denied (ADVICE)" with advice that fits the device (see permissionAdvice), "in use by
    // another program", "in use by PROGRAM (pid N)", "not a serial port", or the system's
    // text of the error; empty after a successful open. A line another program made
    // exclusive is in use even for root, and its exclusive mode is left as it was.
    // A network port: "no such host", "connection refused", "no answer within 5 s", "the
    // server closed the connection", "the server does not speak RFC 2217", "no answer to the
    // RFC 2217 negotiation ...", "the server did not confirm the line settings", "the server
    // set the rate 9600 where 19200 was asked...", "interrupted while connecting to
    // HOST:PORT" (code -4), or a malformed name's problem.
    //
    // A pty's slave side (as kovsim and socat make) may keep a mark for exclusive use that a
    // program which has ended left behind. When the complete look saw every process and none
    // holds the line, not even another descriptor of this process, an open that gets through
    // the mark (root's) clears it and opens (openNote says so); one that may not (a plain
    // user's) is refused with exclusiveMarkReason's words. A mark on any other line, or one
    // whose holder may be unseen, is left as it is.
    const std::string& openFailure() const { return failure; }
    // What the last successful open did beyond opening, in words for a message
    // (kExclusiveMarkCleared); empty when nothing.
    const std::string& openNote() const { return note; }
    // The errno behind the last failed open (EBUSY when another process holds the device);
    // 0 after a successful open.
    int openErrno() const { return failureErrno; }
    // Where lock files go ("/run/lock") and where processes are listed ("/proc"), for all
    // ports of this process; tests point them at temporary folders.
    static void setLockFolder(const std::string& folder);
    static void setProcRoot(const std::string& root);
    int comInit(long unused);
    void comClose();
    bool comStatus() const { return fd >= 0; }

    // 1 written; 0 port not open; -5 not written within the time-out (the byte is dropped
    // and never goes out later). A time-out never discards bytes of earlier calls: all
    // bytes reported as written go out once the line drains. A string that times out part
    // way may have sent its first bytes.
    int comTxChar(char c);
    int comSendString(const char* s);
    // One received byte, or 0 when none arrived within about 15 ms (0 at once when closed).
    char comRxChar();
    // True when comRxChar has a byte (or news of a hang-up) to give without waiting longer
    // than `ms`; false at once when the port is closed. Lets a poller skip the read time-out.
    bool comRxReady(int ms);
    // True when the line takes more output now (the driver's queue is nearly empty), so a
    // comTxChar will not wait for the line to drain.
    bool comTxReady() const;
    // 1 done (or stored for the next open); -2, -3 as for comOpen.
    int comChangeParity(eParity code);
    // 3 RTS on, 4 RTS off, 5 DTR on, 6 DTR off; returns true on success.
    bool CtrlFlowLines(unsigned long code);
    // CtrlFlowLines without waiting for a network port's server: 1 done (a local port's lines,
    // switched at once), 0 asked (the server's answer comes with the reading: comModemChanges),
    // -1 not done.
    int comAskModemLine(unsigned long code);
    struct ModemChange {
        unsigned long code; // as CtrlFlowLines'
        bool answered;      // the server answered in time ...
        bool taken;         // ... and set the line as asked
    };
    // The outcomes of changes asked with comAskModemLine that became known since the last call,
    // oldest first (see NetLine::modemChanges); none for a local port.
    std::vector<ModemChange> comModemChanges();
    // Milliseconds until the oldest unanswered change counts as not answered; -1 when none is
    // waiting.
    int comModemAnswerDueMs() const;

    // Received bytes without waiting: what the driver holds (after any that comRxChar
    // buffered), at most `max`; 0 when none; -1 when the port is closed or the line is lost.
    int comRxBytes(char* buf, int max);
    // The open line's descriptor (a network port's socket) for a readiness notifier, or -1
    // when closed. Read it only through comRxChar or comRxBytes.
    int handle() const { return fd; }
    // The modem lines (TIOCM_DTR, TIOCM_RTS, ... bits), or -1 when the port is closed or the
    // line has none (a pty).
    int comModemLines() const;

    // True once the device went away while open (hang-up, EIO, a network connection that
    // ended); cleared by the next open.
    bool lineLost() const;
    // A network port's line that was lost (also after its close, until the next open): why ("the
    // connection to HOST:PORT was lost" and what the server said last, or why this side dropped a
    // misbehaving server); empty for a local port.
    std::string lineLostReason() const;
    // A network port's server closed the line because another client has it (it said so).
    bool lineTakenByOther() const;
    // A network port's server closed the connection in order (another client may have taken
    // the line, or the server stopped): not to be taken back without the user.
    bool lineClosedByServer() const;
    // Milliseconds until received bytes held back at a raw network port's start are handed
    // out (see NetLine::RawHoldMs); 0 when none are held.
    int comRxHeldMs() const;

private:
    int fd = -1;
    std::uint32_t baudRate = 0;
    int flowMode = 0;
    int stopBitsCount = 0; // 0 none set yet, 1 or 2
    int byteSize = 0;      // 0 none set yet, 7 or 8
    int parityMode = 0;    // eParity code
    std::string portName;
    PortMap portMap;
    bool lost = false;
    bool exclusive = false; // this program set TIOCEXCL on fd
    std::string failure;
    std::string note;
    int failureErrno = 0;
    UucpLock lock;
    // Small receive buffer: one read() of whatever is waiting, served one byte per call.
    unsigned char rxBuf[4096];
    int rxHead = 0;
    int rxTail = 0;
    std::uint8_t flowSel = 0, portSel = 0, baudSel = 0, dataBitsSel = 0, stopBitsSel = 0,
                 paritySel = 0;
    bool portSet = false, baudSet = false;
    std::uint32_t openRate = 0;   // rate applied by the last successful open
    std::shared_ptr<NetLine> net; // the open line when it is a network port (its only owner)
    struct NetLoss {
        std::string reason;
        bool taken = false, closed = false;
    } netLost; // how the last network line was lost, kept past its close
    void noteNetLoss();

    // Opens a network port named `path` with the line `look` connected for it, if any;
    // results as comOpen.
    int openNetwork(const std::string& path, HolderLook* look);

    // Writes n bytes within n + 1000 ms; 1, 0 or -5 as comTxChar.
    int writeBytes(const char* data, std::size_t n);
    // Closes the port after a failed open and records why; returns `code`.
    int failOpen(int code, int err, std::string reason);
    int open(HolderLook* look);
};
