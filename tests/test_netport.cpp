// SPDX-License-Identifier: GPL-3.0-or-later
// Serial ports on the network: their names, the telnet bytes of RFC 2217, and TCom through a
// real serial device server (ser2net in front of a pty the test holds).
#include "programs.h"
#include "ptypair.h"
#include "ser2net.h"
#include "serial/ComV5.h"
#include "serial/netport.h"
#include "serial/telnet.h"
#include "waitfor.h"

#include <QFile>
#include <QTemporaryDir>
#include <atomic>
#include <gtest/gtest.h>
#include <mutex>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <thread>

namespace {

// ---- Names ------------------------------------------------------------------------------------

struct NameCase {
    const char* text;
    bool rfc2217;
    const char* host;
    int port;
};

TEST(NetPortName, WellFormedNamesGiveTheirParts) {
    // The scheme is matched in any letter case, while the host keeps the case it was written in
    // and loses its brackets. Ports 1 and 65535 are the two ends of the range.
    const NameCase cases[] = {
        {"rfc2217://rack-7:2001", true, "rack-7", 2001},
        {"RFC2217://Rack-7.example.org:2001", true, "Rack-7.example.org", 2001},
        {"tcp://192.168.1.20:4001", false, "192.168.1.20", 4001},
        {"tcp://[fe80::1%eth0]:1", false, "fe80::1%eth0", 1},
        {"rfc2217://[::1]:65535", true, "::1", 65535},
        {"Tcp://localhost:23", false, "localhost", 23},
    };
    for (const NameCase& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_TRUE(isNetPortName(c.text));
        const auto n = parseNetPortName(c.text);
        ASSERT_TRUE(n);
        EXPECT_EQ(n->kind == NetPortName::Kind::Rfc2217, c.rfc2217);
        EXPECT_EQ(n->host, c.host);
        EXPECT_EQ(n->port, c.port);
        EXPECT_EQ(netPortNameProblem(c.text), "");
    }
}

TEST(NetPortName, MalformedNamesSayWhatIsWrong) {
    const std::pair<const char*, const char*> cases[] = {
        {"rfc2217://rack-7", "no port number: write it as rfc2217://HOST:PORT or tcp://HOST:PORT"},
        {"tcp://:4001", "no host: write it as rfc2217://HOST:PORT or tcp://HOST:PORT"},
        {"tcp://rack:0", "port number 0 is not 1 to 65535"},
        {"tcp://rack:65536", "port number 65536 is not 1 to 65535"},
        {"tcp://rack:40x1", "\"40x1\" is not a port number (1 to 65535; nothing after it)"},
        {"tcp://rack:4001/", "\"4001/\" is not a port number (1 to 65535; nothing after it)"},
        {"tcp://fe80::1:4001", "an IPv6 address goes in brackets, e.g. tcp://[fe80::1]:4001"},
        {"tcp://[fe80::1:4001", "the IPv6 address has no closing bracket: write it as "
                                "[ADDRESS]:PORT"},
        {"tcp://[fe80::g]:4001", "[fe80::g] is not an IPv6 address"},
        {"tcp://[::1]", "no port number after the address: write it as rfc2217://HOST:PORT or "
                        "tcp://HOST:PORT"},
        {"tcp://300.1.1.1:4001", "300.1.1.1 is not an IPv4 address"},
        {"tcp://rack 7:4001", "\"rack 7\" is not a host name (letters, digits, '-' and '.')"},
    };
    for (const auto& [text, problem] : cases) {
        SCOPED_TRACE(text);
        // Still a network port name by its scheme although it cannot be parsed, so the user gets
        // the reason and the text is not taken for a local device.
        EXPECT_TRUE(isNetPortName(text));
        EXPECT_FALSE(parseNetPortName(text));
        EXPECT_EQ(netPortNameProblem(text), problem);
    }
    // An unknown scheme, or a single slash after the colon, is not enough to make a text a network
    // port name.
    for (const char* local : {"/dev/ttyUSB0", "COM1", "udp://rack:1", "rfc2217:/rack:1"})
        EXPECT_FALSE(isNetPortName(local)) << local;
}

// ---- Telnet bytes ----------------------------------------------------------------------------

std::string bytes(std::initializer_list<int> b) {
    // Built byte by byte from ints, so that zeros and values above 127 can stand in the list; a
    // string made from a C literal would end at the first zero.
    std::string s;
    for (int c : b)
        s.push_back(static_cast<char>(c));
    return s;
}

TEST(Telnet, RequestsAndEscaping) {
    using namespace telnet;
    const std::string data = bytes({'a', 0xFF, 0xFF, 0});
    // Only 0xFF is doubled: four bytes become six, and the zero passes unchanged.
    EXPECT_EQ(escape(data.data(), data.size()), bytes({'a', 0xFF, 0xFF, 0xFF, 0xFF, 0}));
    // 115200 is 0x0001C200, sent high byte first as 00 01 C2 00, after the opening FF FA 44 and
    // the command 1 and before the closing FF F0.
    EXPECT_EQ(comPort(SetBaudRate, baudValue(115200)),
              bytes({0xFF, 0xFA, 44, 1, 0x00, 0x01, 0xC2, 0x00, 0xFF, 0xF0}));
    // A value byte 0xFF inside a subnegotiation is doubled too.
    EXPECT_EQ(comPort(SetBaudRate, baudValue(0xFF)),
              bytes({0xFF, 0xFA, 44, 1, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xF0}));
    // Parity codes none, even, odd, space, mark become the option's 1, 3, 2, 5, 4.
    const int parity[] = {1, 3, 2, 5, 4};
    for (int code = 0; code < 5; ++code)
        EXPECT_EQ(parityValue(code), parity[code]) << code;
    // Flow modes XON/XOFF, DTR/DSR, RTS/CTS, none.
    const int flow[] = {2, 19, 3, 1};
    for (int mode = 0; mode < 4; ++mode)
        EXPECT_EQ(flowValue(mode), flow[mode]) << mode;
    EXPECT_EQ(stopSizeValue(2), 2);
    EXPECT_EQ(stopSizeValue(1), 1);
}

TEST(Telnet, DecoderSplitsDataFromCommandsAcrossReads) {
    using namespace telnet;
    // What ser2net sends first, then data with a doubled 0xFF, a modem-state notice, and a
    // command cut between two reads.
    const std::string stream =
        bytes({0xFF, 0xFB, 3,    0xFF, 0xFD, 44, 'o', 'k', 0xFF, 0xFF, '!',  0xFF, 0xFA, 44, 107,
               0x30, 0xFF, 0xF0, 0xFF, 0xFA, 44, 101, 0,   0,    0xFF, 0xFF, 0xFF, 0xF0, 'z'});
    // Both ends are included: at 0 and at the full length one of the two reads is empty. The 29
    // bytes give 30 cuts, so every place inside a command is tried.
    for (std::size_t cut = 0; cut <= stream.size(); ++cut) {
        SCOPED_TRACE(cut);
        // A fresh decoder for each cut, since it carries a half-read command from one feed() to
        // the next. The two calls append to the same data and events.
        Decoder d;
        std::string data;
        std::vector<Event> events;
        d.feed(reinterpret_cast<const unsigned char*>(stream.data()), cut, data, events);
        d.feed(reinterpret_cast<const unsigned char*>(stream.data()) + cut, stream.size() - cut,
               data, events);
        EXPECT_EQ(data, bytes({'o', 'k', 0xFF, '!', 'z'}));
        // Payloads come without their frame and with the doubling undone: in the last one, FF FF
        // is a single 0xFF of the value and the FF F0 after it is the end.
        const std::vector<Event> want = {{WILL, 3, {}},
                                         {DO, 44, {}},
                                         {SB, 44, bytes({107, 0x30})},
                                         {SB, 44, bytes({101, 0, 0, 0xFF})}};
        EXPECT_EQ(events, want);
    }
}

TEST(Telnet, OptionAnswersAreGivenOncePerChange) {
    using namespace telnet;
    // The same object goes through the whole exchange, because each answer depends on what was
    // agreed or refused before; the refusal of option 44 is tried on a second, new one.
    Options o;
    EXPECT_EQ(o.start(),
              bytes({0xFF, WILL, 0, 0xFF, WILL, 3, 0xFF, WILL, 44, 0xFF, DO, 0, 0xFF, DO, 3}));
    EXPECT_FALSE(o.comPortAccepted());
    // Answers to what the client asked for need no answer.
    EXPECT_EQ(o.answer(DO, 44), "");
    EXPECT_TRUE(o.comPortAccepted());
    EXPECT_EQ(o.answer(WILL, 0), "");
    // The server's own offers: ECHO is let be, anything else refused, each once.
    EXPECT_EQ(o.answer(WILL, 1), bytes({0xFF, DO, 1}));
    EXPECT_EQ(o.answer(WILL, 1), "");
    EXPECT_EQ(o.answer(DO, 24), bytes({0xFF, WONT, 24}));
    EXPECT_EQ(o.answer(DO, 24), "");
    EXPECT_EQ(o.answer(WILL, 5), bytes({0xFF, DONT, 5}));
    // Option 1 was never offered by this side, so being told not to use it changes nothing and
    // gets no answer.
    EXPECT_EQ(o.answer(DONT, 1), "");
    // A server that turns an agreed option off is answered, once.
    EXPECT_EQ(o.answer(WONT, 0), bytes({0xFF, DONT, 0}));
    EXPECT_EQ(o.answer(WONT, 0), "");
    Options refusing;
    refusing.start();
    EXPECT_EQ(refusing.answer(DONT, 44), "");
    EXPECT_TRUE(refusing.comPortRefused());
}

// ---- TCom through ser2net --------------------------------------------------------------------

void applySettings(TCom& com, int baud, int stop = 0, int data = 1, int parity = 0) {
    // The arguments are codes: in the tests below baud 6 is 19200 and 10 is 115200, stop 0 is one
    // bit and 1 is two, data 1 is eight bits, and parity 0 is none. Port 1 is COM2, counted from
    // zero, and flow mode 3 is none. They take effect at the next comOpen().
    com.setCOMport(1);
    com.setBaud(baud);
    com.setFlowCtl(3);
    com.setStopBits(stop);
    com.setDataBits(data);
    com.setParity(parity);
}

// Reads the master side until `n` bytes came or a second passed.
std::string readPty(PtyPair& pty, std::size_t n) {
    // Never asks for more than `n` in all, so later bytes stay for the next call. After 20 tries
    // of 50 ms it returns what it has, and the caller's comparison shows what is missing.
    std::string got;
    for (int i = 0; i < 20 && got.size() < n; ++i)
        got += pty.readAvailable(50, n - got.size());
    return got;
}

// The parameter is true for RFC 2217 and false for raw TCP, so each test below must hold for both.
class NetCom : public ::testing::TestWithParam<bool> {
protected:
    // Declared before `com`, so the client is destroyed first and the server outlives its
    // connection.
    Ser2net server;
    TCom com;
    bool rfc() const { return GetParam(); }
    std::string name() const { return rfc() ? server.rfc2217() : server.tcp(); }
    void SetUp() override {
        ASSERT_TRUE(server.ok());
        com.setPortMap({{"com2", name()}});
        applySettings(com, 6);
    }
};

TEST_P(NetCom, BytesGoBothWaysWithTheirFFs) {
    ASSERT_EQ(com.comOpen(), 0) << com.openFailure();
    EXPECT_TRUE(com.comStatus());
    EXPECT_GE(com.handle(), 0);
    // 0xFF is the telnet escape byte and 0x00 ends a C string: both have to come out at the far
    // side once and unchanged, over either kind of port.
    const std::string out = bytes({'A', 0xFF, 0x00, 'B', 0xFF});
    for (char c : out)
        EXPECT_EQ(com.comTxChar(c), 1);
    EXPECT_EQ(com.comSendString("xy"), 1);
    EXPECT_EQ(readPty(server.pty, 7), out + "xy");

    server.pty.write(bytes({'u', 0xFF, 0xFF, 'v'}));
    std::string in;
    // comRxChar() gives 0 when there is nothing to read, so comRxReady() comes first to tell that
    // from a byte received. Up to 100 waits of 20 ms make about 2 s.
    for (int i = 0; i < 100 && in.size() < 4; ++i)
        if (com.comRxReady(20)) in += com.comRxChar();
    EXPECT_EQ(in, bytes({'u', 0xFF, 0xFF, 'v'}));
    // Nothing more: an empty read gives 0, as a local port's.
    EXPECT_EQ(com.comRxChar(), 0);
    char buf[16];
    EXPECT_EQ(com.comRxBytes(buf, sizeof buf), 0);
    EXPECT_TRUE(com.comTxReady());
    com.comClose();
    EXPECT_FALSE(com.comStatus());
    // A closed port sends nothing and returns 0, unlike the -5 of a port whose line was lost.
    EXPECT_EQ(com.comTxChar('x'), 0);
}

TEST_P(NetCom, ModemLinesOfAPtyServerNeitherHangNorFail) {
    // ser2net in front of a pty does not confirm DTR or RTS changes: the open goes through,
    // the lines show as absent (as a local pty's), and a change is refused at once.
    applySettings(com, 4);
    com.setFlowCtl(1); // DTR/DSR: DTR is raised at the open where the server takes it
    ASSERT_EQ(com.comOpen(), 0) << com.openFailure();
    EXPECT_EQ(com.comModemLines(), -1);
    EXPECT_FALSE(com.CtrlFlowLines(5));
    EXPECT_FALSE(com.CtrlFlowLines(4));
    EXPECT_EQ(com.comTxChar('k'), 1);
    EXPECT_EQ(readPty(server.pty, 1), "k");
}

TEST_P(NetCom, ServerGoingAwayLosesTheLine) {
    ASSERT_EQ(com.comOpen(), 0) << com.openFailure();
    server.stop();
    char buf[8];
    ASSERT_TRUE(waitFor([&] { return com.comRxBytes(buf, sizeof buf) < 0; }));
    EXPECT_TRUE(com.lineLost());
    EXPECT_EQ(com.comTxChar('x'), -5);
    // Losing the line does not close the port: comStatus() stays true, and the comOpen() further
    // down works without a comClose() in between.
    EXPECT_TRUE(com.comStatus());
    // Back again: the next open clears the loss.
    ASSERT_TRUE(server.start());
    ASSERT_EQ(com.comOpen(), 0) << com.openFailure();
    EXPECT_FALSE(com.lineLost());
    EXPECT_EQ(com.comTxChar('y'), 1);
    EXPECT_EQ(readPty(server.pty, 1), "y");
}

TEST_P(NetCom, SecondUserIsToldTheServerClosed) {
    ASSERT_EQ(com.comOpen(), 0) << com.openFailure();
    TCom other;
    other.setPortMap({{"COM2", name()}});
    applySettings(other, 4);
    EXPECT_EQ(other.comOpen(), -1);
    EXPECT_EQ(other.openFailure(),
              "the server closed the connection (it said \"Port already in use\")");
    EXPECT_FALSE(other.comStatus());
    // The first user keeps the line.
    EXPECT_EQ(com.comTxChar('m'), 1);
    EXPECT_EQ(readPty(server.pty, 1), "m");
}

TEST_P(NetCom, ReopeningAtOnceFindsTheLineFree) {
    // As port cycling does: close and open again at once, many times. The server may still be
    // releasing the line when the next connection comes.
    for (int i = 0; i < 30; ++i) {
        ASSERT_EQ(com.comOpen(), 0) << i << ": " << com.openFailure();
        // i % 26 keeps the letters within a to z: i = 26 sends 'a' again. Each byte is followed by
        // a close at once, and the count of 30 after the loop shows that no close dropped its
        // byte.
        ASSERT_EQ(com.comTxChar(static_cast<char>('a' + i % 26)), 1);
        com.comClose();
    }
    EXPECT_EQ(readPty(server.pty, 30).size(), 30u);
}

INSTANTIATE_TEST_SUITE_P(Kinds, NetCom, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "Rfc2217" : "Tcp"; });

TEST(NetComRfc2217, LineSettingsReachTheFarLine) {
    Ser2net server;
    ASSERT_TRUE(server.ok());
    TCom com;
    com.setPortMap({{"COM2", server.rfc2217()}});
    // 19200 with two stop bits. (A pty keeps eight data bits and no parity whatever it is
    // told; those requests are checked as bytes above, and here as confirmed by the server.)
    applySettings(com, 6, 1, 0, 1);
    ASSERT_EQ(com.comOpen(), 0) << com.openFailure();
    termios t{};
    // The slave side shows what the server has set on the line. It is polled for up to 2 s, so the
    // test does not rely on the settings being in place the moment the open returns.
    EXPECT_TRUE(waitFor(
        [&] {
            return tcgetattr(server.pty.slaveFd(), &t) == 0 && cfgetospeed(&t) == B19200 &&
                   (t.c_cflag & CSTOPB);
        },
        2000))
        << std::hex << t.c_cflag;
    EXPECT_EQ(com.comChangeParity(2), 1);
    EXPECT_EQ(com.comChangeParity(0), 1);
    // The next open applies the setters' values.
    com.setBaud(10);
    com.setStopBits(0);
    ASSERT_EQ(com.comOpen(), 0) << com.openFailure();
    EXPECT_TRUE(waitFor(
        [&] {
            return tcgetattr(server.pty.slaveFd(), &t) == 0 && cfgetospeed(&t) == B115200 &&
                   !(t.c_cflag & CSTOPB);
        },
        2000))
        << std::hex << t.c_cflag;
}

// ---- A server that switches modem lines --------------------------------------------------------

// An RFC 2217 server of the test's own on 127.0.0.1, for what ser2net in front of a pty cannot
// show: it answers every com port command as a server in front of a real line does (DTR and
// RTS included), or leaves the line settings unanswered, or refuses the option.
class ScriptedServer {
public:
    // Answers replies to every command; LeavesSettingsUnanswered agrees to the option but replies
    // only to command 5; RefusesOption answers WILL 44 with DONT.
    enum class Mode { Answers, LeavesSettingsUnanswered, RefusesOption };
    // Port 0 in the address lets the system pick a free one, and getsockname() reads it back for
    // name(). The thread starts last, when the listener and port_ are set.
    explicit ScriptedServer(Mode mode) : mode_(mode) {
        listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t len = sizeof a;
        ::bind(listener_, reinterpret_cast<sockaddr*>(&a), sizeof a);
        ::listen(listener_, 1);
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&a), &len);
        port_ = ntohs(a.sin_port);
        thread_ = std::thread([this] { serve(); });
    }
    ~ScriptedServer() {
        // The thread uses both descriptors, so it is stopped and joined before they are closed. An
        // idle thread notices stop_ within one 20 ms poll.
        stop_ = true;
        thread_.join();
        if (conn_ >= 0) ::close(conn_);
        ::close(listener_);
    }
    std::string name() const { return "rfc2217://127.0.0.1:" + std::to_string(port_); }
    // The com port commands received, as "COMMAND:VALUE BYTES" in hex.
    std::vector<std::string> commands() {
        std::lock_guard<std::mutex> lock(m_);
        return commands_;
    }
    // Sends IAC SB COM-PORT-OPTION `payload` IAC SE.
    void notify(const std::string& payload) {
        // The payload goes out as given, without doubling, so it must not hold a 0xFF. The lock
        // covers conn_ and keeps the notice from mixing with an answer from the server's thread.
        std::lock_guard<std::mutex> lock(m_);
        send(bytes({0xFF, 0xFA, 44}) + payload + bytes({0xFF, 0xF0}));
    }

private:
    // Called with m_ held. Does nothing before a client has connected; MSG_NOSIGNAL turns a write
    // to a closed peer into an error return in place of SIGPIPE.
    void send(const std::string& b) {
        if (conn_ >= 0) ::send(conn_, b.data(), b.size(), MSG_NOSIGNAL);
    }
    void serve() {
        // The decoder lives as long as the connection, since a command may be split over two
        // reads.
        telnet::Decoder decoder;
        while (!stop_) {
            // Once a client is accepted the listener is no longer polled, so a server object
            // serves a single connection. The 20 ms limit is there so that stop_ is looked at.
            pollfd p{conn_ >= 0 ? conn_ : listener_, POLLIN, 0};
            if (::poll(&p, 1, 20) <= 0) continue;
            if (conn_ < 0) {
                std::lock_guard<std::mutex> lock(m_);
                conn_ = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
                continue;
            }
            unsigned char buf[512];
            const ssize_t n = ::recv(conn_, buf, sizeof buf, 0);
            if (n <= 0) return;
            std::string data;
            std::vector<telnet::Event> events;
            decoder.feed(buf, static_cast<std::size_t>(n), data, events);
            // Held for the whole batch of events: it guards conn_ and commands_ against the test's
            // thread, and send() relies on it.
            std::lock_guard<std::mutex> lock(m_);
            for (const telnet::Event& e : events) {
                if (e.verb == telnet::WILL && e.opt == 44)
                    send(bytes(
                        {0xFF, mode_ == Mode::RefusesOption ? telnet::DONT : telnet::DO, 44}));
                if (e.verb != telnet::SB || e.opt != 44 || e.payload.empty()) continue;
                const unsigned char command = static_cast<unsigned char>(e.payload[0]);
                std::string value = e.payload.substr(1);
                char hex[8];
                // Two hex digits per byte, so DTR on is kept as "5:08" and the rate 115200 as
                // "1:0001c200".
                std::string text = std::to_string(command) + ":";
                for (char c : value) {
                    std::snprintf(hex, sizeof hex, "%02x", static_cast<unsigned char>(c));
                    text += hex;
                }
                commands_.push_back(text);
                // The command was recorded before this check, so one left unanswered still shows
                // in commands().
                if (mode_ == Mode::LeavesSettingsUnanswered && command != 5) continue;
                // Values 8 and 9 switch DTR on and off, 11 and 12 do so for RTS. 7 and 10 ask for
                // the state, and the value is replaced by the current one: question 10 with RTS
                // off is answered 12. Other values are echoed.
                if (command == 5 && value.size() == 1) {
                    const unsigned char v = static_cast<unsigned char>(value[0]);
                    if (v == 8 || v == 9) dtr_ = v == 8;
                    if (v == 11 || v == 12) rts_ = v == 11;
                    if (v == 7) value = std::string(1, dtr_ ? 8 : 9);
                    if (v == 10) value = std::string(1, rts_ ? 11 : 12);
                }
                // The reply's code is the command plus 100, so 1 is answered as 101, and the value
                // is escaped again because the decoder took the doubling off.
                send(bytes({0xFF, 0xFA, 44}) + std::string(1, static_cast<char>(command + 100)) +
                     telnet::escape(value.data(), value.size()) + bytes({0xFF, 0xF0}));
            }
        }
    }

    Mode mode_;
    int listener_ = -1;
    int conn_ = -1;
    int port_ = 0;
    // Both start on, so a client that shows RTS as off after the open has had its own change
    // taken.
    bool dtr_ = true, rts_ = true;
    std::atomic<bool> stop_{false};
    std::mutex m_;
    std::vector<std::string> commands_;
    std::thread thread_;
};

TEST(NetComModemLines, AServerThatSwitchesThemIsObeyedAndShown) {
    ScriptedServer server(ScriptedServer::Mode::Answers);
    TCom com;
    com.setPortMap({{"COM2", server.name()}});
    applySettings(com, 10);
    com.setFlowCtl(1); // DTR/DSR: DTR on, RTS off at the open
    ASSERT_EQ(com.comOpen(), 0) << com.openFailure();
    // 115200 (0x0001C200), eight data bits, no parity, one stop bit, DSR flow, the two
    // questions, then the flow mode's lines.
    const std::vector<std::string> opened = {"1:0001c200", "2:08", "3:01", "4:01", "5:13",
                                             "5:07",       "5:0a", "5:08", "5:0c"};
    // Waiting for the count first gives late commands time to arrive, while the full comparison
    // after it still catches a command too many or out of order.
    EXPECT_TRUE(waitFor([&] { return server.commands().size() >= opened.size(); }, 2000));
    EXPECT_EQ(server.commands(), opened);
    EXPECT_EQ(com.comModemLines(), TIOCM_DTR);
    EXPECT_TRUE(com.CtrlFlowLines(3));
    EXPECT_EQ(com.comModemLines(), TIOCM_DTR | TIOCM_RTS);
    EXPECT_TRUE(com.CtrlFlowLines(6));
    EXPECT_EQ(com.comModemLines(), TIOCM_RTS);
    // The server reports CTS and DSR (NOTIFY-MODEMSTATE 0x30).
    server.notify(bytes({107, 0x30}));
    // The notice comes in the same stream as the data and is taken in by reading, so each try
    // calls comRxChar() first. 0x30 is 0x10 for CTS plus 0x20 for DSR.
    EXPECT_TRUE(waitFor(
        [&] {
            com.comRxChar();
            return com.comModemLines() == (TIOCM_RTS | TIOCM_CTS | TIOCM_DSR);
        },
        2000))
        << com.comModemLines();
}

TEST(NetComModemLines, ServersThatDoNotTakeTheOptionOrSettingsFailTheOpen) {
    {
        ScriptedServer server(ScriptedServer::Mode::RefusesOption);
        TCom com;
        com.setPortMap({{"COM2", server.name()}});
        applySettings(com, 4);
        EXPECT_EQ(com.comOpen(), -2);
        EXPECT_EQ(com.openFailure(), "the server does not speak RFC 2217");
    }
    ScriptedServer server(ScriptedServer::Mode::LeavesSettingsUnanswered);
    TCom com;
    com.setPortMap({{"COM2", server.name()}});
    applySettings(com, 4);
    EXPECT_EQ(com.comOpen(), -3);
    EXPECT_EQ(com.openFailure(), "the server did not confirm the line settings");
    EXPECT_FALSE(com.comStatus());
}

TEST(NetComOpen, HostNamesAndIpv6Addresses) {
    // "localhost" may stand for ::1 first, where ser2net does not listen: the next address is
    // tried.
    Ser2net server;
    ASSERT_TRUE(server.ok());
    TCom com;
    com.setPortMap({{"COM2", "tcp://localhost:" + std::to_string(server.tcpPort())}});
    applySettings(com, 4);
    ASSERT_EQ(com.comOpen(), 0) << com.openFailure();
    EXPECT_EQ(com.comTxChar('n'), 1);
    EXPECT_EQ(readPty(server.pty, 1), "n");
    com.comClose();

    const int listener = ::socket(AF_INET6, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in6 a{};
    a.sin6_family = AF_INET6;
    a.sin6_addr = in6addr_loopback;
    socklen_t len = sizeof a;
    // A machine without IPv6 loopback fails here; the test is then skipped, after the localhost
    // part has been checked.
    if (::bind(listener, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) {
        ::close(listener);
        GTEST_SKIP() << "no IPv6 loopback here";
    }
    ::listen(listener, 1);
    ::getsockname(listener, reinterpret_cast<sockaddr*>(&a), &len);
    com.setPortMap({{"COM2", "tcp://[::1]:" + std::to_string(ntohs(a.sin6_port))}});
    // Succeeds before accept4() is called, because the kernel completes the connection into the
    // listen queue; the byte sent next waits there until recv().
    ASSERT_EQ(com.comOpen(), 0) << com.openFailure();
    EXPECT_EQ(com.comTxChar('6'), 1);
    const int conn = ::accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
    ASSERT_GE(conn, 0);
    char c = 0;
    EXPECT_EQ(::recv(conn, &c, 1, 0), 1);
    EXPECT_EQ(c, '6');
    ::close(conn);
    ::close(listener);
}

// ---- Open failures ---------------------------------------------------------------------------

TEST(NetComOpen, FailuresSayWhy) {
    Ser2net server;
    ASSERT_TRUE(server.ok());
    struct Case {
        std::string name;
        int result;
        std::string failure;
    };
    // The .invalid ending is reserved and does not resolve. The last name is malformed, and the
    // open reports the same text as netPortNameProblem().
    const Case cases[] = {
        {server.refused(), -1, "connection refused"},
        {"rfc2217://no-such-host.invalid:2001", -1, "no such host"},
        // A raw port named as RFC 2217: the server never answers the option.
        {"rfc2217://127.0.0.1:" + std::to_string(server.tcpPort()), -2,
         "no answer to the RFC 2217 negotiation within 5 s"},
        {"tcp://rack-7", -1, "no port number: write it as rfc2217://HOST:PORT or tcp://HOST:PORT"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TCom com;
        com.setPortMap({{"COM2", c.name}});
        applySettings(com, 4);
        EXPECT_EQ(com.comOpen(), c.result);
        // Compared as a prefix, since the text for an unanswered negotiation goes on after "within
        // 5 s".
        EXPECT_EQ(com.openFailure().substr(0, c.failure.size()), c.failure);
        EXPECT_FALSE(com.comStatus());
        EXPECT_EQ(com.comTxChar('x'), 0);
        EXPECT_EQ(com.comRxChar(), 0);
    }
}

// ---- talvorin-cli ---------------------------------------------------------------------------

std::string writeSettings(const QTemporaryDir& dir, const std::string& text) {
    const QString path = dir.filePath("talvorin.INI");
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    // `f` is closed, and so flushed, when the function returns, before a program started by the
    // caller reads the file.
    f.write(text.data(), static_cast<qint64>(text.size()));
    return path.toStdString();
}

TEST(NetCli, UploadTestAndCycleThroughTheServer) {
    for (const bool rfc : {true, false}) {
        SCOPED_TRACE(rfc ? "rfc2217" : "tcp");
        Ser2net server;
        ASSERT_TRUE(server.ok());
        QTemporaryDir dir;
        const std::string ini = writeSettings(dir, "");
        const std::string device = rfc ? server.rfc2217() : server.tcp();
        const RunResult up =
            runCli({"upload", "--device", device, "--addr", "05", "--settings", ini});
        EXPECT_EQ(up.status, 0) << up.err;
        EXPECT_EQ(readPty(server.pty, 14), "\r22N0064*05\r4N");
        // The code sent fits the address times four plus the port less one, in hex: 5 x 4 + 2 =
        // 22, or 16. The cycle for address 01 likewise gives 04 to 07, four commands of four
        // characters, hence the 16 bytes read below.
        const RunResult t = runCli({"test", "--device", device, "--model", "QUORDA", "--addr", "05",
                                    "--port", "3", "--settings", ini});
        EXPECT_EQ(t.status, 0) << t.err;
        EXPECT_EQ(readPty(server.pty, 4), "*16 ");
        EXPECT_EQ(t.out.rfind("Sent port 3 on for QUORDA 05 to " + device + " at ", 0), 0u)
            << t.out;
        const RunResult c = runCli({"cycle", "--device", device, "--model", "QUORDA", "--addr",
                                    "01", "--rounds", "1", "--settings", ini});
        EXPECT_EQ(c.status, 0) << c.err;
        EXPECT_EQ(readPty(server.pty, 16), "*04 *05 *06 *07 ");
    }
}

TEST(NetCli, FailuresExitOneWithTheReason) {
    Ser2net server;
    ASSERT_TRUE(server.ok());
    QTemporaryDir dir;
    const std::string ini = writeSettings(dir, "[PORTS]\nCOM2=" + server.refused() + "\n");
    const RunResult refused =
        runCli({"upload", "--device", "COM2", "--addr", "05", "--settings", ini});
    // A mapped port is reported with both its name and what it stands for; a network name given
    // directly, as in the next run, appears alone.
    EXPECT_EQ(refused.status, 1);
    EXPECT_EQ(refused.err, "talvorin-cli: Error opening communications port: COM2 is " +
                               server.refused() + " - connection refused\n");
    const RunResult host = runCli({"test", "--device", "tcp://no-such-host.invalid:4001", "--model",
                                   "QUORDA", "--addr", "05", "--port", "3", "--settings", ini});
    EXPECT_EQ(host.status, 1);
    EXPECT_EQ(host.err.rfind("talvorin-cli: Error opening communications port: "
                             "tcp://no-such-host.invalid:4001 - no such host",
                             0),
              0u)
        << host.err;
    // The line is in use: the server turns the second user away.
    TCom holder;
    holder.setPortMap({{"COM2", server.tcp()}});
    applySettings(holder, 4);
    // Held open in this process until the test ends, so the program started below is the second
    // user.
    ASSERT_EQ(holder.comOpen(), 0) << holder.openFailure();
    const RunResult busy = runCli({"cycle", "--device", server.tcp(), "--model", "QUORDA", "--addr",
                                   "01", "--rounds", "1", "--settings", ini});
    EXPECT_EQ(busy.status, 1);
    EXPECT_EQ(busy.err.rfind("talvorin-cli: Error opening communications port: " + server.tcp() +
                                 " - the server closed the connection (it said \"Port already "
                                 "in use\")\n",
                             0),
              0u)
        << busy.err;
    const RunResult malformed =
        runCli({"upload", "--device", "rfc2217://rack-7:99999", "--addr", "05", "--settings", ini});
    // 2 is for a device name that cannot be parsed, 1 for an open that was tried and failed.
    EXPECT_EQ(malformed.status, 2);
    EXPECT_EQ(malformed.err,
              "talvorin-cli: device \"rfc2217://rack-7:99999\": port number 99999 is not 1 to "
              "65535\n");
}

TEST(NetCli, PortsListsNetworkNamesWithoutConnecting) {
    // A listening socket that would see any connection.
    const int listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof a;
    ASSERT_EQ(::bind(listener, reinterpret_cast<sockaddr*>(&a), sizeof a), 0);
    ASSERT_EQ(::listen(listener, 4), 0);
    ASSERT_EQ(::getsockname(listener, reinterpret_cast<sockaddr*>(&a), &len), 0);
    const std::string name = "rfc2217://127.0.0.1:" + std::to_string(ntohs(a.sin_port));
    QTemporaryDir dir;
    const std::string ini = writeSettings(dir, "[PORTS]\nCOM2=" + name + "\n");
    const RunResult r = runCli({"ports", "--settings", ini});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("  COM2   " + name), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("network port, not contacted  [PORTS]\n"), std::string::npos) << r.out;
    const RunResult j = runCli({"ports", "--json", "--settings", ini});
    EXPECT_NE(j.out.find("{\"device\":\"" + name +
                         "\",\"mapped\":true,\"name\":\"COM2\",\"network\":true,"
                         "\"present\":false}"),
              std::string::npos)
        << j.out;
    // A connection attempt would be waiting in the listen queue and make the listener readable.
    // Both runs have ended by now, so a zero timeout is enough.
    pollfd p{listener, POLLIN, 0};
    EXPECT_EQ(::poll(&p, 1, 0), 0) << "a connection came";
    ::close(listener);
}

} // namespace
