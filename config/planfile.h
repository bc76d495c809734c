// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A site plan and its status read from their files, for talvorin-cli and for the window's
// reading thread: blocking reads, never on the window's thread. No widgets.
#include <QString>
#include <functional>
#include <vector>

#include "config/planstatus.h"
#include "config/siteplan.h"

namespace planfile {

// The largest plan read; a bigger file is no plan a spreadsheet saved.
constexpr qint64 kMaxPlanBytes = 16 * 1024 * 1024;

// The plan at `path`, named by its file name. A file that cannot be read (missing, a folder,
// a FIFO, too large) is a plan with that one problem.
siteplan::Plan read(const QString& path);

// The status of the plan's rows from the record at `path` (a missing record: every row
// pending), read a line at a time. `notes` gets what was skipped, `error` a record that could
// not be read at all. `keepGoing`, asked between chunks, stops the read early when false.
struct StatusRead {
    std::vector<planstatus::RowStatus> rows;
    QString notes;
    QString error;
    qint64 lines = 0;
};
// The same into `tally` (the records of the file added in file order); `rows` is left empty.
StatusRead readInto(planstatus::Tally& tally, const QString& recordPath,
                    const std::function<bool()>& keepGoing = {});
StatusRead readStatus(const siteplan::Plan& plan, const QString& recordPath,
                      const std::function<bool()>& keepGoing = {});

} // namespace planfile
