// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The telnet side of an RFC 2217 port, as bytes: escaping, the com port option's requests,
// splitting what the server sends into data and commands, and the client's answers to the
// server's option requests. No sockets.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace telnet {

constexpr unsigned char IAC = 255, DONT = 254, DO = 253, WONT = 252, WILL = 251, SB = 250, SE = 240;
constexpr unsigned char OptBinary = 0, OptEcho = 1, OptSga = 3, OptComPort = 44;

// The com port option's commands, client to server; the server answers with the same code
// plus 100 and the value it uses.
enum Command : unsigned char {
    SetBaudRate = 1,
    SetDataSize = 2,
    SetParity = 3,
    SetStopSize = 4,
    SetControl = 5,
    NotifyLineState = 6,
    NotifyModemState = 7,
    FlowControlSuspend = 8,
    FlowControlResume = 9,
    SetLineStateMask = 10,
    SetModemStateMask = 11,
    PurgeData = 12,
};
constexpr unsigned char ServerAnswer = 100;

// SetControl values.
enum Control : unsigned char {
    FlowNone = 1,
    FlowXonXoff = 2,
    FlowHardware = 3,
    DtrQuery = 7,
    DtrOn = 8,
    DtrOff = 9,
    RtsQuery = 10,
    RtsOn = 11,
    RtsOff = 12,
    FlowDsr = 19,
};

// Data bytes for the wire: each 0xFF doubled.
std::string escape(const char* data, std::size_t n);
// IAC VERB OPTION.
std::string option(unsigned char verb, unsigned char opt);
// IAC SB COM-PORT-OPTION COMMAND VALUE IAC SE, the value escaped.
std::string comPort(Command command, const std::string& value);
std::string comPort(Command command, unsigned char value);

// Values of the line settings as the option writes them.
std::string baudValue(std::uint32_t rate); // four bytes, most significant first
// The serial component's parity code (0 none, 1 even, 2 odd, 3 space, 4 mark) as the option's
// value (1 none, 2 odd, 3 even, 4 mark, 5 space).
unsigned char parityValue(int parityCode);
// One or two stop bits: 1 or 2.
unsigned char stopSizeValue(int stopBits);
// The serial component's flow mode (0 XON/XOFF, 1 DTR/DSR, 2 RTS/CTS, other none).
unsigned char flowValue(int flowMode);

// What the server sent besides data: an option command (DO, DONT, WILL, WONT with its option)
// or a subnegotiation (verb SB, its option and payload, unescaped).
struct Event {
    unsigned char verb = 0;
    unsigned char opt = 0;
    std::string payload;
    bool operator==(const Event& o) const {
        return verb == o.verb && opt == o.opt && payload == o.payload;
    }
};

// Splits the server's stream into data and events; a command split across reads is completed
// by the next feed.
class Decoder {
public:
    void feed(const unsigned char* in, std::size_t n, std::string& data,
              std::vector<Event>& events);

private:
    enum class State { Data, Iac, Verb, Sub, SubIac } state_ = State::Data;
    unsigned char verb_ = 0;
    std::string sub_;
};

// The client's side of option negotiation. It asks for BINARY and SUPPRESS-GO-AHEAD both ways
// and offers COM-PORT-OPTION; it lets the server ECHO; everything else it refuses. Each answer
// is sent once per change, so two peers never loop.
class Options {
public:
    // The client's requests at the start of a connection.
    std::string start();
    // The answer to one of the server's DO, DONT, WILL or WONT; empty when none is due.
    std::string answer(unsigned char verb, unsigned char opt);
    // The server said DO COM-PORT-OPTION (it takes the option's commands) ...
    bool comPortAccepted() const { return local_[OptComPort] == State::On; }
    // ... or DONT.
    bool comPortRefused() const { return comPortRefused_; }

private:
    enum class State : unsigned char { Off, Asked, On };
    State local_[256] = {};  // what the client does (WILL)
    State remote_[256] = {}; // what the server does (the client's DO)
    bool refusedLocal_[256] = {};
    bool refusedRemote_[256] = {};
    bool comPortRefused_ = false;
};

} // namespace telnet
