// SPDX-License-Identifier: GPL-3.0-or-later
// Site plans as spreadsheets save them: the rows read from LibreOffice Calc's and Excel's CSV,
// the refusals with their messages, and the warnings about shared addresses.
#include <gtest/gtest.h>

#include "config/siteplan.h"
#include "qtprinters.h"

namespace {

// A row as text, to compare with a literal: every value the upload would use.
QString shown(const siteplan::Row& r) {
    // Each arg call fills the lowest markers still left, so the calls must stay in marker order,
    // and a unit, address, line or note that itself held a percent sign and digit would be taken
    // for a marker by a later call. An empty attention is shown as NUL, which keeps it apart from
    // a missing column in the expected text.
    return QString("%1|%2|%3|%4|%5|%6|%7|%8|%9|%10|%11")
        .arg(r.line)
        .arg(r.unit, siteplan::methodText(r), r.address)
        .arg(r.baudIndex)
        .arg(QChar(r.parity))
        .arg(r.timeout)
        .arg(r.attention.isEmpty() ? "NUL" : r.attention, r.altMode ? "Y" : "N", r.busLine, r.note);
}

// Each expected row is written in the form shown() gives, so a change to its fields or their order
// means rewriting every literal here.
struct ReadCase {
    // Becomes the end of the generated test's name, so it must be unique within the suite and hold
    // only letters, digits or underscores.
    const char* name;
    // Raw bytes rather than a QString, so that byte-order marks, UTF-8 sequences and the different
    // line ends reach the parser unchanged.
    QByteArray bytes;
    QStringList rows;
};

class PlanReads : public ::testing::TestWithParam<ReadCase> {};

TEST_P(PlanReads, GivesTheRowsAsTheSpreadsheetHoldsThem) {
    const siteplan::Plan plan = siteplan::parse(GetParam().bytes, "site.csv");
    // Compared with an empty list instead of asking isEmpty(), so a failure prints the messages
    // the parser gave.
    EXPECT_EQ(plan.problems, QStringList());
    QStringList rows;
    // All rows go into one list, so the comparison below also catches a missing, extra or
    // reordered row.
    for (const auto& r : plan.rows)
        rows << shown(r);
    EXPECT_EQ(rows, GetParam().rows);
}

// Cells left out take defaults: baud index 2, parity N, timeout 100, attention * and alt mode N; a
// missing method follows the model, as RS485 for QUORDA and FIBER for BELTRO. The baud index
// counts from 0 through the rates in the order the refusal message lists them, so 19200 gives 4.
// In SepLineBlankRows the "sep=" line is not counted: the header is row 1, the blank row 2, and U1
// therefore 3.
INSTANTIATE_TEST_SUITE_P(
    Spreadsheets, PlanReads,
    ::testing::Values(
        // LibreOffice Calc, English locale: commas, LF, quotes only where needed.
        ReadCase{"CalcCommas",
                 "unit,model,address,baud\nRack A slot 1,QUORDA,05,19200\n"
                 "Rack A slot 2,beltro,0a,\n",
                 {"2|Rack A slot 1|QUORDA - RS485 Method|05|4|N|100|*|N||",
                  "3|Rack A slot 2|BELTRO - FIBER Method|0A|2|N|100|*|N||"}},
        // Excel "CSV UTF-8", German locale: byte-order mark, semicolons, CR LF, the columns
        // in another order and letter case, a separator, quotes and a line break in cells.
        ReadCase{"ExcelSemicolonsBomCrLf",
                 "\xEF\xBB\xBF"
                 "Note;Address;UNIT;Model;Method;Parity;Timeout;Attention;Alt_Mode;Line\r\n"
                 "\"Schrank 3; oben\";1F;\"Raum \"\"Nord\"\"\";QUORDA;COMx;y;250;#;Y;Bus 1\r\n"
                 "\"zwei\r\nZeilen\";20;Gr\xC3\xBC"
                 "n;MERIDANT;;N;0;00;n;Bus 1\r\n",
                 {"2|Raum \"Nord\"|QUORDA - COMx Method|1F|2|Y|250|#|Y|Bus 1|Schrank 3; oben",
                  "3|Gr\u00fcn|MERIDANT|20|2|N|0|NUL|N|Bus 1|zwei\nZeilen"}},
        // Excel's "sep=" line; blank rows (a spreadsheet's empty lines, trailing separators)
        // are passed over, and a lone CR ends a row.
        ReadCase{"SepLineBlankRows",
                 "sep=,\r\nunit,model,address,method,,\r\n,,,,,\r\nU1,VORDA,FF,VORDA,,\r"
                 "U2,QUORDA,3F,QUORDA - COMx Method,,\r\n,,,\r\n",
                 {"3|U1|VORDA|FF|2|N|100|*|N||", "4|U2|QUORDA - COMx Method|3F|2|N|100|*|N||"}},
        // A line break in a quoted cell keeps the next row on the spreadsheet's row number.
        ReadCase{"RowNumbersCountRows",
                 "unit,model,address,note\n\"a\nb\",BELTRO,01,\"x\n\ny\"\nlast,BELTRO,02,\n",
                 {"2|a\nb|BELTRO - FIBER Method|01|2|N|100|*|N||x\n\ny",
                  "3|last|BELTRO - FIBER Method|02|2|N|100|*|N||"}}),
    [](const auto& info) { return std::string(info.param.name); });

// The problems are compared as a whole list, so wording, order and number of messages all matter.
struct RefusalCase {
    const char* name;
    QByteArray bytes;
    QStringList problems;
};

class PlanRefusals : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(PlanRefusals, ListEveryProblemAndLoadNothing) {
    const siteplan::Plan plan = siteplan::parse(GetParam().bytes, "site.csv");
    EXPECT_EQ(plan.problems, GetParam().problems);
    EXPECT_TRUE(plan.rows.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Messages, PlanRefusals,
    ::testing::Values(
        RefusalCase{"EveryBadCell",
                    "unit;model;address;baud;parity;timeout;attention;alt_mode;method\n"
                    "ok;QUORDA;05;9600;N;100;*;N;\n"
                    "A;QUARDA;5;12345;E;65536;abc;J;\n"
                    "B;BELTRO;G1;9600;N;-1;\xE2\x82\xAC;N;RS485\n"
                    "ok;VORDA;07;;;;ZZ;;\n",
                    {"site.csv line 3, model: QUARDA is not VORDA, MERIDANT, BELTRO or QUORDA",
                     "site.csv line 3, address: 5 is not two hex digits (00 to FF)",
                     "site.csv line 3, baud: 12345 is not one the units store: 2400, 4800, 9600, "
                     "14400, 19200, 28800, 38400, 57600 or 115200",
                     "site.csv line 3, parity: E is not N (8 bit) or Y (9 bit)",
                     "site.csv line 3, timeout: 65536 is not a number of milliseconds from 0 to "
                     "65535",
                     "site.csv line 3, attention: abc is neither one character nor two hex digits "
                     "(2A)",
                     "site.csv line 3, alt_mode: J is not Y or N",
                     "site.csv line 4, method: RS485 is not a method of a BELTRO: FIBER or COMx",
                     "site.csv line 4, address: G1 is not two hex digits (00 to FF)",
                     "site.csv line 4, timeout: -1 is not a number of milliseconds from 0 to "
                     "65535",
                     "site.csv line 4, attention: \u20ac is outside Latin-1; the units take one "
                     "byte",
                     "site.csv line 5, unit: ok is also on line 2; each unit is named once",
                     "site.csv line 5, attention: ZZ is neither one character nor two hex digits "
                     "(2A)"}},
        RefusalCase{"EmptyNeededCellsAndExtraCells",
                    "unit,model,address,note\n,,\"\",left empty\nU,QUORDA,01,,extra\n",
                    {"site.csv line 2, unit: empty; every unit needs one",
                     "site.csv line 2, model: empty; every unit needs one",
                     "site.csv line 2, address: empty; every unit needs one",
                     "site.csv line 3: 5 cells where the header names 4"}},
        RefusalCase{"HeaderWithoutNeededColumns",
                    "Unit;Adress;Model;model\nU;01;QUORDA;QUORDA\n",
                    {"site.csv line 1: the column model is there twice",
                     "site.csv line 1: no column address; a plan needs the columns unit, model "
                     "and address"}},
        RefusalCase{"UnclosedQuote",
                    "unit,model,address\nU1,QUORDA,01\n\"U2,QUORDA,02\n",
                    {"site.csv line 3: a quoted cell is not closed: a \" is missing"}},
        RefusalCase{"NotUtf8",
                    "unit;model;address\nGr\xFCn;QUORDA;01\n",
                    {"site.csv is not UTF-8 text: save it as \"CSV UTF-8\" (Excel) or with the "
                     "character set \"Unicode (UTF-8)\" (LibreOffice Calc)"}},
        RefusalCase{"Empty",
                    "\xEF\xBB\xBF\r\n",
                    {"site.csv is empty: its first row names the columns, unit, model and "
                     "address at least"}},
        RefusalCase{"HeaderOnly",
                    "unit,model,address\r\n,,\r\n",
                    {"site.csv names no units: each row below the header is one"}}),
    [](const auto& info) { return std::string(info.param.name); });

// Shared addresses and unknown columns do not refuse a plan; they come back as text for a given
// row.
TEST(PlanWarnings, SharedAddressesOnOneLineAreNotedBesideEachRow) {
    const siteplan::Plan byLine = siteplan::parse("unit,model,address,line,room\n"
                                                  "A,QUORDA,05,bus 1,\n"
                                                  "B,QUORDA,05,bus 2,\n"
                                                  "C,BELTRO,05,bus 1,\n"
                                                  "D,BELTRO,06,bus 1,\n",
                                                  "site.csv");
    // Must hold before the calls below, which index into the rows: a refused plan has none.
    ASSERT_TRUE(byLine.problems.isEmpty());
    EXPECT_EQ(siteplan::rowWarnings(byLine, 0),
              "address 05 is also given to C (line 4), on the same line");
    // B also has address 05 but is alone on bus 2, so nothing is said.
    EXPECT_EQ(siteplan::rowWarnings(byLine, 1), "");
    // The clash is told from both sides, so each row's warning stands without the other's.
    EXPECT_EQ(siteplan::rowWarnings(byLine, 2),
              "address 05 is also given to A (line 2), on the same line");
    // Index -1 asks for the warnings about the header instead of a row.
    EXPECT_EQ(siteplan::rowWarnings(byLine, -1),
              "site.csv line 1: the column \"room\" is not one a plan has; it is left out");

    // Without a line column, the whole plan is one line.
    const siteplan::Plan whole = siteplan::parse(
        "unit,model,address\nA,QUORDA,05\nB,QUORDA,06\nC,VORDA,05\nD,VORDA,05\n", "p.csv");
    // Several sharers are joined in one message, and "on the same line" is dropped because the
    // plan has no line column.
    EXPECT_EQ(siteplan::rowWarnings(whole, 0),
              "address 05 is also given to C (line 4), D (line 5)");
    // Address 06 is given once, so the result is empty.
    EXPECT_EQ(siteplan::rowWarnings(whole, 1), "");
}

} // namespace
