// SPDX-License-Identifier: GPL-3.0-or-later
#include "serial/netline.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <linux/sockios.h>
#include <map>
#include <memory>
#include <mutex>
#include <net/if.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

int msLeft(Clock::time_point deadline) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    return left > 0 ? static_cast<int>(left) : 0;
}

// Received data beyond this stays in the socket until it is taken.
constexpr std::size_t kRxLimit = 1 << 16;

// A name lookup that gives up after `timeoutMs`: the resolver may wait far longer for a DNS
// server that does not answer. An abandoned lookup finishes on its own thread and frees its
// result there.
struct Lookup {
    std::mutex m;
    std::condition_variable cv;
    bool done = false;
    bool abandoned = false;
    int rc = 0;
    addrinfo* result = nullptr;
};

struct Addresses {
    int rc = 0; // getaddrinfo's code; EAI_AGAIN also for a lookup that timed out
    bool timedOut = false;
    bool stopped = false;
    std::vector<sockaddr_storage> addrs;
    std::vector<socklen_t> lens;
    std::vector<int> families;
};

Addresses resolve(const std::string& host, int port, int timeoutMs,
                  const std::function<bool()>& stopped) {
    auto job = std::make_shared<Lookup>();
    std::thread([job, host, port] {
        addrinfo hints{};
        hints.ai_family = AF_UNSPEC;
        hints.ai_socktype = SOCK_STREAM;
        hints.ai_flags = AI_NUMERICSERV;
        addrinfo* res = nullptr;
        const int rc = ::getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &res);
        std::lock_guard<std::mutex> lock(job->m);
        if (job->abandoned) {
            if (res) ::freeaddrinfo(res);
            return;
        }
        job->rc = rc;
        job->result = res;
        job->done = true;
        job->cv.notify_all();
    }).detach();
    Addresses out;
    std::unique_lock<std::mutex> lock(job->m);
    const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        if (job->cv.wait_for(lock, std::chrono::milliseconds(std::min(msLeft(deadline), 50)),
                             [&] { return job->done; }))
            break;
        const bool stop = stopped();
        if (stop || msLeft(deadline) == 0) {
            job->abandoned = true;
            out.rc = EAI_AGAIN;
            out.timedOut = !stop;
            out.stopped = stop;
            return out;
        }
    }
    out.rc = job->rc;
    for (addrinfo* a = job->result; a; a = a->ai_next) {
        sockaddr_storage s{};
        std::memcpy(&s, a->ai_addr, a->ai_addrlen);
        out.addrs.push_back(s);
        out.lens.push_back(a->ai_addrlen);
        out.families.push_back(a->ai_family);
    }
    if (job->result) ::freeaddrinfo(job->result);
    return out;
}

// The server's last words, when it wrote some text before closing: " (it said \"...\")".
std::string saidText(const std::string& data) {
    std::string text;
    for (const char c : data) {
        const unsigned char u = static_cast<unsigned char>(c);
        if (u == '\r' || u == '\n') {
            if (!text.empty() && text.back() != ' ') text += ' ';
        } else if (u >= 0x20 && u < 0x7f) {
            text += c;
        }
    }
    while (!text.empty() && text.back() == ' ')
        text.pop_back();
    if (text.size() > 80) text = text.substr(0, 77) + "...";
    return text.empty() ? std::string() : " (it said \"" + text + "\")";
}

// When this process last closed a connection to each server ("host:port"): a server may still
// be releasing its line for a moment after that, and refuse a new connection meanwhile.
// Connects run on other threads than the closes.
std::mutex lastClosedMutex;
std::map<std::string, Clock::time_point>& lastClosed() {
    static std::map<std::string, Clock::time_point> closed;
    return closed;
}

void noteClosed(const std::string& key) {
    const std::lock_guard<std::mutex> guard(lastClosedMutex);
    lastClosed()[key] = Clock::now();
}

// True when this process closed a connection to `key` within `ms`.
bool closedWithin(const std::string& key, int ms) {
    const std::lock_guard<std::mutex> guard(lastClosedMutex);
    const auto it = lastClosed().find(key);
    return it != lastClosed().end() && Clock::now() <= it->second + std::chrono::milliseconds(ms);
}

bool connectionGone(int err) {
    return err == EPIPE || err == ECONNRESET || err == ENOTCONN || err == ETIMEDOUT ||
           err == EHOSTUNREACH || err == ENETUNREACH || err == EBADF;
}

// A connected non-blocking socket to `name`'s server by `deadline`, or -1 with the errno and
// the words that say why.
int connectSocket(const NetPortName& name, Clock::time_point deadline, int& err,
                  std::string& reason, const std::function<bool()>& stopped) {
    // A link-local address's scope names an interface of this machine (or is its number).
    const std::size_t percent = name.host.find('%');
    if (percent != std::string::npos) {
        const std::string scope = name.host.substr(percent + 1);
        const bool number = scope.find_first_not_of("0123456789") == std::string::npos;
        if (!number && ::if_nametoindex(scope.c_str()) == 0) {
            err = ENODEV;
            reason = "no network interface \"" + scope + "\" on this machine (the scope in [" +
                     name.host + "])";
            return -1;
        }
    }
    const Addresses found = resolve(name.host, name.port, msLeft(deadline), stopped);
    if (found.stopped) {
        err = EINTR;
        return -1;
    }
    if (found.timedOut) {
        err = ETIMEDOUT;
        reason = "no answer within 5 s (the name " + name.host + " could not be looked up)";
        return -1;
    }
    if (found.rc == EAI_NONAME || found.rc == EAI_NODATA || found.rc == EAI_ADDRFAMILY ||
        (found.rc == 0 && found.addrs.empty())) {
        err = ENOENT;
        reason = "no such host";
        return -1;
    }
    if (found.rc != 0) {
        err = ENOENT;
        reason = std::string("no such host (") + ::gai_strerror(found.rc) + ")";
        return -1;
    }
    // Each address in turn (a name may stand for an IPv6 and an IPv4 address), within the
    // one time limit.
    int lastErr = ETIMEDOUT;
    for (std::size_t i = 0; i < found.addrs.size(); ++i) {
        const int s = ::socket(found.families[i], SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        if (s < 0) {
            lastErr = errno;
            continue;
        }
        int r = ::connect(s, reinterpret_cast<const sockaddr*>(&found.addrs[i]), found.lens[i]);
        if (r != 0 && errno == EINPROGRESS) {
            pollfd p{s, POLLOUT, 0};
            int ready;
            do {
                ready = ::poll(&p, 1, std::min(msLeft(deadline), 50));
                if (ready == 0 && stopped()) {
                    ::close(s);
                    err = EINTR;
                    return -1;
                }
            } while ((ready < 0 && errno == EINTR) || (ready == 0 && msLeft(deadline) > 0));
            int soErr = ETIMEDOUT;
            socklen_t len = sizeof soErr;
            if (ready > 0) ::getsockopt(s, SOL_SOCKET, SO_ERROR, &soErr, &len);
            r = soErr == 0 ? 0 : -1;
            errno = soErr;
        }
        if (r == 0) return s;
        lastErr = errno;
        ::close(s);
        if (msLeft(deadline) == 0) break;
    }
    err = lastErr;
    reason = lastErr == ECONNREFUSED ? "connection refused"
             : lastErr == ETIMEDOUT  ? "no answer within 5 s"
                                     : std::strerror(lastErr);
    return -1;
}

bool (*stopCheck)() = nullptr;

// Bytes of data that are text as a server writes its messages.
bool isText(const std::string& data, std::size_t from) {
    for (std::size_t i = from; i < data.size(); ++i) {
        const unsigned char u = static_cast<unsigned char>(data[i]);
        if (!(u >= 0x20 && u < 0x7f) && u != '\r' && u != '\n' && u != '\t') return false;
    }
    return true;
}

// Whether a server's last words say that another client has (or took) the line.
bool saysTaken(const std::string& data) {
    std::string lower;
    for (const char c : data)
        lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (const char* words : {"in use", "kicked", "new user", "another user", "busy"})
        if (lower.find(words) != std::string::npos) return true;
    return false;
}

// Names the line settings' values as a person writes them.
std::string parityName(unsigned value) {
    switch (value) {
    case 1:
        return "none";
    case 2:
        return "odd";
    case 3:
        return "even";
    case 4:
        return "mark";
    case 5:
        return "space";
    default:
        return "code " + std::to_string(value);
    }
}

// The com port option's SET-CONTROL value for the serial component's modem-line code (3 RTS
// on, 4 RTS off, 5 DTR on, 6 DTR off); -1 for another code.
int controlValue(unsigned long code) {
    switch (code) {
    case 3:
        return telnet::RtsOn;
    case 4:
        return telnet::RtsOff;
    case 5:
        return telnet::DtrOn;
    case 6:
        return telnet::DtrOff;
    default:
        return -1;
    }
}

} // namespace

void NetLine::setStopCheck(bool (*check)()) {
    stopCheck = check;
}

bool NetLine::stopAsked() const {
    return (stop_ && stop_->load()) || (stopCheck && stopCheck());
}

NetLine::~NetLine() {
    close();
}

void NetLine::close() {
    if (fd_ >= 0 && !lost_ && recentBytes_ > 0) letWritesLand();
    recentBytes_ = 0;
    if (fd_ >= 0) ::close(fd_);
    if (established_) noteClosed(key_);
    established_ = false;
    fd_ = -1;
    rx_.clear();
    rxPos_ = 0;
    txRest_.clear();
    queue_.clear();
    hold_ = false;
    asked_.clear();
    settled_.clear();
}

int NetLine::lineTimeMs(std::size_t bytes) const {
    // Up to twelve bits a byte: start, eight data, parity and two stop bits.
    const std::uint64_t baud = baud_ > 0 ? baud_ : 9600;
    return static_cast<int>(std::min<std::uint64_t>(bytes * 12 * 1000 / baud + 1, MaxLandMs));
}

void NetLine::letWritesLand() {
    // A server drops what it has not yet passed to its line when the connection closes, as a
    // local port would not: wait until the server took every byte, then for the line to carry
    // them.
    const auto deadline = Clock::now() + std::chrono::milliseconds(MaxLandMs);
    int queued = 0;
    while (ioctl(fd_, SIOCOUTQ, &queued) == 0 && queued > 0 && msLeft(deadline) > 0)
        ::poll(nullptr, 0, 2);
    const auto landed = lastWrite_ + std::chrono::milliseconds(lineTimeMs(recentBytes_) + LandMs);
    const int wait = std::min(msLeft(landed), msLeft(deadline));
    if (wait > 0) ::poll(nullptr, 0, wait);
}

int NetLine::fail(int code, int err, std::string reason) {
    close();
    errno_ = err;
    failure_ = std::move(reason);
    return code;
}

void NetLine::markLost(int err, std::string reason) {
    if (lost_) return;
    lost_ = true;
    errno_ = err;
    lostReason_ = std::move(reason);
}

int NetLine::open(const NetPortName& name, const LineSettings& settings,
                  const std::atomic<bool>* stop) {
    close();
    stop_ = stop;
    key_ = (name.host.find(':') != std::string::npos ? "[" + name.host + "]" : name.host) + ":" +
           std::to_string(name.port);
    const auto deadline = Clock::now() + std::chrono::milliseconds(AnswerMs);
    for (;;) {
        const int r = attempt(name, settings, deadline);
        established_ = r == 0;
        if (r == 0 || !closedEarly_) return r;
        // Turned away right after this process let go of the same line: the server is still
        // releasing it. Try again for a moment.
        if (!closedWithin(key_, ReleaseMs) || msLeft(deadline) == 0) return r;
        ::poll(nullptr, 0, 20);
        if (stopAsked()) return fail(-4, EINTR, "interrupted while connecting to " + key_);
    }
}

int NetLine::attempt(const NetPortName& name, const LineSettings& settings,
                     Clock::time_point deadline) {
    lost_ = false;
    serverClosed_ = false;
    closedEarly_ = false;
    interrupted_ = false;
    takenByOther_ = false;
    anyByte_ = false;
    failure_.clear();
    lostReason_.clear();
    tail_.clear();
    errno_ = 0;
    decoder_ = {};
    options_ = {};
    optionCommands_ = 0;
    optionWindow_ = Clock::now();
    for (unsigned& a : answers_)
        a = 0;
    modemControl_ = dtr_ = rts_ = false;
    modemState_ = 0;
    rfc2217_ = name.kind == NetPortName::Kind::Rfc2217;
    baud_ = settings.baud;

    int err = 0;
    std::string reason;
    const auto started = Clock::now();
    fd_ = connectSocket(name, deadline, err, reason, [this] { return stopAsked(); });
    if (fd_ < 0 && err == EINTR) return fail(-4, EINTR, "interrupted while connecting to " + key_);
    if (fd_ < 0) return fail(-1, err, reason);
    const int connectMs = static_cast<int>(
        std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - started).count());

    // Each write leaves at once: an upload's steps must reach the unit on time.
    const int one = 1;
    ::setsockopt(fd_, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
    // A server that vanishes without closing (a pulled cable, a powered-off box) shows as a
    // lost line within about half a minute.
    const int idle = 10, interval = 5, count = 3;
    ::setsockopt(fd_, SOL_SOCKET, SO_KEEPALIVE, &one, sizeof one);
    ::setsockopt(fd_, IPPROTO_TCP, TCP_KEEPIDLE, &idle, sizeof idle);
    ::setsockopt(fd_, IPPROTO_TCP, TCP_KEEPINTVL, &interval, sizeof interval);
    ::setsockopt(fd_, IPPROTO_TCP, TCP_KEEPCNT, &count, sizeof count);
    if (rfc2217_) {
        negotiating_ = true;
        const int r = negotiate(settings, deadline);
        negotiating_ = false;
        return r;
    }
    // A raw server that cannot give the line (ser2net's "Port already in use") says so and
    // closes at once: within about a round trip, of which the connect took one. Text that
    // comes first is held back a while longer, in case the refusal is slower still.
    hold_ = true;
    holdUntil_ = Clock::now() + std::chrono::milliseconds(RawHoldMs);
    const int rawWait = std::min(std::max(RawCloseMs, 3 * connectMs), RawCloseMaxMs);
    waitUntil([&] { return lost_; },
              std::min(deadline, Clock::now() + std::chrono::milliseconds(rawWait)));
    if (interrupted_) return fail(-4, EINTR, "interrupted while connecting to " + key_);
    return lost_ ? closedByServer() : 0;
}

int NetLine::closedByServer() {
    if (interrupted_) return fail(-4, EINTR, "interrupted while connecting to " + key_);
    // Dropped by this side for the server's misbehaviour: that is the reason.
    if (!lostReason_.empty() && lostReason_.rfind("the connection to ", 0) != 0)
        return fail(-1, errno_, lostReason_);
    closedEarly_ = true;
    return fail(-1, ECONNRESET, "the server closed the connection" + saidText(tail_));
}

int NetLine::negotiate(const LineSettings& s, Clock::time_point deadline) {
    using namespace telnet;
    queue(options_.start());
    const bool accepted = waitUntil(
        [&] { return options_.comPortAccepted() || options_.comPortRefused(); }, deadline);
    if (interrupted_ || lost_) return closedByServer();
    if (!accepted && !anyByte_)
        return fail(-2, ETIMEDOUT,
                    "no answer to the RFC 2217 negotiation within 5 s (the server took the "
                    "connection but said nothing: busy with another client, or not an RFC 2217 "
                    "port)");
    if (!accepted || options_.comPortRefused())
        return fail(-2, EPROTO, "the server does not speak RFC 2217");

    unsigned before[5];
    for (int c = SetBaudRate; c <= SetStopSize; ++c)
        before[c] = answers_[c];
    std::string requests = comPort(SetBaudRate, baudValue(s.baud)) +
                           comPort(SetDataSize, static_cast<unsigned char>(s.byteSize)) +
                           comPort(SetParity, parityValue(s.parity)) +
                           comPort(SetStopSize, stopSizeValue(s.stopBits)) +
                           comPort(SetControl, flowValue(s.flowMode));
    // Whether the server switches modem lines shows in its answer to these questions: a
    // server in front of a line without them (a pty) answers with the question itself.
    const unsigned controlBefore = answers_[SetControl];
    requests += comPort(SetControl, DtrQuery) + comPort(SetControl, RtsQuery);
    queue(requests);
    const bool settled = waitUntil(
        [&] {
            for (int c = SetBaudRate; c <= SetStopSize; ++c)
                if (answers_[c] == before[c]) return false;
            return true;
        },
        deadline);
    if (interrupted_ || lost_) return closedByServer();
    if (!settled) return fail(-3, EPROTO, "the server did not confirm the line settings");
    const std::string mismatch = settingsMismatch(s);
    if (!mismatch.empty()) return fail(-3, EPROTO, mismatch);
    // The flow mode's and the two questions' answers follow the settings' shortly, if at all.
    const auto shortly = [&] {
        return std::min(deadline, Clock::now() + std::chrono::milliseconds(300));
    };
    waitUntil([&] { return answers_[SetControl] >= controlBefore + 3; }, shortly());
    if (interrupted_ || lost_) return closedByServer();

    // The flow mode's modem lines, as a local port sets them, or those the caller keeps for
    // the line: set here, so that nobody waits for their answers later. A server that
    // switches them answers each (some answer the changes but not the questions above).
    if (modemControl_ || answers_[SetControl] < controlBefore + 3) {
        const bool dtr = s.dtr >= 0 ? s.dtr != 0 : s.flowMode == 1;
        const bool rts = s.rts >= 0 ? s.rts != 0 : s.flowMode == 2;
        const unsigned before = answers_[SetControl];
        queue(comPort(SetControl, dtr ? DtrOn : DtrOff) +
              comPort(SetControl, rts ? RtsOn : RtsOff));
        // Answers that come after the open are theirs, not those of a change asked later.
        asked_.push_back({dtr ? 5ul : 6ul, dtr ? DtrOn : DtrOff, Clock::now(), true});
        asked_.push_back({rts ? 3ul : 4ul, rts ? RtsOn : RtsOff, Clock::now(), true});
        waitUntil([&] { return answers_[SetControl] >= before + 2; }, shortly());
        if (interrupted_ || lost_) return closedByServer();
    }
    return 0;
}

std::string NetLine::settingsMismatch(const LineSettings& s) const {
    using namespace telnet;
    std::string out;
    auto differs = [&](const std::string& what, const std::string& set, const std::string& asked) {
        out += (out.empty() ? "" : "; ") + what + " " + set + " where " + asked + " was asked";
    };
    const std::string& rate = answerValue_[SetBaudRate];
    if (rate.size() != 4) {
        differs("the rate", "(an answer of " + std::to_string(rate.size()) + " bytes)",
                std::to_string(s.baud));
    } else {
        std::uint32_t got = 0;
        for (const char c : rate)
            got = (got << 8) | static_cast<unsigned char>(c);
        if (got != s.baud) differs("the rate", std::to_string(got), std::to_string(s.baud));
    }
    auto one = [&](Command c) -> int {
        const std::string& v = answerValue_[c];
        return v.size() == 1 ? static_cast<unsigned char>(v[0]) : -1;
    };
    const int size = one(SetDataSize);
    if (size != s.byteSize)
        differs("data bits", size < 0 ? "(no value)" : std::to_string(size),
                std::to_string(s.byteSize));
    const int parity = one(SetParity);
    if (parity != parityValue(s.parity))
        differs("parity", parity < 0 ? "(no value)" : parityName(static_cast<unsigned>(parity)),
                parityName(parityValue(s.parity)));
    const int stop = one(SetStopSize);
    if (stop != stopSizeValue(s.stopBits))
        differs("stop bits",
                stop == 3  ? "1.5"
                : stop < 0 ? "(no value)"
                           : std::to_string(stop),
                std::to_string(stopSizeValue(s.stopBits)));
    return out.empty() ? out : "the server set " + out + ": the line settings were not taken";
}

void NetLine::queue(const std::string& bytes) {
    if (fd_ < 0 || lost_) return;
    queue_ += bytes;
    flush();
    if (!lost_ && queue_.size() > MaxUnsent)
        markLost(EPROTO, "the server stopped reading (" + std::to_string(queue_.size()) +
                             " bytes of telnet answers not taken); the connection was dropped");
}

bool NetLine::flush() {
    while (!queue_.empty() && fd_ >= 0 && !lost_) {
        const ssize_t w = ::send(fd_, queue_.data(), queue_.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
        if (w > 0) {
            queue_.erase(0, static_cast<std::size_t>(w));
            continue;
        }
        if (w < 0 && errno == EINTR) continue;
        if (w < 0 && errno != EAGAIN && errno != EWOULDBLOCK) {
            const int err = errno;
            markLost(err, "the connection to " + key_ + " was lost");
        }
        break;
    }
    return !lost_;
}

void NetLine::handle(const telnet::Event& e) {
    using namespace telnet;
    if (e.verb != SB) {
        const auto now = Clock::now();
        if (now - optionWindow_ > std::chrono::milliseconds(OptionWindowMs)) {
            optionWindow_ = now;
            optionCommands_ = 0;
        }
        if (++optionCommands_ > MaxOptionCommands) {
            markLost(EPROTO, "the server flooded telnet option commands (over " +
                                 std::to_string(MaxOptionCommands) + " in " +
                                 std::to_string(OptionWindowMs / 1000) +
                                 " s); the connection was dropped");
            return;
        }
        const std::string reply = options_.answer(e.verb, e.opt);
        if (!reply.empty()) queue(reply);
        return;
    }
    if (e.opt != OptComPort || e.payload.empty()) return;
    const unsigned code = static_cast<unsigned char>(e.payload[0]);
    if (code <= ServerAnswer || code > ServerAnswer + PurgeData) return;
    const unsigned command = code - ServerAnswer;
    ++answers_[command];
    answerValue_[command] = e.payload.substr(1);
    if (e.payload.size() < 2) return;
    const unsigned char value = static_cast<unsigned char>(e.payload[1]);
    if (command == SetControl) {
        switch (value) {
        case DtrOn:
        case DtrOff:
            dtr_ = value == DtrOn;
            modemControl_ = true;
            break;
        case RtsOn:
        case RtsOff:
            rts_ = value == RtsOn;
            modemControl_ = true;
            break;
        default:
            break;
        }
        settleAsked(value);
    } else if (command == NotifyModemState) {
        modemState_ = value;
    }
}

bool NetLine::holding() const {
    return hold_ && rxPos_ < rx_.size() && Clock::now() < holdUntil_;
}

int NetLine::heldMs() const {
    return holding() ? std::max(1, msLeft(holdUntil_)) : 0;
}

int NetLine::pump(int timeoutMs, bool anyAmount) {
    if (fd_ < 0 || lost_) return -1;
    if (!flush()) return -1;
    // Past the limit, data stays in the socket until it is taken; a wait for an answer reads on
    // (up to 64 times as much) so that data never hides the answer.
    const std::size_t have = rx_.size() - rxPos_;
    const bool full = have >= (anyAmount ? 64 * kRxLimit : kRxLimit);
    const short events = static_cast<short>((full ? 0 : POLLIN) | (queue_.empty() ? 0 : POLLOUT));
    if (events == 0) {
        if (timeoutMs > 0) ::poll(nullptr, 0, timeoutMs);
        return 0;
    }
    pollfd p{fd_, events, 0};
    int r;
    do {
        r = ::poll(&p, 1, timeoutMs);
    } while (r < 0 && errno == EINTR);
    if (r <= 0) return 0;
    if ((p.revents & POLLOUT) && !flush()) return -1;
    if (full || !(p.revents & (POLLIN | POLLHUP | POLLERR))) return 0;
    unsigned char buf[4096];
    ssize_t n;
    do {
        n = ::recv(fd_, buf, sizeof buf, MSG_DONTWAIT);
    } while (n < 0 && errno == EINTR);
    if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return 0;
    if (n <= 0) {
        const int err = n == 0 ? ECONNRESET : errno;
        serverClosed_ = n == 0;
        if (Clock::now() - tailAt_ > std::chrono::milliseconds(WordsMs)) tail_.clear();
        // A server that gives the line to another client says so first.
        takenByOther_ = saysTaken(tail_);
        if (hold_ && rxPos_ < rx_.size()) {
            // Held text followed by the close: the server's refusal, never data.
            takenByOther_ = true;
            rx_.erase(rxPos_);
        }
        // Quoted when they are the server's words; a unit's last data is not.
        markLost(err, "the connection to " + key_ + " was lost" +
                          (takenByOther_ || negotiating_ ? saidText(tail_) : std::string()));
        return -1;
    }
    anyByte_ = true;
    if (rxPos_ > 0 && rxPos_ == rx_.size()) {
        rx_.clear();
        rxPos_ = 0;
    }
    std::string data;
    if (!rfc2217_) {
        data.assign(reinterpret_cast<const char*>(buf), static_cast<std::size_t>(n));
    } else {
        std::vector<telnet::Event> events;
        decoder_.feed(buf, static_cast<std::size_t>(n), data, events);
        for (const telnet::Event& e : events) {
            if (lost_) break;
            handle(e);
        }
    }
    if (!data.empty()) {
        // The server's words come just before its close: older data is the unit's.
        const auto now = Clock::now();
        if (now - tailAt_ > std::chrono::milliseconds(WordsMs)) tail_.clear();
        tailAt_ = now;
        tail_ += data;
        if (tail_.size() > 256) tail_.erase(0, tail_.size() - 256);
        // Data that comes before the line is set is kept up to the limit; the rest is what
        // the far line held before, dropped so that it never hides the answers.
        if (negotiating_ && rx_.size() + data.size() > kRxLimit)
            data.resize(rx_.size() < kRxLimit ? kRxLimit - rx_.size() : 0);
        const std::size_t from = rx_.size();
        rx_ += data;
        if (hold_ && !isText(rx_, from)) hold_ = false;
    }
    if (lost_) return -1;
    return static_cast<int>(n);
}

template <class Done> bool NetLine::waitUntil(Done done, Clock::time_point deadline) {
    while (!done()) {
        if (stopAsked()) {
            interrupted_ = true;
            return false;
        }
        const int left = msLeft(deadline);
        if (left == 0 || pump(std::min(left, StopSliceMs), true) < 0) return done();
    }
    return true;
}

template <class Done> bool NetLine::waitFor(Done done, int timeoutMs) {
    return waitUntil(done, Clock::now() + std::chrono::milliseconds(timeoutMs));
}

std::size_t NetLine::sendAll(const std::string& bytes, int timeoutMs) {
    if (fd_ < 0 || lost_) return 0;
    const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    // Commands queued before go first, whole: data never lands inside one.
    while (!queue_.empty()) {
        if (!flush()) return 0;
        if (queue_.empty()) break;
        const int left = msLeft(deadline);
        if (left == 0) return 0;
        pollfd p{fd_, POLLOUT, 0};
        ::poll(&p, 1, left);
    }
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t w =
            ::send(fd_, bytes.data() + done, bytes.size() - done, MSG_NOSIGNAL | MSG_DONTWAIT);
        if (w > 0) {
            done += static_cast<std::size_t>(w);
            continue;
        }
        if (w < 0 && errno == EINTR) continue;
        if (w < 0 && errno != EAGAIN && errno != EWOULDBLOCK) {
            const int err = errno;
            if (connectionGone(err)) markLost(err, "the connection to " + key_ + " was lost");
            break;
        }
        const int left = msLeft(deadline);
        if (left == 0) break;
        pollfd p{fd_, POLLOUT, 0};
        const int r = ::poll(&p, 1, left);
        if (r > 0 && (p.revents & (POLLERR | POLLHUP | POLLNVAL)) && !(p.revents & POLLOUT)) {
            markLost(ECONNRESET, "the connection to " + key_ + " was lost");
            break;
        }
    }
    if (lost_) {
        // What the server said before it went, if anything.
        pump(0, true);
        if (Clock::now() - tailAt_ > std::chrono::milliseconds(WordsMs)) tail_.clear();
        if (lostReason_.find("(it said") == std::string::npos && saysTaken(tail_))
            lostReason_ += saidText(tail_);
        if (saysTaken(tail_)) takenByOther_ = true;
    }
    return done;
}

int NetLine::write(const char* data, std::size_t n) {
    if (fd_ < 0) return 0;
    if (lost_) return -5;
    // A server that closed (or went) since the last write: nothing more is sent, so that the
    // count of what went out stays true.
    pollfd gone{fd_, POLLRDHUP, 0};
    if (::poll(&gone, 1, 0) > 0 && (gone.revents & (POLLRDHUP | POLLHUP | POLLERR))) {
        while (pump(0, true) > 0) {
        }
        if (Clock::now() - tailAt_ > std::chrono::milliseconds(WordsMs)) tail_.clear();
        if (!lost_) {
            serverClosed_ = !(gone.revents & POLLERR);
            markLost(ECONNRESET, "the connection to " + key_ + " was lost" +
                                     (saysTaken(tail_) ? saidText(tail_) : std::string()));
        }
        return -5;
    }
    const int timeoutMs = static_cast<int>(n) + 1000;
    const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    if (!txRest_.empty()) {
        // Finish the escape pair of an earlier byte first: the server must see both halves.
        const std::size_t sent = sendAll(txRest_, timeoutMs);
        txRest_.erase(0, sent);
        if (!txRest_.empty()) return -5;
    }
    if (!rfc2217_) return wrote(sendAll(std::string(data, n), msLeft(deadline)) == n ? 1 : -5, n);
    const std::string wire = telnet::escape(data, n);
    const std::size_t sent = sendAll(wire, msLeft(deadline));
    if (sent == wire.size()) return wrote(1, n);
    // Half of a doubled 0xFF went out: the byte counts as sent once the other half follows.
    if (sent > 0 && static_cast<unsigned char>(wire[sent - 1]) == telnet::IAC) {
        std::size_t ffs = 0;
        for (std::size_t i = sent; i > 0 && static_cast<unsigned char>(wire[i - 1]) == 0xFF; --i)
            ++ffs;
        if (ffs % 2 == 1) {
            txRest_ = std::string(1, static_cast<char>(0xFF));
            if (sent + 1 == wire.size()) return wrote(1, n);
        }
    }
    return -5;
}

int NetLine::wrote(int result, std::size_t n) {
    if (result != 1) return result;
    const auto now = Clock::now();
    // Bytes whose line time has passed have landed: count from here.
    if (now > lastWrite_ + std::chrono::milliseconds(lineTimeMs(recentBytes_) + LandMs))
        recentBytes_ = 0;
    recentBytes_ += n;
    lastWrite_ = now;
    return result;
}

char NetLine::readByte(int timeoutMs) {
    if (fd_ < 0) return 0;
    const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    while (rxPos_ >= rx_.size() || holding()) {
        const int left = msLeft(deadline);
        // Commands alone (r > 0, no data) leave the wait going.
        const int r = pump(holding() ? std::min(left, heldMs()) : left);
        if (r < 0 || (r == 0 && msLeft(deadline) == 0)) return 0;
    }
    return rx_[rxPos_++];
}

int NetLine::readAvailable(char* buf, int max) {
    if (fd_ < 0) return -1;
    if (max <= 0) return 0;
    if ((rxPos_ >= rx_.size() || holding()) && !lost_) pump(0);
    if (rxPos_ >= rx_.size() || holding()) return lost_ ? -1 : 0;
    const std::size_t n = std::min(rx_.size() - rxPos_, static_cast<std::size_t>(max));
    std::memcpy(buf, rx_.data() + rxPos_, n);
    rxPos_ += n;
    return static_cast<int>(n);
}

bool NetLine::rxReady(int ms) {
    if (fd_ < 0) return false;
    if (rxPos_ < rx_.size() && !holding()) return true;
    if (lost_) return false;
    pollfd p{fd_, POLLIN, 0};
    int r;
    do {
        r = ::poll(&p, 1, holding() ? std::min(ms, heldMs()) : ms);
    } while (r < 0 && errno == EINTR);
    return (r > 0 && p.revents != 0) || (rxPos_ < rx_.size() && !holding());
}

bool NetLine::txReady() const {
    if (fd_ < 0 || lost_) return false;
    if (!queue_.empty()) const_cast<NetLine*>(this)->flush();
    if (!queue_.empty() || lost_) return false;
    pollfd p{fd_, POLLOUT, 0};
    return ::poll(&p, 1, 0) > 0 && (p.revents & (POLLOUT | POLLHUP | POLLERR | POLLNVAL));
}

int NetLine::setParity(int parityCode) {
    if (fd_ < 0) return 1;
    if (!rfc2217_) return 1;
    const unsigned before = answers_[telnet::SetParity];
    const unsigned char asked = telnet::parityValue(parityCode);
    queue(telnet::comPort(telnet::SetParity, asked));
    const bool answered =
        waitFor([&] { return answers_[telnet::SetParity] != before; }, ControlAnswerMs);
    const std::string& v = answerValue_[telnet::SetParity];
    return answered && v.size() == 1 && static_cast<unsigned char>(v[0]) == asked ? 1 : -3;
}

bool NetLine::setModemLine(unsigned long code) {
    using namespace telnet;
    if (fd_ < 0 || lost_ || !rfc2217_ || !modemControl_) return false;
    const int asked = controlValue(code);
    if (asked < 0) return false;
    const unsigned char value = static_cast<unsigned char>(asked);
    const unsigned before = answers_[SetControl];
    queue(comPort(SetControl, value));
    const bool dtrLine = value == DtrOn || value == DtrOff;
    const bool on = value == DtrOn || value == RtsOn;
    const bool confirmed = waitFor(
        [&] {
            const std::string& v = answerValue_[SetControl];
            return answers_[SetControl] != before && !v.empty() &&
                   static_cast<unsigned char>(v[0]) == value;
        },
        ControlAnswerMs);
    return confirmed && (dtrLine ? dtr_ : rts_) == on;
}

bool NetLine::askModemLine(unsigned long code) {
    if (fd_ < 0 || lost_ || !rfc2217_ || !modemControl_) return false;
    const int value = controlValue(code);
    if (value < 0) return false;
    queue(telnet::comPort(telnet::SetControl, static_cast<unsigned char>(value)));
    if (lost_) return false;
    asked_.push_back({code, static_cast<unsigned char>(value), Clock::now(), false});
    return true;
}

void NetLine::settleAsked(unsigned char value) {
    using namespace telnet;
    const bool dtrLine = value == DtrQuery || value == DtrOn || value == DtrOff;
    const bool rtsLine = value == RtsQuery || value == RtsOn || value == RtsOff;
    if (!dtrLine && !rtsLine) return;
    for (auto it = asked_.begin(); it != asked_.end(); ++it) {
        if ((it->value == DtrOn || it->value == DtrOff) != dtrLine) continue;
        if (!it->quiet) settled_.push_back({it->code, true, it->value == value});
        asked_.erase(it);
        return;
    }
}

std::vector<NetLine::ModemChange> NetLine::modemChanges() {
    const auto overdue = [this] {
        return !asked_.empty() &&
               Clock::now() - asked_.front().at >= std::chrono::milliseconds(ControlAnswerMs);
    };
    if (overdue() && fd_ >= 0 && !lost_) pump(0, true);
    while (overdue()) {
        if (!asked_.front().quiet) settled_.push_back({asked_.front().code, false, false});
        asked_.erase(asked_.begin());
    }
    std::vector<ModemChange> out;
    out.swap(settled_);
    return out;
}

int NetLine::modemAnswerDueMs() const {
    if (asked_.empty()) return -1;
    return msLeft(asked_.front().at + std::chrono::milliseconds(ControlAnswerMs));
}

int NetLine::modemLines() const {
    if (fd_ < 0 || !rfc2217_ || !modemControl_) return -1;
    int bits = (dtr_ ? TIOCM_DTR : 0) | (rts_ ? TIOCM_RTS : 0);
    // NOTIFY-MODEMSTATE: CTS 0x10, DSR 0x20, RI 0x40, CD 0x80.
    if (modemState_ & 0x10) bits |= TIOCM_CTS;
    if (modemState_ & 0x20) bits |= TIOCM_DSR;
    if (modemState_ & 0x40) bits |= TIOCM_RI;
    if (modemState_ & 0x80) bits |= TIOCM_CD;
    return bits;
}
