// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Who else uses a serial device, and the reasons an open failed, in words. No Qt.
//
// Two programs must never share a line: besides flock and TIOCEXCL, an open looks for other
// processes holding the device (through /proc/PID/fd) and takes a UUCP lock file
// (/run/lock/LCK..ttyUSB0 holding the pid as ten right-aligned digits and a newline), the
// convention that minicom, picocom, CuteCom and others honour.
#include <atomic>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// --- Pure parts ---

// The words for an open that failed with `err` (an errno): "no such device",
// "permission denied" (permissionReason gives advice that fits the device), "in use by
// another program", "not a serial port", else the system's text in lower case.
std::string openFailureReason(int err);

// A device node's owner, group and permission bits, with the names of both.
struct DeviceOwnership {
    unsigned mode = 0; // st_mode's permission bits
    unsigned uid = 0;
    unsigned gid = 0;
    std::string owner; // user name; the number when it has none
    std::string group; // group name; the number when it has none
};
// What a user (`user`, in `sessionGroups` now, member of `memberGroups` by the group list)
// must do to open a device that refused them: "add your user to the group G and log in again"
// when its group may read and write it; "log in again to use the group G" when the user is
// listed in that group but this session is not; otherwise "only its owner O may open it:
// its permissions or udev rule must change".
std::string permissionAdvice(const DeviceOwnership& device, unsigned user,
                             const std::vector<unsigned>& sessionGroups,
                             const std::vector<unsigned>& memberGroups);
// "permission denied (ADVICE)" for the device at `path` as this process's user sees it;
// "permission denied" when the device cannot be looked at.
std::string permissionReason(const std::string& path);
// The advice when this process may not open `path` for reading and writing; empty when it
// may, or when the device is absent.
std::string missingPermission(const std::string& path);
// "in use by PROGRAM (pid N)"; "another program" when the name is empty.
std::string inUseReason(const std::string& program, int pid);
// "locked by LOCKFILE of process N, which has ended; this user may not remove it (its owner
// OWNER or root may)": a stale lock that keeps the port closed.
std::string staleLockReason(const std::string& lockFile, int pid, const std::string& owner);
// The UUCP lock file's name for a device node: "LCK.." and the node's base name.
std::string lockFileName(std::string_view deviceNode);
// The lock files honoured for a device node: lockFileName's first; for a node in a folder
// below /dev (/dev/pts/3) also the name Qt's serial ports use ("LCK..pts_3").
std::vector<std::string> lockFileNamesHonoured(std::string_view deviceNode);
// A lock file's content for `pid`: ten right-aligned digits and a newline.
std::string lockFileContent(int pid);
// The pid a lock file names, in the spellings lock-keeping programs write: ASCII digits on
// the first line (leading zeros, blanks and tabs around them, CR LF) or exactly four bytes
// of a native int (the old binary format); nullopt for anything else, and for pids below 1.
// Later lines (Qt writes the program's name and the host's there) are ignored.
std::optional<int> parseLockFilePid(std::string_view content);
// How long a lock file that names no pid (empty, unreadable, being written) counts as live:
// its maker may be between creating it and writing its pid.
constexpr int kUnnamedLockLiveSeconds = 5;
// Whether an existing lock file may be removed: its pid is gone (`alive` says no), or it
// names no pid and is at least kUnnamedLockLiveSeconds old. `content` is nullopt when the
// file could not be read. A lock naming `ownPid` is stale too (taken over).
bool lockIsStale(const std::optional<std::string>& content, double ageSeconds, int ownPid,
                 const std::function<bool(int)>& alive);

// --- Looking at the system ---

struct PortHolder {
    int pid = 0;
    std::string program; // the process's comm; empty when unreadable
};

// A process other than `ownPid` that holds `deviceNode` (a link-free path such as
// /dev/ttyUSB0) open, found through PROC/PID/fd where readable. The look is complete: every
// descriptor of every process it may read is looked at (by device number, so another path to
// the same device counts too; a `deviceNode` that is not there is matched by the links' text),
// however many there are. It may take seconds on a machine with tens of thousands of processes
// or hundreds of thousands of descriptors: run it off a window's thread. It never opens a
// device or asks a network file system's server. `stop`, when given and set, ends it early
// (finding nobody). `unseen`, when given, gets the number of processes whose open files this
// user may not read (another user's, for a plain user): 0 when the look saw every process.
std::optional<PortHolder> findOtherHolder(const std::string& deviceNode,
                                          const std::string& procRoot, int ownPid,
                                          const std::atomic<bool>* stop = nullptr,
                                          int* unseen = nullptr);
// Whether another descriptor of this process than `except` has the device `deviceNode` open.
bool ownProcessHolds(const std::string& deviceNode, int except);
// Whether the device node at `path` is a pseudo-terminal's slave side (/dev/pts/N). Only there
// does a mark for exclusive use (TIOCEXCL) outlive the descriptors that hold the line: the
// kernel keeps it while the master side is open, so a program that ended may have left it.
// On any other line the mark ends with the last close, so a marked line is held.
bool isPtySlaveNode(const std::string& path);
// Why a pty's slave side marked for exclusive use stays closed though the complete look found
// no program holding it. `sawEveryone`: the look could read every process's open files;
// `mayOpen`: this process could open the marked line (root), yet left it alone.
std::string exclusiveMarkReason(bool sawEveryone, bool mayOpen);
// What an open that cleared a mark nobody held says beside the port.
extern const char* const kExclusiveMarkCleared;
// Whether /proc/tty/drivers (its text in `drivers`) lists the device number MAJOR:MINOR as a
// terminal line's: a line such as "serial  /dev/ttyS  4  64-111  serial".
bool ttyDriverHas(std::string_view drivers, unsigned major, unsigned minor);
// Whether the device node at `path` is a terminal line's (a serial port, a pty), by its
// number and /proc/tty/drivers; true for a character device when that list cannot be read.
bool isTtyDeviceNode(const std::string& path);
// The name PROC/PID/comm gives, trimmed; empty when unreadable.
std::string processName(const std::string& procRoot, int pid);

// A UUCP lock file taken for one device; released by release() or the destructor, and
// when the process exits normally (std::exit included).
class UucpLock {
public:
    enum class Result { Taken, Skipped, Held };

    UucpLock() = default;
    ~UucpLock() { release(); }
    UucpLock(const UucpLock&) = delete;
    UucpLock& operator=(const UucpLock&) = delete;

    // Takes FOLDER/LCK..NAME for `deviceNode`. Skipped (nothing taken) when the folder is
    // not writable; a lock that lockIsStale calls stale is taken over; Held when a live
    // other process holds it or another name lockFileNamesHonoured gives (then holder()
    // names it), or a young lock names nobody yet (holder() 0), or another lock of this
    // process holds it (holder() 0), or a stale lock may not be removed by this user
    // (staleLock() names that file, holder() its ended process).
    Result take(const std::string& folder, const std::string& deviceNode);
    // Removes the lock file if this process still owns it.
    void release();
    const std::string& path() const { return lockPath; }
    int holder() const { return holderPid; }
    // The lock file of an ended process that kept the last take() out because this user may
    // not remove it; empty otherwise.
    const std::string& staleLock() const { return stalePath; }

private:
    std::string lockPath;
    std::string stalePath;
    int holderPid = 0;
};
