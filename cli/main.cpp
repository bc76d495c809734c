// SPDX-License-Identifier: GPL-3.0-or-later
// talvorin-cli: set up and check KOV units from a script, with the window's bytes and timing.
#include <QCoreApplication>
#include <QDateTime>
#include <QStringList>
#include <clocale>
#include <csignal>
#include <cstdio>
#include <sys/stat.h>
#include <unistd.h>

#include "app/fsname.h"
#include "app/inifile.h"
#include "app/printable.h"
#include "app/settingslocation.h"
#include "app/signalexit.h"
#include "cli/cliargs.h"
#include "cli/clisettings.h"
#include "cli/logcommand.h"
#include "cli/plancommand.h"
#include "cli/portlist.h"
#include "cli/progress.h"
#include "cli/runner.h"
#include "config/planfile.h"
#include "i18n/language.h"
#include "serial/devicediscovery.h"
#include "serial/netline.h"

namespace {

volatile std::sig_atomic_t stopRequested = 0;

void onInterrupt(int sig) {
    stopRequested = sig;
}

void fail(const QString& message) {
    std::fprintf(stderr, "talvorin-cli: %s\n",
                 cli::argBytes(printable::escaped(message)).constData());
}

bool isRegularFile(const QByteArray& path) {
    struct stat st {};
    return ::stat(path.constData(), &st) == 0 && S_ISREG(st.st_mode);
}

QString exeDir() {
    return fsname::folderOf(fsname::executable());
}

} // namespace

int main(int argc, char** argv) {
    // The messages and the help in the user's language; numbers in what the program writes
    // keep their C form whatever the locale.
    QCoreApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    i18n::install(app, i18n::preferredLanguages(i18n::systemEnv()));
    // Output into a pipe whose reader has gone (a closed terminal takes `| tee` with it), or
    // past a file-size limit, fails as a write instead of ending the program before it has
    // closed the port.
    signalexit::ignoreWriteSignals();
    // Arguments as bytes: a path that is not UTF-8 still names its file.
    QStringList given;
    for (int i = 1; i < argc; ++i)
        given << cli::argText(QByteArray(argv[i]));
    const QStringList args = cli::helpWordAsOption(given);
    if (args.value(0) == "log") return cli::logMain(args.mid(1), exeDir(), stdout, stderr);
    if (args.value(0) == "plan") return cli::planMain(args.mid(1), exeDir(), stdout, stderr);
    const auto parsed = cli::parseArgs(args);
    if (const auto* message = std::get_if<QString>(&parsed)) {
        fail(*message);
        return 2;
    }
    cli::Args a = std::get<cli::Args>(parsed);
    if (a.version) {
        std::fputs(cli::versionText(), stdout);
        return 0;
    }
    if (a.help) {
        const bool overview = args.isEmpty() || args[0].startsWith("-") || args[0] == "help";
        std::fputs(cli::usage(overview ? std::nullopt : std::optional(a.command)).toUtf8(), stdout);
        return 0;
    }

    // An upload for a site plan's row takes its values from the plan.
    if (a.plan && !a.help && !a.version) {
        const siteplan::Plan plan = planfile::read(*a.plan);
        for (const QString& p : plan.problems)
            fail(p);
        if (!plan.problems.isEmpty()) return 2;
        if (const auto message =
                cli::applyPlan(a, plan, cli::recordPathFor(a.settings, exeDir()))) {
            fail(*message);
            return 2;
        }
        std::fprintf(
            stderr, "talvorin-cli: %s: %s\n", cli::argBytes(plan.name).constData(),
            cli::argBytes(printable::escaped(cli::planRowText(plan, *a.unit))).constData());
    }

    QByteArray settingsBytes;
    if (a.settings) {
        settingsBytes = cli::argBytes(*a.settings);
        // A FIFO, a folder, a device or a link loop is named as what it is; nothing is opened.
        if (const QString odd = inifile::notASettingsFile(cli::argText(settingsBytes));
            !odd.isEmpty()) {
            fail(odd);
            return 2;
        }
        if (!isRegularFile(settingsBytes)) {
            fail(QCoreApplication::translate("cli", "settings file %1 does not exist")
                     .arg(*a.settings));
            return 2;
        }
    } else {
        // The window's settings file: talvorin is installed beside this program.
        settingsBytes = fsname::toBytes(
            settingsloc::settingsPath(settingsloc::lookAround(exeDir(), "talvorin")));
    }
    const QString settingsShown = cli::argText(settingsBytes);
    IniFile ini(settingsShown);
    const cli::Defaults defaults = cli::readDefaults(ini);
    const TCom::PortMap ports = cli::readPortMap(ini);
    // A file that kept changing gave defaults where it may hold values (and COM names their
    // default devices where [PORTS] may map them elsewhere): nothing is opened on them.
    if (ini.readFailures() > 0) {
        fail(QCoreApplication::translate("cli",
                                         "%1; nothing was sent: try again when it is left alone")
                 .arg(ini.readFailure()));
        return 1;
    }

    if (a.command == cli::Command::Ports) {
        const auto devices = discoverSerialDevices();
        const auto map = cli::comMap(ports, devicePresent);
        const bool found = isRegularFile(settingsBytes);
        const QString text = a.json ? cli::portsJson(devices, map, settingsShown, found) + "\n"
                                    : cli::portsText(devices, map, settingsShown, found);
        std::fputs(cli::argBytes(a.json ? text : printable::escapedLines(text)).constData(),
                   stdout);
        return 0;
    }

    // Ctrl+C, SIGTERM and a closed terminal (SIGHUP) end a running job at its next wait,
    // which closes the port and removes its lock.
    struct sigaction sa {};
    sa.sa_handler = onInterrupt;
    for (int sig : {SIGINT, SIGTERM, SIGHUP})
        sigaction(sig, &sa, nullptr);
    // A connect or negotiation under way ends within a moment too.
    NetLine::setStopCheck([] { return stopRequested != 0; });

    cli::Runner runner(
        cli::resolveTarget(*a.device, ports), [] { return stopRequested != 0; },
        isatty(STDERR_FILENO) == 1);
    runner.stopSignal = [] { return static_cast<int>(stopRequested); };
    const QString model = a.model ? testcmd::modelName(*a.model) : QString();
    switch (a.command) {
    case cli::Command::Upload: {
        const cli::LineCodes line = cli::uploadLine(a, defaults);
        if (a.model == testcmd::Model::Meridant && line.baud != 4)
            std::fprintf(stderr, "talvorin-cli: %s\n",
                         QCoreApplication::translate(
                             "cli", "note: a MERIDANT in monitor mode listens at 9600; this "
                                    "line runs at %1")
                             .arg(cli::lineText(line))
                             .toUtf8()
                             .constData());
        const upload::Fields fields = cli::uploadFields(a, defaults);
        unitrecord::Record record =
            cli::uploadRecord(a, cli::resolveTarget(*a.device, ports), fields);
        runner.uploadEnded = [&](const QString& result, const QString& detail) {
            record.time = unitrecord::timeText(QDateTime::currentDateTime());
            record.result = result;
            record.detail = detail;
            cli::recordUpload(cli::recordPathFor(a.settings, exeDir()), record, stderr);
        };
        const int status = runner.upload(fields, line);
        if (status != 0) return status;
        try {
            cli::storeUploaded(ini, fields, unitrecord::timeText(QDateTime::currentDateTime()));
        } catch (const IniWriteError& e) {
            fail(QCoreApplication::translate(
                     "cli", "the unit took the setup, but %1 could not keep it as the stored "
                            "values (%2): give test and cycle --baud and --attention until it can")
                     .arg(settingsShown, fsname::fromBytes(e.what())));
            return 1;
        }
        return 0;
    }
    case cli::Command::Test:
        return runner.test(cli::testCommand(a, defaults), cli::testLine(a, defaults),
                           cli::testDescription(a));
    case cli::Command::Cycle:
        return runner.cycle([&](int port) { return cli::cycleCommand(a, defaults, port); },
                            testcmd::portCount(*a.model), a.rounds, cli::testLine(a, defaults),
                            model + " " + *a.addr);
    case cli::Command::Ports:
        break;
    }
    return 0;
}
