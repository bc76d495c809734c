// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Which symbolic links the programs follow to their own files (the settings file, the record
// of units). A program run as root in a folder that other users may write must not let a
// link one of them planted there send its writes to a file of their choosing. The model is
// the kernel's protected_symlinks rule for sticky world-writable folders, applied to every
// folder that others may write, and to every link on a path: the last part's and each
// folder's (the kernel's own rule may be switched off, as protected_symlinks=0).
#include <QByteArray>
#include <QString>
#include <sys/types.h>

namespace linkrule {

// Whether a program running as `me` follows a link owned by `linkOwner` that lies in a folder
// owned by `folderOwner` with permissions `folderMode`. It does when the link is its user's
// own or root's; when nobody else may write the folder (the user's or root's, not writable by
// its group or others); or when the link is the folder owner's own where nobody else could
// have put it (the folder is writable by its owner alone, or is sticky).
bool mayFollow(uid_t me, uid_t linkOwner, uid_t folderOwner, mode_t folderMode);

// What a path names once its links are followed as mayFollow allows for the effective user:
// the path is looked at a part at a time, as the kernel resolves it, and every link on the
// way (a folder's as well as the last part's, link after link) is judged in the folder it
// lies in. The path given back names no link but perhaps its last part's (when that is
// refused); a part that is missing and the parts after it are kept as written.
struct Target {
    QByteArray path;   // the file finally named; it may not exist yet
    QString refusal;   // why a link on the way is not followed; empty when none is refused
    bool loop = false; // more than 40 links on the way: "PATH is a link loop"
    // (`refusal` is in the user's language: it is shown, never stored)
};
Target follow(const QByteArray& path);

// A regular file opened through follow(): nothing that is not a regular file is opened (a
// device node, a FIFO, a folder are refused from what lstat says), the last part is opened
// with O_NOFOLLOW and checked to be the file looked at, and a missing file is created (with
// `create`) by O_CREAT | O_EXCL, so never through a link.
struct Opened {
    int fd = -1;
    int error = 0;        // errno when it did not open: ENOENT, EACCES, EISDIR, ...
    bool special = false; // a FIFO, a device node or a socket: not opened
    QString refusal;      // a link that is not followed (see follow())
    QByteArray path;      // the file opened
    bool created = false; // the file was made by this call
};
// `flags`: the access mode and O_APPEND; O_CLOEXEC, O_NOCTTY and O_NOFOLLOW are added.
Opened openRegular(const QByteArray& path, int flags, bool create = false, mode_t mode = 0644);

// In the user's language: "PATH is a symbolic link owned by NAME (uid N) in a folder that
// other users may write, so it is not followed; remove the link".
QString refusalText(const QByteArray& link, uid_t owner);

} // namespace linkrule
