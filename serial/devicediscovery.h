// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The machine's serial devices, found in sysfs and in the /dev/serial link folders. No Qt.
//
// Read from sysfs directly (not through libudev) so that discovery can run on any folder
// laid out like / (tests build one); udev's /dev/serial links are read as the links they are.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct SerialDevice {
    std::string stablePath; // /dev/serial/by-id/... when there is one, else by-path, else /dev/NAME
    std::string kernelPath; // the device node itself, e.g. /dev/ttyUSB0
    std::string description; // from the USB attributes where there are any; may be empty
    bool usb = false;        // found below a USB device (ttyUSB, ttyACM and the like)
};

// The serial devices under `root` ("/" on a real machine; tests pass a folder laid out like
// /sys and /dev), sorted by stable path. Paths are real paths: below `root`, so with the root
// "/" they read /dev/...; links inside the root resolve inside it. Lists every tty with a
// device in sysfs (ttyS only when its `type` is not 0: the ghost ports of PCs are left out),
// and every link in /dev/serial/by-id and /dev/serial/by-path that leads to a character
// device (a pty too) or to the node of such a tty. Never throws, never blocks on a file; unreadable
// or vanishing parts are skipped.
std::vector<SerialDevice> discoverSerialDevices(const std::string& root = "/");

// Whether `path` (a device node or a link to one) names a character device now.
bool devicePresent(const std::string& path);

// --- Pure parts (no file access), for tests and fuzzing ---

// A sysfs attribute file's text as a user may see it: up to the first NUL, control
// characters and runs of white space as one space, trimmed, at most 256 bytes.
std::string parseSysfsAttribute(std::string_view raw);
// A decimal number attribute (a port's `type`); nullopt when the text is not one.
std::optional<long> parseSysfsNumber(std::string_view raw);
// A USB id attribute (idVendor, idProduct): its four hex digits in lower case; empty when
// the text is not four hex digits.
std::string parseUsbId(std::string_view raw);

struct UsbAttributes {
    std::string manufacturer, product, serial; // as parseSysfsAttribute gives them
    std::string vendorId, productId;           // as parseUsbId gives them
};
// "MANUFACTURER PRODUCT (serial SERIAL, VID:PID)", leaving out what is empty; a product name
// that already starts with the manufacturer's is not repeated. Empty when all are empty.
std::string describeUsbDevice(const UsbAttributes& usb);

// Target of `path` when it is a symbolic link, nullopt when it is not (or cannot be read).
using LinkReader = std::function<std::optional<std::string>(const std::string& path)>;
// Resolves the absolute `path` through symbolic links as the kernel would, inside a root:
// absolute link targets start again at the root and ".." never climbs above it. Returns the
// absolute link-free path ("/" for the root), or nullopt for a relative or empty path, an
// empty link target, or more than 40 links (a loop). The result need not exist.
std::optional<std::string> resolveLinks(std::string_view path, const LinkReader& readLink);
