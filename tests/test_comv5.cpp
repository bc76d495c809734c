// SPDX-License-Identifier: GPL-3.0-or-later
// TCom against real pseudo-terminals: the test plays the unit on the master side.
#include "programs.h"
#include "ptypair.h"
#include "serial/ComV5.h"
#include "serial/lineconfig.h"
#include "serial/linerate.h"
#include "waitfor.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <dirent.h>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <grp.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/file.h>
#include <sys/inotify.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point t) {
    return std::chrono::duration<double, std::milli>(Clock::now() - t).count();
}

int openFdCount() {
    int n = 0;
    if (DIR* d = opendir("/proc/self/fd")) {
        while (readdir(d))
            ++n;
        closedir(d);
    }
    return n;
}

// The six setters in the callers' order: port, baud, flow control, stop bits, data bits,
// parity.
void applySettings(TCom& com, int port, int baud, int flow = 3, int stop = 0, int data = 1,
                   int parity = 0) {
    com.setCOMport(port);
    com.setBaud(baud);
    com.setFlowCtl(flow);
    com.setStopBits(stop);
    com.setDataBits(data);
    com.setParity(parity);
}

// A component whose COM1 is the pty's slave side.
struct PtyCom {
    PtyPair pty;
    TCom com;
    explicit PtyCom(int baud = 4, int flow = 3, int stop = 0) {
        com.setPortMap({{"COM1", pty.slavePath()}});
        applySettings(com, 0, baud, flow, stop);
    }
};

// The pid of a process that has ended.
pid_t deadPid() {
    const pid_t pid = ::fork();
    if (pid == 0) ::_exit(0);
    ::waitpid(pid, nullptr, 0);
    return pid;
}

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return "<missing>";
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void writeFile(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

// A temporary folder, removed with its content at the end.
struct TempFolder {
    std::string path;
    TempFolder() {
        char tmpl[] = "/tmp/talvorin-com-XXXXXX";
        if (::mkdtemp(tmpl)) path = tmpl;
    }
    ~TempFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
};

// The lock files of this test go to a folder of its own; /run/lock again afterwards.
struct LockFolder : TempFolder {
    LockFolder() { TCom::setLockFolder(path); }
    ~LockFolder() { TCom::setLockFolder("/run/lock"); }
};

// Runs `body` in a child process as the plain user nobody and returns what it returns. Only
// root can become another user: the callers skip (and say so) for anyone else.
std::string asNobody(const std::function<std::string()>& body) {
    int out[2];
    if (::pipe(out) != 0) return "no pipe";
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(out[0]);
        ::alarm(20);
        std::string words = "could not become nobody";
        if (::setgroups(0, nullptr) == 0 && ::setgid(65534) == 0 && ::setuid(65534) == 0)
            words = body();
        (void)!::write(out[1], words.data(), words.size());
        ::_exit(0);
    }
    ::close(out[1]);
    std::string words;
    char buf[512];
    for (ssize_t n; (n = ::read(out[0], buf, sizeof buf)) > 0;)
        words.append(buf, static_cast<std::size_t>(n));
    ::close(out[0]);
    ::waitpid(child, nullptr, 0);
    return words;
}

// Opens COM1 as `path` with a fresh component; the failure's words, or "opened".
std::string openWords(const std::string& path) {
    TCom com;
    com.setPortMap({{"COM1", path}});
    applySettings(com, 0, 4);
    return com.comOpen() == 0 ? "opened" : com.openFailure();
}

// Counts the opens of a file (through any path) while it lives.
struct OpenWatch {
    int fd = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    explicit OpenWatch(const std::string& path) {
        if (fd >= 0) ::inotify_add_watch(fd, path.c_str(), IN_OPEN);
    }
    ~OpenWatch() { ::close(fd); }
    int opens() {
        int n = 0;
        alignas(inotify_event) char buf[4096];
        for (ssize_t got; (got = ::read(fd, buf, sizeof buf)) > 0;)
            for (char* p = buf; p < buf + got;
                 p += sizeof(inotify_event) + reinterpret_cast<inotify_event*>(p)->len)
                n += (reinterpret_cast<inotify_event*>(p)->mask & IN_OPEN) != 0;
        return n;
    }
};

} // namespace

TEST(ComV5Codes, SettersNormaliseAndSelect) {
    struct PortCase {
        int code, stored;
        const char* name;
    };
    const PortCase ports[] = {{0, 0, "COM1"}, {6, 6, "COM7"},  {7, 7, "COM8"}, {8, 8, "LPT1"},
                              {9, 9, "LPT2"}, {10, 0, "COM1"}, {-1, 0, "COM1"}};
    for (const auto& c : ports) {
        TCom com;
        com.setCOMport(c.code);
        EXPECT_EQ(com.getCOMport(), c.stored) << c.code;
        EXPECT_EQ(com.getPortName(), c.name) << c.code;
    }

    struct BaudCase {
        int code, stored;
        std::uint32_t rate;
    };
    const BaudCase bauds[] = {{0, 0, 300},   {1, 1, 1200},  {4, 4, 9600},     {5, 5, 14400},
                              {7, 7, 28800}, {8, 8, 38400}, {10, 10, 115200}, {11, 11, 230400},
                              {12, 12, 600}, {13, 4, 9600}, {-1, 4, 9600},    {255, 4, 9600}};
    for (const auto& c : bauds) {
        TCom com;
        com.setBaud(c.code);
        EXPECT_EQ(com.getBaud(), c.stored) << c.code;
        EXPECT_EQ(com.getBaudRate(), c.rate) << c.code;
    }

    TCom com;
    com.setParity(4);
    EXPECT_EQ(com.getParity(), 4);
    com.setParity(5);
    EXPECT_EQ(com.getParity(), 0);
    com.setFlowCtl(7);
    EXPECT_EQ(com.getFlowCtl(), 7);
    com.setStopBits(3);
    EXPECT_EQ(com.getStopBits(), 3);

    // Data bits: 0 seven, 1 eight, anything else keeps the byte size but stores the code.
    com.setDataBits(0);
    EXPECT_EQ(com.getByteSize(), 7);
    com.setDataBits(5);
    EXPECT_EQ(com.getByteSize(), 7);
    EXPECT_EQ(com.getDataBits(), 5);
    com.setDataBits(1);
    EXPECT_EQ(com.getByteSize(), 8);
    com.setDataBits(-3);
    EXPECT_EQ(com.getByteSize(), 8);
}

TEST(ComV5Codes, PortNamesResolveThroughMapIgnoringCase) {
    TCom com;
    EXPECT_EQ(com.devicePath("COM1"), "/dev/ttyS0");
    EXPECT_EQ(com.devicePath("COM8"), "/dev/ttyS7");
    EXPECT_EQ(com.devicePath("LPT2"), "/dev/lp1");
    com.setPortMap({{"com2", "/dev/ttyUSB0"}, {"Lpt1", "/dev/usb/lp0"}});
    EXPECT_EQ(com.devicePath("COM2"), "/dev/ttyUSB0");
    EXPECT_EQ(com.devicePath("LPT1"), "/dev/usb/lp0");
    EXPECT_EQ(com.devicePath("COM3"), "/dev/ttyS2");
}

TEST(ComV5Codes, LineSettingsBits) {
    struct Case {
        int byteSize, stopBits, parity, flow;
        tcflag_t cflagOn, cflagOff, iflagOn, iflagOff;
    };
    const Case cases[] = {
        {8, 1, 0, 3, CS8, PARENB | CSTOPB | CRTSCTS, 0, IXON | IXOFF},
        {7, 2, 1, 3, CS7 | PARENB | CSTOPB, PARODD | CMSPAR, 0, IXON},
        {8, 1, 2, 0, CS8 | PARENB | PARODD, CMSPAR, IXON | IXOFF, 0},
        {8, 1, 3, 2, PARENB | CMSPAR | CRTSCTS, PARODD, 0, IXON | IXOFF},
        {8, 1, 4, 1, PARENB | CMSPAR | PARODD, CRTSCTS, 0, IXON | IXOFF},
    };
    for (const auto& c : cases) {
        termios t{};
        // Start from a cooked line with everything the raw mode has to remove.
        t.c_iflag = ICRNL | IXON | INLCR | ISTRIP;
        t.c_oflag = OPOST | ONLCR;
        t.c_lflag = ECHO | ICANON | ISIG | IEXTEN;
        t.c_cflag = CS8 | PARENB | PARODD | CMSPAR | CSTOPB | CRTSCTS;
        makeLineSettings(t, c.byteSize, c.stopBits, c.parity, c.flow);
        SCOPED_TRACE(testing::Message() << "parity " << c.parity << " flow " << c.flow);
        EXPECT_EQ(t.c_cflag & CSIZE, c.cflagOn & CSIZE ? c.cflagOn & CSIZE : CS8);
        EXPECT_EQ(t.c_cflag & (c.cflagOn & ~CSIZE), c.cflagOn & ~CSIZE);
        EXPECT_EQ(t.c_cflag & c.cflagOff, 0u);
        EXPECT_EQ(t.c_cflag & (CLOCAL | CREAD), tcflag_t(CLOCAL | CREAD));
        EXPECT_EQ(t.c_iflag & c.iflagOn, c.iflagOn);
        EXPECT_EQ(t.c_iflag & c.iflagOff, 0u);
        EXPECT_EQ(t.c_iflag & (ICRNL | INLCR | ISTRIP), 0u);
        EXPECT_EQ(t.c_oflag & OPOST, 0u);
        EXPECT_EQ(t.c_lflag & (ECHO | ICANON | ISIG | IEXTEN), 0u);
    }
}

TEST(ComV5Line, OpenSetsTheRateOnTheLine) {
    struct Case {
        int code;
        std::uint32_t rate;
        speed_t speed; // B0: no constant, set by number
    };
    const Case cases[] = {
        {12, 600, B600}, {5, 14400, B0}, {7, 28800, B0}, {11, 230400, B230400}, {4, 9600, B9600}};
    PtyCom p;
    ASSERT_TRUE(p.pty.ok());
    for (const auto& c : cases) {
        p.com.setBaud(c.code);
        ASSERT_EQ(p.com.comOpen(), 0) << c.rate;
        EXPECT_EQ(readLineRate(p.pty.slaveFd()), c.rate);
        if (c.speed != B0) {
            termios t{};
            ASSERT_EQ(tcgetattr(p.pty.slaveFd(), &t), 0);
            EXPECT_EQ(cfgetospeed(&t), c.speed) << c.rate;
        }
        p.com.comClose();
    }
}

TEST(ComV5Line, SettingsReachTheLineAndParityChangesInPlace) {
    PtyCom p(5, 2, 1); // 14400, RTS/CTS, two stop bits
    ASSERT_TRUE(p.pty.ok());
    ASSERT_EQ(p.com.comOpen(), 0);
    termios t{};
    ASSERT_EQ(tcgetattr(p.pty.slaveFd(), &t), 0);
    EXPECT_TRUE(t.c_cflag & CRTSCTS);
    EXPECT_TRUE(t.c_cflag & CSTOPB);
    EXPECT_FALSE(t.c_lflag & (ECHO | ICANON));

    // A pty keeps PARODD/CMSPAR (it only forces 8 bits without parity enable).
    EXPECT_EQ(p.com.comChangeParity(4), 1);
    ASSERT_EQ(tcgetattr(p.pty.slaveFd(), &t), 0);
    EXPECT_EQ(t.c_cflag & (PARODD | CMSPAR), tcflag_t(PARODD | CMSPAR));
    EXPECT_EQ(p.com.getParity(), 4);
    EXPECT_EQ(readLineRate(p.pty.slaveFd()), 14400u);
    EXPECT_TRUE(t.c_cflag & CRTSCTS);

    // On a closed port only stored, for the next open.
    p.com.comClose();
    EXPECT_EQ(p.com.comChangeParity(2), 1);
    EXPECT_EQ(p.com.getParity(), 2);
    ASSERT_EQ(tcgetattr(p.pty.slaveFd(), &t), 0);
    EXPECT_EQ(t.c_cflag & (PARODD | CMSPAR), tcflag_t(PARODD | CMSPAR));
    ASSERT_EQ(p.com.comOpen(), 0);
    ASSERT_EQ(tcgetattr(p.pty.slaveFd(), &t), 0);
    EXPECT_EQ(t.c_cflag & (PARODD | CMSPAR), tcflag_t(PARODD));
}

TEST(ComV5Line, BytesGoBothWaysUnchanged) {
    PtyCom p;
    ASSERT_TRUE(p.pty.ok());
    ASSERT_EQ(p.com.comOpen(), 0);
    EXPECT_TRUE(p.com.comStatus());
    EXPECT_EQ(p.com.comSendString("AT\r\n"), 1);
    EXPECT_EQ(p.com.comTxChar('\xff'), 1);
    EXPECT_EQ(p.com.comTxChar('\0'), 1);
    EXPECT_EQ(p.com.comSendString(""), 1);
    EXPECT_EQ(p.pty.readAvailable(), std::string("AT\r\n\xff\0", 6));

    // CR, LF, ^C and ^S reach the program untranslated; a NUL reads as 0 without holding
    // up the bytes behind it.
    const std::string in("x\r\n\x03\x13\0y", 7);
    p.pty.write(in);
    ASSERT_TRUE(waitFor([&] {
        int queued = 0;
        return ioctl(p.pty.slaveFd(), FIONREAD, &queued) == 0 &&
               queued >= static_cast<int>(in.size());
    })) << "the bytes reach the line";
    std::string got;
    for (size_t i = 0; i < in.size(); ++i)
        got += p.com.comRxChar();
    EXPECT_EQ(got, in);
    EXPECT_EQ(p.com.comRxChar(), 0);
    EXPECT_EQ(p.pty.readAvailable(), "") << "no echo";
    EXPECT_FALSE(p.com.lineLost());
}

TEST(ComV5Line, PortMapChoosesTheDevice) {
    PtyPair pty;
    ASSERT_TRUE(pty.ok());
    TCom com;
    com.setPortMap({{"com2", pty.slavePath()}});
    applySettings(com, 1, 4);
    ASSERT_EQ(com.comOpen(), 0);
    EXPECT_EQ(com.comTxChar('K'), 1);
    EXPECT_EQ(pty.readAvailable(), "K");
}

TEST(ComV5Open, FailureReasonWords) {
    const std::string permission = "permission denied";
    const struct {
        int err;
        std::string words;
    } cases[] = {
        {ENOENT, "no such device"},
        {ENODEV, "no such device"},
        {ENXIO, "no such device"},
        {ENOTDIR, "no such device"},
        {EACCES, permission},
        {EPERM, permission},
        {EBUSY, "in use by another program"},
        {EWOULDBLOCK, "in use by another program"},
        {ENOTTY, "not a serial port"},
        {EISDIR, "not a serial port"},
        {EIO, "input/output error"},
        {ENOSPC, "no space left on device"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(openFailureReason(c.err), c.words) << c.err;
    EXPECT_EQ(inUseReason("minicom", 1234), "in use by minicom (pid 1234)");
    EXPECT_EQ(inUseReason("", 7), "in use by another program (pid 7)");
}

TEST(ComV5Open, FailuresCloseAndSayWhy) {
    PtyPair pty;
    ASSERT_TRUE(pty.ok());
    const int before = openFdCount();
    {
        // No parameter set yet.
        TCom com;
        com.setPortMap({{"COM1", pty.slavePath()}});
        EXPECT_EQ(com.comOpen(), -1);
        EXPECT_FALSE(com.comStatus());
    }
    {
        TCom com;
        com.setPortMap({{"COM1", "/dev/talvorin-no-such-port"}});
        applySettings(com, 0, 4);
        EXPECT_EQ(com.comOpen(), -1);
        EXPECT_EQ(com.openFailure(), "no such device");
        EXPECT_EQ(com.openErrno(), ENOENT);
        EXPECT_FALSE(com.comStatus());
        EXPECT_EQ(com.comTxChar('a'), 0);
        EXPECT_EQ(com.comSendString("abc"), 0);
        // No read time-out on a closed port: a hundred reads take less than half of what
        // they would if each waited its 15 ms.
        auto t0 = Clock::now();
        for (int i = 0; i < 100; ++i)
            EXPECT_EQ(com.comRxChar(), 0);
        EXPECT_LT(msSince(t0), 100 * 15 / 2.0);
        EXPECT_FALSE(com.CtrlFlowLines(3));
        com.comClose();
        EXPECT_FALSE(com.comStatus());
    }
    char plain[] = "/tmp/talvorin-plain-XXXXXX";
    const int plainFd = ::mkstemp(plain);
    ASSERT_GE(plainFd, 0);
    ::close(plainFd);
    for (const char* path : {static_cast<const char*>(plain), "/dev/null"}) {
        // Not a serial line: refused and closed again at once.
        TCom com;
        com.setPortMap({{"COM1", path}});
        applySettings(com, 0, 4);
        EXPECT_EQ(com.comOpen(), -2) << path;
        EXPECT_EQ(com.openFailure(), "not a serial port") << path;
        EXPECT_EQ(com.openErrno(), ENOTTY) << path;
        EXPECT_FALSE(com.comStatus()) << path;
        EXPECT_EQ(openFdCount(), before) << path;

        // The next good open forgets the failure.
        com.setPortMap({{"COM1", pty.slavePath()}});
        ASSERT_EQ(com.comOpen(), 0);
        EXPECT_EQ(com.openFailure(), "");
        EXPECT_EQ(com.openErrno(), 0);
    }
    ::unlink(plain);
    EXPECT_EQ(openFdCount(), before);
}

TEST(ComV5Open, PortHeldElsewhereIsRefused) {
    PtyPair pty;
    ASSERT_TRUE(pty.ok());
    TCom first, second;
    for (TCom* c : {&first, &second}) {
        c->setPortMap({{"COM1", pty.slavePath()}});
        applySettings(*c, 0, 4);
    }
    ASSERT_EQ(first.comOpen(), 0);
    EXPECT_EQ(second.comOpen(), -1);
    EXPECT_EQ(second.openFailure(), "in use by another program");
    EXPECT_FALSE(second.comStatus());
    first.comClose();
    EXPECT_EQ(second.comOpen(), 0);
    second.comClose();

    // Another program holding the port with a lock.
    int other = ::open(pty.slavePath().c_str(), O_RDWR | O_NOCTTY);
    ASSERT_GE(other, 0);
    ASSERT_EQ(flock(other, LOCK_EX | LOCK_NB), 0);
    EXPECT_EQ(first.comOpen(), -1);
    EXPECT_EQ(first.openFailure(), "in use by another program");
    ::close(other);
    EXPECT_EQ(first.comOpen(), 0);
}

TEST(ComV5Open, DeviceHeldOpenByAnotherProcessIsRefused) {
    PtyCom p; // this process holds the slave and the master: that is no reason to refuse
    ASSERT_TRUE(p.pty.ok());
    const pid_t holder = spawnSleeper(p.pty.slavePath());
    ASSERT_GT(holder, 0);
    EXPECT_EQ(p.com.comOpen(), -1);
    EXPECT_EQ(p.com.openFailure(), "in use by sleep (pid " + std::to_string(holder) + ")");
    EXPECT_EQ(p.com.openErrno(), EBUSY);
    EXPECT_FALSE(p.com.comStatus());
    stopProcess(holder);

    ASSERT_EQ(p.com.comOpen(), 0);
    EXPECT_EQ(p.com.comTxChar('k'), 1);
    EXPECT_EQ(p.pty.readAvailable(), "k");

    // A process that merely runs does not count.
    const pid_t idle = spawnSleeper();
    ASSERT_GT(idle, 0);
    EXPECT_EQ(p.com.comOpen(), 0);
    stopProcess(idle);
}

TEST(ComV5Open, HoldersFoundThroughProcFolders) {
    TempFolder scratch;
    ASSERT_FALSE(scratch.path.empty());
    const std::string proc = scratch.path;
    auto fdLink = [&](const std::string& pid, const std::string& fd, const std::string& target) {
        std::filesystem::create_directories(proc + "/" + pid + "/fd");
        std::filesystem::create_symlink(target, proc + "/" + pid + "/fd/" + fd);
    };
    fdLink("4242", "0", "/dev/null");
    fdLink("4242", "7", "/dev/ttyUSB0");
    writeFile(proc + "/4242/comm", "minicom\n");
    fdLink("4300", "3", "/dev/ttyUSB2"); // no comm to read
    fdLink(std::to_string(::getpid()), "5", "/dev/ttyUSB1");
    fdLink("self", "5", "/dev/ttyUSB3");
    std::filesystem::create_directories(proc + "/77"); // no fd folder: another user's
    writeFile(proc + "/78", "");

    const auto minicom = findOtherHolder("/dev/ttyUSB0", proc, ::getpid());
    ASSERT_TRUE(minicom.has_value());
    EXPECT_EQ(minicom->pid, 4242);
    EXPECT_EQ(minicom->program, "minicom");
    const auto unnamed = findOtherHolder("/dev/ttyUSB2", proc, ::getpid());
    ASSERT_TRUE(unnamed.has_value());
    EXPECT_EQ(unnamed->program, "");
    EXPECT_FALSE(findOtherHolder("/dev/ttyUSB1", proc, ::getpid()).has_value());
    EXPECT_FALSE(findOtherHolder("/dev/ttyUSB3", proc, ::getpid()).has_value());
    EXPECT_FALSE(findOtherHolder("/dev/ttyUSB", proc, ::getpid()).has_value());
    EXPECT_FALSE(findOtherHolder("/dev/ttyUSB0", proc + "/none", ::getpid()).has_value());

    // Another path to the same device counts; what has no path (a socket) is passed over.
    fdLink("4400", "1", "socket:[12345]");
    EXPECT_FALSE(findOtherHolder("/dev/full", proc, ::getpid()).has_value());
    const std::string alias = proc + "/full-alias";
    if (::mknod(alias.c_str(), S_IFCHR | 0600, ::makedev(1, 7)) == 0) { // as root
        fdLink("4400", "2", alias);
        const auto viaAlias = findOtherHolder("/dev/full", proc, ::getpid());
        ASSERT_TRUE(viaAlias.has_value());
        EXPECT_EQ(viaAlias->pid, 4400);
    }
}

TEST(ComV5Open, TerminalLinesByTheirDeviceNumbers) {
    const std::string drivers = "/dev/tty             /dev/tty        5       0 system:/dev/tty\n"
                                "serial               /dev/ttyS       4 64-111 serial\n"
                                "pty_slave            /dev/pts      136 0-1048575 pty:slave\n"
                                "usb serial           /dev/ttyUSB   188 0-511 serial\n"
                                "unknown              /dev/tty        4 1-63 console\n";
    const struct {
        unsigned major, minor;
        bool tty;
    } cases[] = {{4, 64, true},     {4, 111, true}, {4, 112, false}, {136, 7, true}, {188, 0, true},
                 {188, 512, false}, {1, 3, false},  {5, 0, true},    {4, 0, false},  {4, 1, true}};
    for (const auto& c : cases)
        EXPECT_EQ(ttyDriverHas(drivers, c.major, c.minor), c.tty) << c.major << ":" << c.minor;
    EXPECT_FALSE(ttyDriverHas("garbage\n\n4 64", 4, 64));
}

TEST(ComV5Open, LockFileNamesAndContent) {
    const struct {
        const char* node;
        const char* name;
    } names[] = {
        {"/dev/ttyUSB0", "LCK..ttyUSB0"}, {"/dev/pts/3", "LCK..3"}, {"ttyS1", "LCK..ttyS1"}};
    for (const auto& c : names)
        EXPECT_EQ(lockFileName(c.node), c.name);
    EXPECT_EQ(lockFileNamesHonoured("/dev/pts/3"),
              (std::vector<std::string>{"LCK..3", "LCK..pts_3"}));
    EXPECT_EQ(lockFileNamesHonoured("/dev/ttyUSB0"), std::vector<std::string>{"LCK..ttyUSB0"});
    EXPECT_EQ(lockFileContent(1234), "      1234\n");
    EXPECT_EQ(lockFileContent(4194304), "   4194304\n");
    const struct {
        std::string content;
        std::optional<int> pid;
    } pids[] = {{"      1234\n", 1234},
                {"1234", 1234},
                {"  77", 77},
                {"         0\n", {}},
                {"", {}},
                {"\n", {}},
                {"12a\n", {}},
                {"-5\n", {}},
                {"1234\n\n", 1234},
                {"1 2\n", {}},
                {"99999999999\n", {}},
                {std::string("\xd2\x04\0\0", 4), 1234},
                {std::string("\0\0\0\0", 4), {}},
                {std::string("\xd2\x04\0", 3), {}},
                {"0000012345", 12345},
                {"0000012345\n", 12345},
                {"\t12345\n", 12345},
                {" \t 12345\t\n", 12345},
                {"000000000000000042\n", 42},
                {"2147483648\n", {}},
                {"31195\ncutecom\nvm\n3d1219c7\n", 31195},
                {" 42 \r\n", 42},
                {"\n1234\n", {}}};
    for (const auto& c : pids)
        EXPECT_EQ(parseLockFilePid(c.content), c.pid) << c.content;
}

TEST(ComV5Open, UucpLockFileTakenReleasedAndHonoured) {
    LockFolder locks;
    ASSERT_FALSE(locks.path.empty());
    PtyCom p;
    ASSERT_TRUE(p.pty.ok());
    const std::string lockPath =
        locks.path + "/LCK.." + p.pty.slavePath().substr(p.pty.slavePath().rfind('/') + 1);
    const std::string own = std::to_string(::getpid());
    const std::string ownContent = std::string(10 - own.size(), ' ') + own + "\n";

    ASSERT_EQ(p.com.comOpen(), 0);
    EXPECT_EQ(readFile(lockPath), ownContent);
    p.com.comClose();
    EXPECT_EQ(readFile(lockPath), "<missing>");

    // A lock left by a process that is gone is taken over.
    const std::string dead = std::to_string(deadPid());
    writeFile(lockPath, std::string(10 - dead.size(), ' ') + dead + "\n");
    ASSERT_EQ(p.com.comOpen(), 0);
    EXPECT_EQ(readFile(lockPath), ownContent);
    p.com.comClose();

    // A live process's lock keeps us out, and stays as it was.
    const pid_t sleeper = spawnSleeper();
    ASSERT_GT(sleeper, 0);
    const std::string liveContent = "  " + std::to_string(sleeper) + "\n";
    writeFile(lockPath, liveContent);
    EXPECT_EQ(p.com.comOpen(), -1);
    EXPECT_EQ(p.com.openFailure(), "in use by sleep (pid " + std::to_string(sleeper) + ")");
    EXPECT_FALSE(p.com.comStatus());
    EXPECT_EQ(readFile(lockPath), liveContent);
    // So does a Qt program's lock under its own name for the pty.
    ::unlink(lockPath.c_str());
    const std::string ptyNumber = p.pty.slavePath().substr(p.pty.slavePath().rfind('/') + 1);
    writeFile(locks.path + "/LCK..pts_" + ptyNumber, std::to_string(sleeper) + "\ncutecom\nhost\n");
    EXPECT_EQ(p.com.comOpen(), -1);
    EXPECT_EQ(p.com.openFailure(), "in use by sleep (pid " + std::to_string(sleeper) + ")");
    EXPECT_EQ(readFile(lockPath), "<missing>");
    stopProcess(sleeper);
    ASSERT_EQ(p.com.comOpen(), 0);
    EXPECT_EQ(readFile(lockPath), ownContent);

    // The destructor removes the lock too.
    p.com.comClose();
    {
        TCom scoped;
        scoped.setPortMap({{"COM1", p.pty.slavePath()}});
        applySettings(scoped, 0, 4);
        ASSERT_EQ(scoped.comOpen(), 0);
        EXPECT_EQ(readFile(lockPath), ownContent);
    }
    EXPECT_EQ(readFile(lockPath), "<missing>");

    // A lock folder that cannot be written to: the port opens without a lock file.
    TCom::setLockFolder(locks.path + "/none");
    EXPECT_EQ(p.com.comOpen(), 0);
}

TEST(ComV5Open, StaleLocksAreTheDeadAndTheOldUnnamed) {
    const auto alive = [](int pid) { return pid == 500; };
    const struct {
        std::optional<std::string> content;
        double age;
        bool stale;
    } cases[] = {
        {"       500\n", 3600, false},              // live pid, however old
        {"0000000500", 0, false},                   // live, zero-padded
        {std::string("\xf4\x01\0\0", 4), 0, false}, // live, binary
        {"       501\n", 0, true},                  // its process is gone
        {"       77\n", 0, true},                   // our own
        {"", 0.5, false},                           // being written: live while young
        {"", 4.9, false},
        {"", 5.0, true},
        {std::nullopt, 1, false}, // unreadable
        {std::nullopt, 60, true},
        {"garbage\n", 1, false},
        {"garbage\n", 60, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(lockIsStale(c.content, c.age, 77, alive), c.stale)
            << (c.content ? *c.content : "<unreadable>") << " age " << c.age;
}

TEST(ComV5Open, LiveLocksInOtherSpellingsAndYoungEmptyLocksKeepUsOut) {
    LockFolder locks;
    ASSERT_FALSE(locks.path.empty());
    PtyCom p;
    ASSERT_TRUE(p.pty.ok());
    const std::string lockPath =
        locks.path + "/LCK.." + p.pty.slavePath().substr(p.pty.slavePath().rfind('/') + 1);
    const pid_t sleeper = spawnSleeper();
    ASSERT_GT(sleeper, 0);
    char padded[16];
    std::snprintf(padded, sizeof padded, "%010d", static_cast<int>(sleeper));
    const int native = sleeper;
    const std::string spellings[] = {padded, "\t" + std::to_string(sleeper) + "\n",
                                     std::string(reinterpret_cast<const char*>(&native), 4)};
    for (const std::string& content : spellings) {
        writeFile(lockPath, content);
        EXPECT_EQ(p.com.comOpen(), -1) << content;
        EXPECT_EQ(p.com.openFailure(), "in use by sleep (pid " + std::to_string(sleeper) + ")");
        EXPECT_EQ(readFile(lockPath), content) << "a live lock stays";
    }
    stopProcess(sleeper);

    // An empty lock: its maker may not have written its pid yet.
    writeFile(lockPath, "");
    EXPECT_EQ(p.com.comOpen(), -1);
    EXPECT_EQ(p.com.openFailure(), "in use by another program");
    EXPECT_EQ(readFile(lockPath), "");
    // Long left empty, it is stale.
    const timespec old[2] = {{::time(nullptr) - 60, 0}, {::time(nullptr) - 60, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, lockPath.c_str(), old, 0), 0);
    ASSERT_EQ(p.com.comOpen(), 0);
    const std::string own = std::to_string(::getpid());
    EXPECT_EQ(readFile(lockPath), std::string(10 - own.size(), ' ') + own + "\n");
}

TEST(ComV5Open, AnotherProgramsExclusiveHoldSurvivesARefusedOpen) {
    // Root's open gets through another program's exclusive mode, a plain user's does not; run
    // as root, the test covers both (the plain user's side in a child as nobody).
    LockFolder locks;
    ASSERT_EQ(::chmod(locks.path.c_str(), 01777), 0);
    PtyCom p;
    ASSERT_TRUE(p.pty.ok());
    ::chmod(p.pty.slavePath().c_str(), 0666);
    const int holder = ::open(p.pty.slavePath().c_str(), O_RDWR | O_NOCTTY);
    ASSERT_GE(holder, 0);
    ASSERT_EQ(::ioctl(holder, TIOCEXCL), 0);
    auto exclusive = [](int fd) {
        int on = -1;
        return ::ioctl(fd, TIOCGEXCL, &on) == 0 ? on : -1;
    };
    // The holder is this process, which the look passes over: it cannot be named.
    const auto attempt = [&] {
        return openWords(p.pty.slavePath()) + " | exclusive " + std::to_string(exclusive(holder));
    };
    EXPECT_EQ(attempt(), "in use by another program | exclusive 1") << "as uid " << ::geteuid();
    const bool root = ::geteuid() == 0;
    if (root) {
        EXPECT_EQ(asNobody(attempt), "in use by another program | exclusive 1") << "as nobody";
    }
    ASSERT_EQ(::ioctl(holder, TIOCNXCL), 0);
    ::close(holder);

    // Another process's exclusive hold: the look names it before anything is opened.
    const pid_t other = spawnSleeper(p.pty.slavePath(), true);
    ASSERT_GT(other, 0);
    EXPECT_EQ(openWords(p.pty.slavePath()), "in use by sleep (pid " + std::to_string(other) + ")");
    stopProcess(other);
    ASSERT_EQ(::ioctl(p.pty.slaveFd(), TIOCNXCL), 0); // the line stays exclusive otherwise

    // Two of our own: the refused second leaves the first's hold; the first's close ends it.
    TCom second;
    second.setPortMap({{"COM1", p.pty.slavePath()}});
    applySettings(second, 0, 4);
    ASSERT_EQ(p.com.comOpen(), 0) << p.com.openFailure();
    EXPECT_EQ(exclusive(p.pty.slaveFd()), 1);
    EXPECT_EQ(second.comOpen(), -1);
    EXPECT_EQ(exclusive(p.pty.slaveFd()), 1);
    p.com.comClose();
    EXPECT_EQ(exclusive(p.pty.slaveFd()), 0);
    EXPECT_EQ(second.comOpen(), 0);
    if (!root)
        GTEST_SKIP() << "run as a plain user: the kernel refused the open, so the open that "
                        "gets through (root's) was not tried; run as root to cover it";
}

// A program that ended while it held a pty's slave side exclusively leaves the mark for as
// long as the master side is open (here, by the test; kovsim and socat keep theirs). Nobody
// holds the line: the open says so, and clears the mark where it may (root's open gets
// through it), then opens.
TEST(ComV5Open, AMarkForExclusiveUseThatNobodyHoldsIsNamedAndClearedWhereItMayBe) {
    const std::string left =
        "marked for exclusive use by a program that has ended; nobody holds it now (only root "
        "may clear the mark: open the port as root once, or restart the program at the line's "
        "other end)";
    const std::string leftOrUnseen =
        "marked for exclusive use by a program that has ended or by another user's program; none "
        "of this user's programs holds it (root may clear a mark nobody holds: open the port as "
        "root once, or restart the program at the line's other end)";
    LockFolder locks;
    ASSERT_EQ(::chmod(locks.path.c_str(), 01777), 0);
    PtyCom p;
    ASSERT_TRUE(p.pty.ok());
    p.pty.dropSlave(); // only the master side is held here
    const std::string slave = p.pty.slavePath();
    ::chmod(slave.c_str(), 0666);
    ASSERT_TRUE(markExclusiveAndEnd(slave));
    auto exclusive = [](int fd) {
        int on = -1;
        return ::ioctl(fd, TIOCGEXCL, &on) == 0 ? on : -1;
    };

    if (::geteuid() != 0) {
        // The kernel keeps a plain user out: said so, and who may clear it.
        EXPECT_EQ(p.com.comOpen(), -1);
        const std::string words = p.com.openFailure();
        EXPECT_TRUE(words == left || words == leftOrUnseen) << words;
        GTEST_SKIP() << "run as a plain user: the open that clears the mark (root's) was not "
                        "tried; run as root to cover it";
    }
    // As nobody, who cannot see root's processes.
    EXPECT_EQ(asNobody([&] { return openWords(slave); }), leftOrUnseen);
    ASSERT_EQ(p.com.comOpen(), 0) << p.com.openFailure();
    EXPECT_EQ(p.com.openNote(), "marked for exclusive use by a program that has ended; nobody "
                                "held it, so the mark was cleared");
    // The line is this program's now: its own mark, ended by its close.
    EXPECT_EQ(exclusive(p.com.handle()), 1);
    EXPECT_EQ(p.com.comSendString("ok"), 1);
    EXPECT_EQ(p.pty.readAvailable(100), "ok");
    p.com.comClose();
    const int after = ::open(slave.c_str(), O_RDWR | O_NOCTTY);
    ASSERT_GE(after, 0);
    EXPECT_EQ(exclusive(after), 0);
    ::close(after);
    ASSERT_EQ(p.com.comOpen(), 0);
    EXPECT_EQ(p.com.openNote(), "");
    p.com.comClose();

    // A mark whose program still holds the line is never taken: the look names it.
    const pid_t holder = spawnSleeper(slave, true);
    ASSERT_GT(holder, 0);
    EXPECT_EQ(openWords(slave), "in use by sleep (pid " + std::to_string(holder) + ")");
    stopProcess(holder);
}

TEST(ComV5Open, NothingIsOpenedWhileAnotherHoldsThePort) {
    // Every open of a real line raises DTR and RTS: a refused open must not have touched the
    // device at all.
    LockFolder locks;
    PtyCom p;
    ASSERT_TRUE(p.pty.ok());
    OpenWatch watch(p.pty.slavePath());
    ASSERT_GE(watch.fd, 0);
    const pid_t holder = spawnSleeper(p.pty.slavePath());
    ASSERT_GT(holder, 0);
    const pid_t exclusiveHolder = spawnSleeper(p.pty.slavePath(), true);
    ASSERT_GT(exclusiveHolder, 0);
    watch.opens();
    EXPECT_EQ(p.com.comOpen(), -1);
    EXPECT_EQ(watch.opens(), 0) << p.com.openFailure();
    stopProcess(holder);
    EXPECT_EQ(p.com.comOpen(), -1);
    EXPECT_EQ(p.com.openFailure(), "in use by sleep (pid " + std::to_string(exclusiveHolder) + ")");
    EXPECT_EQ(watch.opens(), 0);
    stopProcess(exclusiveHolder);
    ASSERT_EQ(::ioctl(p.pty.slaveFd(), TIOCNXCL), 0); // the line stays exclusive otherwise

    // A live lock file.
    const pid_t locker = spawnSleeper();
    ASSERT_GT(locker, 0);
    const std::string lockPath = locks.path + "/" + lockFileName(p.pty.slavePath());
    writeFile(lockPath, lockFileContent(locker));
    watch.opens();
    EXPECT_EQ(p.com.comOpen(), -1);
    EXPECT_EQ(p.com.openFailure(), "in use by sleep (pid " + std::to_string(locker) + ")");
    EXPECT_EQ(watch.opens(), 0);
    stopProcess(locker);

    ASSERT_EQ(p.com.comOpen(), 0) << p.com.openFailure();
    EXPECT_EQ(watch.opens(), 1);
}

TEST(ComV5Open, AnotherUsersLocksAsAPlainUserMeetsThem) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to act as another user (the suite runs as root in CI)";
    LockFolder locks;
    // First a folder where anyone may remove any lock (some systems' /var/lock): only the
    // lock's liveness keeps nobody out.
    ASSERT_EQ(::chmod(locks.path.c_str(), 0777), 0);
    PtyPair pty;
    ASSERT_TRUE(pty.ok());
    ASSERT_EQ(::chmod(pty.slavePath().c_str(), 0666), 0);
    const std::string lockPath = locks.path + "/" + lockFileName(pty.slavePath());
    const auto plainOpen = [&] { return asNobody([&] { return openWords(pty.slavePath()); }); };

    // A live program of root's: signalling it is not allowed, and yet it lives.
    const pid_t rootsProgram = spawnSleeper();
    ASSERT_GT(rootsProgram, 0);
    const std::string live = lockFileContent(rootsProgram);
    writeFile(lockPath, live);
    EXPECT_EQ(plainOpen(), "in use by sleep (pid " + std::to_string(rootsProgram) + ")");
    EXPECT_EQ(readFile(lockPath), live);
    stopProcess(rootsProgram);

    // Its lock, stale now, belongs to another user, in a folder where only owners remove
    // files (as /run/lock): named, with where it is.
    ASSERT_EQ(::chmod(locks.path.c_str(), 01777), 0);
    ASSERT_EQ(::chown(lockPath.c_str(), 4321, 4321), 0);
    EXPECT_EQ(plainOpen(), "locked by " + lockPath + " of process " + std::to_string(rootsProgram) +
                               ", which has ended; this user may not remove it (its owner 4321 "
                               "or root may)");
    EXPECT_EQ(readFile(lockPath), live);
    // Root may, and takes the port.
    EXPECT_EQ(openWords(pty.slavePath()), "opened");
}

namespace {

// Processes holding `total` descriptors between them (all /dev/null), `each` a process;
// empty when they cannot be started.
std::vector<pid_t> spawnCrowd(rlim_t total, rlim_t each) {
    std::vector<pid_t> crowd;
    for (rlim_t held = 0; held < total; held += each) {
        int ready[2];
        if (::pipe(ready) != 0) break;
        const pid_t pid = ::fork();
        if (pid == 0) {
            ::close(ready[0]);
            const rlimit raised{each + 64, each + 64};
            char ok = ::setrlimit(RLIMIT_NOFILE, &raised) == 0 ? 1 : 0;
            const int null = ::open("/dev/null", O_RDONLY);
            for (rlim_t i = 0; ok && i < each; ++i)
                ok = ::dup(null) >= 0;
            (void)!::write(ready[1], &ok, 1);
            ::pause();
            ::_exit(0);
        }
        ::close(ready[1]);
        char ok = 0;
        while (::read(ready[0], &ok, 1) < 0 && errno == EINTR) {
        }
        ::close(ready[0]);
        crowd.push_back(pid);
        if (!ok) {
            for (const pid_t p : crowd)
                stopProcess(p);
            return {};
        }
    }
    return crowd;
}

} // namespace

TEST(ComV5Open, HolderFoundHoweverCrowdedTheMachine) {
    // 200,000 descriptors in processes of 10,000 each, and a plain program holding the port
    // among more descriptors than any of them: the look must reach it, however long it takes.
    const std::vector<pid_t> crowd = spawnCrowd(200000, 10000);
    ASSERT_FALSE(crowd.empty()) << "could not start processes holding 200,000 descriptors";
    PtyCom p;
    ASSERT_TRUE(p.pty.ok());
    const pid_t holder = spawnSleeper(p.pty.slavePath(), false, 12000);
    ASSERT_GT(holder, 0);
    const auto found = findOtherHolder(p.pty.slavePath(), "/proc", ::getpid());
    const std::string words = p.com.comOpen() == 0 ? "opened" : p.com.openFailure();
    stopProcess(holder);
    for (const pid_t c : crowd)
        stopProcess(c);
    ASSERT_TRUE(found.has_value());
    EXPECT_EQ(found->pid, holder);
    EXPECT_EQ(words, "in use by sleep (pid " + std::to_string(holder) + ")");
}

TEST(ComV5Open, APseudoTerminalOfAnotherContainerIsNotTheLine) {
    // A chroot or container that mounts a pseudo-terminal system of its own numbers its
    // terminals from 0 too: its /dev/pts/N has the device number of ours, but is another line.
    PtyCom p;
    ASSERT_TRUE(p.pty.ok());
    struct stat ours {};
    ASSERT_EQ(::stat(p.pty.slavePath().c_str(), &ours), 0);
    const unsigned index = (::major(ours.st_rdev) - 136) * 256 + ::minor(ours.st_rdev);
    char dirTemplate[] = "/tmp/devpts-XXXXXX";
    ASSERT_NE(::mkdtemp(dirTemplate), nullptr);
    const std::string dir = dirTemplate;
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t other = ::fork();
    ASSERT_GE(other, 0);
    if (other == 0) {
        // In a mount namespace of its own: a new pseudo-terminal system, and its terminal with
        // our number held open.
        // Nothing of ours is held here: only the pipe stays open.
        ::close(ready[0]);
        const int out = ::dup2(ready[1], 3);
        ::close_range(4, ~0u, 0);
        char verdict = 'n';
        if (::unshare(CLONE_NEWNS) == 0 &&
            ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
            ::mount("devpts", dir.c_str(), "devpts", 0, "newinstance,ptmxmode=0666") == 0) {
            for (unsigned n = 0; n <= index; ++n) {
                const int master = ::open((dir + "/ptmx").c_str(), O_RDWR | O_NOCTTY);
                unsigned got = ~0u;
                if (master < 0 || ::ioctl(master, TIOCGPTN, &got) != 0 || ::unlockpt(master) != 0)
                    break;
                if (got == index && ::ioctl(master, TIOCGPTPEER, O_RDWR | O_NOCTTY) >= 0)
                    verdict = 'y';
            }
        }
        (void)!::write(out, &verdict, 1);
        ::pause();
        ::_exit(0);
    }
    ::close(ready[1]);
    char verdict = 'n';
    (void)!::read(ready[0], &verdict, 1);
    ::close(ready[0]);
    const auto found =
        verdict == 'y' ? findOtherHolder(p.pty.slavePath(), "/proc", ::getpid()) : std::nullopt;
    const std::string words =
        verdict == 'y' && p.com.comOpen() == 0 ? "opened" : p.com.openFailure();
    stopProcess(other);
    ::rmdir(dir.c_str());
    if (verdict != 'y') GTEST_SKIP() << "cannot mount a pseudo-terminal system here (needs root)";
    EXPECT_FALSE(found.has_value())
        << "held by " << found->program << " (pid " << found->pid << ")";
    EXPECT_EQ(words, "opened");
}

TEST(ComV5Open, PermissionAdviceFitsTheDevice) {
    const DeviceOwnership dialout{0660, 0, 20, "root", "dialout"};
    const DeviceOwnership uucp{0660, 0, 14, "root", "uucp"};
    const DeviceOwnership rootOnly{0600, 0, 5, "root", "tty"};
    const DeviceOwnership groupReads{0640, 0, 20, "root", "dialout"};
    const DeviceOwnership someonesElse{0600, 1001, 1001, "alice", "alice"};
    const std::string owner = "only its owner root may open it: its permissions or udev rule "
                              "must change";
    const struct {
        DeviceOwnership device;
        std::vector<unsigned> session, member;
        std::string advice;
    } cases[] = {
        {dialout, {1000}, {1000}, "add your user to the group dialout and log in again"},
        {uucp, {1000, 20}, {1000, 20}, "add your user to the group uucp and log in again"},
        {dialout, {1000}, {1000, 20}, "log in again to use the group dialout"},
        {rootOnly, {1000, 5}, {1000, 5}, owner},
        {groupReads, {1000}, {1000}, owner},
        {dialout, {1000, 20}, {1000, 20}, owner}, // in the group, refused all the same
        {someonesElse,
         {1000},
         {1000},
         "only its owner alice may open it: its permissions or udev rule must change"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(permissionAdvice(c.device, 1000, c.session, c.member), c.advice)
            << c.device.group << " " << std::oct << c.device.mode;
}

TEST(ComV5Open, PermissionDeniedNamesTheDevicesGroup) {
    // A plain user (nobody) opens a pty slave that only its group may use. Only root can
    // change the device's group and become nobody: for anyone else the test is skipped, and
    // the advice is then covered by the table of PermissionAdviceFitsTheDevice alone.
    PtyPair pty;
    ASSERT_TRUE(pty.ok());
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to act as another user (the suite runs as root in CI); "
                        "the advice's table still runs";
    const gid_t group = 4321; // no group of the system: its name is its number
    ASSERT_EQ(::chown(pty.slavePath().c_str(), 0, group), 0);
    ASSERT_EQ(::chmod(pty.slavePath().c_str(), 0660), 0);
    int out[2];
    ASSERT_EQ(::pipe(out), 0);
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(out[0]);
        std::string words = "could not become nobody";
        if (::setgroups(0, nullptr) == 0 && ::setgid(65534) == 0 && ::setuid(65534) == 0) {
            TCom com;
            com.setPortMap({{"COM1", pty.slavePath()}});
            applySettings(com, 0, 4);
            words = com.comOpen() == -1 ? com.openFailure() : "opened";
            words += "|" + missingPermission(pty.slavePath());
        }
        (void)!::write(out[1], words.data(), words.size());
        ::_exit(0);
    }
    ::close(out[1]);
    std::string words;
    char buf[256];
    for (ssize_t n; (n = ::read(out[0], buf, sizeof buf)) > 0;)
        words.append(buf, static_cast<std::size_t>(n));
    ::close(out[0]);
    ::waitpid(child, nullptr, 0);
    EXPECT_EQ(words, "permission denied (add your user to the group 4321 and log in again)|"
                     "add your user to the group 4321 and log in again");
}

TEST(ComV5Open, UucpLockFileGoesAtExit) {
    LockFolder locks;
    ASSERT_FALSE(locks.path.empty());
    PtyPair pty;
    ASSERT_TRUE(pty.ok());
    const std::string lockPath =
        locks.path + "/LCK.." + pty.slavePath().substr(pty.slavePath().rfind('/') + 1);
    int status = -1;
    const pid_t child = ::fork();
    if (child == 0) {
        ::alarm(10);
        TCom::setProcRoot(locks.path); // the parent holds the pty; it does not count here
        auto* com = new TCom;          // never destroyed: the exit alone must remove the lock
        com->setPortMap({{"COM1", pty.slavePath()}});
        applySettings(*com, 0, 4);
        const bool locked = com->comOpen() == 0 && readFile(lockPath) != "<missing>";
        std::exit(locked ? 0 : 3);
    }
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(readFile(lockPath), "<missing>");
}

TEST(ComV5Open, ReopenKeepsOneHandle) {
    PtyCom p;
    ASSERT_TRUE(p.pty.ok());
    const int before = openFdCount();
    ASSERT_EQ(p.com.comOpen(), 0);
    ASSERT_EQ(p.com.comOpen(), 0);
    EXPECT_EQ(openFdCount(), before + 1);
    p.com.comClose();
    EXPECT_EQ(openFdCount(), before);
    {
        TCom scoped;
        scoped.setPortMap({{"COM1", p.pty.slavePath()}});
        applySettings(scoped, 0, 4);
        ASSERT_EQ(scoped.comOpen(), 0);
        EXPECT_EQ(openFdCount(), before + 1);
    }
    EXPECT_EQ(openFdCount(), before) << "destructor closes the port";
}

TEST(ComV5Timing, IdleReadWaitsBriefly) {
    PtyCom p;
    ASSERT_TRUE(p.pty.ok());
    ASSERT_EQ(p.com.comOpen(), 0);
    auto t0 = Clock::now();
    EXPECT_EQ(p.com.comRxChar(), 0);
    const double ms = msSince(t0);
    EXPECT_GE(ms, 5.0);
    EXPECT_LT(ms, 500.0);
    EXPECT_FALSE(p.com.lineLost());
}

TEST(ComV5Timing, BlockedWriteTimesOutKeepingWhatWasAccepted) {
    PtyCom p;
    ASSERT_TRUE(p.pty.ok());
    ASSERT_EQ(p.com.comOpen(), 0);
    // The unit stops reading: write numbered blocks until one times out.
    std::string accepted;
    int result = 1;
    for (int i = 0; result == 1 && i < 100000; ++i) {
        const std::string block(64, static_cast<char>('a' + i % 26));
        result = p.com.comSendString(block.c_str());
        if (result == 1) accepted += block;
    }
    ASSERT_EQ(result, -5);
    ASSERT_GT(accepted.size(), 0u);

    auto t0 = Clock::now();
    EXPECT_EQ(p.com.comTxChar('Z'), -5);
    const double ms = msSince(t0);
    EXPECT_GT(ms, 500.0);
    EXPECT_LT(ms, 3000.0);
    EXPECT_TRUE(p.com.comStatus());
    EXPECT_FALSE(p.com.lineLost());

    // Every byte reported as written arrives, in order; the timed-out byte never does
    // (of the timed-out block only a first part may have gone out).
    const std::string drained = p.pty.readAvailable(200);
    ASSERT_GE(drained.size(), accepted.size());
    EXPECT_EQ(drained.compare(0, accepted.size(), accepted), 0);
    EXPECT_LT(drained.size(), accepted.size() + 64);
    EXPECT_EQ(drained.find('Z'), std::string::npos);
    // The line works again once the unit reads.
    EXPECT_EQ(p.com.comTxChar('Q'), 1);
    EXPECT_EQ(p.pty.readAvailable(100), "Q");
}

// A write waits out over a second before it gives up on a line that takes nothing; on a
// pulled device it must not wait at all. Half of that separates the two on any machine.
constexpr double kNoWriteWaitMs = 500.0;

TEST(ComV5Timing, PulledDeviceFailsFast) {
    PtyCom p;
    ASSERT_TRUE(p.pty.ok());
    ASSERT_EQ(p.com.comOpen(), 0);
    p.pty.closeMaster();
    p.pty.dropSlave();

    auto t0 = Clock::now();
    EXPECT_EQ(p.com.comRxChar(), 0);
    EXPECT_TRUE(p.com.lineLost());
    EXPECT_EQ(p.com.comRxChar(), 0);
    EXPECT_NE(p.com.comTxChar('a'), 1);
    EXPECT_NE(p.com.comSendString("abc"), 1);
    EXPECT_LT(msSince(t0), kNoWriteWaitMs);

    // A write first notices the loss as well.
    PtyCom q;
    ASSERT_TRUE(q.pty.ok());
    ASSERT_EQ(q.com.comOpen(), 0);
    q.pty.closeMaster();
    q.pty.dropSlave();
    t0 = Clock::now();
    EXPECT_EQ(q.com.comTxChar('a'), -5);
    EXPECT_TRUE(q.com.lineLost());
    EXPECT_LT(msSince(t0), kNoWriteWaitMs);

    // The next open starts afresh.
    PtyPair other;
    ASSERT_TRUE(other.ok());
    q.com.setPortMap({{"COM1", other.slavePath()}});
    ASSERT_EQ(q.com.comOpen(), 0);
    EXPECT_FALSE(q.com.lineLost());
}
