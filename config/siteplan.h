// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A site plan: the units a site needs, one row each, as a spreadsheet saves them as CSV
// (LibreOffice Calc, Excel's "CSV UTF-8"): UTF-8 with or without a byte-order mark, commas or
// semicolons, quoted fields holding separators, quotes and line breaks, CR LF or LF. The first
// row names the columns in any order and letter case. Pure, no widgets, no files.
//
// Lines are the spreadsheet's rows, the header being line 1: a row whose quoted field holds a
// line break is still one line, so the number is the one the spreadsheet shows.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <vector>

#include "config/upload.h"
#include "test/testcommands.h"

namespace siteplan {

// One planned unit. Values left out of the plan hold the wizard's defaults as it first opens
// (the first method of the model, 9600 baud, parity N, time-out 100, attention "*", alternate
// mode off), never whatever was typed last, so a plan means the same on every machine.
struct Row {
    int line = 0; // the row in the spreadsheet, the header being 1
    QString unit; // the label, unique in the plan
    testcmd::Model model = testcmd::Model::Quorda;
    int method = 0;    // index into methods::methodTable()
    QString address;   // two upper-case hex digits
    int baudIndex = 2; // 0 (2400) .. 8 (115200)
    char parity = 'N';
    int timeout = 100;
    QString attention = "*"; // the character; empty for NUL
    bool altMode = false;
    QString busLine; // the `line` column: the serial line or bus the unit sits on
    QString note;
};

// A note beside a row (`row` indexes Plan::rows), or about the whole plan (`row` -1).
struct Warning {
    int row = -1;
    QString text;  // in English, as the JSON output holds it
    QString shown; // in the user's language
};

struct Plan {
    QString name;            // the file name messages start with, "site.csv"
    std::vector<Row> rows;   // empty whenever problems is not
    QStringList problems;    // each bad cell or row, "site.csv line 7, baud: ..."; refuses the plan
                             // (in the user's language)
    bool unreadable = false; // the file could not be read at all
    std::vector<Warning> warnings;
};

// The plan in `bytes`, named `name` in messages. Every problem is listed, in the order of the
// file; any problem refuses the whole plan (no rows). Rows whose cells are all empty are
// passed over. Two units with one address on the same `line` (in the whole plan when it has
// no `line` column) are a warning beside each of them.
Plan parse(const QByteArray& bytes, const QString& name);

// The columns a plan may have, as the header names them.
const QStringList& columns();

// The wizard's fields for a row.
upload::Fields fields(const Row& r);
// The method's selector text, "QUORDA - RS485 Method".
QString methodText(const Row& r);
// The refusal as one text: "site.csv was not opened: " and the problems, one a line.
QString refusal(const Plan& plan);
// The warnings beside row `row` (an index into rows), joined by "; ".
QString rowWarnings(const Plan& plan, int row);
// The same in the user's language.
QString shownRowWarnings(const Plan& plan, int row);

} // namespace siteplan
