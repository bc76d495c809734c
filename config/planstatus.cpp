// SPDX-License-Identifier: GPL-3.0-or-later
#include "config/planstatus.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>

#include "app/printable.h"
#include "config/unitvalues.h"

namespace planstatus {

namespace {

// Works out how far each row of a plan has come from the upload records, and writes the result as
// CSV, JSON or a padded table. Records go one by one into a Tally, which finds the row by unit
// name and keeps the latest upload and the latest complete one; result() then compares a complete
// upload with the plan to tell done from other values. The status vectors stand in plan row order,
// and the writers pair them with plan.rows by index. English wording goes to CSV and JSON,
// translated wording to the table and the summary.
QString tr(const char* english) {
    return QCoreApplication::translate("planstatus", english);
}

// `english` as it stands, or in the user's language when `shown`.
QString say(const char* english, bool shown) {
    return shown ? tr(english) : QString(english);
}

// The words are only marked for translation here, so stateText can write them into files as they
// are and shownStateText can look them up. The empty string is for a value outside the enum.
const char* stateSource(State s) {
    switch (s) {
    case State::Pending:
        return QT_TRANSLATE_NOOP("planstatus", "pending");
    case State::Done:
        return QT_TRANSLATE_NOOP("planstatus", "done");
    case State::Failed:
        return QT_TRANSLATE_NOOP("planstatus", "failed");
    case State::OtherValues:
        return QT_TRANSLATE_NOOP("planstatus", "done with other values");
    }
    return "";
}

// The row is first turned into a record through setFields, so both sides hold their values in
// record form and can be compared field by field. The shown flag changes only the wording, so the
// English and the translated list are empty for the same input.
QString differencesIn(const siteplan::Row& row, const unitrecord::Record& r, bool shown) {
    unitrecord::Record planned;
    unitrecord::setFields(planned, siteplan::fields(row));
    planned.model = testcmd::modelName(row.model);
    planned.method = siteplan::methodText(row);
    QStringList out;
    // The three texts go into one arg call, which fills the places in a single pass, so a percent
    // sign in a recorded value isn't taken for a place mark.
    auto compare = [&](const char* what, const QString& sent, const QString& meant) {
        if (sent != meant)
            out << say(QT_TRANSLATE_NOOP("planstatus", "%1 %2 (plan %3)"), shown)
                       .arg(say(what, shown), sent, meant);
    };
    if (!r.model.isEmpty())
        compare(QT_TRANSLATE_NOOP("planstatus", "model"), r.model, planned.model);
    if (!r.method.isEmpty())
        compare(QT_TRANSLATE_NOOP("planstatus", "method"), r.method, planned.method);
    compare(QT_TRANSLATE_NOOP("planstatus", "address"), r.address, planned.address);
    compare(QT_TRANSLATE_NOOP("planstatus", "baud"), QString::number(r.baud),
            QString::number(planned.baud));
    compare(QT_TRANSLATE_NOOP("planstatus", "parity"), r.parity, planned.parity);
    compare(QT_TRANSLATE_NOOP("planstatus", "time-out"), QString::number(r.timeout),
            QString::number(planned.timeout));
    compare(QT_TRANSLATE_NOOP("planstatus", "attention"), r.attention, planned.attention);
    compare(QT_TRANSLATE_NOOP("planstatus", "alt mode"), r.altMode, planned.altMode);
    return out.join(", ");
}

} // namespace

QString stateText(State s) {
    return stateSource(s);
}

QString shownStateText(State s) {
    return tr(stateSource(s));
}

// Keeps a reference to the plan, which must outlive the tally and keep its rows as they are,
// because the numbers in rowOf_ index both plan_.rows and seen_. Were a unit listed twice, the
// later row would get its uploads.
Tally::Tally(const siteplan::Plan& plan) : plan_(plan), seen_(plan.rows.size()) {
    for (int k = 0; k < int(plan.rows.size()); ++k)
        rowOf_.insert(plan.rows[static_cast<size_t>(k)].unit, k);
}

void Tally::add(const unitrecord::Record& r, qint64 order) {
    if (r.plan != plan_.name || r.unit.isEmpty()) return;
    const auto it = rowOf_.constFind(r.unit);
    if (it == rowOf_.constEnd()) return;
    Seen& s = seen_[static_cast<size_t>(*it)];
    ++s.count;
    const QDateTime t = unitrecord::localTime(r.time);
    // A time that can't be read counts as 0, the start of the epoch, so such an upload loses to
    // one with a later time, and order decides between two of them.
    const qint64 when = t.isValid() ? t.toSecsSinceEpoch() : 0;
    auto isLater = [&](const std::optional<Upload>& than) {
        return !than || when > than->when || (when == than->when && order > than->order);
    };
    // With a complete upload at time 100 and a failed one at 200, last ends as the failed one and
    // lastComplete as the complete one, whichever is added first.
    if (isLater(s.last)) s.last = Upload{when, order, r};
    if (r.result == "complete" && isLater(s.lastComplete)) s.lastComplete = Upload{when, order, r};
}

std::vector<RowStatus> Tally::result() const {
    std::vector<RowStatus> out(seen_.size());
    for (size_t k = 0; k < seen_.size(); ++k) {
        const Seen& s = seen_[k];
        RowStatus& st = out[k];
        st.uploads = s.count;
        // A row without uploads keeps the defaults of RowStatus: pending, with empty texts.
        if (!s.last) continue;
        const unitrecord::Record* basis = &s.last->record;
        // The latest upload decides alone, so a failure after a complete upload turns the row back
        // to failed.
        if (s.last->record.result != "complete") {
            st.state = State::Failed;
            // When no reason was recorded the result word takes its place.
            st.detail = basis->detail.isEmpty() ? basis->result : basis->detail;
            st.shownDetail = st.detail;
        } else {
            // The latest upload of all is complete in this branch, so lastComplete is set and
            // holds that same upload.
            basis = &s.lastComplete->record;
            st.detail = differences(plan_.rows[k], *basis);
            st.shownDetail = shownDifferences(plan_.rows[k], *basis);
            st.state = st.detail.isEmpty() ? State::Done : State::OtherValues;
        }
        st.time = basis->time;
        st.port = basis->port;
        st.device = basis->device;
        st.source = basis->source;
    }
    return out;
}

std::vector<RowStatus> status(const siteplan::Plan& plan,
                              const std::vector<unitrecord::Record>& records) {
    Tally tally(plan);
    // The index serves as the order, so of two records with the same time the one further on in
    // the vector counts.
    for (size_t k = 0; k < records.size(); ++k)
        tally.add(records[k], static_cast<qint64>(k));
    return tally.result();
}

QString differences(const siteplan::Row& row, const unitrecord::Record& r) {
    return differencesIn(row, r, false);
}

QString shownDifferences(const siteplan::Row& row, const unitrecord::Record& r) {
    return differencesIn(row, r, true);
}

QString summary(const std::vector<RowStatus>& rows) {
    int done = 0, failed = 0, other = 0;
    for (const RowStatus& r : rows) {
        done += r.state == State::Done;
        failed += r.state == State::Failed;
        other += r.state == State::OtherValues;
    }
    // Pending rows are not named; they are what remains of the total after the counts given.
    QString text = tr("%1 of %2 done").arg(done).arg(rows.size());
    if (failed) text += tr(", %1 failed").arg(failed);
    if (other) text += tr(", %1 with other values").arg(other);
    return text;
}

int nextPending(const std::vector<RowStatus>& rows, int after) {
    const int n = int(rows.size());
    for (int step = 1; step <= n; ++step) {
        // With 4 rows and after at 2 the rows are tried as 3, 0, 1, 2; with after at -1 as 0, 1,
        // 2, 3. Lower values count as -1, which keeps the index from going negative. With no rows
        // the loop doesn't run, so there is no division by 0. Rows done with other values are
        // passed over.
        const int k = ((after < 0 ? -1 : after) + step) % n;
        const State s = rows[static_cast<size_t>(k)].state;
        if (s == State::Pending || s == State::Failed) return k;
    }
    return -1;
}

namespace {

// The plan's own cells as text. The CSV header line and the keys in statusJson rely on this order,
// so a column added or moved here has to change in both. An empty attention is written as "00",
// and "*" as "2A".
QStringList rowCells(const siteplan::Row& row) {
    return {row.unit,
            testcmd::modelName(row.model),
            siteplan::methodText(row),
            row.address,
            unitvalues::storedRateText(row.baudIndex),
            QString(QChar(row.parity)),
            QString::number(row.timeout),
            row.attention.isEmpty()
                ? "00"
                : QString("%1")
                      .arg(static_cast<unsigned>(row.attention.at(0).unicode()), 2, 16, QChar('0'))
                      .toUpper(),
            row.altMode ? "Y" : "N",
            row.busLine,
            row.note};
}

} // namespace

QByteArray statusCsv(const siteplan::Plan& plan, const std::vector<RowStatus>& rows) {
    QByteArray out = "unit,model,method,address,baud,parity,timeout,attention,alt_mode,line,note,"
                     "status,detail,time,port,device\n";
    // The loop ends with the shorter of the two lists, so neither is read past its end when their
    // sizes differ.
    for (size_t k = 0; k < plan.rows.size() && k < rows.size(); ++k) {
        const RowStatus& s = rows[k];
        QStringList cells = rowCells(plan.rows[k]);
        // These follow the order of the last five names in the header line.
        cells << stateText(s.state) << s.detail << s.time << s.port << s.device;
        for (int c = 0; c < cells.size(); ++c)
            out += (c ? "," : "") + unitrecord::csvCell(cells[c]);
        out += '\n';
    }
    return out;
}

QByteArray statusJson(const siteplan::Plan& plan, const std::vector<RowStatus>& rows) {
    static const QStringList keys = {"unit",     "model",  "method",  "address",
                                     "baud",     "parity", "timeout", "attention",
                                     "alt_mode", "line",   "note"};
    QByteArray out;
    for (size_t k = 0; k < plan.rows.size() && k < rows.size(); ++k) {
        const RowStatus& s = rows[k];
        const QStringList cells = rowCells(plan.rows[k]);
        QJsonObject o;
        // The line number in the plan, not the index. It and uploads are JSON numbers, while the
        // plan's cells are strings, baud and timeout included.
        o.insert("row", plan.rows[k].line);
        for (int c = 0; c < keys.size(); ++c)
            o.insert(keys[c], cells[c]);
        o.insert("status", stateText(s.state));
        o.insert("detail", s.detail);
        o.insert("time", s.time);
        o.insert("port", s.port);
        o.insert("device", s.device);
        o.insert("uploads", s.uploads);
        o.insert("warning", siteplan::rowWarnings(plan, int(k)));
        // Compact output has no line breaks of its own, so a consumer can split the text at line
        // ends and parse each piece.
        out += QJsonDocument(o).toJson(QJsonDocument::Compact) + '\n';
    }
    return out;
}

QString statusTable(const siteplan::Plan& plan, const std::vector<RowStatus>& rows) {
    std::vector<QStringList> table;
    table.push_back({tr("Line"), tr("Unit"), tr("Model"), tr("Address"), tr("Status"), tr("Time"),
                     tr("Port"), tr("Detail")});
    for (size_t k = 0; k < plan.rows.size() && k < rows.size(); ++k) {
        const siteplan::Row& r = plan.rows[k];
        const RowStatus& s = rows[k];
        QString detail = s.shownDetail;
        const QString warning = siteplan::shownRowWarnings(plan, int(k));
        // A failure's reason and a plan warning can both apply to a row; they share the last
        // column.
        if (!warning.isEmpty()) detail += (detail.isEmpty() ? "" : "; ") + warning;
        QStringList cells = {QString::number(r.line),
                             r.unit,
                             testcmd::modelName(r.model),
                             r.address,
                             shownStateText(s.state),
                             s.time,
                             s.port,
                             detail};
        // Escaping comes before the widths are measured, since an escaped text can take more cells
        // than the raw one.
        for (QString& c : cells)
            c = printable::escaped(c);
        table.push_back(cells);
    }
    // One entry for each heading. A new column needs a larger count here, because the loop below
    // indexes width by cell number.
    std::vector<int> width(8, 0);
    for (const QStringList& row : table)
        for (int c = 0; c < row.size(); ++c)
            width[static_cast<size_t>(c)] =
                std::max(width[static_cast<size_t>(c)], printable::cells(row[c]));
    QString out;
    for (const QStringList& row : table) {
        QString line;
        for (int c = 0; c < row.size(); ++c) {
            line += row[c];
            // Padding fills up to the column's width plus 2: in a column 6 wide, a text of 3 cells
            // gets 5 spaces. The last column gets none.
            if (c + 1 < row.size())
                line += QString(
                    std::max(0, width[static_cast<size_t>(c)] + 2 - printable::cells(row[c])),
                    QChar(' '));
        }
        // Trimming takes off the padding that would end the line when the detail is empty.
        out += line.trimmed() + '\n';
    }
    return out + summary(rows) + '\n';
}

} // namespace planstatus
