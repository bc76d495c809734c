// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where a site plan stands, from the record of units alone: each upload made for a plan's
// row carries the plan's file name and the row's unit, whoever made it (the window,
// talvorin-cli, another machine whose record was merged in). No other state is kept. Pure,
// no widgets, no files.
#include <QByteArray>
#include <QHash>
#include <QString>
#include <optional>
#include <vector>

#include "config/siteplan.h"
#include "config/unitrecord.h"

namespace planstatus {

enum class State {
    Pending,     // no upload recorded for the row
    Done,        // the last complete upload sent the plan's values, and none failed after it
    Failed,      // the last upload did not complete
    OtherValues, // the last complete upload sent other values than the plan's
};

struct RowStatus {
    State state = State::Pending;
    QString detail; // Failed: that upload's reason; OtherValues: what differs from the plan
    QString time;   // of the upload the status rests on, as recorded
    QString port;
    QString device;
    QString source;      // "window" or "cli"
    int uploads = 0;     // uploads recorded for the row, complete or not
    QString shownDetail; // `detail` in the user's language (a failure's reason as recorded)
};

// "pending", "done", "failed", "done with other values": the words the CSV and JSON hold.
QString stateText(State s);
// The same in the user's language.
QString shownStateText(State s);

// The status of each row of a plan, records given in any order: the latest upload by its
// recorded time counts, and of two with the same time the one later in the file (the larger
// `order`). An upload counts for a row when its `plan` is the plan's file name and its `unit`
// the row's unit; every other record is passed over.
class Tally {
public:
    explicit Tally(const siteplan::Plan& plan);
    void add(const unitrecord::Record& r, qint64 order);
    std::vector<RowStatus> result() const;

private:
    struct Upload {
        qint64 when = 0; // seconds since the epoch
        qint64 order = 0;
        unitrecord::Record record;
    };
    struct Seen {
        std::optional<Upload> last;
        std::optional<Upload> lastComplete;
        int count = 0;
    };
    const siteplan::Plan& plan_;
    QHash<QString, int> rowOf_;
    std::vector<Seen> seen_;
};

// The same for records in file order.
std::vector<RowStatus> status(const siteplan::Plan& plan,
                              const std::vector<unitrecord::Record>& records);

// What a complete upload sent that the row does not plan: "address 06 (plan 05), baud 19200
// (plan 9600)"; empty when it sent the plan's values. The model and method are compared when
// the record names them.
QString differences(const siteplan::Row& row, const unitrecord::Record& r);
// The same in the user's language.
QString shownDifferences(const siteplan::Row& row, const unitrecord::Record& r);

// "17 of 24 done, 1 failed, 1 with other values" (parts that are 0 left out), in the user's
// language.
QString summary(const std::vector<RowStatus>& rows);
// The first row after `after` (wrapping round, `after` itself last) that is pending or
// failed; -1 when every row is done. -1 as `after` starts at the first row.
int nextPending(const std::vector<RowStatus>& rows, int after);

// The hand-over document: the plan's rows with their status, time, port and device, as CSV
// with a header row.
QByteArray statusCsv(const siteplan::Plan& plan, const std::vector<RowStatus>& rows);
// One JSON object per row and line.
QByteArray statusJson(const siteplan::Plan& plan, const std::vector<RowStatus>& rows);
// A readable table in the user's language, columns padded in terminal cells; texts shown as
// printable.
QString statusTable(const siteplan::Plan& plan, const std::vector<RowStatus>& rows);

} // namespace planstatus
