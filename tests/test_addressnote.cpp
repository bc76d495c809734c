// SPDX-License-Identifier: GPL-3.0-or-later
// The note beside the wizard's address: what it says for which records (a table), and the
// window showing it once the record, read in the background, holds that address set up today.
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "config/addressnote.h"
#include "formfixture.h"

namespace {

using unitrecord::Record;

// Checks the note at three levels: the text made from given records, the checker that reads them
// from a file in the background, and the form that displays the result. The table passes in a
// fixed clock, so its times can be written out; the other tests append records stamped one second
// before the real time and leave the clock reading out or take it from the record. Background
// answers arrive through the event loop, hence the waits that keep it running.
Record rec(const char* time, const char* address, const char* result, const char* port = "COM1") {
    Record r;
    r.time = time;
    r.address = address;
    r.result = result;
    r.port = port;
    return r;
}

TEST(AddressNote, SaysWhenTheAddressWasSetUpToday) {
    const QDateTime now(QDate(2026, 12, 16), QTime(11, 40));
    const QString day = now.toString("yyyy-MM-dd");
    // Cuts off the 19 characters of "2026-12-16T11:40:00" and keeps the offset, so the records are
    // in the same zone as `now` wherever the test runs.
    const QString offset = unitrecord::timeText(now).mid(19);
    // at("09:05") gives "2026-12-16T09:05:12" and the offset; a second argument replaces the date.
    auto at = [&](const char* hhmm, const char* date = nullptr) {
        return ((date ? QString(date) : day) + 'T' + hhmm + ":12" + offset).toStdString();
    };
    struct Case {
        const char* name;
        std::vector<Record> records;
        const char* address;
        const char* expected;
    };
    // `yesterday` has the same clock time as `t0905`, so the date alone must rule it out.
    const std::string t0905 = at("09:05"), t1120 = at("11:20"),
                      yesterday = at("09:05", "2026-12-15");
    // In "several", the third record is the newest but incomplete: it neither raises the count to
    // 3 nor puts COM3 in the note. The "0E" case expects the address as asked for, not as
    // recorded.
    const Case cases[] = {
        {"no record", {}, "06", ""},
        {"complete today",
         {rec(t0905.c_str(), "06", "complete")},
         "06",
         "06 was set up today at 09:05 on COM1"},
        {"address in other case",
         {rec(t0905.c_str(), "0e", "complete")},
         "0E",
         "0E was set up today at 09:05 on COM1"},
        {"other address", {rec(t0905.c_str(), "07", "complete")}, "06", ""},
        {"yesterday", {rec(yesterday.c_str(), "06", "complete")}, "06", ""},
        {"not complete",
         {rec(t0905.c_str(), "06", "incomplete"), rec(t0905.c_str(), "06", "stopped"),
          rec(t0905.c_str(), "06", "not opened")},
         "06",
         ""},
        {"several, newest last",
         {rec(t0905.c_str(), "06", "complete"), rec(t1120.c_str(), "06", "complete", "COM2"),
          rec(t1120.c_str(), "06", "incomplete", "COM3")},
         "06",
         "06 was set up 2 times today, last at 11:20 on COM2"},
        {"no port named (a device path)",
         {rec(t0905.c_str(), "06", "complete", "")},
         "06",
         "06 was set up today at 09:05"},
        {"address not yet two characters", {rec(t0905.c_str(), "06", "complete")}, "6", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(addressnote::text(c.records, c.address, now), QString(c.expected)) << c.name;
}

// A burst of checks reads the record for the first and the last address only, and each answer
// names the address it is for.
TEST(AddressNote, CheckerAnswersTheFirstAndTheLastOfABurst) {
    QTemporaryDir dir;
    const QString path = dir.filePath("units.jsonl");
    const QDateTime now = QDateTime::currentDateTime();
    for (const char* address : {"05", "06", "07"}) {
        Record r = rec("", address, "complete");
        r.time = unitrecord::timeText(now.addSecs(-1));
        ASSERT_EQ(unitrecord::append(path, r), "");
    }
    addressnote::Checker checker;
    QStringList answers;
    QObject::connect(&checker, &addressnote::Checker::ready,
                     [&](const QString& address, const QString& text) {
                         // 19 characters are "05 was set up today", without the time, which varies
                         // from run to run.
                         answers << address + ": " + text.left(19);
                     });
    checker.check(path, "05", now);
    // A fast machine may have read the record before the next request: then there is no burst.
    const bool burst = checker.busy();
    checker.check(path, "06", now);
    checker.check(path, "07", now);
    // Waits for the checker to be idle as well as for the last answer, so that no read is still
    // under way when the answers are compared.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return !answers.isEmpty() && answers.last().startsWith("07") && !checker.busy(); },
        5000));
    // Gives a surplus answer, such as one for 06, time to arrive and fail the comparison.
    QTest::qWait(50);
    if (burst)
        EXPECT_EQ(answers, (QStringList{"05: 05 was set up today", "07: 07 was set up today"}));
    else
        EXPECT_EQ(answers.last(), "07: 07 was set up today");
    // Three checks can bring three answers at most, burst or not.
    EXPECT_LE(answers.size(), 3);
}

class AddressNoteForm : public FormTest {
protected:
    QString recordPath() const { return dir.filePath("units.jsonl"); }
    QString lastTime; // "09:05" of the last record written
    // The port stays at rec()'s default, COM1, which the expected note names. A failed ASSERT
    // leaves this function but not the test that called it.
    void writeRecord(const QString& address, const QString& result) {
        Record r = rec("", "", "");
        r.time = unitrecord::timeText(QDateTime::currentDateTime().addSecs(-1));
        // Characters 11 to 15 of "2026-12-16T09:05:12" are "09:05".
        lastTime = r.time.mid(11, 5);
        r.address = address;
        r.result = result;
        r.model = "BELTRO";
        ASSERT_EQ(unitrecord::append(recordPath(), r), "");
    }
    QLabel* note() const { return form->wiz.AddrNote; }
};

TEST_F(AddressNoteForm, NoteFollowsTheTypedAddressAndSendingStaysPossible) {
    writeRecord("06", "complete");
    // Copied now, because the next writeRecord() overwrites lastTime.
    const QString time = lastTime;
    writeRecord("07", "incomplete");
    create();
    form->show();
    QLineEdit* addr = form->wiz.Addr;
    addr->setFocus();
    // The typed digits then replace whatever the field holds.
    addr->selectAll();
    QTest::keyClicks(addr, "06");
    EXPECT_TRUE(QTest::qWaitFor([&] { return note()->isVisible(); }, 5000));
    EXPECT_EQ(note()->text(), "06 was set up today at " + time + " on COM1");
    EXPECT_EQ(addr->accessibleDescription(), note()->text());
    // The note informs and does not block: the button must stay usable for an address already set
    // up.
    EXPECT_TRUE(form->wiz.Button10->isEnabled());

    // One digit, then another address: no note.
    QTest::keyClick(addr, Qt::Key_Backspace);
    // Checked without a wait: the note has to go with the keystroke itself, not with a later
    // answer.
    EXPECT_FALSE(note()->isVisible());
    // The "0" left in the field makes this "07", whose one record so far is incomplete.
    QTest::keyClicks(addr, "7");
    QTest::qWait(200);
    // Here the wait is meant to run out: with the 200 ms before, a wrong note gets half a second
    // to appear.
    EXPECT_FALSE(QTest::qWaitFor([&] { return note()->isVisible(); }, 300));
    // Shows that the note is missing for 07 itself and not because of a mistyped address.
    EXPECT_EQ(addr->text(), "07");

    // An upload recorded meanwhile (by talvorin-cli): shown when the page is shown again.
    writeRecord("07", "complete");
    // The address is not touched, so coming back to the page must be enough to read the record
    // again.
    form->TabControl1->setCurrentIndex(3);
    form->TabControl1->setCurrentIndex(0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return note()->isVisible(); }, 5000));
    EXPECT_TRUE(note()->text().startsWith("07 was set up today at "));
}

} // namespace
