// SPDX-License-Identifier: GPL-3.0-or-later
#include "config/unitrecord.h"

#include <QCoreApplication>
#include <QDir>
#include <QHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "app/fsname.h"
#include "app/linkrule.h"
#include "app/printable.h"
#include "config/params.h"

namespace unitrecord {

namespace {

// Texts are looked up under the context "unitrecord", so a translation has to be filed under that
// name to be found. Without one, Qt hands back the English text.
QString tr(const char* english) {
    return QCoreApplication::translate("unitrecord", english);
}

// The position in this list is the baud code less '0', as setFields uses it: code '2' gives 9600.
// A rate put in the middle would shift the meaning of the codes after it.
const int kRates[] = {2400, 4800, 9600, 14400, 19200, 28800, 38400, 57600, 115200};

// Takes a saved error number instead of reading errno itself, because a later close() or
// ftruncate() may already have changed errno.
QString reasonText(int err) {
    return QString::fromLocal8Bit(std::strerror(err)).toLower();
}

// Line ends inside a value must be escaped: the readers split the file at '\n' before they parse,
// so a raw one would tear a record in two. Bytes from 0x80 up pass unchanged, as JSON may hold
// UTF-8 directly.
void appendJsonString(QByteArray& out, const QString& s) {
    out += '"';
    for (char c : s.toUtf8()) {
        // Where char is signed, a UTF-8 byte such as 0xC3 is negative and would pass for a control
        // character in the test against 0x20.
        const auto u = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (c == '\n') {
            out += "\\n";
        } else if (c == '\r') {
            out += "\\r";
        } else if (c == '\t') {
            out += "\\t";
        } else if (u < 0x20) {
            static const char hex[] = "0123456789abcdef";
            out += "\\u00";
            out += hex[u >> 4];
            out += hex[u & 15];
        } else {
            out += c;
        }
    }
    out += '"';
}

// A field that a spreadsheet would take for a formula (one that starts with "=", "+", "-",
// "@", a tab or a CR) gets a single quote in front, so it opens as text.
QByteArray csvField(const QString& s) {
    QByteArray b = s.toUtf8();
    // The single quote goes in before the CSV quoting below, so it ends up inside the double
    // quotes: =A1,B1 becomes "'=A1,B1".
    if (!b.isEmpty() && QByteArrayView("=+-@\t\r").contains(b.front())) b.prepend('\'');
    if (b.contains(',') || b.contains('"') || b.contains('\n') || b.contains('\r'))
        return '"' + b.replace("\"", "\"\"") + '"';
    return b;
}

// The order must be that of keys(): jsonLine pairs the two lists by index, and csvRow's cells
// stand under csvHeader's names. A new field needs the same position here, in keys() and in
// parseLine's table of pointers.
QStringList values(const Record& r) {
    return {r.time,
            r.source,
            r.model,
            r.method,
            r.port,
            r.device,
            r.adapter,
            r.address,
            QString::number(r.baud),
            r.parity,
            QString::number(r.timeout),
            r.attention,
            r.altMode,
            r.result,
            r.detail,
            r.plan,
            r.unit};
}

// The most digits a fraction of a second may have (nanoseconds); a longer one is no time
// any writer of the record makes.
constexpr int kMaxFraction = 9;

// Whether `t` reads "YYYY-MM-DDTHH:MM:SS", optionally with a fraction of a second of up to
// kMaxFraction digits, then "Z" or an offset "+HH:MM", and nothing after; digits are ASCII
// digits. When it does and `instant` is given, that is the time it names, in UTC, to the
// second. QDateTime's own parsing would do, at many times the cost per line.
bool parseTime(const QString& t, QDateTime* instant = nullptr) {
    // Past the end this gives a null character, which equals none of the separators, so a text
    // that is too short fails the comparisons instead of being read out of bounds.
    auto at_ = [&](int i) { return i < t.size() ? t.at(i) : QChar(); };
    auto num = [&](int at, int len, int& out) {
        out = 0;
        if (at + len > t.size()) return false;
        for (int i = at; i < at + len; ++i) {
            const char16_t c = t.at(i).unicode();
            if (c < '0' || c > '9') return false;
            out = out * 10 + (c - '0');
        }
        return true;
    };
    int y, mo, d, h, mi, s, oh = 0, om = 0;
    // The fixed part takes positions 0 to 18, so whatever follows the seconds starts at 19.
    if (!num(0, 4, y) || at_(4) != '-' || !num(5, 2, mo) || at_(7) != '-' || !num(8, 2, d) ||
        at_(10) != 'T' || !num(11, 2, h) || at_(13) != ':' || !num(14, 2, mi) || at_(16) != ':' ||
        !num(17, 2, s))
        return false;
    // The digits may still name no real day or time, such as month 13 or second 60; both are
    // refused.
    if (!QDate::isValid(y, mo, d) || !QTime::isValid(h, mi, s)) return false;
    int at = 19;
    if (at_(at) == '.' || at_(at) == ',') {
        ++at;
        const int start = at;
        while (at < t.size() && t.at(at) >= u'0' && t.at(at) <= u'9')
            ++at;
        // A separator needs at least one digit after it. The digits are checked but not kept, so
        // the instant is cut to the second, not rounded.
        if (at == start || at - start > kMaxFraction) return false;
    }
    // Stays 0 for "Z", which makes the shift below zero.
    int sign = 0;
    if (at_(at) == 'Z') {
        if (at + 1 != t.size()) return false;
    } else {
        if (at_(at) != '+' && at_(at) != '-') return false;
        if (!(num(at + 1, 2, oh) && at_(at + 3) == ':' && num(at + 4, 2, om) && oh < 24 &&
              om < 60 && at + 6 == t.size()))
            return false;
        sign = at_(at) == '-' ? -1 : 1;
    }
    if (instant) {
        // The written clock time is first taken as UTC and then moved against its offset: 10:00 at
        // +02:00 is shifted by -7200 seconds and gives 08:00 UTC.
        const QDateTime written(QDate(y, mo, d), QTime(h, mi, s), Qt::UTC);
        *instant = written.addSecs(-sign * (oh * 3600 + om * 60));
    }
    return true;
}

} // namespace

// Equality goes through values(), so a field missing from that list would not count in a
// comparison.
bool Record::operator==(const Record& o) const {
    return values(*this) == values(o);
}

// The names in file order, used both as JSON keys and as CSV columns. parseLine looks them up by
// name, so renaming one makes it pass over that value in records already written.
const std::vector<QString>& keys() {
    // Never destroyed: a reader thread may still be parsing while the program exits.
    static const auto* k =
        new std::vector<QString>{"time",     "source",  "model",  "method", "port",    "device",
                                 "adapter",  "address", "baud",   "parity", "timeout", "attention",
                                 "alt_mode", "result",  "detail", "plan",   "unit"};
    return *k;
}

// Fills in the settings of the unit only. Time, source, model, port, result and the other fields
// keep what the caller has put there.
void setFields(Record& r, const upload::Fields& f) {
    r.address = upload::twoCharAddress(f.addr);
    const int code = f.baudCode - '0';
    // A code outside '0' to '8' is recorded as 9600 instead of reading past the table.
    r.baud = code >= 0 && code <= 8 ? kRates[code] : 9600;
    r.parity = QString(QChar(f.parityCode));
    r.timeout = static_cast<int>(params::timeOutValue(f.timeOut));
    // The attention character is stored as the hex value of its byte, so one that cannot be
    // printed stays readable: '*' gives "2A" and NUL gives "00".
    const std::string attn = upload::stepBytes(9, f);
    r.attention =
        QString("%1").arg(static_cast<unsigned char>(attn.at(0)), 2, 16, QChar('0')).toUpper();
    r.altMode = f.altMode ? "Y" : "N";
}

// The offset is spelled out so that parseTime can find the same instant again in another time
// zone. 19800 seconds are 330 minutes, written "+05:30". The sign comes from the offset itself, as
// half an hour west has an hour part of 0 and would lose it.
QString timeText(const QDateTime& t) {
    const int offset = t.offsetFromUtc();
    const int minutes = std::abs(offset) / 60;
    return t.toOffsetFromUtc(offset).toString("yyyy-MM-ddTHH:mm:ss") + (offset < 0 ? '-' : '+') +
           QString("%1:%2")
               .arg(minutes / 60, 2, 10, QChar('0'))
               .arg(minutes % 60, 2, 10, QChar('0'));
}

// A text that parseTime refuses gives an invalid QDateTime, and localDay then gives an invalid
// date.
QDateTime localTime(const QString& time) {
    QDateTime instant;
    if (!parseTime(time, &instant)) return {};
    return instant.toLocalTime();
}

// The day is that of this machine's time zone, not of the offset in the text: 23:30 UTC already
// belongs to the next day at +02:00.
QDate localDay(const QString& time) {
    return localTime(time).date();
}

QString recordPath(const QString& settingsFile, const settingsloc::Place& place,
                   const QString& xdgDataHome) {
    const QString own = settingsloc::settingsPath(place);
    const QString beside = QDir::cleanPath(place.exeDir) + '/' + place.exeBaseName + ".INI";
    const QString file = fsname::absolute(settingsFile);
    // Only settings kept in their own place, apart from the program's folder, send the record to
    // the user's data folder. Otherwise, as with an INI beside the program or another settings
    // file, the record sits next to that file.
    if (own != beside && file == own) {
        QString data = xdgDataHome;
        // A relative or empty data folder is not used, since it would make the record's place
        // depend on the current directory.
        if (!data.startsWith('/'))
            data = QDir::cleanPath(place.home.isEmpty() ? QStringLiteral("/") : place.home) +
                   "/.local/share";
        return QDir::cleanPath(data) + "/talvorin/units.jsonl";
    }
    const QString folder = fsname::folderOf(file);
    // For the root folder the prefix is emptied, so the result is "/units.jsonl" and not
    // "//units.jsonl".
    return (folder == "/" ? QString() : folder) + "/units.jsonl";
}

QByteArray jsonLine(const Record& r) {
    const QStringList v = values(r);
    QByteArray out = "{";
    for (size_t i = 0; i < keys().size(); ++i) {
        const QString& key = keys()[i];
        // Empty plan and unit are left out altogether. parseLine accepts a missing key and leaves
        // the field at its default.
        if ((key == "plan" || key == "unit") && v[static_cast<int>(i)].isEmpty()) continue;
        // The comma depends on the index alone, which works because the first key is always
        // written; a first key that could be left out would give "{,".
        if (i) out += ',';
        appendJsonString(out, key);
        out += ':';
        // These two are written as bare numbers, and parseLine refuses a line that holds them as
        // strings.
        if (key == "baud" || key == "timeout")
            out += v[static_cast<int>(i)].toUtf8();
        else
            appendJsonString(out, v[static_cast<int>(i)]);
    }
    out += "}\n";
    return out;
}

namespace {

// Takes the record's lock, waiting at most about a second for another writer's append (one
// write); false when it stays taken.
bool lockForAppend(int fd) {
    // The lock is tried without blocking so that the wait can end: after 1000 pauses of a
    // millisecond the append gives up. An interrupted call is tried again like a taken lock.
    for (int waited = 0; ::flock(fd, LOCK_EX | LOCK_NB) != 0; ++waited) {
        // A file system without locks (some network ones): the append goes on unlocked.
        if (errno != EWOULDBLOCK && errno != EINTR) return true;
        if (waited == 1000) return false;
        const timespec ms{0, 1000000};
        ::nanosleep(&ms, nullptr);
    }
    return true;
}

} // namespace

// Returns an empty string on success, otherwise the message to show. The order matters: open,
// lock, measure, write, cut back if short, unlock, sync, close.
QString append(const QString& path, const Record& r) {
    const QString failure = tr("Unable to write to %1").arg(path);
    const QByteArray name = fsname::toBytes(path);
    fsname::makeFolders(fsname::toBytes(fsname::folderOf(fsname::absolute(path))));
    // Opened for reading too, because the last byte of the file is looked at before the write.
    // O_APPEND puts the line at the end as it is at the moment of writing.
    const linkrule::Opened file = linkrule::openRegular(name, O_RDWR | O_APPEND, true, 0644);
    if (!file.refusal.isEmpty()) return failure + " (" + file.refusal + ")";
    if (file.special) return failure + " (" + tr("not a regular file") + ")";
    if (file.fd < 0) return failure + " (" + reasonText(file.error) + ")";
    const int fd = file.fd;
    // Every writer appends under the lock, so the size taken here is where this line begins
    // and cutting a short write back to it takes no other writer's line.
    if (!lockForAppend(fd)) {
        ::close(fd);
        return failure + " (" + tr("another program keeps it locked; try again") + ")";
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        const int err = errno;
        ::close(fd);
        return failure + " (" + reasonText(err) + ")";
    }
    QByteArray line = jsonLine(r);
    // A line torn by a writer that died mid-write must not swallow this one.
    char last = '\n';
    // If the last byte is not a line end, a '\n' goes in front: the torn part then becomes a line
    // of its own, which readers skip, and this record stays whole.
    if (st.st_size > 0 && ::pread(fd, &last, 1, st.st_size - 1) == 1 && last != '\n')
        line.prepend('\n');
    // Line and line end go out in a single write, and a short count is handled as a failure
    // instead of being continued.
    const ssize_t n = ::write(fd, line.constData(), static_cast<size_t>(line.size()));
    const int writeErr = errno;
    // A part of a line (a full disk, a file-size limit) would stay unreadable for good.
    if (n != line.size() && ::ftruncate(fd, st.st_size) != 0) {
        // The part stays; reading skips and counts it.
    }
    ::flock(fd, LOCK_UN); // the next writer need not wait for this one's fsync
    // The sync is tried only after a full write. Its error is saved before close() can change
    // errno, as the write's error is before ftruncate().
    const bool synced = n == line.size() && ::fsync(fd) == 0;
    const int syncErr = errno;
    ::close(fd);
    if (n < 0) return failure + " (" + reasonText(writeErr) + ")";
    if (n != line.size()) return failure + " (the disk is full or the file too large)";
    if (!synced) return failure + " (" + reasonText(syncErr) + ")";
    return {};
}

// Builds the record aside and moves it to `out` at the very end, so a refused line leaves `out` as
// it was.
bool parseLine(const QByteArray& line, Record& out) {
    if (line.size() > kMaxLine) return false;
    QJsonParseError err{};
    const QJsonDocument doc = QJsonDocument::fromJson(line, &err);
    if (err.error != QJsonParseError::NoError || !doc.isObject()) return false;
    const QJsonObject o = doc.object();
    Record r;
    // Pointers in the order of keys(). The two nulls, at positions 8 and 10, are baud and timeout,
    // which are numbers.
    QString* texts[] = {&r.time,    &r.source,  &r.model,  &r.method, &r.port, &r.device,
                        &r.adapter, &r.address, nullptr,   &r.parity, nullptr, &r.attention,
                        &r.altMode, &r.result,  &r.detail, &r.plan,   &r.unit};
    for (size_t i = 0; i < keys().size(); ++i) {
        const auto it = o.constFind(keys()[i]);
        // A missing key is no error and leaves the default, and keys not in the list are ignored.
        // The time is the exception: without it the check at the end refuses the line.
        if (it == o.constEnd()) continue;
        if (QString* t = texts[i]) {
            if (!it->isString()) return false;
            *t = it->toString();
            if (t->size() > kMaxField) *t = t->left(kMaxField) + QChar(kCutMark);
        } else {
            // A count of bits per second or milliseconds: a whole number.
            if (!it->isDouble()) return false;
            const double d = it->toDouble();
            // The range is tested first, so both the conversion to a whole number and the later
            // one to int stay within their types. 9600.5 fails because it differs from its whole
            // part.
            if (d < 0 || d > 1e9 || d != static_cast<double>(static_cast<long long>(d)))
                return false;
            (keys()[i] == "baud" ? r.baud : r.timeout) = static_cast<int>(d);
        }
    }
    if (!parseTime(r.time)) return false;
    out = std::move(r);
    return true;
}

ReadResult parse(const QByteArray& text) {
    ReadResult result;
    qsizetype start = 0;
    while (start < text.size()) {
        qsizetype end = text.indexOf('\n', start);
        // The last line may lack its line end; it then runs to the end of the text.
        if (end < 0) end = text.size();
        const QByteArray line = text.mid(start, end - start).trimmed();
        start = end + 1;
        if (line.isEmpty()) continue;
        Record r;
        if (parseLine(line, r))
            result.records.push_back(std::move(r));
        else
            ++result.skipped;
    }
    return result;
}

// There are three outcomes: a descriptor that the caller must close, an error text, or neither
// when the file does not exist, so that a record not yet begun reads as empty.
OpenFile openForReading(const QString& path) {
    OpenFile f;
    // A folder, FIFO or device node is refused before it is opened.
    const linkrule::Opened file = linkrule::openRegular(fsname::toBytes(path), O_RDONLY);
    f.fd = file.fd;
    if (f.fd < 0) {
        if (!file.refusal.isEmpty())
            f.error = tr("Unable to read %1 (%2)").arg(path, file.refusal);
        else if (file.special || file.error == EISDIR)
            f.error =
                tr("Unable to read %1 (%2): move it aside so that a new record can be kept")
                    .arg(path, file.special ? tr("not a regular file") : tr("it is a folder"));
        else if (file.error != ENOENT)
            f.error = tr("Unable to read %1 (%2)").arg(path, reasonText(file.error));
        return f;
    }
    struct stat st {};
    ::fstat(f.fd, &st);
    f.size = st.st_size;
    return f;
}

namespace {
constexpr qint64 kChunk = 256 * 1024;

// Reads `n` bytes at `at` into `out` (resized to what was read).
void readAt(int fd, qint64 at, qint64 n, QByteArray& out) {
    // The buffer is sized for the full request first and cut to what arrived at the end, so a
    // caller sees an error or an early end of file as a shorter result.
    out.resize(static_cast<qsizetype>(n));
    qint64 got = 0;
    while (got < n) {
        const ssize_t r = ::pread(fd, out.data() + got, static_cast<size_t>(n - got),
                                  static_cast<off_t>(at + got));
        if (r < 0 && errno == EINTR) continue;
        if (r <= 0) break;
        got += r;
    }
    out.truncate(static_cast<qsizetype>(got));
}
} // namespace

// Finds the first line that starts at or after `at`; `size` means there is none.
qint64 lineStartFrom(int fd, qint64 at, qint64 size) {
    if (at <= 0) return 0;
    QByteArray chunk;
    // The search starts one byte early so that a line beginning exactly at `at` is kept. In
    // "ab\ncd\n", 3 gives 3, while 4 lies inside "cd" and gives 6, the end.
    for (qint64 pos = at - 1; pos < size; pos += chunk.size()) {
        readAt(fd, pos, std::min(kChunk, size - pos), chunk);
        if (chunk.isEmpty()) break;
        const qsizetype nl = chunk.indexOf('\n');
        if (nl >= 0) return pos + nl + 1;
    }
    return size;
}

// Reads the bytes from `from` up to `to`. `from` should be the start of a line, as lineStartFrom
// gives it, or the first line returned is only the tail of one.
ForwardLines::ForwardLines(int fd, qint64 from, qint64 to)
    : fd_(fd), readAt_(from), to_(to), consumed_(from) {}

bool ForwardLines::next(QByteArray& line) {
    for (;;) {
        const qsizetype nl = buf_.indexOf('\n', at_);
        if (nl >= 0) {
            const qsizetype len = nl - at_;
            consumed_ += len + 1;
            // Too long either because its beginning was already dropped or because it is complete
            // in the buffer and over the limit. It is counted once, here or at the end of the
            // range.
            const bool skip = overlong_ || len > kMaxLine;
            if (!skip) line = buf_.mid(at_, len);
            at_ = nl + 1;
            overlong_ = false;
            if (skip) {
                ++tooLong;
                continue;
            }
            return true;
        }
        // No line end in what is left: read on, unless the line is already too long.
        if (buf_.size() - at_ > kMaxLine) {
            // Drops what has been read of the line, which bounds the memory used, and remembers
            // that the rest up to the next line end must go as well.
            overlong_ = true;
            consumed_ += buf_.size() - at_;
            buf_.clear();
            at_ = 0;
        }
        if (readAt_ >= to_) {
            // The range is used up, so what remains is a last line without a line end. It is still
            // returned, unless its beginning was dropped.
            const qsizetype len = buf_.size() - at_;
            if (len == 0 && !overlong_) return false;
            consumed_ += len;
            const bool skip = overlong_;
            line = buf_.mid(at_, len);
            buf_.clear();
            at_ = 0;
            overlong_ = false;
            if (skip) {
                ++tooLong;
                return false;
            }
            return true;
        }
        QByteArray chunk;
        readAt(fd_, readAt_, std::min(kChunk, to_ - readAt_), chunk);
        if (chunk.isEmpty()) {
            // Lowering the limit sends the loop into the end branch above, which hands out what is
            // left instead of trying to read again.
            to_ = readAt_; // the file ended early (truncated meanwhile)
            continue;
        }
        readAt_ += chunk.size();
        // Lines already handed out are removed only when more is read, so taking a line does not
        // move the buffer each time.
        buf_.remove(0, at_);
        at_ = 0;
        buf_ += chunk;
    }
}

// `start_` is where the unread part ends; it moves from `to` down to `from` as chunks are put in
// front of the buffer.
BackwardLines::BackwardLines(int fd, qint64 from, qint64 to) : fd_(fd), from_(from), start_(to) {}

// Hands out lines from the last to the first. A file ending in a line end gives an empty line
// first: "a\nb\n" gives "", "b", "a", so callers must pass over blank lines.
bool BackwardLines::next(QByteArray& line) {
    while (!done_) {
        const qsizetype nl = buf_.lastIndexOf('\n');
        if (nl >= 0 || start_ == from_) {
            // The last line in the buffer is whole: a line end before it, or the file's start.
            const qsizetype begin = nl + 1;
            const bool skip = overlong_ || buf_.size() - begin > kMaxLine;
            if (!skip) line = buf_.mid(begin);
            overlong_ = false;
            if (nl >= 0) {
                // Cuts off the line end too, so the line before it is now last in the buffer.
                buf_.truncate(nl);
            } else {
                done_ = true;
                buf_.clear();
            }
            if (skip) {
                ++tooLong;
                continue;
            }
            return true;
        }
        if (buf_.size() > kMaxLine) {
            // The line's end part is already too long: what comes before it is dropped too.
            overlong_ = true;
            buf_.clear();
        }
        const qint64 n = std::min(kChunk, start_ - from_);
        QByteArray chunk;
        readAt(fd_, start_ - n, n, chunk);
        if (chunk.size() != n) { // the file shrank meanwhile: read no further
            done_ = true;
            break;
        }
        start_ -= n;
        buf_.prepend(chunk);
    }
    return false;
}

// Reads at most the last `maxBytes` of the file, oldest record first. A missing file gives no
// records and no error.
ReadResult read(const QString& path, qint64 maxBytes) {
    ReadResult result;
    const OpenFile f = openForReading(path);
    result.error = f.error;
    if (f.fd < 0) return result;
    // A line that the bound cuts is not read.
    const qint64 from = lineStartFrom(f.fd, f.size > maxBytes ? f.size - maxBytes : 0, f.size);
    result.unreadBytes = from;
    QByteArray line;
    ForwardLines lines(f.fd, from, f.size);
    while (lines.next(line)) {
        if (line.trimmed().isEmpty()) continue;
        Record r;
        if (parseLine(line, r))
            result.records.push_back(std::move(r));
        else
            ++result.skipped;
    }
    // Overlong lines never reach parseLine, so the reader's own count is added.
    result.skipped += lines.tooLong;
    ::close(f.fd);
    return result;
}

// Reads from the end so that a long record costs only as much as today's part of it. `skipped`
// therefore counts just the lines passed on the way.
ReadResult readToday(const QString& path, const QDateTime& now) {
    ReadResult result;
    const OpenFile f = openForReading(path);
    result.error = f.error;
    if (f.fd < 0) return result;
    const QDate today = now.toLocalTime().date();
    BackwardLines lines(f.fd, 0, f.size);
    QByteArray line;
    while (lines.next(line)) {
        if (line.trimmed().isEmpty()) continue;
        Record r;
        if (!parseLine(line, r)) {
            ++result.skipped;
            continue;
        }
        const QDate day = localDay(r.time);
        // Stopping here relies on the lines being in order of time, as appending leaves them. A
        // line dated after today is passed over without ending the search.
        if (day < today) break;
        if (day == today) result.records.push_back(std::move(r));
    }
    result.skipped += lines.tooLong;
    ::close(f.fd);
    // Collected newest first; turned round to match the oldest-first order of read().
    std::reverse(result.records.begin(), result.records.end());
    return result;
}

QString readNotes(const ReadResult& r) {
    QStringList notes;
    if (r.skipped == 1)
        notes << tr("1 line could not be read and was skipped");
    else if (r.skipped > 1)
        notes << tr("%1 lines could not be read and were skipped").arg(r.skipped);
    // Rounded up, so that a single unread byte is reported as 1 MB and not as 0.
    if (r.unreadBytes > 0)
        notes << tr("the oldest %1 MB of the file were not read")
                     .arg((r.unreadBytes + 1024 * 1024 - 1) / (1024 * 1024));
    return notes.join("; ");
}

// Marks each record that has a complete upload for the same address and day before it in the list,
// whatever its own result. The records must be oldest first.
std::vector<bool> earlierSameDay(const std::vector<Record>& records) {
    std::vector<bool> marks(records.size(), false);
    QHash<QString, bool> done; // day + address of complete uploads seen so far
    for (size_t i = 0; i < records.size(); ++i) {
        const Record& r = records[i];
        const QString key = localDay(r.time).toString(Qt::ISODate) + ' ' + r.address.toUpper();
        // Looked up before this record is added, so it does not mark itself: complete, failed,
        // complete for one address gives false, true, true.
        marks[i] = done.contains(key);
        if (r.result == "complete") done.insert(key, true);
    }
    return marks;
}

// Gives the local times of the day's complete uploads to this address, or an empty string when
// there are none.
QString sameDayNote(const std::vector<Record>& records, const QString& address,
                    const QDateTime& now) {
    const QDate day = now.toLocalTime().date();
    QStringList times;
    for (const Record& r : records) {
        if (r.result != "complete" || r.address.compare(address, Qt::CaseInsensitive) != 0)
            continue;
        const QDateTime local = localTime(r.time);
        if (local.date() == day) times << local.toString("HH:mm");
    }
    if (times.isEmpty()) return {};
    return tr("note: address %1 was also set up at %2").arg(address, times.join(", "));
}

QByteArray csvHeader() {
    QByteArray out;
    for (size_t i = 0; i < keys().size(); ++i)
        out += (i ? "," : "") + keys()[i].toUtf8();
    return out + '\n';
}

QByteArray csvRow(const Record& r) {
    QByteArray out;
    const QStringList v = values(r);
    for (int i = 0; i < v.size(); ++i)
        out += (i ? "," : "") + csvField(v[i]);
    return out + '\n';
}

QByteArray csvCell(const QString& text) {
    return csvField(text);
}

QByteArray csv(const std::vector<Record>& records) {
    QByteArray out = csvHeader();
    for (const Record& r : records)
        out += csvRow(r);
    return out;
}

QByteArray jsonLines(const std::vector<Record>& records) {
    QByteArray out;
    for (const Record& r : records)
        out += jsonLine(r);
    return out;
}

namespace {
// The order of columns here, in shownHead and in tableCells must agree, as they are matched by
// index.
const QStringList& tableHead() {
    static const QStringList head = {"Time",     "Model", "Address",  "Baud",  "Parity",
                                     "Time-out", "Attn",  "Alt Mode", "Port",  "Device",
                                     "Plan",     "Unit",  "Result",   "Detail"};
    return head;
}

// The column names in the user's language.
QStringList shownHead() {
    return {tr("Time"),     tr("Model"), tr("Address"),  tr("Baud"),  tr("Parity"),
            tr("Time-out"), tr("Attn"),  tr("Alt Mode"), tr("Port"),  tr("Device"),
            tr("Plan"),     tr("Unit"),  tr("Result"),   tr("Detail")};
}

QStringList tableCells(const Record& r) {
    return {r.time,      r.model,
            r.address,   QString::number(r.baud),
            r.parity,    QString::number(r.timeout),
            r.attention, r.altMode,
            r.port,      r.device,
            r.plan,      r.unit,
            r.result,    r.detail};
}

// The Plan and Unit columns: shown once a record has them, so that a record without plans
// reads as it always has.
bool planColumn(int c) {
    // Tests the English names, so the choice does not depend on the user's language.
    return tableHead()[c] == "Plan" || tableHead()[c] == "Unit";
}

// Widths in terminal cells, not characters: a wide character takes two. A width of 0 leaves
// the column out.
void widen(std::vector<int>& width, const QStringList& row) {
    for (int c = 0; c < row.size(); ++c) {
        int& w = width[static_cast<size_t>(c)];
        // An empty cell leaves the column hidden. The first filled one opens it at the width of
        // its heading, and from then on it is treated like the others.
        if (planColumn(c) && w == 0 && row[c].isEmpty()) continue;
        if (planColumn(c) && w == 0) w = printable::cells(shownHead()[c]);
        w = std::max(w, printable::cells(row[c]));
    }
}

// Pads each cell to its column's width plus two: "N" in a column of 4 gets 5 spaces. A cell wider
// than its column gets none, which keeps the count from going negative.
QString layOut(const QStringList& row, const std::vector<int>& width) {
    QString line;
    for (int c = 0; c < row.size(); ++c) {
        if (width[static_cast<size_t>(c)] == 0) continue;
        line += row[c];
        if (c + 1 < row.size())
            line +=
                QString(std::max(0, width[static_cast<size_t>(c)] + 2 - printable::cells(row[c])),
                        QChar(' '));
    }
    return line.trimmed() + '\n';
}
} // namespace

// The widths must be final before anything is laid out: start here, pass the records through
// widenTable, then call tableHeader and tableLine with the same widths, as table() does in two
// passes.
std::vector<int> tableWidths() {
    std::vector<int> width(static_cast<size_t>(tableHead().size()), 0);
    for (int c = 0; c < tableHead().size(); ++c)
        if (!planColumn(c)) width[static_cast<size_t>(c)] = printable::cells(shownHead()[c]);
    return width;
}

void widenTable(std::vector<int>& widths, const Record& r) {
    widen(widths, tableCells(r));
}

QString tableHeader(const std::vector<int>& widths) {
    return layOut(shownHead(), widths);
}

QString tableLine(const Record& r, const std::vector<int>& widths) {
    return layOut(tableCells(r), widths);
}

QString table(const std::vector<Record>& records) {
    std::vector<int> widths = tableWidths();
    for (const Record& r : records)
        widenTable(widths, r);
    QString out = tableHeader(widths);
    for (const Record& r : records)
        out += tableLine(r, widths);
    return out;
}

} // namespace unitrecord
