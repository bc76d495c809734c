// SPDX-License-Identifier: GPL-3.0-or-later
// The window's longest stall on a network port whose server is hostile, beside a well-behaved
// one, and talvorin-cli's bounds against such servers, all on 127.0.0.1:
//  - the terminal connected to a server that negotiates, then floods IAC WILL 1 / IAC WONT 1
//    and stops reading (the window drops it, and tries again once a second), against the
//    terminal on ser2net (RFC 2217) while the unit sends steadily: the longest gap between
//    ticks of a 5 ms timer on the window's thread, click included;
//  - the terminal connected to a server that answers modem-line changes 800 ms late, or
//    never, while DTR is switched once a second: the longest gap, as above;
//  - talvorin-cli upload against a server that floods option toggles from its first byte:
//    the time until it gives up;
//  - talvorin-cli upload against a server that takes the connection and says nothing, given
//    SIGTERM during the negotiation: the time from the signal to its exit.
// Usage: bench_netstall [seconds per window run]   (needs ser2net)
#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <fstream>
#include <sys/wait.h>

#include "app/talvorinmain.h"
#include "benchpty.h"
#include "hostileserver.h"

namespace {

using Clock = std::chrono::steady_clock;
using hostile::answer;
using hostile::bytes;

double msSince(Clock::time_point t) {
    return std::chrono::duration<double, std::milli>(Clock::now() - t).count();
}

// Connects the window's terminal to `device` and runs its events for `seconds`; the longest
// gap between ticks of a 5 ms timer, and whether the terminal was open at the end.
double windowStall(TForm1& form, const std::string& device, int seconds, bool* openAtEnd,
                   const std::function<void()>& meanwhile = {}) {
    form.ComCtrl1.setPortMap({{"COM1", device}});
    double longest = 0;
    QElapsedTimer gap;
    gap.start();
    QTimer ticker;
    ticker.setTimerType(Qt::PreciseTimer);
    ticker.setInterval(5);
    QObject::connect(&ticker, &QTimer::timeout, &ticker, [&] {
        longest = std::max(longest, gap.nsecsElapsed() / 1e6);
        gap.restart();
        if (meanwhile) meanwhile();
    });
    ticker.start();
    QTimer::singleShot(20, &form, [&] { form.BConnectClick(); });
    QElapsedTimer total;
    total.start();
    while (total.elapsed() < seconds * 1000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    *openAtEnd = form.Term->isOpen();
    if (form.Term->isOpen() || form.Term->waiting() || form.Term->checking())
        form.BConnectClick(); // closes, or ends the wait
    if (form.Term->waiting()) form.Term->stopWaiting();
    return longest;
}

// Runs talvorin-cli upload on `device`; with `signalAfterMs`, sends SIGTERM then. The time
// until its exit from the start (or from the signal), and its status.
double cliTime(const std::string& device, const std::string& ini, int signalAfterMs, int* status) {
    const auto start = Clock::now();
    const pid_t pid = ::fork();
    if (pid == 0) {
        const int null = ::open("/dev/null", O_RDWR);
        ::dup2(null, 1);
        ::dup2(null, 2);
        ::execl(TALVORIN_CLI_PATH, "talvorin-cli", "upload", "--device", device.c_str(), "--addr",
                "05", "--settings", ini.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    Clock::time_point from = start;
    if (signalAfterMs >= 0) {
        std::this_thread::sleep_for(std::chrono::milliseconds(signalAfterMs));
        from = Clock::now();
        ::kill(pid, SIGTERM);
    }
    int st = 0;
    ::waitpid(pid, &st, 0);
    *status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    return msSince(from);
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int seconds = argc > 1 ? std::max(1, atoi(argv[1])) : 5;
    QTemporaryDir dir;

    // The well-behaved server: ser2net (RFC 2217) in front of a pty the bench plays the unit on.
    int master = -1, slave = -1;
    std::string ptyName;
    if (!openRawPty(master, slave, ptyName)) return 1;
    int rfcPort = 0;
    {
        const int s = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t len = sizeof a;
        ::bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a);
        ::getsockname(s, reinterpret_cast<sockaddr*>(&a), &len);
        rfcPort = ntohs(a.sin_port);
        ::close(s);
    }
    const std::string conf = dir.filePath("ser2net.yaml").toStdString();
    std::ofstream(conf) << "%YAML 1.1\n---\nconnection: &rfc\n"
                        << "  accepter: telnet(rfc2217),tcp,127.0.0.1," << rfcPort << "\n"
                        << "  connector: serialdev," << ptyName << ",9600n81,local\n";
    const pid_t server = ::fork();
    if (server == 0) {
        const int null = ::open("/dev/null", O_RDWR);
        ::dup2(null, 1);
        ::dup2(null, 2);
        ::closefrom(3);
        ::execlp("ser2net", "ser2net", "-n", "-u", "-c", conf.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::poll(nullptr, 0, 500);

    TForm1::errorDisplayForNewWindows = [](const QString& e) {
        std::fprintf(stderr, "error: %s\n", qPrintable(e));
    };
    TForm1 form(dir.filePath("bench.INI"));

    std::printf("window's longest stall, terminal connected for %d s (5 ms timer)\n", seconds);
    for (int round = 0; round < 2; ++round) {
        bool open = false;
        const std::string unitData(64, 'u');
        const double good =
            windowStall(form, "rfc2217://127.0.0.1:" + std::to_string(rfcPort), seconds, &open,
                        [&] { (void)!::write(master, unitData.data(), unitData.size()); });
        std::printf("  ser2net rfc2217, unit sending   : %7.1f ms  (open at the end: %s)\n", good,
                    open ? "yes" : "no");
        HostileServer flooding(hostile::floodAfterNegotiating);
        const double bad = windowStall(form, flooding.rfc2217(), seconds, &open);
        std::printf("  option flood, stops reading     : %7.1f ms  (open at the end: %s; "
                    "%d connections, dropped and tried again)\n",
                    bad, open ? "yes" : "no", flooding.accepted());
        for (const int delay : {800, -1}) {
            std::atomic<bool> late{false};
            HostileServer slow(hostile::slowModemLines(late, delay));
            int ticks = 0;
            const double stall = windowStall(form, slow.rfc2217(), seconds, &open, [&] {
                if (!form.Term->isOpen()) return;
                late = true;
                if (++ticks % 200 == 0) form.TermActions.dtr->trigger();
            });
            std::printf("  DTR switched, answers %s: %7.1f ms  (open at the end: %s)\n",
                        delay < 0 ? "never    " : "800 ms on", stall, open ? "yes" : "no");
        }
        std::fflush(stdout);
    }

    const std::string ini = dir.filePath("cli.INI").toStdString();
    std::ofstream(ini) << "";
    std::printf("talvorin-cli upload\n");
    for (int round = 0; round < 3; ++round) {
        int status = 0;
        HostileServer flooding(
            [](int fd, const std::atomic<bool>& stop) { hostile::floodOptions(fd, stop); });
        const double giveUp = cliTime(flooding.rfc2217(), ini, -1, &status);
        std::printf("  option flood from the start    : gives up after %7.1f ms (exit %d)\n",
                    giveUp, status);
        HostileServer quiet(hostile::silent);
        const double toExit = cliTime(quiet.rfc2217(), ini, 300, &status);
        std::printf("  SIGTERM during the negotiation : exits %7.1f ms after it (exit %d)\n",
                    toExit, status);
        std::fflush(stdout);
    }
    ::kill(server, SIGTERM);
    ::waitpid(server, nullptr, 0);
    ::close(master);
    ::close(slave);
    return 0;
}
