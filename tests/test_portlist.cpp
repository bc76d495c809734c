// SPDX-License-Identifier: GPL-3.0-or-later
// `talvorin-cli ports`: what it says of a device the user may not open.
#include "cli/portlist.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

#include "qtprinters.h"

// Three rows cover the three states: COM1 can be opened, COM2 is there but closed to the user,
// COM3 is not there.
TEST(PortList, PresentDevicesTheUserMayNotOpenSaySo) {
    const auto rows = cli::comMap(
        {{"COM1", "/dev/ttyUSB0"}, {"COM2", "/dev/ttyUSB1"}, {"COM3", "/dev/ttyUSB9"}},
        [](const std::string& p) { return p != "/dev/ttyUSB9"; },
        [](const std::string& p) {
            // An empty answer means that nothing bars the user; any other text is the advice shown
            // after "no permission".
            return p == "/dev/ttyUSB1" ? std::string("add your user to the group uucp and log "
                                                     "in again")
                                       : std::string();
        });
    const QString text = cli::portsText({}, rows, "/x/talvorin.INI", true);
    const struct {
        const char* name;
        const char* state;
    } cases[] = {
        {"COM1", "present"},
        {"COM2", "present, no permission (add your user to the group uucp and log in again)"},
        {"COM3", "absent"},
    };
    // The number of blanks between the columns is left open, but the state has to match whole. It
    // is escaped because its brackets would otherwise form a regular expression group.
    for (const auto& c : cases)
        EXPECT_TRUE(text.contains(
            QRegularExpression(QString("  %1 +/dev/\\S+ +%2  \\[PORTS\\]\n")
                                   .arg(c.name, QRegularExpression::escape(c.state)))))
            << c.name << "\n"
            << text.toStdString();
    // Only COM2's row is passed. The advice has a key of its own, and "present" stays true beside
    // it.
    EXPECT_EQ(cli::portsJson({}, {rows[1]}, "/x/t.INI", true),
              "{\"devices\":[],\"ports\":[{\"device\":\"/dev/ttyUSB1\",\"mapped\":true,"
              "\"name\":\"COM2\",\"no_permission\":\"add your user to the group uucp and log in "
              "again\",\"present\":true}],\"settings\":\"/x/t.INI\",\"settings_found\":true}");
}
