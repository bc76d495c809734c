// SPDX-License-Identifier: GPL-3.0-or-later
// Port names and devices: the Map Ports dialog on a temporary settings file, the texts of a
// failed open, the port tips, the first-start hint and where the settings file lives.
#include <QAbstractItemView>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <sys/resource.h>

#include "app/settingslocation.h"
#include "app/widget_statusbar.h"
#include "formfixture.h"
#include "ptypair.h"
#include "terminal/portmap.h"
#include "terminal/widget_portmapdialog.h"
#include "waitfor.h"

namespace {

// A file that cannot be opened reads as empty, so a comparison with expected content fails instead
// of stopping the test.
QByteArray fileBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A long reason text, used below to make a status message too wide for the bar.
const char* const kPermission =
    "permission denied (add your user to the dialout group and log in again)";

// A USB adapter with a by-id link, and a PCI port known by its kernel path only.
const SerialDevice kFtdi{"/dev/serial/by-id/usb-FTDI_FT232R_A1-if00-port0", "/dev/ttyUSB0",
                         "FTDI FT232R USB UART A1 0403:6001"};
// A second USB adapter, for the cases where two are plugged in or one takes the other's place.
const SerialDevice kAcm{"/dev/serial/by-id/usb-Arduino_Uno_75-if00", "/dev/ttyACM0",
                        "Arduino Uno 2341:0043"};
// The stable path equals the kernel path and the description is empty, so its drop-down text is
// the bare path without " - ".
const SerialDevice kPci{"/dev/ttyS4", "/dev/ttyS4", ""};

// ---- Texts ----------------------------------------------------------------------------------

TEST(PortTexts, OpenFailureMessages) {
    // The text is built as lead, port name, device and reason. An empty reason also drops the " -
    // " before it, and an empty device reads "no device".
    struct Case {
        const char* lead;
        const char* port;
        const char* device;
        const char* reason;
        const char* text;
    } cases[] = {
        {"Error Opening Port Check Settings", "COM1", "/dev/ttyS0", "no such device",
         "Error Opening Port Check Settings: COM1 is /dev/ttyS0 - no such device"},
        {"Error opening communications port", "COM2", "/dev/ttyUSB0", "in use by minicom (pid 42)",
         "Error opening communications port: COM2 is /dev/ttyUSB0 - in use by minicom (pid 42)"},
        // Without the serial component's words, the port and device alone.
        {"Error Opening Port Check Settings", "COM1", "/dev/ttyS0", "",
         "Error Opening Port Check Settings: COM1 is /dev/ttyS0"},
        {"Error Opening Port Check Settings", "COM1", "/dev/my port", "no such device",
         "Error Opening Port Check Settings: COM1 is /dev/my port - no such device"},
        {"Error Opening Port Check Settings", "COM1", "", "",
         "Error Opening Port Check Settings: COM1 is no device"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(portmap::openFailureText(c.lead, c.port, c.device, c.reason), c.text);
    }
}

TEST(PortTexts, DropDownTextsAndPaths) {
    const std::vector<SerialDevice> devices = {kFtdi, kPci};
    EXPECT_EQ(portmap::deviceItemText(kFtdi), "/dev/serial/by-id/usb-FTDI_FT232R_A1-if00-port0 - "
                                              "FTDI FT232R USB UART A1 0403:6001");
    EXPECT_EQ(portmap::deviceItemText(kPci), "/dev/ttyS4");
    // The text is trimmed, then looked up among the item texts and kernel paths of the listed
    // devices. Blank text falls back to the third argument of pathForText, here /dev/ttyS2, which
    // is how a cleared row returns to its default.
    struct Case {
        const char* text;
        const char* path;
    } cases[] = {
        // A picked item and a typed kernel path both give the stable path.
        {"/dev/serial/by-id/usb-FTDI_FT232R_A1-if00-port0 - FTDI FT232R USB UART A1 0403:6001",
         "/dev/serial/by-id/usb-FTDI_FT232R_A1-if00-port0"},
        {"/dev/ttyUSB0", "/dev/serial/by-id/usb-FTDI_FT232R_A1-if00-port0"},
        {"  /dev/ttyUSB0 ", "/dev/serial/by-id/usb-FTDI_FT232R_A1-if00-port0"},
        {"/dev/ttyS4", "/dev/ttyS4"},
        // Any other text as typed.
        {"/dev/ttyUSB1", "/dev/ttyUSB1"},
        {"/dev/my adapter", "/dev/my adapter"},
        {"not a path", "not a path"},
        {"", "/dev/ttyS2"},
        {"   ", "/dev/ttyS2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(portmap::pathForText(c.text, devices, "/dev/ttyS2"), c.path);
    }
    // A built-in port is /dev/ttyS followed by a number and nothing else, so neither the bare
    // "/dev/ttyS" nor "/dev/ttySAC0" counts.
    for (const char* builtin : {"/dev/ttyS0", "/dev/ttyS31"})
        EXPECT_TRUE(portmap::builtinSerialPort(builtin)) << builtin;
    for (const char* other : {"/dev/ttyUSB0", "/dev/ttyS", "/dev/ttySAC0", "/dev/pts/3"})
        EXPECT_FALSE(portmap::builtinSerialPort(other)) << other;
    // An empty result means the path is accepted. A blank inside a path is allowed; a text that
    // does not start as a path is not.
    EXPECT_TRUE(portmap::pathProblem("/dev/my adapter").isEmpty());
    EXPECT_FALSE(portmap::pathProblem("not a path").isEmpty());
    EXPECT_FALSE(portmap::pathProblem("ttyUSB0").isEmpty());
    // A pasted line break, tab or NUL could not be saved as it stands (found by fuzzing).
    for (const QString& pasted : {QString("/dev/ttyUSB0\n/dev/ttyUSB1"), QString("/dev/tty\rUSB0"),
                                  QString("/dev/\tx"), QString::fromLatin1("/dev/x\0y", 8)})
        EXPECT_EQ(portmap::pathProblem(pasted),
                  "a device path has no line breaks, tabs or other control characters");
}

TEST(PortTexts, RowsAndWrites) {
    const std::vector<SerialDevice> devices = {kFtdi};
    // Stored names in any letter case; values that are no paths or hold blanks read as they are.
    const portmap::Section ports = {{"com2", kFtdi.stablePath},
                                    {"COM3", " /dev/ttyUSB0 "},
                                    {"COM4", "garbage value"},
                                    {"LPT1", "/dev/usb/lp0"}};
    // There are always ten rows, whatever the section holds: a name without an entry shows its
    // default, COM1 as /dev/ttyS0 up to COM8 as /dev/ttyS7, and LPT2 as /dev/lp1. A stored stable
    // path of a listed device shows as its full item text, while COM3's stored kernel path is only
    // trimmed.
    const std::vector<portmap::Row> rows = portmap::rows(ports, devices);
    const QStringList names = {"COM1", "COM2", "COM3", "COM4", "COM5",
                               "COM6", "COM7", "COM8", "LPT1", "LPT2"};
    const QStringList start = {"/dev/ttyS0",
                               "/dev/serial/by-id/usb-FTDI_FT232R_A1-if00-port0 - FTDI FT232R "
                               "USB UART A1 0403:6001",
                               "/dev/ttyUSB0",
                               "garbage value",
                               "/dev/ttyS4",
                               "/dev/ttyS5",
                               "/dev/ttyS6",
                               "/dev/ttyS7",
                               "/dev/usb/lp0",
                               "/dev/lp1"};
    // The loop below uses the row number as an index into both expected lists, so a different
    // count has to end the test here.
    ASSERT_EQ(rows.size(), 10u);
    for (size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].name, names.at(static_cast<qsizetype>(i)));
        EXPECT_EQ(rows[i].text, start.at(static_cast<qsizetype>(i)));
    }

    using W = portmap::Write;
    const QString kStable = "/dev/serial/by-id/usb-FTDI_FT232R_A1-if00-port0";
    // Each case edits a copy of the start texts by row number, row 0 being COM1 and row 9 LPT2. A
    // write is due only where the edited text stands for another path than the row has now.
    // Clearing COM4 writes /dev/ttyS3 over the garbage value, while clearing COM5 writes nothing,
    // as it is on its default /dev/ttyS4 already.
    struct Case {
        const char* what;
        std::vector<std::pair<int, QString>> edits; // row, new text
        std::vector<W> writes;
    } cases[] = {
        {"nothing changed", {}, {}},
        {"blanks only", {{0, " /dev/ttyS0  "}}, {}},
        {"device picked", {{0, start.at(1)}}, {{"COM1", kStable}}},
        {"kernel path typed", {{5, "/dev/ttyUSB0"}}, {{"COM6", kStable}}},
        {"other path typed", {{9, "/dev/usb/lp1"}}, {{"LPT2", "/dev/usb/lp1"}}},
        // The stored kernel path picked as its item: the stable path replaces it.
        {"stored kernel path upgraded", {{2, start.at(1)}}, {{"COM3", kStable}}},
        {"cleared to the default", {{3, ""}}, {{"COM4", "/dev/ttyS3"}}},
        {"cleared, default already", {{4, ""}}, {}},
        {"typed back to what it opens",
         {{1, "/dev/serial/by-id/usb-FTDI_FT232R_A1-if00-port0"}},
         {}},
        {"two rows",
         {{0, "/dev/ttyACM0"}, {7, "/dev/ttyS1"}},
         {{"COM1", "/dev/ttyACM0"}, {"COM8", "/dev/ttyS1"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh copy for each case, so that edits do not add up. Untouched rows must give no
        // write either: COM3 keeps its stored kernel path until the user picks the item.
        QStringList texts = start;
        for (const auto& [row, text] : c.edits)
            texts[row] = text;
        EXPECT_EQ(portmap::writes(ports, rows, texts, devices), c.writes);
    }
}

TEST(PortTexts, TipsAndFirstStartHint) {
    const std::vector<SerialDevice> devices = {kFtdi, kPci};
    // The third argument says whether the device is present. The description in brackets comes
    // from the device list and is found by the kernel path too, as COM2 shows.
    EXPECT_EQ(portmap::portTip("COM1", "/dev/ttyS0", false, devices),
              "COM1 is /dev/ttyS0 - not present");
    EXPECT_EQ(portmap::portTip("COM2", "/dev/ttyUSB0", true, devices),
              "COM2 is /dev/ttyUSB0 (FTDI FT232R USB UART A1 0403:6001) - present");

    const char* const hint =
        "/dev/ttyUSB0 found: give it a port name with \"Map Ports...\" (click the port panel)";
    // The same adapter under another link: the kernel path is equal and only the stable path
    // differs.
    SerialDevice ftdiByPath = kFtdi;
    ftdiByPath.stablePath = "/dev/serial/by-path/pci-0000:00:14.0-usb-0:1:1.0-port0";
    // The hint is given only when no port is mapped, it was not given before, and exactly one
    // adapter is plugged in. Adapters are told apart by kernel path, so two links to /dev/ttyUSB0
    // count as one, and the built-in /dev/ttyS4 does not count. In all other cases the text is
    // empty.
    struct Case {
        const char* what;
        portmap::Section ports;
        std::vector<SerialDevice> devices;
        bool given;
        const char* hint;
    } cases[] = {
        {"one adapter", {}, {kFtdi, kPci}, false, hint},
        {"one adapter under two links", {}, {kFtdi, ftdiByPath}, false, hint},
        {"given before", {}, {kFtdi}, true, ""},
        {"ports mapped", {{"COM5", "/dev/ttyS0"}}, {kFtdi}, false, ""},
        {"two adapters", {}, {kFtdi, kAcm}, false, ""},
        {"no adapter", {}, {kPci}, false, ""},
        {"nothing", {}, {}, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(portmap::mapPortsHint(c.ports, c.devices, c.given), c.hint);
    }
    // The hint follows whichever adapter is there and names its short kernel path, not the by-id
    // link.
    EXPECT_EQ(portmap::mapPortsHint({}, {kAcm}, false),
              "/dev/ttyACM0 found: give it a port name with \"Map Ports...\" (click the port "
              "panel)");
}

// ---- Where the settings file lives ------------------------------------------------------------

TEST(SettingsLocation, BesideTheExecutableOrInTheConfigFolder) {
    // The order of the rules matters. A settings file already beside the executable wins, even in
    // /usr/bin or in a folder that cannot be written. Otherwise a system folder, such as /usr or
    // /opt, or an unwritable one sends the file to the config folder, and any other folder keeps
    // it beside the executable.
    struct Case {
        const char* what;
        // The values are, in order: the executable's folder and name, whether a settings file is
        // there already, whether the folder can be written, XDG_CONFIG_HOME and the home folder.
        // The file takes the executable's name, so "kov" gives kov.INI. XDG_CONFIG_HOME counts
        // only as an absolute path; otherwise .config in the home folder is used, and a slash at
        // the end of the home path is not doubled.
        settingsloc::Place place;
        const char* path;
    } cases[] = {
        {"build folder",
         {"/home/ana/talvorin/build", "talvorin", false, true, "", "/home/ana"},
         "/home/ana/talvorin/build/talvorin.INI"},
        {"portable copy with a file",
         {"/media/stick/talvorin", "talvorin", true, false, "/x", "/home/ana"},
         "/media/stick/talvorin/talvorin.INI"},
        {"renamed executable",
         {"/home/ana/bin", "kov", false, true, "", "/home/ana"},
         "/home/ana/bin/kov.INI"},
        {"installed in /usr/bin",
         {"/usr/bin", "talvorin", false, true, "", "/home/ana"},
         "/home/ana/.config/talvorin/talvorin.INI"},
        {"installed in /usr/local/bin",
         {"/usr/local/bin", "talvorin", false, true, "/home/ana/cfg", "/home/ana"},
         "/home/ana/cfg/talvorin/talvorin.INI"},
        {"installed in /opt",
         {"/opt/talvorin/bin", "talvorin", false, true, "", "/root"},
         "/root/.config/talvorin/talvorin.INI"},
        {"a file left in /usr/bin",
         {"/usr/bin", "talvorin", true, false, "", "/home/ana"},
         "/usr/bin/talvorin.INI"},
        {"folder the user cannot write",
         {"/srv/tools", "talvorin", false, false, "", "/home/ana"},
         "/home/ana/.config/talvorin/talvorin.INI"},
        {"relative XDG_CONFIG_HOME ignored",
         {"/srv/tools", "talvorin", false, false, "cfg", "/home/ana/"},
         "/home/ana/.config/talvorin/talvorin.INI"},
        {"not a system folder by prefix",
         {"/usrlocal/bin", "talvorin", false, true, "", "/h"},
         "/usrlocal/bin/talvorin.INI"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(settingsloc::settingsPath(c.place), c.path);
    }
}

TEST(SettingsLocation, FirstWriteCreatesTheFolderAndABlockedOneSaysSo) {
    QTemporaryDir dir;
    // Neither "config" nor "config/talvorin" exists yet, so the first write has to make both
    // levels.
    IniFile ini(dir.filePath("config/talvorin/talvorin.INI"));
    ini.writeString("MERIDANT", "TPORT", "COM2");
    EXPECT_EQ(fileBytes(ini.path()), "[MERIDANT]\nTPORT=COM2\n");

    // A file where the folder should be: no folder can be made there.
    QFile blocker(dir.filePath("blocked"));
    // The file only has to exist. A plain file in the middle of a path stops the making of folders
    // for every user, root included, which taking away write permission would not.
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    IniFile blocked(dir.filePath("blocked/talvorin/talvorin.INI"));
    // Caught by hand because the text of the error is checked as well as its type. If nothing is
    // thrown, FAIL ends the test.
    try {
        blocked.writeString("MERIDANT", "TPORT", "COM2");
        FAIL() << "no error";
    } catch (const IniWriteError& e) {
        EXPECT_EQ(QString(e.what()),
                  "Unable to write to " + dir.filePath("blocked/talvorin/talvorin.INI"));
    }
}

// ---- The dialog ----------------------------------------------------------------------------

class MapPortsDialogTest : public ::testing::Test {
protected:
    // Must stay the first member: members are initialised in the order they are declared, and the
    // settings file and the writer below already ask for a path in this folder.
    QTemporaryDir dir;
    // The dialog's device lister reads this list each time it is called, so a test plugs and
    // unplugs adapters by assigning to it.
    std::vector<SerialDevice> devices = {kFtdi};
    QString path() const { return dir.filePath("talvorin.INI"); }
    IniFile ini{path()};
    SettingsWriter writer{path()};
    // Holds what a save must not disturb: a comment, a key in lower case with blanks round its
    // equals sign, a value that is no path, an unknown key in [PORTS], and a section after it.
    const QByteArray original = "; kept comment\n"
                                "[MERIDANT]\n"
                                "TPORT=COM2\n"
                                "[PORTS]\n"
                                "com3 = /dev/ttyS9 ; own note\n"
                                "COM4=garbage value\n"
                                "Other=kept\n"
                                "\n"
                                "[Later]\n"
                                "x=1\n";
    // Declared last and therefore destroyed first, while the settings file, the writer and the
    // device list it was given still exist.
    std::unique_ptr<PortMapDialog> dialog;

    // The file has to be on disk before the dialog is built, as the rows are filled from it.
    void SetUp() override {
        QFile f(path());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(original);
        f.close();
        // The last argument answers whether a path exists. It says no to everything, so a row is
        // "present" only through the device list, and the ports of the machine running the test
        // have no influence.
        dialog = std::make_unique<PortMapDialog>(
            ini, &writer, [this] { return devices; }, [](const std::string&) { return false; });
    }
    // Waits for the write that OK asked for.
    bool saved() {
        // True means that the writer has finished, not that it succeeded; a failed write passes
        // here as well.
        return waitFor([this] { return !writer.busy(); });
    }
    QPushButton* button(QDialogButtonBox::StandardButton which) {
        return dialog->findChild<QDialogButtonBox*>()->button(which);
    }
};

TEST_F(MapPortsDialogTest, RowsShowTheMapAndTheDevices) {
    EXPECT_EQ(dialog->windowTitle(), "Map Ports");
    for (const char* name :
         {"COM1", "COM2", "COM3", "COM4", "COM5", "COM6", "COM7", "COM8", "LPT1", "LPT2"}) {
        QComboBox* box = dialog->pathBox(name);
        // The lines below use the box, so a missing one has to end the test here.
        ASSERT_NE(box, nullptr) << name;
        EXPECT_EQ(box->accessibleName(), name);
        EXPECT_TRUE(box->isEditable());
        ASSERT_EQ(box->count(), 1);
        EXPECT_EQ(box->itemText(0), "/dev/serial/by-id/usb-FTDI_FT232R_A1-if00-port0 - FTDI "
                                    "FT232R USB UART A1 0403:6001");
    }
    EXPECT_EQ(dialog->pathBox("COM1")->currentText(), "/dev/ttyS0");
    // The value is everything after the equals sign, so what looks like a comment behind it is
    // shown as part of the path.
    EXPECT_EQ(dialog->pathBox("COM3")->currentText(), "/dev/ttyS9 ; own note");
    EXPECT_EQ(dialog->pathBox("COM4")->currentText(), "garbage value");
    EXPECT_EQ(dialog->presence("COM4"), "not present");
    // Every control carries an accessible name.
    for (QWidget* w : dialog->findChildren<QWidget*>()) {
        if (qobject_cast<QComboBox*>(w) || qobject_cast<QPushButton*>(w)) {
            EXPECT_FALSE(w->accessibleName().isEmpty()) << w->objectName().toStdString();
        }
    }
}

TEST_F(MapPortsDialogTest, OkWritesTheChangedNamesAsStablePathsAndKeepsTheRest) {
    dialog->pathBox("COM1")->setCurrentIndex(0);          // the adapter, picked
    dialog->pathBox("COM3")->setEditText("/dev/ttyUSB0"); // its kernel path, typed
    dialog->pathBox("COM5")->setEditText("/dev/my adapter");
    EXPECT_EQ(dialog->presence("COM1"), "present");
    // The save runs on after the click returns, so the result, the message and the file are looked
    // at only once saved() has seen the writer idle.
    button(QDialogButtonBox::Ok)->click();
    ASSERT_TRUE(saved());
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(dialog->message(), "");
    // A changed key keeps its spelling and the blanks round its equals sign, but its whole old
    // value goes, "; own note" included. New names follow the last entry of [PORTS], before the
    // blank line that ends the section. COM4 was not edited, so its garbage value stays.
    EXPECT_EQ(fileBytes(path()), "; kept comment\n"
                                 "[MERIDANT]\n"
                                 "TPORT=COM2\n"
                                 "[PORTS]\n"
                                 "com3 = /dev/serial/by-id/usb-FTDI_FT232R_A1-if00-port0\n"
                                 "COM4=garbage value\n"
                                 "Other=kept\n"
                                 "COM1=/dev/serial/by-id/usb-FTDI_FT232R_A1-if00-port0\n"
                                 "COM5=/dev/my adapter\n"
                                 "\n"
                                 "[Later]\n"
                                 "x=1\n");
}

TEST_F(MapPortsDialogTest, CancelWritesNothing) {
    // One row is picked and one is typed, so both kinds of edit are pending when Cancel is
    // clicked.
    dialog->pathBox("COM1")->setCurrentIndex(0);
    dialog->pathBox("COM4")->setEditText("/dev/ttyS1");
    button(QDialogButtonBox::Cancel)->click();
    EXPECT_EQ(dialog->result(), QDialog::Rejected);
    EXPECT_EQ(fileBytes(path()), original);
}

TEST_F(MapPortsDialogTest, KeyboardAlone) {
    dialog->show();
    // Only a widget in the active window gets the keyboard focus, and a window shown by a test may
    // not be made active by itself.
    QApplication::setActiveWindow(dialog.get());
    // Focus starts on COM1; Tab goes to COM2, where the typed path replaces nothing else.
    ASSERT_TRUE(QTest::qWaitFor([this] { return dialog->pathBox("COM1")->hasFocus(); }));
    // Keys go to whichever widget has the focus, not to a named box, so a wrong tab order makes
    // the test fail.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_TRUE(dialog->pathBox("COM2")->hasFocus());
    // The box already holds the default path; without the selection the typed text would be added
    // to it.
    dialog->pathBox("COM2")->lineEdit()->selectAll();
    QTest::keyClicks(QApplication::focusWidget(), "/dev/ttyUSB0");
    // Return inside the box has to act as OK, without a visit to the button.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    ASSERT_TRUE(saved());
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_TRUE(
        IniFile(path()).readString("PORTS", "COM2", "").endsWith("usb-FTDI_FT232R_A1-if00-port0"));
}

TEST_F(MapPortsDialogTest, EscapeWritesNothing) {
    dialog->show();
    QApplication::setActiveWindow(dialog.get());
    ASSERT_TRUE(QTest::qWaitFor([this] { return dialog->pathBox("COM1")->hasFocus(); }));
    // Something has to be typed first; otherwise an Escape that saved would leave the file
    // unchanged too.
    QTest::keyClicks(QApplication::focusWidget(), "/dev/ttyUSB0");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_EQ(dialog->result(), QDialog::Rejected);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(fileBytes(path()), original);
}

TEST_F(MapPortsDialogTest, ATextThatIsNoPathIsRefusedAndKept) {
    dialog->pathBox("COM2")->setEditText("ttyUSB0");
    // Shown before the click, since a dialog that was never visible could not prove that it stayed
    // open.
    dialog->show();
    button(QDialogButtonBox::Ok)->click();
    EXPECT_TRUE(dialog->isVisible());
    // The message starts with the port name, so the user can find the row among the ten.
    EXPECT_EQ(dialog->message(),
              "COM2: enter a device path such as /dev/ttyUSB0, a network port such as "
              "rfc2217://HOST:PORT, or pick a device");
    EXPECT_EQ(dialog->pathBox("COM2")->currentText(), "ttyUSB0");
    EXPECT_EQ(fileBytes(path()), original);
}

TEST_F(MapPortsDialogTest, AFailedWriteIsShownAndTheDialogStays) {
    QFile::remove(path());
    // A folder cannot be replaced by a file or opened for writing, not even by root, so the save
    // fails wherever the test runs.
    ASSERT_TRUE(QDir().mkdir(path())); // a folder where the file should be
    dialog->pathBox("COM2")->setEditText("/dev/ttyUSB1");
    dialog->show();
    button(QDialogButtonBox::Ok)->click();
    // Waits for the failed attempt to end; only then is there a message.
    ASSERT_TRUE(saved());
    EXPECT_TRUE(dialog->isVisible());
    // Only the start is compared, because the dialog adds advice after the path.
    EXPECT_TRUE(dialog->message().startsWith("Unable to write to " + path()))
        << dialog->message().toStdString();
    // The typed text has to survive the failure, so the user can press OK again without typing it
    // anew.
    EXPECT_EQ(dialog->pathBox("COM2")->currentText(), "/dev/ttyUSB1");
}

// What a screen reader gets is each part's accessible name: labels must read what they show.
TEST_F(MapPortsDialogTest, ScreenReadersHearWhatIsShown) {
    // The helper below passes over hidden labels, so without this it would find none.
    dialog->show();
    auto labelNames = [this] {
        QStringList names;
        for (QLabel* l : dialog->findChildren<QLabel*>())
            if (l->isVisible())
                names << QAccessible::queryAccessibleInterface(l)->text(QAccessible::Name);
        return names;
    };
    // With COM1 on the listed adapter and the other nine rows on devices not in the list, the
    // counts below must be 1 and 9.
    dialog->pathBox("COM1")->setCurrentIndex(0);
    QStringList names = labelNames();
    EXPECT_EQ(names.count("present"), 1) << names.join('|').toStdString();
    EXPECT_EQ(names.count("not present"), 9) << names.join('|').toStdString();

    // A drop-down is labelled by its port name (on Linux its own name is its text).
    QAccessibleInterface* box = QAccessible::queryAccessibleInterface(dialog->pathBox("COM1"));
    // Each relation is a pair of the labelling object and the kind of relation, so front().first
    // is the label itself.
    const auto labels = box->relations(QAccessible::Label);
    // front() must not be called on an empty list.
    ASSERT_EQ(labels.size(), 1);
    EXPECT_EQ(labels.front().first->text(QAccessible::Name), "COM1");

    dialog->pathBox("COM2")->setEditText("ttyUSB0");
    button(QDialogButtonBox::Ok)->click();
    // The names are collected again, as the refusal has just changed what the labels show.
    EXPECT_TRUE(labelNames().contains(
        "COM2: enter a device path such as /dev/ttyUSB0, a network port such as "
        "rfc2217://HOST:PORT, or pick a device"))
        << labelNames().join('|').toStdString();
}

TEST_F(MapPortsDialogTest, DevicesComingAndGoingKeepWhatWasTyped) {
    dialog->pathBox("COM1")->setCurrentIndex(0);
    dialog->pathBox("COM2")->setEditText("/dev/ttyAC");
    EXPECT_EQ(dialog->presence("COM1"), "present");
    // The adapter is pulled and another one plugged in.
    devices = {kAcm};
    // Called directly, so this part does not depend on the timer; the timer has its turn at the
    // end.
    dialog->refreshDevices();
    EXPECT_EQ(dialog->presence("COM1"), "not present");
    // The item has gone from the list, but the row keeps its text, so a pulled adapter does not
    // lose the mapping being edited.
    EXPECT_EQ(dialog->pathBox("COM1")->currentText(), portmap::deviceItemText(kFtdi));
    EXPECT_EQ(dialog->pathBox("COM2")->currentText(), "/dev/ttyAC");
    // The one item left is the new adapter. The count comes first, as it also shows that the old
    // item was taken out rather than joined by another.
    ASSERT_EQ(dialog->pathBox("COM2")->count(), 1);
    EXPECT_EQ(dialog->pathBox("COM2")->itemText(0), portmap::deviceItemText(kAcm));
    // A typed kernel path is matched with the listed devices, just as a picked item is.
    dialog->pathBox("COM2")->setEditText("/dev/ttyACM0");
    EXPECT_EQ(dialog->presence("COM2"), "present");
    // The list follows by itself.
    devices = {};
    // No refresh is called here: the dialog looks again every kRescanMs, and four periods leave
    // room for a slow machine.
    EXPECT_TRUE(waitFor([&] { return dialog->presence("COM2") == "not present"; },
                        4 * PortMapDialog::kRescanMs));
    // An emptied list must not empty the edit field, which the next line checks.
    EXPECT_EQ(dialog->pathBox("COM2")->count(), 0);
    EXPECT_EQ(dialog->pathBox("COM2")->currentText(), "/dev/ttyACM0");
}

// ---- The window ------------------------------------------------------------------------------

class PortWindowTest : public FormTest {
protected:
    PtyPair pty;
    // The window's device lister reads this list, so changing it later in a test changes what the
    // window finds the next time it looks.
    std::vector<SerialDevice> devices;
    void createWithDevices() {
        // The hook is shared by all forms and the lambda holds this fixture, so it is set only
        // while the window is created and cleared right after. A hook left in place would reach a
        // later test with a fixture that is gone.
        TForm1::deviceListerForNewWindows = [this] { return devices; };
        create();
        TForm1::deviceListerForNewWindows = nullptr;
    }
    PortMapDialog* openDialog() {
        QAction* item = form->PORTPOP->findChild<QAction*>("MapPorts");
        // ASSERT works only in functions that return nothing, so the failure is noted here and the
        // next line returns a null pointer. Callers have to check the result before use.
        EXPECT_NE(item, nullptr);
        if (!item) return nullptr;
        item->trigger();
        return form->findChild<PortMapDialog*>();
    }
};

TEST_F(PortWindowTest, MapPortsFollowsThePortItemsAndItsOkRemapsThePort) {
    // Written before the window is created, which reads the port names as it starts.
    writeIni("[PORTS]\nCOM2=" + QByteArray::fromStdString(pty.slavePath()) + "\n");
    createWithDevices();
    const QList<QAction*> items = form->PORTPOP->actions();
    // Eight port names, a separator and three further entries make twelve; the fixed indexes below
    // rely on this count.
    ASSERT_EQ(items.size(), 12);
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(items[i]->text(), "COM" + QString::number(i + 1));
    EXPECT_TRUE(items[8]->isSeparator());
    EXPECT_EQ(items[9]->text(), "Map Ports...");
    EXPECT_EQ(items[10]->text(), "Configured Units...");
    EXPECT_EQ(items[11]->text(), "Site Plan...");

    PortMapDialog* dialog = openDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->windowTitle(), "Map Ports");
    EXPECT_EQ(dialog->presence("COM2"), "present");     // the pty is a character device
    EXPECT_EQ(dialog->presence("COM1"), "not present"); // /dev/ttyS0, not detected
    // COM1 moves from /dev/ttyS0 to the pty that COM2 has already, so a device that can really be
    // opened stands behind the name.
    dialog->pathBox("COM1")->setEditText(QString::fromStdString(pty.slavePath()));
    EXPECT_EQ(dialog->presence("COM1"), "present");
    dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    // Gone with its window once the names are written.
    EXPECT_TRUE(waitFor([&] { return form->findChild<PortMapDialog*>() == nullptr; }));
    // The window's own port component has the new path without a restart, so OK passes the names
    // on as well as saving them.
    EXPECT_EQ(form->ComCtrl1.devicePath("COM1"), pty.slavePath());
    form->SetTerminalConnection(true);
    // The open does not finish inside the call above, so its outcome may be read only after this
    // wait.
    ASSERT_TRUE(openFinished(*form));
    ASSERT_TRUE(form->Term->isOpen()) << form->statusMessage().toStdString();
    EXPECT_TRUE(errors.isEmpty());
}

// A disk that fills up while the names are saved: the file-size limit admits the file with one
// changed name, not with two.
TEST_F(PortWindowTest, MapPortsSavesAllNamesOrNone) {
    writeIni("[PORTS]\nCOM3=/dev/ttyS2\n[MERIDANT]\nTPORT=COM1\n");
    createWithDevices();
    // The window writes settings of its own as it starts. They have to be on disk first, or they
    // would mix with the dialog's save and make the size used below wrong.
    ASSERT_TRUE(settingsWritten(*form));
    const QByteArray original = fileBytes(iniPath()); // with the start's own writes
    PortMapDialog* dialog = openDialog();
    ASSERT_NE(dialog, nullptr);
    dialog->pathBox("COM1")->setEditText("/dev/ttyUSB7");
    dialog->pathBox("COM2")->setEditText("/dev/ttyUSB8");

    struct rlimit before {};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &before), 0);
    // Going over the file-size limit raises SIGXFSZ, which by default ends the process. Ignored,
    // it lets the write fail with an error, as it would on a full disk.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    // Only the soft limit is lowered. The hard limit stays, so the process may raise the soft one
    // again afterwards.
    struct rlimit limit = before;
    // One changed line, "COM1=/dev/ttyUSB7" with its line end, is 18 bytes, so there is room for
    // 22 more. Both lines need 36. Names saved one at a time would get the first into the file,
    // and the comparison with the original would show it.
    limit.rlim_cur = static_cast<rlim_t>(original.size() + std::strlen("COM1=/dev/ttyUSB7\n") + 4);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
    dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    // The write has to be over before the limit is lifted, or it could still succeed.
    ASSERT_TRUE(settingsWritten(*form));
    // Limit and signal handler belong to the whole process, so both are put back before anything
    // else writes a file.
    setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->message(), "Unable to write to " + iniPath() +
                                     " - no port name was saved; check that the folder can be "
                                     "written and the disk has room");
    // Compared as std::string so that a failure prints the two files as readable text.
    EXPECT_EQ(fileBytes(iniPath()).toStdString(), original.toStdString());
    // The names in use must not run ahead of the file: after a failed save COM1 still leads to its
    // default.
    EXPECT_EQ(form->ComCtrl1.devicePath("COM1"), "/dev/ttyS0");
    dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel)->click();
    // The closed dialog is deleted by a posted event. It is delivered here by hand, as otherwise
    // the next openDialog() could find the old dialog among the window's children.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(fileBytes(iniPath()).toStdString(), original.toStdString());
    EXPECT_EQ(form->ComCtrl1.devicePath("COM1"), "/dev/ttyS0");

    // With room, both names go in at once.
    dialog = openDialog();
    ASSERT_NE(dialog, nullptr);
    dialog->pathBox("COM1")->setEditText("/dev/ttyUSB7");
    dialog->pathBox("COM2")->setEditText("/dev/ttyUSB8");
    dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    ASSERT_TRUE(settingsWritten(*form));
    QByteArray both = original;
    // Both new lines go in after the last entry of [PORTS], in the order of the rows, and
    // [MERIDANT] follows unchanged.
    both.replace("COM3=/dev/ttyS2\n", "COM3=/dev/ttyS2\nCOM1=/dev/ttyUSB7\nCOM2=/dev/ttyUSB8\n");
    EXPECT_EQ(fileBytes(iniPath()).toStdString(), both.toStdString());
    EXPECT_EQ(form->ComCtrl1.devicePath("COM2"), "/dev/ttyUSB8");
}

TEST_F(PortWindowTest, PortItemsTellTheirDeviceWhenTheMenuOrBoxOpens) {
    // A name in the test's own folder that is never created, so it is sure to be missing.
    const std::string missing = dir.filePath("gone").toStdString();
    writeIni("[PORTS]\nCOM1=" + QByteArray::fromStdString(pty.slavePath()) +
             "\nCOM2=" + QByteArray::fromStdString(missing) + "\nCOM3=/dev/ttyUSB0\n");
    createWithDevices();
    const QString pty1 = QString::fromStdString(pty.slavePath());
    const QString tip1 = "COM1 is " + pty1 + " - present";
    const QString tip2 = "COM2 is " + QString::fromStdString(missing) + " - not present";
    // The actions' object names carry an extra 1 after the port name: "COM11" is the item with the
    // text COM1, and "COM21" is the one for COM2.
    QAction* com1 = form->PORTPOP->findChild<QAction*>("COM11");
    QAction* com2 = form->PORTPOP->findChild<QAction*>("COM21");
    EXPECT_EQ(com1->toolTip(), tip1);
    EXPECT_EQ(com2->statusTip(), tip2);
    EXPECT_EQ(com1->text(), "COM1");
    // Items count from 0, so item 1 is COM2. The box's own tooltip is that of the chosen port,
    // COM1 at first.
    EXPECT_EQ(form->com.ComboPort->itemData(1, Qt::ToolTipRole).toString(), tip2);
    EXPECT_EQ(form->com.ComboPort->toolTip(), tip1);
    // The box's own tip follows the chosen name.
    form->COMClick(1);
    EXPECT_EQ(form->com.ComboPort->toolTip(), tip2);
    form->com.ComboPort->setEditText("COM1");
    // Called by hand, so the tip is brought up to date from the edited text as well as from the
    // item clicked above.
    form->ComboPortChange();
    EXPECT_EQ(form->com.ComboPort->toolTip(), tip1);

    // The adapter appears: the menu says so as it opens, the box as its list opens.
    devices = {kFtdi};
    // The settings name only the kernel path; the description is looked up in the device list.
    const QString tip3 = "COM3 is /dev/ttyUSB0 (FTDI FT232R USB UART A1 0403:6001) - present";
    form->show();
    // popup() returns at once, unlike exec(), so the test can read the tips while the menu is
    // open.
    form->PORTPOP->popup(QPoint(10, 10));
    EXPECT_EQ(form->PORTPOP->findChild<QAction*>("COM31")->toolTip(), tip3);
    form->PORTPOP->hide();
    // The adapter goes again while menu and list are closed, so the box can know of it only by
    // looking as it opens.
    devices = {};
    // The port box is on this tab, and its list is opened as a user would open it, with the box
    // visible.
    form->TabControl1->setCurrentIndex(2);
    form->com.ComboPort->showPopup();
    EXPECT_EQ(form->com.ComboPort->itemData(2, Qt::ToolTipRole).toString(),
              "COM3 is /dev/ttyUSB0 - not present");
    form->com.ComboPort->hidePopup();
    // What the tips say must not get into the item texts, which stay plain port names.
    EXPECT_EQ(form->com.ComboPort->itemText(2), "COM3");
}

TEST_F(PortWindowTest, FirstStartOffersMapPortsOnce) {
    devices = {kFtdi, kPci};
    // No settings file is written beforehand, so no port is mapped, and kFtdi is the one adapter:
    // the built-in port in the list does not count.
    createWithDevices();
    const QString hint =
        "/dev/ttyUSB0 found: give it a port name with \"Map Ports...\" (click the port panel)";
    EXPECT_EQ(form->statusMessage(), hint);
    EXPECT_EQ(form->ComCtrl1.devicePath("COM1"), "/dev/ttyS0"); // nothing remapped
    // The hint is only an offer: [PORTS] is still empty after it. A mapped port can therefore not
    // be what keeps the hint away after the restart below.
    EXPECT_TRUE(IniFile(iniPath()).readSection("PORTS").empty());
    restart();
    EXPECT_NE(form->statusMessage(), hint);
    EXPECT_TRUE(errors.isEmpty());
}

TEST_F(PortWindowTest, ACutMessageIsTheBarsTooltip) {
    create();
    form->show();
    form->setStatusMessage("Port Closed");
    // A message that fits needs no tooltip. Setting a short one first also shows that the tip
    // below comes from the long one.
    EXPECT_EQ(form->SB1->toolTip(), "");
    const QString longText = "Error Opening Port Check Settings: COM1 is "
                             "/dev/serial/by-id/usb-FTDI_FT232R_USB_UART_A10KXYZ-if00-port0 - " +
                             QString(kPermission);
    form->setStatusMessage(longText);
    EXPECT_EQ(form->SB1->toolTip(), longText);
    QAccessibleInterface* bar = QAccessible::queryAccessibleInterface(form->SB1);
    ASSERT_NE(bar, nullptr);
    // A screen reader gets the whole text, though the bar has room for only part of it.
    EXPECT_EQ(bar->text(QAccessible::Name), longText);
}

TEST_F(PortWindowTest, AnUnwritableSettingsFolderIsReported) {
    // The settings file's folder lies under a file, so it can never be made.
    QFile blocker(dir.filePath("blocked"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // The hook has to be in place before the window is built, as the first failing writes come
    // from its start. The window is built here and not with create(), because it needs the blocked
    // path.
    TForm1::errorDisplayForNewWindows = [this](const QString& e) { errors << e; };
    form = std::make_unique<TForm1>(dir.filePath("blocked/talvorin/talvorin.INI"));
    TForm1::errorDisplayForNewWindows = nullptr;
    const QString message = "Unable to write to " + dir.filePath("blocked/talvorin/talvorin.INI");
    // Also returns once the writes have failed; until then the list of errors may be incomplete.
    ASSERT_TRUE(settingsWritten(*form));
    EXPECT_EQ(errors, QStringList{message}); // the start's own writes, reported once
    // Emptied so that the next check counts only what the change of baud rate reports.
    errors.clear();
    // The user picks 1200 from the drop-down: the failed write reaches the error display,
    // never the event loop.
    form->show();
    form->TabControl1->setCurrentIndex(2); // "Terminal Comm. Setup"
    QComboBox* baud = form->com.ComboBaud;
    baud->showPopup();
    QAbstractItemView* list = baud->view();
    const QModelIndex item = list->model()->index(baud->findText("1200"), 0);
    // findText gives -1 for a missing entry, which makes the index invalid, and there would be no
    // place to click.
    ASSERT_TRUE(item.isValid());
    // Item views take mouse events on their viewport, and visualRect gives the item's place in the
    // viewport's coordinates.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(item).center());
    EXPECT_EQ(baud->currentText(), "1200");
    ASSERT_TRUE(settingsWritten(*form));
    // One change gives one report, even though the same message was shown at the start.
    EXPECT_EQ(errors, QStringList{message});
    EXPECT_EQ(form->LineSettings.baud, 1); // the change itself was made
}

} // namespace
