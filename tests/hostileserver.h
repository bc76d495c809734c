// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A scripted server on loopback (127.0.0.1, or ::1) for the ways a serial device server can
// be slow, busy, wrong or hostile: each connection it accepts is handed to the test's script
// on a thread of its own. It counts the connections it accepted.
#include <arpa/inet.h>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <functional>
#include <mutex>
#include <netinet/in.h>
#include <poll.h>
#include <string>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>
#include <utility>
#include <vector>

class HostileServer {
public:
    using Script = std::function<void(int fd, const std::atomic<bool>& stop)>;
    explicit HostileServer(Script script, bool ipv6 = false) : script_(std::move(script)) {
        listener_ = ::socket(ipv6 ? AF_INET6 : AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (ipv6) {
            sockaddr_in6 a{};
            a.sin6_family = AF_INET6;
            a.sin6_addr = in6addr_loopback;
            socklen_t len = sizeof a;
            ok_ = ::bind(listener_, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0 &&
                  ::getsockname(listener_, reinterpret_cast<sockaddr*>(&a), &len) == 0;
            port_ = ntohs(a.sin6_port);
        } else {
            sockaddr_in a{};
            a.sin_family = AF_INET;
            a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
            socklen_t len = sizeof a;
            ok_ = ::bind(listener_, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0 &&
                  ::getsockname(listener_, reinterpret_cast<sockaddr*>(&a), &len) == 0;
            port_ = ntohs(a.sin_port);
        }
        ok_ = ok_ && ::listen(listener_, 8) == 0;
        host_ = ipv6 ? "[::1]" : "127.0.0.1";
        if (ok_) acceptor_ = std::thread([this] { acceptLoop(); });
    }
    ~HostileServer() {
        stop_ = true;
        if (acceptor_.joinable()) acceptor_.join();
        for (std::thread& t : workers_)
            t.join();
        ::close(listener_);
    }
    HostileServer(const HostileServer&) = delete;
    HostileServer& operator=(const HostileServer&) = delete;

    bool ok() const { return ok_; }
    int port() const { return port_; }
    std::string where() const { return host_ + ":" + std::to_string(port_); }
    std::string rfc2217() const { return "rfc2217://" + where(); }
    std::string tcp() const { return "tcp://" + where(); }
    int accepted() const { return accepted_; }

private:
    void acceptLoop() {
        while (!stop_) {
            pollfd p{listener_, POLLIN, 0};
            if (::poll(&p, 1, 20) <= 0) continue;
            const int fd = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
            if (fd < 0) continue;
            ++accepted_;
            workers_.emplace_back([this, fd] {
                script_(fd, stop_);
                ::close(fd);
            });
        }
    }

    Script script_;
    int listener_ = -1;
    int port_ = 0;
    bool ok_ = false;
    std::string host_;
    std::atomic<bool> stop_{false};
    std::atomic<int> accepted_{0};
    std::thread acceptor_;
    std::vector<std::thread> workers_;
};

namespace hostile {

inline std::string bytes(std::initializer_list<int> b) {
    std::string s;
    for (int c : b)
        s.push_back(static_cast<char>(c));
    return s;
}

inline void sendAll(int fd, const std::string& b) {
    std::size_t done = 0;
    while (done < b.size()) {
        const ssize_t w = ::send(fd, b.data() + done, b.size() - done, MSG_NOSIGNAL);
        if (w <= 0) return;
        done += static_cast<std::size_t>(w);
    }
}

// Waits up to `ms` for bytes and reads them; empty at the end of the connection or time.
inline std::string readSome(int fd, int ms) {
    pollfd p{fd, POLLIN, 0};
    if (::poll(&p, 1, ms) <= 0) return {};
    char buf[4096];
    const ssize_t n = ::recv(fd, buf, sizeof buf, MSG_DONTWAIT);
    return n > 0 ? std::string(buf, static_cast<std::size_t>(n)) : std::string();
}

// The com port option's answer: IAC SB 44 (command + 100) value IAC SE.
inline std::string answer(int command, const std::string& value) {
    std::string v;
    for (char c : value) {
        v += c;
        if (static_cast<unsigned char>(c) == 0xFF) v += c;
    }
    return bytes({0xFF, 0xFA, 44, command + 100}) + v + bytes({0xFF, 0xF0});
}

// Reads the client's bytes until its com port commands `first`..`last` all came (or `ms`
// passed); each one's value, by command.
inline std::vector<std::string> readCommands(int fd, int first, int last, int ms) {
    std::vector<std::string> values(16);
    std::vector<bool> seen(16);
    std::string in;
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    auto all = [&] {
        for (int c = first; c <= last; ++c)
            if (!seen[c]) return false;
        return true;
    };
    while (!all() && std::chrono::steady_clock::now() < end) {
        in += readSome(fd, 20);
        for (std::size_t i = 0; i + 4 < in.size(); ++i) {
            if (static_cast<unsigned char>(in[i]) != 0xFF ||
                static_cast<unsigned char>(in[i + 1]) != 0xFA || in[i + 2] != 44)
                continue;
            const std::size_t end2 = in.find(bytes({0xFF, 0xF0}), i + 3);
            if (end2 == std::string::npos) break;
            const int command = static_cast<unsigned char>(in[i + 3]);
            if (command < 16 && !seen[command]) {
                seen[command] = true;
                values[command] = in.substr(i + 4, end2 - i - 4);
            }
            i = end2;
        }
    }
    return values;
}

// Sends IAC WILL 1 / IAC WONT 1 as fast as the socket takes them, for at most `seconds`,
// never reading: what a server gone wrong does to a client.
inline void floodOptions(int fd, const std::atomic<bool>& stop, int seconds = 20) {
    std::string flood;
    for (int i = 0; i < 700; ++i)
        flood += bytes({0xFF, 0xFB, 1, 0xFF, 0xFC, 1});
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (!stop && std::chrono::steady_clock::now() < end) {
        pollfd p{fd, POLLOUT, 0};
        if (::poll(&p, 1, 20) <= 0) continue;
        if (::send(fd, flood.data(), flood.size(), MSG_NOSIGNAL | MSG_DONTWAIT) < 0 &&
            errno != EAGAIN)
            return;
    }
}

// Negotiates as a server should, then floods option toggles and stops reading; `flooding`,
// when given, counts the connections whose flood began.
inline void negotiateThenFlood(int fd, const std::atomic<bool>& stop,
                               std::atomic<int>* flooding) {
    sendAll(fd, bytes({0xFF, 0xFD, 44}));
    const auto asked = readCommands(fd, 1, 5, 3000);
    std::string out;
    for (int c = 1; c <= 5; ++c)
        out += answer(c, asked[c]);
    sendAll(fd, out);
    // Past the open's short wait for the modem-line answers, which this server never gives:
    // the line is open when the flood starts.
    std::this_thread::sleep_for(std::chrono::milliseconds(1000));
    if (flooding) ++*flooding;
    floodOptions(fd, stop);
}

inline void floodAfterNegotiating(int fd, const std::atomic<bool>& stop) {
    negotiateThenFlood(fd, stop, nullptr);
}

// Answers every com port command at once with its value (the modem-line questions: both lines
// off), until `late` is set; from then on a modem-line change is answered `delayMs` later, or
// never when `delayMs` is negative.
inline HostileServer::Script slowModemLines(const std::atomic<bool>& late, int delayMs) {
    return [&late, delayMs](int fd, const std::atomic<bool>& stop) {
        sendAll(fd, bytes({0xFF, 0xFD, 44}));
        std::vector<std::pair<std::chrono::steady_clock::time_point, std::string>> due;
        std::string in;
        while (!stop) {
            in += readSome(fd, 10);
            std::size_t i;
            while ((i = in.find(bytes({0xFF, 0xFA, 44}))) != std::string::npos) {
                const std::size_t end = in.find(bytes({0xFF, 0xF0}), i);
                if (end == std::string::npos) break;
                const int command = static_cast<unsigned char>(in[i + 3]);
                std::string value = in.substr(i + 4, end - i - 4);
                in.erase(0, end + 2);
                const int v = value.empty() ? 0 : static_cast<unsigned char>(value[0]);
                if (command == 5 && (v == 7 || v == 10)) value = bytes({v + 2});
                const bool change = command == 5 && v >= 8 && v <= 12 && v != 10;
                if (!change || !late) {
                    sendAll(fd, answer(command, value));
                } else if (delayMs >= 0) {
                    due.emplace_back(std::chrono::steady_clock::now() +
                                         std::chrono::milliseconds(delayMs),
                                     answer(command, value));
                }
            }
            while (!due.empty() && due.front().first <= std::chrono::steady_clock::now()) {
                sendAll(fd, due.front().second);
                due.erase(due.begin());
            }
        }
    };
}

// Takes the connection and says nothing.
inline void silent(int, const std::atomic<bool>& stop) {
    while (!stop)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
}

} // namespace hostile
