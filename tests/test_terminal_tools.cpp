// SPDX-License-Identifier: GPL-3.0-or-later
// The terminal view's context menu on a real pty: the stored choices, Enter's line end, time
// stamps, logging under a flood and on a full disk, saving the view, sending a file and
// cancelling it, the modem lines of a pty, and reconnecting when a device link comes back.
#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QFile>
#include <QMenu>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <fcntl.h>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>

#include "app/widget_statusbar.h"
#include "formfixture.h"
#include "ptypair.h"
#include "terminal/session.h"
#include "terminal/widget_terminalview.h"
#include "waitfor.h"

namespace {

// Drives the form as a user would, through menu actions, clicks and key events, and checks both
// ends: the view, status text, errors and stored settings on one side, the bytes on the pty or in
// files on the other. The file dialog is replaced by a function that returns pickedPath, so a test
// sets the path before it triggers an action that asks for one. Most work in the window goes on
// only while a test waits, and several tests use this: they leave the pty unread to stall a send,
// then count what went out.
class TerminalToolsTest : public PtyFormTest {
protected:
    TerminalView* view() { return form->trm.RichEdit1; }
    QString shown() { return view()->toPlainText(); }
    QString pickedPath;
    void SetUp() override {
        PtyFormTest::SetUp();
        // The path is read at the moment of the call, so a test can change it between two
        // triggers. Opening and saving get the same answer.
        form->filePicker = [this](const QString&, bool) { return pickedPath; };
    }
    void connectTerminal() {
        form->BConnectClick();
        // The open may still be running when the click returns, so its end is awaited before
        // isOpen() is asked.
        ASSERT_TRUE(openFinished(*form));
        ASSERT_TRUE(form->Term->isOpen()) << form->statusMessage().toStdString();
    }
    // Writes bytes to the program while its window keeps running (it reads as they arrive).
    void feed(const std::string& bytes) {
        std::size_t done = 0;
        QElapsedTimer t;
        t.start();
        while (done < bytes.size() && t.elapsed() < 30000) {
            // A write may take fewer bytes than offered, so done moves on by what was taken. When
            // nothing is taken, the wait below lets the window read and make room; after 30
            // seconds the loop gives up and the caller's own checks show what is missing.
            const ssize_t n = ::write(pty.masterFd(), bytes.data() + done,
                                      std::min<std::size_t>(4096, bytes.size() - done));
            if (n > 0)
                done += static_cast<std::size_t>(n);
            else
                QTest::qWait(1);
        }
    }
    void key(int k, const QString& text) {
        QKeyEvent press(QEvent::KeyPress, k, Qt::NoModifier, text);
        // sendEvent delivers the press before it returns, so a test can check the effect on its
        // next line, and the event can live on the stack.
        QApplication::sendEvent(view(), &press);
    }
    // The key as stored, once the window's writes asked so far are done.
    QString ini(const QString& section, const QString& k) {
        EXPECT_TRUE(settingsWritten(*form));
        // "-" marks a key that is not in the file, which differs from a stored "0".
        return IniFile(iniPath()).readString(section, k, "-");
    }
};

TEST_F(TerminalToolsTest, MenuOffersTheToolsAndChoicesPersistInTheirOwnSection) {
    QStringList texts;
    // Texts and order are compared exactly, separators left out, so a new menu item has to be
    // added to the list below.
    for (QAction* a : form->TermMenu->actions())
        if (!a->isSeparator()) texts << a->text();
    EXPECT_EQ(texts, QStringList({"Copy", "Select All", "Clear", "Hex View", "Timestamps",
                                  "Log to File...", "Stop Logging", "Save View As...",
                                  "Send File...", "Send Hex...", "Stop Sending", "Enter Sends",
                                  "DTR", "RTS", "Reconnect When the Device Returns"}));
    QStringList enter;
    for (QAction* a : form->TermActions.enterCR->actionGroup()->actions())
        enter << a->text();
    EXPECT_EQ(enter, QStringList({"CR", "LF", "CR LF"}));
    EXPECT_TRUE(form->TermActions.enterCR->isChecked());
    EXPECT_TRUE(form->TermActions.reconnect->isChecked());

    form->TermActions.hexView->trigger();
    form->TermActions.timestamps->trigger();
    form->TermActions.enterCRLF->trigger();
    // Reconnect starts checked, so this trigger turns it off and "0" is stored; the other three
    // are turned on.
    form->TermActions.reconnect->trigger();
    EXPECT_TRUE(view()->hexView());
    EXPECT_EQ(ini("TERMINAL", "HexView"), "1");
    EXPECT_EQ(ini("TERMINAL", "Timestamps"), "1");
    EXPECT_EQ(ini("TERMINAL", "EnterSends"), "CR LF");
    EXPECT_EQ(ini("TERMINAL", "Reconnect"), "0");
    // The choice must not turn up in this other section.
    EXPECT_EQ(ini("MERIDANT", "HexView"), "-");
    restart();
    EXPECT_TRUE(form->TermActions.hexView->isChecked());
    EXPECT_TRUE(form->trm.RichEdit1->hexView());
    EXPECT_TRUE(form->TermActions.timestamps->isChecked());
    EXPECT_TRUE(form->TermActions.enterCRLF->isChecked());
    EXPECT_FALSE(form->TermActions.reconnect->isChecked());
}

TEST_F(TerminalToolsTest, EnterSendsTheChosenLineEndAndEchoesOneLineEnd) {
    const std::pair<QAction*, std::string> cases[] = {{form->TermActions.enterCR, "\r"},
                                                      {form->TermActions.enterLF, "\n"},
                                                      {form->TermActions.enterCRLF, "\r\n"}};
    connectTerminal();
    for (const auto& [action, bytes] : cases) {
        action->trigger();
        // Empties the view so that shown() holds this round's text only.
        form->ClearClick();
        key(Qt::Key_A, "a");
        // The key event carries "\r" in every round; the bytes that go out follow the menu's
        // choice. The echo stays one line end: for CR LF the pty gets "a\r\nb" and the view shows
        // "a\nb".
        key(Qt::Key_Return, "\r");
        key(Qt::Key_B, "b");
        EXPECT_EQ(pty.readAvailable(100), "a" + bytes + "b") << action->text().toStdString();
        EXPECT_EQ(shown(), "a\nb");
    }
}

TEST_F(TerminalToolsTest, TimestampsBeginEachReceivedLine) {
    form->TermActions.timestamps->trigger();
    connectTerminal();
    pty.write("one\r\ntwo\r\n");
    ASSERT_TRUE(waitFor([&] { return shown().count('\n') == 2; })) << shown().toStdString();
    // The pattern ends right after the second line end, so no stamp may stand on the empty line
    // that follows: a stamp comes with a line's first character.
    const QRegularExpression stamped(
        R"(^\d\d:\d\d:\d\d\.\d\d\d one\n\d\d:\d\d:\d\d\.\d\d\d two\n$)");
    EXPECT_TRUE(stamped.match(shown()).hasMatch()) << shown().toStdString();
}

TEST_F(TerminalToolsTest, LogKeepsEveryReceivedByteUnderAFlood) {
    pickedPath = dir.filePath("rx.log");
    connectTerminal();
    form->TermActions.logToFile->trigger();
    EXPECT_EQ(form->statusPanel(2), "LOG");
    std::string flood;
    // Each line starts with the byte i % 256, so the flood holds all byte values, NUL, CR and LF
    // among them. The log must keep them even where the view drops them.
    for (int i = 0; flood.size() < 3'000'000; ++i)
        flood += std::string(1, static_cast<char>(i % 256)) + "line " + std::to_string(i) + "\r\n";
    feed(flood);
    const std::uint64_t shownChars =
        flood.size() - static_cast<std::size_t>(std::count(flood.begin(), flood.end(), '\r')) -
        static_cast<std::size_t>(std::count(flood.begin(), flood.end(), '\0'));
    // Logging may stop only after the whole flood has been received, or the end of it would be
    // missing from the file.
    ASSERT_TRUE(waitFor([&] { return form->Term->charsShown() >= shownChars; }, 30000));
    form->TermActions.stopLogging->trigger();
    EXPECT_EQ(form->statusPanel(2), " ");
    QFile log(pickedPath);
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    // Comparing inside EXPECT_TRUE keeps three megabytes out of the output when the test fails.
    EXPECT_TRUE(log.readAll() == QByteArray::fromStdString(flood));
}

TEST_F(TerminalToolsTest, LogThatCannotBeWrittenEndsWithAMessageAndTheTerminalGoesOn) {
    // The folder does not exist, so the log fails on opening, before any byte arrives.
    pickedPath = dir.filePath("missing-folder/rx.log");
    connectTerminal();
    form->TermActions.logToFile->trigger();
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors[0].startsWith("Unable to write to " + pickedPath))
        << errors[0].toStdString();
    EXPECT_FALSE(form->Term->log().isOpen());

    // /dev/full opens normally and refuses each write, so the failure shows only when the first
    // received bytes are logged. That is why the log is open here and the second error comes
    // later.
    pickedPath = "/dev/full"; // a disk with no room left
    form->TermActions.logToFile->trigger();
    ASSERT_TRUE(form->Term->log().isOpen());
    pty.write("lost?\r\n");
    ASSERT_TRUE(waitFor([&] { return errors.size() == 2; }));
    EXPECT_TRUE(errors[1].startsWith("Logging to /dev/full stopped after 0 bytes"))
        << errors[1].toStdString();
    EXPECT_EQ(form->statusPanel(2), " ");
    EXPECT_TRUE(form->Term->isOpen());
    // The bytes the log lost still reach the view, with the CR dropped.
    EXPECT_EQ(shown(), "lost?\n");
    pty.write("more");
    EXPECT_TRUE(waitFor([&] { return shown() == "lost?\nmore"; }));
}

TEST_F(TerminalToolsTest, SaveViewWritesTheShownTextOrSaysWhyNot) {
    connectTerminal();
    pty.write("seen\r\n\xE9");
    // Seven bytes arrive and the CR is dropped, which leaves six characters. The file then gets
    // one byte for each, 0xE9 included, and LF alone as the line end.
    ASSERT_TRUE(waitFor([&] { return shown().size() == 6; }));
    pickedPath = dir.filePath("view.txt");
    form->TermActions.saveView->trigger();
    QFile f(pickedPath);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("seen\n\xE9"));
    pickedPath = dir.filePath("missing-folder/view.txt");
    form->TermActions.saveView->trigger();
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors[0].startsWith("Unable to write to " + pickedPath));

    // A FIFO stays a FIFO: its reader gets the text; with no reader the save says why.
    pickedPath = dir.filePath("view.fifo");
    const QByteArray fifo = QFile::encodeName(pickedPath);
    ASSERT_EQ(::mkfifo(fifo.constData(), 0600), 0);
    form->TermActions.saveView->trigger();
    ASSERT_EQ(errors.size(), 2);
    EXPECT_EQ(errors[1], "Unable to write to " + pickedPath + ": no program is reading it");
    // O_NONBLOCK lets the reading end open while there is no writer. A blocking open would wait
    // here for a save that is triggered only afterwards.
    const int reader = ::open(fifo.constData(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    form->TermActions.saveView->trigger();
    ASSERT_TRUE(waitFor([&] { return form->statusMessage() == "View saved to " + pickedPath; }));
    char buf[64] = {};
    // Six bytes fit in the pipe, so they stay there until this read, after the save has reported
    // its end.
    EXPECT_EQ(::read(reader, buf, sizeof buf), 6);
    EXPECT_EQ(QByteArray(buf, 6), QByteArray("seen\n\xE9"));
    ::close(reader);
    struct stat st {};
    ASSERT_EQ(::stat(fifo.constData(), &st), 0);
    // Shows that the save wrote into the FIFO and did not put a regular file in its place.
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
    EXPECT_EQ(errors.size(), 2);
}

TEST_F(TerminalToolsTest, SendFileGoesOutInOrderWithProgress) {
    QByteArray content;
    for (int i = 0; content.size() < 300000; ++i)
        content += QByteArray::number(i) + (i % 7 ? " " : "\r\n");
    pickedPath = dir.filePath("setup.txt");
    QFile f(pickedPath);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(content);
    f.close();
    form->TermActions.sendFile->trigger(); // connects first, then sends
    ASSERT_TRUE(openFinished(*form));
    ASSERT_TRUE(form->Term->isOpen());
    EXPECT_TRUE(form->statusMessage().startsWith("Sending setup.txt: "))
        << form->statusMessage().toStdString();
    std::string got;
    QElapsedTimer t;
    t.start();
    // Each read makes room on the pty and each wait lets the session fill it again, so neither
    // side stalls the other.
    while (got.size() < static_cast<std::size_t>(content.size()) && t.elapsed() < 30000) {
        got += pty.readAvailable(0);
        QTest::qWait(2);
    }
    EXPECT_TRUE(got == content.toStdString());
    // The last byte can be read here before the session has noted the end of the send, so the
    // final message has to be awaited.
    ASSERT_TRUE(waitFor([&] { return !form->Term->sendingFile(); }));
    EXPECT_EQ(form->statusMessage(), QString("Sent setup.txt: %1 bytes").arg(content.size()));
}

TEST_F(TerminalToolsTest, EscapeStopsSendingAndAPulledDeviceEndsItWithAMessage) {
    // A file of many pieces (the send reads one at a time): the count said is what went out,
    // which is what the unit can read, wherever in a piece the send stopped.
    QByteArray content;
    for (int i = 0; content.size() < 2'000'000; ++i)
        content += QByteArray::number(i % 1000).rightJustified(4, '.');
    content.truncate(2'000'000);
    pickedPath = dir.filePath("big.bin");
    QFile f(pickedPath);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(content);
    f.close();
    connectTerminal();
    key(Qt::Key_A, "a"); // a typed byte first: the file's share of the full line is uneven
    // The master side is not read: the pty fills up and the file waits for room.
    form->TermActions.sendFile->trigger();
    // Once the line takes no more, the send is certainly stuck partway, and Escape meets it
    // unfinished.
    ASSERT_TRUE(waitFor([&] { return !form->ComCtrl1.comTxReady(); }));
    ASSERT_TRUE(form->Term->sendingFile());
    // During a send Escape is a command and not a byte for the unit. The comparison below would
    // find an 0x1b after the file's bytes.
    key(Qt::Key_Escape, "\x1b");
    EXPECT_FALSE(form->Term->sendingFile());
    EXPECT_FALSE(form->Term->queueBusy());
    std::string got = pty.readAvailable(100);
    // More than one piece must have gone out, or the count in the message could be right merely by
    // counting whole pieces.
    ASSERT_GT(got.size(), static_cast<std::size_t>(terminal::Session::FileChunk));
    ASSERT_EQ(got.front(), 'a');
    // The message counts the file's bytes only, so the typed 'a' is taken off before the sizes are
    // compared.
    got.erase(0, 1);
    EXPECT_EQ(form->statusMessage(),
              QString("Sending big.bin stopped after %1 of 2000000 bytes").arg(got.size()));
    EXPECT_TRUE(got == content.left(static_cast<qsizetype>(got.size())).toStdString());
    key(Qt::Key_Escape, "\x1b"); // nothing is being sent: Escape goes out as a key
    EXPECT_EQ(pty.readAvailable(100), "\x1b");

    // Sent again, from the start; the unit reads what it can, and then the device goes.
    key(Qt::Key_A, "a");
    form->TermActions.sendFile->trigger();
    ASSERT_TRUE(waitFor([&] { return !form->ComCtrl1.comTxReady(); }));
    // Read before the master closes, since nothing can be read from it afterwards. As the session
    // does not run in between, it cannot refill the line, and this is exactly what went out.
    std::string before = pty.readAvailable(100); // the window is not running meanwhile
    ASSERT_GT(before.size(), static_cast<std::size_t>(terminal::Session::FileChunk));
    ASSERT_EQ(before.front(), 'a');
    before.erase(0, 1);
    EXPECT_TRUE(before == content.left(static_cast<qsizetype>(before.size())).toStdString());
    pty.closeMaster();
    pty.dropSlave();
    ASSERT_TRUE(waitFor([&] { return !form->Term->isOpen(); }));
    // One message joins three parts: the loss, the count of the stopped send, and the wait, which
    // is there because reconnecting is on by default.
    EXPECT_EQ(form->statusMessage(), QString("Port Closed - device lost - sending big.bin stopped "
                                             "after %1 of 2000000 bytes - waiting for the device "
                                             "to return")
                                         .arg(before.size()));
    EXPECT_FALSE(form->Term->sendingFile());
}

TEST_F(TerminalToolsTest, ModemLinesOfAPtyShowDisabled) {
    EXPECT_FALSE(form->TermActions.dtr->isEnabled());
    connectTerminal();
    EXPECT_EQ(form->ComCtrl1.comModemLines(), -1);
    EXPECT_FALSE(form->TermActions.dtr->isEnabled());
    EXPECT_FALSE(form->TermActions.rts->isEnabled());
    EXPECT_FALSE(form->TermActions.dtr->isChecked());
    // QAction::trigger() has no effect on a disabled action, so the port must simply stay open.
    form->TermActions.dtr->trigger(); // a disabled item does nothing
    EXPECT_TRUE(form->Term->isOpen());
}

TEST_F(TerminalToolsTest, ReconnectsWhenTheDeviceLinkReturnsPointingAtANewPty) {
    const QString link = dir.filePath("ttyUSB-link");
    ASSERT_EQ(::symlink(pty.slavePath().c_str(), link.toLocal8Bit().constData()), 0);
    // COM1 is mapped to the link and not to the pty itself, so a different pty can later appear
    // under the same path.
    form->ComCtrl1.setPortMap({{"COM1", link.toStdString()}});
    connectTerminal();
    // The device goes, and its link with it (a pulled pty's number may soon belong to
    // another process).
    ::unlink(link.toLocal8Bit().constData());
    pty.closeMaster();
    pty.dropSlave();
    ASSERT_TRUE(waitFor([&] { return !form->Term->isOpen(); }));
    EXPECT_EQ(form->statusMessage(),
              "Port Closed - device lost - waiting for the device to return");
    // The link is missing: the program looks for it, twice, and goes on waiting.
    QSignalSpy looks(form->Term, &terminal::Session::reconnectDue);
    // A second look proves that a failed one does not end the wait.
    ASSERT_TRUE(waitFor([&] { return looks.count() >= 2; }));
    EXPECT_FALSE(form->Term->isOpen());
    EXPECT_TRUE(form->Term->waiting());
    EXPECT_EQ(form->statusMessage(),
              "Port Closed - device lost - waiting for the device to return");

    PtyPair second;
    ASSERT_TRUE(second.ok());
    ASSERT_EQ(::symlink(second.slavePath().c_str(), link.toLocal8Bit().constData()), 0);
    // Nothing is clicked here: the session finds the link again by itself. The bytes sent both
    // ways below show that it now uses the second pty.
    ASSERT_TRUE(waitFor([&] { return form->Term->isOpen(); }));
    EXPECT_FALSE(form->Term->waiting());
    EXPECT_TRUE(form->statusMessage().startsWith("Port Open - COM1"));
    second.write("back\r\n");
    EXPECT_TRUE(waitFor([&] { return shown().endsWith("back\n"); })) << shown().toStdString();
    key(Qt::Key_K, "k");
    EXPECT_EQ(second.readAvailable(100), "k");
}

TEST_F(TerminalToolsTest, ConnectClickOrPageChangeEndsTheWait) {
    // Round 0 ends the wait with a Connect click, round 1 with a page change. Each has its own pty
    // and link name.
    for (int how = 0; how < 2; ++how) {
        SCOPED_TRACE(how ? "page change" : "Connect");
        const QString link = dir.filePath("device" + QString::number(how));
        PtyPair device;
        ASSERT_TRUE(device.ok());
        ASSERT_EQ(::symlink(device.slavePath().c_str(), link.toLocal8Bit().constData()), 0);
        form->ComCtrl1.setPortMap({{"COM1", link.toStdString()}});
        // Starts both rounds on page 1, so that going to page 2 below is a real change; setting
        // the current index again would signal nothing.
        form->TabControl1->setCurrentIndex(1);
        connectTerminal();
        ::unlink(link.toLocal8Bit().constData());
        device.closeMaster();
        device.dropSlave();
        // The wait must have begun, or the checks at the end of the round would pass without
        // anything having ended it.
        ASSERT_TRUE(waitFor([&] { return form->Term->waiting(); }));
        if (how == 0) {
            // The failed attempt reports an error and leaves the program idle; it does not go back
            // to waiting.
            form->BConnectClick(); // tries at once: the device is still missing
            EXPECT_TRUE(
                form->statusMessage().startsWith("Error Opening Port Check Settings: COM1 is "))
                << form->statusMessage().toStdString();
        } else {
            form->TabControl1->setCurrentIndex(2);
            EXPECT_FALSE(form->statusMessage().contains("waiting"));
        }
        EXPECT_FALSE(form->Term->waiting());
        EXPECT_FALSE(form->Term->isOpen());
    }
}

} // namespace
