// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A serial line reached over the network: a TCP connection to a serial device server, raw
// (tcp://) or speaking telnet with the com port option of RFC 2217 (rfc2217://). It behaves as
// the serial component's local line does, synchronously and with the same time-outs; TCom
// hands its calls here for a network port. Every write goes out at once (no Nagle delay).
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string>

#include "serial/netport.h"
#include "serial/telnet.h"

class NetLine {
public:
    // A server that neither connects nor refuses within this time is given up.
    static constexpr int AnswerMs = 5000;
    // An RFC 2217 server answers the option and each line setting within this time.
    static constexpr int NegotiationMs = 3000;
    // A modem-line change is confirmed within this time, or counts as not taken.
    static constexpr int ControlAnswerMs = 1000;
    // A raw server that refuses the line closes the connection within this time.
    static constexpr int RawCloseMs = 15;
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
    };

    NetLine() = default;
    ~NetLine();
    NetLine(const NetLine&) = delete;
    NetLine& operator=(const NetLine&) = delete;

    // Connects and, for RFC 2217, sets the far side's line. 0 done; -1 no connection (no such
    // host, refused, no answer, closed by the server); -2 the server does not speak RFC 2217;
    // -3 it did not take the line settings. On failure the connection is closed and failure()
    // and errorNumber() say why.
    int open(const NetPortName& name, const LineSettings& settings);
    void close();
    // Connects to `name`'s server within `timeoutMs` and closes again at once: whether it takes
    // connections now. Blocks; meant for a thread of its own (see NetProbe).
    static bool reachable(const NetPortName& name, int timeoutMs);
    bool isOpen() const { return fd_ >= 0; }
    const std::string& failure() const { return failure_; }
    int errorNumber() const { return errno_; }
    // The connection's socket, for a readiness notifier; -1 when closed.
    int fd() const { return fd_; }
    // True once the connection broke or the server closed it.
    bool lost() const { return lost_; }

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
    // TIOCM_* bits of DTR and RTS as the server confirmed them and of CTS, DSR, RI and CD as
    // it reported them; -1 for a raw port or a server without modem-line control.
    int modemLines() const;

private:
    // Waits up to `timeoutMs` for bytes from the server and takes one read of them: data to
    // the receive buffer, commands handled. >0 bytes read; 0 none; -1 the connection ended.
    int pump(int timeoutMs);
    void handle(const telnet::Event& e);
    // Sends all of `bytes` within `timeoutMs`; the count that went out.
    std::size_t sendAll(const std::string& bytes, int timeoutMs);
    // Waits until `done` holds, the connection ends or `timeoutMs` passes; true when done.
    template <class Done> bool waitFor(Done done, int timeoutMs);
    int fail(int code, int err, std::string reason);
    // The connection ended during the open: says so, with what the server sent last.
    int closedByServer();
    int negotiate(const LineSettings& settings);
    // Notes a successful write of `n` bytes for letWritesLand; returns `result`.
    int wrote(int result, std::size_t n);
    int lineTimeMs(std::size_t bytes) const;
    void letWritesLand();
    // One connection and negotiation, as open.
    int attempt(const NetPortName& name, const LineSettings& settings,
                std::chrono::steady_clock::time_point deadline);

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
    std::string rx_; // received data not yet taken
    std::size_t rxPos_ = 0;
    std::string txRest_; // the second half of an escaped 0xFF that did not go out yet
    telnet::Decoder decoder_;
    telnet::Options options_;
    // Per com port option command: how many answers came, and the last one's value.
    unsigned answers_[16] = {};
    std::string answerValue_[16];
    bool modemControl_ = false;
    bool dtr_ = false, rts_ = false;
    unsigned char modemState_ = 0;
};
