// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/logcommand.h"

#include <QCoreApplication>
#include <QDateTime>
#include <unistd.h>

#include "app/fsname.h"
#include "app/printable.h"
#include "app/settingslocation.h"
#include "serial/devicediscovery.h"
#include "terminal/portmap.h"

namespace cli {

namespace {
// Looks the text up in the "cli" translation context, which main.cpp's messages use too.
QString tr(const char* english) {
    return QCoreApplication::translate("cli", english);
}
} // namespace

namespace {
// Writes by length, not up to a zero byte, and flushes each time, so messages on the two streams
// appear in the order they were written.
void put(std::FILE* f, const QByteArray& bytes) {
    std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), f);
    std::fflush(f);
}

// A message line: what it quotes from files (paths, the record's texts) cannot drive the
// terminal.
void say(std::FILE* f, const QString& text) {
    // The line break is added after escaping, so it stays a real one whatever the text holds.
    put(f, fsname::toBytes(printable::escaped(text)) + "\n");
}

// A record as the table shows it, control characters escaped.
unitrecord::Record shown(unitrecord::Record r) {
    // `r` is a copy, so the caller's record keeps its raw text; the JSON and CSV outputs use that
    // raw text, and only the table goes through here.
    for (QString* t :
         {&r.time, &r.source, &r.model, &r.method, &r.port, &r.device, &r.adapter, &r.address,
          &r.parity, &r.attention, &r.altMode, &r.result, &r.detail, &r.plan, &r.unit})
        *t = printable::escaped(*t);
    return r;
}
} // namespace

// Reads left to right and stops at the first bad argument, even after --help or --version. When
// --settings is repeated, the last one counts.
std::variant<LogArgs, QString> parseLogArgs(const QStringList& args) {
    LogArgs a;
    bool formatGiven = false;
    for (int i = 0; i < args.size(); ++i) {
        const QString& arg = args[i];
        if (arg == "--help" || arg == "-h") {
            a.help = true;
        } else if (arg == "--version") {
            a.version = true;
        } else if (arg == "--json" || arg == "--csv") {
            // The flag is needed because `format` already starts as Table. It also refuses the
            // same option twice, as in "--json --json".
            if (formatGiven) return tr("log takes one of --json and --csv");
            formatGiven = true;
            a.format = arg == "--json" ? LogArgs::Format::Json : LogArgs::Format::Csv;
        } else if (arg == "--settings" || arg.startsWith("--settings=")) {
            // Takes all after the first '=', so "--settings=a=b.ini" gives "a=b.ini".
            QString value = arg.section('=', 1);
            if (!arg.contains('=')) {
                if (i + 1 >= args.size()) return tr("--settings needs a file");
                // Steps past the value so that the loop does not read it as an option; "--settings
                // --json" therefore names a file called "--json".
                value = args[++i];
            }
            // Catches "--settings=" as well as an empty separate argument.
            if (value.isEmpty()) return tr("--settings needs a file");
            a.settings = value;
        } else {
            return tr("log does not take %1: it takes --json, --csv and --settings FILE").arg(arg);
        }
    }
    return a;
}

QString logUsage() {
    return tr("Usage: talvorin-cli log [--json | --csv] [--settings FILE]\n"
              "Prints the record of units set up (units.jsonl), newest last.\n"
              "  --json            one JSON object per line, as in the file\n"
              "  --csv             CSV with a header row\n"
              "  --settings FILE   the record beside FILE (default: the window's settings "
              "file's)\n");
}

// The surroundings of `exeDir` are looked up even when a file is named, as recordPath() takes them
// in both cases.
QString recordPathFor(const std::optional<QString>& settings, const QString& exeDir) {
    const settingsloc::Place place = settingsloc::lookAround(exeDir, "talvorin");
    const QString file = settings ? *settings : settingsloc::settingsPath(place);
    return unitrecord::recordPath(file, place, fsname::fromBytes(qgetenv("XDG_DATA_HOME")));
}

int logMain(const QStringList& args, const QString& exeDir, std::FILE* out, std::FILE* err) {
    const auto parsed = parseLogArgs(args);
    if (const auto* message = std::get_if<QString>(&parsed)) {
        say(err, "talvorin-cli: " + *message);
        return 2;
    }
    const LogArgs& a = std::get<LogArgs>(parsed);
    if (a.version) {
        put(out, versionText());
        return 0;
    }
    if (a.help) {
        put(out, logUsage().toLocal8Bit());
        return 0;
    }
    const QString path = recordPathFor(a.settings, exeDir);
    const unitrecord::OpenFile f = unitrecord::openForReading(path);
    if (!f.error.isEmpty()) {
        say(err, "talvorin-cli: " + f.error);
        return 1;
    }
    // The file is read a line at a time (twice for the table, whose columns are as wide as
    // their widest cell), so memory does not grow with the file.
    unitrecord::ReadResult counts;
    // Each pass starts its count again: the table reads the file twice, and 2 unreadable lines
    // would otherwise be reported as 4. Blank lines are passed over without being counted.
    auto eachRecord = [&](const auto& use) {
        counts.skipped = 0;
        unitrecord::ForwardLines lines(f.fd, 0, f.size);
        QByteArray line;
        while (lines.next(line)) {
            if (line.trimmed().isEmpty()) continue;
            unitrecord::Record r;
            if (unitrecord::parseLine(line, r))
                use(r);
            else
                ++counts.skipped;
        }
        // Lines the reader gave up on as too long never reach parseLine(), so they are added here.
        counts.skipped += lines.tooLong;
    };
    auto write = [out](const QByteArray& bytes) {
        std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), out);
    };
    switch (a.format) {
    case LogArgs::Format::Json:
        eachRecord([&](const unitrecord::Record& r) { write(unitrecord::jsonLine(r)); });
        break;
    case LogArgs::Format::Csv:
        write(unitrecord::csvHeader());
        eachRecord([&](const unitrecord::Record& r) { write(unitrecord::csvRow(r)); });
        break;
    case LogArgs::Format::Table: {
        std::vector<int> widths = unitrecord::tableWidths();
        qint64 count = 0;
        eachRecord([&](const unitrecord::Record& r) {
            // Measures the escaped text, since escaping can lengthen a cell and the second pass
            // prints that form.
            unitrecord::widenTable(widths, shown(r));
            ++count;
        });
        // Also true when every line was skipped. Leaving by `break` rather than `return` still
        // closes the file and prints the notes on skipped lines.
        if (count == 0) {
            say(out, tr("No units in %1 yet: every upload adds one.").arg(path));
            break;
        }
        write(unitrecord::tableHeader(widths).toUtf8());
        eachRecord([&](const unitrecord::Record& r) {
            write(unitrecord::tableLine(shown(r), widths).toUtf8());
        });
        break;
    }
    }
    // Sends the records out before the notes go to `err`, so on a shared terminal the notes come
    // last.
    std::fflush(out);
    if (f.fd >= 0) ::close(f.fd);
    const QString notes = unitrecord::readNotes(counts);
    if (!notes.isEmpty()) say(err, "talvorin-cli: " + path + ": " + notes);
    return 0;
}

// Leaves time, result and detail for the caller, which sets them when the upload ends.
unitrecord::Record uploadRecord(const Args& a, const Target& target, const upload::Fields& f) {
    unitrecord::Record r;
    r.source = "cli";
    if (a.model) r.model = testcmd::modelName(*a.model);
    r.port = target.device.startsWith("COM") ? target.device : QString();
    r.device = target.path;
    const auto devices = discoverSerialDevices();
    if (const SerialDevice* d = portmap::findDevice(r.device, devices))
        r.adapter = QString::fromStdString(d->description);
    unitrecord::setFields(r, f);
    r.plan = a.planName;
    // Without a plan, unit and method are not taken from the arguments.
    if (!a.planName.isEmpty()) {
        r.unit = a.unit.value_or(QString());
        r.method = a.planMethod;
    }
    return r;
}

// `r.time` must already be set, because the day to search is parsed back from it. An upload that
// was not opened or was interrupted gets no same-day note but is still appended.
void recordUpload(const QString& recordPath, const unitrecord::Record& r, std::FILE* err) {
    if (r.result != "not opened" && r.result != "interrupted") {
        const QDateTime when = QDateTime::fromString(r.time, Qt::ISODate);
        // Must run before the append below, or the search would read this upload's own record too.
        const QString note = unitrecord::sameDayNote(
            unitrecord::readToday(recordPath, when).records, r.address, when);
        if (!note.isEmpty()) say(err, "talvorin-cli: " + note);
    }
    // A failed append is only reported; nothing is returned, so the exit status remains that of
    // the upload.
    const QString error = unitrecord::append(recordPath, r);
    if (!error.isEmpty())
        say(err, "talvorin-cli: " + tr("%1; the upload's result above stands").arg(error));
}

} // namespace cli
