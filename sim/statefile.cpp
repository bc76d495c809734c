// SPDX-License-Identifier: GPL-3.0-or-later
#include "sim/statefile.h"

#include "sim/kovformat.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kov {

namespace {

// Loads and replaces the file that keeps the stored parameters, leaving its format to parseState
// and stateText. Reading checks the file type before and after opening and limits the size.
// Writing fills a temporary file and renames it over the path only when every earlier step has
// succeeded, so a failure leaves the old contents in place.
std::string failed(const std::string& what, const std::string& path, int err) {
    return "cannot " + what + " " + path + ": " + std::strerror(err);
}

} // namespace

std::variant<std::optional<Stored>, std::string> readStateFile(const std::string& path) {
    const std::string notOne = path + " is not a kovsim state file";
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) {
        // No file yet is a normal start, so it gives an empty optional and not a message.
        if (errno == ENOENT) return std::optional<Stored>();
        return failed("read", path, errno);
    }
    // Looked at before opening: opening a FIFO or a device may wait or act.
    if (!S_ISREG(st.st_mode)) return notOne + " (not a regular file)";
    // O_NONBLOCK keeps open from waiting if a FIFO has taken the path since the stat.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return failed("read", path, errno);
    std::string text;
    bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode); // swapped meanwhile?
    char buf[1024];
    // Stops at most one buffer past the limit, enough to know the file is too large.
    while (ok && text.size() <= kStateFileMaxBytes) {
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            ok = n == 0;
            break;
        }
        text.append(buf, static_cast<std::size_t>(n));
    }
    // Saved first because close may change errno.
    const int err = errno;
    ::close(fd);
    if (!ok) return S_ISREG(st.st_mode) ? failed("read", path, err) : notOne;
    if (text.size() > kStateFileMaxBytes)
        return notOne + " (larger than " + std::to_string(kStateFileMaxBytes) + " bytes)";
    auto stored = parseState(text);
    if (!stored) return notOne;
    return stored;
}

std::string writeStateFile(const std::string& path, const Stored& s) {
    std::string tmp = path + ".XXXXXX";
    const int fd = ::mkostemp(tmp.data(), O_CLOEXEC);
    if (fd < 0) return failed("write", path, errno);
    const std::string text = stateText(s);
    std::size_t done = 0;
    int err = 0;
    while (done < text.size()) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            err = n < 0 ? errno : ENOSPC; // a short write: a full disk or a size limit
            break;
        }
        done += static_cast<std::size_t>(n);
    }
    if (!err && ::fchmod(fd, 0644) != 0) err = errno;
    // close can report a late write error, so its result counts before the rename.
    if (::close(fd) != 0 && !err) err = errno;
    if (!err && ::rename(tmp.c_str(), path.c_str()) != 0) err = errno;
    if (err) {
        ::unlink(tmp.c_str());
        return failed("write", path, err);
    }
    return {};
}

} // namespace kov
