// SPDX-License-Identifier: GPL-3.0-or-later
// Who else holds a port: lock-file names for any device path stay inside the lock folder;
// lock contents parse to pids >= 1 and a live pid's lock is never taken over or changed
// (taken on a real folder); the /proc/PID/fd scan finds a holder whose link names the device
// and names no other, with a one-line program name. Input: device path, lock content, then
// processes (own or not, comm, fd link targets), as FuzzedDataProvider strings.
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "fuzzcheck.h"
#include "serial/portaccess.h"

namespace {

std::string scratch; // a private folder for the lock folder and a made-up /proc

std::string withoutNul(std::string s) {
    s.erase(std::remove(s.begin(), s.end(), '\0'), s.end());
    return s;
}

bool oneLine(const std::string& s) {
    for (const char c : s)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) return false;
    return true;
}

std::string readAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void writeAll(const std::string& path, const std::string& content) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << content;
}

bool sameFile(const std::string& a, const std::string& b) {
    struct stat sa {
    }, sb{};
    return ::stat(a.c_str(), &sa) == 0 && ::stat(b.c_str(), &sb) == 0 && sa.st_dev == sb.st_dev &&
           sa.st_ino == sb.st_ino;
}

void checkNames(const std::string& node) {
    const std::vector<std::string> names = lockFileNamesHonoured(node);
    FUZZ_CHECK(!names.empty() && names.front() == lockFileName(node));
    for (const std::string& n : names) {
        FUZZ_CHECK(n.compare(0, 5, "LCK..") == 0);
        FUZZ_CHECK(n.find('/') == std::string::npos);
    }
}

// A planted lock for one of a few devices; `live` spells a live pid (our parent) instead of
// taking the content as it is.
void checkTake(FuzzedDataProvider& in, const std::string& content) {
    static const char* const kNodes[] = {"/dev/ttyUSB0", "/dev/pts/3", "/dev/ttyS1"};
    const std::string node = in.PickValueInArray(kNodes);
    const std::string folder = scratch + "/lock";
    const bool planted = in.ConsumeBool();
    const std::vector<std::string> names = lockFileNamesHonoured(node);
    const std::string lockPath =
        folder + "/" + names[in.ConsumeIntegralInRange<size_t>(0, names.size() - 1)];
    std::filesystem::remove_all(folder);
    std::filesystem::create_directory(folder);
    if (planted) writeAll(lockPath, content);

    const std::optional<int> pid = parseLockFilePid(content);
    const bool liveOther = pid && *pid != ::getpid() && ::getpgid(*pid) >= 0;
    UucpLock lock;
    const UucpLock::Result r = lock.take(folder, node);
    if (planted && liveOther) {
        FUZZ_CHECK(r == UucpLock::Result::Held);
        FUZZ_CHECK(readAll(lockPath) == content);
    }
    if (r == UucpLock::Result::Taken) {
        FUZZ_CHECK(parseLockFilePid(readAll(lock.path())) == ::getpid());
        lock.release();
        FUZZ_CHECK(!std::filesystem::exists(folder + "/" + names.front()));
    }
    // Only a stale lock under the device's own name may go; another name's is left alone.
    if (planted && (r == UucpLock::Result::Held || lockPath != folder + "/" + names.front()))
        FUZZ_CHECK(readAll(lockPath) == content);
}

struct Process {
    int pid;
    std::vector<std::string> targets;
    std::vector<std::string> links;
};

void checkScan(FuzzedDataProvider& in, const std::string& node) {
    const std::string proc = scratch + "/proc";
    std::filesystem::remove_all(proc);
    std::filesystem::create_directory(proc);
    const int ownPid = 100;
    std::vector<Process> processes;
    const int count = in.ConsumeIntegralInRange(1, 4);
    for (int i = 0; i < count; ++i) {
        Process p{in.ConsumeBool() ? ownPid : 101 + i, {}, {}};
        const std::string dir = proc + "/" + std::to_string(p.pid);
        std::filesystem::create_directories(dir + "/fd");
        if (in.ConsumeBool()) writeAll(dir + "/comm", in.ConsumeRandomLengthString(40));
        const int fds = in.ConsumeIntegralInRange(0, 3);
        for (int fd = 0; fd < fds; ++fd) {
            // The device as it stands, or some other text.
            std::string target = in.ConsumeBool() ? node : in.ConsumeRandomLengthString(80);
            target = withoutNul(target);
            if (target.empty()) continue;
            const std::string link = dir + "/fd/" + std::to_string(fd);
            std::error_code ec;
            std::filesystem::create_symlink(target, link, ec);
            if (ec) continue;
            p.targets.push_back(target);
            p.links.push_back(link);
        }
        processes.push_back(p);
    }

    const std::optional<PortHolder> holder = findOtherHolder(node, proc, ownPid);
    bool expected = false;
    for (const Process& p : processes)
        for (const std::string& t : p.targets)
            expected = expected || (p.pid != ownPid && t == node && node[0] == '/');
    if (expected) FUZZ_CHECK(holder.has_value());
    if (holder) {
        FUZZ_CHECK(holder->pid != ownPid);
        bool named = false;
        for (const Process& p : processes)
            if (p.pid == holder->pid)
                for (size_t k = 0; k < p.targets.size(); ++k)
                    named = named || p.targets[k] == node || sameFile(p.links[k], node);
        FUZZ_CHECK(named);
        FUZZ_CHECK(oneLine(holder->program));
        FUZZ_CHECK(oneLine(inUseReason(holder->program, holder->pid)));
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // A memory file system where there is one: every run makes and removes a few files.
    std::string tmpl = std::string(::access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp") +
                       "/fuzz_portaccess.XXXXXX";
    if (!::mkdtemp(tmpl.data())) std::abort();
    scratch = tmpl;
    std::atexit([] { std::filesystem::remove_all(scratch); });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    FuzzedDataProvider in(data, size);
    const std::string node = withoutNul(in.ConsumeRandomLengthString(120));
    std::string content = in.ConsumeRandomLengthString(64);
    if (in.ConsumeBool()) {
        // A live pid (our parent) in a spelling that lock-keeping programs write.
        static const char* const kForms[] = {
            "%10d\n", "%10d\nminicom\nhost\n", "%d\n", "%d", "%010d\n", "\t%d\n", " %d \r\n"};
        char buf[64];
        std::snprintf(buf, sizeof buf, in.PickValueInArray(kForms), static_cast<int>(::getppid()));
        FUZZ_CHECK(parseLockFilePid(buf) == ::getppid());
        content = buf;
    }

    checkNames(node);
    if (const std::optional<int> pid = parseLockFilePid(content)) FUZZ_CHECK(*pid >= 1);
    const int pid = in.ConsumeIntegralInRange(1, 4194304); // the kernel's largest pid
    FUZZ_CHECK(parseLockFilePid(lockFileContent(pid)) == pid);

    checkTake(in, content);
    if (!node.empty()) checkScan(in, node);
    return 0;
}
