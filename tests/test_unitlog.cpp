// SPDX-License-Identifier: GPL-3.0-or-later
// talvorin-cli and the record of units: what its uploads append (complete, incomplete, not
// opened, a record that cannot be written), the same-day note, and `log` as a table, JSON
// lines and CSV, on bad files too.
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "cli/logcommand.h"
#include "config/unitrecord.h"
#include "programs.h"
#include "ptypair.h"
#include "qtprinters.h"

namespace {

using Strings = std::vector<std::string>;

bool contains(const std::string& s, const std::string& part) {
    return s.find(part) != std::string::npos;
}

// Each test gets a folder of its own. Every run is given site.INI from it through --settings, and
// the record then lies beside the settings as units.jsonl, so a test meets only the records it
// made itself and never the user's own.
class CliRecord : public ::testing::Test {
protected:
    QTemporaryDir dir;
    std::string ini;
    QString record;
    // Makes an empty settings file for --settings to name; the temporary QFile closes it at the
    // end of the statement. The record is left uncreated, so the first upload has to make it.
    void SetUp() override {
        ini = dir.filePath("site.INI").toStdString();
        QFile(dir.filePath("site.INI")).open(QIODevice::WriteOnly);
        record = dir.filePath("units.jsonl");
    }
    RunResult upload(const std::string& device, const char* addr) {
        return runCli(
            {"upload", "--settings", ini, "--device", device, "--addr", addr, "--model", "QUORDA"});
    }
    // Puts the command in front and the settings behind whatever options a test gives:
    // log({"--json"}) runs "log --json --settings <ini>". The list is taken by value, so the
    // caller's own is not changed.
    RunResult log(Strings args = {}) {
        args.insert(args.begin(), "log");
        args.insert(args.end(), {"--settings", ini});
        return runCli(args);
    }
};

} // namespace

TEST(CliLogArgs, FormatsAndMistakes) {
    // An empty error means that the arguments must parse, and then the format is compared. Any
    // other error is the exact message expected, and the format of that row is not looked at.
    const struct {
        QStringList args;
        const char* error;
        cli::LogArgs::Format format;
    } cases[] = {
        {{}, "", cli::LogArgs::Format::Table},
        {{"--json"}, "", cli::LogArgs::Format::Json},
        {{"--csv", "--settings", "/x/a.INI"}, "", cli::LogArgs::Format::Csv},
        {{"--settings=/x/a.INI"}, "", cli::LogArgs::Format::Table},
        {{"--json", "--csv"}, "log takes one of --json and --csv", {}},
        {{"--settings"}, "--settings needs a file", {}},
        {{"--table"}, "log does not take --table: it takes --json, --csv and --settings FILE", {}},
    };
    for (const auto& c : cases) {
        const auto parsed = cli::parseLogArgs(c.args);
        if (*c.error) {
            // An ASSERT, since std::get on the alternative that is not held would throw on the
            // next line.
            ASSERT_TRUE(std::holds_alternative<QString>(parsed)) << c.error;
            EXPECT_EQ(std::get<QString>(parsed), c.error);
        } else {
            ASSERT_TRUE(std::holds_alternative<cli::LogArgs>(parsed))
                << c.args.join(' ').toStdString();
            EXPECT_EQ(std::get<cli::LogArgs>(parsed).format, c.format);
        }
    }
    // The table above compares just the format, so the path given in the "--settings=FILE"
    // spelling is checked here.
    EXPECT_EQ(*std::get<cli::LogArgs>(cli::parseLogArgs({"--settings=/x/a.INI"})).settings,
              "/x/a.INI");
}

TEST_F(CliRecord, UploadsAreRecordedAndLogShowsThem) {
    KovSim sim(dir.path().toStdString(), {"--model", "QUORDA"});
    ASSERT_TRUE(sim.ok());
    // The order of the four uploads fixes the indexes used below: records 0 and 1 are complete, 2
    // is incomplete and 3 was not opened.
    RunResult r = upload(sim.link(), "05");
    ASSERT_EQ(r.status, 0) << r.err;
    // Nothing is recorded before this upload, so there is no earlier one to mention.
    EXPECT_FALSE(contains(r.err, "note:")) << r.err;
    // The same address again that day: said, and done anyway.
    r = upload(sim.link(), "05");
    ASSERT_EQ(r.status, 0) << r.err;
    // The time is the real clock's, so it is matched by shape. The line end straight after one
    // time shows that only the earlier upload is listed, not the one now running.
    EXPECT_TRUE(QRegularExpression("talvorin-cli: note: address 05 was also set up at "
                                   "\\d\\d:\\d\\d\n")
                    .match(QString::fromStdString(r.err))
                    .hasMatch())
        << r.err;

    // A line nobody reads: the first byte does not go out.
    PtyPair pty;
    ASSERT_TRUE(pty.ok());
    pty.fillToMaster('.');
    pty.dropSlave();
    // A failed upload exits with 1 and must still leave a record, as must the one to the missing
    // device.
    EXPECT_EQ(upload(pty.slavePath(), "06").status, 1);
    // A device that is not there.
    const std::string missing = dir.filePath("nothing-here").toStdString();
    EXPECT_EQ(upload(missing, "07").status, 1);

    const auto read = unitrecord::read(record);
    EXPECT_EQ(read.skipped, 0);
    // Must stop the test on a wrong count, since the lines below index up to records[3].
    ASSERT_EQ(read.records.size(), 4u);
    const unitrecord::Record& first = read.records[0];
    EXPECT_EQ(first.source, "cli");
    EXPECT_EQ(first.model, "QUORDA");
    // The upload named a device path and no port, so the port is recorded as empty.
    EXPECT_EQ(first.port, "");
    EXPECT_EQ(first.device, QString::fromStdString(sim.link()));
    EXPECT_EQ(first.address, "05");
    EXPECT_EQ(first.result, "complete");
    EXPECT_TRUE(first.detail.startsWith("Setup sent to ")) << first.detail.toStdString();
    EXPECT_EQ(read.records[2].result, "incomplete");
    EXPECT_TRUE(read.records[2].detail.startsWith(
        "Upload incomplete - setup parameters were not all sent: byte 1 of 14"))
        << read.records[2].detail.toStdString();
    EXPECT_EQ(read.records[3].result, "not opened");
    EXPECT_TRUE(read.records[3].detail.startsWith("Error opening communications port: " +
                                                  QString::fromStdString(missing)))
        << read.records[3].detail.toStdString();

    // log: the table, JSON lines and CSV of the same four.
    const RunResult table = log();
    EXPECT_EQ(table.status, 0);
    EXPECT_EQ(table.err, "");
    const QStringList lines = QString::fromStdString(table.out).split('\n', Qt::SkipEmptyParts);
    // One header and four records, which puts the upload to address 07 in lines[4].
    ASSERT_EQ(lines.size(), 5);
    EXPECT_TRUE(lines[0].startsWith("Time ")) << lines[0].toStdString();
    EXPECT_TRUE(lines[4].contains("07") && lines[4].contains("not opened"));

    const RunResult json = log({"--json"});
    // Compared with the library's own output for the records read above, so the command may add or
    // change nothing.
    EXPECT_EQ(json.out, std::string(unitrecord::jsonLines(read.records)));
    const RunResult csv = log({"--csv"});
    const QStringList csvLines = QString::fromStdString(csv.out).split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(csvLines.size(), 5);
    EXPECT_EQ(csvLines[0], "time,source,model,method,port,device,adapter,address,baud,parity,"
                           "timeout,attention,alt_mode,result,detail,plan,unit");
    // The commas after the model hold an empty method and an empty port; the device comes next.
    EXPECT_TRUE(csvLines[1].contains(",cli,QUORDA,,,"));
}

TEST_F(CliRecord, RecordThatCannotBeWrittenLeavesTheUploadsResult) {
    KovSim sim(dir.path().toStdString(), {"--model", "QUORDA"});
    ASSERT_TRUE(sim.ok());
    // A folder at the record's path makes the append fail for root too, which a permission bit
    // would not.
    ASSERT_TRUE(QDir().mkpath(record));
    const RunResult r = upload(sim.link(), "05");
    // The unit did get its setup, so the status stays 0 and the failed record is told on stderr
    // alone.
    EXPECT_EQ(r.status, 0);
    EXPECT_TRUE(contains(r.out, "Setup sent to ")) << r.out;
    EXPECT_EQ(r.err, "talvorin-cli: Unable to write to " + record.toStdString() +
                         " (is a directory); the upload's result above stands\n");
}

// The table as a terminal shows it: invisible characters escaped (a zero-width space before
// a model would hide in it), columns measured in cells after escaping (two for a wide
// character), and a time no writer makes (a 30-digit fraction) skipped as unreadable.
TEST_F(CliRecord, LogTableShowsHiddenCharactersInAlignedColumns) {
    // Leaves plan and unit empty, so the table expected below has no columns for them.
    auto rec = [](const char* time, const QString& model, const char* addr, const QString& dev) {
        unitrecord::Record r;
        r.time = time;
        r.model = model;
        r.address = addr;
        r.baud = 9600;
        r.parity = "N";
        r.timeout = 100;
        r.attention = "2A";
        r.altMode = "N";
        r.port = "COM1";
        r.device = dev;
        r.result = "complete";
        return r;
    };
    // The unreadable record stands between two good ones, so reading has to carry on after it.
    const QByteArray text =
        unitrecord::jsonLine(rec("2026-12-16T10:32:05+01:00", QChar(0x200B) + QString("BELTRO"),
                                 "05", QString::fromUtf8("/dev/\xe6\xbc\xa2\xe5\xad\x97"))) +
        unitrecord::jsonLine(rec("2026-12-16T10:40:00.123456789012345678901234567890+01:00",
                                 "VORDA", "07", "/dev/ttyS1")) +
        unitrecord::jsonLine(rec("2026-12-16T10:40:00+01:00", "QUORDA", "06", "/dev/ttyUSB0"));
    {
        // The inner block closes the file, and so flushes it, before log runs.
        QFile f(record);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
    }
    auto sp = [](int n) { return std::string(static_cast<size_t>(n), ' '); };
    const RunResult r = log();
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out,
              "Time" + sp(23) + "Model" + sp(9) +
                  "Address  Baud  Parity  Time-out  Attn  "
                  "Alt Mode  Port  Device" +
                  sp(8) + "Result    Detail\n" + "2026-12-16T10:32:05+01:00  \\u200bBELTRO  05" +
                  sp(7) + "9600  N" + sp(7) + "100" + sp(7) + "2A    N" + sp(9) +
                  "COM1  /dev/\xe6\xbc\xa2\xe5\xad\x97" + sp(5) + "complete\n" +
                  "2026-12-16T10:40:00+01:00  QUORDA" + sp(8) + "06" + sp(7) + "9600  N" + sp(7) +
                  "100" + sp(7) + "2A    N" + sp(9) + "COM1  /dev/ttyUSB0  complete\n");
    EXPECT_EQ(r.err, "talvorin-cli: " + record.toStdString() +
                         ": 1 line could not be read and was skipped\n");
}

TEST_F(CliRecord, LogOnBadFiles) {
    // Lines that are no record are skipped and counted; the rest is shown; nothing rewritten.
    unitrecord::Record good;
    good.time = "2026-12-16T10:32:05+01:00";
    good.address = "05";
    good.result = "complete";
    // Three ways to be no record: JSON cut short, bytes that are no JSON at all, and valid JSON
    // whose baud has the wrong type.
    const QByteArray text = unitrecord::jsonLine(good) + "{\"time\":\"2026-12-16T1\ngarbage\xff\n" +
                            "{\"time\":\"2026-12-16T11:00:00Z\",\"baud\":\"fast\"}\n";
    {
        QFile f(record);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
    }
    RunResult r = log({"--json"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, std::string(unitrecord::jsonLine(good)));
    EXPECT_EQ(r.err, "talvorin-cli: " + record.toStdString() +
                         ": 3 lines could not be read and were skipped\n");
    QFile f(record);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Byte for byte the same, bad lines included: log only reads.
    EXPECT_EQ(f.readAll(), text);
    f.close();

    // No record yet.
    ASSERT_TRUE(QFile::remove(record));
    r = log();
    // A missing record is a normal state, so the status is 0 and the message goes to stdout.
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "No units in " + record.toStdString() + " yet: every upload adds one.\n");

    // A FIFO: refused at once, never waited on.
    ASSERT_EQ(mkfifo(QFile::encodeName(record).constData(), 0600), 0);
    QElapsedTimer t;
    t.start();
    r = log({"--csv"});
    // A plain open of a FIFO for reading would wait for a writer that never comes; the limit only
    // leaves room for a slow start of the program.
    EXPECT_LT(t.elapsed(), 5000);
    EXPECT_EQ(r.status, 1);
    // Not even the CSV header is printed, so whatever reads the output does not take a failure for
    // an empty record.
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "talvorin-cli: Unable to read " + record.toStdString() +
                         " (not a regular file): move it aside so that a new record can be kept\n");
}
