// SPDX-License-Identifier: GPL-3.0-or-later
#include "ptypair.h"

#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

PtyPair::PtyPair() {
    int slave = -1;
    char name[256] = {0};
    if (openpty(&master_, &slave, name, nullptr, nullptr) != 0) {
        master_ = -1;
        return;
    }
    // Raw master side: the test sees the program's bytes exactly.
    termios t{};
    tcgetattr(master_, &t);
    cfmakeraw(&t);
    tcsetattr(master_, TCSANOW, &t);
    slavePath_ = name;
    // Keep a slave descriptor open so that the master does not see a hang-up while the
    // program has the port closed between commands. It is opened without O_NOCTTY issues
    // and without locks, so it does not stop the program from opening the port.
    slaveKeep_ = slave;
    // A child process a test starts must not hold the line open (an open looks for that).
    fcntl(master_, F_SETFD, FD_CLOEXEC);
    fcntl(slaveKeep_, F_SETFD, FD_CLOEXEC);
    fcntl(master_, F_SETFL, fcntl(master_, F_GETFL) | O_NONBLOCK);
}

PtyPair::~PtyPair() {
    if (slaveKeep_ >= 0) ::close(slaveKeep_);
    if (master_ >= 0) ::close(master_);
}

std::string PtyPair::readAvailable(int timeoutMs, size_t maxBytes) {
    std::string out;
    while (master_ >= 0 && out.size() < maxBytes) {
        pollfd p{master_, POLLIN, 0};
        if (poll(&p, 1, timeoutMs) <= 0 || !(p.revents & POLLIN)) break;
        char buf[4096];
        ssize_t n = ::read(master_, buf, std::min(sizeof buf, maxBytes - out.size()));
        if (n <= 0) break;
        out.append(buf, static_cast<size_t>(n));
    }
    return out;
}

void PtyPair::write(const std::string& bytes) {
    size_t done = 0;
    while (master_ >= 0 && done < bytes.size()) {
        ssize_t n = ::write(master_, bytes.data() + done, bytes.size() - done);
        if (n > 0)
            done += static_cast<size_t>(n);
        else if (errno == EAGAIN)
            usleep(1000);
        else
            break;
    }
}

void PtyPair::closeMaster() {
    if (master_ >= 0) ::close(master_);
    master_ = -1;
}

void PtyPair::dropSlave() {
    if (slaveKeep_ >= 0) ::close(slaveKeep_);
    slaveKeep_ = -1;
}

size_t PtyPair::fillToMaster(char filler) {
    if (slaveKeep_ < 0) return 0;
    const int flags = fcntl(slaveKeep_, F_GETFL);
    fcntl(slaveKeep_, F_SETFL, flags | O_NONBLOCK);
    const std::string block(4096, filler);
    size_t total = 0;
    // The kernel moves data between its buffers in the background: keep going until a
    // round after a pause takes nothing.
    for (;;) {
        size_t round = 0;
        for (;;) {
            ssize_t n = ::write(slaveKeep_, block.data(), block.size());
            if (n <= 0) break;
            round += static_cast<size_t>(n);
        }
        total += round;
        if (round == 0) break;
        usleep(30000);
    }
    fcntl(slaveKeep_, F_SETFL, flags);
    return total;
}
