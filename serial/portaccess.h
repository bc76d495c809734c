// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Who else uses a serial device, and the reasons an open failed, in words. No Qt.
//
// Two programs must never share a line: besides flock and TIOCEXCL, an open looks for other
// processes holding the device (through /proc/PID/fd) and takes a UUCP lock file
// (/run/lock/LCK..ttyUSB0 holding the pid as ten right-aligned digits and a newline), the
// convention that minicom, picocom, CuteCom and others honour.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// --- Pure parts ---

// The words for an open that failed with `err` (an errno): "no such device",
// "permission denied (add your user to the dialout group and log in again)",
// "in use by another program", "not a serial port", else the system's text in lower case.
std::string openFailureReason(int err);
// "in use by PROGRAM (pid N)"; "another program" when the name is empty.
std::string inUseReason(const std::string& program, int pid);
// The UUCP lock file's name for a device node: "LCK.." and the node's base name.
std::string lockFileName(std::string_view deviceNode);
// The lock files honoured for a device node: lockFileName's first; for a node in a folder
// below /dev (/dev/pts/3) also the name Qt's serial ports use ("LCK..pts_3").
std::vector<std::string> lockFileNamesHonoured(std::string_view deviceNode);
// A lock file's content for `pid`: ten right-aligned digits and a newline.
std::string lockFileContent(int pid);
// The pid on a lock file's first line (ASCII digits, blanks around them); nullopt for
// anything else, and for pids below 1. Later lines (Qt writes the program's name and the
// host's there) are ignored.
std::optional<int> parseLockFilePid(std::string_view content);

// --- Looking at the system ---

struct PortHolder {
    int pid = 0;
    std::string program; // the process's comm; empty when unreadable
};

// A process other than `ownPid` that holds `deviceNode` (a link-free path such as /dev/ttyUSB0)
// open, found through PROC/PID/fd where readable. Reads only links and folders, so it
// never waits on a device or a file system.
std::optional<PortHolder> findOtherHolder(const std::string& deviceNode,
                                          const std::string& procRoot, int ownPid);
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
    // not writable; a lock naming a process that is gone, or this process, is taken over;
    // Held when a live other process holds it or another name lockFileNamesHonoured gives
    // (then holder() names it).
    Result take(const std::string& folder, const std::string& deviceNode);
    // Removes the lock file if this process still owns it.
    void release();
    const std::string& path() const { return lockPath; }
    int holder() const { return holderPid; }

private:
    std::string lockPath;
    int holderPid = 0;
};
