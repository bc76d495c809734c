#pragma once
// The machine's serial devices, found in sysfs and in the /dev/serial link folders. No Qt.
#include <string>
#include <vector>

struct SerialDevice {
    std::string stablePath;  // /dev/serial/by-id/... when there is one, else by-path, else /dev/NAME
    std::string kernelPath;  // the device node itself, e.g. /dev/ttyUSB0
    std::string description; // from the USB attributes where there are any; may be empty
};

// The serial devices under `root` ("/" on a real machine; tests pass a folder laid out like
// /sys and /dev), sorted by stable path. Never throws; unreadable parts are skipped.
std::vector<SerialDevice> discoverSerialDevices(const std::string& root = "/");

// Whether `path` (a device node or a link to one) names a character device now.
bool devicePresent(const std::string& path);
