// SPDX-License-Identifier: GPL-3.0-or-later
#include "serial/telnet.h"

namespace telnet {

namespace {
// Options the client performs itself when the server says DO. ECHO is missing, so answer() meets
// DO ECHO with WONT. start() offers the same three, and the two lists have to agree or a confirmed
// offer would be refused.
bool wantLocal(unsigned char opt) {
    return opt == OptBinary || opt == OptSga || opt == OptComPort;
}
// Options the server may perform. ECHO is accepted here although start() does not ask for it, and
// WILL for the com port option is refused with DONT.
bool wantRemote(unsigned char opt) {
    return opt == OptBinary || opt == OptSga || opt == OptEcho;
}
} // namespace

std::string escape(const char* data, std::size_t n) {
    std::string out;
    out.reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
        out.push_back(data[i]);
        // Plain char may be signed, where 0xFF reads as -1 and would not equal 255 without the
        // cast. The bytes 41 FF 42 become 41 FF FF 42.
        if (static_cast<unsigned char>(data[i]) == IAC) out.push_back(data[i]);
    }
    return out;
}

std::string option(unsigned char verb, unsigned char opt) {
    return std::string{static_cast<char>(IAC), static_cast<char>(verb), static_cast<char>(opt)};
}

// Only the value is escaped: the framing IACs must stay single to be read as commands. SetBaudRate
// with 9600 (0x2580) gives FF FA 2C 01 00 00 25 80 FF F0.
std::string comPort(Command command, const std::string& value) {
    std::string out{static_cast<char>(IAC), static_cast<char>(SB), static_cast<char>(OptComPort),
                    static_cast<char>(command)};
    out += escape(value.data(), value.size());
    out += static_cast<char>(IAC);
    out += static_cast<char>(SE);
    return out;
}

// Goes through the string form so that a value of 255 is doubled as well.
std::string comPort(Command command, unsigned char value) {
    return comPort(command, std::string(1, static_cast<char>(value)));
}

// Each cast keeps the low eight bits of its shift, so the result does not depend on the host's
// byte order: 115200 (0x0001C200) gives 00 01 C2 00.
std::string baudValue(std::uint32_t rate) {
    return std::string{static_cast<char>(rate >> 24), static_cast<char>(rate >> 16),
                       static_cast<char>(rate >> 8), static_cast<char>(rate)};
}

// Odd and mark have the same number in both schemes, but none, even and space do not, so the code
// cannot be passed through as it is.
unsigned char parityValue(int parityCode) {
    switch (parityCode) {
    case 1:
        return 3; // even
    case 2:
        return 2; // odd
    case 3:
        return 5; // space
    case 4:
        return 4; // mark
    default:
        return 1; // none
    }
}

unsigned char stopSizeValue(int stopBits) {
    return stopBits == 2 ? 2 : 1;
}

// Zero selects XON/XOFF here; no flow control needs a mode outside 0 to 2.
unsigned char flowValue(int flowMode) {
    switch (flowMode) {
    case 0:
        return FlowXonXoff;
    case 1:
        return FlowDsr;
    case 2:
        return FlowHardware;
    default:
        return FlowNone;
    }
}

// Appends to data and events without clearing them. The two outputs are separate, so where an
// event stood among the data bytes is not kept.
void Decoder::feed(const unsigned char* in, std::size_t n, std::string& data,
                   std::vector<Event>& events) {
    for (std::size_t i = 0; i < n; ++i) {
        const unsigned char c = in[i];
        switch (state_) {
        case State::Data:
            if (c == IAC)
                state_ = State::Iac;
            else
                data.push_back(static_cast<char>(c));
            break;
        case State::Iac:
            if (c == IAC) {
                data.push_back(static_cast<char>(c));
                state_ = State::Data;
            } else if (c == SB) {
                sub_.clear();
                state_ = State::Sub;
            } else if (c == DO || c == DONT || c == WILL || c == WONT) {
                verb_ = c;
                state_ = State::Verb;
            } else {
                state_ = State::Data; // NOP, GA, AYT and the like carry nothing for us
            }
            break;
        case State::Verb:
            // The byte after the verb is taken as the option whatever its value, even 255.
            events.push_back({verb_, c, {}});
            state_ = State::Data;
            break;
        case State::Sub:
            // Past 4096 bytes the rest is dropped but still parsed, so memory stays bounded and
            // the end is still found. The first byte is the option, which leaves at most 4095 for
            // the payload.
            if (c == IAC)
                state_ = State::SubIac;
            else if (sub_.size() < 4096)
                sub_.push_back(static_cast<char>(c));
            break;
        case State::SubIac:
            if (c == IAC) {
                if (sub_.size() < 4096) sub_.push_back(static_cast<char>(c));
                state_ = State::Sub;
            } else {
                // SE ends it; anything else is a malformed end, taken as one.
                if (!sub_.empty())
                    events.push_back({SB, static_cast<unsigned char>(sub_[0]), sub_.substr(1)});
                state_ = State::Data;
            }
            break;
        }
    }
}

// Marks each option as Asked while requesting it, so that answer() takes the server's agreement as
// a confirmation and stays silent. Call it before passing server commands to answer().
std::string Options::start() {
    std::string out;
    for (const unsigned char opt : {OptBinary, OptSga, OptComPort}) {
        local_[opt] = State::Asked;
        out += option(WILL, opt);
    }
    for (const unsigned char opt : {OptBinary, OptSga}) {
        remote_[opt] = State::Asked;
        out += option(DO, opt);
    }
    return out;
}

std::string Options::answer(unsigned char verb, unsigned char opt) {
    switch (verb) {
    case DO:
        if (!wantLocal(opt)) {
            if (refusedLocal_[opt]) return {};
            refusedLocal_[opt] = true;
            return option(WONT, opt);
        }
        if (local_[opt] == State::On) return {};
        {
            const bool asked = local_[opt] == State::Asked;
            local_[opt] = State::On;
            // From Asked, the WILL has already gone out and this DO confirms it. From Off, the
            // server is asking first and needs the WILL.
            return asked ? std::string() : option(WILL, opt);
        }
    case DONT:
        // Recorded ahead of the early return, so a refusal counts even when the option is already
        // off.
        if (opt == OptComPort) comPortRefused_ = true;
        if (local_[opt] == State::Off) return {};
        {
            const bool asked = local_[opt] == State::Asked;
            local_[opt] = State::Off;
            return asked ? std::string() : option(WONT, opt);
        }
    case WILL:
        if (!wantRemote(opt)) {
            if (refusedRemote_[opt]) return {};
            refusedRemote_[opt] = true;
            return option(DONT, opt);
        }
        if (remote_[opt] == State::On) return {};
        {
            const bool asked = remote_[opt] == State::Asked;
            remote_[opt] = State::On;
            return asked ? std::string() : option(DO, opt);
        }
    case WONT:
        if (remote_[opt] == State::Off) return {};
        {
            const bool asked = remote_[opt] == State::Asked;
            remote_[opt] = State::Off;
            return asked ? std::string() : option(DONT, opt);
        }
    // Subnegotiation events, whose verb is SB, also end here and get no answer.
    default:
        return {};
    }
}

} // namespace telnet
