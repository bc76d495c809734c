// SPDX-License-Identifier: GPL-3.0-or-later
// The "Configured Units" dialog on a large record: writes N records (default 10,000) to a
// temporary units.jsonl, then times reading them, building the dialog and showing it until its
// paint (offscreen), and saving the CSV. Prints milliseconds for each and the file's size.
// Usage: bench_unitrecord [records, default 10000]
#include <QApplication>
#include <QElapsedTimer>
#include <QTableView>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <sys/resource.h>

#include "benchrecord.h"
#include "config/unitrecord.h"
#include "terminal/widget_configuredunits.h"

namespace {
// CPU time of this process: on a loaded machine the wall clock overstates the cost.
double cpuMs() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return (u.ru_utime.tv_sec + u.ru_stime.tv_sec) * 1e3 +
           (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e3;
}
} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int count = argc > 1 ? std::atoi(argv[1]) : 10000;
    QTemporaryDir dir;
    const QString path = dir.filePath("units.jsonl");
    QByteArray text;
    for (int i = 0; i < count; ++i) {
        unitrecord::Record r = typicalUpload(i);
        r.time = QString("2026-%1-%2T%3:%4:00+01:00")
                     .arg(1 + i / 2000 % 12, 2, 10, QChar('0'))
                     .arg(1 + i / 80 % 28, 2, 10, QChar('0'))
                     .arg(8 + i / 8 % 10, 2, 10, QChar('0'))
                     .arg(i % 60, 2, 10, QChar('0'));
        text += unitrecord::jsonLine(r);
    }
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(text) != text.size()) return 1;
    f.close();

    QElapsedTimer t;
    double cpu0 = cpuMs();
    t.start();
    const auto read = unitrecord::read(path);
    const double readMs = t.nsecsElapsed() / 1e6;
    const double readCpu = cpuMs() - cpu0;
    cpu0 = cpuMs();
    t.restart();
    ConfiguredUnitsDialog dialog(path, nullptr);
    const double buildMs = t.nsecsElapsed() / 1e6;
    dialog.show();
    QApplication::processEvents();
    dialog.grab(); // paints every visible cell
    const double shownMs = t.nsecsElapsed() / 1e6;
    const double shownCpu = cpuMs() - cpu0;
    cpu0 = cpuMs();
    t.restart();
    dialog.table()->sortByColumn(2, Qt::AscendingOrder);
    QApplication::processEvents();
    const double sortMs = t.nsecsElapsed() / 1e6;
    const double sortCpu = cpuMs() - cpu0;
    t.restart();
    const bool saved = dialog.saveCsv(dir.filePath("units.csv"));
    const double csvMs = t.nsecsElapsed() / 1e6;

    std::printf("records %d (%lld bytes), read %zu, skipped %d\n", count,
                static_cast<long long>(text.size()), read.records.size(), read.skipped);
    std::printf("                              wall ms    CPU ms\n");
    std::printf("read the file:               %8.1f  %8.1f\n", readMs, readCpu);
    std::printf("dialog built (reads itself): %8.1f ms\n", buildMs);
    std::printf("built, open and painted:     %8.1f  %8.1f\n", shownMs, shownCpu);
    std::printf("sort by address:             %8.1f  %8.1f\n", sortMs, sortCpu);
    std::printf("save as CSV:                 %8.1f ms%s\n", csvMs, saved ? "" : " (failed)");
    return 0;
}
