// SPDX-License-Identifier: GPL-3.0-or-later
// Device discovery's parsers of what sysfs and the /dev/serial links hold: attribute texts,
// numbers and USB ids, the USB description, and link resolution inside a root. Input: the
// first line is a path, the following lines "LINK>TARGET" pairs; the whole input is also read
// as each kind of attribute file.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "fuzzcheck.h"
#include "serial/devicediscovery.h"

namespace {
bool isShownText(const std::string& s) {
    if (s.size() > 256) return false;
    if (!s.empty() && (s.front() == ' ' || s.back() == ' ')) return false;
    for (size_t i = 0; i < s.size(); ++i) {
        const auto c = static_cast<unsigned char>(s[i]);
        if (c < 0x20 || c == 0x7f) return false;
        if (c == ' ' && i + 1 < s.size() && s[i + 1] == ' ') return false;
    }
    return true;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    const std::string_view raw(reinterpret_cast<const char*>(data), size);

    const std::string shown = parseSysfsAttribute(raw);
    FUZZ_CHECK(isShownText(shown));
    FUZZ_CHECK(parseSysfsAttribute(shown) == shown);
    (void)parseSysfsNumber(raw);
    const std::string id = parseUsbId(raw);
    FUZZ_CHECK(id.empty() ||
               (id.size() == 4 && id.find_first_not_of("0123456789abcdef") == std::string::npos));

    UsbAttributes usb;
    usb.manufacturer = parseSysfsAttribute(raw.substr(0, size / 3));
    usb.product = parseSysfsAttribute(raw.substr(size / 3));
    usb.vendorId = id;
    (void)describeUsbDevice(usb);

    // A path and a table of links; resolution ends (a loop is cut off) in an absolute path
    // without "." or ".." parts or empty parts.
    std::map<std::string, std::string> links;
    std::string path;
    size_t start = 0;
    bool first = true;
    while (start <= size) {
        size_t end = raw.find('\n', start);
        if (end == std::string_view::npos) end = size;
        const std::string_view line = raw.substr(start, end - start);
        if (first) {
            path = std::string(line);
            first = false;
        } else if (const size_t gt = line.find('>'); gt != std::string_view::npos) {
            links[std::string(line.substr(0, gt))] = std::string(line.substr(gt + 1));
        }
        start = end + 1;
    }
    const auto resolved =
        resolveLinks(path, [&links](const std::string& p) -> std::optional<std::string> {
            auto it = links.find(p);
            if (it == links.end()) return std::nullopt;
            return it->second;
        });
    if (resolved) {
        FUZZ_CHECK(!resolved->empty() && resolved->front() == '/');
        FUZZ_CHECK(resolved->size() == 1 || resolved->back() != '/');
        FUZZ_CHECK(resolved->find("//") == std::string::npos);
        FUZZ_CHECK(resolved->find("/./") == std::string::npos);
        FUZZ_CHECK(resolved->find("/../") == std::string::npos);
        FUZZ_CHECK(resolved->size() < 3 || resolved->compare(resolved->size() - 3, 3, "/..") != 0);
    }
    return 0;
}
