// talvorin-cli: set up and check KOV units from a script, with the window's bytes and timing.
#include <QDateTime>
#include <QFileInfo>
#include <QStringList>
#include <csignal>
#include <cstdio>
#include <unistd.h>

#include "app/inifile.h"
#include "app/settingslocation.h"
#include "cli/cliargs.h"
#include "cli/clisettings.h"
#include "cli/logcommand.h"
#include "cli/portlist.h"
#include "cli/progress.h"
#include "cli/runner.h"
#include "serial/devicediscovery.h"

namespace {

volatile std::sig_atomic_t stopRequested = 0;

void onInterrupt(int) {
    stopRequested = 1;
}

void fail(const QString& message) {
    std::fprintf(stderr, "talvorin-cli: %s\n", message.toLocal8Bit().constData());
}

QString exeDir() {
    return QFileInfo(QFileInfo("/proc/self/exe").symLinkTarget()).absolutePath();
}

} // namespace

int main(int argc, char** argv) {
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    if (args.value(0) == "log") return cli::logMain(args.mid(1), exeDir(), stdout, stderr);
    const auto parsed = cli::parseArgs(args);
    if (const auto* message = std::get_if<QString>(&parsed)) {
        fail(*message);
        return 2;
    }
    const cli::Args& a = std::get<cli::Args>(parsed);
    if (a.help) {
        const bool overview = args.isEmpty() || args[0].startsWith("-") || args[0] == "help";
        std::fputs(cli::usage(overview ? std::nullopt : std::optional(a.command)).toLocal8Bit(),
                   stdout);
        return 0;
    }

    QString settings;
    if (a.settings) {
        settings = *a.settings;
        if (!QFileInfo(settings).isFile()) {
            fail("settings file " + settings + " does not exist");
            return 2;
        }
    } else {
        // The window's settings file: talvorin is installed beside this program.
        settings = settingsloc::settingsPath(settingsloc::lookAround(exeDir(), "talvorin"));
    }
    const IniFile ini(settings);
    const cli::Defaults defaults = cli::readDefaults(ini);
    const TCom::PortMap ports = cli::readPortMap(ini);

    if (a.command == cli::Command::Ports) {
        const auto devices = discoverSerialDevices();
        const auto map = cli::comMap(ports, devicePresent);
        const bool found = QFileInfo(settings).isFile();
        const QString text = a.json ? cli::portsJson(devices, map, settings, found) + "\n"
                                    : cli::portsText(devices, map, settings, found);
        std::fputs(text.toLocal8Bit().constData(), stdout);
        return 0;
    }

    // Ctrl+C and SIGTERM end a running job at its next wait, which closes the port.
    struct sigaction sa {};
    sa.sa_handler = onInterrupt;
    sigaction(SIGINT, &sa, nullptr);
    sigaction(SIGTERM, &sa, nullptr);

    cli::Runner runner(
        cli::resolveTarget(*a.device, ports), [] { return stopRequested != 0; },
        isatty(STDERR_FILENO) == 1);
    const QString model = a.model ? testcmd::modelName(*a.model) : QString();
    switch (a.command) {
    case cli::Command::Upload: {
        const cli::LineCodes line = cli::uploadLine(a, defaults);
        if (a.model == testcmd::Model::Meridant && line.baud != 4)
            std::fprintf(stderr,
                         "talvorin-cli: note: a MERIDANT in monitor mode listens at 9600; this "
                         "line runs at %s\n",
                         cli::lineText(line).toLocal8Bit().constData());
        const upload::Fields fields = cli::uploadFields(a, defaults);
        unitrecord::Record record =
            cli::uploadRecord(a, cli::resolveTarget(*a.device, ports), fields);
        runner.uploadEnded = [&](const QString& result, const QString& detail) {
            record.time = unitrecord::timeText(QDateTime::currentDateTime());
            record.result = result;
            record.detail = detail;
            cli::recordUpload(cli::recordPathFor(a.settings, exeDir()), record, stderr);
        };
        return runner.upload(fields, line);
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
