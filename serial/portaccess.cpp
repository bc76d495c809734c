// SPDX-License-Identifier: GPL-3.0-or-later
#include "serial/portaccess.h"

#include "serial/devicediscovery.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <limits.h>
#include <mutex>
#include <set>
#include <unistd.h>

namespace {

bool allDigits(std::string_view s) {
    if (s.empty() || s.size() > 9) return false;
    for (const char c : s)
        if (c < '0' || c > '9') return false;
    return true;
}

std::optional<std::string> readSmallFile(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) return std::nullopt;
    char buf[128];
    ssize_t n;
    do {
        n = ::read(fd, buf, sizeof buf);
    } while (n < 0 && errno == EINTR);
    ::close(fd);
    if (n < 0) return std::nullopt;
    return std::string(buf, static_cast<std::size_t>(n));
}

bool processAlive(int pid) {
    return ::kill(pid, 0) == 0 || errno == EPERM;
}

// Lock files this process holds, removed at exit. Never destroyed, so that the exit handler
// can still use it after static objects are gone.
struct HeldLocks {
    std::mutex mutex;
    std::set<std::string> paths;
};

HeldLocks& heldLocks() {
    static HeldLocks* locks = [] {
        auto* l = new HeldLocks;
        std::atexit([] {
            HeldLocks& h = heldLocks();
            const std::lock_guard<std::mutex> guard(h.mutex);
            for (const auto& path : h.paths) {
                // A forked child that exits must not remove its parent's locks.
                const auto content = readSmallFile(path);
                if (content && parseLockFilePid(*content) == ::getpid()) ::unlink(path.c_str());
            }
            h.paths.clear();
        });
        return l;
    }();
    return *locks;
}

} // namespace

std::string openFailureReason(int err) {
    switch (err) {
    case ENOENT:
    case ENODEV:
    case ENXIO:
    case ENOTDIR:
        return "no such device";
    case EACCES:
    case EPERM:
        return "permission denied (add your user to the dialout group and log in again)";
    case EBUSY:
    case EWOULDBLOCK:
        return "in use by another program";
    case ENOTTY:
    case EISDIR:
        return "not a serial port";
    default:
        break;
    }
    // The program speaks English: the system's untranslated text, in lower case like the
    // reasons above unless it starts with an abbreviation.
    const char* text = err != 0 ? ::strerrordesc_np(err) : nullptr;
    std::string out = text ? text : "error " + std::to_string(err);
    if (!out.empty() && out[0] >= 'A' && out[0] <= 'Z' &&
        (out.size() < 2 || out[1] > 'Z' || out[1] < 'A'))
        out[0] = static_cast<char>(out[0] - 'A' + 'a');
    return out;
}

std::string inUseReason(const std::string& program, int pid) {
    return "in use by " + (program.empty() ? std::string("another program") : program) + " (pid " +
           std::to_string(pid) + ")";
}

std::string lockFileName(std::string_view deviceNode) {
    const std::size_t slash = deviceNode.rfind('/');
    return "LCK.." +
           std::string(slash == std::string_view::npos ? deviceNode : deviceNode.substr(slash + 1));
}

std::string lockFileContent(int pid) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%10d\n", pid);
    return buf;
}

std::optional<int> parseLockFilePid(std::string_view content) {
    // The first line only: Qt's lock files go on with the program's and the host's names.
    content = content.substr(0, content.find('\n'));
    std::size_t begin = 0, end = content.size();
    while (begin < end && content[begin] == ' ')
        ++begin;
    while (end > begin && (content[end - 1] == ' ' || content[end - 1] == '\r'))
        --end;
    const std::string_view digits = content.substr(begin, end - begin);
    if (!allDigits(digits)) return std::nullopt;
    const int pid = std::atoi(std::string(digits).c_str());
    if (pid < 1) return std::nullopt;
    return pid;
}

std::vector<std::string> lockFileNamesHonoured(std::string_view deviceNode) {
    std::vector<std::string> names{lockFileName(deviceNode)};
    const std::string_view dev = "/dev/";
    if (deviceNode.substr(0, dev.size()) == dev) {
        std::string below(deviceNode.substr(dev.size()));
        if (below.find('/') != std::string::npos) {
            std::replace(below.begin(), below.end(), '/', '_');
            names.push_back("LCK.." + below);
        }
    }
    return names;
}

std::string processName(const std::string& procRoot, int pid) {
    const auto raw = readSmallFile(procRoot + "/" + std::to_string(pid) + "/comm");
    return raw ? parseSysfsAttribute(*raw) : std::string();
}

std::optional<PortHolder> findOtherHolder(const std::string& deviceNode,
                                          const std::string& procRoot, int ownPid) {
    DIR* proc = ::opendir(procRoot.c_str());
    if (!proc) return std::nullopt;
    std::optional<PortHolder> found;
    while (!found) {
        const dirent* e = ::readdir(proc);
        if (!e) break;
        if (!allDigits(e->d_name)) continue;
        const int pid = std::atoi(e->d_name);
        if (pid == ownPid) continue;
        const int fdDir = ::openat(dirfd(proc), (std::string(e->d_name) + "/fd").c_str(),
                                   O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fdDir < 0) continue; // gone, or another user's process
        DIR* fds = ::fdopendir(fdDir);
        if (!fds) {
            ::close(fdDir);
            continue;
        }
        while (const dirent* f = ::readdir(fds)) {
            if (f->d_name[0] == '.') continue;
            char target[PATH_MAX];
            const ssize_t n = ::readlinkat(fdDir, f->d_name, target, sizeof target - 1);
            if (n > 0 && std::string_view(target, static_cast<std::size_t>(n)) == deviceNode) {
                found = PortHolder{pid, processName(procRoot, pid)};
                break;
            }
        }
        ::closedir(fds);
    }
    ::closedir(proc);
    return found;
}

UucpLock::Result UucpLock::take(const std::string& folder, const std::string& deviceNode) {
    release();
    holderPid = 0;
    if (::access(folder.c_str(), W_OK) != 0) return Result::Skipped;
    const auto names = lockFileNamesHonoured(deviceNode);
    const std::string path = folder + "/" + names.front();
    const int ownPid = ::getpid();
    for (std::size_t i = 1; i < names.size(); ++i) {
        const auto content = readSmallFile(folder + "/" + names[i]);
        const auto pid = content ? parseLockFilePid(*content) : std::nullopt;
        if (pid && *pid != ownPid && processAlive(*pid)) {
            holderPid = *pid;
            return Result::Held;
        }
    }
    // A few rounds: another program may take or drop the lock between our steps.
    for (int round = 0; round < 3; ++round) {
        const int fd =
            ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0644);
        if (fd >= 0) {
            const std::string content = lockFileContent(ownPid);
            const bool written =
                ::write(fd, content.data(), content.size()) == static_cast<ssize_t>(content.size());
            ::close(fd);
            if (!written) {
                ::unlink(path.c_str());
                return Result::Skipped;
            }
            lockPath = path;
            HeldLocks& h = heldLocks();
            const std::lock_guard<std::mutex> guard(h.mutex);
            h.paths.insert(path);
            return Result::Taken;
        }
        if (errno != EEXIST) return Result::Skipped;
        const auto content = readSmallFile(path);
        if (!content) continue; // removed meanwhile, or not a plain file: try again
        const auto pid = parseLockFilePid(*content);
        if (pid && *pid != ownPid && processAlive(*pid)) {
            holderPid = *pid;
            return Result::Held;
        }
        ::unlink(path.c_str()); // stale: its process is gone
    }
    return Result::Held;
}

void UucpLock::release() {
    if (lockPath.empty()) return;
    const auto content = readSmallFile(lockPath);
    if (content && parseLockFilePid(*content) == ::getpid()) ::unlink(lockPath.c_str());
    HeldLocks& h = heldLocks();
    const std::lock_guard<std::mutex> guard(h.mutex);
    h.paths.erase(lockPath);
    lockPath.clear();
}
