// SPDX-License-Identifier: GPL-3.0-or-later
// The record of units and the settings file at a small and a large size, each figure beside
// the small file's: the "Configured Units" dialog's first rows, full load and the window
// thread's longest stall meanwhile; the time of a talvorin-cli upload (its same-day note);
// the peak memory of talvorin-cli log; the window's start with a large settings file (in
// this process: the window thread's CPU time; the program itself: the wall time until its
// window's thread is done with the start, and the CPU time until it sits idle).
// Usage: bench_bigfiles [uploads, default 200000] [settings keys, default 3000000]
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <memory>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "app/talvorinmain.h"
#include "benchpty.h"
#include "benchrecord.h"
#include "config/unitrecord.h"
#include "terminal/widget_configuredunits.h"

extern char** environ;

namespace {

double ms(const QElapsedTimer& t) {
    return static_cast<double>(t.nsecsElapsed()) / 1e6;
}

bool writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// `count` uploads over the days up to today, the newest ten of them today.
QByteArray record(int count, int deviceBytes = 0) {
    QByteArray text;
    const QDateTime now = QDateTime::currentDateTime();
    for (int i = 0; i < count; ++i) {
        unitrecord::Record r = typicalUpload(i);
        const int back = count - 1 - i; // uploads before the newest
        r.time = unitrecord::timeText(back < 10 ? now.addSecs(-back * 60)
                                                : now.addDays(-1 - back / 40).addSecs(-back % 40));
        if (deviceBytes && i == 0) r.device = QString(deviceBytes, 'd');
        text += unitrecord::jsonLine(r);
    }
    return text;
}

double threadCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

struct DialogFigures {
    double firstRows = -1, loaded = -1, stall = 0, busy = 0;
    int rows = 0;
};

// Opens the dialog on `path` and runs the event loop until it has read everything; a 1 ms
// timer on the window's thread shows how long that thread was held up at most (`stall`, wall
// clock: on a busy machine other programs take their share) and how much of that it spent
// working itself (`busy`, the thread's own CPU time between two ticks).
DialogFigures dialogOn(const QString& path) {
    DialogFigures f;
    QElapsedTimer t, tick;
    QTimer probe;
    probe.setInterval(1);
    double last = 0, lastCpu = 0;
    QObject::connect(&probe, &QTimer::timeout, [&] {
        const double now = ms(tick), cpu = threadCpuMs();
        f.stall = std::max(f.stall, now - last);
        f.busy = std::max(f.busy, cpu - lastCpu);
        last = now;
        lastCpu = cpu;
    });
    tick.start();
    probe.start();
    QApplication::processEvents();
    t.start();
    last = ms(tick);
    lastCpu = threadCpuMs();
    auto* dialog = new ConfiguredUnitsDialog(path, nullptr);
    dialog->show();
    while (dialog->loading() && t.elapsed() < 120000) {
        QApplication::processEvents(QEventLoop::AllEvents, 5);
        if (f.firstRows < 0 && dialog->table()->model()->rowCount() > 0) f.firstRows = ms(t);
    }
    f.loaded = ms(t);
    f.rows = dialog->table()->model()->rowCount();
    if (f.firstRows < 0) f.firstRows = f.loaded;
    delete dialog;
    probe.stop();
    return f;
}

struct Run {
    double ms = 0;
    long maxRssKb = 0;
    int status = -1;
};

// Runs talvorin-cli with `args`, its output to /dev/null; its time and peak memory.
Run cli(const std::vector<std::string>& args) {
    std::vector<std::string> all{TALVORIN_CLI_PATH};
    all.insert(all.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (auto& a : all)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
    QElapsedTimer t;
    t.start();
    pid_t pid = -1;
    Run r;
    if (posix_spawn(&pid, all[0].c_str(), &quiet, nullptr, argv.data(), environ) != 0) return r;
    posix_spawn_file_actions_destroy(&quiet);
    // Its own peak: the high-water mark of its memory, read until it ends. (The child's
    // ru_maxrss would count this process's memory, which it shares until exec.)
    int status = 0;
    const std::string statusFile = "/proc/" + std::to_string(pid) + "/status";
    while (waitpid(pid, &status, WNOHANG) == 0) {
        QFile f(QString::fromStdString(statusFile));
        if (f.open(QIODevice::ReadOnly))
            for (const QByteArray& line : f.readAll().split('\n'))
                if (line.startsWith("VmHWM:"))
                    r.maxRssKb = std::max(r.maxRssKb, line.mid(6).trimmed().split(' ')[0].toLong());
        usleep(2000);
    }
    r.ms = ms(t);
    r.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

// The window's start: created on `ini`, shown and painted once; and its close. CPU time of
// the window's thread, as on a busy machine the wall clock measures the other programs too.
// With `change`, the close stores five changed values (address, attention character,
// time-out, position); `closeWall` is then the close's wall-clock time (its writes wait for
// the disk).
std::pair<double, double> windowStartAndClose(const QString& ini, bool change = false,
                                              double* closeWall = nullptr) {
    double t = threadCpuMs();
    auto form = std::make_unique<TForm1>(ini);
    form->show();
    QApplication::processEvents();
    form->grab();
    const double start = threadCpuMs() - t;
    if (change) {
        form->wiz.Addr->setText(form->wiz.Addr->text() == "7C" ? "3B" : "7C");
        form->wiz.AttenChar->setText(form->wiz.AttenChar->text() == "23" ? "2A" : "23");
        form->wiz.TimeOut->setText(form->wiz.TimeOut->text() == "12" ? "100" : "12");
        form->move(form->x() + 7, form->y() + 5);
    }
    QElapsedTimer wall;
    wall.start();
    t = threadCpuMs();
    form->close();
    form.reset();
    if (closeWall) *closeWall = ms(wall);
    return {start, threadCpuMs() - t};
}

// CPU time (ms) of the process `pid` so far.
double processCpuMs(pid_t pid) {
    QFile f(QString("/proc/%1/stat").arg(pid));
    if (!f.open(QIODevice::ReadOnly)) return -1;
    const QByteArray stat = f.readAll();
    const QList<QByteArray> fields = stat.mid(stat.lastIndexOf(')') + 2).split(' ');
    if (fields.size() < 13) return -1;
    return static_cast<double>(fields[11].toLongLong() + fields[12].toLongLong()) * 1000.0 /
           static_cast<double>(sysconf(_SC_CLK_TCK));
}

// CPU time (ns) of the thread `tid` of process `pid` so far, to the nanosecond.
long long threadCpuNs(pid_t pid, pid_t tid) {
    QFile f(QString("/proc/%1/task/%2/schedstat").arg(pid).arg(tid));
    if (!f.open(QIODevice::ReadOnly)) return -1;
    return f.readAll().split(' ').value(0).toLongLong();
}

struct ProgramFigures {
    double startCpu = -1;  // the whole process's CPU time until it sits idle (ms)
    double startWall = -1; // from its start until its window's thread last ran (ms)
    double closeCpu = -1;  // the CPU time of its close on SIGTERM (ms)
};

// The program itself started beside `ini` (a copy of it, so that the file beside it is its
// settings file): the CPU time it takes until it sits idle with its window shown, the wall
// time until its window's thread is done with the start, and the CPU time of its close on
// SIGTERM. (On a busy machine the wall clock measures the other programs too.)
ProgramFigures programStart(const QString& ini) {
    QTemporaryDir dir;
    const QString exe = dir.filePath("talvorin");
    QFile::copy(TALVORIN_PATH, exe);
    QFile::copy(ini, dir.filePath("talvorin.INI"));
    // A file changed in the last moments is compared byte for byte on each read (its time
    // stamps could miss a second change); a settings file is not written just before a start.
    usleep(500000);
    const std::string path = exe.toStdString();
    char* argv[] = {const_cast<char*>(path.c_str()), nullptr};
    pid_t pid = -1;
    QElapsedTimer sinceSpawn;
    sinceSpawn.start();
    if (posix_spawn(&pid, path.c_str(), nullptr, nullptr, argv, environ) != 0) return {};
    ProgramFigures f;
    // The window's thread is done with the start when it first rests for 0.15 s (a caret's
    // blink wakes it later).
    long long windowThread = 0;
    qint64 lastRan = 0;
    while (sinceSpawn.nsecsElapsed() - lastRan < 150000000LL) {
        usleep(1000);
        const long long ns = threadCpuNs(pid, pid);
        if (ns != windowThread) lastRan = sinceSpawn.nsecsElapsed();
        windowThread = ns;
    }
    f.startWall = static_cast<double>(lastRan) / 1e6;
    double cpu = 0;
    QElapsedTimer quiet;
    quiet.start();
    while (quiet.elapsed() < 700) { // idle: no CPU time spent for 0.7 s
        usleep(20000);
        const double now = processCpuMs(pid);
        if (now != cpu) quiet.restart();
        cpu = now;
    }
    f.startCpu = cpu;
    kill(pid, SIGTERM);
    int status = 0;
    rusage use{};
    wait4(pid, &status, 0, &use);
    const double total = static_cast<double>(use.ru_utime.tv_sec + use.ru_stime.tv_sec) * 1e3 +
                         static_cast<double>(use.ru_utime.tv_usec + use.ru_stime.tv_usec) / 1e3;
    f.closeCpu = total - cpu;
    return f;
}

void row(const char* what, double small, double large, const char* unit) {
    std::printf("%-54s %10.1f %10.1f %s   x%.2f\n", what, small, large, unit,
                small > 0 ? large / small : 0.0);
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int uploads = argc > 1 ? std::atoi(argv[1]) : 200000;
    const int keys = argc > 2 ? std::atoi(argv[2]) : 3000000;
    QTemporaryDir smallDir, largeDir, hugeFieldDir;
    const QString smallIni = smallDir.filePath("site.INI"),
                  largeIni = largeDir.filePath("site.INI"),
                  hugeIni = hugeFieldDir.filePath("site.INI");
    const QByteArray smallRecord = record(100);
    const QByteArray largeRecord = record(uploads);
    const QByteArray hugeField = record(100, 32 * 1024 * 1024);
    for (const QString& ini : {smallIni, largeIni, hugeIni})
        writeFile(ini, "[MERIDANT]\nAddr=0E\n");
    writeFile(smallDir.filePath("units.jsonl"), smallRecord);
    writeFile(largeDir.filePath("units.jsonl"), largeRecord);
    writeFile(hugeFieldDir.filePath("units.jsonl"), hugeField);
    std::printf("record: small %lld bytes (100 uploads), large %lld bytes (%d uploads), "
                "one 32 MB field %lld bytes\n",
                static_cast<long long>(smallRecord.size()),
                static_cast<long long>(largeRecord.size()), uploads,
                static_cast<long long>(hugeField.size()));
    std::printf("%-54s %10s %10s\n", "", "small", "large");

    dialogOn(smallDir.filePath("units.jsonl")); // fonts, styles: loaded once
    const DialogFigures ds = dialogOn(smallDir.filePath("units.jsonl"));
    const DialogFigures dl = dialogOn(largeDir.filePath("units.jsonl"));
    const DialogFigures dh = dialogOn(hugeFieldDir.filePath("units.jsonl"));
    row("dialog: first rows", ds.firstRows, dl.firstRows, "ms");
    row("dialog: full load", ds.loaded, dl.loaded, "ms");
    row("dialog: window thread's longest stall (wall)", ds.stall, dl.stall, "ms");
    row("dialog: window thread's longest stall (CPU)", ds.busy, dl.busy, "ms");
    std::printf("%-54s %10d %10d\n", "dialog: rows", ds.rows, dl.rows);
    row("dialog, one 32 MB field: full load", ds.loaded, dh.loaded, "ms");
    row("dialog, one 32 MB field: longest stall (wall)", ds.stall, dh.stall, "ms");
    row("dialog, one 32 MB field: longest stall (CPU)", ds.busy, dh.busy, "ms");

    int master = -1, slave = -1;
    std::string pty;
    if (openRawPty(master, slave, pty)) {
        close(slave);
        // The unit's side is only read: the upload paces itself.
        auto upload = [&](const QString& ini) {
            std::vector<double> times;
            for (int i = 0; i < 3; ++i) {
                const Run r = cli(
                    {"upload", "--device", pty, "--addr", "05", "--settings", ini.toStdString()});
                times.push_back(r.ms);
                char buf[256];
                while (read(master, buf, sizeof buf) > 0) {
                }
            }
            return quantile(times, 0.5);
        };
        fcntl(master, F_SETFL, O_NONBLOCK);
        const double us = upload(smallIni), ul = upload(largeIni);
        row("talvorin-cli upload (median of 3)", us, ul, "ms");
        close(master);
    }
    // The uploads above added lines; the log reads the files as they are now.
    for (const char* format : {"", "--json", "--csv"}) {
        std::vector<std::string> args{"log", "--settings"};
        auto run = [&](const QString& ini) {
            std::vector<std::string> a = args;
            a.push_back(ini.toStdString());
            if (*format) a.push_back(format);
            return cli(a);
        };
        const Run s = run(smallIni), l = run(largeIni);
        const std::string what = std::string("talvorin-cli log ") + format + ": peak memory";
        row(what.c_str(), s.maxRssKb / 1024.0, l.maxRssKb / 1024.0, "MB");
        const std::string time = std::string("talvorin-cli log ") + format + ": time";
        row(time.c_str(), s.ms, l.ms, "ms");
    }

    // Settings files as a window leaves them, and 3 million keys of another program's section
    // added, or of the window's own section.
    QTemporaryDir iniDir;
    const QString smallSettings = iniDir.filePath("small.INI"),
                  foreign = iniDir.filePath("foreign.INI"), own = iniDir.filePath("own.INI");
    windowStartAndClose(smallSettings); // also loads what every later start reuses
    QFile smallFile(smallSettings);
    smallFile.open(QIODevice::ReadOnly);
    const QByteArray base = smallFile.readAll();
    smallFile.close();
    QByteArray many;
    many.reserve(keys * 18);
    for (int i = 0; i < keys; ++i)
        many += "Key" + QByteArray::number(i) + "=value\n";
    writeFile(foreign, base + "[OTHER]\n" + many);
    writeFile(own, QByteArray(base).replace("[MERIDANT]\n", "[MERIDANT]\n" + many));
    usleep(500000); // not just written (see programStart)
    std::printf("settings: small %lld bytes, large %lld bytes (%d keys)\n",
                static_cast<long long>(base.size()),
                static_cast<long long>(QFileInfo(foreign).size()), keys);
    const auto ws = windowStartAndClose(smallSettings);
    const auto wf = windowStartAndClose(foreign);
    const auto wo = windowStartAndClose(own);
    row("window start (CPU), keys in another section", ws.first, wf.first, "ms");
    row("window start (CPU), keys in its own section", ws.first, wo.first, "ms");
    row("window close (CPU), keys in another section", ws.second, wf.second, "ms");
    row("window close (CPU), keys in its own section", ws.second, wo.second, "ms");
    double wallS = 0, wallF = 0, wallO = 0;
    const double cs = windowStartAndClose(smallSettings, true, &wallS).second;
    const double cf = windowStartAndClose(foreign, true, &wallF).second;
    const double co = windowStartAndClose(own, true, &wallO).second;
    row("close storing 5 changes (CPU), another section", cs, cf, "ms");
    row("close storing 5 changes (CPU), own section", cs, co, "ms");
    row("close storing 5 changes (wall), another section", wallS, wallF, "ms");
    row("close storing 5 changes (wall), own section", wallS, wallO, "ms");
    programStart(smallSettings); // the disk cache holds the program
    // Medians of nine starts each, taken in turns so that the machine's load falls on all.
    std::vector<ProgramFigures> ps, pf, po;
    for (int i = 0; i < 9; ++i) {
        ps.push_back(programStart(smallSettings));
        pf.push_back(programStart(foreign));
        po.push_back(programStart(own));
    }
    auto median = [](const std::vector<ProgramFigures>& runs, double ProgramFigures::*field) {
        std::vector<double> v;
        for (const ProgramFigures& r : runs)
            v.push_back(r.*field);
        return quantile(v, 0.5);
    };
    using F = ProgramFigures;
    row("talvorin start, window shown (wall), another section", median(ps, &F::startWall),
        median(pf, &F::startWall), "ms");
    row("talvorin start, window shown (wall), own section", median(ps, &F::startWall),
        median(po, &F::startWall), "ms");
    row("talvorin start to idle (CPU), another section", median(ps, &F::startCpu),
        median(pf, &F::startCpu), "ms");
    row("talvorin start to idle (CPU), own section", median(ps, &F::startCpu),
        median(po, &F::startCpu), "ms");
    row("talvorin close on SIGTERM (CPU), another section", median(ps, &F::closeCpu),
        median(pf, &F::closeCpu), "ms");
    row("talvorin close on SIGTERM (CPU), own section", median(ps, &F::closeCpu),
        median(po, &F::closeCpu), "ms");
    return 0;
}
