// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/inifile.h"

#include "app/fsname.h"
#include "app/linkrule.h"
#include "app/signalexit.h"
#include "config/params.h"

#include <QCoreApplication>
#include <QFile>
#include <QRandomGenerator>
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <ctime>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

#define SI_NO_CONVERSION
#include <SimpleIni.h>

namespace {
// The settings file's messages, in the user's language.
QString tr(const char* english) {
    return QCoreApplication::translate("IniFile", english);
}
} // namespace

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

// Lines as reading sees them, one at a time: a CR on its own ends a line too. No list of the
// lines is made, as a file may have millions of them.
class LineReader {
public:
    explicit LineReader(QByteArrayView file) : file_(file) {}
    // The next line, or nothing at the end of the file.
    std::optional<Line> next() {
        const char* const data = file_.data();
        if (start_ >= file_.size()) return std::nullopt;
        if (lfAt_ < start_) { // the next LF, looked for again only once passed
            const auto rest = static_cast<size_t>(file_.size() - start_);
            const void* lf = std::memchr(data + start_, '\n', rest);
            lfAt_ = lf ? static_cast<const char*>(lf) - data : file_.size();
        }
        const void* cr = std::memchr(data + start_, '\r', static_cast<size_t>(lfAt_ - start_));
        const qsizetype end = cr ? static_cast<const char*>(cr) - data : lfAt_;
        Line line;
        if (end == file_.size()) {
            line = {file_.sliced(start_), {}, file_.size()};
        } else {
            const qsizetype after =
                data[end] == '\r' && end + 1 < file_.size() && data[end + 1] == '\n' ? end + 2
                                                                                     : end + 1;
            line = {file_.sliced(start_, end - start_), file_.sliced(end, after - end), after};
        }
        start_ = line.next;
        return line;
    }

private:
    QByteArrayView file_;
    qsizetype start_ = 0;
    qsizetype lfAt_ = -1;
};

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

bool isLineEnd(char c) {
    return c == '\n' || c == '\r';
}

// What a file was when read: a later stat that gives the same is the same file.
struct Identity {
    dev_t dev = 0;
    ino_t ino = 0;
    off_t size = 0;
    qint64 mtime = 0, ctime = 0; // ns
    bool operator==(const Identity& o) const {
        return dev == o.dev && ino == o.ino && size == o.size && mtime == o.mtime &&
               ctime == o.ctime;
    }
    static Identity of(const struct stat& st) {
        return {st.st_dev, st.st_ino, st.st_size,
                st.st_mtim.tv_sec * 1000000000LL + st.st_mtim.tv_nsec,
                st.st_ctim.tv_sec * 1000000000LL + st.st_ctim.tv_nsec};
    }
};

// A file larger than IniFile::kHeldWhole is not held in memory: reading it whole into fresh
// memory costs several times what passing over it in pieces does.
constexpr qsizetype kPiece = 256 * 1024;
static_assert(kPiece > kMaxLine, "a piece holds the part of a line that reading keeps");

// Calls f(piece, offset) for the bytes [from, to) of `fd` in pieces that start at a line
// start and end at a line end (the last one at `to`). A line longer than a piece comes as a
// piece of its first kPiece bytes, and the rest of it is passed over. `from` is a line start.
// False when a read fails or the file ends before `to`.
template <class F> bool forEachPiece(int fd, qint64 from, qint64 to, F&& f) {
    const std::unique_ptr<char[]> buf(new char[kPiece]);
    qint64 at = from;     // the file offset of buf[0]
    qsizetype have = 0;   // bytes in buf
    bool passing = false; // passing over the rest of a long line
    for (;;) {
        while (have < kPiece && at + have < to) {
            const ssize_t n = ::pread(
                fd, buf.get() + have,
                static_cast<size_t>(std::min<qint64>(kPiece - have, to - at - have)), at + have);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) return false;
            have += n;
        }
        if (have == 0) return true;
        const bool last = at + have >= to;
        qsizetype end = have;
        if (passing || !last) {
            // The piece ends after its last line end; a line without one is a long line.
            end = 0;
            for (const char c : {'\n', '\r'})
                if (const void* p = ::memrchr(buf.get(), c, static_cast<size_t>(have)))
                    end = std::max<qsizetype>(end, static_cast<const char*>(p) - buf.get() + 1);
        }
        if (passing) {
            if (end > 0) {
                // The long line ends in this piece: what follows its end is the next line.
                const char* lineEnd = buf.get();
                while (!isLineEnd(*lineEnd))
                    ++lineEnd;
                const qsizetype rest = lineEnd + 1 - buf.get();
                std::memmove(buf.get(), buf.get() + rest, static_cast<size_t>(have - rest));
                at += rest;
                have -= rest;
                passing = false;
            } else {
                at += have;
                have = 0;
            }
            if (last && have == 0) return true;
            continue;
        }
        if (end == 0) { // a line longer than a piece
            f(QByteArrayView(buf.get(), have), at);
            passing = true;
            at += have;
            have = 0;
            if (last) return true;
            continue;
        }
        f(QByteArrayView(buf.get(), end), at);
        std::memmove(buf.get(), buf.get() + end, static_cast<size_t>(have - end));
        at += end;
        have -= end;
        if (last && have == 0) return true;
    }
}

struct Header {
    QByteArray name; // lower case
    qint64 at;       // where its line starts
};

// Section headers as CSimpleIniA finds them (after skipBrokenHeaders) in `piece`, a part of
// the file that starts at a line start at `offset`: a line whose first character other than
// blanks is "[" and that has a "]" within the part of a line reading keeps. Looking for "["
// alone passes over a file of millions of keys in a few milliseconds.
void findHeaders(QByteArrayView piece, qint64 offset, std::vector<Header>& out) {
    const char* const data = piece.data();
    const qsizetype size = piece.size();
    const qsizetype start = offset == 0 && piece.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    for (qsizetype at = start; at < size;) {
        const void* hit = std::memchr(data + at, '[', static_cast<size_t>(size - at));
        if (!hit) break;
        const qsizetype open = static_cast<const char*>(hit) - data;
        at = open + 1;
        qsizetype lineStart = open;
        while (lineStart > start && isBlank(data[lineStart - 1]))
            --lineStart;
        if (lineStart > start && !isLineEnd(data[lineStart - 1])) continue;
        qsizetype close = open + 1;
        const qsizetype limit = std::min(size, lineStart + kMaxLine);
        while (close < limit && data[close] != ']' && !isLineEnd(data[close]))
            ++close;
        if (close >= limit || data[close] != ']') continue;
        QByteArrayView name(data + open + 1, close - open - 1);
        qsizetype b = 0, e = name.size();
        while (b < e && isBlank(name[b]))
            ++b;
        while (e > b && isBlank(name[e - 1]))
            --e;
        out.push_back({name.sliced(b, e - b).toByteArray().toLower(), offset + lineStart});
        at = close + 1;
    }
}

// Whether reading finds `key` as written on a key line: a key with blanks at either end, a line
// break, an "=" or a start that makes a comment or a header is found only by parsing the
// section whole.
bool plainKey(const QByteArray& key) {
    return !key.isEmpty() && !isBlank(key.front()) && !isBlank(key.back()) && key.front() != ';' &&
           key.front() != '#' && key.front() != '[' &&
           std::none_of(key.begin(), key.end(),
                        [](char c) { return c == '=' || c == '\r' || c == '\n' || c == '\0'; });
}

// How reading compares names: ASCII letters without regard to case, a NUL as a space.
struct Folding {
    unsigned char to[256];
    Folding() {
        for (int c = 0; c < 256; ++c)
            to[c] = static_cast<unsigned char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
        to[0] = ' ';
    }
};
const Folding kFold;

// Whether `line` is a line of `key` (folded): blanks, the key in any ASCII letter case,
// blanks, "=". Only the part of a line reading keeps counts.
bool isLineOf(QByteArrayView line, const QByteArray& key) {
    const char* p = line.data();
    const char* const end = p + std::min<qsizetype>(line.size(), kMaxLine);
    while (p < end && isBlank(*p))
        ++p;
    if (end - p <= key.size()) return false;
    for (char c : key)
        if (kFold.to[static_cast<unsigned char>(*p++)] != static_cast<unsigned char>(c))
            return false;
    while (p < end && isBlank(*p))
        ++p;
    return p < end && *p == '=';
}

// The first lines of some keys in parts of the file: each line start whose first two
// characters (blanks aside) may begin one of the keys is looked at; every other line costs a
// bit in a mask. Line starts are found sixteen bytes at a time (a memchr call a line costs
// four times as much on a section of short lines), so a section of millions of keys is
// passed over in milliseconds.
class KeyLines {
public:
    explicit KeyLines(const std::vector<QByteArray>& keys)
        : keys_(keys), lines_(keys.size()), missing_(keys.size()) {
        for (const QByteArray& k : keys) {
            const auto a = static_cast<unsigned char>(k[0]);
            if (k.size() > 1) {
                mark(a, static_cast<unsigned char>(k[1]));
            } else {
                for (unsigned char b : {' ', '\t', '='})
                    mark(a, b);
            }
        }
    }
    bool done() const { return missing_ == 0; }
    // The key's first line as reading keeps it, or nothing.
    const std::optional<QByteArray>& line(size_t i) const { return lines_[i]; }

    // Looks at the lines of `part`, the first one only when `withFirst`.
    void scan(QByteArrayView part, bool withFirst) {
        const char* const data = part.data();
        const qsizetype size = part.size();
        if (withFirst) at(data, size, 0);
        qsizetype i = 0;
#ifdef __SSE2__
        const __m128i lf = _mm_set1_epi8('\n'), cr = _mm_set1_epi8('\r');
        for (; i + 16 <= size && !done(); i += 16) {
            const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + i));
            auto ends = static_cast<unsigned>(
                _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(v, lf), _mm_cmpeq_epi8(v, cr))));
            while (ends) {
                const qsizetype start = i + __builtin_ctz(ends) + 1;
                ends &= ends - 1;
                // Most lines start with no key's first two characters: passed over here.
                if (start < size && !isBlank(data[start]) && !mayStart(data + start, data + size))
                    continue;
                at(data, size, start);
            }
        }
#endif
        for (; i < size && !done(); ++i)
            if (isLineEnd(data[i])) at(data, size, i + 1);
    }

private:
    void mark(unsigned char a, unsigned char b) {
        const unsigned pair = a << 8 | b;
        pairs_[pair / 64] |= 1ull << (pair % 64);
        if (a >= 'a' && a <= 'z') mark(static_cast<unsigned char>(a - 'a' + 'A'), b);
        if (b >= 'a' && b <= 'z') mark(a, static_cast<unsigned char>(b - 'a' + 'A'));
        if (b == ' ') mark(a, 0);
    }
    bool mayStart(const char* p, const char* end) const {
        const unsigned pair = static_cast<unsigned char>(p[0]) << 8 |
                              (p + 1 < end ? static_cast<unsigned char>(p[1]) : 0xFFu);
        return pairs_[pair / 64] >> (pair % 64) & 1;
    }
    // The line that starts at `start`, if it is a line of one of the keys.
    void at(const char* data, qsizetype size, qsizetype start) {
        const char* p = data + start;
        const char* const end = data + std::min(size, start + kMaxLine);
        if (p >= end) return;
        if (isBlank(*p)) {
            while (p < end && isBlank(*p))
                ++p;
            if (p == end) return;
        }
        if (!mayStart(p, end)) return;
        const char* lineEnd = p;
        while (lineEnd < end && !isLineEnd(*lineEnd))
            ++lineEnd;
        const QByteArrayView line(data + start, lineEnd - (data + start));
        for (size_t i = 0; i < keys_.size(); ++i)
            if (!lines_[i] && isLineOf(line, keys_[i])) {
                lines_[i] = line.toByteArray();
                --missing_;
            }
    }

    const std::vector<QByteArray>& keys_;
    std::vector<std::optional<QByteArray>> lines_;
    size_t missing_;
    std::uint64_t pairs_[65536 / 64] = {};
};

// The settings file as read once: where each section header is, a section parsed the first
// time one of its keys is asked for, and the keys looked for. Every read of the same file uses
// it until the file changes, so a large file costs one read, not one per key. A small file is
// held whole; of a large one only the headers are kept, and its parts are read again when
// asked for (as long as the file is still the one read: else the reading gives nothing, and
// the file is read anew).
class Snapshot {
public:
    explicit Snapshot(QByteArray bytes) : bytes_(std::move(bytes)) {
        findHeaders(bytes_, 0, headers_);
    }
    Snapshot(QByteArray path, std::vector<Header> headers, qint64 size)
        : path_(std::move(path)), size_(size), headers_(std::move(headers)) {}
    // Whether the file is held whole (its bytes), rather than read again in parts.
    bool whole() const { return path_.isEmpty(); }
    const QByteArray& bytes() const { return bytes_; }

    // The values of keys of a section, in the order asked, as CSimpleIniA reads the whole
    // file: names matched without regard to letter case, the first of repeated keys (also in
    // a repeated section). All of them are found by one pass over the section's lines.
    // Nothing: the file has changed.
    std::optional<std::vector<std::optional<QString>>> values(const QString& section,
                                                              const QStringList& keys);
    std::optional<std::map<std::string, std::string>> section(const QString& section);
    // Keeps what `lines` found of the keys of a section, as looking them up would.
    void settle(const QByteArray& lowerSection, const std::vector<QByteArray>& lowerKeys,
                const KeyLines& lines);

    Identity identity;
    qint64 verifiedAt = 0; // when the file was last known to be as read (ns), 0: never
    qint64 racy = 0;       // how long after a change its time stamps may not tell another

private:
    qint64 size() const { return whole() ? bytes_.size() : size_; }
    template <class F> bool eachPiece(qint64 from, qint64 to, F&& f);
    CSimpleIniA* parsed(const QByteArray& lowerName);
    bool look(const QByteArray& lowerSection, const std::vector<QByteArray>& lowerKeys);

    QByteArray bytes_;
    QByteArray path_;
    qint64 size_ = 0;
    std::vector<Header> headers_;
    std::mutex lock_;
    std::map<QByteArray, std::unique_ptr<CSimpleIniA>> sections_;
    // Keys looked for, by section and key (lower case): the value, or nothing when the
    // section lacks the key.
    std::map<std::pair<QByteArray, QByteArray>, std::optional<QByteArray>> looked_;
};

// Calls f(piece, offset) for the part [from, to) of the file, in pieces as forEachPiece gives
// them (a file held whole: in one piece). False when the file is no longer the one read.
template <class F> bool Snapshot::eachPiece(qint64 from, qint64 to, F&& f) {
    if (whole()) {
        f(QByteArrayView(bytes_).sliced(from, to - from), from);
        return true;
    }
    const int fd = linkrule::openRegular(path_, O_RDONLY).fd;
    if (fd < 0) return false;
    struct stat st {};
    bool same =
        ::fstat(fd, &st) == 0 && Identity::of(st) == identity && forEachPiece(fd, from, to, f);
    same = same && ::fstat(fd, &st) == 0 && Identity::of(st) == identity;
    ::close(fd);
    return same;
}

CSimpleIniA* Snapshot::parsed(const QByteArray& lowerName) {
    if (auto it = sections_.find(lowerName); it != sections_.end()) return it->second.get();
    // The section's lines, from each of its headers to the next header: keys before the first
    // header belong to the section without a name.
    QByteArray text;
    auto add = [&](QByteArrayView piece, qint64) {
        text.append(piece);
        // A piece that ends within a line ends a long line, the rest of which is passed over.
        if (!piece.isEmpty() && !isLineEnd(piece.back())) text += '\n';
    };
    if (lowerName.isEmpty() && !eachPiece(0, headers_.empty() ? size() : headers_[0].at, add))
        return nullptr;
    for (size_t i = 0; i < headers_.size(); ++i) {
        if (headers_[i].name != lowerName) continue;
        const qint64 end = i + 1 < headers_.size() ? headers_[i + 1].at : size();
        if (!text.isEmpty() && !isLineEnd(text.back())) text += '\n';
        if (!eachPiece(headers_[i].at, end, add)) return nullptr;
    }
    auto ini = std::make_unique<CSimpleIniA>();
    if (text.size() > kMaxLine) text = shortenLongLines(text.constData(), text.size());
    parse(text, *ini);
    return (sections_[lowerName] = std::move(ini)).get();
}

// Looks for `lowerKeys` in the section's lines without parsing the section: the first line of
// each key is found by its name alone, and those lines, parsed as a section of their own, give
// the values exactly as a parse of the whole section would. False: the file has changed.
bool Snapshot::look(const QByteArray& lowerSection, const std::vector<QByteArray>& lowerKeys) {
    KeyLines lines(lowerKeys);
    if (lowerSection.isEmpty()) {
        const qint64 to = headers_.empty() ? size() : headers_[0].at;
        if (!eachPiece(0, to, [&](QByteArrayView piece, qint64 at) {
                if (at == 0 && piece.startsWith("\xEF\xBB\xBF")) piece = piece.sliced(3);
                lines.scan(piece, true);
            }))
            return false;
    }
    for (size_t i = 0; i < headers_.size() && !lines.done(); ++i) {
        if (headers_[i].name != lowerSection) continue;
        const qint64 from = headers_[i].at;
        const qint64 to = i + 1 < headers_.size() ? headers_[i + 1].at : size();
        // The header's own line is no key line.
        if (!eachPiece(from, to, [&](QByteArrayView piece, qint64 at) {
                if (!lines.done()) lines.scan(piece, at != from);
            }))
            return false;
    }

    settle(lowerSection, lowerKeys, lines);
    return true;
}

void Snapshot::settle(const QByteArray& lowerSection, const std::vector<QByteArray>& lowerKeys,
                      const KeyLines& lines) {
    QByteArray found = "[s]\n";
    for (size_t i = 0; i < lowerKeys.size(); ++i)
        if (lines.line(i)) found += *lines.line(i) + '\n';
    CSimpleIniA ini;
    parse(found, ini);
    for (const QByteArray& k : lowerKeys) {
        const char* v = ini.GetValue("s", k.constData());
        looked_[{lowerSection, k}] = v ? std::optional<QByteArray>(v) : std::nullopt;
    }
}

std::optional<std::vector<std::optional<QString>>> Snapshot::values(const QString& section,
                                                                    const QStringList& keys) {
    const QByteArray name = section.toUtf8();
    const QByteArray lowerName = name.toLower();
    std::lock_guard<std::mutex> g(lock_);
    std::vector<QByteArray> wanted;
    for (const QString& key : keys) {
        const QByteArray k = key.toUtf8().toLower();
        if (plainKey(k) && !looked_.count({lowerName, k}) &&
            std::find(wanted.begin(), wanted.end(), k) == wanted.end())
            wanted.push_back(k);
    }
    if (!wanted.empty() && !look(lowerName, wanted)) return std::nullopt;
    std::vector<std::optional<QString>> out;
    for (const QString& key : keys) {
        const QByteArray k = key.toUtf8();
        std::optional<QByteArray> v;
        if (plainKey(k)) {
            v = looked_.at({lowerName, k.toLower()});
        } else {
            CSimpleIniA* ini = parsed(lowerName);
            if (!ini) return std::nullopt;
            if (const char* p = ini->GetValue(name.constData(), k.constData())) v = p;
        }
        out.push_back(v ? std::optional<QString>(QString::fromUtf8(*v)) : std::nullopt);
    }
    return out;
}

std::optional<std::map<std::string, std::string>> Snapshot::section(const QString& section) {
    std::map<std::string, std::string> out;
    const QByteArray name = section.toUtf8();
    std::lock_guard<std::mutex> g(lock_);
    CSimpleIniA* ini = parsed(name.toLower());
    if (!ini) return std::nullopt;
    CSimpleIniA::TNamesDepend keys;
    ini->GetAllKeys(name.constData(), keys);
    for (const auto& k : keys)
        if (const char* v = ini->GetValue(name.constData(), k.pItem)) out[k.pItem] = v;
    return out;
}

qint64 nowNs() {
    timespec t{};
    ::clock_gettime(CLOCK_REALTIME, &t);
    return t.tv_sec * 1000000000LL + t.tv_nsec;
}

// A file changed within this long of being read may change again with the same size and
// time stamps, as their clock is coarse: only its bytes tell. A local Linux file system
// stamps to the kernel's tick (a few milliseconds); any other (a FAT disk stamps to two
// seconds, a network share with the server's clock) gets seconds.
qint64 racyNs(int fd) {
    struct statfs fs {};
    if (::fstatfs(fd, &fs) == 0) {
        switch (static_cast<unsigned long>(fs.f_type)) {
        case 0xEF53:     // ext2, ext3, ext4
        case 0x58465342: // xfs
        case 0x9123683E: // btrfs
        case 0x01021994: // tmpfs
        case 0xF2F52010: // f2fs
        case 0x794C7630: // overlayfs
            return 100000000LL;
        default:
            break;
        }
    }
    return 2500000000LL;
}

// Keys of a section (names in lower case, each plainKey).
struct Wanted {
    QByteArray section;
    std::vector<QByteArray> keys;
};

// The file read now: held whole, or (a large file) its headers found in one pass over it, in
// which the `wanted` keys are looked up too. Nothing when it is missing, unreadable, not a
// regular file or unreasonably large. Its identity is what it was while read. `stable`: the
// reading is the file as it was and is (it had not changed for a while before it, nor during
// it); a file changed of late is read whole, as its parts could not be read again later.
std::shared_ptr<Snapshot> readFile(const QString& path, bool& stable, const Wanted* wanted) {
    const qint64 readAt = nowNs();
    // Only a regular file is opened, and a link is followed only as linkrule allows.
    const linkrule::Opened in = linkrule::openRegular(fsname::toBytes(path), O_RDONLY);
    const int fd = in.fd;
    if (fd < 0) return nullptr;
    struct stat before {};
    if (::fstat(fd, &before) != 0 || !S_ISREG(before.st_mode) ||
        before.st_size > IniFile::kMaxFileSize) {
        ::close(fd);
        return nullptr;
    }
    const qint64 racy = racyNs(fd);
    const Identity was = Identity::of(before);
    const bool settled = readAt > was.mtime + racy && readAt > was.ctime + racy;
    std::shared_ptr<Snapshot> snapshot;
    bool complete = false;
    if (before.st_size > IniFile::kHeldWhole && settled) {
        std::vector<Header> headers;
        std::optional<KeyLines> lines;
        if (wanted) lines.emplace(wanted->keys);
        // The wanted section's lines are looked at as the pass goes through them: the lines
        // of a piece up to its first header belong to the section of the header before.
        bool inWanted = wanted && wanted->section.isEmpty();
        complete = forEachPiece(fd, 0, before.st_size, [&](QByteArrayView piece, qint64 at) {
            const size_t first = headers.size();
            findHeaders(piece, at, headers);
            if (!lines) return;
            qsizetype from = at == 0 && piece.startsWith("\xEF\xBB\xBF") ? 3 : 0;
            bool withFirst = true;
            for (size_t h = first; h <= headers.size(); ++h) {
                const qsizetype to = h < headers.size() ? headers[h].at - at : piece.size();
                if (inWanted && to > from) lines->scan(piece.sliced(from, to - from), withFirst);
                if (h == headers.size()) break;
                inWanted = headers[h].name == wanted->section;
                from = to;
                withFirst = false; // the header's own line is no key line
            }
        });
        snapshot = std::make_shared<Snapshot>(in.path, std::move(headers), before.st_size);
        if (complete && lines) snapshot->settle(wanted->section, wanted->keys, *lines);
    } else {
        QByteArray bytes(static_cast<qsizetype>(before.st_size), Qt::Uninitialized);
        qsizetype got = 0;
        while (got < bytes.size()) {
            const ssize_t n =
                ::read(fd, bytes.data() + got, static_cast<size_t>(bytes.size() - got));
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) break;
            got += n;
        }
        complete = got == before.st_size;
        bytes.truncate(got);
        snapshot = std::make_shared<Snapshot>(std::move(bytes));
    }
    struct stat after {};
    snapshot->racy = racy;
    stable = complete && settled && ::fstat(fd, &after) == 0 && was == Identity::of(after);
    ::close(fd);
    snapshot->identity = was;
    return snapshot;
}

// The snapshot of the file at `path` as it is now: the one kept from an earlier stable read
// while the file is unchanged, else read anew. A few files are kept (a program uses one or
// two). `stable`: see readFile; a missing file reads as an empty one, stably.
std::shared_ptr<Snapshot> snapshotOf(const QString& path, bool& stable,
                                     const Wanted* wanted = nullptr) {
    static std::mutex lock;
    // One reading at a time: a thread that wants the file another is reading waits and takes
    // that reading, rather than reading a large file twice at once.
    static std::mutex reading;
    static auto* kept = new std::vector<std::pair<QString, std::shared_ptr<Snapshot>>>;
    stable = true;
    std::shared_ptr<Snapshot> old;
    auto keptOne = [&]() -> std::shared_ptr<Snapshot> {
        struct stat st {};
        if (::stat(fsname::toBytes(path).constData(), &st) != 0 || !S_ISREG(st.st_mode) ||
            st.st_size > IniFile::kMaxFileSize)
            return std::make_shared<Snapshot>(QByteArray());
        const Identity now = Identity::of(st);
        std::lock_guard<std::mutex> g(lock);
        old.reset();
        for (const auto& [p, s] : *kept)
            if (p == path) old = s;
        if (old && old->identity == now && old->verifiedAt > now.ctime + old->racy &&
            old->verifiedAt > now.mtime + old->racy)
            return old;
        return nullptr;
    };
    if (std::shared_ptr<Snapshot> s = keptOne()) return s;
    std::lock_guard<std::mutex> one(reading);
    if (std::shared_ptr<Snapshot> s = keptOne()) return s;
    const qint64 readAt = nowNs();
    std::shared_ptr<Snapshot> fresh = readFile(path, stable, wanted);
    if (!fresh) return std::make_shared<Snapshot>(QByteArray());
    // The same bytes as the kept reading: what was parsed of them stands.
    if (old && old->whole() && fresh->whole() && old->identity == fresh->identity &&
        old->bytes() == fresh->bytes())
        fresh = old;
    {
        std::lock_guard<std::mutex> g(lock);
        fresh->verifiedAt = stable ? readAt : 0;
        auto it = std::find_if(kept->begin(), kept->end(),
                               [&](const auto& e) { return e.first == path; });
        if (it != kept->end()) kept->erase(it);
        kept->insert(kept->begin(), {path, fresh});
        if (kept->size() > 4) kept->pop_back();
    }
    return fresh;
}

// How long a read waits for a steady reading of a file that keeps changing.
constexpr qint64 kSteadyWaitNs = 2000000000LL;

// Runs `f` on a reading of the file at `path`. A reading taken while the file changed (or
// of a large file changed since its headers were read, for which `f` gives nothing) is
// trusted only when the next reading gives `f` the same answer: a file that another program
// keeps rewriting is read again, a few milliseconds apart, until two readings agree. When
// none do within kSteadyWaitNs (a moment only, after a recent failure at `failedAt`), `f` is
// answered nothing and the failure's time kept.
template <class F> auto fromSnapshot(const QString& path, F f, qint64& failedAt) {
    const qint64 start = nowNs();
    const qint64 until =
        start + (start - failedAt < 5 * kSteadyWaitNs ? kSteadyWaitNs / 40 : kSteadyWaitNs);
    decltype(f(std::declval<Snapshot&>())) last;
    for (int pause = 1;; pause = std::min(pause * 2, 20)) {
        bool stable = false;
        const std::shared_ptr<Snapshot> s = snapshotOf(path, stable);
        auto result = f(*s);
        if (result && (stable || (last && *last == *result))) return result;
        if (result) last = std::move(result);
        if (nowNs() > until) {
            failedAt = nowNs();
            return decltype(result)();
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(pause));
    }
}

std::function<void()>& waitingForTurn() {
    static std::function<void()> hook;
    return hook;
}

// Writers of one settings file take turns: each holds an advisory lock (flock) on the
// file's folder for its whole read-modify-write, waiting for it up to kLockWaitMs. The folder
// is not replaced when the file is, so the lock holds across the rename. A folder that cannot
// be opened, or a file system without locks, leaves the write to go ahead alone.
class Turn {
public:
    explicit Turn(const QByteArray& folder)
        : fd_(::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
        const qint64 until = nowNs() + IniFile::kLockWaitMs * 1000000LL;
        for (int pause = 1; fd_ >= 0 && ::flock(fd_, LOCK_EX | LOCK_NB) != 0;
             pause = std::min(pause * 2, 50)) {
            if (errno != EWOULDBLOCK && errno != EINTR) break;
            if (pause == 1 && waitingForTurn()) waitingForTurn()();
            if (nowNs() > until) {
                taken_ = false;
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(pause));
        }
    }
    ~Turn() {
        if (fd_ >= 0) ::close(fd_);
    }
    Turn(const Turn&) = delete;
    Turn& operator=(const Turn&) = delete;
    bool taken() const { return taken_; }

private:
    int fd_;
    bool taken_ = true;
};

std::function<void(const QString&)>& beforeReplace() {
    static std::function<void(const QString&)> hook;
    return hook;
}

} // namespace

namespace inifile {

void setBeforeReplaceHook(std::function<void(const QString& path)> hook) {
    beforeReplace() = std::move(hook);
}

void setWaitingForTurnHook(std::function<void()> hook) {
    waitingForTurn() = std::move(hook);
}

QString notASettingsFile(const QString& path) {
    const linkrule::Target t = linkrule::follow(fsname::toBytes(path));
    if (t.loop) return t.refusal;
    struct stat st {};
    if (!t.refusal.isEmpty() || ::lstat(t.path.constData(), &st) != 0 || S_ISREG(st.st_mode))
        return {};
    const char* what = S_ISDIR(st.st_mode)    ? QT_TRANSLATE_NOOP("IniFile", "a folder")
                       : S_ISFIFO(st.st_mode) ? QT_TRANSLATE_NOOP("IniFile", "a FIFO")
                       : S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode)
                           ? QT_TRANSLATE_NOOP("IniFile", "a device")
                       : S_ISSOCK(st.st_mode) ? QT_TRANSLATE_NOOP("IniFile", "a socket")
                                              : QT_TRANSLATE_NOOP("IniFile", "not a regular file");
    return QCoreApplication::translate("IniFile", "%1 is %2, not a settings file")
        .arg(path, QCoreApplication::translate("IniFile", what));
}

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
    return setValues(file, section, {{key, value}});
}

QByteArray setValues(const QByteArray& file, const QByteArray& section,
                     const std::vector<std::pair<QByteArray, QByteArray>>& values) {
    // A name that reading would not find as written (blanks at its ends, a line break, an "="
    // in a key, a "]" in a section) may make each key's write go elsewhere than the one
    // before: such keys are set one after the other.
    auto unusual = [](const QByteArray& name, const char* forbidden) {
        return name.isEmpty() || isBlank(name.front()) || isBlank(name.back()) ||
               std::any_of(name.begin(), name.end(),
                           [&](char c) { return c && std::strchr(forbidden, c); });
    };
    const bool oneByOne =
        values.size() > 1 && ((!section.isEmpty() && unusual(section, "]\r\n")) ||
                              std::any_of(values.begin(), values.end(), [&](const auto& kv) {
                                  return unusual(kv.first, "=\r\n") || kv.first.front() == '[' ||
                                         kv.first.front() == ';' || kv.first.front() == '#';
                              }));
    auto oneAfterTheOther = [&] {
        QByteArray out = file;
        for (const auto& kv : values)
            out = setValues(out, section, {kv});
        return out;
    };
    if (oneByOne) return oneAfterTheOther();

    // Each key once, letter case aside: as written first, with the value given last.
    struct Wanted {
        QByteArray key;
        QByteArray stored;
        qsizetype at = -1; // where its value starts in the file, when the file has the key
        qsizetype replaced = 0;
    };
    std::vector<Wanted> wanted;
    for (const auto& [key, value] : values) {
        auto same = [&key = key](const Wanted& w) {
            return w.key.compare(key, Qt::CaseInsensitive) == 0;
        };
        const auto it = std::find_if(wanted.begin(), wanted.end(), same);
        if (it != wanted.end())
            it->stored = storedValue(value);
        else
            wanted.push_back({key, storedValue(value)});
    }

    // One pass over the lines: the first matching section, the first line of each key in it,
    // and its last line that is not blank (where missing keys go).
    QByteArray eol;
    LineReader reader(file);
    bool first = true, inSection = false;
    std::optional<Line> lastUsed;
    size_t missing = wanted.size();
    while (missing > 0) {
        const std::optional<Line> line = reader.next();
        if (!line) break;
        if (eol.isEmpty() && !line->end.isEmpty()) eol = line->end.toByteArray();
        const QByteArrayView t = trimmedLine(line->text, first);
        first = false;
        const std::optional<QByteArray> name = t.startsWith('[') ? sectionName(t) : std::nullopt;
        if (!inSection) {
            if (name && name->compare(section, Qt::CaseInsensitive) == 0) {
                inSection = true;
                lastUsed = line;
            }
            continue;
        }
        if (name) break;
        if (t.isEmpty()) continue;
        lastUsed = line;
        if (t[0] == ';' || t[0] == '#' || t[0] == '[') continue;
        const QByteArrayView text = line->text;
        const qsizetype eq = text.indexOf('=');
        if (eq < 0) continue;
        const QByteArrayView lineKey = trimmedLine(text.first(eq), false);
        for (Wanted& w : wanted) {
            if (w.at >= 0 || lineKey.size() != w.key.size() ||
                lineKey.compare(w.key, Qt::CaseInsensitive) != 0)
                continue;
            qsizetype valueStart = eq + 1;
            while (valueStart < text.size() &&
                   (text[valueStart] == ' ' || text[valueStart] == '\t'))
                ++valueStart;
            w.at = (text.data() - file.constData()) + valueStart;
            w.replaced = text.size() - valueStart;
            --missing;
        }
    }
    if (eol.isEmpty()) eol = "\n";

    // The keys the section lacks go after its last line that is not blank, or in the section
    // added at the end of the file.
    QByteArray added;
    qsizetype addedAt = file.size();
    const bool endsOpen = !file.isEmpty() && file.back() != '\n' && file.back() != '\r';
    if (missing > 0) {
        if (lastUsed) {
            addedAt = lastUsed->next;
            if (lastUsed->end.isEmpty()) added += eol;
        } else {
            if (endsOpen) added += eol;
            added += "[" + section + "]" + eol;
        }
        // A lone CR put before a LF makes one line end of the two, and so moves where the next
        // key goes: in a file of such mixed line ends the keys are added one after the other.
        if (missing > 1 && eol == "\r" && addedAt < file.size() && file[addedAt] == '\n')
            return oneAfterTheOther();
        for (const Wanted& w : wanted)
            if (w.at < 0) added += w.key + "=" + w.stored + eol;
    }

    // The file is copied once, with the new values in place of the old ones.
    std::vector<const Wanted*> found;
    qsizetype size = file.size() + added.size();
    for (const Wanted& w : wanted)
        if (w.at >= 0) {
            found.push_back(&w);
            size += w.stored.size() - w.replaced;
        }
    std::sort(found.begin(), found.end(),
              [](const Wanted* a, const Wanted* b) { return a->at < b->at; });
    QByteArray out;
    out.reserve(size);
    qsizetype copied = 0;
    for (const Wanted* w : found) {
        out.append(file.constData() + copied, w->at - copied);
        out += w->stored;
        copied = w->at + w->replaced;
    }
    out.append(file.constData() + copied, addedAt - copied);
    out += added;
    out.append(file.constData() + addedAt, file.size() - addedAt);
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

namespace {
// fromSnapshot, counting the reads that found no steady reading in `failures`.
template <class F> auto steadily(const QString& path, qint64& failedAt, int& failures, F f) {
    const qint64 before = failedAt;
    auto result = fromSnapshot(path, f, failedAt);
    if (failedAt != before) ++failures;
    return result;
}
} // namespace

QString IniFile::readFailure() const {
    return tr("%1 kept changing while it was read (another program keeps rewriting it), so its "
              "stored values could not be read")
        .arg(fsname::absolute(path_));
}

std::optional<QString> IniFile::find(const QString& section, const QString& key) const {
    const auto values = steadily(path_, failedAt_, readFailures_,
                                 [&](Snapshot& s) { return s.values(section, {key}); });
    return values ? values->front() : std::nullopt;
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
    // Keys that already hold their values need no new file (a large one costs a whole copy).
    if (std::all_of(values.begin(), values.end(), [&](const auto& kv) {
            return find(section, kv.first) == std::optional<QString>(kv.second);
        }))
        return;
    const QString fullPath = fsname::absolute(path_);
    auto fail = [&fullPath](const QString& why = QString()) {
        const QString text = why.isEmpty() ? tr("Unable to write to %1").arg(fullPath)
                                           : tr("Unable to write to %1 (%2)").arg(fullPath, why);
        return IniWriteError(fsname::toBytes(text).toStdString());
    };
    // A symbolic link stays a link: the file it leads to is the one replaced. Nothing but a
    // regular file is opened, and a link is followed only as linkrule allows.
    const linkrule::Target target = linkrule::follow(fsname::toBytes(fullPath));
    if (!target.refusal.isEmpty()) throw fail(target.refusal);
    const qsizetype slash = target.path.lastIndexOf('/');
    const QByteArray folder = slash > 0 ? target.path.left(slash) : QByteArray("/");
    if (!fsname::makeFolders(folder)) throw fail();
    // The whole cycle, from the reading to the rename, takes its turn.
    Turn turn(folder);
    if (!turn.taken())
        throw fail(tr("another program held the settings file's lock for %1 s; nothing was "
                      "written")
                       .arg(kLockWaitMs / 1000));
    const linkrule::Opened in = linkrule::openRegular(target.path, O_RDONLY);
    if (!in.refusal.isEmpty()) throw fail(in.refusal);
    if (in.special || in.error == EISDIR) throw fail(inifile::notASettingsFile(fullPath));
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
    }
    std::vector<std::pair<QByteArray, QByteArray>> bytes;
    for (const auto& [key, value] : values)
        bytes.emplace_back(key.toUtf8(), value.toUtf8());
    const QByteArray changed = inifile::setValues(data, section.toUtf8(), bytes);
    if (beforeReplace()) beforeReplace()(fullPath);
    if (changed != data && !replaceFile(in.path, changed)) throw fail();
}

void IniFile::writeInteger(const QString& section, const QString& key, int value) {
    writeString(section, key, QString::number(value));
}

std::map<QString, QString> IniFile::readKeys(const QString& section,
                                             const QStringList& keys) const {
    const auto values = steadily(path_, failedAt_, readFailures_,
                                 [&](Snapshot& s) { return s.values(section, keys); });
    std::map<QString, QString> out;
    for (int i = 0; values && i < keys.size(); ++i)
        if (const auto& v = (*values)[static_cast<size_t>(i)]) out[keys[i]] = *v;
    return out;
}

void IniFile::preload(const QString& section, const QStringList& keys) const {
    // A large file not yet read is read with these keys looked up in the same pass.
    Wanted wanted{section.toUtf8().toLower(), {}};
    for (const QString& key : keys) {
        const QByteArray k = key.toUtf8().toLower();
        if (plainKey(k) &&
            std::find(wanted.keys.begin(), wanted.keys.end(), k) == wanted.keys.end())
            wanted.keys.push_back(k);
    }
    bool stable = false;
    snapshotOf(path_, stable, &wanted);
    steadily(path_, failedAt_, readFailures_, [&](Snapshot& s) { return s.values(section, keys); });
}

std::map<std::string, std::string> IniFile::readSection(const QString& section) const {
    return steadily(path_, failedAt_, readFailures_,
                    [&](Snapshot& s) { return s.section(section); })
        .value_or(std::map<std::string, std::string>());
}
