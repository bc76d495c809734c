// SPDX-License-Identifier: GPL-3.0-or-later
#include "serial/devicediscovery.h"

#include <algorithm>
#include <cerrno>
#include <deque>
#include <dirent.h>
#include <fcntl.h>
#include <limits.h>
#include <map>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Finds the serial devices of a system by reading sysfs and the link folders under /dev/serial,
// and puts their USB details into words. discoverSerialDevices first collects ttys from
// /sys/class/tty, then attaches the stable links to them, with the kernel path as the common key,
// so a device seen both ways gives one entry. Paths stay relative to the root until
// RootedTree::real adds the prefix, and links are resolved here rather than by the system so that
// an absolute target also stays under that root. The parsing functions work on text alone and
// touch no file.
constexpr std::size_t kAttributeMax = 256;
constexpr int kLinkHopsMax = 40; // as the kernel's own limit
constexpr int kUsbWalkMax = 12;  // folders above a tty's device before giving up

// Counts every control character as a space, so a newline or escape byte from a device's strings
// never reaches a message. Bytes from 0x80 up are kept, which leaves UTF-8 text whole; the
// unsigned parameter matters for that.
bool isSpace(unsigned char c) {
    return c <= ' ' || c == 0x7f;
}

// Path components of an absolute or relative path, without empty ones.
std::deque<std::string> components(std::string_view path) {
    std::deque<std::string> out;
    std::size_t i = 0;
    while (i < path.size()) {
        // After the last slash find gives npos; clamping it to the size takes the final component
        // and lets i = j + 1 end the loop. "/a//b" gives "a" and "b".
        const std::size_t j = std::min(path.find('/', i), path.size());
        if (j > i) out.emplace_back(path.substr(i, j - i));
        i = j + 1;
    }
    return out;
}

std::string joinComponents(const std::vector<std::string>& parts) {
    if (parts.empty()) return "/";
    std::string out;
    for (const auto& p : parts)
        out += '/' + p;
    return out;
}

// A discovery run under one root: turns paths inside the root into real paths.
class RootedTree {
public:
    // Trailing slashes go, so the root "/" becomes an empty prefix and real("/dev/x") is "/dev/x".
    explicit RootedTree(const std::string& root) {
        prefix = root;
        while (!prefix.empty() && prefix.back() == '/')
            prefix.pop_back();
    }

    std::string real(const std::string& inside) const { return prefix + inside; }

    // Success does not mean that the path exists: a component that readlink cannot read counts as
    // an ordinary name. Callers test the result themselves.
    std::optional<std::string> resolve(const std::string& inside) const {
        return resolveLinks(inside, [this](const std::string& p) -> std::optional<std::string> {
            char buf[PATH_MAX];
            const ssize_t n = ::readlink(real(p).c_str(), buf, sizeof buf);
            // readlink cuts a long target silently and adds no terminator, so a completely filled
            // buffer may hold only part of the target and is not used.
            if (n <= 0 || static_cast<std::size_t>(n) >= sizeof buf) return std::nullopt;
            return std::string(buf, static_cast<std::size_t>(n));
        });
    }

    // Names in a folder, without "." and "..", sorted; empty when unreadable.
    std::vector<std::string> list(const std::string& inside) const {
        std::vector<std::string> names;
        DIR* d = ::opendir(real(inside).c_str());
        if (!d) return names;
        while (const dirent* e = ::readdir(d)) {
            const std::string name = e->d_name;
            if (name != "." && name != "..") names.push_back(name);
        }
        ::closedir(d);
        std::sort(names.begin(), names.end());
        return names;
    }

    // Text of a regular file (at most 4 KiB), without following it into a FIFO or device.
    std::optional<std::string> read(const std::string& inside) const {
        const int fd = ::open(real(inside).c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) return std::nullopt;
        struct stat st {};
        std::optional<std::string> out;
        // The type is checked on the open descriptor, so it is the same file that is read. An
        // empty file gives an empty string, while nullopt means not readable or not a regular
        // file.
        if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
            char buf[4096];
            ssize_t n;
            do {
                n = ::read(fd, buf, sizeof buf);
            } while (n < 0 && errno == EINTR);
            if (n >= 0) out = std::string(buf, static_cast<std::size_t>(n));
        }
        ::close(fd);
        return out;
    }

    std::string attribute(const std::string& inside) const {
        const auto raw = read(inside);
        return raw ? parseSysfsAttribute(*raw) : std::string();
    }

    bool isDirectory(const std::string& inside) const {
        struct stat st {};
        return ::stat(real(inside).c_str(), &st) == 0 && S_ISDIR(st.st_mode);
    }

    bool isCharDevice(const std::string& inside) const {
        struct stat st {};
        return ::stat(real(inside).c_str(), &st) == 0 && S_ISCHR(st.st_mode);
    }

private:
    std::string prefix;
};

// The argument must start with "/dev/"; discoverSerialDevices checks this before the call.
std::string sysfsName(const std::string& kernelInside) {
    // /dev/NAME; a '/' in a device name is a '!' in sysfs.
    std::string name = kernelInside.substr(std::string("/dev/").size());
    std::replace(name.begin(), name.end(), '/', '!');
    return name;
}

// Walks up from the tty's device folder to the USB device holding idVendor and idProduct.
std::optional<UsbAttributes> usbAttributes(const RootedTree& tree, const std::string& name) {
    // The walk needs the real device folder: cutting the last name off the class path would lead
    // up through /sys/class and not through the parent devices.
    auto dir = tree.resolve("/sys/class/tty/" + name + "/device");
    if (!dir) return std::nullopt;
    std::string d = *dir;
    for (int i = 0; i < kUsbWalkMax && d.rfind("/sys/", 0) == 0; ++i) {
        const auto vendor = tree.read(d + "/idVendor");
        const auto product = tree.read(d + "/idProduct");
        // The nearest folder with both files wins, since USB hubs higher up have the same files.
        if (vendor && product) {
            UsbAttributes usb;
            usb.vendorId = parseUsbId(*vendor);
            usb.productId = parseUsbId(*product);
            usb.manufacturer = tree.attribute(d + "/manufacturer");
            usb.product = tree.attribute(d + "/product");
            usb.serial = tree.attribute(d + "/serial");
            return usb;
        }
        d.erase(d.rfind('/'));
    }
    return std::nullopt;
}

// Both lists stay empty for a tty that no link leads to.
struct Found {
    std::vector<std::string> byId, byPath; // sorted, as listed
};

} // namespace

// Cuts at the first NUL, trims both ends and turns each run of spaces into one, so " A \t B\n"
// becomes "A B".
std::string parseSysfsAttribute(std::string_view raw) {
    raw = raw.substr(0, raw.find('\0'));
    std::string out;
    bool space = false;
    for (const char ch : raw) {
        const auto c = static_cast<unsigned char>(ch);
        if (isSpace(c)) {
            // A space is only noted here and written before the next visible character, so leading
            // and trailing ones vanish.
            space = !out.empty();
            continue;
        }
        if (space) {
            // Needs room for the space and the character after it: at 255 bytes it stops, so the
            // result never ends in a space.
            if (out.size() + 1 >= kAttributeMax) break;
            out += ' ';
            space = false;
        }
        if (out.size() >= kAttributeMax) break;
        out += ch;
    }
    return out;
}

std::optional<long> parseSysfsNumber(std::string_view raw) {
    const std::string text = parseSysfsAttribute(raw);
    // At most 18 characters keep the value below 10^18, which a 64-bit long holds, so the loop
    // needs no overflow check.
    if (text.empty() || text.size() > 18) return std::nullopt;
    std::size_t i = text[0] == '-' ? 1 : 0;
    if (i == text.size()) return std::nullopt;
    long value = 0;
    for (; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9') return std::nullopt;
        value = value * 10 + (text[i] - '0');
    }
    return text[0] == '-' ? -value : value;
}

// Accepts exactly four hex digits and gives them in lower case, "1A2B\n" as "1a2b"; anything else
// gives an empty string, which describeUsbDevice leaves out.
std::string parseUsbId(std::string_view raw) {
    const std::string text = parseSysfsAttribute(raw);
    if (text.size() != 4) return {};
    std::string out;
    for (const char c : text) {
        if (c >= '0' && c <= '9')
            out += c;
        else if (c >= 'a' && c <= 'f')
            out += c;
        else if (c >= 'A' && c <= 'F')
            out += static_cast<char>(c - 'A' + 'a');
        else
            return {};
    }
    return out;
}

std::string describeUsbDevice(const UsbAttributes& usb) {
    std::string name = usb.manufacturer;
    if (!usb.product.empty()) {
        // A product text that already starts with the manufacturer is used alone, so "Maker" and
        // "Maker Cable" give "Maker Cable", not "Maker Maker Cable".
        if (name.empty() || usb.product.rfind(name, 0) == 0)
            name = usb.product;
        else
            name += ' ' + usb.product;
    }
    std::string details;
    if (!usb.serial.empty()) details = "serial " + usb.serial;
    if (!usb.vendorId.empty() && !usb.productId.empty())
        details += (details.empty() ? "" : ", ") + usb.vendorId + ':' + usb.productId;
    if (details.empty()) return name;
    if (name.empty()) return details;
    return name + " (" + details + ")";
}

// Resolves one component at a time: done holds the link-free part, pending what is left. For
// /dev/serial/by-id/x with the target ../../ttyUSB0, x is dropped, the two ".." remove by-id and
// serial, and /dev/ttyUSB0 remains.
std::optional<std::string> resolveLinks(std::string_view path, const LinkReader& readLink) {
    if (path.empty() || path[0] != '/') return std::nullopt;
    std::vector<std::string> done; // link-free components so far
    std::deque<std::string> pending = components(path);
    int hops = 0;
    while (!pending.empty()) {
        std::string part = std::move(pending.front());
        pending.pop_front();
        if (part == ".") continue;
        if (part == "..") {
            // At the top ".." has no effect, so a path cannot climb out of the root.
            if (!done.empty()) done.pop_back();
            continue;
        }
        done.push_back(std::move(part));
        const auto target = readLink(joinComponents(done));
        if (!target) continue;
        // The hop limit ends link loops: the 41st link fails the whole path.
        if (++hops > kLinkHopsMax || target->empty()) return std::nullopt;
        // A relative target starts from the folder that holds the link, so the link's own name
        // goes first.
        done.pop_back();
        if ((*target)[0] == '/') done.clear();
        auto parts = components(*target);
        // The target goes before the remaining components, as they lie below it.
        pending.insert(pending.begin(), parts.begin(), parts.end());
    }
    return joinComponents(done);
}

std::vector<SerialDevice> discoverSerialDevices(const std::string& root) {
    const RootedTree tree(root);
    std::map<std::string, Found> found; // by kernel path inside the root

    for (const auto& name : tree.list("/sys/class/tty")) {
        const std::string base = "/sys/class/tty/" + name;
        const auto device = tree.resolve(base + "/device");
        // Drops ttys without a device folder, such as virtual consoles; the directory test is
        // needed because resolve also succeeds for missing paths.
        if (!device || !tree.isDirectory(*device)) continue;
        if (name.rfind("ttyS", 0) == 0) {
            const auto raw = tree.read(base + "/type");
            const auto type = raw ? parseSysfsNumber(*raw) : std::nullopt;
            // The kernel lists ttyS ports even where no UART was found and gives those type 0; an
            // unreadable type is skipped too.
            if (!type || *type == 0) continue;
        }
        std::string node = name;
        std::replace(node.begin(), node.end(), '!', '/');
        found["/dev/" + node];
    }

    for (const char* folder : {"/dev/serial/by-id", "/dev/serial/by-path"}) {
        // The last letter tells the folders apart: "by-id" ends in d, "by-path" in h.
        const bool byId = folder[std::string_view(folder).size() - 1] == 'd';
        for (const auto& name : tree.list(folder)) {
            const std::string link = std::string(folder) + '/' + name;
            const auto target = tree.resolve(link);
            // A link counts when it leads to a character device, or to the node of a tty that
            // sysfs shows (a fixture's nodes may be plain files).
            if (!target || (!found.count(*target) && !tree.isCharDevice(*target))) continue;
            // Adds a new entry when the link leads to a character device that the sysfs pass did
            // not list.
            auto& f = found[*target];
            (byId ? f.byId : f.byPath).push_back(link);
        }
    }

    std::vector<SerialDevice> devices;
    for (const auto& [kernel, f] : found) {
        SerialDevice dev;
        dev.kernelPath = tree.real(kernel);
        // Prefers by-id, which names the device itself, over by-path, which names the socket it is
        // plugged into. With several links the first in sorted order is taken, so the choice is
        // the same on each run.
        const std::string& stable = !f.byId.empty()     ? f.byId.front()
                                    : !f.byPath.empty() ? f.byPath.front()
                                                        : kernel;
        dev.stablePath = tree.real(stable);
        if (kernel.rfind("/dev/", 0) == 0) {
            if (const auto usb = usbAttributes(tree, sysfsName(kernel))) {
                dev.usb = true;
                dev.description = describeUsbDevice(*usb);
            }
        }
        devices.push_back(std::move(dev));
    }
    // The map is ordered by kernel path, so the list is sorted again by the path it offers.
    std::sort(devices.begin(), devices.end(), [](const SerialDevice& a, const SerialDevice& b) {
        return a.stablePath < b.stablePath;
    });
    return devices;
}

// Takes a full path, without a discovery root. stat follows links, so a stable link whose device
// node is gone gives false.
bool devicePresent(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISCHR(st.st_mode);
}
