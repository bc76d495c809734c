// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// `talvorin-cli plan FILE`: where a site plan stands, from the record of units, as a table,
// JSON lines or CSV; and the plan's row an upload with --plan sends.
#include <QString>
#include <QStringList>
#include <cstdio>
#include <optional>
#include <variant>

#include "cli/cliargs.h"
#include "config/siteplan.h"

namespace cli {

// The exit status of `plan` when the plan was read but not every unit is done.
constexpr int kPlanNotDone = 3;

struct PlanArgs {
    enum class Format { Table, Json, Csv } format = Format::Table;
    QString file;
    std::optional<QString> settings;
    bool help = false;
    bool version = false;
};
// The arguments after "plan"; a bad one gives its message.
std::variant<PlanArgs, QString> parsePlanArgs(const QStringList& args);
QString planUsage();

// Runs `plan` with the arguments after "plan": the status on `out`, refusals and notes on
// `err`. The exit status: 0 every unit done, kPlanNotDone some not, 1 the plan or the record
// could not be read, 2 bad arguments or a plan refused.
int planMain(const QStringList& args, const QString& exeDir, std::FILE* out, std::FILE* err);

// The row an upload with --plan sends: --unit's, or with --next the first pending or failed
// one by the record at `recordPath`. Its values fill in `a`; an option given that differs
// from the row's value is refused, naming both. The message, or nothing when `a` is ready.
std::optional<QString> applyPlan(Args& a, const siteplan::Plan& plan, const QString& recordPath);

// "Rack B slot 2 - 3 of 24 (line 4)": the row of `unit` as an upload names it.
QString planRowText(const siteplan::Plan& plan, const QString& unit);

} // namespace cli
