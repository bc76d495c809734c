// SPDX-License-Identifier: GPL-3.0-or-later
#include "config/siteplan.h"

#include <QCoreApplication>
#include <QHash>
#include <QStringDecoder>
#include <map>

#include "config/unitvalues.h"
#include "test/methods.h"

namespace siteplan {

namespace {

// Reads a site plan from CSV bytes and turns its rows into upload settings. parse decodes the
// text, splitRows cuts it into trimmed cells, the header row maps column names to cell positions,
// and the later rows are checked cell by cell into Row values. Problems are collected so that one
// pass can report several, and rows reach the plan only when there are none. Warnings don't block;
// they are held in English and translated, with a row index or -1 for the header. fields and
// methodText then give an accepted row in the form an upload uses.
QString tr(const char* english) {
    return QCoreApplication::translate("siteplan", english);
}

// One row of cells with its number. The number counts rows, so a line break inside a quoted cell
// doesn't shift the numbers of the rows below it.
struct CsvRow {
    int line = 0;
    QStringList cells;
};

// The separator the header row uses: the more frequent of ";" and "," outside quotes.
QChar separatorOf(const QString& text, qsizetype from) {
    int commas = 0, semicolons = 0;
    bool quoted = false;
    for (qsizetype i = from; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // A doubled quote flips the flag twice and so changes nothing, which makes a plain toggle
        // enough here.
        if (c == '"') quoted = !quoted;
        if (quoted) continue;
        if (c == '\n' || c == '\r') break;
        if (c == ',') ++commas;
        if (c == ';') ++semicolons;
    }
    // A tie, as in a header with a single column, gives the comma.
    return semicolons > commas ? QChar(';') : QChar(',');
}

// RFC 4180 as spreadsheets write it; a lone CR ends a row as CR LF does. False when a quoted
// field runs to the end of the text; `openedOn` is then the line where it began.
bool splitRows(const QString& text, std::vector<CsvRow>& rows, int& openedOn) {
    qsizetype i = 0;
    QChar sep = ',';
    // Excel's "sep=;" line names the separator.
    if (text.startsWith("sep=") && text.size() >= 5) {
        sep = text.at(4);
        i = 5;
        while (i < text.size() && (text.at(i) == '\r' || text.at(i) == '\n'))
            ++i;
    } else {
        sep = separatorOf(text, 0);
    }
    int line = 1;
    CsvRow row{line, {}};
    QString cell;
    bool quoted = false, wasQuoted = false;
    auto endCell = [&] {
        // Cells are trimmed whether quoted or not, so " 05 " is read as "05".
        row.cells << cell.trimmed();
        cell.clear();
        wasQuoted = false;
    };
    auto endRow = [&] {
        endCell();
        rows.push_back(std::move(row));
        // The old row was moved from, so it gets fresh contents before the next cell is added.
        row = CsvRow{++line, {}};
    };
    for (; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // Inside quotes separators and line breaks are text, a doubled quote stands for one quote
        // mark, and a single one ends the quoting.
        if (quoted) {
            // A line break in a cell is LF, whatever ends the file's rows.
            if (c == '\r' && i + 1 < text.size() && text.at(i + 1) == '\n') continue;
            if (c != '"')
                cell += c;
            else if (i + 1 < text.size() && text.at(i + 1) == '"')
                cell += text.at(++i);
            else
                quoted = false;
        } else if (c == '"' && !wasQuoted && cell.trimmed().isEmpty()) {
            // Quoting opens only at the start of a cell, and blanks before the quote are dropped;
            // in 5" pipe the mark is plain text. wasQuoted keeps a second quoted part from opening
            // in the same cell.
            cell.clear();
            quoted = wasQuoted = true;
            openedOn = row.line;
        } else if (c == sep) {
            endCell();
        } else if (c == '\r' || c == '\n') {
            // CR LF is one row end; taken as two, it would add an empty row and shift the numbers
            // after it.
            if (c == '\r' && i + 1 < text.size() && text.at(i + 1) == '\n') ++i;
            endRow();
        } else {
            cell += c;
        }
    }
    if (quoted) return false;
    // A last row without a line end is still added, while text that ends with a line break gives
    // no extra row.
    if (!cell.isEmpty() || !row.cells.isEmpty()) endRow();
    return true;
}

bool allEmpty(const QStringList& cells) {
    for (const QString& c : cells)
        if (!c.isEmpty()) return false;
    return true;
}

// "Alt Mode" and "alt-mode" both become "alt_mode", the form in which columns() lists the names.
QString normalName(const QString& header) {
    QString n = header.trimmed().toLower();
    n.replace(' ', '_');
    n.replace('-', '_');
    return n;
}

// "FIBER", "COMx", "RS485" of "BELTRO - FIBER Method"; the model itself for a model with one.
QString shortMethod(const QString& item) {
    if (!item.contains(" - ")) return item;
    QString s = item.section(" - ", 1);
    // 7 is the length of " Method" with its leading space.
    if (s.endsWith(" Method")) s.chop(7);
    return s;
}

QString modelOfMethod(const QString& item) {
    return item.section(" - ", 0, 0).trimmed();
}

// The method index for `text` on `model`; -1 when the model has no such method.
int methodIndex(testcmd::Model model, const QString& text, QStringList& known) {
    const QString name = testcmd::modelName(model);
    // The model's first method in the table is remembered as the answer for an empty cell.
    int first = -1;
    for (int k = 0; k < methods::kMethodCount; ++k) {
        const QString item = methods::methodTable()[static_cast<size_t>(k)].item;
        if (modelOfMethod(item) != name) continue;
        if (first < 0) first = k;
        // Collected for the error message. The list is complete only when nothing matched, since a
        // match returns at once.
        known << shortMethod(item);
        if (text.compare(item, Qt::CaseInsensitive) == 0 ||
            text.compare(shortMethod(item), Qt::CaseInsensitive) == 0)
            return k;
    }
    return text.isEmpty() ? first : -1;
}

// Three items give "A, B or C"; a single item stands alone, and an empty list gives an empty text.
QString orList(const QStringList& items) {
    if (items.size() < 2) return items.join("");
    return tr("%1 or %2").arg(items.mid(0, items.size() - 1).join(", "), items.last());
}

} // namespace

// parse looks cells up by column name, so the order here does not bind the order of columns in a
// plan.
const QStringList& columns() {
    static const QStringList c = {"unit",    "model",     "address",  "method", "baud", "parity",
                                  "timeout", "attention", "alt_mode", "line",   "note"};
    return c;
}

Plan parse(const QByteArray& bytes, const QString& name) {
    Plan plan;
    plan.name = name;
    QByteArray body = bytes;
    // The byte order mark is taken off so that it can't become part of the first column's name or
    // hide a leading "sep=".
    if (body.startsWith("\xEF\xBB\xBF")) body.remove(0, 3);
    QStringDecoder utf8(QStringConverter::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8.decode(body);
    // Text in another character set is refused, because replacement characters would otherwise end
    // up in unit names and notes.
    if (utf8.hasError()) {
        plan.problems << tr("%1 is not UTF-8 text: save it as \"CSV UTF-8\" (Excel) or with the "
                            "character set \"Unicode (UTF-8)\" (LibreOffice Calc)")
                             .arg(name);
        return plan;
    }
    std::vector<CsvRow> rows;
    int openedOn = 0;
    if (!splitRows(text, rows, openedOn)) {
        plan.problems << tr("%1 line %2: a quoted cell is not closed: a \" is missing")
                             .arg(name)
                             .arg(openedOn);
        return plan;
    }
    // Rows holding nothing but separators at the end are dropped before the test for an empty
    // plan.
    while (!rows.empty() && allEmpty(rows.back().cells))
        rows.pop_back();
    if (rows.empty() || allEmpty(rows.front().cells)) {
        plan.problems << tr("%1 is empty: its first row names the columns, unit, model and "
                            "address at least")
                             .arg(name);
        return plan;
    }

    // The header: which cell holds which column.
    const CsvRow& header = rows.front();
    const char* lineOf = QT_TRANSLATE_NOOP("siteplan", "%1 line %2");
    const QString at1 = tr(lineOf).arg(name).arg(header.line);
    const QString at1English = QString(lineOf).arg(name).arg(header.line);
    std::map<QString, int> column;
    for (int c = 0; c < header.cells.size(); ++c) {
        const QString n = normalName(header.cells[c]);
        // A blank heading gets no entry in the map, so the cells below it are not read.
        if (n.isEmpty()) continue;
        if (!columns().contains(n)) {
            const char* text =
                QT_TRANSLATE_NOOP("siteplan", "%1: the column \"%2\" is not one a plan has; it is "
                                              "left out");
            plan.warnings.push_back({-1, QString(text).arg(at1English, header.cells[c]),
                                     tr(text).arg(at1, header.cells[c])});
            continue;
        }
        if (column.count(n)) {
            plan.problems << tr("%1: the column %2 is there twice").arg(at1, n);
            continue;
        }
        column[n] = c;
    }
    for (const char* needed : {"unit", "model", "address"})
        if (!column.count(needed))
            plan.problems << tr("%1: no column %2; a plan needs the columns unit, model and "
                                "address")
                                 .arg(at1, needed);
    // Header problems end the work here: with a column missing or named twice, the cells can't be
    // assigned reliably, and a missing column would be reported again for each row.
    if (!plan.problems.isEmpty()) return plan;

    std::vector<Row> planned;
    QHash<QString, int> unitLine;
    for (size_t k = 1; k < rows.size(); ++k) {
        const CsvRow& csv = rows[k];
        if (allEmpty(csv.cells)) continue;
        const QString at = tr(lineOf).arg(name).arg(csv.line);
        // Blank cells past the header are accepted: with 5 names, a row of 7 cells passes when its
        // last two are empty.
        if (csv.cells.size() > header.cells.size() && !allEmpty(csv.cells.mid(header.cells.size())))
            plan.problems << tr("%1: %2 cells where the header names %3")
                                 .arg(at)
                                 .arg(csv.cells.size())
                                 .arg(header.cells.size());
        auto cell = [&](const char* col) {
            const auto it = column.find(col);
            // value() gives an empty text when the row is shorter than the header, so a missing
            // cell, an empty cell and an absent column look alike to the checks below.
            return it == column.end() ? QString() : csv.cells.value(it->second);
        };
        auto bad = [&](const char* col, const QString& value, const QString& why) {
            plan.problems << tr("%1, %2: %3 %4").arg(at, col, value, why);
        };
        auto missing = [&](const char* col) {
            plan.problems << tr("%1, %2: empty; every unit needs one").arg(at, col);
        };
        Row r;
        r.line = csv.line;
        r.unit = cell("unit");
        if (r.unit.isEmpty())
            missing("unit");
        else if (unitLine.contains(r.unit))
            bad("unit", r.unit,
                tr("is also on line %1; each unit is named once").arg(unitLine[r.unit]));
        else
            unitLine.insert(r.unit, r.line);

        const QString model = cell("model");
        const auto m = testcmd::parseModel(model);
        if (model.isEmpty())
            missing("model");
        else if (!m)
            bad("model", model, tr("is not VORDA, MERIDANT, BELTRO or QUORDA"));
        else
            r.model = *m;
        // Methods belong to a model, so with an unknown one there is nothing to look in, and the
        // row gets the model message alone.
        if (m) {
            QStringList known;
            r.method = methodIndex(*m, cell("method"), known);
            if (r.method < 0)
                bad("method", cell("method"),
                    tr("is not a method of a %1: %2").arg(testcmd::modelName(*m), orList(known)));
        }

        // The unitvalues checks return the reason for refusing a value, empty when they accept it,
        // and are handed the member of the row that takes the result.
        if (const QString v = cell("address"); v.isEmpty())
            missing("address");
        else if (const QString why = unitvalues::address(v, r.address); !why.isEmpty())
            bad("address", v, why);
        // From here on the cells are optional: an empty one leaves the default that Row itself
        // sets.
        if (const QString v = cell("baud"); !v.isEmpty())
            if (const QString why = unitvalues::storedBaud(v, r.baudIndex); !why.isEmpty())
                bad("baud", v, why);
        if (const QString v = cell("parity"); !v.isEmpty())
            if (const QString why = unitvalues::parity(v, r.parity); !why.isEmpty())
                bad("parity", v, why);
        if (const QString v = cell("timeout"); !v.isEmpty())
            if (const QString why = unitvalues::timeout(v, r.timeout); !why.isEmpty())
                bad("timeout", v, why);
        if (const QString v = cell("attention"); !v.isEmpty()) {
            // One character is the character; two hex digits its code ("00" for NUL).
            const QString why = v.size() == 2   ? unitvalues::attentionHex(v, r.attention)
                                : v.size() == 1 ? unitvalues::attentionChar(v, r.attention)
                                                : QString("x");
            if (!why.isEmpty())
                bad("attention", v,
                    v.size() == 1 ? why : tr("is neither one character nor two hex digits (2A)"));
        }
        if (const QString v = cell("alt_mode"); !v.isEmpty())
            if (const QString why = unitvalues::yesNo(v, r.altMode); !why.isEmpty())
                bad("alt_mode", v, why);
        r.busLine = cell("line");
        r.note = cell("note");
        // A row with problems is added as well; the test after the loop discards the whole list
        // then, so a plan is taken completely or not at all.
        planned.push_back(std::move(r));
    }
    if (planned.empty() && plan.problems.isEmpty())
        plan.problems << tr("%1 names no units: each row below the header is one").arg(name);
    if (!plan.problems.isEmpty()) return plan;
    plan.rows = std::move(planned);

    // One address twice on a line: a warning beside each of the rows.
    const bool byLine = column.count("line") > 0;
    std::map<std::pair<QString, QString>, std::vector<int>> sharing;
    for (int k = 0; k < int(plan.rows.size()); ++k) {
        const Row& r = plan.rows[static_cast<size_t>(k)];
        sharing[{byLine ? r.busLine : QString(), r.address}].push_back(k);
    }
    for (const auto& [key, rowsOf] : sharing) {
        if (rowsOf.size() < 2) continue;
        // Three rows with one address give three warnings, each naming the other two, so that a
        // row's own warning tells the full story.
        for (int k : rowsOf) {
            QStringList others, shownOthers;
            for (int o : rowsOf) {
                if (o == k) continue;
                const Row& other = plan.rows[static_cast<size_t>(o)];
                const char* named = QT_TRANSLATE_NOOP("siteplan", "%1 (line %2)");
                others << QString(named).arg(other.unit).arg(other.line);
                shownOthers << tr(named).arg(other.unit).arg(other.line);
            }
            const char* text =
                byLine ? QT_TRANSLATE_NOOP("siteplan",
                                           "address %1 is also given to %2, on the same line")
                       : QT_TRANSLATE_NOOP("siteplan", "address %1 is also given to %2");
            // The index k is what rowWarnings and shownRowWarnings later match against, so the
            // rows must keep their order after this.
            plan.warnings.push_back({k, QString(text).arg(key.second, others.join(", ")),
                                     tr(text).arg(key.second, shownOthers.join(", "))});
        }
    }
    return plan;
}

upload::Fields fields(const Row& r) {
    upload::Fields f;
    f.addr = r.address;
    // The rate index becomes a digit character, 3 giving '3', which holds for 0 to 9 only.
    f.baudCode = static_cast<char>('0' + r.baudIndex);
    f.parityCode = r.parity;
    f.timeOut = QString::number(r.timeout);
    f.atCh = r.attention;
    f.altMode = r.altMode;
    return f;
}

QString methodText(const Row& r) {
    // Needs a method index that was found; parse refuses a plan in which a row got -1.
    return methods::methodFor(r.method).item;
}

QString refusal(const Plan& plan) {
    return tr("%1 was not opened:").arg(plan.name) + "\n" + plan.problems.join("\n");
}

// Joins the English texts for one row, empty when it has none. Row -1 gives the warnings about the
// header.
QString rowWarnings(const Plan& plan, int row) {
    QStringList texts;
    for (const Warning& w : plan.warnings)
        if (w.row == row) texts << w.text;
    return texts.join("; ");
}

// The same selection with the translated texts, as the status table shows them.
QString shownRowWarnings(const Plan& plan, int row) {
    QStringList texts;
    for (const Warning& w : plan.warnings)
        if (w.row == row) texts << w.shown;
    return texts.join("; ");
}

} // namespace siteplan
