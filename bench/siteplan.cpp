// SPDX-License-Identifier: GPL-3.0-or-later
// The "Site Plan" dialog on a large site: a plan of N rows (default 2,000) and a record of M
// lines (default 200,000, one in ten an upload for a row of the plan). Prints the time until
// the plan's first rows show, until every row's status is known, and the window's longest
// stall meanwhile (the largest gap between two ticks of a 5 ms timer beyond its interval).
// Usage: bench_siteplan [rows, default 2000] [record lines, default 200000]
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>
#include <cstdlib>

#include "benchrecord.h"
#include "config/widget_siteplandialog.h"

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int rows = argc > 1 ? std::atoi(argv[1]) : 2000;
    const int lines = argc > 2 ? std::atoi(argv[2]) : 200000;
    QTemporaryDir dir;

    QByteArray plan = "\xEF\xBB\xBFunit;model;address;baud;line;note\r\n";
    for (int i = 0; i < rows; ++i)
        plan += QString("\"Rack %1; slot %2\";QUORDA;%3;19200;bus %4;\r\n")
                    .arg(i / 16)
                    .arg(i % 16)
                    .arg(i % 64, 2, 16, QChar('0'))
                    .arg(i / 64)
                    .toUtf8();
    QByteArray record;
    record.reserve(lines * 400);
    for (int i = 0; i < lines; ++i) {
        unitrecord::Record r = typicalUpload(i);
        r.time = QString("2026-%1-%2T%3:%4:00+01:00")
                     .arg(1 + i / 20000 % 12, 2, 10, QChar('0'))
                     .arg(1 + i / 800 % 28, 2, 10, QChar('0'))
                     .arg(8 + i / 80 % 10, 2, 10, QChar('0'))
                     .arg(i % 60, 2, 10, QChar('0'));
        if (i % 10 == 0) {
            const int row = (i / 10) % rows;
            r.plan = "site.csv";
            r.unit = QString("Rack %1; slot %2").arg(row / 16).arg(row % 16);
            r.model = "QUORDA";
            r.method.clear();
            r.address = QString("%1").arg(row % 64, 2, 16, QChar('0')).toUpper();
            r.baud = 19200;
        }
        record += unitrecord::jsonLine(r);
    }
    for (const auto& [name, bytes] : {std::pair{"site.csv", &plan}, {"units.jsonl", &record}}) {
        QFile f(dir.filePath(name));
        if (!f.open(QIODevice::WriteOnly) || f.write(*bytes) != bytes->size()) return 1;
    }

    SitePlanDialog dialog(dir.filePath("units.jsonl"), nullptr);
    dialog.show();
    QApplication::processEvents();

    QElapsedTimer since, tick;
    qint64 longest = 0, firstRows = -1, full = -1;
    QTimer beat;
    beat.setInterval(5);
    QObject::connect(&beat, &QTimer::timeout, [&] {
        longest = std::max(longest, tick.restart() - 5);
        if (firstRows < 0 && dialog.rowsShown()) {
            dialog.grab(); // the first rows painted
            firstRows = since.elapsed();
        }
        if (!dialog.loading()) {
            full = since.elapsed();
            app.quit();
        }
    });
    since.start();
    tick.start();
    dialog.openPlan(dir.filePath("site.csv"));
    beat.start();
    app.exec();

    std::printf("plan %d rows (%lld bytes), record %d lines (%lld bytes)\n", rows,
                static_cast<long long>(plan.size()), lines, static_cast<long long>(record.size()));
    std::printf("first rows shown:       %6lld ms\n", static_cast<long long>(firstRows));
    std::printf("every status known:     %6lld ms  (%s)\n", static_cast<long long>(full),
                dialog.summary().toUtf8().constData());
    std::printf("longest window stall:   %6lld ms\n", static_cast<long long>(longest));
    return 0;
}
