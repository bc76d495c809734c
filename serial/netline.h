// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A serial line reached over the network: a TCP connection to a serial device server, raw
// (tcp://) or speaking telnet with the com port option of RFC 2217 (rfc2217://). It behaves as
// the serial component's local line does, synchronously and with the same time-outs; TCom
// hands its calls here for a network port. Every write goes out at once (no Nagle delay).
#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "serial/netport.h"
#include "serial/telnet.h"

class NetLine {
public:
    // A server that neither connects nor refuses, nor finishes the RFC 2217 negotiation,
    // within this time is given up: the whole open takes no longer.
    static constexpr int AnswerMs = 5000;
    // A modem-line change is confirmed within this time, or counts as not taken.
    static constexpr int ControlAnswerMs = 1000;
    // A raw server that refuses the line closes the connection within this time, or three
    // times the connect's round trip when that is longer (at most RawCloseMaxMs) ...
    static constexpr int RawCloseMs = 15;
    static constexpr int RawCloseMaxMs = 500;
    // ... and text that comes first on a raw connection is held back this long from the
    // readers: a refusal that comes later still ("Port already in use", then the close) is
    // recognised as one and never shown as received data.
    static constexpr int RawHoldMs = 1000;
    // Telnet commands of this side (answers, requests) that the server has not taken: past
    // this, it stopped reading, and the connection is dropped.
    static constexpr std::size_t MaxUnsent = 16384;
    // Option commands (DO, DONT, WILL, WONT) from the server within OptionWindowMs: past
    // this it floods them, and the connection is dropped.
    static constexpr int MaxOptionCommands = 400;
    static constexpr int OptionWindowMs = 10000;
    // Data that came within this time before the server closed are its last words (a
    // refusal, a kick-off notice), quoted in the reason; older data is the unit's.
    static constexpr int WordsMs = 500;
    // Every wait is cut in slices this long, to see a stop asked for (see setStopCheck).
    static constexpr int StopSliceMs = 50;
    // A server may turn a connection away for this long after this process closed its last
    // one to it, while it releases the line; the open tries again meanwhile.
    static constexpr int ReleaseMs = 1000;
    // A close waits for the server to pass on what was just written: its line time at the
    // rate set, plus this, at most MaxLandMs in all.
    static constexpr int LandMs = 30;
    static constexpr int MaxLandMs = 2000;

    struct LineSettings {
        std::uint32_t baud = 9600;
        int byteSize = 8; // 7 or 8
        int stopBits = 1; // 1 or 2
        int parity = 0;   // the serial component's parity code
        int flowMode = 3; // the serial component's flow mode
        // DTR and RTS to set at the open where the server switches them: 1 on, 0 off, -1 as
        // the flow mode has them.
        int dtr = -1;
        int rts = -1;
    };

    NetLine() = default;
    ~NetLine();
    NetLine(const NetLine&) = delete;
    NetLine& operator=(const NetLine&) = delete;

    // Connects and, for RFC 2217, sets the far side's line, all within AnswerMs. 0 done; -1 no
    // connection (no such host, refused, no answer, closed by the server); -2 the server does
    // not speak RFC 2217 or never answered its negotiation; -3 it did not take the line
    // settings (no answer, or a value other than the one asked for); -4 interrupted (`stop`
    // or the process's stop check, within StopSliceMs). On failure the connection is closed
    // and failure() and errorNumber() say why.
    int open(const NetPortName& name, const LineSettings& settings,
             const std::atomic<bool>* stop = nullptr);
    // A check asked during every wait of every line in the process (a signal arrived): when
    // it answers true, an open under way ends as interrupted. Null for none.
    static void setStopCheck(bool (*check)());
    void close();
    bool isOpen() const { return fd_ >= 0; }
    const std::string& failure() const { return failure_; }
    int errorNumber() const { return errno_; }
    // The connection's socket, for a readiness notifier; -1 when closed.
    int fd() const { return fd_; }
    // True once the connection broke, the server closed it, or this side dropped it for the
    // server's misbehaviour; lostReason() says which.
    bool lost() const { return lost_; }
    // Why the line was lost: "the connection to HOST:PORT was lost" with what the server said
    // last, or why it was dropped.
    const std::string& lostReason() const { return lostReason_; }
    // The server closed the connection because another client has the line (it said so:
    // "in use", "kicked off, new user"): it is not to be taken back without the user.
    bool takenByOther() const { return takenByOther_; }
    // The server ended the connection in order (it closed it, as it does for another client
    // that takes the line, or when it stops), not a broken network.
    bool serverClosed() const { return serverClosed_; }
    // "HOST:PORT" ("[ADDRESS]:PORT" for IPv6) of the last open.
    const std::string& where() const { return key_; }
    // Milliseconds until text held back at the start of a raw connection is handed out; 0
    // when nothing is held.
    int heldMs() const;

    // 1 written; 0 not open; -5 not taken within n + 1000 ms (dropped, never sent later).
    int write(const char* data, std::size_t n);
    // One received byte, or 0 when none came within `timeoutMs`.
    char readByte(int timeoutMs);
    // Received bytes without waiting, at most `max`; 0 when none; -1 closed or lost.
    int readAvailable(char* buf, int max);
    // True when readByte has something to give (a byte or news of a lost connection) within
    // `ms`.
    bool rxReady(int ms);
    // True when a write goes out without waiting.
    bool txReady() const;
    // Sets the far side's parity (RFC 2217): 1 confirmed by the server (or a raw port, whose
    // line is set at the far side); -3 not confirmed.
    int setParity(int parityCode);
    // The serial component's modem-line codes: 3 RTS on, 4 RTS off, 5 DTR on, 6 DTR off. True
    // when the server confirmed the change; false at once for a raw port or a server that
    // showed at the open that it does not switch modem lines.
    bool setModemLine(unsigned long code);
    // A modem-line change asked with askModemLine, once its outcome is known.
    struct ModemChange {
        unsigned long code = 0; // as setModemLine's
        bool answered = false;  // the server answered within ControlAnswerMs of the asking ...
        bool taken = false;     // ... and set the line as asked
    };
    // As setModemLine, without waiting for the server: true when asked, false at once where
    // setModemLine is. The answer is taken as the reading goes on (readAvailable, readByte);
    // modemChanges() gives the outcome.
    bool askModemLine(unsigned long code);
    // The outcomes of asked changes that became known since the last call, oldest first. A
    // change unanswered for ControlAnswerMs is not answered; an answer already waiting in the
    // socket is taken first, without waiting.
    std::vector<ModemChange> modemChanges();
    // Milliseconds until the oldest unanswered change counts as not answered; -1 when none is
    // waiting.
    int modemAnswerDueMs() const;
    // TIOCM_* bits of DTR and RTS as the server confirmed them and of CTS, DSR, RI and CD as
    // it reported them; -1 for a raw port or a server without modem-line control.
    int modemLines() const;

private:
    // Waits up to `timeoutMs` for bytes from the server and takes one read of them: data to
    // the receive buffer, commands handled. >0 bytes read; 0 none; -1 the connection ended.
    int pump(int timeoutMs, bool anyAmount = false);
    void handle(const telnet::Event& e);
    // Sends what it can of the queued commands without waiting; false when the line is lost.
    bool flush();
    void queue(const std::string& bytes);
    void markLost(int err, std::string reason);
    bool stopAsked() const;
    bool holding() const;
    // Sends all of `bytes` within `timeoutMs`; the count that went out.
    std::size_t sendAll(const std::string& bytes, int timeoutMs);
    // Waits until `done` holds, the connection ends, `deadline` passes or a stop is asked;
    // true when done. Reads whatever comes meanwhile, past the receive limit.
    template <class Done> bool waitUntil(Done done, std::chrono::steady_clock::time_point deadline);
    template <class Done> bool waitFor(Done done, int timeoutMs);
    int fail(int code, int err, std::string reason);
    // The connection ended during the open: says so, with what the server sent last.
    int closedByServer();
    int negotiate(const LineSettings& settings, std::chrono::steady_clock::time_point deadline);
    // Compares the server's answers with what was asked; empty when they match.
    std::string settingsMismatch(const LineSettings& s) const;
    // Notes a successful write of `n` bytes for letWritesLand; returns `result`.
    int wrote(int result, std::size_t n);
    int lineTimeMs(std::size_t bytes) const;
    void letWritesLand();
    // One connection and negotiation, as open.
    int attempt(const NetPortName& name, const LineSettings& settings,
                std::chrono::steady_clock::time_point deadline);

    const std::atomic<bool>* stop_ = nullptr;
    bool interrupted_ = false;
    int fd_ = -1;
    bool rfc2217_ = false;
    bool lost_ = false;
    bool closedEarly_ = false; // the last attempt ended by the server's close
    std::string key_;          // "host:port"
    bool established_ = false; // open succeeded; its close is remembered
    std::uint32_t baud_ = 9600;
    std::chrono::steady_clock::time_point lastWrite_{};
    std::size_t recentBytes_ = 0; // written lately, maybe not yet on the far line
    std::string failure_;
    int errno_ = 0;
    std::string lostReason_;
    bool takenByOther_ = false;
    bool serverClosed_ = false;
    bool negotiating_ = false;
    bool anyByte_ = false; // the server sent something since the connect
    std::string queue_;    // telnet commands not yet taken by the socket
    std::string tail_;     // the last data received, for what the server said before a close
    std::chrono::steady_clock::time_point tailAt_{};
    int optionCommands_ = 0; // within the window since optionWindow_
    std::chrono::steady_clock::time_point optionWindow_{};
    bool hold_ = false; // raw: received text is held back until holdUntil_
    std::chrono::steady_clock::time_point holdUntil_{};
    std::string rx_; // received data not yet taken
    std::size_t rxPos_ = 0;
    std::string txRest_; // the second half of an escaped 0xFF that did not go out yet
    telnet::Decoder decoder_;
    telnet::Options options_;
    // Per com port option command: how many answers came, and the last one's value.
    unsigned answers_[16] = {};
    std::string answerValue_[16];
    // The server's answer to a modem-line change settles the oldest one asked of that line.
    void settleAsked(unsigned char value);
    struct AskedChange {
        unsigned long code;
        unsigned char value;
        std::chrono::steady_clock::time_point at;
        bool quiet; // the open's own: its outcome is not reported
    };
    std::vector<AskedChange> asked_; // changes asked, not yet answered, oldest first
    std::vector<ModemChange> settled_;
    bool modemControl_ = false;
    bool dtr_ = false, rts_ = false;
    unsigned char modemState_ = 0;
};
