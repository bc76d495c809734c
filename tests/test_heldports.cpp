// SPDX-License-Identifier: GPL-3.0-or-later
// Ports another program holds, as the window and talvorin-cli meet them: the look for holders
// running beside a responsive window, a returned device that is held, and the texts naming
// the port that is open.
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <cerrno>
#include <condition_variable>
#include <csignal>
#include <fcntl.h>
#include <mutex>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "formfixture.h"
#include "lookgate.h"
#include "programs.h"
#include "terminal/portopener.h"
#include "terminal/session.h"
#include "terminal/widget_sendhexdialog.h"
#include "waitfor.h"

namespace {

std::string sleepHolds(pid_t pid) {
    return "in use by sleep (pid " + std::to_string(pid) + ")";
}

using HeldPortTest = PtyFormTest;

TEST_F(HeldPortTest, ConnectIsRefusedAndNamesAPlainHolder) {
    const pid_t holder = spawnSleeper(pty.slavePath());
    ASSERT_GT(holder, 0);
    form->BConnectClick();
    ASSERT_TRUE(openFinished(*form));
    EXPECT_FALSE(form->Term->isOpen());
    EXPECT_EQ(form->statusMessage().toStdString(), "Error Opening Port Check Settings: COM1 is " +
                                                       pty.slavePath() + " - " +
                                                       sleepHolds(holder));
    stopProcess(holder);
    form->BConnectClick();
    ASSERT_TRUE(openFinished(*form));
    EXPECT_TRUE(form->Term->isOpen()) << form->statusMessage().toStdString();
}

TEST_F(HeldPortTest, ALongLookRunsBesideTheWindowAndTheTerminalSaysItIsChecking) {
    // As on a crowded machine: the look outlasts the window's wait for it.
    LookGate gate;
    form->BConnectClick();
    EXPECT_TRUE(form->Term->checking());
    EXPECT_FALSE(form->Term->isOpen());
    EXPECT_EQ(form->statusMessage().toStdString(),
              "Checking that no other program holds COM1 (" + pty.slavePath() + ")...");
    EXPECT_EQ(form->trm.BConnect->text(), "Connect");
    // The window answers meanwhile; a key does not start the look again, and waits for it.
    QTest::keyClick(form->trm.RichEdit1, Qt::Key_A);
    QTest::qWait(50);
    EXPECT_TRUE(form->Term->checking());
    EXPECT_TRUE(waitFor([&] {
        const std::lock_guard<std::mutex> guard(gate.mutex);
        return gate.waiting == 1;
    })) << "one look, held up";
    gate.release();
    ASSERT_TRUE(waitFor([&] { return form->Term->isOpen(); }))
        << form->statusMessage().toStdString();
    EXPECT_FALSE(form->Term->checking());
    EXPECT_EQ(form->statusMessage(), "Port Open - COM1,9600,N,8,1");
    EXPECT_EQ(form->trm.BConnect->text(), "Close Connection");
    EXPECT_EQ(pty.readAvailable(100), "a");

    // A holder found by a long look: refused, and said so.
    form->BConnectClick();
    const pid_t holder = spawnSleeper(pty.slavePath());
    ASSERT_GT(holder, 0);
    gate.close();
    form->BConnectClick();
    ASSERT_TRUE(form->Term->checking());
    gate.release();
    ASSERT_TRUE(waitFor([&] { return !form->Term->checking(); }));
    EXPECT_FALSE(form->Term->isOpen());
    EXPECT_EQ(form->statusMessage().toStdString(), "Error Opening Port Check Settings: COM1 is " +
                                                       pty.slavePath() + " - " +
                                                       sleepHolds(holder));
    stopProcess(holder);
    // A click while checking ends the check: what the look then finds opens nothing.
    gate.close();
    form->BConnectClick();
    ASSERT_TRUE(form->Term->checking());
    form->BConnectClick();
    EXPECT_FALSE(form->Term->checking());
    EXPECT_EQ(form->statusMessage(), "Port Closed");
    gate.release();
    QTest::qWait(300);
    EXPECT_FALSE(form->Term->isOpen());
    EXPECT_EQ(form->statusMessage(), "Port Closed");
}

// What opens the terminal's port by itself (Send Hex, a typed key, a paste, Send File) waits
// for a look for holders that outlasts the window's own 200 ms wait for it, then goes out in
// the order given; a look that refuses the port, or a click that ends it, says so.
TEST_F(HeldPortTest, WhatOpensThePortWaitsForALongLookThenGoesOutOrIsSaidNotSent) {
    const std::string checking =
        "Checking that no other program holds COM1 (" + pty.slavePath() + ")...";
    auto sendHex = [&](const char* text) {
        form->SendHexClick();
        for (auto* d : form->findChildren<SendHexDialog*>())
            if (d->isVisible()) {
                d->sequenceBox()->setEditText(text);
                d->accept();
            }
    };
    auto history = [&] {
        EXPECT_TRUE(settingsWritten(*form)); // the history is stored off the window's thread
        return IniFile(iniPath()).readString("TERMINAL", "SendHexHistory", "-");
    };
    QFile file(dir.filePath("fg.txt"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("fg");
    file.close();
    form->filePicker = [&](const QString&, bool) { return file.fileName(); };
    QApplication::clipboard()->setText("de");

    LookGate gate(200);
    sendHex("41 42");
    EXPECT_TRUE(form->Term->checking());
    EXPECT_EQ(form->statusMessage().toStdString(), checking);
    QTest::keyClick(form->trm.RichEdit1, Qt::Key_C, Qt::NoModifier);
    QTest::keyClick(form->trm.RichEdit1, Qt::Key_V, Qt::ControlModifier);
    form->SendFileClick();
    EXPECT_EQ(pty.readAvailable(50), "");
    EXPECT_EQ(history(), "-");
    gate.release();
    // The open's own event, then everything that waited for it.
    ASSERT_TRUE(waitFor([&] { return !form->Term->checking(); }));
    EXPECT_TRUE(form->Term->isOpen()) << form->statusMessage().toStdString();
    std::string got;
    EXPECT_TRUE(waitFor([&] {
        got += pty.readAvailable(0);
        return got.size() >= 7;
    }));
    EXPECT_EQ(got, "ABcdefg");
    EXPECT_EQ(history(), "41 42");
    ASSERT_TRUE(waitFor([&] { return !form->Term->sendingFile(); }));
    EXPECT_EQ(form->statusMessage(), "Sent fg.txt: 2 bytes");

    // A holder found by the long look: nothing goes out, the bar says why, the history stays.
    form->BConnectClick();
    const pid_t holder = spawnSleeper(pty.slavePath());
    ASSERT_GT(holder, 0);
    gate.close();
    sendHex("43");
    QTest::keyClick(form->trm.RichEdit1, Qt::Key_X, Qt::NoModifier);
    EXPECT_EQ(form->statusMessage().toStdString(), checking);
    gate.release();
    ASSERT_TRUE(waitFor([&] { return !form->Term->checking(); }));
    EXPECT_FALSE(form->Term->isOpen());
    EXPECT_EQ(form->statusMessage().toStdString(), "Error Opening Port Check Settings: COM1 is " +
                                                       pty.slavePath() + " - " +
                                                       sleepHolds(holder));
    stopProcess(holder);
    EXPECT_EQ(history(), "41 42");
    EXPECT_EQ(pty.readAvailable(50), "");

    // Connect clicked while checking ends the check and what waited for it, in words.
    gate.close();
    sendHex("44");
    ASSERT_TRUE(form->Term->checking());
    form->BConnectClick();
    EXPECT_FALSE(form->Term->checking());
    EXPECT_EQ(form->statusMessage(), "Port Closed - what waited for the port was not sent");
    gate.release();
    EXPECT_EQ(pty.readAvailable(100), "");
    EXPECT_EQ(history(), "41 42");
}

// The wizard's upload opens its port as the terminal does: a long look leaves the window
// answering, says it is checking, and the upload starts when the look ends.
TEST_F(HeldPortTest, ALongLookLeavesTheWizardsUploadResponsiveAndItSendsWhenTheLookEnds) {
    setWizardDefaults(*form);
    const std::string checking =
        "Checking that no other program holds COM1 (" + pty.slavePath() + ")...";

    LookGate gate;
    form->SendConfigClick();
    EXPECT_FALSE(form->Timer1->isActive());
    EXPECT_EQ(form->statusMessage().toStdString(), checking);
    // A second click while checking starts no second look, and no second upload.
    QTest::qWait(50);
    form->SendConfigClick();
    EXPECT_TRUE(waitFor([&] {
        const std::lock_guard<std::mutex> guard(gate.mutex);
        return gate.waiting == 1;
    })) << "one look, held up";
    QTest::qWait(50);
    EXPECT_EQ(gate.waiting, 1);
    EXPECT_EQ(form->statusMessage().toStdString(), checking);
    EXPECT_EQ(pty.readAvailable(20), "");
    gate.release();
    ASSERT_TRUE(waitFor([&] { return form->Timer1->isActive(); }))
        << form->statusMessage().toStdString();
    EXPECT_EQ(form->statusMessage(), "Sending Setup Parameters, Please Wait!!");
    ASSERT_TRUE(waitFor([&] { return !form->Timer1->isActive(); }));
    EXPECT_EQ(form->statusMessage(), "Press \"Send Configuration\" to transmit setup parameters.");
    EXPECT_EQ(pty.readAvailable(100), "\r22N0064*0E\r4N");

    // A holder found by a long look: nothing is sent, and the bar says by whom.
    const pid_t holder = spawnSleeper(pty.slavePath());
    ASSERT_GT(holder, 0);
    gate.close();
    form->SendConfigClick();
    EXPECT_EQ(form->statusMessage().toStdString(), checking);
    gate.release();
    ASSERT_TRUE(waitFor([&] { return form->statusMessage().toStdString() != checking; }));
    EXPECT_FALSE(form->Timer1->isActive());
    EXPECT_EQ(form->statusMessage().toStdString(), "Error opening communications port: COM1 is " +
                                                       pty.slavePath() + " - " +
                                                       sleepHolds(holder));
    stopProcess(holder);

    // The window closed while checking: the look's end finds no window, and nothing is sent.
    gate.close();
    form->SendConfigClick();
    EXPECT_EQ(form->statusMessage().toStdString(), checking);
    form->close();
    form.reset();
    gate.release();
    QTest::qWait(300);
    EXPECT_EQ(pty.readAvailable(20), "");
}

// A port test's command waits for a long look the same way; its radio stays selected only
// when the command went out.
TEST_F(HeldPortTest, ALongLookHoldsAPortTestsCommandUntilItEnds) {
    const std::string checking =
        "Checking that no other program holds COM1 (" + pty.slavePath() + ")...";
    LookGate gate;
    form->wiz.MERIDANTP2->click();
    EXPECT_TRUE(form->wiz.MERIDANTP2->isChecked());
    EXPECT_EQ(form->statusMessage().toStdString(), checking);
    // Another command while checking is refused, and its radio does not stay.
    form->wiz.MERIDANTP4->click();
    EXPECT_FALSE(form->wiz.MERIDANTP4->isChecked());
    EXPECT_TRUE(form->wiz.MERIDANTP2->isChecked());
    EXPECT_EQ(pty.readAvailable(20), "");
    gate.release();
    ASSERT_TRUE(waitFor([&] { return form->statusMessage().toStdString() != checking; }));
    EXPECT_EQ(pty.readAvailable(50), "*02 ");
    EXPECT_TRUE(form->wiz.MERIDANTP2->isChecked());
    EXPECT_EQ(form->SelectedTestPort, 2);

    // A holder found by a long look: nothing goes out and the selection returns.
    const pid_t holder = spawnSleeper(pty.slavePath());
    ASSERT_GT(holder, 0);
    gate.close();
    form->wiz.MERIDANTP5->click();
    EXPECT_TRUE(form->wiz.MERIDANTP5->isChecked());
    gate.release();
    ASSERT_TRUE(waitFor([&] { return form->statusMessage().toStdString() != checking; }));
    EXPECT_EQ(form->statusMessage().toStdString(), "Error opening communications port: COM1 is " +
                                                       pty.slavePath() + " - " +
                                                       sleepHolds(holder));
    EXPECT_FALSE(form->wiz.MERIDANTP5->isChecked());
    EXPECT_TRUE(form->wiz.MERIDANTP2->isChecked());
    EXPECT_EQ(form->SelectedTestPort, 2);
    EXPECT_EQ(pty.readAvailable(20), "");
    stopProcess(holder);
}

TEST_F(HeldPortTest, ADeviceBackButHeldSaysSoAndByWhom) {
    const QString link = dir.filePath("ttyUSB-link");
    ASSERT_EQ(::symlink(pty.slavePath().c_str(), link.toLocal8Bit().constData()), 0);
    form->ComCtrl1.setPortMap({{"COM1", link.toStdString()}});
    form->BConnectClick();
    ASSERT_TRUE(openFinished(*form));
    ASSERT_TRUE(form->Term->isOpen());
    ::unlink(link.toLocal8Bit().constData());
    pty.closeMaster();
    pty.dropSlave();
    ASSERT_TRUE(waitFor([&] { return !form->Term->isOpen(); }));

    // It comes back, but another program opened it first.
    PtyPair second;
    ASSERT_TRUE(second.ok());
    const pid_t holder = spawnSleeper(second.slavePath());
    ASSERT_GT(holder, 0);
    ASSERT_EQ(::symlink(second.slavePath().c_str(), link.toLocal8Bit().constData()), 0);
    const QString held =
        QString::fromStdString("Port Closed - device lost - the device is back but " +
                               sleepHolds(holder) + "; waiting until it is free");
    EXPECT_TRUE(waitFor([&] { return form->statusMessage() == held; }, 60000))
        << form->statusMessage().toStdString();
    EXPECT_TRUE(form->Term->waiting());
    stopProcess(holder);
    ASSERT_TRUE(waitFor([&] { return form->Term->isOpen(); }, 60000));
    EXPECT_EQ(form->statusMessage(), "Port Open - COM1,9600,N,8,1");
}

TEST_F(HeldPortTest, ThePortChosenOnTheWizardIsTheOneTheTerminalNames) {
    form->wiz.Port2->setChecked(true); // COM3
    EXPECT_EQ(form->statusPanel(0), "COM3");
    EXPECT_EQ(form->com.ComboPort->currentText(), "COM3");
    form->BConnectClick();
    ASSERT_TRUE(openFinished(*form));
    ASSERT_TRUE(form->Term->isOpen()) << form->statusMessage().toStdString();
    EXPECT_EQ(form->statusMessage(), "Port Open - COM3,9600,N,8,1");
    EXPECT_EQ(form->ComCtrl1.getPortName(), "COM3");
    form->sendTerminalBytes("k");
    EXPECT_EQ(com(3).readAvailable(100), "k");
    EXPECT_EQ(com(1).readAvailable(50), "");
    // The terminal's own port box chooses last: the bar and the next open follow it.
    form->BConnectClick();
    form->COMClick(1);
    EXPECT_EQ(form->statusPanel(0), "COM2");
    form->BConnectClick();
    ASSERT_TRUE(openFinished(*form));
    EXPECT_EQ(form->statusMessage(), "Port Open - COM2,9600,N,8,1");
}

TEST(HeldPortCli, RefusesAPortAPlainProgramHoldsAndExitsNonZero) {
    PtyPair pty;
    ASSERT_TRUE(pty.ok());
    pty.dropSlave(); // a device held open here would be refused as in use
    const pid_t holder = spawnSleeper(pty.slavePath());
    ASSERT_GT(holder, 0);
    const RunResult r = runCli(
        {"test", "--device", pty.slavePath(), "--model", "QUORDA", "--addr", "05", "--port", "3"});
    stopProcess(holder);
    EXPECT_NE(r.status, 0);
    EXPECT_NE(r.err.find(sleepHolds(holder)), std::string::npos) << r.err;
    EXPECT_EQ(pty.readAvailable(100), "") << "nothing was sent";
}

// A mark for exclusive use left on a pty by a program that ended, with nobody holding the line:
// the terminal and talvorin-cli clear it where they may (as root), say so, and use the line.
const std::string kMarkClearedWords =
    "marked for exclusive use by a program that has ended; nobody held it, so the mark was "
    "cleared";

TEST_F(HeldPortTest, TheTerminalClearsAMarkForExclusiveUseThatNobodyHolds) {
    pty.dropSlave(); // only the master side is held here
    ASSERT_TRUE(markExclusiveAndEnd(pty.slavePath()));
    form->BConnectClick();
    ASSERT_TRUE(waitFor([&] { return !form->Term->checking(); }));
    if (::geteuid() != 0) {
        EXPECT_FALSE(form->Term->isOpen());
        EXPECT_NE(form->statusMessage().indexOf("marked for exclusive use by a program that has "
                                                "ended"),
                  -1)
            << form->statusMessage().toStdString();
        GTEST_SKIP() << "run as a plain user: only root may clear the mark";
    }
    ASSERT_TRUE(form->Term->isOpen()) << form->statusMessage().toStdString();
    EXPECT_EQ(form->statusMessage().toStdString(),
              "Port Open - COM1,9600,N,8,1 - it was " + kMarkClearedWords);
    QTest::keyClick(form->trm.RichEdit1, Qt::Key_K);
    EXPECT_EQ(pty.readAvailable(100), "k");
}

TEST(HeldPortCli, AMarkForExclusiveUseThatNobodyHoldsIsClearedAndSaidSo) {
    PtyPair pty;
    ASSERT_TRUE(pty.ok());
    pty.dropSlave();
    ASSERT_TRUE(markExclusiveAndEnd(pty.slavePath()));
    const RunResult r = runCli({"test", "--device", pty.slavePath(), "--model", "QUORDA", "--addr",
                                "05", "--port", "3", "--attention-hex", "2A"});
    if (::geteuid() != 0) {
        EXPECT_NE(r.status, 0);
        EXPECT_NE(r.err.find("marked for exclusive use by a program that has ended"),
                  std::string::npos)
            << r.err;
        EXPECT_EQ(pty.readAvailable(100), "");
        GTEST_SKIP() << "run as a plain user: only root may clear the mark";
    }
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.err.find("talvorin-cli: note: " + pty.slavePath() + " was " + kMarkClearedWords),
              std::string::npos)
        << r.err;
    EXPECT_EQ(pty.readAvailable(200), "*16 ");
}

} // namespace
