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
#include <grp.h>
#include <limits.h>
#include <mutex>
#include <pwd.h>
#include <set>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <time.h>
#include <unistd.h>

// Marks a reason for the translations without Qt here: the window translates it where it
// shows it, the record keeps it as it is.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, text) text
#endif

namespace {

// The device numbers of Unix 98 pseudo-terminals' terminal ends (Linux's devices.txt).
constexpr unsigned kPtySlaveMajorFirst = 136;
constexpr unsigned kPtySlaveMajorLast = 143;

// Nine digits at most keep the later atoi and atol calls within an int (999999999 is below
// 2147483647), and refusing empty text keeps "" from being read as 0.
bool allDigits(std::string_view s) {
    if (s.empty() || s.size() > 9) return false;
    for (const char c : s)
        if (c < '0' || c > '9') return false;
    return true;
}

// One read of at most 128 bytes: longer files are cut there. An empty file gives an empty string,
// a failed open or read nullopt. O_NOFOLLOW refuses a symbolic link as the last part of the path,
// and O_NONBLOCK keeps the open of a FIFO from waiting for a writer.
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

// Signal 0 delivers nothing and only checks that the process exists; EPERM means that it does but
// belongs to someone else. `pid` must be above 0, since kill gives 0 and negative numbers a group
// meaning; parseLockFilePid returns no such number.
bool processAlive(int pid) {
    return ::kill(pid, 0) == 0 || errno == EPERM;
}

// Lock files this process holds, removed at exit. Never destroyed, so that the exit handler
// can still use it after static objects are gone.
struct HeldLocks {
    std::mutex mutex;
    // Full paths as UucpLock::take built them. Reading or changing the set needs `mutex`, as ports
    // may be opened and closed on different threads.
    std::set<std::string> paths;
};

// The static's initialiser runs once, on the first call, and registers the exit handler along with
// creating the set. The handler's own call to heldLocks() comes after that, so it just gets the
// existing object.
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
        return QT_TRANSLATE_NOOP("serial", "no such device");
    case EACCES:
    case EPERM:
        return QT_TRANSLATE_NOOP("serial", "permission denied");
    case EBUSY:
    case EWOULDBLOCK:
        return QT_TRANSLATE_NOOP("serial", "in use by another program");
    case ENOTTY:
    case EISDIR:
        return QT_TRANSLATE_NOOP("serial", "not a serial port");
    default:
        break;
    }
    // The program speaks English: the system's untranslated text, in lower case like the
    // reasons above unless it starts with an abbreviation.
    const char* text = err != 0 ? ::strerrordesc_np(err) : nullptr;
    // A number the C library has no text for, and 0, come out as "error N".
    std::string out = text ? text : "error " + std::to_string(err);
    // Only a capital followed by something other than a capital is lowered: in "Input/output
    // error" the 'n' lies above 'Z', so 'I' becomes 'i', while a text starting with two capitals
    // stays as it is.
    if (!out.empty() && out[0] >= 'A' && out[0] <= 'Z' &&
        (out.size() < 2 || out[1] > 'Z' || out[1] < 'A'))
        out[0] = static_cast<char>(out[0] - 'A' + 'a');
    return out;
}

namespace {

bool contains(const std::vector<unsigned>& v, unsigned x) {
    return std::find(v.begin(), v.end(), x) != v.end();
}

} // namespace

// The group is tried first, because joining it needs no change to the device. The texts are pure
// functions of the arguments, so no system call is made here.
std::string permissionAdvice(const DeviceOwnership& device, unsigned user,
                             const std::vector<unsigned>& sessionGroups,
                             const std::vector<unsigned>& memberGroups) {
    // Both group bits are needed, as the port is opened for reading and writing: mode 0660 gives
    // 060 and passes, 0640 gives 040 and does not.
    const bool groupMay = (device.mode & 060) == 060;
    if (groupMay && !contains(sessionGroups, device.gid)) {
        // A process keeps the groups it was given at login, so a user added to the group list
        // since then is a member there but not yet in this session.
        if (contains(memberGroups, device.gid))
            return "log in again to use the group " + device.group;
        return "add your user to the group " + device.group + " and log in again";
    }
    if (device.uid != user)
        return "only its owner " + device.owner +
               " may open it: its permissions or udev rule must change";
    return "its permissions or udev rule must change";
}

namespace {

// stat follows links, so a link to a device gives the ownership of the device itself. The names
// are copied at once, since getpwuid and getgrgid return storage that a later call may overwrite.
std::optional<DeviceOwnership> ownershipOf(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return std::nullopt;
    DeviceOwnership d;
    d.mode = st.st_mode & 07777;
    d.uid = st.st_uid;
    d.gid = st.st_gid;
    const passwd* pw = ::getpwuid(st.st_uid);
    d.owner = pw ? pw->pw_name : std::to_string(st.st_uid);
    const group* gr = ::getgrgid(st.st_gid);
    d.group = gr ? gr->gr_name : std::to_string(st.st_gid);
    return d;
}

// The groups this process has now, and those the group list gives its user.
void userGroups(std::vector<unsigned>& session, std::vector<unsigned>& member) {
    // With size 0 getgroups only reports how many groups there are; a failure (-1) becomes an
    // empty list through the max calls.
    const int n = ::getgroups(0, nullptr);
    std::vector<gid_t> now(static_cast<std::size_t>(std::max(n, 0)));
    const int got = n > 0 ? ::getgroups(n, now.data()) : 0;
    session.assign(now.begin(), now.begin() + std::max(got, 0));
    // getgroups need not include the effective group, so it is added by hand. A duplicate does no
    // harm: the lists are only searched.
    session.push_back(::getegid());
    // Starting from the session's groups makes `member` a superset of them, even when the user has
    // no entry in the user database.
    member = session;
    if (const passwd* pw = ::getpwuid(::geteuid())) {
        int count = 64;
        std::vector<gid_t> list(static_cast<std::size_t>(count));
        // When 64 places are too few, getgrouplist returns -1 and leaves the number needed in
        // `count`, which sizes the second call. If that fails too, count = 0 adds nothing from the
        // list.
        if (::getgrouplist(pw->pw_name, pw->pw_gid, list.data(), &count) < 0) {
            list.resize(static_cast<std::size_t>(count));
            if (::getgrouplist(pw->pw_name, pw->pw_gid, list.data(), &count) < 0) count = 0;
        }
        member.insert(member.end(), list.begin(), list.begin() + count);
    }
}

} // namespace

std::string permissionReason(const std::string& path) {
    const auto device = ownershipOf(path);
    if (!device) return "permission denied";
    std::vector<unsigned> session, member;
    userGroups(session, member);
    return "permission denied (" + permissionAdvice(*device, ::geteuid(), session, member) + ")";
}

std::string missingPermission(const std::string& path) {
    // AT_EACCESS checks with the effective user and group, the ones an open would use; plain
    // access checks with the real ones, which is enough to see whether the path exists.
    if (::access(path.c_str(), F_OK) != 0 ||
        ::faccessat(AT_FDCWD, path.c_str(), R_OK | W_OK, AT_EACCESS) == 0)
        return {};
    const auto device = ownershipOf(path);
    if (!device) return {};
    std::vector<unsigned> session, member;
    userGroups(session, member);
    return permissionAdvice(*device, ::geteuid(), session, member);
}

std::string staleLockReason(const std::string& lockFile, int pid, const std::string& owner) {
    // A root-owned lock gets the short form, so that the text does not say "its owner root or root
    // may".
    return "locked by " + lockFile + " of process " + std::to_string(pid) +
           ", which has ended; this user may not remove it (" +
           (owner == "root" ? std::string("root may") : "its owner " + owner + " or root may") +
           ")";
}

std::string inUseReason(const std::string& program, int pid) {
    return "in use by " + (program.empty() ? std::string("another program") : program) + " (pid " +
           std::to_string(pid) + ")";
}

// "/dev/ttyUSB0" gives "LCK..ttyUSB0" and "/dev/pts/3" gives "LCK..3"; a name without a slash is
// used whole.
std::string lockFileName(std::string_view deviceNode) {
    const std::size_t slash = deviceNode.rfind('/');
    return "LCK.." +
           std::string(slash == std::string_view::npos ? deviceNode : deviceNode.substr(slash + 1));
}

std::string lockFileContent(int pid) {
    char buf[32];
    // Pid 1234 becomes six blanks, "1234" and a newline. The largest int has ten digits, so the
    // content is 11 bytes for any valid pid and cannot be taken for the four-byte binary form.
    std::snprintf(buf, sizeof buf, "%10d\n", pid);
    return buf;
}

// Text is tried first and the binary form only when the first line is not all digits, so "123\n",
// also four bytes long, is read as pid 123.
std::optional<int> parseLockFilePid(std::string_view content) {
    const auto valid = [](long long pid) -> std::optional<int> {
        if (pid < 1 || pid > INT_MAX) return std::nullopt;
        return static_cast<int>(pid);
    };
    const std::string_view firstLine = content.substr(0, content.find('\n'));
    std::size_t begin = 0, end = firstLine.size();
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
    while (begin < end && blank(firstLine[begin]))
        ++begin;
    while (end > begin && blank(firstLine[end - 1]))
        --end;
    const std::string_view digits = firstLine.substr(begin, end - begin);
    // Up to 18 digits fit a long long, so atoll cannot overflow; valid() then refuses what is
    // above INT_MAX. Leading zeros count towards the 18.
    bool text = !digits.empty() && digits.size() <= 18;
    for (const char c : digits)
        text = text && c >= '0' && c <= '9';
    if (text) return valid(std::atoll(std::string(digits).c_str()));
    // Four bytes of text that are no pid ("12a\n") read as a number far above the largest
    // pid Linux gives (2^22), so they stay unread.
    constexpr int kLargestPid = 4194304;
    // The whole content is measured, not the first line: on a little-endian machine binary pid 10
    // starts with the byte of a newline, which leaves the first line empty. memcpy avoids reading
    // an int from an unaligned address; zero and negative values are refused by valid().
    if (content.size() == sizeof(int)) {
        int pid = 0;
        std::memcpy(&pid, content.data(), sizeof pid);
        if (pid <= kLargestPid) return valid(pid);
    }
    return std::nullopt;
}

// Age counts only when no pid can be read; a lock naming a live process stays live however old it
// is. Our own pid counts as stale because a file left by an earlier process may carry a reused
// number; take() therefore looks in heldLocks() before it judges its own lock path here.
bool lockIsStale(const std::optional<std::string>& content, double ageSeconds, int ownPid,
                 const std::function<bool(int)>& alive) {
    const auto pid = content ? parseLockFilePid(*content) : std::nullopt;
    if (pid) return *pid == ownPid || !alive(*pid);
    return ageSeconds >= kUnnamedLockLiveSeconds;
}

std::vector<std::string> lockFileNamesHonoured(std::string_view deviceNode) {
    std::vector<std::string> names{lockFileName(deviceNode)};
    const std::string_view dev = "/dev/";
    if (deviceNode.substr(0, dev.size()) == dev) {
        std::string below(deviceNode.substr(dev.size()));
        // A node directly in /dev would give the same name twice. For "/dev/pts/3", `below` is
        // "pts/3" and the second name "LCK..pts_3".
        if (below.find('/') != std::string::npos) {
            std::replace(below.begin(), below.end(), '/', '_');
            names.push_back("LCK.." + below);
        }
    }
    return names;
}

// For the line "serial /dev/ttyS 4 64-111 serial" the third field from the end is the major 4 and
// the second the range 64-111, so 4:64 matches and 4:63 does not. Lines that do not fit this form
// are skipped.
bool ttyDriverHas(std::string_view drivers, unsigned major, unsigned minor) {
    std::size_t at = 0;
    while (at < drivers.size()) {
        std::size_t end = drivers.find('\n', at);
        if (end == std::string_view::npos) end = drivers.size();
        const std::string_view line = drivers.substr(at, end - at);
        // Moved on before the line is examined, so that each `continue` below goes to the next
        // line instead of looping on this one.
        at = end + 1;
        // Read from the end: NAME NODE MAJOR MINORS TYPE, the name perhaps with blanks.
        std::vector<std::string_view> fields;
        for (std::size_t i = 0; i < line.size();) {
            while (i < line.size() && (line[i] == ' ' || line[i] == '\t'))
                ++i;
            const std::size_t from = i;
            while (i < line.size() && line[i] != ' ' && line[i] != '\t')
                ++i;
            if (i > from) fields.push_back(line.substr(from, i - from));
        }
        // Four fields are the least that hold node, major, minors and type; it also keeps the
        // indexes from the end in range.
        if (fields.size() < 4) continue;
        const std::string_view majorText = fields[fields.size() - 3];
        const std::string_view minors = fields[fields.size() - 2];
        if (!allDigits(majorText) ||
            static_cast<unsigned>(std::atoi(std::string(majorText).c_str())) != major)
            continue;
        const std::size_t dash = minors.find('-');
        const std::string_view first = minors.substr(0, dash);
        // A single minor such as "0" is a range of one: first and last are the same.
        const std::string_view last =
            dash == std::string_view::npos ? first : minors.substr(dash + 1);
        if (!allDigits(first) || !allDigits(last)) continue;
        const auto lo = static_cast<unsigned>(std::atol(std::string(first).c_str()));
        const auto hi = static_cast<unsigned>(std::atol(std::string(last).c_str()));
        if (minor >= lo && minor <= hi) return true;
    }
    return false;
}

bool isTtyDeviceNode(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0 || !S_ISCHR(st.st_mode)) return false;
    const int fd = ::open("/proc/tty/drivers", O_RDONLY | O_CLOEXEC);
    if (fd < 0) return true;
    std::string text;
    char buf[4096];
    // Several reads, because one read of a /proc file may return just a part of it; the size limit
    // bounds the loop.
    for (ssize_t n; (n = ::read(fd, buf, sizeof buf)) > 0 && text.size() < 65536;)
        text.append(buf, static_cast<std::size_t>(n));
    ::close(fd);
    if (text.empty()) return true;
    return ttyDriverHas(text, ::major(st.st_rdev), ::minor(st.st_rdev));
}

// The process may end before its comm is read; the name is then empty and inUseReason says
// "another program".
std::string processName(const std::string& procRoot, int pid) {
    const auto raw = readSmallFile(procRoot + "/" + std::to_string(pid) + "/comm");
    return raw ? parseSysfsAttribute(*raw) : std::string();
}

// Walks the numbered folders of `procRoot` and, in each, the entries of its fd folder, stopping at
// the first match. `known` chooses between comparing by stat data and comparing the link text.
std::optional<PortHolder> findOtherHolder(const std::string& deviceNode,
                                          const std::string& procRoot, int ownPid,
                                          const std::atomic<bool>* stop, int* unseen) {
    // Set before any early return, so the caller's number is defined even when `procRoot` cannot
    // be opened.
    if (unseen) *unseen = 0;
    // The device's identity: its device number for a device node, else its file. A path that
    // is not there is matched by its text alone.
    struct stat want {};
    const bool known = ::stat(deviceNode.c_str(), &want) == 0;
    const bool device = known && S_ISCHR(want.st_mode);
    // A pseudo-terminal is one of its own pseudo-terminal system: a chroot or container that
    // mounts another numbers its terminals alike, so the system's own device must match too.
    const bool ptySlave = device && ::major(want.st_rdev) >= kPtySlaveMajorFirst &&
                          ::major(want.st_rdev) <= kPtySlaveMajorLast;
    DIR* proc = ::opendir(procRoot.c_str());
    if (!proc) return std::nullopt;
    std::optional<PortHolder> found;
    char target[PATH_MAX];
    while (const dirent* e = ::readdir(proc)) {
        if (found || (stop && stop->load(std::memory_order_relaxed))) break;
        // Passes over entries that are no process, such as "self" or "meminfo".
        if (!allDigits(e->d_name)) continue;
        const int pid = std::atoi(e->d_name);
        if (pid == ownPid) continue;
        const int fdDir = ::openat(dirfd(proc), (std::string(e->d_name) + "/fd").c_str(),
                                   O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fdDir < 0) {
            // Gone, or another user's process.
            if (unseen && (errno == EACCES || errno == EPERM)) ++*unseen;
            continue;
        }
        DIR* fds = ::fdopendir(fdDir);
        // After a successful fdopendir the stream owns fdDir and closedir closes it; only on
        // failure must it be closed by hand.
        if (!fds) {
            ::close(fdDir);
            continue;
        }
        while (const dirent* f = ::readdir(fds)) {
            if (f->d_name[0] == '.') continue;
            bool same = false;
            if (known) {
                // What the descriptor has open, by the attributes cached for it: one call, and
                // a file on a network file system is not asked of its server.
                struct statx st {};
                // Without AT_SYMLINK_NOFOLLOW the call goes through the link in the fd folder to
                // the open file itself. A descriptor closed meanwhile fails here and is skipped.
                if (::statx(fdDir, f->d_name, AT_STATX_DONT_SYNC, STATX_TYPE | STATX_INO, &st) != 0)
                    continue;
                const bool sameFs = ::makedev(st.stx_dev_major, st.stx_dev_minor) == want.st_dev;
                // A device matches by its number whatever path it was opened by; an ordinary file
                // needs both its file system and its inode, as inode numbers repeat between file
                // systems.
                same = device
                           ? S_ISCHR(st.stx_mode) &&
                                 ::makedev(st.stx_rdev_major, st.stx_rdev_minor) == want.st_rdev &&
                                 (!ptySlave || sameFs)
                           : sameFs && st.stx_ino == want.st_ino;
            } else {
                // readlinkat adds no ending zero, so the text is compared by the length returned.
                const ssize_t n = ::readlinkat(fdDir, f->d_name, target, sizeof target - 1);
                same = n > 0 && std::string_view(target, static_cast<std::size_t>(n)) == deviceNode;
            }
            if (same) {
                found = PortHolder{pid, processName(procRoot, pid)};
                break;
            }
        }
        ::closedir(fds);
    }
    ::closedir(proc);
    // A stopped look reports nobody even if a holder had just been found, so a caller that sets
    // `stop` must not read nullopt as "free".
    if (stop && stop->load(std::memory_order_relaxed)) return std::nullopt;
    return found;
}

bool ownProcessHolds(const std::string& deviceNode, int except) {
    struct stat want {};
    if (::stat(deviceNode.c_str(), &want) != 0 || !S_ISCHR(want.st_mode)) return false;
    DIR* fds = ::opendir("/proc/self/fd");
    if (!fds) return false;
    bool held = false;
    while (const dirent* f = ::readdir(fds)) {
        if (!allDigits(f->d_name)) continue;
        const int fd = std::atoi(f->d_name);
        struct stat st {};
        // The directory stream has a descriptor of its own in this folder, which is passed over
        // along with `except`. A negative `except` matches no descriptor, so none is left out.
        if (fd == except || fd == dirfd(fds) || ::fstat(fd, &st) != 0) continue;
        if (S_ISCHR(st.st_mode) && st.st_rdev == want.st_rdev) {
            held = true;
            break;
        }
    }
    ::closedir(fds);
    return held;
}

bool isPtySlaveNode(const std::string& path) {
    // The majors of /dev/pts/N (UNIX98_PTY_SLAVE_MAJOR and the seven after it).
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISCHR(st.st_mode) && ::major(st.st_rdev) >= 136 &&
           ::major(st.st_rdev) <= 143;
}

const char* const kExclusiveMarkCleared =
    "marked for exclusive use by a program that has ended; nobody held it, so the mark was "
    "cleared";

// `mayOpen` is looked at first and then `sawEveryone` makes no difference: advice to open the port
// as root would be no use to a process that already could.
std::string exclusiveMarkReason(bool sawEveryone, bool mayOpen) {
    const std::string restart = "restart the program at the line's other end";
    if (mayOpen)
        return "marked for exclusive use by a program that has ended or by one that cannot be "
               "seen from here (" +
               restart + ")";
    if (sawEveryone)
        return "marked for exclusive use by a program that has ended; nobody holds it now (only "
               "root may clear the mark: open the port as root once, or " +
               restart + ")";
    return "marked for exclusive use by a program that has ended or by another user's program; "
           "none of this user's programs holds it (root may clear a mark nobody holds: open the "
           "port as root once, or " +
           restart + ")";
}

namespace {

// Seconds since the file at `path` last changed; nullopt when it is gone.
std::optional<double> fileAge(const std::string& path) {
    // lstat gives the age of a link itself, in keeping with readSmallFile, which does not follow
    // one either.
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0) return std::nullopt;
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    // The nanosecond part may be negative and corrects the seconds: now 10.2 and changed 7.9 gives
    // 3 - 0.7 = 2.3. A time in the future gives a negative age, which lockIsStale counts as young.
    return static_cast<double>(now.tv_sec - st.st_mtim.tv_sec) +
           static_cast<double>(now.tv_nsec - st.st_mtim.tv_nsec) / 1e9;
}

} // namespace

UucpLock::Result UucpLock::take(const std::string& folder, const std::string& deviceNode) {
    // Gives up the lock of an earlier take(), so one object holds at most one, and clears the
    // results so that holder() and staleLock() speak of this call alone.
    release();
    holderPid = 0;
    stalePath.clear();
    if (::access(folder.c_str(), W_OK) != 0) return Result::Skipped;
    const auto names = lockFileNamesHonoured(deviceNode);
    const std::string path = folder + "/" + names.front();
    const int ownPid = ::getpid();
    // The names after the first are only checked: a live lock there keeps the port closed, a stale
    // one is ignored and left in place.
    for (std::size_t i = 1; i < names.size(); ++i) {
        const std::string other = folder + "/" + names[i];
        const auto age = fileAge(other);
        if (!age) continue;
        const auto content = readSmallFile(other);
        if (!lockIsStale(content, *age, ownPid, processAlive)) {
            holderPid = content ? parseLockFilePid(*content).value_or(0) : 0;
            return Result::Held;
        }
    }
    {
        // Another port of this process holds it: its lock is not stale.
        HeldLocks& h = heldLocks();
        const std::lock_guard<std::mutex> guard(h.mutex);
        // Without this check the file would name our own pid, count as stale and be taken from the
        // other port.
        if (h.paths.count(path)) return Result::Held;
    }
    // A few rounds: another program may take or drop the lock between our steps.
    for (int round = 0; round < 3; ++round) {
        // O_EXCL makes the check and the creation one step: of two programs trying at once, just
        // one gets the file. Mode 0644 lets other users read the pid, unless the umask takes that
        // away.
        const int fd =
            ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0644);
        if (fd >= 0) {
            const std::string content = lockFileContent(ownPid);
            const bool written =
                ::write(fd, content.data(), content.size()) == static_cast<ssize_t>(content.size());
            ::close(fd);
            // A lock without its full pid would name nobody or the wrong process, so it is removed
            // and the port goes on without one.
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
        // Only an existing file is worth judging; any other failure, such as a full disk, means no
        // lock can be made here.
        if (errno != EEXIST) return Result::Skipped;
        const auto age = fileAge(path);
        if (!age) continue; // removed meanwhile: try again
        const auto content = readSmallFile(path);
        if (!lockIsStale(content, *age, ownPid, processAlive)) {
            holderPid = content ? parseLockFilePid(*content).value_or(0) : 0;
            return Result::Held;
        }
        // Stale: its process is gone, or it named none for long.
        if (::unlink(path.c_str()) != 0 && (errno == EACCES || errno == EPERM)) {
            // Another user's, in a folder where only the owner may remove files.
            stalePath = path;
            holderPid = content ? parseLockFilePid(*content).value_or(0) : 0;
            return Result::Held;
        }
    }
    // Three rounds went by without getting the file, so others are busy with it; holder() stays 0
    // because nobody in particular can be named.
    return Result::Held;
}

// Does nothing without a lock, so the destructor may follow an explicit release().
void UucpLock::release() {
    if (lockPath.empty()) return;
    const auto content = readSmallFile(lockPath);
    // The pid is read again because the file may have been replaced by another program's, or this
    // may be a forked child with a copy of the object; in both cases the file stays.
    if (content && parseLockFilePid(*content) == ::getpid()) ::unlink(lockPath.c_str());
    HeldLocks& h = heldLocks();
    const std::lock_guard<std::mutex> guard(h.mutex);
    // Forgotten even when the file was left alone, otherwise a later take() of this path in this
    // process would answer Held for good.
    h.paths.erase(lockPath);
    lockPath.clear();
}
