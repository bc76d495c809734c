// SPDX-License-Identifier: GPL-3.0-or-later
// talvorin-cli and site plans: `plan` with its exit statuses and formats, `upload --plan` with
// --unit and --next sending a row's values to kovsim, options that contradict the plan, and
// the record as the only referee between runs.
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "cli/cliargs.h"
#include "cli/plancommand.h"
#include "config/unitrecord.h"
#include "programs.h"
#include "ptypair.h"
#include "qtprinters.h"

namespace {

using Strings = std::vector<std::string>;

bool contains(const std::string& s, const std::string& part) {
    return s.find(part) != std::string::npos;
}

// As Excel saves "CSV UTF-8" in a locale with a decimal comma.
const QByteArray kPlan = "\xEF\xBB\xBFunit;model;address;baud;attention;note\r\n"
                         "\"Rack A; slot 1\";QUORDA;05;19200;#;\r\n"
                         "Rack A slot 2;QUORDA;06;;;\"by the door\r\nleft\"\r\n"
                         "Rack B slot 1;QUORDA;07;;;\r\n";

class CliPlan : public ::testing::Test {
protected:
    QTemporaryDir dir;
    std::string ini, plan;
    void SetUp() override {
        ini = dir.filePath("site.INI").toStdString();
        QFile(dir.filePath("site.INI")).open(QIODevice::WriteOnly);
        plan = dir.filePath("site.csv").toStdString();
        QFile f(dir.filePath("site.csv"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(kPlan);
    }
    RunResult run(Strings args) {
        args.insert(args.end(), {"--settings", ini});
        return runCli(args);
    }
    RunResult uploadRow(const std::string& device, Strings choice) {
        Strings args{"upload", "--device", device, "--plan", plan};
        args.insert(args.end(), choice.begin(), choice.end());
        return run(args);
    }
};

} // namespace

TEST(CliPlanArgs, MistakesAreNamed) {
    const struct {
        QStringList args;
        const char* error;
    } cases[] = {
        {{"plan"}, "plan needs the plan file: talvorin-cli plan site.csv"},
        {{"plan", "a.csv", "b.csv"}, "plan takes one plan file, not a.csv and b.csv"},
        {{"plan", "a.csv", "--json", "--csv"}, "plan takes one of --json and --csv"},
        {{"plan", "a.csv", "--next"},
         "plan does not take --next: it takes FILE, --json, --csv and --settings FILE"},
        {{"upload", "--device", "COM1", "--plan", "a.csv"},
         "--plan needs --unit NAME or --next: which of its units to set up"},
        {{"upload", "--device", "COM1", "--unit", "R1"},
         "--unit and --next choose a row of a site plan: give --plan FILE"},
        {{"upload", "--device", "COM1", "--plan", "a.csv", "--unit", "R1", "--next"},
         "give either --unit or --next, not both"},
        {{"test", "--plan", "a.csv"}, "--plan does not apply to test"},
    };
    for (const auto& c : cases) {
        const QString got = c.args[0] == "plan"
                                ? std::get<QString>(cli::parsePlanArgs(c.args.mid(1)))
                                : std::get<QString>(cli::parseArgs(c.args));
        EXPECT_EQ(got, c.error) << c.args.join(' ').toStdString();
    }
    // With a plan, the address comes from it.
    EXPECT_TRUE(std::holds_alternative<cli::Args>(
        cli::parseArgs({"upload", "--device", "COM1", "--plan", "a.csv", "--next"})));
}

// A site commissioned from a script: rows sent one after another by name and by --next, one
// on a line nobody reads first, `plan` telling where the site stands after each.
TEST_F(CliPlan, RowsAreSentAndThePlanShowsTheirStatus) {
    RunResult r = run({"plan", plan});
    EXPECT_EQ(r.status, cli::kPlanNotDone) << r.err;
    EXPECT_TRUE(contains(r.out, "0 of 3 done\n")) << r.out;

    // A line nobody reads: the upload of "Rack B slot 1" fails.
    PtyPair pty;
    ASSERT_TRUE(pty.ok());
    pty.fillToMaster('.');
    pty.dropSlave();
    EXPECT_EQ(uploadRow(pty.slavePath(), {"--unit", "Rack B slot 1"}).status, 1);

    KovSim sim(dir.path().toStdString(), {"--model", "QUORDA"});
    ASSERT_TRUE(sim.ok());
    r = uploadRow(sim.link(), {"--unit", "Rack A slot 2"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(contains(r.err, "talvorin-cli: site.csv: Rack A slot 2 - 2 of 3 (line 3)\n"))
        << r.err;
    auto stored = sim.next(5000);
    ASSERT_TRUE(stored);
    EXPECT_TRUE(contains(*stored, R"("address":"06","baud":9600,"parity":"N","timeout":100,)"
                                  R"("attention":"2A")"))
        << *stored;

    // --next: the first row neither done nor other: "Rack A; slot 1", with its rate and
    // attention character.
    r = uploadRow(sim.link(), {"--next", "--timeout", "100"});
    ASSERT_EQ(r.status, 0) << r.err;
    stored = sim.next(5000);
    ASSERT_TRUE(stored);
    EXPECT_TRUE(contains(*stored, R"("address":"05","baud":19200,"parity":"N","timeout":100,)"
                                  R"("attention":"23")"))
        << *stored;

    // An option that contradicts the row is refused, naming both values; nothing is sent.
    r = uploadRow(sim.link(), {"--next", "--addr", "08"});
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err, "talvorin-cli: --addr 08 contradicts the plan: Rack B slot 1 (site.csv "
                     "line 4) has address 07\n");
    r = uploadRow(sim.link(), {"--unit", "Rack A slot 2", "--baud", "38400"});
    EXPECT_EQ(r.err, "talvorin-cli: --baud 38400 contradicts the plan: Rack A slot 2 (site.csv "
                     "line 3) has baud rate 9600\n");
    EXPECT_EQ(uploadRow(sim.link(), {"--unit", "Rack C"}).err,
              "talvorin-cli: no unit \"Rack C\" in site.csv\n");

    r = run({"plan", plan});
    EXPECT_EQ(r.status, cli::kPlanNotDone);
    EXPECT_TRUE(contains(r.out, "2 of 3 done, 1 failed\n")) << r.out;
    EXPECT_TRUE(contains(r.out, "Rack B slot 1   QUORDA  07       failed")) << r.out;
    EXPECT_TRUE(contains(r.out, "Upload incomplete - setup parameters were not all sent")) << r.out;

    r = uploadRow(sim.link(), {"--next"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(contains(r.err, "Rack B slot 1 - 3 of 3 (line 4)")) << r.err;

    r = run({"plan", plan, "--csv"});
    EXPECT_EQ(r.status, 0) << r.err;
    // The spreadsheet's row 4 is the file's line 5: a cell above holds a line break.
    EXPECT_TRUE(contains(r.out, "\nRack A slot 2,QUORDA,QUORDA - RS485 Method,06,9600,N,100,2A,N,,"
                                "\"by the door\nleft\",done,,"))
        << r.out;
    EXPECT_TRUE(contains(r.out, "\nRack B slot 1,QUORDA,QUORDA - RS485 Method,07,9600,N,100,2A,N,"
                                ",,done,,"))
        << r.out;
    EXPECT_TRUE(contains(r.out, ",," + sim.link() + "\n")) << r.out;

    r = run({"plan", plan, "--json"});
    EXPECT_EQ(r.status, 0);
    const QStringList json = QString::fromStdString(r.out).split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(json.size(), 3);
    const QJsonObject first = QJsonDocument::fromJson(json[0].toUtf8()).object();
    EXPECT_EQ(first["unit"].toString(), "Rack A; slot 1");
    EXPECT_EQ(first["status"].toString(), "done");
    EXPECT_EQ(first["uploads"].toInt(), 1);

    // Nothing left for --next; `log` names the plan and the unit of each upload.
    r = uploadRow(sim.link(), {"--next"});
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err, "talvorin-cli: no unit of site.csv is pending or failed: nothing to send "
                     "(talvorin-cli plan site.csv shows each)\n");
    r = run({"log"});
    EXPECT_TRUE(contains(r.out, "site.csv  Rack A slot 2")) << r.out;
}

TEST_F(CliPlan, BadPlansAreRefusedWithEveryProblem) {
    QFile f(dir.filePath("bad.csv"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("unit,model,address\nA,QUORDA,5\nB,KOV,06\n");
    f.close();
    const std::string bad = dir.filePath("bad.csv").toStdString();
    for (const Strings& args : {Strings{"plan", bad}, Strings{"upload", "--device", "/dev/null",
                                                              "--plan", bad, "--next"}}) {
        const RunResult r = run(args);
        EXPECT_EQ(r.status, 2) << args[0];
        EXPECT_EQ(r.err, "talvorin-cli: bad.csv line 2, address: 5 is not two hex digits (00 to "
                         "FF)\n"
                         "talvorin-cli: bad.csv line 3, model: KOV is not VORDA, MERIDANT, BELTRO "
                         "or QUORDA\n")
            << args[0];
        EXPECT_EQ(r.out, "");
    }
    const RunResult missing = run({"plan", dir.filePath("none.csv").toStdString()});
    EXPECT_EQ(missing.status, 1);
    EXPECT_EQ(missing.err, "talvorin-cli: Unable to read " +
                               dir.filePath("none.csv").toStdString() + " (no such file)\n");
}
