// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A serial device server for tests: ser2net on 127.0.0.1 in front of a pty the test holds,
// with an RFC 2217 port and a raw TCP port (each taking one connection at a time), and a port
// where nothing listens. The test plays the unit on the pty's master side.
#include <arpa/inet.h>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <fstream>
#include <netinet/in.h>
#include <string>
#include <sys/socket.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include <QTemporaryDir>

#include "ptypair.h"
#include "waitfor.h"

// A TCP port on 127.0.0.1 that nothing listens on now.
inline int freeLoopbackPort() {
    const int s = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    a.sin_port = 0;
    socklen_t len = sizeof a;
    int port = -1;
    if (::bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0 &&
        ::getsockname(s, reinterpret_cast<sockaddr*>(&a), &len) == 0)
        port = ntohs(a.sin_port);
    ::close(s);
    return port;
}

// Whether something accepts connections on 127.0.0.1:`port`.
inline bool loopbackListening(int port) {
    const int s = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    a.sin_port = htons(static_cast<uint16_t>(port));
    const bool ok = ::connect(s, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0;
    ::close(s);
    return ok;
}

class Ser2net {
public:
    Ser2net() : rfcPort_(freeLoopbackPort()), tcpPort_(freeLoopbackPort()) {
        while (tcpPort_ == rfcPort_)
            tcpPort_ = freeLoopbackPort();
        do
            refusedPort_ = freeLoopbackPort();
        while (refusedPort_ == rfcPort_ || refusedPort_ == tcpPort_);
        start();
    }
    ~Ser2net() { stop(); }
    Ser2net(const Ser2net&) = delete;
    Ser2net& operator=(const Ser2net&) = delete;

    // Both ports accept connections.
    bool ok() const { return pid_ > 0 && pty.ok(); }
    std::string rfc2217() const { return "rfc2217://127.0.0.1:" + std::to_string(rfcPort_); }
    std::string tcp() const { return "tcp://127.0.0.1:" + std::to_string(tcpPort_); }
    std::string refused() const { return "tcp://127.0.0.1:" + std::to_string(refusedPort_); }
    int rfcPort() const { return rfcPort_; }
    int tcpPort() const { return tcpPort_; }

    // The server goes away (SIGTERM): its connections close.
    void stop() {
        if (pid_ <= 0) return;
        ::kill(pid_, SIGTERM);
        int status = 0;
        ::waitpid(pid_, &status, 0);
        pid_ = -1;
    }
    // The server comes back on the same ports.
    bool start() {
        if (pid_ > 0 || !dir_.isValid()) return false;
        const std::string conf = dir_.filePath("ser2net.yaml").toStdString();
        std::ofstream(conf) << "%YAML 1.1\n---\n"
                            << "connection: &rfc\n"
                            << "  accepter: telnet(rfc2217),tcp,127.0.0.1," << rfcPort_ << "\n"
                            << "  connector: serialdev," << pty.slavePath() << ",9600n81,local\n"
                            << "  options:\n    kickolduser: false\n"
                            << "connection: &raw\n"
                            << "  accepter: tcp,127.0.0.1," << tcpPort_ << "\n"
                            << "  connector: serialdev," << pty.slavePath() << ",9600n81,local\n"
                            << "  options:\n    kickolduser: false\n";
        const std::string pidFile = dir_.filePath("ser2net.pid").toStdString();
        pid_ = ::fork();
        if (pid_ == 0) {
            const int null = ::open("/dev/null", O_RDWR);
            ::dup2(null, 1);
            ::dup2(null, 2);
            ::closefrom(3); // the server must not hold this process's other lines
            ::execlp("ser2net", "ser2net", "-n", "-u", "-P", pidFile.c_str(), "-c", conf.c_str(),
                     static_cast<char*>(nullptr));
            ::_exit(127);
        }
        const bool up =
            waitFor([&] { return loopbackListening(rfcPort_) && loopbackListening(tcpPort_); });
        if (!up) stop();
        // The probes' connections are gone before a test connects.
        waitFor([] { return false; }, 100);
        return up;
    }

    PtyPair pty;

private:
    QTemporaryDir dir_;
    int rfcPort_;
    int tcpPort_;
    int refusedPort_ = -1;
    int pid_ = -1;
};
