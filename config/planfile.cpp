// SPDX-License-Identifier: GPL-3.0-or-later
#include "config/planfile.h"

#include <QCoreApplication>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "app/fsname.h"
#include "app/linkrule.h"

namespace planfile {

namespace {
// Why a plan was not read, among the plan's other messages.
QString translated(const char* english) {
    // The context has to match the one in the QT_TRANSLATE_NOOP marks below, or the lookup finds
    // no translation and returns the English text.
    return QCoreApplication::translate("siteplan", english);
}
} // namespace

// Opens the file, checks its size, reads it into memory and hands the bytes to siteplan::parse
// under the file's name. A failure to open, or too large a size, comes back inside the plan, with
// unreadable set and the reason in problems, so callers look there before they use the rows.
siteplan::Plan read(const QString& path) {
    siteplan::Plan plan;
    plan.name = fsname::fileNameOf(path);
    const linkrule::Opened file = linkrule::openRegular(fsname::toBytes(path), O_RDONLY);
    auto refuse = [&](const QString& why) {
        plan.problems
            << translated(QT_TRANSLATE_NOOP("siteplan", "Unable to read %1 (%2)")).arg(path, why);
        plan.unreadable = true;
        return plan;
    };
    if (file.fd < 0) {
        if (!file.refusal.isEmpty()) return refuse(file.refusal);
        if (file.special)
            return refuse(translated(QT_TRANSLATE_NOOP("siteplan", "not a regular file")));
        if (file.error == EISDIR)
            return refuse(translated(QT_TRANSLATE_NOOP("siteplan", "it is a folder")));
        if (file.error == ENOENT)
            return refuse(translated(QT_TRANSLATE_NOOP("siteplan", "no such file")));
        return refuse(QString::fromLocal8Bit(std::strerror(file.error)).toLower());
    }
    struct stat st {};
    ::fstat(file.fd, &st);
    if (st.st_size > kMaxPlanBytes) {
        ::close(file.fd);
        return refuse(translated(
            QT_TRANSLATE_NOOP("siteplan", "larger than 16 MB: no plan a spreadsheet saved")));
    }
    QByteArray bytes(static_cast<qsizetype>(st.st_size), '\0');
    qint64 got = 0;
    while (got < st.st_size) {
        // pread is given its offset, so a short read simply goes on from got. A result of 0 means
        // the file ended before the size fstat gave, and the truncate below drops the zero bytes
        // that were not filled.
        const ssize_t n =
            ::pread(file.fd, bytes.data() + got, static_cast<size_t>(st.st_size - got), got);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        got += n;
    }
    ::close(file.fd);
    bytes.truncate(static_cast<qsizetype>(got));
    return siteplan::parse(bytes, plan.name);
}

StatusRead readStatus(const siteplan::Plan& plan, const QString& recordPath,
                      const std::function<bool()>& keepGoing) {
    // The tally refers to plan, which outlives it here. When the record can't be opened the rows
    // are still filled in, each as pending, so error has to be looked at first.
    planstatus::Tally tally(plan);
    StatusRead out = readInto(tally, recordPath, keepGoing);
    out.rows = tally.result();
    return out;
}

StatusRead readInto(planstatus::Tally& tally, const QString& recordPath,
                    const std::function<bool()>& keepGoing) {
    StatusRead out;
    const unitrecord::OpenFile f = unitrecord::openForReading(recordPath);
    if (!f.error.isEmpty()) {
        out.error = f.error;
        return out;
    }
    unitrecord::ReadResult counts;
    if (f.fd >= 0) {
        unitrecord::ForwardLines lines(f.fd, 0, f.size);
        QByteArray line;
        // A plan's name in a line is a cheap test before the line is parsed.
        const QByteArray planKey = "\"plan\"";
        while (lines.next(line)) {
            if ((out.lines & 4095) == 0 && keepGoing && !keepGoing()) break;
            // Counted before the line is tested, so the order given to the tally is the line's
            // place among the lines returned, blank and unrelated ones included.
            ++out.lines;
            if (line.trimmed().isEmpty() || !line.contains(planKey)) continue;
            unitrecord::Record r;
            if (unitrecord::parseLine(line, r))
                tally.add(r, out.lines);
            else
                ++counts.skipped;
        }
        counts.skipped += lines.tooLong;
        ::close(f.fd);
    }
    out.notes = unitrecord::readNotes(counts);
    return out;
}

} // namespace planfile
