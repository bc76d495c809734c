// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/plancommand.h"

#include <QCoreApplication>

#include "app/fsname.h"
#include "app/printable.h"
#include "cli/logcommand.h"
#include "config/planfile.h"
#include "config/unitvalues.h"

namespace cli {

namespace {
// Shows how far a site plan has come by the record of units, and prepares an upload of one of its
// rows. planMain runs in stages: parse the arguments, read the plan, read the record, print; a
// stage that fails says why on `err` and returns before the next begins. applyPlan picks a row,
// holds the options already given against it and only then copies the row into the Args. Both take
// row states from planfile::readStatus, so --next judges pending rows as the printed status does.
// No state is kept between calls.
QString tr(const char* english) {
    return QCoreApplication::translate("cli", english);
}

// Writes by size, so a zero byte in the data does not end the output. The flush keeps `out` and
// `err` in order when both go to the same place.
void put(std::FILE* f, const QByteArray& bytes) {
    std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), f);
    std::fflush(f);
}

// The newline is added after the escaping, so it goes out as a real line end.
void say(std::FILE* f, const QString& text) {
    put(f, fsname::toBytes(printable::escaped(text)) + "\n");
}
} // namespace

// Reads the arguments in one pass and stops at the first bad one, so a --help beside a bad
// argument does not rescue the call.
std::variant<PlanArgs, QString> parsePlanArgs(const QStringList& args) {
    PlanArgs a;
    bool formatGiven = false;
    for (int i = 0; i < args.size(); ++i) {
        const QString& arg = args[i];
        if (arg == "--help" || arg == "-h") {
            a.help = true;
        } else if (arg == "--version") {
            a.version = true;
        } else if (arg == "--json" || arg == "--csv") {
            // The flag counts options, not formats: "--json --json" is refused like "--json
            // --csv".
            if (formatGiven) return tr("plan takes one of --json and --csv");
            formatGiven = true;
            a.format = arg == "--json" ? PlanArgs::Format::Json : PlanArgs::Format::Csv;
        } else if (arg == "--settings" || arg.startsWith("--settings=")) {
            // Takes everything after the first '=', so "--settings=a=b.ini" names the file
            // "a=b.ini".
            QString value = arg.section('=', 1);
            if (!arg.contains('=')) {
                if (i + 1 >= args.size()) return tr("--settings needs a file");
                // The next argument is the value even if it starts with a dash; ++i keeps the loop
                // from reading it again as the plan file.
                value = args[++i];
            }
            // Catches "--settings=" and an empty next argument, so `settings`, once set, holds
            // some text.
            if (value.isEmpty()) return tr("--settings needs a file");
            a.settings = value;
        } else if (arg.startsWith("-") && arg != "-") {
            // A lone "-" is not taken for an option; it goes on to the branches for the file name.
            return tr("plan does not take %1: it takes FILE, --json, --csv and --settings FILE")
                .arg(arg);
        } else if (!a.file.isEmpty()) {
            return tr("plan takes one plan file, not %1 and %2").arg(a.file, arg);
        } else {
            a.file = arg;
        }
    }
    // An empty argument ends up here too, since it leaves `file` empty. Help and version need no
    // file.
    if (a.file.isEmpty() && !a.help && !a.version)
        return tr("plan needs the plan file: talvorin-cli plan site.csv");
    return a;
}

// The exit statuses are written out by hand here, so a change to planMain's returns or to
// kPlanNotDone must be repeated in this text.
QString planUsage() {
    return tr("Usage: talvorin-cli plan FILE [--json | --csv] [--settings FILE]\n"
              "Prints where the site plan FILE (CSV as a spreadsheet saves it) stands by the\n"
              "record of units: each row pending, done, failed or done with other values.\n"
              "  --json            one JSON object per row and line\n"
              "  --csv             CSV with a header row, the hand-over document\n"
              "  --settings FILE   the record beside FILE (default: the window's settings file's)\n"
              "Exit status: 0 every unit done, 3 some not done, 1 the plan or the record could\n"
              "not be read, 2 bad arguments or a plan with bad rows.\n");
}

int planMain(const QStringList& args, const QString& exeDir, std::FILE* out, std::FILE* err) {
    const auto parsed = parsePlanArgs(args);
    if (const auto* message = std::get_if<QString>(&parsed)) {
        say(err, "talvorin-cli: " + *message);
        return 2;
    }
    const PlanArgs& a = std::get<PlanArgs>(parsed);
    // Version is tested first and wins when --help is given as well.
    if (a.version) {
        put(out, versionText());
        return 0;
    }
    if (a.help) {
        put(out, planUsage().toLocal8Bit());
        return 0;
    }
    const siteplan::Plan plan = planfile::read(a.file);
    // One problem is enough to stop before the record is looked at; all of them are printed first,
    // so the user can mend the plan in one go.
    if (!plan.problems.isEmpty()) {
        for (const QString& p : plan.problems)
            say(err, "talvorin-cli: " + p);
        return plan.unreadable ? 1 : 2;
    }
    const QString recordPath = recordPathFor(a.settings, exeDir);
    const planfile::StatusRead status = planfile::readStatus(plan, recordPath);
    if (!status.error.isEmpty()) {
        say(err, "talvorin-cli: " + status.error);
        return 1;
    }
    switch (a.format) {
    case PlanArgs::Format::Json:
        put(out, planstatus::statusJson(plan, status.rows));
        break;
    case PlanArgs::Format::Csv:
        put(out, planstatus::statusCsv(plan, status.rows));
        break;
    case PlanArgs::Format::Table:
        put(out, fsname::toBytes(planstatus::statusTable(plan, status.rows)));
        // Only warnings without a row index are noted here, and only beside the table; the JSON
        // and CSV formats print none of them from here.
        for (const siteplan::Warning& w : plan.warnings)
            if (w.row < 0) say(err, "talvorin-cli: " + tr("note: %1").arg(w.shown));
        break;
    }
    // Notes go to `err` and leave the exit status alone, so `out` stays parseable.
    if (!status.notes.isEmpty()) say(err, "talvorin-cli: " + recordPath + ": " + status.notes);
    // A single row in another state than Done decides the status; pending and failed are not told
    // apart.
    for (const planstatus::RowStatus& s : status.rows)
        if (s.state != planstatus::State::Done) return kPlanNotDone;
    return 0;
}

// Needs `a.unit` set whenever `a.next` is false, as it is dereferenced unchecked. `a` is written
// only after the last refusal, so a returned message means it is unchanged.
std::optional<QString> applyPlan(Args& a, const siteplan::Plan& plan, const QString& recordPath) {
    int row = -1;
    if (a.next) {
        const planfile::StatusRead status = planfile::readStatus(plan, recordPath);
        // Without a readable record nobody can tell which rows are pending, so --next gives up
        // rather than guess a row.
        if (!status.error.isEmpty()) return status.error;
        row = planstatus::nextPending(status.rows, -1);
        if (row < 0)
            return tr("no unit of %1 is pending or failed: nothing to send (talvorin-cli plan %1 "
                      "shows each)")
                .arg(plan.name);
    } else {
        for (int k = 0; k < int(plan.rows.size()); ++k)
            if (plan.rows[static_cast<size_t>(k)].unit == *a.unit) row = k;
        if (row < 0) return tr("no unit \"%1\" in %2").arg(*a.unit, plan.name);
    }
    const siteplan::Row& r = plan.rows[static_cast<size_t>(row)];
    const upload::Fields f = siteplan::fields(r);
    const QString where = tr("%1 (%2 line %3)").arg(r.unit, plan.name).arg(r.line);
    // Compares texts, so both sides must be formatted alike; the numeric callers below run the
    // given and the planned value through the same function. `what` is only marked for translation
    // by the callers and translated here.
    auto contradicts = [&](const char* option, const QString& given, const char* what,
                           const QString& planned) -> std::optional<QString> {
        if (given == planned) return std::nullopt;
        return tr("%1 %2 contradicts the plan: %3 has %4 %5")
            .arg(option, given, where, tr(what), planned);
    };
    // Shows the code as two hex digits: "A" gives "41", a line feed "0A". Empty gives "00", so an
    // option given as empty agrees with a row that has no attention character.
    auto attention = [](const QString& atCh) {
        return atCh.isEmpty()
                   ? QString("00")
                   : QString("%1")
                         .arg(static_cast<unsigned>(atCh.at(0).unicode()), 2, 16, QChar('0'))
                         .toUpper();
    };
    std::optional<QString> refused;
    // Keeps the first refusal only, so the order of the checks below decides which contradiction
    // the user reads.
    auto check = [&](std::optional<QString> m) {
        if (m && !refused) refused = m;
    };
    if (a.model)
        check(contradicts("--model", testcmd::modelName(*a.model),
                          QT_TRANSLATE_NOOP("cli", "model"), testcmd::modelName(r.model)));
    if (a.addr)
        check(contradicts("--addr", *a.addr, QT_TRANSLATE_NOOP("cli", "address"), r.address));
    if (a.baudIndex)
        check(contradicts("--baud", unitvalues::storedRateText(*a.baudIndex),
                          QT_TRANSLATE_NOOP("cli", "baud rate"),
                          unitvalues::storedRateText(r.baudIndex)));
    if (a.parity)
        check(contradicts("--parity", QString(QChar(*a.parity)), QT_TRANSLATE_NOOP("cli", "parity"),
                          QString(QChar(r.parity))));
    if (a.timeout)
        check(contradicts("--timeout", QString::number(*a.timeout),
                          QT_TRANSLATE_NOOP("cli", "time-out"), QString::number(r.timeout)));
    if (a.atCh)
        check(contradicts("--attention", attention(*a.atCh),
                          QT_TRANSLATE_NOOP("cli", "attention code"), attention(r.attention)));
    if (a.altMode)
        check(contradicts("--alt-mode", *a.altMode ? "Y" : "N",
                          QT_TRANSLATE_NOOP("cli", "alternate mode"), r.altMode ? "Y" : "N"));
    if (refused) return refused;
    // From here on nothing contradicts the row, so overwriting the options that were given changes
    // none of their meanings and fills in the rest.
    a.model = r.model;
    // Taken from the upload fields, whereas the check above compared with the row's own address
    // text.
    a.addr = f.addr;
    a.baudIndex = r.baudIndex;
    a.parity = r.parity;
    a.timeout = r.timeout;
    a.atCh = r.attention;
    a.altMode = r.altMode;
    a.unit = r.unit;
    a.planName = plan.name;
    a.planMethod = siteplan::methodText(r);
    return std::nullopt;
}

// The position counts rows from 1 while the line is the one stored with the row, so the two
// numbers can differ. A unit that is not in the plan comes back as its bare name.
QString planRowText(const siteplan::Plan& plan, const QString& unit) {
    for (size_t k = 0; k < plan.rows.size(); ++k)
        if (plan.rows[k].unit == unit)
            return tr("%1 - %2 of %3 (line %4)")
                .arg(unit)
                .arg(k + 1)
                .arg(plan.rows.size())
                .arg(plan.rows[k].line);
    return unit;
}

} // namespace cli
