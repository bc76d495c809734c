// SPDX-License-Identifier: GPL-3.0-or-later
// talvorin-cli's command line: any arguments give either a one-line message or what main
// relies on (a device and address for every job, a model for tests and cycling), lines
// within the serial component's codes, test bytes for every port, and an upload that a unit
// (kovsim's decoder) stores as the options say. Input: the arguments, separated by NUL bytes.
#include <QString>
#include <QStringList>
#include <cstdint>
#include <string>

#include "cli/cliargs.h"
#include "cli/progress.h"
#include "cli/runner.h"
#include "config/upload.h"
#include "fuzzcheck.h"
#include "sim/kovdecoder.h"

namespace {

bool oneLine(const QString& s) {
    return !s.contains('\n') && !s.contains('\r');
}

void checkLine(const cli::LineCodes& l) {
    FUZZ_CHECK(l.baud <= 12 && l.dataBits <= 1 && l.stopBits <= 1);
    FUZZ_CHECK(!cli::lineText(l).isEmpty());
}

// The upload as a unit in programming mode reads it.
void checkUpload(const cli::Args& a, const cli::Defaults& d) {
    const upload::Fields f = cli::uploadFields(a, d);
    kov::Decoder unit(kov::Model::Vorda);
    const kov::Line line;
    for (int step = 0; step <= upload::LastStep; ++step)
        unit.feed(upload::stepBytes(step, f), 1000 + upload::stepTimeMs(step), line);
    unit.finish();
    bool stored = false;
    for (const kov::Event& e : unit.take()) {
        if (e.kind != kov::Event::Kind::Upload) continue;
        stored = true;
        FUZZ_CHECK(e.stored.address == a.addr->toInt(nullptr, 16));
        if (a.timeout) FUZZ_CHECK(e.stored.timeout == *a.timeout);
        if (a.parity) FUZZ_CHECK(e.stored.parity == *a.parity);
        if (a.altMode) FUZZ_CHECK((e.stored.altMode == 'Y') == *a.altMode);
    }
    FUZZ_CHECK(stored);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    QStringList args;
    size_t start = 0;
    for (size_t i = 0; i <= size; ++i) {
        if (i < size && data[i] != 0) continue;
        const QByteArray raw(reinterpret_cast<const char*>(data + start),
                             static_cast<qsizetype>(i - start));
        args << QString::fromLocal8Bit(raw);
        start = i + 1;
    }
    if (size == 0) args.clear();

    const auto parsed = cli::parseArgs(args);
    if (const auto* message = std::get_if<QString>(&parsed)) {
        FUZZ_CHECK(!message->isEmpty());
        // A message quotes what was given; it is one line unless an argument was not.
        FUZZ_CHECK(oneLine(*message));
        return 0;
    }
    const cli::Args& a = std::get<cli::Args>(parsed);
    if (a.help) {
        FUZZ_CHECK(!cli::usage(std::nullopt).isEmpty() && !cli::usage(a.command).isEmpty());
        return 0;
    }
    if (a.command == cli::Command::Ports) return 0;

    FUZZ_CHECK(a.device && a.addr);
    FUZZ_CHECK(!cli::resolveTarget(*a.device, {}).path.isEmpty());
    const cli::Defaults defaults;
    checkLine(cli::uploadLine(a, defaults));
    checkLine(cli::testLine(a, defaults));
    switch (a.command) {
    case cli::Command::Upload:
        checkUpload(a, defaults);
        break;
    case cli::Command::Test:
        FUZZ_CHECK(a.model);
        FUZZ_CHECK(!cli::testCommand(a, defaults).isEmpty());
        FUZZ_CHECK(!cli::testDescription(a).isEmpty());
        break;
    case cli::Command::Cycle:
        FUZZ_CHECK(a.model);
        for (int port = 0; port < testcmd::portCount(*a.model); ++port)
            FUZZ_CHECK(!cli::cycleCommand(a, defaults, port).isEmpty());
        break;
    case cli::Command::Ports:
        break;
    }
    return 0;
}
