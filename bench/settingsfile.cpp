// SPDX-License-Identifier: GPL-3.0-or-later
// Reading one key from and writing one key to a large settings file, for each line-end style
// (a file of lone CR lines is split as fast as one of LF lines). Usage: bench_settingsfile
// [lines] (80000 lines is about 1 MB)
#include <QFile>
#include <QTemporaryDir>
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "app/inifile.h"

namespace {
using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point t) {
    return std::chrono::duration<double, std::milli>(Clock::now() - t).count();
}
} // namespace

int main(int argc, char** argv) {
    const int lines = argc > 1 ? std::atoi(argv[1]) : 80000;
    QTemporaryDir dir;
    const QString path = dir.filePath("talvorin.INI");
    const struct {
        const char* name;
        const char* eol;
    } styles[] = {{"LF", "\n"}, {"CR LF", "\r\n"}, {"CR", "\r"}};
    std::printf("%-6s %10s %9s %9s  %s\n", "ends", "bytes", "read ms", "write ms", "last key");
    for (const auto& s : styles) {
        QByteArray file = QByteArray("[MERIDANT]") + s.eol;
        for (int i = 0; i < lines; ++i)
            file += "Key" + QByteArray::number(i) + "=value" + s.eol;
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(file) != file.size())
            return 1;
        f.close();
        IniFile ini(path);
        const auto t0 = Clock::now();
        const QString value = ini.readString("MERIDANT", "Key" + QString::number(lines - 1), "-");
        const double readMs = msSince(t0);
        const auto t1 = Clock::now();
        ini.writeString("MERIDANT", "Addr", "05");
        const double writeMs = msSince(t1);
        std::printf("%-6s %10lld %9.1f %9.1f  %s\n", s.name, static_cast<long long>(file.size()),
                    readMs, writeMs, value == "value" ? "read" : "lost");
    }
    return 0;
}
