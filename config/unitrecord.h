// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The record of every unit set up: one JSON object per line in units.jsonl, appended by the
// window and by talvorin-cli, read by the "Configured Units" dialog and `talvorin-cli log`.
// No widgets. A line is appended in one write(2) on an O_APPEND descriptor, so two writers at
// once never interleave; a line that cannot be read is counted and skipped, never fatal, and
// nothing here ever rewrites the file.
#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <vector>

#include "app/settingslocation.h"
#include "config/upload.h"

namespace unitrecord {

// One upload. Texts as shown to the user; `baud` in bits per second.
struct Record {
    QString time;    // ISO 8601 with the UTC offset, "2026-12-16T10:32:05+01:00"
    QString source;  // "window" or "cli"
    QString model;   // "VORDA", "MERIDANT", "BELTRO", "QUORDA"
    QString method;  // the method's text, "BELTRO - FIBER Method"
    QString port;    // "COM1"
    QString device;  // the path opened
    QString adapter; // the detected description; empty when none
    QString address; // two hex digits, "05"
    int baud = 0;
    QString parity; // "Y" or "N"
    int timeout = 0;
    QString attention; // two hex digits, "2A"
    QString altMode;   // "Y" or "N"
    QString result;    // "complete", "incomplete", "stopped", "not opened"
    QString detail;    // the message shown
    QString plan;      // the site plan's file name when the upload was for one of its rows
    QString unit;      // that row's unit
    bool operator==(const Record& o) const;
};

// The keys of a line, in the order they are written; also the CSV header's columns.
const std::vector<QString>& keys();

// The upload's values as the record keeps them: the address as sent (two characters), the
// baud code as a rate, the time-out as a number, the attention character as two hex digits.
void setFields(Record& r, const upload::Fields& f);
// "2026-12-16T10:32:05+01:00": the local time with its offset, to the second.
QString timeText(const QDateTime& t);
// The moment a record's time text names, as the desktop's local time (its zone now, whatever
// offset the text was written with), to the second; invalid when the text is no time.
QDateTime localTime(const QString& time);
// The desktop's local date of that moment: the day "today" and "earlier that day" mean.
QDate localDay(const QString& time);

// Where units.jsonl lives. An installed program that uses its own settings file (the one
// settingsloc::settingsPath gives for `place`) keeps the record in DATA/talvorin/, DATA being
// `xdgDataHome` when it is an absolute path and HOME/.local/share otherwise; any other settings
// file in use (a portable copy's, one named on the command line) has the record beside it.
QString recordPath(const QString& settingsFile, const settingsloc::Place& place,
                   const QString& xdgDataHome);

// The line for `r`, keys in the order of keys(), ending in "\n"; `plan` and `unit` only when
// the upload was for a plan's row, so other lines read as they always have.
QByteArray jsonLine(const Record& r);
// Appends `r` as one line: creates the folder and the file when missing, refuses anything
// but a regular file, writes once and fsyncs. A file whose last line was torn (no final
// newline) gets a newline in front of the new line, in the same write. Empty on success, else
// "Unable to write to PATH" and the reason.
QString append(const QString& path, const Record& r);

// What reading gives: the records that could be read, in file order (oldest first).
struct ReadResult {
    std::vector<Record> records;
    int skipped = 0;        // lines that were no record (torn, corrupt, wrong types, too long)
    qint64 unreadBytes = 0; // older part of a file over the size bound, not read
    QString error;          // the file could not be read at all (a folder, a FIFO, ...)
};

// What a reader keeps of a line: a text longer than kMaxField characters is cut to that many
// and ends in kCutMark; a line longer than kMaxLine bytes is no record (skipped and counted),
// so that no line, however long, costs a reader more than that.
constexpr int kMaxField = 4096;
constexpr qsizetype kMaxLine = 64 * 1024;
constexpr char16_t kCutMark = u'\u2026'; // "…"

// The record file opened for reading, without blocking (a FIFO never stalls the caller): a
// missing file is an empty record (fd -1, no error); anything but a regular file is an error.
struct OpenFile {
    int fd = -1;
    qint64 size = 0;
    QString error;
};
OpenFile openForReading(const QString& path);

// Where the first line that starts at `at` or later begins (`size` when none does).
qint64 lineStartFrom(int fd, qint64 at, qint64 size);

// The lines of an open file from `from` to `to`, first to last, a chunk at a time: memory
// stays within a chunk and kMaxLine whatever the file holds. Lines come without their line
// end; a line over kMaxLine bytes is passed over and counted in `tooLong`.
class ForwardLines {
public:
    ForwardLines(int fd, qint64 from, qint64 to);
    bool next(QByteArray& line);
    qint64 position() const { return consumed_; } // the file offset up to which lines were given
    int tooLong = 0;

private:
    int fd_;
    qint64 readAt_, to_, consumed_;
    QByteArray buf_;
    qsizetype at_ = 0;
    bool overlong_ = false;
};

// The lines of an open file from `to` back to `from`, last first, in the same bounded memory.
class BackwardLines {
public:
    BackwardLines(int fd, qint64 from, qint64 to);
    bool next(QByteArray& line);
    qint64 position() const { return start_ + buf_.size(); } // lines before this are not given
    int tooLong = 0;

private:
    int fd_;
    qint64 from_, start_; // buf_ holds the file's bytes from start_ on, not yet given
    QByteArray buf_;
    bool overlong_ = false;
    bool done_ = false;
};

// The record at `path`: a missing file is an empty record. Reads at most the last `maxBytes`
// of a larger file.
ReadResult read(const QString& path, qint64 maxBytes = 64 * 1024 * 1024);
// The records of the day of `now` (the desktop's local date) at `path`, oldest first: the file
// is read backwards from its end until the first record whose local day is earlier, whatever
// offset each was written with, so the time this takes depends on that day's records, not on
// the size of the file.
ReadResult readToday(const QString& path, const QDateTime& now);
// The parse of a whole file's contents (what read() does after reading).
ReadResult parse(const QByteArray& text);
// One line; false when it is no record: not a JSON object, no readable `time` (one with a
// fraction of a second of more than nine digits is none), or a known key
// whose value has the wrong type, or longer than kMaxLine. Unknown keys are ignored; texts
// longer than kMaxField are cut.
bool parseLine(const QByteArray& line, Record& out);
// What a reader shows beside the records: "3 lines could not be read and were skipped",
// "the oldest 12 MB were not read", joined; empty when everything was read.
QString readNotes(const ReadResult& r);

// For each record, whether an earlier record of the same local day (localDay) holds a
// complete upload of the same address.
std::vector<bool> earlierSameDay(const std::vector<Record>& records);
// What talvorin-cli says before an upload of `address` at `now` when the record holds complete
// uploads of it on the local day of `now`: "note: address 05 was also set up at 10:32" (local
// times, several joined by ", "); empty otherwise.
QString sameDayNote(const std::vector<Record>& records, const QString& address,
                    const QDateTime& now);

// CSV with a header row of keys(); fields quoted where they hold a comma, quote or line end.
// A field that starts with "=", "+", "-", "@", a tab or a CR gets a single quote in front, so
// that a spreadsheet opens it as text, not as a formula; the texts are otherwise exact.
QByteArray csv(const std::vector<Record>& records);
// The CSV's header row and one record's row, each ending in "\n" (csv() is the one, then the
// other for each record).
QByteArray csvHeader();
QByteArray csvRow(const Record& r);
// One cell of such a CSV, quoted and guarded against formulas as csv() does.
QByteArray csvCell(const QString& text);
// One JSON object per line, as in the file.
QByteArray jsonLines(const std::vector<Record>& records);
// A readable table, newest last, columns padded to their widest cell in terminal cells
// (printable::cells): give it records whose texts are already escaped.
QString table(const std::vector<Record>& records);
// table() a row at a time, for records that are not all in memory: the width of each column
// is widened by every record (tableWidths), then the header and each row are laid out
// (tableLine) with the widths of all of them.
std::vector<int> tableWidths();
void widenTable(std::vector<int>& widths, const Record& r);
QString tableHeader(const std::vector<int>& widths);
QString tableLine(const Record& r, const std::vector<int>& widths);

} // namespace unitrecord
