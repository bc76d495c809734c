// SPDX-License-Identifier: GPL-3.0-or-later
// The record of units set up: the line format, where the file lives, appending (torn files,
// two writers, files that are no record), reading bad lines, the CSV, JSON and table output
// and the same-address-same-day marks.
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTimeZone>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "config/addressnote.h"
#include "config/unitrecord.h"
#include "qtprinters.h"

namespace {

using unitrecord::Record;

// The base that the tests change a field or two of. It must match kSampleLine field for field, so
// a change to one needs the same change in the other. Plan and unit stay empty.
Record sample() {
    Record r;
    r.time = "2026-12-16T10:32:05+01:00";
    r.source = "window";
    r.model = "BELTRO";
    r.method = "BELTRO - FIBER Method";
    r.port = "COM1";
    r.device = "/dev/ttyUSB0";
    r.adapter = "FTDI FT232R USB UART";
    r.address = "05";
    r.baud = 9600;
    r.parity = "N";
    r.timeout = 100;
    r.attention = "2A";
    r.altMode = "N";
    r.result = "complete";
    r.detail = "";
    return r;
}

// A file that cannot be opened gives the same empty array as an empty one, so a comparison tells
// them apart only when it expects some bytes.
QByteArray fileBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Replaces what the file held, which lets a test write one path again for each case. It returns
// void because ASSERT_TRUE leaves a function by a plain return.
void writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// The order of the keys is part of the format. An empty detail is still written, while an empty
// plan and unit have no key at all. The line end belongs to the line.
const char* const kSampleLine =
    R"({"time":"2026-12-16T10:32:05+01:00","source":"window","model":"BELTRO",)"
    R"("method":"BELTRO - FIBER Method","port":"COM1","device":"/dev/ttyUSB0",)"
    R"("adapter":"FTDI FT232R USB UART","address":"05","baud":9600,"parity":"N",)"
    R"("timeout":100,"attention":"2A","alt_mode":"N","result":"complete","detail":""})"
    "\n";

} // namespace

TEST(UnitRecordFormat, LineAndItsReadingBack) {
    EXPECT_EQ(unitrecord::jsonLine(sample()), QByteArray(kSampleLine));

    // Texts a user or a device can put there: quotes, a backslash, a line end, non-ASCII.
    Record odd = sample();
    odd.device = "/dev/serial/by-id/usb-\"x\"\\y";
    odd.detail = "line one\nline two\t\x01 é";
    const QByteArray line = unitrecord::jsonLine(odd);
    // The one line end is the record's own: a raw one from the detail would split the record in
    // two when the file is read.
    EXPECT_EQ(line.count('\n'), 1) << line.constData();
    EXPECT_TRUE(line.contains(R"(usb-\"x\"\\y)"));
    // In a raw string the backslashes are meant literally: the line end, the tab and the control
    // character must be escaped, while é stays as UTF-8.
    EXPECT_TRUE(line.contains(R"(line one\nline two\t\u0001 é)"));
    Record back;
    // The line is parsed with its line end still on it.
    ASSERT_TRUE(unitrecord::parseLine(line, back));
    EXPECT_EQ(back, odd);
}

TEST(UnitRecordFormat, FieldsAsTheUploadSendsThem) {
    // Each row gives what the upload sends and what the record then shows. The attention character
    // becomes its code in hex ("*" is 2A, "A" is 41, none is 00), and the address is padded to two
    // digits ("A" to 0A). A time-out of 99999 is held at 65535 and an empty one is 0. Baud codes 2
    // and 9 both give 9600.
    const struct {
        upload::Fields f;
        const char *address, *attention, *parity, *alt;
        int baud, timeout;
    } cases[] = {
        {{'2', 'N', "100", "*", "05", false}, "05", "2A", "N", "N", 9600, 100},
        {{'8', 'Y', "65535", "", "A", true}, "0A", "00", "Y", "Y", 115200, 65535},
        {{'0', 'N', "99999", "#", "1F", false}, "1F", "23", "N", "N", 2400, 65535},
        {{'9', 'N', "", "A", "FF", false}, "FF", "41", "N", "N", 9600, 0},
    };
    for (const auto& c : cases) {
        Record r;
        unitrecord::setFields(r, c.f);
        EXPECT_EQ(r.address, c.address);
        EXPECT_EQ(r.attention, c.attention);
        EXPECT_EQ(r.parity, c.parity);
        EXPECT_EQ(r.altMode, c.alt);
        EXPECT_EQ(r.baud, c.baud) << c.f.baudCode;
        EXPECT_EQ(r.timeout, c.timeout) << c.f.timeOut.toStdString();
    }
    // The 700 milliseconds are dropped and not rounded, so the second stays 05; the zone's 3600
    // seconds are written as +01:00.
    const QDateTime t(QDate(2026, 12, 16), QTime(10, 32, 5, 700), QTimeZone(3600));
    EXPECT_EQ(unitrecord::timeText(t), "2026-12-16T10:32:05+01:00");
}

TEST(UnitRecordFormat, CsvJsonAndTable) {
    Record second = sample();
    second.time = "2026-12-16T11:05:00+01:00";
    second.source = "cli";
    second.address = "06";
    second.result = "incomplete";
    // The comma forces quotes around the field in the CSV, and the quotes inside it have to be
    // doubled there. The table shows the same text as it is.
    second.detail = "Upload incomplete, \"byte 3\"";
    const std::vector<Record> records{sample(), second};

    // The CSV has the same columns whatever the records hold: plan and unit are empty at the end
    // of both rows, where the table would leave their columns out.
    EXPECT_EQ(unitrecord::csv(records).toStdString(),
              "time,source,model,method,port,device,adapter,address,baud,parity,timeout,"
              "attention,alt_mode,result,detail,plan,unit\n"
              "2026-12-16T10:32:05+01:00,window,BELTRO,BELTRO - FIBER Method,COM1,/dev/ttyUSB0,"
              "FTDI FT232R USB UART,05,9600,N,100,2A,N,complete,,,\n"
              "2026-12-16T11:05:00+01:00,cli,BELTRO,BELTRO - FIBER Method,COM1,/dev/ttyUSB0,"
              "FTDI FT232R USB UART,06,9600,N,100,2A,N,incomplete,"
              "\"Upload incomplete, \"\"byte 3\"\"\",,\n");
    EXPECT_EQ(unitrecord::jsonLines({sample()}), QByteArray(kSampleLine));
    // With no records the header is still there, so a reader of the CSV always finds the column
    // names.
    EXPECT_EQ(unitrecord::csv({}).toStdString(),
              "time,source,model,method,port,device,adapter,address,baud,parity,timeout,"
              "attention,alt_mode,result,detail,plan,unit\n");

    // The table a row at a time lays out the same as the whole.
    std::vector<int> widths = unitrecord::tableWidths();
    for (const Record& r : records)
        unitrecord::widenTable(widths, r);
    QString rows = unitrecord::tableHeader(widths);
    for (const Record& r : records)
        rows += unitrecord::tableLine(r, widths);
    EXPECT_EQ(rows, unitrecord::table(records));
    // Columns are as wide as their longest text and two spaces apart: "incomplete" makes Result 10
    // wide, so 6 spaces follow its heading. The first row has no detail and ends right after
    // "complete".
    EXPECT_EQ(unitrecord::table(records).toStdString(),
              "Time                       Model   Address  Baud  Parity  Time-out  Attn  Alt "
              "Mode  Port  Device        Result      Detail\n"
              "2026-12-16T10:32:05+01:00  BELTRO  05       9600  N       100       2A    N       "
              "  COM1  /dev/ttyUSB0  complete\n"
              "2026-12-16T11:05:00+01:00  BELTRO  06       9600  N       100       2A    N       "
              "  COM1  /dev/ttyUSB0  incomplete  Upload incomplete, \"byte 3\"\n");

    // A record made for a site plan's row shows the plan and the unit, in columns of their own
    // that a record without plans leaves out.
    Record planned = sample();
    planned.plan = "site.csv";
    planned.unit = "Rack B slot 2";
    // One planned record is enough to bring in both columns for all rows. The sample's row leaves
    // them blank: 27 spaces follow its device, which are 8 for "site.csv", 13 for "Rack B slot 2"
    // and three gaps of 2.
    EXPECT_EQ(unitrecord::table({sample(), planned}).toStdString(),
              "Time                       Model   Address  Baud  Parity  Time-out  Attn  Alt "
              "Mode  Port  Device        Plan      Unit           Result    Detail\n"
              "2026-12-16T10:32:05+01:00  BELTRO  05       9600  N       100       2A    N       "
              "  COM1  /dev/ttyUSB0                           complete\n"
              "2026-12-16T10:32:05+01:00  BELTRO  05       9600  N       100       2A    N       "
              "  COM1  /dev/ttyUSB0  site.csv  Rack B slot 2  complete\n");
    EXPECT_TRUE(unitrecord::csvRow(planned).endsWith(",complete,,site.csv,Rack B slot 2\n"));
}

TEST(UnitRecordRead, BadLinesAreCountedAndSkipped) {
    // Without its line end, since the cases are joined with other line ends further down.
    const QByteArray good = QByteArray(kSampleLine).trimmed();
    // A line is kept or dropped as a whole: one value of the wrong type loses all of it. The time
    // is the one key a record must have, and a key that is not known is passed over whatever its
    // value, so a record with additional keys can still be read.
    const struct {
        const char* what;
        QByteArray line;
        bool kept;
    } cases[] = {
        {"whole", good, true},
        {"torn", good.left(good.size() / 2), false},
        {"no JSON", "garbage \x01\xff", false},
        {"array", "[1,2]", false},
        {"baud as text", QByteArray(good).replace("9600", "\"9600\""), false},
        {"fractional time-out", QByteArray(good).replace("\"timeout\":100", "\"timeout\":1.5"),
         false},
        {"address as number", QByteArray(good).replace("\"05\"", "5"), false},
        {"no time", R"({"address":"05","result":"complete"})", false},
        {"time no date", R"({"time":"yesterday"})", false},
        {"unknown key", QByteArray(good).replace("{", R"({"colour":[1],)"), true},
        {"only a time", R"({"time":"2026-12-16T10:00:00Z"})", true},
    };
    for (const auto& c : cases) {
        Record r;
        EXPECT_EQ(unitrecord::parseLine(c.line, r), c.kept) << c.what;
    }
    // A file of all of them, CR LF line ends and blank lines among them.
    QByteArray text;
    // Each case is followed by CR LF and then by a blank line, so the carriage return must not
    // spoil a good line.
    for (const auto& c : cases)
        text += c.line + "\r\n\n";
    const unitrecord::ReadResult r = unitrecord::parse(text);
    EXPECT_EQ(r.records.size(), 3u);
    // Of the 11 cases 3 are kept ("whole", "unknown key" and "only a time") and 8 counted as
    // skipped. The 11 blank lines are not counted.
    EXPECT_EQ(r.skipped, 8);
    EXPECT_EQ(unitrecord::readNotes(r), "8 lines could not be read and were skipped");
}

TEST(UnitRecordRead, ATimeIsAWholeDateTimeWithItsOffset) {
    // Nothing may follow the offset, and the offset itself is required: Z, or a sign with hh:mm up
    // to 23:59. A fraction needs at least one digit after its point or comma. The day must exist
    // (29 February in 2028 but not in 2026), and hour 24 and second 60 are refused. Digits are
    // ASCII only, although Unicode counts the Arabic-Indic ones as digits too.
    const struct {
        const char* time;
        bool kept;
    } cases[] = {
        {"2026-12-16T10:32:05+01:00", true},
        {"2026-12-16T10:32:05-09:30", true},
        {"2026-12-16T10:32:05Z", true},
        {"2026-12-16T10:32:05.250+01:00", true},
        {"2026-12-16T10:32:05,5Z", true},
        {"2028-02-29T23:59:59+23:59", true},
        {"2026-12-16T10:32:05+01:00 ", false},
        {"2026-12-16T10:32:05+01:00x", false},
        {"2026-12-16T10:32:05Zjunk", false},
        {"2026-12-16T10:32:05", false},
        {"2026-12-16 10:32:05+01:00", false},
        {"2026-13-16T10:32:05+01:00", false},
        {"2026-00-16T10:32:05+01:00", false},
        {"2026-02-29T10:32:05+01:00", false},
        {"2026-12-16T24:00:00+01:00", false},
        {"2026-12-16T10:60:05+01:00", false},
        {"2026-12-16T10:32:60+01:00", false},
        {"2026-12-16T10:32:05+24:00", false},
        {"2026-12-16T10:32:05+01:60", false},
        {"2026-12-16T10:32:05+0100", false},
        {"2026-12-16T10:32:05.+01:00", false},
        {"2026-12-16T10:32:05.Z", false},
        {"2026-12-16T10:32:05,Z", false},
        {"2026-12-16T10:32:05.\u0665Z", false}, // an Arabic-Indic five
        {"\u0662026-12-16T10:32:05Z", false},
    };
    for (const auto& c : cases) {
        Record r;
        // The line holds nothing but the time, which is enough for a record, so the time alone
        // decides the result.
        EXPECT_EQ(unitrecord::parseLine(QByteArray(R"({"time":")") + c.time + "\"}", r), c.kept)
            << c.time;
    }
}

TEST(UnitRecordPlace, BesideTheSettingsOrInTheDataFolder) {
    const settingsloc::Place portable{"/home/u/talvorin", "talvorin", false, true, "", "/home/u"};
    const settingsloc::Place installed{"/usr/bin", "talvorin", false, false, "", "/home/u"};
    // An installed program with its usual settings file keeps the record in the data folder. A
    // settings file elsewhere takes the record along beside it, even with XDG_DATA_HOME set, and a
    // portable program keeps it beside the settings in both of its cases. A relative XDG_DATA_HOME
    // is passed over in favour of ~/.local/share.
    const struct {
        const char* what;
        settingsloc::Place place;
        const char* settings;
        const char* dataHome;
        const char* expected;
    } cases[] = {
        {"portable", portable, "/home/u/talvorin/talvorin.INI", "", "/home/u/talvorin/units.jsonl"},
        {"installed", installed, "/home/u/.config/talvorin/talvorin.INI", "",
         "/home/u/.local/share/talvorin/units.jsonl"},
        {"installed, XDG_DATA_HOME", installed, "/home/u/.config/talvorin/talvorin.INI", "/data",
         "/data/talvorin/units.jsonl"},
        {"installed, relative XDG_DATA_HOME", installed, "/home/u/.config/talvorin/talvorin.INI",
         "data", "/home/u/.local/share/talvorin/units.jsonl"},
        {"installed, --settings", installed, "/site/a/site.ini", "/data", "/site/a/units.jsonl"},
        {"portable, --settings", portable, "/site/b/x.INI", "", "/site/b/units.jsonl"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(unitrecord::recordPath(c.settings, c.place, c.dataHome), c.expected) << c.what;
}

TEST(UnitRecordFile, AppendCreatesAndKeepsTornLinesApart) {
    QTemporaryDir dir;
    // Neither "new" nor "folder" exists yet: append has to make both before it can create the
    // file.
    const QString path = dir.filePath("new/folder/units.jsonl");
    ASSERT_EQ(unitrecord::append(path, sample()), "");
    EXPECT_EQ(fileBytes(path), QByteArray(kSampleLine));

    // A writer died mid-line: the next line starts on a line of its own.
    const QByteArray torn = QByteArray(kSampleLine).left(40);
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::Append));
    f.write(torn);
    // Closing puts the bytes in the file before append looks at how it ends.
    f.close();
    Record second = sample();
    second.address = "06";
    ASSERT_EQ(unitrecord::append(path, second), "");
    // append ends the torn line first. Without that line end the new record would be joined to the
    // torn one, and both would be lost on reading.
    EXPECT_EQ(fileBytes(path), kSampleLine + torn + "\n" + unitrecord::jsonLine(second));
    const auto r = unitrecord::read(path);
    ASSERT_EQ(r.records.size(), 2u);
    EXPECT_EQ(r.records[1].address, "06");
    EXPECT_EQ(r.skipped, 1);
}

TEST(UnitRecordFile, FilesThatAreNoRecord) {
    QTemporaryDir dir;
    // Missing: an empty record, no message.
    const auto missing = unitrecord::read(dir.filePath("none.jsonl"));
    // A missing file is how every record begins, so it must not look like an error.
    EXPECT_TRUE(missing.records.empty());
    EXPECT_EQ(missing.error, "");

    const QString folder = dir.filePath("folder.jsonl");
    ASSERT_TRUE(QDir().mkpath(folder));
    EXPECT_EQ(unitrecord::read(folder).error,
              "Unable to read " + folder +
                  " (it is a folder): move it aside so that a new record can be kept");
    // Only the start of the message is compared here; the reason in brackets after it is left
    // open.
    EXPECT_TRUE(unitrecord::append(folder, sample()).startsWith("Unable to write to " + folder));

    // A FIFO with nobody at the other end would block a plain open: both return at once.
    const QString fifo = dir.filePath("fifo.jsonl");
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    QElapsedTimer t;
    t.start();
    EXPECT_EQ(unitrecord::read(fifo).error,
              "Unable to read " + fifo +
                  " (not a regular file): move it aside so that a new record can be kept");
    EXPECT_TRUE(unitrecord::append(fifo, sample()).startsWith("Unable to write to " + fifo));
    // Covers both calls. A blocking open would not fail here but hang the test, so the limit only
    // shows up an open that waits for a while first.
    EXPECT_LT(t.elapsed(), 2000);

    // A folder that cannot be written.
    const QString locked = dir.filePath("locked");
    ASSERT_TRUE(QDir().mkpath(locked));
    // Read and enter but not write: the folder can be looked into, but no file can be made in it.
    ASSERT_EQ(chmod(QFile::encodeName(locked).constData(), 0500), 0);
    // Permission bits do not stop root, for whom the append would succeed.
    if (geteuid() != 0) {
        EXPECT_EQ(unitrecord::append(locked + "/units.jsonl", sample()),
                  "Unable to write to " + locked + "/units.jsonl (permission denied)");
    }
}

TEST(UnitRecordFile, HugeFileShowsItsNewestRecords) {
    QTemporaryDir dir;
    const QString path = dir.filePath("units.jsonl");
    QByteArray text;
    for (int i = 0; i < 100; ++i) {
        Record r = sample();
        r.address = QString("%1").arg(i, 2, 16, QChar('0')).toUpper();
        text += unitrecord::jsonLine(r);
    }
    writeFile(path, text);
    const qint64 lineSize = QByteArray(kSampleLine).size();
    // The bound counts bytes back from the end of the file. With 10 lines' worth, reading starts
    // exactly at the 91st line, whose address is 5A. One byte less starts inside that line, so it
    // is left out and the oldest record is 5B.
    const struct {
        const char* where;
        qint64 bound;
        size_t records;
        const char* oldest;
    } cases[] = {
        // 9 whole lines and a partial one: the partial one is not read.
        {"inside the 91st line", lineSize * 9 + 10, 9, "5B"},
        // The bound is the 91st line's start: that line is whole and read.
        {"at the 91st line's start", lineSize * 10, 10, "5A"},
        {"at the 92nd line's start", lineSize * 9, 9, "5B"},
        {"one byte into the 91st line", lineSize * 10 - 1, 9, "5B"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.where);
        const auto r = unitrecord::read(path, c.bound);
        ASSERT_EQ(r.records.size(), c.records);
        EXPECT_EQ(r.records.front().address, c.oldest);
        EXPECT_EQ(r.records.back().address, "63");
        // A line cut by the bound is not a bad line: it is left out without being counted as
        // skipped.
        EXPECT_EQ(r.skipped, 0);
        // The whole of a cut line counts as unread, not just the part before the bound: with 9
        // records read it is 91 full lines.
        EXPECT_EQ(r.unreadBytes, lineSize * (100 - static_cast<qint64>(c.records)));
        // The unread lines come to far less than a megabyte, and the note still says 1 MB and not
        // 0.
        EXPECT_EQ(unitrecord::readNotes(r), "the oldest 1 MB of the file were not read");
    }
    EXPECT_EQ(fileBytes(path), text); // nothing rewritten
}

TEST(UnitRecordFile, TwoWritersAtOnceLeaveWholeLines) {
    QTemporaryDir dir;
    const QString path = dir.filePath("units.jsonl");
    // Lines longer than a pipe buffer, so that two writes that were split would show.
    Record big = sample();
    big.detail = QString(6000, 'x');
    const int perWriter = 300;
    pid_t children[2];
    for (int w = 0; w < 2; ++w) {
        // Separate processes and not threads, as with the window and the command line, so nothing
        // in memory can keep the writers apart.
        children[w] = fork();
        ASSERT_GE(children[w], 0);
        if (children[w] == 0) {
            Record r = big;
            r.source = w == 0 ? "window" : "cli";
            for (int i = 0; i < perWriter; ++i)
                if (!unitrecord::append(path, r).isEmpty()) _exit(1);
            // A child must leave here through _exit. If it ran on, it would do the parent's checks
            // as well, and its QTemporaryDir would remove the folder while the other one is still
            // writing.
            _exit(0);
        }
    }
    for (pid_t c : children) {
        int status = 0;
        // Both writers have to be done before the file is read, or records would be missing from
        // the count.
        ASSERT_EQ(waitpid(c, &status, 0), c);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    const auto r = unitrecord::read(path);
    // Two lines run into each other would be unreadable and show up here.
    EXPECT_EQ(r.skipped, 0);
    ASSERT_EQ(r.records.size(), 2u * perWriter);
    int fromCli = 0;
    for (const Record& rec : r.records)
        fromCli += rec.source == "cli";
    // With 600 records in all, 300 from one writer leave 300 for the other: neither has lost a
    // line.
    EXPECT_EQ(fromCli, perWriter);
}

// The desktop's time zone for one test; local time follows TZ from the next conversion on.
class DesktopZone {
public:
    // The old value is saved before the body sets the new one. qgetenv gives an empty value for an
    // unset variable as well as for an empty one, so had_ keeps the two apart.
    explicit DesktopZone(const char* tz)
        : kept_(qgetenv("TZ")), had_(qEnvironmentVariableIsSet("TZ")) {
        qputenv("TZ", tz);
        // Makes the C library take up the changed TZ.
        tzset();
    }
    // Puts the old zone back even when a failed ASSERT leaves the test early, so the tests that
    // follow do not run in this one.
    ~DesktopZone() {
        if (had_)
            qputenv("TZ", kept_);
        else
            qunsetenv("TZ");
        tzset();
    }

private:
    QByteArray kept_;
    bool had_;
};

TEST(UnitRecordMarks, SameAddressEarlierTheSameDay) {
    // Days are counted in local time, so the test fixes the zone instead of taking the machine's.
    DesktopZone zone("Europe/Berlin");
    auto rec = [](const char* time, const char* addr, const char* result) {
        Record r = sample();
        r.time = time;
        r.address = addr;
        r.result = result;
        return r;
    };
    const std::vector<Record> records{
        rec("2026-12-15T23:50:00+01:00", "05", "complete"),   // the day before
        rec("2026-12-16T09:00:00+01:00", "05", "incomplete"), // not set up
        rec("2026-12-16T10:32:00+01:00", "05", "complete"),   // first of the day
        rec("2026-12-16T10:40:00+01:00", "06", "complete"),
        rec("2026-12-16T11:05:00+01:00", "05", "not opened"), // marked: 05 given at 10:32
        rec("2026-12-16T11:30:00+01:00", "0a", "complete"),
        rec("2026-12-16T12:00:00+01:00", "0A", "complete"), // same address, other case
    };
    // Only a complete record counts as an earlier setup, but a later record is marked whatever its
    // own result: "not opened" at 11:05 is marked because of 10:32. The one at 10:32 is not, since
    // 09:00 was incomplete and 23:50 was the day before. Addresses match in either case, so 0A
    // follows 0a.
    EXPECT_EQ(unitrecord::earlierSameDay(records),
              (std::vector<bool>{false, false, false, false, true, false, true}));

    const QDateTime noon(QDate(2026, 12, 16), QTime(12, 30), QTimeZone(3600));
    // Of the four records of 05 that day and the day before, just 10:32 is both complete and from
    // the same day.
    EXPECT_EQ(unitrecord::sameDayNote(records, "05", noon),
              "note: address 05 was also set up at 10:32");
    EXPECT_EQ(unitrecord::sameDayNote(records, "0A", noon),
              "note: address 0A was also set up at 11:30, 12:00");
    EXPECT_EQ(unitrecord::sameDayNote(records, "07", noon), "");
    EXPECT_EQ(unitrecord::sameDayNote(records, "05", noon.addDays(1)), "");
}

// Today's records come from the end of the file: reading stops at the first record of an
// earlier day, so lines before it (here a bad one) are never looked at.
TEST(UnitRecordToday, ReadBackwardsToTheDayBefore) {
    DesktopZone zone("Europe/Berlin");
    QTemporaryDir dir;
    const QString path = dir.filePath("units.jsonl");
    auto line = [](const char* time, const char* addr) {
        Record r = sample();
        r.time = time;
        r.address = addr;
        return unitrecord::jsonLine(r);
    };
    const QDateTime noon(QDate(2026, 12, 16), QTime(12, 0), QTimeZone(3600));
    // The bad line comes first in the file. If reading went on past the records of the 15th it
    // would be counted, so the 0 skipped in the first case shows where reading stopped.
    const QByteArray older = "not a record\n" + line("2026-12-15T09:00:00+01:00", "04") +
                             line("2026-12-15T23:59:59+01:00", "05");
    // Midnight itself belongs to the new day. The blank line between the two records is passed
    // over without being counted.
    const QByteArray today =
        line("2026-12-16T00:00:00+01:00", "05") + "\n" + line("2026-12-16T10:32:00+01:00", "06");
    const QByteArray torn = QByteArray(kSampleLine).left(50);
    // Bad lines at the end are counted and reading goes on to the ones before them: neither a torn
    // line nor one of 200 KB hides the two records of the day. A file of 3 MB without a line end
    // counts as one bad line.
    const struct {
        const char* what;
        QByteArray text;
        std::vector<const char*> addresses;
        int skipped;
    } cases[] = {
        {"a day boundary", older + today, {"05", "06"}, 0},
        {"a torn last line", older + today + torn, {"05", "06"}, 1},
        {"CR LF line ends", QByteArray(older + today).replace("\n", "\r\n"), {"05", "06"}, 0},
        {"nothing today", older, {}, 0},
        {"only today, no final line end", today.chopped(1), {"05", "06"}, 0},
        {"a file of one huge line", QByteArray(3 * 1024 * 1024, '{'), {}, 1},
        {"a huge last line", older + today + QByteArray(200 * 1024, 'x') + "\n", {"05", "06"}, 1},
        {"empty", "", {}, 0},
    };
    for (const auto& c : cases) {
        writeFile(path, c.text);
        const unitrecord::ReadResult r = unitrecord::readToday(path, noon);
        std::vector<std::string> got;
        for (const Record& rec : r.records)
            got.push_back(rec.address.toStdString());
        // The records come in the order of the file, although it is read from its end.
        EXPECT_EQ(got, std::vector<std::string>(c.addresses.begin(), c.addresses.end())) << c.what;
        EXPECT_EQ(r.skipped, c.skipped) << c.what;
        EXPECT_EQ(r.error, "") << c.what;
    }
    EXPECT_EQ(unitrecord::readToday(dir.filePath("none.jsonl"), noon).records.size(), 0u);
    // The last case left the file empty, so there is nothing to note until it is written again
    // below.
    EXPECT_EQ(unitrecord::sameDayNote(unitrecord::readToday(path, noon).records, "05", noon), "");
    writeFile(path, older + today);
    // The record of 23:59:59, one second earlier but on the day before, is not listed.
    EXPECT_EQ(unitrecord::sameDayNote(unitrecord::readToday(path, noon).records, "05", noon),
              "note: address 05 was also set up at 00:00");
}

// "Today" is the desktop's local day, whatever offset each record was written with (a
// talvorin-cli run in another zone, a record from before a change of summer time): the
// backwards read, the marks, the command line's note and the window's note all agree.
TEST(UnitRecordToday, TheDesktopsLocalDayWhateverTheRecordsOffsets) {
    // File order is the order of the moments; each comment gives the moment in UTC.
    const char* times[] = {
        "2026-12-15T10:00:00+01:00", // 1: 15th 09:00
        "2026-12-16T00:30:00+02:00", // 2: 15th 22:30
        "2026-12-15T23:10:00+00:00", // 3: 15th 23:10
        "2026-12-15T18:20:00-05:00", // 4: 15th 23:20
        "2026-12-16T00:50:00+00:00", // 5: 16th 00:50
        "2026-12-16T04:30:00-05:00", // 6: 16th 09:30
        "2026-12-16T23:30:00+09:00", // 7: 16th 14:30
        "2026-12-17T01:00:00+03:00", // 8: 16th 22:00
    };
    // Berlin's 16th starts at 23:00 UTC on the 15th, so record 3 (23:10) is its first and record 2
    // (22:30) is not in it. New York's starts at 05:00 UTC on the 16th, so record 5 (00:50) is
    // still the 15th there and record 6 is the first. The first record of each local day is the
    // one without a mark. The notes give the times in the desktop's zone: record 3 was written as
    // 23:10 and shows as 00:10 in Berlin.
    const struct {
        const char* tz;
        const char* today;       // the records read as today's, by number
        std::vector<bool> marks; // earlier the same local day
        const char* cliNote;     // before one more upload of 05 at 23:59
        const char* windowNote;  // beside the address
    } zones[] = {
        {"Europe/Berlin",
         "345678",
         {false, true, false, true, true, true, true, true},
         "note: address 05 was also set up at 00:10, 00:20, 01:50, 10:30, 15:30, 23:00",
         "05 was set up 6 times today, last at 23:00 on COM1"},
        {"America/New_York",
         "678",
         {false, true, true, true, true, false, true, true},
         "note: address 05 was also set up at 04:30, 09:30, 17:00",
         "05 was set up 3 times today, last at 17:00 on COM1"},
    };
    QTemporaryDir dir;
    const QString path = dir.filePath("units.jsonl");
    std::vector<Record> records;
    QByteArray text;
    for (int i = 0; i < 8; ++i) {
        Record r = sample();
        r.time = times[i];
        // All eight have the same address, so the detail carries the number that tells them apart.
        r.detail = QString::number(i + 1);
        text += unitrecord::jsonLine(r);
        records.push_back(r);
    }
    writeFile(path, text);
    for (const auto& z : zones) {
        SCOPED_TRACE(z.tz);
        // Set before "now" is made, since that is a local time and has to be 23:59 in this zone.
        // It is undone at the end of each round, before the next zone is set.
        DesktopZone zone(z.tz);
        const QDateTime now(QDate(2026, 12, 16), QTime(23, 59), Qt::LocalTime);
        const unitrecord::ReadResult read = unitrecord::readToday(path, now);
        QString numbers;
        for (const Record& r : read.records)
            numbers += r.detail;
        EXPECT_EQ(numbers.toStdString(), z.today);
        // Given all eight records and not just today's, so the marks within the day before are
        // checked too.
        EXPECT_EQ(unitrecord::earlierSameDay(records), z.marks);
        EXPECT_EQ(unitrecord::sameDayNote(read.records, "05", now).toStdString(), z.cliNote);
        // The window's note gives the count, the last time and that record's port, where the
        // command line's lists every time.
        EXPECT_EQ(addressnote::text(read.records, "05", now).toStdString(), z.windowNote);
    }
}

// Across the night summer time ends: 02:30 at +02:00 comes before 02:10 at +01:00, and both
// are that day's.
TEST(UnitRecordToday, ADayOfTwentyFiveHours) {
    DesktopZone zone("Europe/Berlin");
    QTemporaryDir dir;
    const QString path = dir.filePath("units.jsonl");
    QByteArray text;
    // In UTC the last two are 00:30 and 01:10, so they stand in the right order although their
    // clock times run backwards. Reading back from 02:10 must go on to 02:30 and stop at the 24th.
    for (const char* time :
         {"2026-10-24T23:50:00+02:00", "2026-10-25T02:30:00+02:00", "2026-10-25T02:10:00+01:00"}) {
        Record r = sample();
        r.time = time;
        text += unitrecord::jsonLine(r);
    }
    writeFile(path, text);
    const QDateTime now(QDate(2026, 10, 25), QTime(23, 0), Qt::LocalTime);
    const unitrecord::ReadResult read = unitrecord::readToday(path, now);
    ASSERT_EQ(read.records.size(), 2u);
    // The times stay in the order of the file; sorted by the clock they would be the wrong way
    // round.
    EXPECT_EQ(unitrecord::sameDayNote(read.records, "05", now),
              "note: address 05 was also set up at 02:30, 02:10");
}

// Reading either way gives the same lines, in memory bounded whatever the lines: lines
// across chunk boundaries, a line over the bound skipped, one just under it kept.
TEST(UnitRecordRead, LinesForwardsAndBackwards) {
    QTemporaryDir dir;
    const QString path = dir.filePath("lines");
    std::vector<QByteArray> lines;
    for (int i = 0; i < 3000; ++i)
        lines.push_back(QByteArray(i * 37 % 500, 'a' + i % 26));
    lines[1000] = QByteArray(unitrecord::kMaxLine, 'k');     // kept
    lines[2000] = QByteArray(unitrecord::kMaxLine + 1, 's'); // skipped
    // Straight after another line that is too long: each must be counted by itself, and the line
    // after them must come through whole.
    lines[2001] = QByteArray(5 * unitrecord::kMaxLine, 'S'); // skipped
    QByteArray text;
    for (const QByteArray& l : lines)
        text += l + '\n';
    // What follows the last line end counts as a line, although nothing ends it.
    text += "last, no line end";
    writeFile(path, text);
    std::vector<QByteArray> expected;
    for (const QByteArray& l : lines)
        if (l.size() <= unitrecord::kMaxLine) expected.push_back(l);
    expected.push_back("last, no line end");

    const unitrecord::OpenFile f = unitrecord::openForReading(path);
    ASSERT_GE(f.fd, 0);
    std::vector<QByteArray> forwards, backwards;
    QByteArray line;
    unitrecord::ForwardLines fw(f.fd, 0, f.size);
    while (fw.next(line))
        forwards.push_back(line);
    // Uses the same descriptor after the forward reader has been through the file, so it must not
    // depend on where that one stopped.
    unitrecord::BackwardLines bw(f.fd, 0, f.size);
    while (bw.next(line))
        backwards.insert(backwards.begin(), line);
    ::close(f.fd);
    EXPECT_EQ(fw.tooLong, 2);
    EXPECT_EQ(bw.tooLong, 2);
    // A plain comparison in EXPECT_TRUE, so that a failure does not print thousands of lines.
    EXPECT_TRUE(forwards == expected);
    EXPECT_TRUE(backwards == expected);
}

TEST(UnitRecordRead, LongFieldsAreCutWithAMark) {
    Record r = sample();
    r.detail = QString(5000, 'x');
    r.device = QString(unitrecord::kMaxField, 'd');
    Record back;
    ASSERT_TRUE(unitrecord::parseLine(unitrecord::jsonLine(r), back));
    // Of the 5000 characters 4096 are kept and the mark comes on top, which makes 4097. The mark
    // shows a reader that the text did not end there.
    EXPECT_EQ(back.detail, QString(4096, 'x') + QString::fromUtf8("…"));
    EXPECT_EQ(back.device, r.device); // as long as allowed: whole
}
