// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// `talvorin-cli log`: the record of units set up, as a table, JSON lines or CSV; and what an
// upload of talvorin-cli adds to that record.
#include <QString>
#include <QStringList>
#include <cstdio>
#include <optional>
#include <variant>

#include "cli/cliargs.h"
#include "cli/runner.h"
#include "config/unitrecord.h"

namespace cli {

struct LogArgs {
    enum class Format { Table, Json, Csv } format = Format::Table;
    std::optional<QString> settings;
    bool help = false;
    bool version = false;
};
// The arguments after "log"; a bad one gives its message.
std::variant<LogArgs, QString> parseLogArgs(const QStringList& args);
QString logUsage();

// units.jsonl for the settings file `--settings` names, or for the window's own settings file
// when none is named (talvorin is installed in `exeDir`).
QString recordPathFor(const std::optional<QString>& settings, const QString& exeDir);

// Runs `log` with the arguments after "log": the record on `out`, what was skipped or could
// not be read on `err`. The exit status: 0, 1 when the file could not be read, 2 for bad
// arguments.
int logMain(const QStringList& args, const QString& exeDir, std::FILE* out, std::FILE* err);

// The record of an upload to `target` before its result is known: source "cli", the model
// (empty when not given), the port ("COM3", empty for a device path), the device opened, the
// adapter's description when discovery finds it, and the fields.
unitrecord::Record uploadRecord(const Args& a, const Target& target, const upload::Fields& f);
// Appends `r` to `recordPath`. On `err`: the note when the record already held a complete
// upload of the address that day, and "Unable to write to PATH" when the append failed.
void recordUpload(const QString& recordPath, const unitrecord::Record& r, std::FILE* err);

} // namespace cli
