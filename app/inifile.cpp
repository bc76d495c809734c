// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/inifile.h"

#include "app/fsname.h"
#include "app/linkrule.h"
#include "app/signalexit.h"
#include "config/params.h"

#include <QFile>
#include <QRandomGenerator>
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#define SI_NO_CONVERSION
#include <SimpleIni.h>

namespace {

// Reading keeps at most kMaxLine bytes of a line, as the Windows profile calls return at most
// a buffer's worth of a value; a huge value then costs the reader little. A line ends where
// reading ends it: at a LF, or at a CR (also one on its own, as files from old Macs have).
constexpr qsizetype kMaxLine = 65535;

QByteArray shortenLongLines(const char* data, qsizetype size) {
    QByteArray out;
    out.reserve(std::min<qsizetype>(size, 1024 * 1024));
    qsizetype start = 0;
    qsizetype lfAt = -1; // the next LF, looked for again only once passed: a file of CR lines
                         // is then read in one pass
    while (start < size) {
        if (lfAt < start) {
            const void* lf = std::memchr(data + start, '\n', static_cast<size_t>(size - start));
            lfAt = lf ? static_cast<const char*>(lf) - data : size;
        }
        const void* cr = std::memchr(data + start, '\r', static_cast<size_t>(lfAt - start));
        const qsizetype end = cr ? static_cast<const char*>(cr) - data : lfAt;
        out.append(data + start, std::min(end - start, kMaxLine));
        if (end == size) break;
        out.append(data[end]);
        start = end + 1;
    }
    return out;
}

// The file's bytes for reading: empty when it is missing, unreadable, not a regular file,
// reached through a link that is not followed (linkrule) or unreasonably large.
QByteArray readBytes(const QString& path) {
    const linkrule::Opened opened = linkrule::openRegular(fsname::toBytes(path), O_RDONLY);
    if (opened.fd < 0) return {};
    QFile f;
    if (!f.open(opened.fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(opened.fd);
        return {};
    }
    if (f.size() > IniFile::kMaxFileSize) return {};
    if (f.size() <= kMaxLine) return f.read(kMaxLine + 1);
    // Large files are looked at in place rather than copied.
    if (uchar* m = f.map(0, f.size()))
        return shortenLongLines(reinterpret_cast<const char*>(m), f.size());
    const QByteArray all = f.read(IniFile::kMaxFileSize);
    return shortenLongLines(all.constData(), all.size());
}

// A line that starts with "[" but has no "]" is no section header: it becomes a comment, so
// the keys below it stay in the section above it, as a write finds them. (CSimpleIniA would
// file them under a name made of the broken line and the next key.)
void skipBrokenHeaders(QByteArray& data) {
    char* p = data.data();
    char* const end = p + data.size();
    while (p < end) {
        while (p < end && (*p == ' ' || *p == '\t'))
            ++p;
        char* const first = p;
        while (p < end && *p != '\n' && *p != '\r' && *p != ']')
            ++p;
        if (first < end && *first == '[' && (p == end || *p != ']')) *first = ';';
        while (p < end && *p != '\n' && *p != '\r')
            ++p;
        while (p < end && (*p == '\n' || *p == '\r'))
            ++p;
    }
}

// CSimpleIniA matches section and key names without regard to letter case.
bool parse(QByteArray data, CSimpleIniA& ini) {
    ini.SetUnicode(false);
    ini.SetMultiKey(true); // a repeated key keeps every value; GetValue gives the first
    ini.SetQuotes(true);   // a value in double quotes reads without them
    if (data.startsWith("\xEF\xBB\xBF")) data.remove(0, 3);
    std::replace(data.begin(), data.end(), '\0', ' '); // a stray NUL must not end the file
    skipBrokenHeaders(data);
    return ini.LoadData(data.constData(), static_cast<size_t>(data.size())) >= 0;
}

bool load(const QString& path, CSimpleIniA& ini) {
    return parse(readBytes(path), ini);
}

// The blanks that reading trims around names and values. A NUL reads as a space.
bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\0';
}

// The line without blanks at either end (nor the first line's byte-order mark); a view into
// it, as a line may be megabytes long.
QByteArrayView trimmedLine(QByteArrayView line, bool first) {
    if (first && line.startsWith("\xEF\xBB\xBF")) line = line.sliced(3);
    qsizetype b = 0, e = line.size();
    while (b < e && isBlank(line[b]))
        ++b;
    while (e > b && isBlank(line[e - 1]))
        --e;
    return line.sliced(b, e - b);
}

// One line of the file, as views into the file's bytes.
struct Line {
    QByteArrayView text; // without its line end
    QByteArrayView end;  // "\r\n", "\n", "\r" or "" (last line without a line end)
    qsizetype next;      // where the following line starts
};

// Lines as reading sees them: a CR on its own ends a line too.
std::vector<Line> splitLines(QByteArrayView file) {
    std::vector<Line> lines;
    const char* const data = file.data();
    qsizetype start = 0;
    qsizetype lfAt = -1; // the next LF, looked for again only once passed (see shortenLongLines)
    while (start < file.size()) {
        if (lfAt < start) {
            const auto rest = static_cast<size_t>(file.size() - start);
            const void* lf = std::memchr(data + start, '\n', rest);
            lfAt = lf ? static_cast<const char*>(lf) - data : file.size();
        }
        const void* cr = std::memchr(data + start, '\r', static_cast<size_t>(lfAt - start));
        const qsizetype end = cr ? static_cast<const char*>(cr) - data : lfAt;
        if (end == file.size()) {
            lines.push_back({file.sliced(start), {}, file.size()});
            break;
        }
        const qsizetype next =
            data[end] == '\r' && end + 1 < file.size() && data[end + 1] == '\n' ? end + 2 : end + 1;
        lines.push_back({file.sliced(start, end - start), file.sliced(end, next - end), next});
        start = next;
    }
    return lines;
}

// The value as written after "=": line breaks and NULs become spaces, and a value that reading
// would trim or take out of its double quotes goes in double quotes.
QByteArray storedValue(QByteArray value) {
    for (char& c : value)
        if (c == '\r' || c == '\n' || c == '\0') c = ' ';
    const bool trimmed = !value.isEmpty() && (isBlank(value.front()) || isBlank(value.back()));
    const bool quoted = value.size() >= 2 && value.front() == '"' && value.back() == '"';
    return trimmed || quoted ? '"' + value + '"' : value;
}

// The section name of a header line "[name]", or nothing.
std::optional<QByteArray> sectionName(QByteArrayView trimmed) {
    if (!trimmed.startsWith('[')) return std::nullopt;
    qsizetype close = trimmed.indexOf(']');
    if (close < 0) return std::nullopt;
    return trimmedLine(trimmed.sliced(1, close - 1), false).toByteArray();
}

// Position of the "=" of a key line whose key is `key`, or -1.
qsizetype keyEquals(QByteArrayView text, const QByteArray& key) {
    QByteArrayView t = trimmedLine(text, false);
    if (t.isEmpty() || t[0] == ';' || t[0] == '#' || t[0] == '[') return -1;
    qsizetype eq = text.indexOf('=');
    if (eq < 0) return -1;
    return trimmedLine(text.first(eq), false).compare(key, Qt::CaseInsensitive) == 0 ? eq : -1;
}

// Writes `data` to a new file beside `path` and renames it over `path` once every byte is on
// the disk: a write that fails part-way leaves the old file whole and no new file behind.
// The new file takes the old one's permissions (and owner, where allowed); a file made anew
// gets the usual ones for the user's umask. (QSaveFile is not used: it takes a write cut
// short by a file-size limit for a whole one.)
bool replaceFile(const QByteArray& finalName, const QByteArray& data) {
    struct stat old {};
    const bool existed = ::lstat(finalName.constData(), &old) == 0 && S_ISREG(old.st_mode);
    const qsizetype slash = finalName.lastIndexOf('/');
    const QByteArray dir = slash < 0 ? QByteArray(".") : finalName.left(slash);
    const QByteArray base = finalName.mid(slash + 1);
    QByteArray tempName;
    int fd = -1;
    for (int attempt = 0; fd < 0 && attempt < 100; ++attempt) {
        tempName = dir + "/." + base + "." +
                   QByteArray::number(QRandomGenerator::global()->generate(), 36) + ".tmp";
        // A second signal may end the program mid-save: the new file must not stay behind.
        // Its name is known for removal before it exists, so no moment is left between.
        signalexit::setUnfinishedFile(tempName.constData());
        fd = ::open(tempName.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0) signalexit::clearUnfinishedFile();
        if (fd < 0 && errno != EEXIST) return false;
    }
    if (fd < 0) return false;
    bool ok = true;
    if (existed) {
        if (::fchown(fd, old.st_uid, old.st_gid) != 0) {
            // Someone else's file: the owner cannot be kept, the permissions still are.
        }
        ok = ::fchmod(fd, old.st_mode & 07777) == 0;
    }
    for (qsizetype done = 0; ok && done < data.size();) {
        const ssize_t n =
            ::write(fd, data.constData() + done, static_cast<size_t>(data.size() - done));
        if (n > 0)
            done += n;
        else if (n < 0 && errno == EINTR)
            continue;
        else
            ok = false;
    }
    ok = ok && ::fsync(fd) == 0;
    ok = ::close(fd) == 0 && ok;
    ok = ok && ::rename(tempName.constData(), finalName.constData()) == 0;
    if (!ok) ::unlink(tempName.constData());
    signalexit::clearUnfinishedFile();
    return ok;
}

} // namespace

namespace inifile {

std::optional<int> parseInteger(const QString& text) {
    const QString s = text.trimmed();
    auto hex = [](QStringView digits) -> std::optional<int> {
        if (digits.isEmpty()) return std::nullopt;
        unsigned long long v = 0;
        for (QChar c : digits) {
            int d = params::hexDigit(c);
            if (d < 0) return std::nullopt;
            v = v * 16 + static_cast<unsigned>(d);
            if (v > 0xFFFFFFFFull) return std::nullopt;
        }
        return static_cast<int>(static_cast<std::uint32_t>(v));
    };
    if (s.startsWith("0x", Qt::CaseInsensitive)) return hex(QStringView(s).mid(2));
    if (s.startsWith('$')) return hex(QStringView(s).mid(1));
    qsizetype i = 0;
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
    if (i == s.size()) return std::nullopt;
    long long v = 0;
    for (; i < s.size(); ++i) {
        ushort u = s[i].unicode();
        if (u < '0' || u > '9') return std::nullopt;
        v = v * 10 + (u - '0');
        if (v > 2147483648LL) return std::nullopt;
    }
    v = negative ? -v : v;
    if (v > 2147483647LL) return std::nullopt;
    return static_cast<int>(v);
}

QByteArray setValue(const QByteArray& file, const QByteArray& section, const QByteArray& key,
                    const QByteArray& value) {
    const QByteArray stored = storedValue(value);
    const std::vector<Line> lines = splitLines(file);
    QByteArray eol = "\n";
    for (const Line& l : lines)
        if (!l.end.isEmpty()) {
            eol = l.end.toByteArray();
            break;
        }

    std::optional<size_t> header;
    for (size_t i = 0; i < lines.size() && !header; ++i) {
        auto name = sectionName(trimmedLine(lines[i].text, i == 0));
        if (name && name->compare(section, Qt::CaseInsensitive) == 0) header = i;
    }

    // The result is the file with one piece put in at `at`, in place of `replaced` bytes: a
    // file may be megabytes long, and is copied once.
    qsizetype at = file.size();
    qsizetype replaced = 0;
    QByteArray piece;
    auto startOf = [&file](QByteArrayView v) { return v.data() - file.constData(); };
    if (header) {
        size_t lastUsed = *header;
        bool done = false;
        for (size_t i = *header + 1; i < lines.size() && !done; ++i) {
            const QByteArrayView text = lines[i].text;
            const QByteArrayView t = trimmedLine(text, false);
            if (sectionName(t)) break;
            qsizetype valueStart = keyEquals(text, key);
            if (valueStart >= 0) {
                ++valueStart;
                while (valueStart < text.size() &&
                       (text[valueStart] == ' ' || text[valueStart] == '\t'))
                    ++valueStart;
                at = startOf(text) + valueStart;
                replaced = text.size() - valueStart;
                piece = stored;
                done = true;
            } else if (!t.isEmpty()) {
                lastUsed = i;
            }
        }
        if (!done) {
            at = lines[lastUsed].next;
            if (lines[lastUsed].end.isEmpty()) piece += eol;
            piece += key + "=" + stored + eol;
        }
    } else {
        if (!lines.empty() && lines.back().end.isEmpty()) piece += eol;
        piece += "[" + section + "]" + eol + key + "=" + stored + eol;
    }

    QByteArray out;
    out.reserve(file.size() - replaced + piece.size());
    out.append(file.constData(), at);
    out += piece;
    out.append(file.constData() + at + replaced, file.size() - at - replaced);
    return out;
}

std::vector<Entry> entries(const QByteArray& file) {
    std::vector<Entry> out;
    CSimpleIniA ini;
    if (!parse(file.size() > kMaxLine ? shortenLongLines(file.constData(), file.size()) : file,
               ini))
        return out;
    CSimpleIniA::TNamesDepend sections;
    ini.GetAllSections(sections);
    sections.sort(CSimpleIniA::Entry::LoadOrder());
    for (const auto& s : sections) {
        CSimpleIniA::TNamesDepend keys;
        ini.GetAllKeys(s.pItem, keys);
        keys.sort(CSimpleIniA::Entry::LoadOrder());
        for (const auto& k : keys)
            if (const char* v = ini.GetValue(s.pItem, k.pItem))
                out.push_back({s.pItem, k.pItem, v});
    }
    return out;
}

} // namespace inifile

std::optional<QString> IniFile::find(const QString& section, const QString& key) const {
    CSimpleIniA ini;
    if (!load(path_, ini)) return std::nullopt;
    const char* v = ini.GetValue(section.toUtf8().constData(), key.toUtf8().constData());
    if (!v) return std::nullopt;
    return QString::fromUtf8(v);
}

QString IniFile::readString(const QString& section, const QString& key, const QString& def) const {
    return find(section, key).value_or(def);
}

int IniFile::readInteger(const QString& section, const QString& key, int def) const {
    auto text = find(section, key);
    if (!text) return def;
    return inifile::parseInteger(*text).value_or(def);
}

bool IniFile::hasKey(const QString& section, const QString& key) const {
    return find(section, key).has_value();
}

void IniFile::writeString(const QString& section, const QString& key, const QString& value) {
    writeStrings(section, {{key, value}});
}

void IniFile::writeStrings(const QString& section,
                           const std::vector<std::pair<QString, QString>>& values) {
    if (values.empty()) return;
    const QString fullPath = fsname::absolute(path_);
    auto fail = [&fullPath](const QString& why = QString()) {
        const QString text =
            "Unable to write to " + fullPath + (why.isEmpty() ? "" : " (" + why + ")");
        return IniWriteError(fsname::toBytes(text).toStdString());
    };
    // A symbolic link stays a link: the file it leads to is the one replaced. Nothing but a
    // regular file is opened, and a link is followed only as linkrule allows.
    const linkrule::Opened in = linkrule::openRegular(fsname::toBytes(fullPath), O_RDONLY);
    if (!in.refusal.isEmpty()) throw fail(in.refusal);
    QByteArray data;
    if (in.fd >= 0) {
        QFile f;
        if (!f.open(in.fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
            ::close(in.fd);
            throw fail();
        }
        if (f.size() > kMaxFileSize) throw fail();
        data = f.readAll();
        if (f.error() != QFileDevice::NoError) throw fail();
    } else if (in.error != ENOENT) {
        throw fail();
    } else {
        const qsizetype slash = in.path.lastIndexOf('/');
        if (slash > 0 && !fsname::makeFolders(in.path.left(slash))) throw fail();
    }
    for (const auto& [key, value] : values)
        data = inifile::setValue(data, section.toUtf8(), key.toUtf8(), value.toUtf8());
    if (!replaceFile(in.path, data)) throw fail();
}

void IniFile::writeInteger(const QString& section, const QString& key, int value) {
    writeString(section, key, QString::number(value));
}

std::map<std::string, std::string> IniFile::readSection(const QString& section) const {
    std::map<std::string, std::string> out;
    CSimpleIniA ini;
    if (!load(path_, ini)) return out;
    CSimpleIniA::TNamesDepend keys;
    ini.GetAllKeys(section.toUtf8().constData(), keys);
    for (const auto& k : keys) {
        const char* v = ini.GetValue(section.toUtf8().constData(), k.pItem);
        if (v) out[k.pItem] = v;
    }
    return out;
}
