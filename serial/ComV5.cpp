// SPDX-License-Identifier: GPL-3.0-or-later
#include "serial/ComV5.h"

#include "serial/lineconfig.h"
#include "serial/linerate.h"
#include "serial/netline.h"
#include "serial/netport.h"

#include <cctype>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

namespace {

constexpr int kReadTimeoutMs = 15;     // one-byte read: 5 x 1 ms + 10 ms
constexpr int kWriteConstantMs = 1000; // write of n bytes: n x 1 ms + 1000 ms

constexpr std::uint32_t kBaudRates[] = {300,   1200,  2400,  4800,   9600,   14400, 19200,
                                        28800, 38400, 57600, 115200, 230400, 600};
constexpr int kBaudCount = static_cast<int>(sizeof kBaudRates / sizeof kBaudRates[0]);

const char* const kPortNames[] = {"COM1", "COM2", "COM3", "COM4", "COM5",
                                  "COM6", "COM7", "COM8", "LPT1", "LPT2"};
const char* const kDefaultPaths[] = {"/dev/ttyS0", "/dev/ttyS1", "/dev/ttyS2", "/dev/ttyS3",
                                     "/dev/ttyS4", "/dev/ttyS5", "/dev/ttyS6", "/dev/ttyS7",
                                     "/dev/lp0",   "/dev/lp1"};
constexpr int kPortCount = 10;

std::string upper(const std::string& s) {
    std::string out = s;
    for (char& c : out)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

// Errors that mean the device itself is gone, not merely busy.
bool deviceGone(int err) {
    return err == EIO || err == ENXIO || err == ENODEV || err == EPIPE || err == EBADF;
}

// Modem lines: raise or drop. A line without modem control (a pty) refuses; that is fine.
bool modemLines(int fd, int bits, bool on) {
    return ioctl(fd, on ? TIOCMBIS : TIOCMBIC, &bits) == 0;
}

std::string& lockFolder() {
    static std::string folder = "/run/lock";
    return folder;
}

std::string& procRoot() {
    static std::string root = "/proc";
    return root;
}

} // namespace

TCom::TCom() = default;

void TCom::setLockFolder(const std::string& folder) {
    lockFolder() = folder;
}

void TCom::setProcRoot(const std::string& root) {
    procRoot() = root;
}

TCom::~TCom() {
    comClose();
}

void TCom::setPortMap(const PortMap& map) {
    portMap = map;
}

std::string TCom::devicePath(const std::string& name) const {
    const std::string key = upper(name);
    for (const auto& [k, path] : portMap)
        if (upper(k) == key) return path;
    for (int i = 0; i < kPortCount; ++i)
        if (key == kPortNames[i]) return kDefaultPaths[i];
    return name;
}

void TCom::setCOMport(ePort code) {
    if (code < 0 || code >= kPortCount) code = 0;
    portName = kPortNames[code];
    portSel = static_cast<std::uint8_t>(code);
    portSet = true;
}

void TCom::setBaud(eBaud code) {
    if (code < 0 || code >= kBaudCount) code = 4;
    baudRate = kBaudRates[code];
    baudSel = static_cast<std::uint8_t>(code);
    baudSet = true;
}

void TCom::setParity(eParity code) {
    if (code < 0 || code > 4) code = 0;
    parityMode = code;
    paritySel = static_cast<std::uint8_t>(code);
}

void TCom::setFlowCtl(eFlowCtl code) {
    flowMode = (code >= 0 && code <= 3) ? code : 3;
    flowSel = static_cast<std::uint8_t>(code);
}

void TCom::setDataBits(eDataBits code) {
    if (code == 0)
        byteSize = 7;
    else if (code == 1)
        byteSize = 8;
    dataBitsSel = static_cast<std::uint8_t>(code);
}

void TCom::setStopBits(eStopBits code) {
    stopBitsCount = code == 1 ? 2 : 1;
    stopBitsSel = static_cast<std::uint8_t>(code);
}

int TCom::comOpen() {
    return comInit(2);
}

int TCom::comOpen(HolderLook look) {
    return open(&look);
}

int TCom::comInit(long /*unused*/) {
    return open(nullptr);
}

TCom::HolderLook TCom::holderLook() const {
    HolderLook look;
    look.path = devicePath(portName);
    look.procRoot = procRoot();
    look.baudRate = baudRate;
    look.byteSize = byteSize ? byteSize : 8;
    look.stopBits = stopBitsCount ? stopBitsCount : 1;
    look.parity = parityMode;
    look.flowMode = flowMode;
    return look;
}

namespace {

std::string linkFree(const std::string& path) {
    char real[PATH_MAX];
    return ::realpath(path.c_str(), real) ? real : path;
}

} // namespace

bool TCom::lookNeeded(const HolderLook& look) {
    return isNetPortName(look.path) || isTtyDeviceNode(linkFree(look.path));
}

void TCom::runLook(HolderLook& look, const std::atomic<bool>* stop) {
    if (isNetPortName(look.path)) {
        // The connect in place of the look: nothing else holds a network port here.
        look.line.reset();
        look.lineResult = -1;
        if (const auto name = parseNetPortName(look.path)) {
            look.line = std::make_shared<NetLine>();
            look.lineResult = look.line->open(
                *name,
                {look.baudRate, look.byteSize, look.stopBits, look.parity, look.flowMode,
                 look.dtr ? int(*look.dtr) : -1, look.rts ? int(*look.rts) : -1},
                stop);
        }
        look.complete = true;
        return;
    }
    const std::string node = linkFree(look.path);
    // Only a terminal line is looked for: nothing holds what is not there, and what is no
    // line does not open as one.
    look.unseen = 0;
    look.holder = isTtyDeviceNode(node)
                      ? findOtherHolder(node, look.procRoot, ::getpid(), stop, &look.unseen)
                      : std::nullopt;
    look.complete = !(stop && stop->load());
}

namespace {

// The owner of the file at `path`, by name; its number when it has none.
std::string fileOwner(const std::string& path) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0) return "?";
    const passwd* pw = ::getpwuid(st.st_uid);
    return pw ? pw->pw_name : std::to_string(st.st_uid);
}

} // namespace

int TCom::open(HolderLook* done) {
    comClose();
    netLost = {};
    lost = false;
    failure.clear();
    note.clear();
    failureErrno = 0;
    if (!portSet || !baudSet) return failOpen(-1, EINVAL, "no port or baud rate chosen");

    const std::string path = devicePath(portName);
    if (isNetPortName(path)) return openNetwork(path, done);
    char real[PATH_MAX];
    const std::string node = ::realpath(path.c_str(), real) ? real : path;
    HolderLook look;
    const bool tty = isTtyDeviceNode(node);
    if (tty) {
        // Before the open, which on a real line raises DTR and RTS: the lock file, then the
        // processes that have the device open.
        if (lock.take(lockFolder(), node) == UucpLock::Result::Held) {
            const int pid = lock.holder();
            if (!lock.staleLock().empty())
                return failOpen(
                    -1, EBUSY, staleLockReason(lock.staleLock(), pid, fileOwner(lock.staleLock())));
            return failOpen(-1, EBUSY,
                            pid > 0 ? inUseReason(processName(procRoot(), pid), pid)
                                    : std::string());
        }
        if (done && done->complete && done->path == path && done->procRoot == procRoot()) {
            look = *done;
        } else {
            look = holderLook();
            runLook(look);
        }
        if (look.holder)
            return failOpen(-1, EBUSY, inUseReason(look.holder->program, look.holder->pid));
    }
    // A pty's slave side that the look found nobody holding: a mark for exclusive use on it
    // may be one left by a program that has ended.
    const bool markMayBeLeft = tty && isPtySlaveNode(node);
    fd = ::open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        const int err = errno;
        // The kernel refuses a marked pty to all but root.
        if (err == EBUSY && markMayBeLeft && !ownProcessHolds(node, -1))
            return failOpen(-1, err, exclusiveMarkReason(look.unseen == 0, false));
        return failOpen(-1, err, err == EACCES || err == EPERM ? permissionReason(path) : "");
    }
    // Another program made the line exclusive, unseen by the look (another user's, or in
    // another namespace); as root the open got through anyway. Leave its hold alone: only a
    // hold this program made, or a mark that nobody holds, is ever cleared.
    int held = 0;
    const bool marked = ioctl(fd, TIOCGEXCL, &held) == 0 && held;
    const bool markLeft = marked && markMayBeLeft && look.unseen == 0 && !ownProcessHolds(node, fd);
    if (marked && !markLeft)
        return failOpen(-1, EBUSY,
                        markMayBeLeft && look.unseen > 0 && !ownProcessHolds(node, fd)
                            ? exclusiveMarkReason(false, true)
                            : std::string());
    // Exclusive use: the lock keeps out other instances and programs that lock (even when
    // running as root); TIOCEXCL keeps out later plain opens by unprivileged programs; the
    // look at /proc found programs that opened it earlier without a lock.
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) return failOpen(-1, errno, {});
    if (markLeft) {
        if (ioctl(fd, TIOCNXCL) != 0) return failOpen(-1, errno, {});
        note = kExclusiveMarkCleared;
    }

    termios t{};
    if (tcgetattr(fd, &t) != 0) return failOpen(-2, errno, {});
    exclusive = ioctl(fd, TIOCEXCL) == 0;

    makeLineSettings(t, byteSize ? byteSize : 8, stopBitsCount, parityMode, flowMode);
    const speed_t speed = standardSpeed(baudRate);
    cfsetispeed(&t, speed != B0 ? speed : B9600);
    cfsetospeed(&t, speed != B0 ? speed : B9600);
    if (tcsetattr(fd, TCSANOW, &t) != 0) return failOpen(-3, errno, {});
    if (speed == B0 && !setLineRate(fd, baudRate)) return failOpen(-3, errno, {});
    openRate = baudRate;

    // Modem lines: DTR on for DTR/DSR (the kernel has no DSR flow control), RTS on for
    // RTS/CTS (CRTSCTS then drives it), both off otherwise. Failures are ignored: a line
    // without modem control has nothing to switch.
    switch (flowMode) {
    case 1:
        modemLines(fd, TIOCM_DTR, true);
        modemLines(fd, TIOCM_RTS, false);
        break;
    case 2:
        modemLines(fd, TIOCM_RTS, true);
        modemLines(fd, TIOCM_DTR, false);
        break;
    default:
        modemLines(fd, TIOCM_DTR | TIOCM_RTS, false);
        break;
    }
    return 0;
}

int TCom::failOpen(int code, int err, std::string reason) {
    comClose();
    failureErrno = err;
    if (!reason.empty())
        failure = std::move(reason);
    else if (code == -3)
        failure = "line settings refused (" + openFailureReason(err) + ")";
    else
        failure = openFailureReason(err);
    return code;
}

void TCom::comClose() {
    if (net) {
        // How the line was lost stays readable after the close, until the next open.
        noteNetLoss();
        net.reset(); // closes the connection
        fd = -1;
        openRate = 0;
    }
    if (fd >= 0) {
        if (exclusive) ioctl(fd, TIOCNXCL);
        exclusive = false;
        ::close(fd); // also releases the flock
        fd = -1;
        rxHead = rxTail = 0;
        openRate = 0;
    }
    lock.release(); // once the device is free
}

int TCom::writeBytes(const char* data, std::size_t n) {
    using clock = std::chrono::steady_clock;
    if (fd < 0) return 0;
    if (net) return net->write(data, n);
    if (lost) return -5;
    const auto deadline =
        clock::now() + std::chrono::milliseconds(static_cast<long>(n) + kWriteConstantMs);
    std::size_t done = 0;
    bool stalled = false; // poll said writable but the write took nothing
    while (done < n) {
        const ssize_t w = ::write(fd, data + done, n - done);
        if (w > 0) {
            done += static_cast<std::size_t>(w);
            stalled = false;
            continue;
        }
        if (w < 0 && errno == EINTR) continue;
        if (w < 0 && errno != EAGAIN) {
            if (deviceGone(errno)) lost = true;
            break;
        }
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - clock::now()).count();
        if (left <= 0) break;
        if (stalled) {
            // Writable by poll yet nothing taken: wait a little instead of spinning.
            ::poll(nullptr, 0, static_cast<int>(std::min<long>(left, 5)));
            stalled = false;
            continue;
        }
        pollfd p{fd, POLLOUT, 0};
        const int r = ::poll(&p, 1, static_cast<int>(left));
        if (r < 0 && errno != EINTR) break;
        if (r > 0 && (p.revents & (POLLHUP | POLLERR | POLLNVAL))) {
            lost = true;
            break;
        }
        stalled = r > 0;
    }
    // No flush on a time-out: the queue holds bytes that earlier calls reported as sent.
    return done == n ? 1 : -5;
}

int TCom::comTxChar(char c) {
    return writeBytes(&c, 1);
}

int TCom::comSendString(const char* s) {
    if (fd < 0) return 0;
    return writeBytes(s, s ? std::strlen(s) : 0);
}

char TCom::comRxChar() {
    if (fd < 0) return 0;
    if (net) return net->readByte(kReadTimeoutMs);
    if (rxHead < rxTail) return static_cast<char>(rxBuf[rxHead++]);
    if (lost) return 0;
    using clock = std::chrono::steady_clock;
    const auto deadline = clock::now() + std::chrono::milliseconds(kReadTimeoutMs);
    for (;;) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - clock::now()).count();
        pollfd p{fd, POLLIN, 0};
        const int r = ::poll(&p, 1, static_cast<int>(left > 0 ? left : 0));
        if (r < 0 && errno == EINTR && left > 0) continue;
        if (r <= 0) return 0;
        if (!(p.revents & POLLIN)) {
            if (p.revents & (POLLHUP | POLLERR | POLLNVAL)) lost = true;
            return 0;
        }
        const ssize_t n = ::read(fd, rxBuf, sizeof rxBuf);
        if (n > 0) {
            rxHead = 0;
            rxTail = static_cast<int>(n);
            return static_cast<char>(rxBuf[rxHead++]);
        }
        if (n < 0 && (errno == EINTR || errno == EAGAIN) && left > 0) continue;
        // End of file on a line (VMIN 1, non-blocking) means a hang-up.
        if (n == 0 || deviceGone(errno)) lost = true;
        return 0;
    }
}

bool TCom::comRxReady(int ms) {
    if (fd < 0) return false;
    if (net) return net->rxReady(ms);
    if (rxHead < rxTail) return true;
    if (lost) return false;
    pollfd p{fd, POLLIN, 0};
    int r;
    do {
        r = ::poll(&p, 1, ms);
    } while (r < 0 && errno == EINTR);
    // A hang-up counts too: the next comRxChar notices it and marks the line lost.
    return r > 0 && p.revents != 0;
}

int TCom::comRxBytes(char* buf, int max) {
    if (fd < 0 || max <= 0) return fd < 0 ? -1 : 0;
    if (net) return net->readAvailable(buf, max);
    int n = 0;
    while (rxHead < rxTail && n < max)
        buf[n++] = static_cast<char>(rxBuf[rxHead++]);
    if (n > 0) return n;
    if (lost) return -1;
    for (;;) {
        const ssize_t r = ::read(fd, buf, static_cast<std::size_t>(max));
        if (r > 0) return static_cast<int>(r);
        if (r < 0 && errno == EINTR) continue;
        if (r < 0 && errno == EAGAIN) {
            // Nothing to read: a hang-up shows in poll only.
            pollfd p{fd, POLLIN, 0};
            if (::poll(&p, 1, 0) > 0 && (p.revents & (POLLHUP | POLLERR | POLLNVAL)) &&
                !(p.revents & POLLIN)) {
                lost = true;
                return -1;
            }
            return 0;
        }
        // End of file on a line (VMIN 1, non-blocking) means a hang-up.
        if (r == 0 || deviceGone(errno)) {
            lost = true;
            return -1;
        }
        return 0;
    }
}

int TCom::comModemLines() const {
    int bits = 0;
    if (net) return net->modemLines();
    if (fd < 0 || ioctl(fd, TIOCMGET, &bits) != 0) return -1;
    return bits;
}

bool TCom::comTxReady() const {
    if (net) return net->txReady();
    if (fd < 0 || lost) return false;
    pollfd p{fd, POLLOUT, 0};
    // A hang-up counts as ready: the next comTxChar finds it out and marks the line lost.
    return ::poll(&p, 1, 0) > 0 && (p.revents & (POLLOUT | POLLHUP | POLLERR | POLLNVAL));
}

int TCom::comChangeParity(eParity code) {
    setParity(code);
    if (fd < 0) return 1;
    if (net) return net->setParity(parityMode);
    termios t{};
    if (tcgetattr(fd, &t) != 0) return -2;
    setParityBits(t, parityMode);
    if (tcsetattr(fd, TCSANOW, &t) != 0) return -3;
    // A rate set by number must survive the rewrite of the settings.
    if (standardSpeed(openRate) == B0 && openRate != 0 && readLineRate(fd) != openRate &&
        !setLineRate(fd, openRate))
        return -3;
    return 1;
}

bool TCom::CtrlFlowLines(unsigned long code) {
    if (fd < 0) return false;
    if (net) return net->setModemLine(code);
    switch (code) {
    case 3:
        return modemLines(fd, TIOCM_RTS, true);
    case 4:
        return modemLines(fd, TIOCM_RTS, false);
    case 5:
        return modemLines(fd, TIOCM_DTR, true);
    case 6:
        return modemLines(fd, TIOCM_DTR, false);
    default:
        return false;
    }
}

int TCom::comAskModemLine(unsigned long code) {
    if (net) return net->askModemLine(code) ? 0 : -1;
    return CtrlFlowLines(code) ? 1 : -1;
}

std::vector<TCom::ModemChange> TCom::comModemChanges() {
    std::vector<ModemChange> out;
    if (net)
        for (const NetLine::ModemChange& c : net->modemChanges())
            out.push_back({c.code, c.answered, c.taken});
    return out;
}

int TCom::comModemAnswerDueMs() const {
    return net ? net->modemAnswerDueMs() : -1;
}

bool TCom::lineLost() const {
    return lost || (net && net->lost());
}

void TCom::noteNetLoss() {
    if (!net || !net->lost()) return;
    netLost.reason = net->lostReason();
    netLost.taken = net->takenByOther();
    netLost.closed = net->serverClosed() || net->takenByOther();
}

std::string TCom::lineLostReason() const {
    if (net && net->lost()) return net->lostReason();
    return net ? std::string() : netLost.reason;
}

bool TCom::lineTakenByOther() const {
    if (net && net->lost()) return net->takenByOther();
    return !net && netLost.taken;
}

bool TCom::lineClosedByServer() const {
    if (net && net->lost()) return net->serverClosed() || net->takenByOther();
    return !net && netLost.closed;
}

int TCom::comRxHeldMs() const {
    return net ? net->heldMs() : 0;
}

int TCom::openNetwork(const std::string& path, HolderLook* look) {
    const auto name = parseNetPortName(path);
    if (!name) return failOpen(-1, EINVAL, netPortNameProblem(path));
    int r = 0;
    if (look && look->line && look->complete && look->path == path) {
        // Connected off this component's thread just before.
        net = std::move(look->line);
        r = look->lineResult;
    } else {
        net = std::make_shared<NetLine>();
        const int dtr = look && look->dtr ? int(*look->dtr) : -1;
        const int rts = look && look->rts ? int(*look->rts) : -1;
        r = net->open(*name, {baudRate, byteSize ? byteSize : 8, stopBitsCount ? stopBitsCount : 1,
                              parityMode, flowMode, dtr, rts});
    }
    if (r != 0) {
        const std::string why = net->failure();
        const int err = net->errorNumber();
        return failOpen(r, err, why);
    }
    fd = net->fd();
    openRate = baudRate;
    return 0;
}
