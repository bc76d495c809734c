// SPDX-License-Identifier: GPL-3.0-or-later
// The configuration upload's step timing through a serial device server beside a local pty, in
// one run: the window uploads to a pty of its own, then through ser2net (RFC 2217 and raw TCP,
// on 127.0.0.1) to another pty. For each byte, when it reached the line against its step's
// nominal time (step k at (k + 1) * 100 ms after the click); the longest gap between two bytes
// (a unit drops an upload that pauses over 1 s); and what the click (with the port's open)
// costs. Usage: bench_netupload [runs]   (needs ser2net)
#include <QApplication>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <arpa/inet.h>
#include <atomic>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <fstream>
#include <mutex>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <utility>
#include <vector>

#include "app/talvorinmain.h"
#include "benchpty.h"

namespace {

double ms(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

int freePort() {
    const int s = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof a;
    ::bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a);
    ::getsockname(s, reinterpret_cast<sockaddr*>(&a), &len);
    ::close(s);
    return ntohs(a.sin_port);
}

bool listening(int port) {
    const int s = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    a.sin_port = htons(static_cast<uint16_t>(port));
    const bool ok = ::connect(s, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0;
    ::close(s);
    return ok;
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n == 0 ? 0 : n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

double absQuantile(std::vector<double> v, double q) {
    for (double& d : v)
        d = std::fabs(d);
    return quantile(std::move(v), q);
}

// Step of each byte of the sequence, in order (step 4 sends nothing, step 10 two bytes).
const int kStepOfByte[] = {0, 1, 2, 3, 5, 6, 7, 8, 9, 10, 10, 11, 12, 13};
constexpr size_t kBytes = sizeof kStepOfByte / sizeof kStepOfByte[0];

// Runs `runs` uploads of `form` to its COM1 and prints the figures under `label`.
void measure(TForm1& form, int master, const char* label, int runs) {
    // When each step's handler finished its writes.
    std::vector<Clock::time_point> stepDone;
    const auto stamp = QObject::connect(form.Timer1, &QTimer::timeout, &form,
                                        [&] { stepDone.push_back(Clock::now()); });
    LineReader reader(master);
    std::vector<double> deviations, latency, gaps, clickCost;
    int incomplete = 0;
    for (int run = 0; run < runs; ++run) {
        stepDone.clear();
        const auto click = Clock::now();
        form.SendConfigClick();
        clickCost.push_back(ms(Clock::now() - click));
        while (form.Timer1->isActive())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        const auto pauseEnd = Clock::now() + std::chrono::milliseconds(200);
        while (Clock::now() < pauseEnd)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        const auto stamps = reader.take();
        if (stamps.size() != kBytes || stepDone.size() < 14) {
            if (incomplete == 0)
                std::fprintf(stderr, "%s: %zu bytes; %s\n", label, stamps.size(),
                             qPrintable(form.statusMessage()));
            ++incomplete;
            continue;
        }
        for (size_t i = 0; i < kBytes; ++i) {
            // The steps' spacing on the line, from the first byte on: the open's cost aside.
            if (i > 0) {
                deviations.push_back(ms(stamps[i].at - stamps[0].at) -
                                     (kStepOfByte[i] - kStepOfByte[0]) * 100.0);
                gaps.push_back(ms(stamps[i].at - stamps[i - 1].at));
            }
            latency.push_back(ms(stamps[i].at - stepDone[static_cast<size_t>(kStepOfByte[i])]));
        }
    }
    QObject::disconnect(stamp);
    std::printf("%-16s runs %d (wrong byte count %d)\n", label, runs, incomplete);
    std::printf("  step spacing on the line minus nominal (ms): median %+.2f, p95 |%.2f|, worst "
                "|%.2f|; longest gap between bytes %.1f\n",
                median(deviations), absQuantile(deviations, 0.95), absQuantile(deviations, 1.0),
                quantile(gaps, 1.0));
    std::printf("  byte on the line minus its step's writes done (ms): median %+.2f, p95 %+.2f, "
                "worst %+.2f\n",
                median(latency), quantile(latency, 0.95), quantile(latency, 1.0));
    std::printf("  click with the port's open (ms): median %.2f, worst %.2f\n", median(clickCost),
                quantile(clickCost, 1.0));
    std::fflush(stdout);
}
} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 10;

    int localMaster = -1, localSlave = -1, netMaster = -1, netSlave = -1;
    std::string localName, netName;
    if (!openRawPty(localMaster, localSlave, localName) ||
        !openRawPty(netMaster, netSlave, netName))
        return 1;

    QTemporaryDir dir;
    const int rfcPort = freePort();
    int tcpPort = freePort();
    while (tcpPort == rfcPort)
        tcpPort = freePort();
    const std::string conf = dir.filePath("ser2net.yaml").toStdString();
    std::ofstream(conf) << "%YAML 1.1\n---\nconnection: &rfc\n"
                        << "  accepter: telnet(rfc2217),tcp,127.0.0.1," << rfcPort << "\n"
                        << "  connector: serialdev," << netName << ",9600n81,local\n"
                        << "connection: &raw\n"
                        << "  accepter: tcp,127.0.0.1," << tcpPort << "\n"
                        << "  connector: serialdev," << netName << ",9600n81,local\n";
    const std::string pidFile = dir.filePath("ser2net.pid").toStdString();
    const pid_t server = ::fork();
    if (server == 0) {
        const int null = ::open("/dev/null", O_RDWR);
        ::dup2(null, 1);
        ::dup2(null, 2);
        ::closefrom(3); // the server must not hold this process's other lines
        ::execlp("ser2net", "ser2net", "-n", "-u", "-P", pidFile.c_str(), "-c", conf.c_str(),
                 static_cast<char*>(nullptr));
        ::_exit(127);
    }
    const auto until = Clock::now() + std::chrono::seconds(5);
    while (!(listening(rfcPort) && listening(tcpPort)) && Clock::now() < until)
        ::poll(nullptr, 0, 20);
    if (!listening(rfcPort)) {
        std::fprintf(stderr, "ser2net did not start (is it installed?)\n");
        ::kill(server, SIGTERM);
        return 1;
    }
    ::poll(nullptr, 0, 100);

    TForm1::errorDisplayForNewWindows = [](const QString& e) {
        std::fprintf(stderr, "error: %s\n", qPrintable(e));
    };
    TForm1 form(dir.filePath("bench.INI"));
    form.LineSettings.port = 0;
    form.wiz.Addr->setText("0E");
    form.wiz.TimeOut->setText("100");
    form.wiz.AtCh->setText("*");

    std::printf("configuration upload, %d runs each, one process, 14 bytes on 100 ms steps\n",
                runs);
    // Taken in turns, so that a busy moment of the machine falls on each alike.
    for (int round = 0; round < 2; ++round) {
        form.ComCtrl1.setPortMap({{"COM1", localName}});
        measure(form, localMaster, "local pty", runs);
        form.ComCtrl1.setPortMap({{"COM1", "rfc2217://127.0.0.1:" + std::to_string(rfcPort)}});
        measure(form, netMaster, "ser2net rfc2217", runs);
        form.ComCtrl1.setPortMap({{"COM1", "tcp://127.0.0.1:" + std::to_string(tcpPort)}});
        measure(form, netMaster, "ser2net tcp", runs);
    }
    ::kill(server, SIGTERM);
    ::waitpid(server, nullptr, 0);
    for (int fd : {localMaster, localSlave, netMaster, netSlave})
        ::close(fd);
    return 0;
}
