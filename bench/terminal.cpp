// SPDX-License-Identifier: GPL-3.0-or-later
// Terminal receive speed: the real window (offscreen) connected to a pty, a writer thread
// streaming lines into the other side, 4 KB a write, as fast as the terminal takes them.
// Prints bytes shown per second, bytes lost, every line checked against what was sent, the
// longest stall of the window's event loop, CPU time per MB (over the first part, and MB by MB
// to show that the cost stays flat as the scrollback fills), the resident memory after the
// whole stream, and the CPU used while connected and idle.
// Usage: bench_terminal [MB to stream, default 100] [MB for the speed figures, default 20]
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTimer>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <poll.h>
#include <string>
#include <sys/resource.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include "app/talvorinmain.h"
#include "ptypair.cpp" // the tests' pty fixture, compiled into this benchmark
#include "terminal/widget_terminalview.h"

namespace {

double cpuSeconds(int who) {
    rusage u{};
    getrusage(who, &u);
    return static_cast<double>(u.ru_utime.tv_sec + u.ru_stime.tv_sec) +
           static_cast<double>(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

long rssKiB() {
    std::ifstream f("/proc/self/status");
    std::string line;
    while (std::getline(f, line))
        if (line.rfind("VmRSS:", 0) == 0) return std::atol(line.c_str() + 6);
    return -1;
}

// Line n of the stream: 62 visible characters, then CR LF.
std::string streamLine(unsigned n) {
    char head[16];
    std::snprintf(head, sizeof head, "%08u ", n);
    std::string s(head);
    for (int i = 0; s.size() < 62; ++i)
        s += static_cast<char>('A' + (n + static_cast<unsigned>(i)) % 26);
    return s + "\r\n";
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const double totalMB = argc > 1 ? std::atof(argv[1]) : 100.0;
    const double speedMB = argc > 2 ? std::atof(argv[2]) : 20.0;
    const unsigned lines = static_cast<unsigned>(totalMB * 1e6 / 64);
    const unsigned speedLines = static_cast<unsigned>(std::min(speedMB, totalMB) * 1e6 / 64);

    QTemporaryDir dir;
    TForm1::errorDisplayForNewWindows = [](const QString& e) {
        std::fprintf(stderr, "error: %s\n", qPrintable(e));
    };
    TForm1 form(dir.filePath("talvorin.INI"));
    PtyPair pty;
    if (!pty.ok()) return 1;
    form.ComCtrl1.setPortMap({{"COM1", pty.slavePath()}});
    form.show();
    form.TabControl1->setCurrentIndex(1); // the Terminal page
    form.BConnectClick();
    if (!form.Term->isOpen()) {
        std::fprintf(stderr, "cannot connect: %s\n", qPrintable(form.statusMessage()));
        return 1;
    }

    // Writer: the unit on the other side, never pausing.
    std::atomic<bool> stop{false};
    std::thread writer([&] {
        const int fd = pty.masterFd();
        // 64 lines (4 KB) a write, as a USB adapter hands them over.
        for (unsigned n = 0; n < lines && !stop;) {
            std::string s;
            for (int k = 0; k < 64 && n < lines; ++k, ++n)
                s += streamLine(n);
            size_t done = 0;
            while (done < s.size() && !stop) {
                ssize_t w = ::write(fd, s.data() + done, s.size() - done);
                if (w > 0) {
                    done += static_cast<size_t>(w);
                } else if (errno == EAGAIN) {
                    pollfd p{fd, POLLOUT, 0};
                    ::poll(&p, 1, 50);
                } else {
                    return;
                }
            }
        }
    });

    // The event loop's stalls while receiving: gaps between 1 ms ticks, all along.
    QElapsedTimer clock;
    clock.start();
    qint64 lastTick = clock.nsecsElapsed();
    double longestStallMs = 0;
    int stallsOver20 = 0;
    // The same gaps in the window thread's own CPU time: the part of a stall that is the
    // program's work, not other processes taking the machine.
    double lastTickCpu = cpuSeconds(RUSAGE_THREAD);
    double longestBusyMs = 0;
    QTimer stallProbe;
    stallProbe.setTimerType(Qt::PreciseTimer);
    stallProbe.setInterval(1);
    QObject::connect(&stallProbe, &QTimer::timeout, [&] {
        const qint64 now = clock.nsecsElapsed();
        const double gap = (now - lastTick) / 1e6;
        longestStallMs = std::max(longestStallMs, gap);
        if (gap > 20) ++stallsOver20;
        lastTick = now;
        const double cpuNow = cpuSeconds(RUSAGE_THREAD);
        longestBusyMs = std::max(longestBusyMs, (cpuNow - lastTickCpu) * 1e3);
        lastTickCpu = cpuNow;
    });
    stallProbe.start();

    // Every complete line that reaches the view is compared with the line sent.
    const TerminalView* view = form.trm.RichEdit1;
    std::int64_t nextCheck = 0;
    std::int64_t linesWrong = 0, linesUnchecked = 0;
    auto checkLines = [&] {
        const terminal::TermBuffer& b = view->lines();
        if (b.firstLine() > nextCheck) {
            linesUnchecked += b.firstLine() - nextCheck;
            nextCheck = b.firstLine();
        }
        for (; nextCheck < b.endLine() - 1; ++nextCheck) {
            std::string want = streamLine(static_cast<unsigned>(nextCheck));
            want.resize(want.size() - 2);
            if (b.line(nextCheck).text != want) ++linesWrong;
        }
    };
    // CPU time of the window's thread at each MB of the stream shown.
    std::vector<double> cpuAtMB;
    std::vector<double> wallAtMB;
    const std::uint64_t speedChars = static_cast<std::uint64_t>(speedLines) * 63;
    const std::uint64_t totalChars = static_cast<std::uint64_t>(lines) * 63;
    const double cpu0 = cpuSeconds(RUSAGE_THREAD);
    const double cpuAll0 = cpuSeconds(RUSAGE_SELF);
    double speedSeconds = 0, speedCpu = 0, speedCpuAll = 0;
    bool speedDone = false;
    const qint64 start = clock.nsecsElapsed();
    qint64 lastProgress = start;
    std::uint64_t lastShown = 0;

    QEventLoop loop;
    QTimer check;
    check.setInterval(20);
    QObject::connect(&check, &QTimer::timeout, [&] {
        const std::uint64_t shown = form.Term->charsShown();
        const qint64 now = clock.nsecsElapsed();
        if (!speedDone && shown >= speedChars) {
            speedDone = true;
            speedSeconds = (now - start) / 1e9;
            speedCpu = cpuSeconds(RUSAGE_THREAD) - cpu0;
            speedCpuAll = cpuSeconds(RUSAGE_SELF) - cpuAll0;
        }
        checkLines();
        while (static_cast<double>(shown) * 64 / 63 >= (cpuAtMB.size() + 1) * 1e6) {
            cpuAtMB.push_back(cpuSeconds(RUSAGE_THREAD) - cpu0);
            wallAtMB.push_back((clock.nsecsElapsed() - start) / 1e9);
        }
        if (shown != lastShown) {
            lastShown = shown;
            lastProgress = now;
        }
        // Done when everything arrived, or when nothing more arrived for 3 s.
        if (shown >= totalChars || now - lastProgress > 3'000'000'000LL) loop.quit();
    });
    check.start();
    loop.exec();
    stallProbe.stop();
    check.stop();
    stop = true;
    writer.join();

    checkLines();
    const std::uint64_t shown = form.Term->charsShown();
    const long rss = rssKiB();
    // The view's last complete line must be the stream's last line.
    const terminal::TermBuffer& b = view->lines();
    const std::string lastLine = b.endLine() >= 2 ? b.line(b.endLine() - 2).text : std::string();
    std::string want = streamLine(lines - 1);
    want.resize(want.size() - 2);
    const bool tailOk = lastLine == want;

    std::printf("stream: %u lines of 64 bytes (%.1f MB), CR dropped: %u\n", lines, lines * 64 / 1e6,
                lines);
    if (speedDone) {
        const double mb = speedLines * 64 / 1e6;
        std::printf("first %.1f MB: %.0f bytes/s shown\n", mb, speedLines * 64 / speedSeconds);
        std::printf(
            "CPU per MB: window thread %.3f s, whole process %.3f s (stall probe included)\n",
            speedCpu / mb, speedCpuAll / mb);
    }
    std::printf("all: bytes lost %lld (apart from dropped CR), lines checked %lld, wrong %lld, "
                "not checked %lld, last line %s\n",
                static_cast<long long>(totalChars) - static_cast<long long>(shown),
                static_cast<long long>(nextCheck - linesUnchecked),
                static_cast<long long>(linesWrong), static_cast<long long>(linesUnchecked),
                tailOk ? "intact" : "WRONG");
    std::printf("longest event-loop stall while receiving %.1f ms (%d gaps over 20 ms); longest "
                "window-thread CPU time between two 1 ms ticks %.1f ms\n",
                longestStallMs, stallsOver20, longestBusyMs);
    std::printf("CPU per MB, window thread, MB by MB:");
    for (std::size_t i = 0; i < cpuAtMB.size(); ++i) {
        const double prev = i ? cpuAtMB[i - 1] : 0.0;
        if (i == 0 || i == 1 || (i + 1) % 10 == 0 || i + 1 == cpuAtMB.size())
            std::printf(" %zu: %.3f", i + 1, cpuAtMB[i] - prev);
    }
    std::printf("\n");
    for (std::size_t i = 0; i + 10 <= cpuAtMB.size(); i += 10) {
        const double prev = i ? cpuAtMB[i - 1] : 0.0;
        const double prevWall = i ? wallAtMB[i - 1] : 0.0;
        std::printf("  MB %3zu-%3zu: %.4f CPU s/MB at %.1f MB/s\n", i + 1, i + 10,
                    (cpuAtMB[i + 9] - prev) / 10, 10 / (wallAtMB[i + 9] - prevWall));
    }
    std::printf("view: %lld lines kept, resident memory after %.1f MB: %.1f MB\n",
                static_cast<long long>(b.endLine() - b.firstLine()), lines * 64 / 1e6,
                rss / 1024.0);

    // Idle: connected, nothing arriving, 10 s.
    const double idle0 = cpuSeconds(RUSAGE_SELF);
    // Wake-ups of the window's thread: the times it went to sleep and was woken.
    auto sleeps = [] {
        rusage u{};
        getrusage(RUSAGE_THREAD, &u);
        return u.ru_nvcsw;
    };
    const long sleeps0 = sleeps();
    QElapsedTimer idleClock;
    idleClock.start();
    QTimer::singleShot(10000, &loop, &QEventLoop::quit);
    loop.exec();
    const double idleCpu = cpuSeconds(RUSAGE_SELF) - idle0;
    std::printf("idle 10 s connected: CPU %.3f s = %.2f %% of one core (still connected: %s)\n",
                idleCpu, 100.0 * idleCpu / (idleClock.elapsed() / 1000.0),
                form.Term->isOpen() ? "yes" : "no");
    std::printf("idle wake-ups of the window's thread: %.1f per second\n",
                (sleeps() - sleeps0) / (idleClock.elapsed() / 1000.0));
    return shown == totalChars && tailOk && linesWrong == 0 ? 0 : 2;
}
