// SPDX-License-Identifier: GPL-3.0-or-later
// Serial device discovery: its parsers as tables, and a fixture folder laid out like / with
// sysfs ttys, /dev nodes and the /dev/serial link folders (good and bad links).
#include "ptypair.h"
#include "serial/ComV5.h"
#include "serial/devicediscovery.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A temporary folder; removed with everything in it at the end.
class FixtureRoot {
public:
    FixtureRoot() {
        char tmpl[] = "/tmp/talvorin-devices-XXXXXX";
        if (::mkdtemp(tmpl)) path = tmpl;
    }
    ~FixtureRoot() {
        std::error_code ec;
        if (!path.empty()) std::filesystem::remove_all(path, ec);
    }
    void dir(const std::string& inside) const {
        std::error_code ec;
        std::filesystem::create_directories(path + inside, ec);
    }
    void file(const std::string& inside, const std::string& text) const {
        dir(inside.substr(0, inside.rfind('/')));
        std::ofstream(path + inside, std::ios::binary) << text;
    }
    void link(const std::string& inside, const std::string& target) const {
        dir(inside.substr(0, inside.rfind('/')));
        EXPECT_EQ(::symlink(target.c_str(), (path + inside).c_str()), 0) << inside;
    }
    std::string path;
};

// A tty in the fixture's sysfs as the kernel lays it out: the class entry links to the tty's
// folder below its device, whose `device` link leads back up to the device.
void addSysfsTty(const FixtureRoot& root, const std::string& deviceDir, const std::string& name,
                 const std::string& deviceLink = "../../../") {
    const std::string ttyDir = deviceDir + "/tty/" + name;
    root.dir(ttyDir);
    root.link(ttyDir + "/device", deviceLink + deviceDir.substr(deviceDir.rfind('/') + 1));
    root.link("/sys/class/tty/" + name, "../../" + ttyDir.substr(std::string("/sys/").size()));
}

void addUsbDevice(const FixtureRoot& root, const std::string& dir,
                  const std::map<std::string, std::string>& attributes) {
    for (const auto& [name, text] : attributes)
        root.file(dir + "/" + name, text);
}

std::string describe(const SerialDevice& d) {
    return d.stablePath + " | " + d.kernelPath + " | " + d.description + (d.usb ? " | usb" : "");
}

} // namespace

TEST(DeviceDiscoveryParse, SysfsAttributeText) {
    const struct {
        std::string raw, text;
    } cases[] = {
        {"FTDI\n", "FTDI"},
        {"  FT232R   USB\tUART \n", "FT232R USB UART"},
        {std::string("abc\0def\n", 8), "abc"},
        {"\x01\x1b[31mred\x7f\n", "[31mred"},
        {"M\xc3\xbcller GmbH\n", "M\xc3\xbcller GmbH"},
        {"", ""},
        {"\n\n", ""},
        {std::string(300, 'x'), std::string(256, 'x')},
    };
    for (const auto& c : cases)
        EXPECT_EQ(parseSysfsAttribute(c.raw), c.text) << c.raw;
}

TEST(DeviceDiscoveryParse, NumbersAndUsbIds) {
    const struct {
        const char* raw;
        std::optional<long> value;
    } numbers[] = {
        {"4\n", 4}, {"0\n", 0},   {" 12 \n", 12}, {"-1", -1},  {"", {}},
        {"x", {}},  {"4x\n", {}}, {"-", {}},      {"1 2", {}}, {"99999999999999999999", {}}};
    for (const auto& c : numbers)
        EXPECT_EQ(parseSysfsNumber(c.raw), c.value) << c.raw;

    const struct {
        const char* raw;
        const char* id;
    } ids[] = {{"0403\n", "0403"}, {"2A03", "2a03"}, {"403", ""}, {"04031", ""},
               {"g403", ""},       {"", ""},         {"04 3", ""}};
    for (const auto& c : ids)
        EXPECT_EQ(parseUsbId(c.raw), c.id) << c.raw;
}

TEST(DeviceDiscoveryParse, UsbDescription) {
    const struct {
        UsbAttributes usb;
        const char* text;
    } cases[] = {
        {{"FTDI", "FT232R USB UART", "A10K3Z9Q", "0403", "6001"},
         "FTDI FT232R USB UART (serial A10K3Z9Q, 0403:6001)"},
        {{"Prolific", "Prolific USB-Serial", "", "067b", "2303"},
         "Prolific USB-Serial (067b:2303)"},
        {{"", "CP2102", "0001", "10c4", "ea60"}, "CP2102 (serial 0001, 10c4:ea60)"},
        {{"Arduino", "", "", "", ""}, "Arduino"},
        {{"", "", "", "1a86", "7523"}, "1a86:7523"},
        {{"", "", "X1", "1a86", ""}, "serial X1"},
        {{"", "", "", "", ""}, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(describeUsbDevice(c.usb), c.text);
}

TEST(DeviceDiscoveryParse, LinksResolveInsideTheRoot) {
    std::map<std::string, std::string> links = {
        {"/dev/serial/by-id/rel", "../../ttyUSB0"},
        {"/dev/serial/by-id/abs", "/dev/ttyACM0"},
        {"/dev/serial/by-id/escape", "../../../../../../etc/passwd"},
        {"/dev/serial/by-id/loop-a", "loop-b"},
        {"/dev/serial/by-id/loop-b", "loop-a"},
        {"/dev/serial/by-id/self", "self"},
        {"/dev/serial/by-id/empty", ""},
        {"/sys/class/tty/ttyUSB0", "../../devices/usb1/1-1:1.0/ttyUSB0/tty/ttyUSB0"},
        {"/sys/devices/usb1/1-1:1.0/ttyUSB0/tty/ttyUSB0/device", "../../../ttyUSB0"},
        {"/chain/0", "/dev/ttyS0"},
    };
    // A chain of 40 links still resolves; 41 is taken for a loop.
    for (int i = 1; i <= 41; ++i)
        links["/chain/" + std::to_string(i)] = std::to_string(i - 1);
    const LinkReader reader = [&](const std::string& p) -> std::optional<std::string> {
        const auto it = links.find(p);
        if (it == links.end()) return std::nullopt;
        return it->second;
    };
    const struct {
        const char* path;
        std::optional<std::string> resolved;
    } cases[] = {
        {"/dev/serial/by-id/rel", "/dev/ttyUSB0"},
        {"/dev/serial/by-id/abs", "/dev/ttyACM0"},
        {"/dev/serial/by-id/escape", "/etc/passwd"},
        {"/sys/class/tty/ttyUSB0/device", "/sys/devices/usb1/1-1:1.0/ttyUSB0"},
        {"/sys/class/tty/ttyUSB0/device/..", "/sys/devices/usb1/1-1:1.0"},
        {"/a/./b//c/", "/a/b/c"},
        {"/../..", "/"},
        {"/", "/"},
        {"/chain/39", "/dev/ttyS0"},
        {"/chain/41", {}},
        {"/dev/serial/by-id/loop-a", {}},
        {"/dev/serial/by-id/self", {}},
        {"/dev/serial/by-id/empty", {}},
        {"dev/ttyUSB0", {}},
        {"", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(resolveLinks(c.path, reader), c.resolved) << c.path;
}

TEST(DeviceDiscoveryTree, ListsHardwareTtysAndLinkedDevices) {
    FixtureRoot root;
    ASSERT_FALSE(root.path.empty());
    const std::string usb = "/sys/devices/pci0000:00/0000:00:14.0/usb1";

    // FTDI adapter: USB device 1-1, interface 1-1:1.0, port ttyUSB0 below it.
    addUsbDevice(root, usb + "/1-1",
                 {{"idVendor", "0403\n"},
                  {"idProduct", "6001\n"},
                  {"manufacturer", "FTDI\n"},
                  {"product", "FT232R USB UART\n"},
                  {"serial", "A10K3Z9Q\n"}});
    root.dir(usb + "/1-1/1-1:1.0/ttyUSB0");
    addSysfsTty(root, usb + "/1-1/1-1:1.0/ttyUSB0", "ttyUSB0");
    // CDC ACM board without a product name: the tty hangs off the interface itself.
    addUsbDevice(root, usb + "/1-2",
                 {{"idVendor", "2341\n"},
                  {"idProduct", "0043\n"},
                  {"manufacturer", "Arduino (www.arduino.cc)\n"},
                  {"serial", "8573532383935170B0E1\n"}});
    addSysfsTty(root, usb + "/1-2/1-2:1.0", "ttyACM0");
    // On-board ports: a real one, a ghost (type 0), one whose type cannot be read.
    root.file("/sys/devices/pnp0/00:05/tty/ttyS0/type", "4\n");
    addSysfsTty(root, "/sys/devices/pnp0/00:05", "ttyS0");
    root.file("/sys/devices/platform/serial8250/tty/ttyS1/type", "0\n");
    addSysfsTty(root, "/sys/devices/platform/serial8250", "ttyS1");
    root.dir("/sys/devices/platform/serial8250/tty/ttyS2/type");
    addSysfsTty(root, "/sys/devices/platform/serial8250", "ttyS2");
    addSysfsTty(root, "/sys/devices/platform/fe201000.serial", "ttyAMA0");
    // Virtual terminals have no device; a pulled adapter's device link leads nowhere.
    root.dir("/sys/devices/virtual/tty/tty1");
    root.link("/sys/class/tty/tty1", "../../devices/virtual/tty/tty1");
    root.dir("/sys/devices/virtual/tty/console");
    root.link("/sys/class/tty/console", "../../devices/virtual/tty/console");
    root.dir(usb + "/1-3/1-3:1.0/ttyUSB1/tty/ttyUSB1");
    root.link(usb + "/1-3/1-3:1.0/ttyUSB1/tty/ttyUSB1/device", "../../../gone");
    root.link("/sys/class/tty/ttyUSB1",
              "../../devices/pci0000:00/0000:00:14.0/usb1/1-3/1-3:1.0/ttyUSB1/tty/ttyUSB1");

    for (const char* node : {"ttyUSB0", "ttyACM0", "ttyS0", "ttyS1", "ttyAMA0", "tty1"})
        root.file(std::string("/dev/") + node, "");
    root.file("/dev/plainfile", "");
    root.link("/dev/serial/by-id/usb-FTDI_FT232R_USB_UART_A10K3Z9Q-if00-port0", "../../ttyUSB0");
    root.link("/dev/serial/by-path/pci-0000:00:14.0-usb-0:1:1.0-port0", "../../ttyUSB0");
    root.link("/dev/serial/by-path/pci-0000:00:14.0-usb-0:2:1.0", "/dev/ttyACM0");
    // Bad links: a loop, a link to itself, broken, leaving the root, a plain file, a FIFO.
    root.link("/dev/serial/by-id/loop-a", "loop-b");
    root.link("/dev/serial/by-id/loop-b", "loop-a");
    root.link("/dev/serial/by-id/self", "self");
    root.link("/dev/serial/by-id/broken", "../../ttyUSB9");
    root.link("/dev/serial/by-id/escape", "../../../../../../../../dev/null");
    root.link("/dev/serial/by-id/plain", "/dev/plainfile");
    ASSERT_EQ(::mkfifo((root.path + "/dev/serial/by-id/fifo").c_str(), 0600), 0);

    const std::string r = root.path;
    const std::vector<std::string> expected = {
        r + "/dev/serial/by-id/usb-FTDI_FT232R_USB_UART_A10K3Z9Q-if00-port0 | " + r +
            "/dev/ttyUSB0 | FTDI FT232R USB UART (serial A10K3Z9Q, 0403:6001) | usb",
        r + "/dev/serial/by-path/pci-0000:00:14.0-usb-0:2:1.0 | " + r +
            "/dev/ttyACM0 | Arduino (www.arduino.cc) (serial 8573532383935170B0E1, 2341:0043) | "
            "usb",
        r + "/dev/ttyAMA0 | " + r + "/dev/ttyAMA0 | ",
        r + "/dev/ttyS0 | " + r + "/dev/ttyS0 | ",
    };
    std::vector<std::string> got;
    for (const auto& d : discoverSerialDevices(r))
        got.push_back(describe(d));
    EXPECT_EQ(got, expected);
    // A trailing slash on the root changes nothing.
    std::vector<std::string> again;
    for (const auto& d : discoverSerialDevices(r + "/"))
        again.push_back(describe(d));
    EXPECT_EQ(again, expected);
}

TEST(DeviceDiscoveryTree, MissingOrEmptyRootListsNothing) {
    EXPECT_TRUE(discoverSerialDevices("/tmp/talvorin-no-such-root").empty());
    FixtureRoot root;
    root.dir("/sys/class/tty");
    root.dir("/dev/serial/by-id");
    EXPECT_TRUE(discoverSerialDevices(root.path).empty());
}

// A real pty behind a by-id link laid out in a fixture root, never in the machine's own
// /dev/serial. The fixture's sysfs shows the pty as a tty (as the kernel shows an adapter),
// so discovery takes the link; the link's absolute target leads the kernel, opening the link,
// to the real pty. The link opens as a port, and is no device once the pty is gone.
TEST(DeviceDiscoveryLive, ByIdLinkToAPtyIsADeviceUntilThePtyGoes) {
    auto pty = std::make_unique<PtyPair>();
    ASSERT_TRUE(pty->ok());
    const std::string node = pty->slavePath(); // /dev/pts/N
    ASSERT_EQ(node.rfind("/dev/", 0), 0u) << node;
    std::string sysfsName = node.substr(5);
    std::replace(sysfsName.begin(), sysfsName.end(), '/', '!');
    FixtureRoot root;
    ASSERT_FALSE(root.path.empty());
    addSysfsTty(root, "/sys/devices/virtual/tty/ptmx", sysfsName);
    const std::string link = root.path + "/dev/serial/by-id/usb-Talvorin_Test_Pty-if00";
    root.link("/dev/serial/by-id/usb-Talvorin_Test_Pty-if00", node);

    auto find = [&]() -> std::optional<SerialDevice> {
        for (const auto& d : discoverSerialDevices(root.path))
            if (d.stablePath == link) return d;
        return std::nullopt;
    };
    const auto found = find();
    ASSERT_TRUE(found.has_value());
    EXPECT_EQ(found->kernelPath, root.path + node);
    EXPECT_EQ(found->description, "");
    EXPECT_FALSE(found->usb);
    EXPECT_TRUE(devicePresent(link));

    // The stable path opens as a port: what is written there reaches the pty.
    TCom com;
    com.setPortMap({{"COM1", link}});
    com.setCOMport(0);
    com.setBaud(4);
    ASSERT_EQ(com.comOpen(), 0) << com.openFailure();
    EXPECT_EQ(com.comTxChar('L'), 1);
    EXPECT_EQ(pty->readAvailable(), "L");
    com.comClose();

    // The pty goes, and with it its sysfs entry; the link left behind leads nowhere. (Not
    // opened again: a pty of another test may get the same number at any moment.)
    pty.reset();
    std::filesystem::remove(root.path + "/sys/class/tty/" + sysfsName);
    EXPECT_FALSE(find().has_value());
    EXPECT_FALSE(devicePresent(link));
}
