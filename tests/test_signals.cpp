// SPDX-License-Identifier: GPL-3.0-or-later
// The program ended by a signal (a kill, Ctrl+C, a logout or a closed terminal): it saves its
// settings as a window close does and exits; a second signal ends it at once. Runs the real
// program, copied beside a temporary settings file (the program reads the file named after
// itself in its own folder).
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <atomic>
#include <csignal>
#include <fcntl.h>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <sys/file.h>
#include <sys/resource.h>
#include <thread>
#include <unistd.h>

#include "hostileserver.h"
#include "qtprinters.h"

namespace {

QByteArray fileBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Caught signals of a process, from /proc/PID/status.
unsigned long long caughtSignals(qint64 pid) {
    QFile f(QString("/proc/%1/status").arg(pid));
    if (!f.open(QIODevice::ReadOnly)) return 0;
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith("SigCgt:")) return line.mid(7).trimmed().toULongLong(nullptr, 16);
    return 0;
}

class ProgramRun : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QProcess program;
    const QByteArray original = "; set up on the bench PC\n[MERIDANT]\nAddr=3B\nBaud=5\n";

    QString iniPath() const { return dir.filePath("talvorin.INI"); }

    // Starts the program and waits until it handles the three signals. With `extra`, the
    // settings file goes on with it; with `roomToGrow`, the program runs under a file-size
    // limit that lets the file grow by that many bytes, from SIGXFSZ's default action, and its
    // errors are kept for the test.
    void start(const QByteArray& extra = {}, std::optional<rlim_t> roomToGrow = {}) {
        const QString exe = dir.filePath("talvorin");
        ASSERT_TRUE(QFile::copy(TALVORIN_EXE, exe));
        {
            QFile f(iniPath());
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(original + extra);
        }
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", "offscreen");
        program.setProcessEnvironment(env);
        program.setProcessChannelMode(roomToGrow ? QProcess::SeparateChannels
                                                 : QProcess::ForwardedErrorChannel);
        const rlim_t limit = roomToGrow
                                 ? static_cast<rlim_t>(original.size() + extra.size()) + *roomToGrow
                                 : RLIM_INFINITY;
        program.setChildProcessModifier([limit] {
            ::signal(SIGXFSZ, SIG_DFL);
            const rlimit lim{limit, limit};
            ::setrlimit(RLIMIT_FSIZE, &lim);
        });
        program.start(exe, {});
        ASSERT_TRUE(program.waitForStarted(10000));
        const unsigned long long wanted =
            1ull << (SIGTERM - 1) | 1ull << (SIGINT - 1) | 1ull << (SIGHUP - 1);
        for (int i = 0; i < 600 && (caughtSignals(program.processId()) & wanted) != wanted; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        ASSERT_EQ(caughtSignals(program.processId()) & wanted, wanted) << "handlers never set";
    }
    void TearDown() override {
        if (program.state() != QProcess::NotRunning) {
            program.kill();
            program.waitForFinished(5000);
        }
    }
};

struct SignalCase {
    const char* name;
    int signo;
};

// ctest lists a parameterised test with its parameter: the case's name.
void PrintTo(const SignalCase& c, std::ostream* os) {
    *os << c.name;
}

class SignalExitTest : public ProgramRun, public ::testing::WithParamInterface<SignalCase> {};

TEST_P(SignalExitTest, SavesTheSettingsAsACloseDoesAndExits) {
    start();
    ASSERT_EQ(::kill(static_cast<pid_t>(program.processId()), GetParam().signo), 0);
    ASSERT_TRUE(program.waitForFinished(20000));
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 128 + GetParam().signo);
    const QByteArray saved = fileBytes(iniPath());
    // What was there stays; every key of the close is written.
    EXPECT_TRUE(saved.startsWith("; set up on the bench PC\n[MERIDANT]\nAddr=3B\nBaud=5\n"))
        << saved.toStdString();
    for (const char* line :
         {"\nTBAUD=9600\n", "\nTPORT=COM1\n", "\nAttenChar=2A\n", "\nPort=0\n", "\nParity=78\n",
          "\nTimeout=100\n", "\nJumper=0\n", "\nPOSLEFT=", "\nPOSTOP="})
        EXPECT_TRUE(saved.contains(line)) << line;
}

const SignalCase kSignalCases[] = {
    {"Term", SIGTERM},
    {"Int", SIGINT},
    {"Hup", SIGHUP},
};

INSTANTIATE_TEST_SUITE_P(Signals, SignalExitTest, ::testing::ValuesIn(kSignalCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A kill while another program holds the settings file's lock for longer than a write waits:
// the save at the kill waits its turn, then says on stderr that nothing was written, and the
// program ends with 128 + SIGTERM, the file as it was.
TEST_F(ProgramRun, ASignalWhileTheLockIsHeldSaysTheSaveWasNotWritten) {
    start({}, 1 << 20); // room enough; its errors kept for the test
    const QByteArray before = fileBytes(iniPath());
    const int folder = ::open(QFile::encodeName(dir.path()).constData(), O_RDONLY | O_DIRECTORY);
    ASSERT_GE(folder, 0);
    ASSERT_EQ(::flock(folder, LOCK_EX), 0);
    ASSERT_EQ(::kill(static_cast<pid_t>(program.processId()), SIGTERM), 0);
    ASSERT_TRUE(program.waitForFinished(20000));
    ::close(folder);
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 128 + SIGTERM);
    EXPECT_TRUE(program.readAllStandardError().contains(
        "Unable to write to " + QFile::encodeName(iniPath()) +
        " (another program held the settings file's lock for 3 s; nothing was written)"));
    EXPECT_EQ(fileBytes(iniPath()), before);
}

// Two signals that arrive together: the first would start the save, the second ends the
// program before it, with the second's status, leaving the file as the start left it.
TEST_F(ProgramRun, SecondSignalExitsAtOnce) {
    start();
    const auto pid = static_cast<pid_t>(program.processId());
    // Held stopped, the process takes both signals on waking, before its event loop runs.
    ASSERT_EQ(::kill(pid, SIGSTOP), 0);
    const QByteArray beforeSignals = fileBytes(iniPath()); // as the start left it
    ASSERT_EQ(::kill(pid, SIGTERM), 0);
    ASSERT_EQ(::kill(pid, SIGINT), 0);
    ASSERT_EQ(::kill(pid, SIGCONT), 0);
    ASSERT_TRUE(program.waitForFinished(20000));
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_TRUE(program.exitCode() == 128 + SIGTERM || program.exitCode() == 128 + SIGINT)
        << program.exitCode();
    EXPECT_EQ(fileBytes(iniPath()), beforeSignals);
    EXPECT_FALSE(beforeSignals.contains("POSTOP=")) << "no save ran";
}

// A file-size limit lets the settings file grow by only a few bytes: the start rewrites keys
// in place, but the save at a kill adds keys and cannot be written. The program lives on (no
// death by SIGXFSZ, status 153), says so at the end, and leaves the file whole and no
// temporary file.
TEST_F(ProgramRun, AFileSizeLimitIsReportedNotFatal) {
    start({}, 24);
    const QByteArray before = fileBytes(iniPath());
    ASSERT_EQ(::kill(static_cast<pid_t>(program.processId()), SIGTERM), 0);
    ASSERT_TRUE(program.waitForFinished(20000));
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 128 + SIGTERM);
    EXPECT_TRUE(program.readAllStandardError().contains("Unable to write to " +
                                                        QFile::encodeName(iniPath())));
    EXPECT_LE(fileBytes(iniPath()).size(), before.size() + 24);
    EXPECT_TRUE(fileBytes(iniPath()).startsWith(before.left(before.indexOf("Baud="))));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).join(' ').toStdString(),
              "talvorin talvorin.INI");
}

// A second signal while the save of the first is writing a large settings file: the program
// ends at once, and the temporary file of that save goes with it.
TEST_F(ProgramRun, ASecondSignalDuringASaveLeavesNoTemporaryFile) {
    const QByteArray filler = "; " + QByteArray(1000, '-') + "\n";
    start(filler.repeated(8 * 1024)); // about 8 MB
    const auto pid = static_cast<pid_t>(program.processId());
    auto temporaries = [this] {
        return QDir(dir.path()).entryList({".talvorin.INI.*"}, QDir::Files | QDir::Hidden);
    };
    ASSERT_EQ(::kill(pid, SIGTERM), 0);
    // Caught with a temporary file open: stopped while one is there.
    bool caught = false;
    for (int i = 0; i < 200000 && !caught && program.state() != QProcess::NotRunning; ++i) {
        if (temporaries().isEmpty()) {
            std::this_thread::sleep_for(std::chrono::microseconds(200));
            continue;
        }
        ::kill(pid, SIGSTOP);
        caught = !temporaries().isEmpty();
        if (!caught) ::kill(pid, SIGCONT);
    }
    ASSERT_TRUE(caught) << "the save never wrote a temporary file";
    ASSERT_EQ(::kill(pid, SIGINT), 0);
    ASSERT_EQ(::kill(pid, SIGCONT), 0);
    ASSERT_TRUE(program.waitForFinished(20000));
    EXPECT_EQ(program.exitCode(), 128 + SIGINT);
    EXPECT_EQ(temporaries().join(' ').toStdString(), "");
}

// Whether the process's main thread waits for events (in poll or ppoll), from
// /proc/PID/syscall.
bool waitingForEvents(qint64 pid) {
    QFile f(QString("/proc/%1/syscall").arg(pid));
    if (!f.open(QIODevice::ReadOnly)) return false;
    const QByteArray number = f.readAll().split(' ').value(0);
    return number == "7" || number == "271";
}

// The start cannot write the settings file (a file-size limit that lets it grow by nothing):
// a message box says so and waits. A kill then still saves as a close does (the save's error
// on stderr, as nobody answers boxes) and ends the program with 128 + SIGTERM, not by the
// signal.
TEST_F(ProgramRun, ASignalWhileAStartUpMessageWaitsSavesAndExits) {
    start({}, 0);
    const auto pid = program.processId();
    // The box is up once the program waits for events; bounded, as a program that never gets
    // there fails below anyway.
    for (int calm = 0, i = 0; calm < 6 && i < 400; ++i) {
        calm = waitingForEvents(pid) ? calm + 1 : 0;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    ASSERT_EQ(::kill(static_cast<pid_t>(pid), SIGTERM), 0);
    ASSERT_TRUE(program.waitForFinished(20000));
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit) << "ended by the signal";
    EXPECT_EQ(program.exitCode(), 128 + SIGTERM);
    EXPECT_TRUE(program.readAllStandardError().contains("Unable to write to " +
                                                        QFile::encodeName(iniPath())));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).join(' ').toStdString(),
              "talvorin talvorin.INI");
}

// ---- A signal while the terminal connects to a network port ---------------------------------

struct ConnectCase {
    const char* name;
    // The server COM1 is mapped to; it counts its connections whose flood began, if it floods.
    std::function<HostileServer::Script(std::atomic<int>& flooding)> server;
    bool floods;
};

void PrintTo(const ConnectCase& c, std::ostream* os) {
    *os << c.name;
}

class SignalDuringConnect : public ::testing::TestWithParam<ConnectCase> {};

// The program runs under Xvfb with a D-Bus session and the AT-SPI bus; a script beside it
// presses Connect as a user would (the program takes no commands of its own). SIGTERM comes
// while the terminal connects to (or is flooded by) the server: the program saves its settings
// as a close does and exits with 128 + SIGTERM.
TEST_P(SignalDuringConnect, SavesTheSettingsAndExits) {
    const QString xvfb = QStandardPaths::findExecutable("Xvfb");
    const QString session = QStandardPaths::findExecutable("dbus-run-session");
    const QString launcher = "/usr/libexec/at-spi-bus-launcher";
    const QString python = "/usr/bin/python3";
    QProcess probe;
    probe.start(python, {"-c", "import pyatspi"});
    if (xvfb.isEmpty() || session.isEmpty() || !QFileInfo(launcher).isExecutable() ||
        !probe.waitForFinished(30000) || probe.exitStatus() != QProcess::NormalExit ||
        probe.exitCode() != 0)
        GTEST_SKIP() << "needs Xvfb, dbus-run-session, the AT-SPI bus and pyatspi (packages "
                        "xvfb, dbus-daemon, at-spi2-core, python3-pyatspi)";

    std::atomic<int> flooding{0};
    HostileServer server(GetParam().server(flooding));
    ASSERT_TRUE(server.ok());
    QTemporaryDir dir;
    const QString exe = dir.filePath("talvorin");
    ASSERT_TRUE(QFile::copy(TALVORIN_EXE, exe));
    const QString ini = dir.filePath("talvorin.INI");
    const QByteArray ports = "[PORTS]\nCOM1=" + QByteArray::fromStdString(server.rfc2217()) + "\n";
    {
        QFile f(ini);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(ports);
    }

    QProcess display;
    display.start(
        xvfb, {"-displayfd", "1", "-noreset", "-nolisten", "tcp", "-screen", "0", "800x700x24"});
    ASSERT_TRUE(display.waitForStarted(5000));
    QByteArray number;
    for (int i = 0; i < 100 && !number.contains('\n'); ++i) {
        display.waitForReadyRead(100);
        number += display.readAllStandardOutput();
    }
    ASSERT_TRUE(number.contains('\n')) << "Xvfb gave no display number";
    struct Stop {
        QProcess& p;
        ~Stop() {
            p.terminate();
            p.waitForFinished(5000);
        }
    } stopDisplay{display};

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("DISPLAY", ":" + QString::fromLatin1(number.trimmed()));
    env.insert("QT_QPA_PLATFORM", "xcb");
    env.insert("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1");
    env.remove("DBUS_SESSION_BUS_ADDRESS");
    for (const char* name :
         {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_STATE_HOME", "XDG_CACHE_HOME"})
        env.insert(name, dir.path());
    QProcess run;
    run.setProcessEnvironment(env);
    const QString shell = "\"$1\" --launch-immediately & bus=$!; \"$2\" & app=$!; "
                          "echo \"pid $app\"; \"$3\" \"$4\"; wait $app; echo \"exit $?\"; "
                          "kill $bus";
    run.start(session, {"--", "sh", "-c", shell, "sh", launcher, exe, python,
                        TALVORIN_TEST_SOURCE_DIR "/atspi_connect.py"});
    ASSERT_TRUE(run.waitForStarted(5000));
    struct End {
        QProcess& p;
        ~End() {
            if (p.state() == QProcess::NotRunning) return;
            p.kill();
            p.waitForFinished(5000);
        }
    } endRun{run};
    QByteArray out;
    // The value of the output's line "KEY VALUE" (or "KEY") once it came, within `ms`.
    auto line = [&](const QByteArray& key, int ms) -> std::optional<QByteArray> {
        QElapsedTimer t;
        t.start();
        for (;;) {
            for (const QByteArray& l : out.split('\n'))
                if (l == key || l.startsWith(key + ' ')) return l.mid(key.size() + 1);
            if (t.elapsed() > ms || run.state() == QProcess::NotRunning) return std::nullopt;
            run.waitForReadyRead(50);
            out += run.readAllStandardOutput();
        }
    };
    const auto pid = line("pid", 10000);
    ASSERT_TRUE(pid);
    ASSERT_TRUE(line("pressed", 90000))
        << out.toStdString() << run.readAllStandardError().toStdString();
    QElapsedTimer connecting;
    connecting.start();
    while ((GetParam().floods ? flooding.load() : server.accepted()) == 0 &&
           connecting.elapsed() < 20000)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_GT(server.accepted(), 0) << "the terminal never connected";

    ASSERT_EQ(::kill(static_cast<pid_t>(pid->toInt()), SIGTERM), 0);
    QElapsedTimer toExit;
    toExit.start();
    const auto status = line("exit", 10000);
    ::testing::Test::RecordProperty("exit_ms", static_cast<int>(toExit.elapsed()));
    ASSERT_TRUE(status) << "the program did not end";
    EXPECT_EQ(status->toInt(), 128 + SIGTERM);
    const QByteArray saved = fileBytes(ini);
    EXPECT_TRUE(saved.startsWith(ports)) << saved.toStdString();
    for (const char* key : {"\nTPORT=COM1\n", "\nPOSLEFT=", "\nPOSTOP="})
        EXPECT_TRUE(saved.contains(key)) << key;
}

INSTANTIATE_TEST_SUITE_P(
    Servers, SignalDuringConnect,
    ::testing::Values(ConnectCase{"Flooding",
                                  [](std::atomic<int>& flooding) -> HostileServer::Script {
                                      return [&flooding](int fd, const std::atomic<bool>& stop) {
                                          hostile::negotiateThenFlood(fd, stop, &flooding);
                                      };
                                  },
                                  true},
                      ConnectCase{"Silent",
                                  [](std::atomic<int>&) -> HostileServer::Script {
                                      return hostile::silent;
                                  },
                                  false}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
