// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/fsname.h"

#include <QDir>
#include <cerrno>
#include <climits>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace fsname {

// Carries file names between the kernel's bytes and QString, and builds paths from them. A byte
// outside valid UTF-8 travels as a lone low surrogate, 0xDC00 plus the byte, which toBytes turns
// back. Names obtained from the system pass through fromBytes, so a path made here goes through
// toBytes before a system call. The functions share no state.
QString fromBytes(const QByteArray& bytes) {
    QString out;
    const auto* b = reinterpret_cast<const unsigned char*>(bytes.constData());
    const int n = bytes.size();
    for (int i = 0; i < n;) {
        // The length and smallest value of a sequence by its lead byte.
        int len = 0;
        char32_t cp = 0, min = 0;
        if (b[i] < 0x80) {
            len = 1, cp = b[i];
        } else if (b[i] >= 0xC2 && b[i] < 0xE0) {
            len = 2, cp = b[i] & 0x1F, min = 0x80;
        } else if (b[i] >= 0xE0 && b[i] < 0xF0) {
            len = 3, cp = b[i] & 0x0F, min = 0x800;
        } else if (b[i] >= 0xF0 && b[i] < 0xF5) {
            len = 4, cp = b[i] & 0x07, min = 0x10000;
        }
        // A sequence cut off by the end of the input fails here, before its missing bytes are
        // read.
        bool ok = len > 0 && i + len <= n;
        for (int k = 1; ok && k < len; ++k) {
            ok = (b[i + k] & 0xC0) == 0x80;
            cp = (cp << 6) | (b[i + k] & 0x3F);
        }
        // Overlong forms fall below min: E0 80 80 gives 0, under 0x800. Surrogates are refused so
        // that ED B2 80 (U+DC80) is not confused with an escaped byte 0x80.
        ok = ok && cp >= min && cp <= 0x10FFFF && !(cp >= 0xD800 && cp <= 0xDFFF);
        if (ok) {
            out += QString::fromUcs4(&cp, 1);
            i += len;
        } else {
            out += QChar(0xDC00 + b[i]);
            // Only one byte is consumed, so the next may still start a valid character.
            ++i;
        }
    }
    return out;
}

QByteArray toBytes(const QString& text) {
    QByteArray out;
    QString run; // characters that are UTF-8 as they stand
    for (int i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        // U+10080 is D800 DC80 in UTF-16; its second half is no escaped byte.
        const bool pairedLow = i > 0 && text[i - 1].isHighSurrogate();
        if (c >= 0xDC80 && c <= 0xDCFF && !pairedLow) {
            out += run.toUtf8();
            run.clear();
            out += static_cast<char>(c - 0xDC00);
        } else {
            run += text[i];
        }
    }
    return out + run.toUtf8();
}

QString absolute(const QString& path) {
    if (path.startsWith('/')) return QDir::cleanPath(path);
    std::vector<char> buf(PATH_MAX);
    while (!::getcwd(buf.data(), buf.size())) {
        if (errno != ERANGE) return QDir::cleanPath('/' + path);
        buf.resize(buf.size() * 2);
    }
    return QDir::cleanPath(fromBytes(QByteArray(buf.data())) + '/' + path);
}

QString folderOf(const QString& path) {
    const qsizetype slash = path.lastIndexOf('/');
    if (slash < 0) return QStringLiteral(".");
    return slash == 0 ? QStringLiteral("/") : path.left(slash);
}

QString fileNameOf(const QString& path) {
    return path.mid(path.lastIndexOf('/') + 1);
}

QString executable() {
    std::vector<char> buf(PATH_MAX);
    for (;;) {
        const ssize_t n = ::readlink("/proc/self/exe", buf.data(), buf.size());
        if (n < 0) return {};
        // readlink cuts a long name silently, so a full buffer may hold a partial one.
        if (static_cast<size_t>(n) < buf.size())
            return fromBytes(QByteArray(buf.data(), static_cast<qsizetype>(n)));
        buf.resize(buf.size() * 2);
    }
}

QString home() {
    const QByteArray env = qgetenv("HOME");
    if (!env.isEmpty()) return fromBytes(env);
    std::vector<char> buf(16384);
    passwd pw{};
    passwd* found = nullptr;
    // A user without an entry gives 0 with found null.
    if (::getpwuid_r(::getuid(), &pw, buf.data(), buf.size(), &found) == 0 && found &&
        found->pw_dir && *found->pw_dir)
        return fromBytes(QByteArray(found->pw_dir));
    return QStringLiteral("/");
}

bool makeFolders(const QByteArray& folder) {
    struct stat st {};
    if (::stat(folder.constData(), &st) == 0) return S_ISDIR(st.st_mode);
    const qsizetype slash = folder.lastIndexOf('/');
    // Parents come first: "/a/b" makes "/a". The recursion ends at an existing folder or a name
    // without a parent to make.
    if (slash > 0 && !makeFolders(folder.left(slash))) return false;
    // Another process may create the folder after the stat.
    return ::mkdir(folder.constData(), 0777) == 0 || errno == EEXIST;
}

} // namespace fsname
