// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// File names as the kernel has them: bytes. A name is carried as text that turns back into
// the very same bytes, so a folder named in Latin-1 (or with any bytes that are not UTF-8)
// is still the folder it was, through every path made from it. Qt's own file classes decode
// such bytes into U+FFFD and would then name another file; every path below is made and
// opened through these functions instead.
#include <QByteArray>
#include <QString>

namespace fsname {

// Bytes as text and back, losing nothing: UTF-8 as its characters, and each byte that is not
// part of valid UTF-8 as one of U+DC80..U+DCFF, which valid UTF-8 never gives.
QString fromBytes(const QByteArray& bytes);
QByteArray toBytes(const QString& text);

// The absolute, cleaned form of `path` (relative to the working folder), without asking the
// disk anything but the working folder's name.
QString absolute(const QString& path);
// The folder part of an absolute path ("/" for "/x") and the last part.
QString folderOf(const QString& path);
QString fileNameOf(const QString& path);

// The running program's executable, as the kernel names it (links resolved).
QString executable();
// The user's home folder: $HOME when it is set and not empty, else the password database's
// entry for the user, as readers of the XDG base folders do; "/" when neither has one.
QString home();

// Creates `folder` and the folders above it that are missing; true when it exists after.
bool makeFolders(const QByteArray& folder);

} // namespace fsname
