// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/linkrule.h"

#include <QCoreApplication>
#include <QList>
#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "app/fsname.h"

namespace linkrule {

namespace {

QByteArray linkText(const QByteArray& link, off_t size) {
    std::vector<char> buf(static_cast<size_t>(size > 0 ? size : 255) + 1);
    for (;;) {
        const ssize_t n = ::readlink(link.constData(), buf.data(), buf.size());
        if (n < 0) return {};
        if (static_cast<size_t>(n) < buf.size()) return QByteArray(buf.data(), n);
        buf.resize(buf.size() * 2);
    }
}

QString userName(uid_t uid) {
    std::vector<char> buf(16384);
    passwd pw{};
    passwd* found = nullptr;
    if (::getpwuid_r(uid, &pw, buf.data(), buf.size(), &found) == 0 && found && found->pw_name)
        return QString::fromLocal8Bit(found->pw_name) + QString(" (uid %1)").arg(uid);
    return QString("uid %1").arg(uid);
}

bool sameFile(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// The parts of a path between its slashes, "." and empty ones left out.
std::vector<QByteArray> partsOf(const QByteArray& path) {
    std::vector<QByteArray> parts;
    for (const QByteArray& p : path.split('/'))
        if (!p.isEmpty() && p != ".") parts.push_back(p);
    return parts;
}

QByteArray joined(const QByteArray& folder, const QByteArray& name) {
    if (folder.isEmpty()) return name;
    return folder.endsWith('/') ? folder + name : folder + '/' + name;
}

} // namespace

bool mayFollow(uid_t me, uid_t linkOwner, uid_t folderOwner, mode_t folderMode) {
    if (linkOwner == me || linkOwner == 0) return true;
    const bool othersWrite = (folderMode & (S_IWGRP | S_IWOTH)) != 0;
    if (!othersWrite && (folderOwner == me || folderOwner == 0)) return true;
    const bool ownerAlonePlaces = !othersWrite || (folderMode & S_ISVTX) != 0;
    return linkOwner == folderOwner && ownerAlonePlaces;
}

QString refusalText(const QByteArray& link, uid_t owner) {
    return QCoreApplication::translate("linkrule",
                                       "%1 is a symbolic link owned by %2 in a folder that other "
                                       "users may write, so it is not followed; remove the link")
        .arg(fsname::fromBytes(link), userName(owner));
}

Target follow(const QByteArray& start) {
    // The path is looked at a part at a time, as the kernel resolves it: `done` is the part
    // looked at, which names no link (absolute, or relative to the working folder); `todo`
    // the parts still to come, the next one last. A link met on the way, the last part's or
    // a folder's, is followed only as mayFollow allows in the folder it lies in.
    QByteArray done = start.startsWith('/') ? "/" : "";
    std::vector<QByteArray> todo = partsOf(start);
    std::reverse(todo.begin(), todo.end());
    int links = 0;
    while (!todo.empty()) {
        const QByteArray part = todo.back();
        todo.pop_back();
        if (part == "..") {
            // `done` names no link: the folder above it is a matter of its text.
            const qsizetype slash = done.lastIndexOf('/');
            if (done.isEmpty() || done == ".." || done.endsWith("/.."))
                done = joined(done, part);
            else if (done != "/")
                done = slash < 0 ? QByteArray() : slash == 0 ? QByteArray("/") : done.left(slash);
            continue;
        }
        const QByteArray path = joined(done, part);
        struct stat st {};
        if (::lstat(path.constData(), &st) != 0 || !S_ISLNK(st.st_mode)) {
            done = path; // a missing part: the rest is taken as written
            continue;
        }
        struct stat dir {};
        if (::stat(done.isEmpty() ? "." : done.constData(), &dir) != 0) {
            done = path;
            continue;
        }
        if (!mayFollow(::geteuid(), st.st_uid, dir.st_uid, dir.st_mode))
            return {path, refusalText(path, st.st_uid)};
        if (++links > 40)
            return {path,
                    QCoreApplication::translate("linkrule", "%1 is a link loop")
                        .arg(fsname::fromBytes(start)),
                    true};
        const QByteArray to = linkText(path, st.st_size);
        if (to.isEmpty()) {
            done = path;
            continue;
        }
        if (to.startsWith('/')) done = "/";
        const std::vector<QByteArray> more = partsOf(to);
        todo.insert(todo.end(), more.rbegin(), more.rend());
    }
    return {done.isEmpty() ? QByteArray(".") : done, {}};
}

Opened openRegular(const QByteArray& path, int flags, bool create, mode_t mode) {
    Opened o;
    const int base = flags | O_CLOEXEC | O_NOCTTY | O_NOFOLLOW;
    // A link or file swapped in between the look and the open is looked at again.
    for (int attempt = 0; attempt < 10; ++attempt) {
        const Target t = follow(path);
        o.path = t.path;
        if (!t.refusal.isEmpty()) {
            o.refusal = t.refusal;
            return o;
        }
        struct stat st {};
        if (::lstat(t.path.constData(), &st) != 0) {
            o.error = errno;
            if (errno != ENOENT || !create) return o;
            o.fd = ::open(t.path.constData(), base | O_CREAT | O_EXCL, mode);
            if (o.fd >= 0) {
                o.created = true;
                o.error = 0;
                return o;
            }
            o.error = errno;
            if (errno == EEXIST) continue;
            return o;
        }
        if (S_ISLNK(st.st_mode)) continue;
        if (S_ISDIR(st.st_mode)) {
            o.error = EISDIR;
            return o;
        }
        if (!S_ISREG(st.st_mode)) {
            o.special = true;
            return o;
        }
        // Non-blocking, so that a FIFO swapped in meanwhile cannot hold the open up.
        o.fd = ::open(t.path.constData(), base | O_NONBLOCK);
        if (o.fd < 0) {
            o.error = errno;
            if (errno == ELOOP || errno == ENOENT) continue;
            return o;
        }
        struct stat opened {};
        if (::fstat(o.fd, &opened) == 0 && S_ISREG(opened.st_mode) && sameFile(st, opened)) {
            ::fcntl(o.fd, F_SETFL, ::fcntl(o.fd, F_GETFL) & ~O_NONBLOCK);
            o.error = 0;
            return o;
        }
        ::close(o.fd);
        o.fd = -1;
    }
    o.error = o.error ? o.error : EAGAIN;
    return o;
}

} // namespace linkrule
