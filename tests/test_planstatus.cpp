// SPDX-License-Identifier: GPL-3.0-or-later
// A plan's status from the record alone: uploads of the window and of talvorin-cli, a record
// read again after a restart or merged from another machine, other values, failed uploads,
// repeated uploads; the summary, the next pending row and the hand-over CSV; the table in the
// user's language while the JSON and CSV stay English.
#include <QCoreApplication>
#include <gtest/gtest.h>

#include "config/planstatus.h"
#include "i18n/language.h"
#include "qtprinters.h"

namespace {

using unitrecord::Record;

const QByteArray kPlan = "unit;model;address;baud;method\n"
                         "R1;QUORDA;05;19200;\n"
                         "R2;BELTRO;06;;COMx\n"
                         "R3;VORDA;07;;\n"
                         "R4;MERIDANT;01;;\n";

// An upload for `unit` of site.csv with the plan's values of R1 unless changed.
Record upload(const char* time, const char* unit, const char* result = "complete") {
    Record r;
    r.time = time;
    r.source = "window";
    r.model = "QUORDA";
    r.method = "QUORDA - RS485 Method";
    r.port = "COM1";
    r.device = "/dev/ttyUSB0";
    r.address = "05";
    r.baud = 19200;
    r.parity = "N";
    r.timeout = 100;
    r.attention = "2A";
    r.altMode = "N";
    r.result = result;
    r.plan = "site.csv";
    r.unit = unit;
    return r;
}

Record asR2(Record r) {
    r.model = "BELTRO";
    r.method = "BELTRO - COMx Method";
    r.address = "06";
    r.baud = 9600;
    return r;
}

// Each row as "state | detail | time | uploads".
QStringList shown(const std::vector<planstatus::RowStatus>& rows) {
    QStringList out;
    for (const auto& s : rows)
        out << QString("%1 | %2 | %3 | %4")
                   .arg(planstatus::stateText(s.state), s.detail, s.time)
                   .arg(s.uploads);
    return out;
}

struct StatusCase {
    const char* name;
    std::vector<Record> records;
    QStringList rows;
    const char* summary;
};

class PlanStatus : public ::testing::TestWithParam<StatusCase> {};

TEST_P(PlanStatus, ComesFromTheRecordAlone) {
    const siteplan::Plan plan = siteplan::parse(kPlan, "site.csv");
    ASSERT_TRUE(plan.problems.isEmpty());
    const auto rows = planstatus::status(plan, GetParam().records);
    EXPECT_EQ(shown(rows), GetParam().rows);
    EXPECT_EQ(planstatus::summary(rows), GetParam().summary);
}

Record cli(Record r) {
    r.source = "cli";
    r.method.clear(); // talvorin-cli names no method
    return r;
}

Record with(Record r, void (*change)(Record&)) {
    change(r);
    return r;
}

INSTANTIATE_TEST_SUITE_P(
    Records, PlanStatus,
    ::testing::Values(
        StatusCase{
            "NothingYet",
            {},
            {"pending |  |  | 0", "pending |  |  | 0", "pending |  |  | 0", "pending |  |  | 0"},
            "0 of 4 done"},
        // The window's upload and talvorin-cli's count alike; records of other plans, of
        // units not in the plan and without a plan are passed over.
        StatusCase{"WindowAndCliUploads",
                   {upload("2026-12-16T10:00:00+01:00", "R1"),
                    cli(asR2(upload("2026-12-16T10:05:00+01:00", "R2"))),
                    with(upload("2026-12-16T10:06:00+01:00", "R3"),
                         [](Record& r) { r.plan = "other.csv"; }),
                    upload("2026-12-16T10:07:00+01:00", "R9"),
                    with(upload("2026-12-16T10:08:00+01:00", ""), [](Record& r) { r.plan = ""; })},
                   {"done |  | 2026-12-16T10:00:00+01:00 | 1",
                    "done |  | 2026-12-16T10:05:00+01:00 | 1", "pending |  |  | 0",
                    "pending |  |  | 0"},
                   "2 of 4 done"},
        // A failed upload after a complete one: the last upload did not complete. A failed
        // one before a complete one is over.
        StatusCase{"FailedLast",
                   {upload("2026-12-16T10:00:00+01:00", "R1"),
                    with(upload("2026-12-16T10:01:00+01:00", "R1", "stopped"),
                         [](Record& r) {
                             r.detail = "Upload stopped - the window was held up for 1.7 s";
                         }),
                    asR2(upload("2026-12-16T10:02:00+01:00", "R2", "incomplete")),
                    asR2(upload("2026-12-16T10:03:00+01:00", "R2"))},
                   {"failed | Upload stopped - the window was held up for 1.7 s | "
                    "2026-12-16T10:01:00+01:00 | 2",
                    "done |  | 2026-12-16T10:03:00+01:00 | 2", "pending |  |  | 0",
                    "pending |  |  | 0"},
                   "1 of 4 done, 1 failed"},
        // The last complete upload counts: set up right, then again with other values.
        StatusCase{"OtherValues",
                   {upload("2026-12-16T10:00:00+01:00", "R1"),
                    with(upload("2026-12-16T10:01:00+01:00", "R1"),
                         [](Record& r) {
                             r.address = "15";
                             r.baud = 9600;
                             r.altMode = "Y";
                         }),
                    with(cli(upload("2026-12-16T10:02:00+01:00", "R3")),
                         [](Record& r) {
                             r.model = "VORDA";
                             r.address = "07";
                             r.baud = 9600;
                             r.attention = "23";
                         })},
                   {"done with other values | address 15 (plan 05), baud 9600 (plan 19200), alt "
                    "mode Y (plan N) | 2026-12-16T10:01:00+01:00 | 2",
                    "pending |  |  | 0",
                    "done with other values | attention 23 (plan 2A) | "
                    "2026-12-16T10:02:00+01:00 | 1",
                    "pending |  |  | 0"},
                   "0 of 4 done, 2 with other values"},
        // Another machine's record merged in: lines out of time order, the later time counts
        // whatever its offset; of two at the same second, the later line.
        StatusCase{"MergedOutOfOrder",
                   {upload("2026-12-16T11:30:00+02:00", "R1"),
                    upload("2026-12-16T10:00:00+01:00", "R1", "not opened"),
                    asR2(upload("2026-12-16T09:00:00Z", "R2", "incomplete")),
                    asR2(upload("2026-12-16T10:00:00+01:00", "R2"))},
                   {"done |  | 2026-12-16T11:30:00+02:00 | 2",
                    "done |  | 2026-12-16T10:00:00+01:00 | 2", "pending |  |  | 0",
                    "pending |  |  | 0"},
                   "2 of 4 done"}),
    [](const auto& info) { return std::string(info.param.name); });

// What the window writes and reads again after a restart gives the same status: the record's
// line keeps the plan and the unit, and an old line without them still reads.
TEST(PlanStatusRecord, PlanAndUnitSurviveTheLineAndOldLinesReadAsBefore) {
    const Record r = upload("2026-12-16T10:00:00+01:00", "Rack B slot 2");
    const QByteArray line = unitrecord::jsonLine(r);
    EXPECT_TRUE(line.endsWith(R"("detail":"","plan":"site.csv","unit":"Rack B slot 2"})"
                              "\n"));
    Record back;
    ASSERT_TRUE(unitrecord::parseLine(line.trimmed(), back));
    EXPECT_EQ(back, r);

    Record old = r;
    old.plan.clear();
    old.unit.clear();
    EXPECT_TRUE(unitrecord::jsonLine(old).endsWith(R"("result":"complete","detail":""})"
                                                   "\n"));
    Record oldBack;
    ASSERT_TRUE(unitrecord::parseLine(unitrecord::jsonLine(old).trimmed(), oldBack));
    EXPECT_EQ(oldBack.plan, "");
    EXPECT_EQ(oldBack.unit, "");
}

TEST(PlanStatusNext, SkipsDoneRowsAndWrapsRound) {
    using S = planstatus::State;
    auto rows = [](std::initializer_list<S> states) {
        std::vector<planstatus::RowStatus> out;
        for (S s : states)
            out.push_back({s, {}, {}, {}, {}, {}, 0, {}});
        return out;
    };
    const auto mixed = rows({S::Done, S::OtherValues, S::Failed, S::Done, S::Pending});
    EXPECT_EQ(planstatus::nextPending(mixed, -1), 2);
    EXPECT_EQ(planstatus::nextPending(mixed, 2), 4);
    EXPECT_EQ(planstatus::nextPending(mixed, 4), 2);
    EXPECT_EQ(planstatus::nextPending(rows({S::Done, S::Pending}), 1), 1);
    EXPECT_EQ(planstatus::nextPending(rows({S::Done, S::OtherValues}), -1), -1);
    EXPECT_EQ(planstatus::nextPending(rows({}), -1), -1);
}

TEST(PlanStatusCsv, HandOverDocumentHoldsRowsStatusTimePortAndDevice) {
    const siteplan::Plan plan = siteplan::parse("unit,model,address,note,attention\n"
                                                "\"Rack B, slot 2\",QUORDA,05,=cable 3,\n"
                                                "R2,VORDA,07,,00\n",
                                                "site.csv");
    ASSERT_TRUE(plan.problems.isEmpty());
    Record r = upload("2026-12-16T10:00:00+01:00", "Rack B, slot 2");
    r.baud = 9600;
    const auto rows = planstatus::status(plan, {r});
    EXPECT_EQ(planstatus::statusCsv(plan, rows),
              "unit,model,method,address,baud,parity,timeout,attention,alt_mode,line,note,"
              "status,detail,time,port,device\n"
              "\"Rack B, slot 2\",QUORDA,QUORDA - RS485 Method,05,9600,N,100,2A,N,,'=cable 3,"
              "done,,2026-12-16T10:00:00+01:00,COM1,/dev/ttyUSB0\n"
              "R2,VORDA,VORDA,07,9600,N,100,00,N,,,pending,,,,\n");
}

// The table a German technician reads: column names, status words, what differs from the plan,
// the shared-address warning and the summary in German; the JSON keeps the English words.
TEST(PlanStatusLanguage, TableIsInTheUsersLanguageAndJsonStaysEnglish) {
    const QByteArray csvFile = ("unit;model;address;baud\n"
                                "R1;QUORDA;05;19200\n"
                                "R2;QUORDA;05;\n"
                                "R3;VORDA;07;\n");
    const std::vector<Record> records = {
        with(upload("2026-12-16T10:00:00+01:00", "R1"), [](Record& r) { r.address = "06"; }),
        with(upload("2026-12-16T10:01:00+01:00", "R2", "stopped"),
             [](Record& r) { r.detail = "Upload stopped"; })};
    const siteplan::Plan englishPlan = siteplan::parse(csvFile, "site.csv");
    const QByteArray english =
        planstatus::statusJson(englishPlan, planstatus::status(englishPlan, records));

    // The plan read in German, as the window and talvorin-cli read it after starting.
    i18n::install(*QCoreApplication::instance(), {"de"});
    const siteplan::Plan plan = siteplan::parse(csvFile, "site.csv");
    const auto rows = planstatus::status(plan, records);
    const QString table = planstatus::statusTable(plan, rows);
    const QByteArray json = planstatus::statusJson(plan, rows);
    const QByteArray csv = planstatus::statusCsv(plan, rows);
    i18n::install(*QCoreApplication::instance(), {});
    ASSERT_TRUE(plan.problems.isEmpty());

    EXPECT_EQ(
        table,
        QString::fromUtf8(
            "Zeile  Gerät  Modell  Adresse  Status                       Zeit                 "
            "      Port  Detail\n"
            "2      R1     QUORDA  05       mit anderen Werten erledigt  "
            "2026-12-16T10:00:00+01:00  COM1  Adresse 06 (Plan 05); Adresse 05 ist auch R2 "
            "(Zeile 3) zugewiesen\n"
            "3      R2     QUORDA  05       fehlgeschlagen               "
            "2026-12-16T10:01:00+01:00  COM1  Upload stopped; Adresse 05 ist auch R1 (Zeile 2) "
            "zugewiesen\n"
            "4      R3     VORDA   07       offen\n"
            "0 von 3 erledigt, 1 fehlgeschlagen, 1 mit anderen Werten\n"));
    EXPECT_EQ(json, english);
    EXPECT_TRUE(json.contains(R"j("detail":"address 06 (plan 05)")j")) << json.data();
    EXPECT_TRUE(json.contains(R"("status":"done with other values")")) << json.data();
    EXPECT_TRUE(json.contains(R"j("warning":"address 05 is also given to R2 (line 3)")j"))
        << json.data();
    EXPECT_TRUE(csv.contains(",done with other values,address 06 (plan 05),")) << csv.data();
}

} // namespace
