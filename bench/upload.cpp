// SPDX-License-Identifier: GPL-3.0-or-later
// Timing of the configuration upload over a pseudo-terminal: when each byte reaches the
// line, against its step's nominal time (step k at (k + 1) * 100 ms after the click), and
// when the port closes (1.5 s nominal). Usage: bench_upload [runs]
#include <QApplication>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <fcntl.h>
#include <mutex>
#include <poll.h>
#include <thread>
#include <unistd.h>
#include <utility>
#include <vector>

#include "app/talvorinmain.h"
#include "benchpty.h"

// After the window's headers: termios names a macro B0, as the window names a baud button.
#include <pty.h>
#include <termios.h>

namespace {

// Measures how closely the window's configuration upload keeps to its schedule. Each run clicks
// send on a real form whose COM1 is mapped to the slave end of a pseudo-terminal, runs the event
// loop until Timer1 stops, and takes from LineReader the arrival time of what came out at the
// master end. A slot on Timer1 fills stepDone and closedAt, which the run loop clears or reads
// between uploads. The samples pile up over the runs and are reduced to medians, quantiles and
// worst values at the end.
double ms(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

// The q-quantile of the absolute values.
double absQuantile(std::vector<double> v, double q) {
    for (double& d : v)
        d = std::fabs(d);
    return quantile(std::move(v), q);
}

// Takes a copy, so sorting leaves the caller's samples in order. An even count averages the two
// middle values: 1, 3, 4, 10 gives 3.5. No samples give 0, so the report still prints if every run
// was incomplete.
double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n == 0 ? 0 : n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}
} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // A count of zero, a negative one or text that is no number becomes one run.
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 20;

    int master = -1, slave = -1;
    std::string name;
    if (!openRawPty(master, slave, name)) return 1;

    // Declared before the form, so the form is destroyed first and its settings file's directory
    // is still there until then.
    QTemporaryDir dir;
    TForm1::errorDisplayForNewWindows = [](const QString& e) {
        std::fprintf(stderr, "error: %s\n", qPrintable(e));
    };
    TForm1 form(dir.filePath("bench.INI"));
    form.ComCtrl1.setPortMap({{"COM1", name}});
    form.LineSettings.port = 0;
    form.wiz.Addr->setText("0E");
    form.wiz.TimeOut->setText("100");
    form.wiz.AtCh->setText("*");

    // Step of each byte of the sequence, in order (step 4 sends nothing, step 10 two bytes).
    const int stepOfByte[] = {0, 1, 2, 3, 5, 6, 7, 8, 9, 10, 10, 11, 12, 13};
    // Fourteen entries for steps 0 to 13. Stamps are matched to this table by position alone, so
    // the two bytes of step 10 share one nominal time, 1100 ms.
    constexpr size_t kBytes = sizeof stepOfByte / sizeof stepOfByte[0];

    // Runs after each step's handler: when the program finished the step's writes.
    Clock::time_point closedAt;
    std::vector<Clock::time_point> stepDone;
    // Qt calls the slots of a signal in the order they were connected. An inactive timer here
    // means the handler has just stopped it, which marks the end of the upload.
    QObject::connect(form.Timer1, &QTimer::timeout, &form, [&] {
        stepDone.push_back(Clock::now());
        if (!form.Timer1->isActive()) closedAt = Clock::now();
    });

    LineReader reader(master);
    std::vector<double> deviations, closes, programSide, clickCost;
    std::vector<std::vector<double>> perStep(15);
    int incomplete = 0;
    for (int run = 0; run < runs; ++run) {
        stepDone.clear();
        const auto click = Clock::now();
        form.SendConfigClick();
        clickCost.push_back(ms(Clock::now() - click));
        while (form.Timer1->isActive())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        // Let the last bytes arrive, and leave a pause between uploads.
        const auto pauseEnd = Clock::now() + std::chrono::milliseconds(150);
        while (Clock::now() < pauseEnd)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        const auto stamps = reader.take();
        // One lost or extra byte would shift every later stamp to the wrong step, so the whole run
        // is left out of the byte, step and closing figures. Its click cost is already counted.
        if (stamps.size() != kBytes) {
            ++incomplete;
            continue;
        }
        for (size_t i = 0; i < kBytes; ++i) {
            // The fifth byte (i = 4) belongs to step 5, nominal 600 ms; arriving at 603.2 ms it
            // scores +3.2. Early bytes score below zero.
            const double d = ms(stamps[i].at - click) - (stepOfByte[i] + 1) * 100.0;
            deviations.push_back(d);
            perStep[static_cast<size_t>(stepOfByte[i])].push_back(d);
        }
        closes.push_back(ms(closedAt - click));
        for (size_t k = 0; k < stepDone.size(); ++k)
            programSide.push_back(ms(stepDone[k] - click) - (static_cast<double>(k) + 1) * 100.0);
    }

    double worst = 0;
    for (double d : deviations)
        worst = std::max(worst, std::fabs(d));
    std::printf("upload over a pty: %d runs, %d with a wrong byte count\n", runs, incomplete);
    std::printf("byte time minus nominal (ms): median %+.2f, |dev| p95 %.2f, p99 %.2f, worst %.2f; "
                "within 5 ms: %.1f%%\n",
                median(deviations), absQuantile(deviations, 0.95), absQuantile(deviations, 0.99),
                worst,
                100.0 *
                    static_cast<double>(std::count_if(deviations.begin(), deviations.end(),
                                                      [](double d) { return std::fabs(d) <= 5; })) /
                    static_cast<double>(std::max<size_t>(1, deviations.size())));
    double worstProgram = 0;
    for (double d : programSide)
        worstProgram = std::max(worstProgram, std::fabs(d));
    std::printf("step handled minus nominal, program side (ms): median %+.2f, worst |%.2f|\n",
                median(programSide), worstProgram);
    std::printf("click handler (ms): median %.3f, worst %.3f\n", median(clickCost),
                absQuantile(clickCost, 1.0));
    std::printf("per step (median / worst ms):");
    // Step 4 has no samples, as it sends no byte, and is passed over.
    for (int s = 0; s < 14; ++s) {
        const auto& v = perStep[static_cast<size_t>(s)];
        if (v.empty()) continue;
        double w = 0;
        for (double d : v)
            w = std::max(w, std::fabs(d));
        std::printf(" %d:%+.2f/%.2f", s, median(v), w);
    }
    std::printf("\n");
    if (!closes.empty())
        std::printf("port closed after (ms): median %.2f, min %.2f, max %.2f (nominal 1500)\n",
                    median(closes), *std::min_element(closes.begin(), closes.end()),
                    *std::max_element(closes.begin(), closes.end()));
    ::close(slave);
    ::close(master);
    // Late bytes do not fail the benchmark; a run with a wrong byte count does.
    return incomplete == 0 ? 0 : 1;
}
