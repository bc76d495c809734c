// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The settings file: an INI file read and written one key at a time. Every operation names
// the file afresh, and a read sees the file as it is now; the file is read once, though,
// and that reading serves every read until the file changes (a new size, time stamp or inode,
// or, within seconds of a change, new bytes): a key's line is found by its name and kept, a
// section parsed whole only when all of it is asked for. A failed write throws IniWriteError.
//
// Nothing read is invented: a reading taken while the file changed (another program writing
// it) counts only when the next reading gives the same answer; a file that keeps changing is
// read again until two readings agree, for two seconds at most, and a read that gets none
// gives its default and is counted (readFailures).
//
// Several programs share the file (two windows, talvorin-cli beside them): every write is a
// read-modify-write that holds an advisory lock (flock) on the file's folder for its whole
// cycle, so writers take turns and none writes back what another stored meanwhile. The
// folder's lock survives the rename that replaces the file. A write that cannot get the lock
// within kLockWaitMs writes nothing and throws.
//
// Reading accepts files written on Windows (CR LF line ends) as well as LF files, section and
// key names in any letter case and blanks around "=". When a key appears twice in a section,
// the first one counts. A write changes the key's own line only (or adds the key to its
// section, creating the section or the file); every other line, the other sections, comments
// and the file's line-end style stay as they were.
//
// A write replaces the file at once (a new file beside it, renamed over it): a write that
// fails part-way, on a full disk or at a file-size limit, leaves the old file whole. The
// file keeps its permissions; through a symbolic link the link's target is replaced and the
// link stays. A link is followed only as linkrule allows (one that another user may have
// planted is refused: it reads as no file, and a write names it). Only a regular file is ever
// opened. A missing folder of the file is created. Paths are fsname texts.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

class IniWriteError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class IniFile {
public:
    explicit IniFile(QString path = QString()) : path_(std::move(path)) {}
    void setPath(const QString& p) { path_ = p; }
    const QString& path() const { return path_; }

    QString readString(const QString& section, const QString& key, const QString& def) const;
    // Decimal, or hexadecimal after "0x" or "$"; a text that is not a number gives `def`.
    int readInteger(const QString& section, const QString& key, int def) const;
    void writeString(const QString& section, const QString& key, const QString& value);
    void writeInteger(const QString& section, const QString& key, int value);
    // Sets every key of `values` in `section` in one replacement of the file: all of them are
    // written, or (IniWriteError) none is and the file stays as it was. When every key already
    // holds its value the file is left alone.
    void writeStrings(const QString& section,
                      const std::vector<std::pair<QString, QString>>& values);
    // Whether the file holds the key in the section.
    bool hasKey(const QString& section, const QString& key) const;
    // The values of `keys` in `section` as one reading of the file finds them; a key the file
    // lacks is left out. A huge section is not copied, as readSection would.
    std::map<QString, QString> readKeys(const QString& section, const QStringList& keys) const;
    // All keys of a section, names as written in the file.
    std::map<std::string, std::string> readSection(const QString& section) const;
    // Looks `keys` of `section` up in one pass over the file, on any thread: reading them one
    // at a time afterwards costs no pass of its own while the file is unchanged. (A read
    // while another thread is reading the same file waits for that reading and uses it.)
    void preload(const QString& section, const QStringList& keys) const;

    // How many reads found no steady reading of the file: it kept changing (another program
    // rewriting it) for seconds, and each such read gave its default (or no key) where the
    // file may hold a value. readFailure() says so, naming the file.
    int readFailures() const { return readFailures_; }
    QString readFailure() const;

    // How long a write waits for its turn (another writer's lock).
    static constexpr int kLockWaitMs = 3000;
    // Files larger than this are not read (they read as empty) and not rewritten.
    static constexpr qint64 kMaxFileSize = 64 * 1024 * 1024;
    // Files up to this size are kept in memory as read; of a larger one only where its
    // sections start is kept, and a section is read again from the file when asked for.
    static constexpr qint64 kHeldWhole = 4 * 1024 * 1024;

private:
    std::optional<QString> find(const QString& section, const QString& key) const;
    QString path_;
    mutable qint64 failedAt_ = 0; // when a read last found no steady reading (ns)
    mutable int readFailures_ = 0;
};

namespace inifile {
// Why the file at `path` cannot be a settings file: "PATH is a FIFO, not a settings file" (a
// folder, a device, a socket), "PATH is a link loop"; empty for a regular file, a missing one
// or a link that is refused (which reads as no file and names itself at a write).
QString notASettingsFile(const QString& path);
// For tests: runs `hook` in each write after the file was read, before the new one replaces
// it (while the write holds its turn). Empty: none.
void setBeforeReplaceHook(std::function<void(const QString& path)> hook);
// For tests: runs `hook` when a write finds another holding the turn and starts to wait.
void setWaitingForTurnHook(std::function<void()> hook);
// The text of an integer key as a number: decimal with an optional sign, or hexadecimal after
// "0x" or "$" (32 bits, so "$FFFFFFFF" is -1); nothing when it is not a number.
std::optional<int> parseInteger(const QString& text);
// The file's bytes with `key` of `section` set to `value`: the key's first line in the first
// matching section is replaced, or a line is added at the end of the section, or the section
// is appended. Names are matched without regard to letter case; line ends follow the file.
// Reading the result gives `value` back, with its line breaks and NULs as spaces (a value
// with blanks at either end or in double quotes is stored in double quotes).
QByteArray setValue(const QByteArray& file, const QByteArray& section, const QByteArray& key,
                    const QByteArray& value);
// The file's bytes with every key of `values` set in `section`, in one pass over the file: the
// same bytes as setting the keys one after the other with setValue.
QByteArray setValues(const QByteArray& file, const QByteArray& section,
                     const std::vector<std::pair<QByteArray, QByteArray>>& values);

// One key as reading finds it: the names as the file first spells them, the first value.
struct Entry {
    QByteArray section;
    QByteArray key;
    QByteArray value;
};
// Every key of the file's bytes as IniFile reads them, in file order; a repeated key (also in
// a repeated section) once, with its first value.
std::vector<Entry> entries(const QByteArray& file);
} // namespace inifile
