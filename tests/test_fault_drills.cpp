// SPDX-License-Identifier: GPL-3.0-or-later
// Fault drills: the device goes away while the program uses it, the settings file is unusable
// in the ways a machine leaves it, and a port is opened and closed a thousand times. The
// program ends what it was doing once, says so, keeps its window responsive, does not spin
// and keeps no descriptor or memory it no longer needs.
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QThreadPool>
#include <QTimer>
#include <atomic>
#include <functional>
#include <malloc.h>
#include <sys/resource.h>
#include <thread>

#include "formfixture.h"
#include "ptypair.h"
#include "waitfor.h"

#ifdef TALVORIN_TEST_ASAN
// From the sanitizer runtime (GCC installs no header for it): bytes allocated and not freed.
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace {

const QString kSection = "MERIDANT";

double cpuSeconds() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return static_cast<double>(u.ru_utime.tv_sec + u.ru_stime.tv_sec) +
           static_cast<double>(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

int openDescriptors() {
    return static_cast<int>(
        QDir("/proc/self/fd")
            .entryList(QDir::NoDotAndDotDot | QDir::System | QDir::Files | QDir::Dirs)
            .size());
}

// Bytes allocated and not freed, as the allocator counts them: exact, where the resident size
// moves by whole pages and, in the AddressSanitizer build, keeps freed blocks in a quarantine.
// Objects left to the event loop to delete (a closed port's notifier) go first, as they would
// once the window's loop runs again.
long long memoryInUse() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
#ifdef TALVORIN_TEST_ASAN
    return static_cast<long long>(__sanitizer_get_current_allocated_bytes());
#else
    const struct mallinfo2 m = mallinfo2();
    return static_cast<long long>(m.uordblks + m.hblkhd);
#endif
}

// The longest time the event loop went without running a 1 ms timer: how long the window
// could not have answered the user.
class LoopWatch {
public:
    LoopWatch() {
        timer_.setInterval(1);
        QObject::connect(&timer_, &QTimer::timeout,
                         [this] { longest_ = std::max(longest_, clock_.restart()); });
        clock_.start();
        timer_.start();
    }
    qint64 longestGapMs() const { return longest_; }

private:
    QTimer timer_;
    QElapsedTimer clock_;
    qint64 longest_ = 0;
};

// ---- The device goes away -----------------------------------------------------------------

// The first `n` bytes the program sends within `ms`, the window's timers running meanwhile.
std::string receive(PtyPair& pty, size_t n, int ms) {
    std::string got;
    QElapsedTimer t;
    t.start();
    while (got.size() < n && t.elapsed() < ms) {
        QTest::qWait(5);
        got += pty.readAvailable(0, n - got.size());
    }
    return got;
}

class DeviceDrill : public PtyFormTest {
public:
    // The status messages shown one after another while `until` is waited for.
    QStringList messagesUntil(const std::function<bool()>& until, int ms) {
        QStringList seen{form->statusMessage()};
        QElapsedTimer t;
        t.start();
        while (!until() && t.elapsed() < ms) {
            QTest::qWait(1);
            if (form->statusMessage() != seen.last()) seen << form->statusMessage();
        }
        return seen;
    }
    // Pulls the device; its path leads nowhere from now on (a new pty elsewhere may get the
    // pulled one's number).
    void pull() {
        pty.closeMaster();
        pty.dropSlave();
        TCom::PortMap ports;
        for (int i = 1; i <= 8; ++i)
            ports["COM" + std::to_string(i)] = dir.filePath("pulled").toStdString();
        form->ComCtrl1.setPortMap(ports);
    }
    QString scratch(const QString& name) const { return dir.filePath(name); }
    void connectTerminal() {
        form->BConnectClick();
        EXPECT_TRUE(openFinished(*form));
        ASSERT_TRUE(form->Term->isOpen()) << form->statusMessage().toStdString();
        form->TermTimer->start();
    }
};

struct DeviceCase {
    const char* name;
    // Starts the work; traffic is on the line when it returns.
    std::function<void(DeviceDrill&, TForm1&, PtyPair&)> start;
    // Whether the work still runs.
    std::function<bool(TForm1&)> running;
    // Shown once the device is gone (a pulled device's path is `pulled`).
    std::function<QString(const QString& pulled)> message;
    // What must hold afterwards besides (may be empty).
    std::function<void(DeviceDrill&, TForm1&)> check = {};
};

// ctest lists a parameterised test with its parameter: the case's name.
void PrintTo(const DeviceCase& c, std::ostream* os) {
    *os << c.name;
}

class DeviceGoesAway : public DeviceDrill, public ::testing::WithParamInterface<DeviceCase> {};

TEST_P(DeviceGoesAway, EndsOnceWithItsMessageAndTheWindowStaysIdle) {
    const DeviceCase& c = GetParam();
    const QString message = c.message(dir.filePath("pulled"));
    c.start(*this, *form, pty);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(c.running(*form));
    LoopWatch loop;
    pull();
    const QStringList seen =
        messagesUntil([&] { return !c.running(*form) && form->statusMessage() == message; }, 10000);
    ASSERT_FALSE(c.running(*form)) << seen.join(" | ").toStdString();
    EXPECT_EQ(seen.count(message), 1) << seen.join(" | ").toStdString();
    EXPECT_EQ(seen.last(), message);

    // A quiet second: nothing more happens, the loop runs freely and hardly any processor
    // time goes by (a spinning window would take most of it).
    const double cpuBefore = cpuSeconds();
    QElapsedTimer wall;
    wall.start();
    const QStringList after = messagesUntil([] { return false; }, 1000);
    const double cpu = cpuSeconds() - cpuBefore;
    EXPECT_EQ(after, QStringList{message});
    EXPECT_LT(cpu, 0.3 * static_cast<double>(wall.elapsed()) / 1000.0) << "seconds of CPU";
    EXPECT_LT(loop.longestGapMs(), scaledMs(1500));
    EXPECT_TRUE(errors.isEmpty()) << errors.join(" | ").toStdString();
    EXPECT_FALSE(form->ComCtrl1.comStatus());
    if (c.check) c.check(*this, *form);
}

const DeviceCase kDeviceCases[] = {
    {"Upload",
     [](DeviceDrill&, TForm1& f, PtyPair& p) {
         f.SendConfigClick();
         EXPECT_TRUE(openFinished(f));
         ASSERT_EQ(receive(p, 2, 2000), "\r2") << "the upload sends";
     },
     [](TForm1& f) { return f.Timer1->isActive(); },
     [](const QString&) {
         return QString("Upload incomplete - setup parameters were not all sent");
     }},
    // The cycle goes on by design after a failed step; it holds still once the device is gone,
    // each step's failed open showing the one message.
    {"Cycling",
     [](DeviceDrill&, TForm1& f, PtyPair& p) {
         f.wiz.AUTOCB4->click();
         // Each step opens the port, with its look for holders, before it sends: the first
         // step's bytes are waited for as long as the longest look.
         ASSERT_EQ(receive(p, 4, 60000), "*00 ") << "the cycle sends";
     },
     [](TForm1& f) {
         return !f.statusMessage().startsWith("Error opening communications port") &&
                f.AutoCycleActive == 1;
     },
     [](const QString& pulled) {
         return "Error opening communications port: COM1 is " + pulled + " - no such device";
     }},
    {"LongPaste",
     [](DeviceDrill& d, TForm1& f, PtyPair& p) {
         QApplication::clipboard()->setText(QString(60000, 'p'));
         d.connectTerminal();
         ASSERT_GT(p.fillToMaster('f'), 0u); // the unit reads nothing: the line is full
         QKeyEvent paste(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier, QString(QChar(22)));
         QApplication::sendEvent(f.trm.RichEdit1, &paste);
         QTest::qWait(50);
         ASSERT_TRUE(f.Term->queueBusy()) << "the paste waits for the line";
     },
     [](TForm1& f) { return f.Term->isOpen() || f.Term->queueBusy(); },
     [](const QString&) {
         return QString("Port Closed - device lost - waiting for the device to return");
     }},
    {"TerminalReceiving",
     [](DeviceDrill& d, TForm1& f, PtyPair& p) {
         d.connectTerminal();
         p.write(std::string(3000, 'r'));
         ASSERT_TRUE(waitFor([&] { return f.Term->charsShown() >= 3000; }, 5000));
     },
     [](TForm1& f) { return f.Term->isOpen(); },
     [](const QString&) {
         return QString("Port Closed - device lost - waiting for the device to return");
     }},
    {"FileSend",
     [](DeviceDrill& d, TForm1& f, PtyPair& p) {
         const QString file = d.scratch("firmware.bin");
         QFile out(file);
         ASSERT_TRUE(out.open(QIODevice::WriteOnly));
         out.write(QByteArray(200000, 's'));
         out.close();
         d.connectTerminal();
         ASSERT_GT(p.fillToMaster('f'), 0u); // the unit reads nothing: the line is full
         f.filePicker = [file](const QString&, bool) { return file; };
         f.SendFileClick();
         ASSERT_TRUE(f.Term->sendingFile()) << "the file waits for the line";
     },
     [](TForm1& f) { return f.Term->isOpen() || f.Term->sendingFile(); },
     [](const QString&) {
         return QString("Port Closed - device lost - sending firmware.bin stopped after 0 of "
                        "200000 bytes - waiting for the device to return");
     }},
    {"Logging",
     [](DeviceDrill& d, TForm1& f, PtyPair& p) {
         const QString log = d.scratch("unit.log");
         f.filePicker = [log](const QString&, bool) { return log; };
         d.connectTerminal();
         f.LogToFileClick();
         ASSERT_TRUE(f.Term->log().isOpen());
         p.write(std::string(3000, 'l') + "\nend\n");
         ASSERT_TRUE(waitFor([&] { return f.Term->charsShown() >= 3004; }, 5000));
     },
     [](TForm1& f) { return f.Term->isOpen(); },
     [](const QString&) {
         return QString("Port Closed - device lost - waiting for the device to return");
     },
     [](DeviceDrill& d, TForm1& f) {
         // Every byte received before the device went is in the log, which stays open for
         // the device's return.
         EXPECT_TRUE(f.Term->log().isOpen());
         QFile in(d.scratch("unit.log"));
         ASSERT_TRUE(in.open(QIODevice::ReadOnly));
         EXPECT_EQ(in.readAll(), QByteArray(3000, 'l') + "\nend\n");
     }},
};

INSTANTIATE_TEST_SUITE_P(Drills, DeviceGoesAway, ::testing::ValuesIn(kDeviceCases),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- The settings file ---------------------------------------------------------------------

struct FileCase {
    const char* name;
    // Puts the file in place and returns the path the window is given.
    std::function<QString(const QString& folder)> make;
    const char* addr; // the address the window starts with
    int startErrors;  // messages while starting (writes of the terminal's handlers)
    bool closeFails;  // the save at close fails, with one message
    // What the file holds after the close; empty: not checked.
    std::function<void(const QString& path)> check;
};

void PrintTo(const FileCase& c, std::ostream* os) {
    *os << c.name;
}

void put(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

QByteArray fileBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The files live in memory where the system offers it: the 50 MB file is rewritten for every
// key the close saves, and the drill is about the program, not the disk.
QString scratchFolder() {
    return (QFileInfo("/dev/shm").isWritable() ? QString("/dev/shm") : QDir::tempPath()) +
           "/talvorin-drill-XXXXXX";
}

class SettingsFileDrill : public ::testing::TestWithParam<FileCase> {
protected:
    QTemporaryDir dir{scratchFolder()};
};

TEST_P(SettingsFileDrill, StartsCloseAndReportsOnlyFailedWrites) {
    const FileCase& c = GetParam();
    const QString path = c.make(dir.path());
    ASSERT_FALSE(HasFatalFailure());
    QStringList errors;
    TForm1::errorDisplayForNewWindows = [&](const QString& e) { errors << e; };
    auto form = std::make_unique<TForm1>(path);
    TForm1::errorDisplayForNewWindows = nullptr;
    // A folder in the file's place is named for what it is.
    const QString full = QFileInfo(path).absoluteFilePath();
    const QString message =
        "Unable to write to " + full +
        (QFileInfo(path).isDir() ? " (" + full + " is a folder, not a settings file)" : QString());

    EXPECT_EQ(form->wiz.Addr->text(), c.addr);
    ASSERT_TRUE(settingsWritten(*form));
    EXPECT_EQ(errors, QStringList(c.startErrors, message));
    errors.clear();
    form->show();
    form->close();
    EXPECT_FALSE(form->isVisible());
    ASSERT_TRUE(settingsWritten(*form));
    EXPECT_EQ(errors, c.closeFails ? QStringList{message} : QStringList{});
    form.reset();
    if (c.check) c.check(path);
}

const QByteArray kBig = QByteArray(50 * 1024 * 1024, 'x');

const FileCase kFileCases[] = {
    {"Folder",
     [](const QString& d) {
         QDir(d).mkdir("talvorin.INI");
         return d + "/talvorin.INI";
     },
     "0E", 1, true, nullptr},
    // Read-only even for root: a file of a read-only file system.
    {"ReadOnly", [](const QString&) { return QString("/proc/version"); }, "0E", 1, true, nullptr},
    {"FiftyMegabytes",
     [](const QString& d) {
         put(d + "/t.INI", "[MERIDANT]\nAddr=3B\n[JUNK]\nBlob=" + kBig + "\n");
         return d + "/t.INI";
     },
     "3B", 0, false,
     [](const QString& p) {
         const QByteArray after = fileBytes(p);
         EXPECT_TRUE(after.startsWith("[MERIDANT]\nAddr=3B\n"));
         EXPECT_TRUE(after.endsWith("[JUNK]\nBlob=" + kBig + "\n"));
         EXPECT_TRUE(after.contains("\nPOSTOP="));
     }},
    {"BinaryJunk",
     [](const QString& d) {
         QByteArray junk;
         for (int i = 0; i < 4096; ++i)
             junk += static_cast<char>((i * 7919) % 251);
         put(d + "/t.INI", junk);
         return d + "/t.INI";
     },
     "0E", 0, false,
     [](const QString& p) { EXPECT_EQ(IniFile(p).readString(kSection, "Addr", ""), "0E"); }},
    {"NoFinalLineEnd",
     [](const QString& d) {
         put(d + "/t.INI", "[MERIDANT]\nAddr=3B");
         return d + "/t.INI";
     },
     "3B", 0, false,
     [](const QString& p) {
         const QByteArray after = fileBytes(p);
         EXPECT_TRUE(after.startsWith("[MERIDANT]\nAddr=3B\nTBAUD=9600\n")) << after.data();
         EXPECT_TRUE(after.endsWith("\n"));
     }},
    {"DuplicateSectionsAndKeys",
     [](const QString& d) {
         put(d + "/t.INI", "[MERIDANT]\nAddr=3B\nAddr=4C\n[PORTS]\n[meridant]\nAddr=5D\nBaud=5\n");
         return d + "/t.INI";
     },
     "3B", 0, false,
     [](const QString& p) {
         EXPECT_EQ(fileBytes(p).count("[MERIDANT]"), 1);
         EXPECT_EQ(IniFile(p).readInteger(kSection, "Baud", 0), 5);
         EXPECT_EQ(IniFile(p).readString(kSection, "Addr", ""), "3B");
     }},
};

INSTANTIATE_TEST_SUITE_P(Shapes, SettingsFileDrill, ::testing::ValuesIn(kFileCases),
                         [](const auto& info) { return std::string(info.param.name); });

// [PORTS] sends COM1 to the settings file itself: connecting fails with the port message and
// leaves the file as it was; the window still saves and closes.
TEST(SettingsFilePorts, PortPointingAtTheSettingsFile) {
    QTemporaryDir dir;
    const QString path = dir.filePath("t.INI");
    const QByteArray original = "[PORTS]\nCOM1=" + path.toUtf8() + "\n[MERIDANT]\nAddr=3B\n";
    put(path, original);
    QStringList errors;
    TForm1::errorDisplayForNewWindows = [&](const QString& e) { errors << e; };
    TForm1 form(path);
    TForm1::errorDisplayForNewWindows = nullptr;
    form.TabControl1->setCurrentIndex(1);
    form.BConnectClick();
    EXPECT_TRUE(openFinished(form));
    EXPECT_FALSE(form.Term->isOpen());
    EXPECT_EQ(form.statusMessage(),
              "Error Opening Port Check Settings: COM1 is " + path + " - not a serial port");
    form.SetTerminalConnection(false);
    QTest::qWait(50);
    EXPECT_TRUE(fileBytes(path).startsWith(original));
    form.show();
    form.close();
    EXPECT_FALSE(form.isVisible());
    ASSERT_TRUE(settingsWritten(form));
    EXPECT_TRUE(errors.isEmpty()) << errors.join(" | ").toStdString();
    EXPECT_TRUE(fileBytes(path).startsWith(original));
    EXPECT_TRUE(fileBytes(path).contains("\nPOSTOP="));
}

// ---- A thousand opens -------------------------------------------------------------------------

// Growth allowed over the thousand opens after the first rounds have settled every cache:
// none for descriptors; for memory less than a buffer of 256 bytes kept per open would add up
// to (a line's path, a message or a read buffer left behind each time shows).
constexpr int kOpens = 1000;
constexpr long long kMemoryGrowthBytes = kOpens * 256;

// The look for other programs holding a line runs on Qt's thread pool, which starts another
// thread whenever none is idle at that moment (on a loaded machine, one still returning from
// the last look): start all of them now and keep them, so that a thread started during the
// count is not taken for something an open left behind.
void startEveryPoolThread() {
    QThreadPool* pool = QThreadPool::globalInstance();
    pool->setExpiryTimeout(-1);
    const int threads = pool->maxThreadCount();
    std::atomic<int> running{0};
    for (int i = 0; i < threads; ++i)
        pool->start([&running, threads] {
            ++running;
            while (running.load() < threads)
                std::this_thread::yield();
        });
    while (pool->activeThreadCount() > 0)
        std::this_thread::yield();
}

TEST_F(DeviceDrill, ThousandConnectsAndDisconnectsKeepNothing) {
    startEveryPoolThread();
    // Each open is waited for: its look for other holders may outlast the window's own wait.
    auto connects = [&] {
        return form->SetTerminalConnection(true) || (openFinished(*form) && form->Term->isOpen());
    };
    for (int i = 0; i < 20; ++i) {
        ASSERT_TRUE(connects());
        form->SetTerminalConnection(false);
    }
    const int fds = openDescriptors();
    const long long memory = memoryInUse();
    for (int i = 0; i < kOpens; ++i) {
        ASSERT_TRUE(connects()) << i;
        form->SetTerminalConnection(false);
    }
    EXPECT_EQ(openDescriptors(), fds);
    EXPECT_LT(memoryInUse() - memory, kMemoryGrowthBytes) << "bytes";
}

struct FailedOpenCase {
    const char* name;
    std::function<QString(const QString& folder)> device;
    const char* reason; // why the open fails
};

void PrintTo(const FailedOpenCase& c, std::ostream* os) {
    *os << c.name;
}

class ThousandFailedOpens : public DeviceDrill,
                            public ::testing::WithParamInterface<FailedOpenCase> {};

TEST_P(ThousandFailedOpens, KeepNothing) {
    const QString device = GetParam().device(dir.path());
    form->ComCtrl1.setPortMap({{"COM1", device.toStdString()}});
    auto round = [&] {
        EXPECT_FALSE(form->SetTerminalConnection(true));
        EXPECT_TRUE(openFinished(*form));
        EXPECT_EQ(form->statusMessage(), "Error Opening Port Check Settings: COM1 is " + device +
                                             " - " + GetParam().reason);
    };
    for (int i = 0; i < 20; ++i)
        round();
    form->SetTerminalConnection(false);
    const int fds = openDescriptors();
    const long long memory = memoryInUse();
    for (int i = 0; i < kOpens && !HasFailure(); ++i)
        round();
    form->SetTerminalConnection(false);
    EXPECT_EQ(openDescriptors(), fds);
    EXPECT_LT(memoryInUse() - memory, kMemoryGrowthBytes) << "bytes";
    EXPECT_TRUE(errors.isEmpty());
}

const FailedOpenCase kFailedOpenCases[] = {
    {"Missing", [](const QString& d) { return d + "/missing"; }, "no such device"},
    {"PlainFile",
     [](const QString& d) {
         put(d + "/plain", "not a serial line");
         return d + "/plain";
     },
     "not a serial port"},
    {"Folder", [](const QString& d) { return d; }, "not a serial port"},
};

INSTANTIATE_TEST_SUITE_P(Devices, ThousandFailedOpens, ::testing::ValuesIn(kFailedOpenCases),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Two users of one port ---------------------------------------------------------------

// A second window on the port another one holds, as a second instance would: the port's lock
// refuses it with the "in use" reason, and the first goes on sending and receiving.
TEST_F(DeviceDrill, SecondUserIsRefusedAndTheFirstKeepsWorking) {
    connectTerminal();
    ASSERT_FALSE(HasFatalFailure());
    QStringList secondErrors;
    TForm1::errorDisplayForNewWindows = [&](const QString& e) { secondErrors << e; };
    QTemporaryDir otherDir;
    TForm1 second(otherDir.filePath("second.INI"));
    TForm1::errorDisplayForNewWindows = nullptr;
    second.ComCtrl1.setPortMap({{"COM1", pty.slavePath()}});
    second.BConnectClick();
    EXPECT_TRUE(openFinished(second));
    EXPECT_FALSE(second.Term->isOpen());
    EXPECT_TRUE(second.statusMessage().startsWith(QString::fromStdString(
        "Error Opening Port Check Settings: COM1 is " + pty.slavePath() + " - in use by ")))
        << second.statusMessage().toStdString();
    EXPECT_TRUE(secondErrors.isEmpty());

    QKeyEvent typed(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a");
    QApplication::sendEvent(form->trm.RichEdit1, &typed);
    EXPECT_EQ(receive(pty, 1, 2000), "a");
    pty.write("back");
    EXPECT_TRUE(waitFor([&] { return form->trm.RichEdit1->toPlainText().endsWith("back"); }, 3000));
    EXPECT_TRUE(form->Term->isOpen());
}

} // namespace
