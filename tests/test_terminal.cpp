// SPDX-License-Identifier: GPL-3.0-or-later
// The terminal on a real pty: connection, typed and received traffic, paste, a pulled device,
// the line settings page, the colour and font dialogs, the status-bar menus and the keyboard's
// ways to them.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFrame>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>

#include "app/widget_statusbar.h"
#include "formfixture.h"
#include "ptypair.h"
#include "terminal/widget_configuredunits.h"
#include "terminal/widget_portmapdialog.h"
#include "terminal/widget_terminalview.h"
#include "waitfor.h"

namespace {

const QColor kGreen(0, 128, 0);
const QColor kRed(255, 0, 0);

class TerminalTest : public PtyFormTest {
protected:
    TerminalView* view() { return form->trm.RichEdit1; }
    QString shown() { return view()->toPlainText(); }
    // The key as stored, once the window's writes asked so far are done.
    QString ini(const QString& key) {
        EXPECT_TRUE(settingsWritten(*form));
        return IniFile(iniPath()).readString("MERIDANT", key, "");
    }
    void key(int k, const QString& text, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QKeyEvent press(QEvent::KeyPress, k, mods, text);
        QApplication::sendEvent(view(), &press);
        EXPECT_TRUE(openFinished(*form)); // a key that connects goes out once the port is open
    }
    // Text colour of the character at `pos` of the view.
    QColor colourAt(int pos) {
        form->applyTerminalLook();
        const terminal::TermBuffer& b = view()->lines();
        const std::int64_t n = b.lineAtOffset(pos);
        return view()->colorOf(
            b.line(n).directionAt(static_cast<std::size_t>(pos - b.offsetOf(n, 0))));
    }
    void connectTerminal() {
        form->BConnectClick();
        EXPECT_TRUE(openFinished(*form));
        ASSERT_TRUE(form->Term->isOpen()) << form->statusMessage().toStdString();
    }
    void showActive() {
        form->show();
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }
    QWidget* focus() const { return QApplication::focusWidget(); }
};

// Runs `press`, which may open `menu` in a nested loop, and returns whether the menu showed;
// `inMenu` acts in the open menu, else it is closed.
bool menuOpens(QMenu* menu, const std::function<void()>& press,
               const std::function<void()>& inMenu = {}) {
    bool shown = false;
    QTimer look;
    look.setSingleShot(true);
    QObject::connect(&look, &QTimer::timeout, [&] {
        shown = menu->isVisible();
        if (shown && inMenu)
            inMenu();
        else
            menu->close();
    });
    look.start(100);
    press();
    while (look.isActive())
        QTest::qWait(20);
    return shown;
}

TEST_F(TerminalTest, ConnectShowsTheBoxesAndDisconnectCloses) {
    form->com.ComboPort->setEditText("COM2");
    form->ComboPortChange();
    form->com.ComboBaud->setEditText("19200");
    form->ComboBaudChange();
    form->BConnectClick();
    EXPECT_TRUE(openFinished(*form));
    EXPECT_TRUE(form->Term->isOpen());
    EXPECT_EQ(form->statusMessage(), "Port Open - COM2,19200,N,8,1");
    EXPECT_EQ(form->trm.BConnect->text(), "Close Connection");
    EXPECT_EQ(form->ComCtrl1.getCOMport(), 1);
    EXPECT_EQ(form->ComCtrl1.getBaud(), 6);

    form->BConnectClick();
    EXPECT_TRUE(openFinished(*form));
    EXPECT_FALSE(form->Term->isOpen());
    EXPECT_FALSE(form->ComCtrl1.comStatus());
    EXPECT_EQ(form->trm.BConnect->text(), "Connect");
    EXPECT_EQ(form->statusMessage(), "Port Closed");
}

TEST_F(TerminalTest, MissingPortGivesErrorAndKeepsCaption) {
    form->ComCtrl1.setPortMap({{"COM1", dir.filePath("no-such-tty").toStdString()}});
    const QString failed = "Error Opening Port Check Settings: COM1 is " +
                           dir.filePath("no-such-tty") + " - no such device";
    form->BConnectClick();
    EXPECT_TRUE(openFinished(*form));
    EXPECT_FALSE(form->Term->isOpen());
    EXPECT_EQ(form->statusMessage(), failed);
    EXPECT_EQ(form->trm.BConnect->text(), "Connect");
    // A typed key tries again.
    key(Qt::Key_A, "a");
    EXPECT_FALSE(form->Term->isOpen());
    EXPECT_EQ(form->statusMessage(), failed);
}

TEST_F(TerminalTest, TypedKeysGoOutOneByteEachAndEchoInTransmitColour) {
    ASSERT_FALSE(form->Term->isOpen());
    key(Qt::Key_X, "x"); // connects first, then sends this very character
    EXPECT_TRUE(form->Term->isOpen());
    key(Qt::Key_Return, "\r");
    key(Qt::Key_C, QString(QChar(3)), Qt::ControlModifier); // Ctrl+C: nothing goes out
    key(Qt::Key_Backspace, "\b");
    key(Qt::Key_Left, QString()); // no character: not sent
    key(Qt::Key_Delete, "\x7f");  // never sent
    EXPECT_EQ(pty.readAvailable(100), std::string("x\r\b"));
    key(Qt::Key_Y, "y");
    EXPECT_EQ(pty.readAvailable(100), "y");
    // The echo: x, Enter's line end taken back by Backspace, then y.
    ASSERT_EQ(shown(), "xy");
    EXPECT_EQ(colourAt(1), kRed);
}

TEST_F(TerminalTest, PasteSendsFirst65535InOrderWhileTheWindowRuns) {
    QString text;
    for (int i = 0; i < 70000; ++i)
        text += QChar('0' + i % 43);
    QApplication::clipboard()->setText(text);
    connectTerminal();
    key(Qt::Key_V, QString(QChar(22)), Qt::ControlModifier);
    EXPECT_TRUE(form->Term->queueBusy()) << "the paste goes out in the background";
    std::string got;
    QElapsedTimer t;
    t.start();
    while (got.size() < 65535 && t.elapsed() < 20000) {
        got += pty.readAvailable(0);
        QTest::qWait(2);
    }
    got += pty.readAvailable(200);
    EXPECT_EQ(got, text.left(65535).toStdString());
    EXPECT_EQ(got.find('\x16'), std::string::npos);
    // The view shows what was sent, once.
    EXPECT_EQ(shown(), text.left(65535));
    EXPECT_EQ(colourAt(0), kRed);
}

TEST_F(TerminalTest, InputMethodTextGoesOutLikeTypedKeys) {
    connectTerminal();
    // A dead key or Compose gives é; a character beyond Latin-1 goes out as "?".
    for (char16_t c : {char16_t(0xE9), char16_t(0x20AC)}) {
        QInputMethodEvent composed;
        composed.setCommitString(QString(QChar(c)));
        QApplication::sendEvent(view(), &composed);
    }
    EXPECT_EQ(pty.readAvailable(100), "\xE9?");
    EXPECT_EQ(shown(), QString(QChar(0xE9)) + "?");
    EXPECT_EQ(colourAt(0), kRed);
}

TEST_F(TerminalTest, MiddleClickSendsTheSelectionAsAPasteAndShowsWhatWasSent) {
    form->primarySelection = [] { return QString("sel") + QChar(0x20AC); };
    connectTerminal();
    QTest::mouseClick(view(), Qt::MiddleButton);
    EXPECT_EQ(pty.readAvailable(200), "sel?");
    EXPECT_EQ(shown(), "sel?");
    EXPECT_EQ(colourAt(0), kRed);
}

TEST_F(TerminalTest, EchoShowsWhatWasSentForCharactersBeyondLatin1) {
    connectTerminal();
    key(Qt::Key_unknown, QString(QChar(0x20AC)));
    EXPECT_EQ(pty.readAvailable(100), "?");
    QApplication::clipboard()->setText(QString("a") + QChar(0x3A9) + "b");
    key(Qt::Key_V, QString(QChar(22)), Qt::ControlModifier);
    EXPECT_EQ(pty.readAvailable(200), "a?b");
    EXPECT_EQ(shown(), "?a?b");
}

TEST_F(TerminalTest, DisconnectDropsTheRestOfAPaste) {
    QApplication::clipboard()->setText(QString(60000, 'p'));
    connectTerminal();
    // The master side is not read: the pty fills up and the paste waits for room.
    key(Qt::Key_V, QString(QChar(22)), Qt::ControlModifier);
    ASSERT_TRUE(waitFor([&] { return !form->ComCtrl1.comTxReady(); }));
    ASSERT_TRUE(form->Term->queueBusy()) << "the rest of the paste waits for the line";
    form->SetTerminalConnection(false);
    EXPECT_FALSE(form->Term->queueBusy());
    // Connected again, a key goes out alone: nothing of the paste follows it.
    pty.readAvailable(100); // what went out before the disconnect
    connectTerminal();
    key(Qt::Key_K, "k");
    EXPECT_EQ(pty.readAvailable(100), "k");
}

TEST_F(TerminalTest, ReceivedTextDropsCrInReceiveColour) {
    connectTerminal();
    pty.write("AB\r\nC");
    ASSERT_TRUE(waitFor([&] { return shown() == "AB\nC"; })) << shown().toStdString();
    for (int pos : {0, 1, 3})
        EXPECT_EQ(colourAt(pos), kGreen) << pos;
    // What is typed next shows in the transmit colour.
    key(Qt::Key_Z, "z");
    EXPECT_EQ(shown(), "AB\nCz");
    EXPECT_EQ(colourAt(4), kRed);
}

TEST_F(TerminalTest, NulIsDroppedWithoutHoldingBackWhatFollows) {
    connectTerminal();
    pty.write(std::string("A\0B", 3));
    EXPECT_TRUE(waitFor([&] { return shown() == "AB"; }, 1000)) << shown().toStdString();
}

TEST_F(TerminalTest, EchoOffStillSendsAndShowsReceived) {
    form->com.CheckBox2->setChecked(false);
    key(Qt::Key_Q, "q");
    EXPECT_TRUE(form->Term->isOpen());
    EXPECT_EQ(pty.readAvailable(100), "q");
    EXPECT_EQ(shown(), "");
    pty.write("r");
    EXPECT_TRUE(waitFor([&] { return shown() == "r"; }));
    form->com.CheckBox2->setChecked(true);
    key(Qt::Key_S, "s");
    EXPECT_EQ(shown(), "rs");
}

TEST_F(TerminalTest, PulledDeviceDisconnectsOnceAndConnectTriesAgain) {
    connectTerminal();
    pty.write("last");
    ASSERT_TRUE(waitFor([&] { return shown() == "last"; }));
    pty.closeMaster();
    pty.dropSlave();
    ASSERT_TRUE(waitFor([&] { return !form->Term->isOpen(); }));
    EXPECT_EQ(form->statusMessage(),
              "Port Closed - device lost - waiting for the device to return");
    EXPECT_EQ(form->trm.BConnect->text(), "Connect");
    EXPECT_FALSE(form->ComCtrl1.comStatus());
    form->TermActions.reconnect->trigger(); // no waiting: the message stays as it is
    EXPECT_FALSE(form->Term->waiting());
    QTest::qWait(100); // ticks go on quietly
    EXPECT_EQ(form->statusMessage(), "Port Closed - device lost");
    // The pulled pty's number may already belong to another process's new pty: point the
    // port at a device that stays missing.
    form->ComCtrl1.setPortMap({{"COM1", dir.filePath("pulled").toStdString()}});
    form->BConnectClick();
    EXPECT_TRUE(openFinished(*form));
    EXPECT_EQ(form->statusMessage(), "Error Opening Port Check Settings: COM1 is " +
                                         dir.filePath("pulled") + " - no such device");
    EXPECT_TRUE(errors.isEmpty());
}

TEST_F(TerminalTest, BoxesFollowEveryKeystrokeAndSaveAtOnce) {
    struct Case {
        const char* box;
        QString typed;
        const char* iniKey;
        int expected; // -1: the code stays as it was
    };
    const Case cases[] = {
        {"ComboPort", "COM3", "TPORT", 2},   {"ComboPort", "com3", "TPORT", -1},
        {"ComboBaud", "19200", "TBAUD", 6},  {"ComboBaud", "1920", "TBAUD", -1},
        {"ComboBaud", "600", "TBAUD", 12},   {"ComboData", "7", "TDataBits", 0},
        {"ComboData", "9", "TDataBits", 1},  {"ComboStop", "2", "TStopBits", 1},
        {"ComboStop", "3", "TStopBits", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.box) + " " + c.typed.toStdString());
        auto* box = form->PSetCom->findChild<QComboBox*>(c.box);
        ASSERT_TRUE(box);
        std::uint8_t* field = box == form->com.ComboPort   ? &form->LineSettings.port
                              : box == form->com.ComboBaud ? &form->LineSettings.baud
                              : box == form->com.ComboData ? &form->LineSettings.dataBits
                                                           : &form->LineSettings.stopBits;
        *field = 5;               // an odd value, so that "unchanged" shows
        box->lineEdit()->clear(); // from code: no change event
        EXPECT_EQ(*field, 5);
        connectTerminal();
        QTest::keyClicks(box->lineEdit(), c.typed);
        EXPECT_EQ(*field, c.expected < 0 ? 5 : c.expected);
        EXPECT_EQ(ini(c.iniKey), c.typed);
        EXPECT_FALSE(form->Term->isOpen());
        EXPECT_EQ(form->statusMessage(), "Port Closed");
        const int panel = box == form->com.ComboPort ? 0 : box == form->com.ComboBaud ? 1 : -1;
        if (panel >= 0) {
            EXPECT_EQ(form->statusPanel(panel), c.typed);
        }
    }
}

TEST_F(TerminalTest, PickFromListChangesAndTextFromCodeDoesNot) {
    form->com.ComboBaud->setEditText("300"); // as start-up sets it
    EXPECT_EQ(form->LineSettings.baud, 4);
    connectTerminal();
    form->com.ComboBaud->setCurrentIndex(12);
    emit form->com.ComboBaud->textActivated("230400");
    EXPECT_EQ(form->LineSettings.baud, 11);
    EXPECT_EQ(form->statusPanel(1), "230400");
    EXPECT_EQ(ini("TBAUD"), "230400");
    EXPECT_FALSE(form->Term->isOpen());
}

TEST_F(TerminalTest, SwatchesShareOneColourDialogAndSaveEvenOnCancel) {
    std::vector<QColor> starts;
    std::optional<QColor> answer = QColor(0, 0, 255);
    form->colorPicker = [&](const QColor& initial) {
        starts.push_back(initial);
        return answer;
    };
    QTest::mouseClick(form->com.Shape2, Qt::LeftButton);
    EXPECT_EQ(form->swatchColor(form->com.Shape2), QColor(0, 0, 255));
    EXPECT_EQ(ini("RxColor"), "16711680"); // 0x00BBGGRR
    answer = std::nullopt;
    QTest::mouseClick(form->com.Shape1, Qt::RightButton);
    EXPECT_EQ(form->swatchColor(form->com.Shape1), kGreen);
    EXPECT_EQ(ini("TxColor"), "32768");
    ASSERT_EQ(starts.size(), 2u);
    EXPECT_EQ(starts[0], QColor(Qt::black));
    EXPECT_EQ(starts[1], QColor(0, 0, 255)); // the colour last confirmed, not the swatch's

    // Without a mouse: Tab from "Local Echo" reaches the transmit swatch, then the receive
    // one; Space or Enter on a swatch opens the dialog.
    showActive();
    form->TabControl1->setCurrentIndex(2);
    answer = QColor(255, 255, 0);
    form->com.CheckBox2->setFocus();
    QTest::keyClick(focus(), Qt::Key_Tab);
    ASSERT_EQ(focus(), form->com.Shape2);
    QTest::keyClick(focus(), Qt::Key_Space);
    EXPECT_EQ(form->swatchColor(form->com.Shape2), QColor(255, 255, 0));
    EXPECT_EQ(ini("RxColor"), "65535");
    QTest::keyClick(focus(), Qt::Key_Tab);
    ASSERT_EQ(focus(), form->com.Shape1);
    QTest::keyClick(focus(), Qt::Key_Return);
    EXPECT_EQ(form->swatchColor(form->com.Shape1), QColor(255, 255, 0));
    EXPECT_EQ(ini("TxColor"), "65535");
    EXPECT_EQ(starts.size(), 4u);
}

TEST_F(TerminalTest, FontCancelChangesNothingAndConfirmSavesFourKeys) {
    const QFont before = form->TermFont;
    QFont offered;
    std::optional<QFont> answer;
    form->fontPicker = [&](const QFont& initial) {
        offered = initial;
        return answer;
    };
    form->trm.BFontSet->click();
    EXPECT_FALSE(offered.bold()); // the view's own font without style
    EXPECT_EQ(form->TermFont, before);
    EXPECT_EQ(ini("TermFont"), "");

    QFont chosen("DejaVu Sans Mono", 14);
    chosen.setBold(true);
    answer = chosen;
    form->trm.BFontSet->click();
    EXPECT_EQ(form->TermFont, chosen);
    EXPECT_EQ(ini("TermFont"), "DejaVu Sans Mono");
    EXPECT_EQ(ini("TermSize"), "14");
    EXPECT_EQ(ini("FontBold"), "1");
    EXPECT_FALSE(ini("TermColor").isEmpty());
}

TEST_F(TerminalTest, MenusTakeTheTagAndActLikeTheBoxes) {
    connectTerminal();
    QAction* com5 = form->PORTPOP->findChild<QAction*>("COM51");
    ASSERT_TRUE(com5);
    com5->trigger();
    EXPECT_EQ(form->statusPanel(0), "COM5");
    EXPECT_EQ(form->com.ComboPort->currentText(), "COM5");
    EXPECT_EQ(form->LineSettings.port, 4);
    EXPECT_EQ(form->statusMessage(), "Port Closed");
    EXPECT_EQ(ini("TPORT"), "COM5");

    const std::pair<const char*, int> bauds[] = {{"N2304001", 11}, {"N6001", 12}, {"N3001", 0}};
    for (auto [name, code] : bauds) {
        QAction* a = form->BAUDPOP->findChild<QAction*>(name);
        ASSERT_TRUE(a) << name;
        a->trigger();
        EXPECT_EQ(form->LineSettings.baud, code) << name;
        EXPECT_EQ(form->com.ComboBaud->currentText(), a->text());
        EXPECT_EQ(form->statusPanel(1), a->text());
        EXPECT_EQ(ini("TBAUD"), a->text());
    }
    // The tag decides, not the caption.
    form->BAUDPOP->findChild<QAction*>("N96001")->setText("renamed");
    form->BAUDPOP->findChild<QAction*>("N96001")->trigger();
    EXPECT_EQ(form->statusPanel(1), "9600");
}

TEST_F(TerminalTest, StatusBarPanelsOpenTheirMenus) {
    form->show();
    const int y = 5;
    form->SB1MouseDown(Qt::LeftButton, 40, y);
    EXPECT_FALSE(form->PORTPOP->isVisible());
    EXPECT_FALSE(form->BAUDPOP->isVisible());
    form->SB1MouseDown(Qt::RightButton, 20, y);
    EXPECT_TRUE(form->PORTPOP->isVisible());
    form->PORTPOP->hide();
    form->SB1MouseDown(Qt::LeftButton, 60, y);
    EXPECT_TRUE(form->BAUDPOP->isVisible());
    form->BAUDPOP->hide();
    form->SB1MouseDown(Qt::LeftButton, 200, y);
    EXPECT_FALSE(form->PORTPOP->isVisible() || form->BAUDPOP->isVisible());

    form->SB1MouseUp(Qt::LeftButton, 20, y);
    EXPECT_EQ(form->statusMessage(), "port");
    form->SB1MouseUp(Qt::LeftButton, 60, y);
    EXPECT_EQ(form->statusMessage(), "baud");
    form->SB1MouseUp(Qt::LeftButton, 87, y);
    EXPECT_EQ(form->statusMessage(), "baud");
}

TEST_F(TerminalTest, FailedSizeSaveIsReportedOnce) {
    form->TerminalSizeChanged = true;
    // A folder in the settings file's place: it can never be written.
    ASSERT_TRUE(QFile::remove(iniPath()));
    ASSERT_TRUE(QDir().mkdir(iniPath()));
    form->TermTimer->start();
    ASSERT_TRUE(waitFor([&] { return !form->TerminalSizeChanged; }, 10000));
    ASSERT_TRUE(settingsWritten(*form));
    EXPECT_EQ(errors.size(), 1);
    // A later save with nothing changed writes nothing and reports nothing again.
    form->TermTimer->start();
    ASSERT_TRUE(waitFor([&] { return !form->TermTimer->isActive(); }, 10000));
    ASSERT_TRUE(settingsWritten(*form));
    EXPECT_EQ(errors.size(), 1);
}

// The port and baud panels are buttons after the page's controls in the Tab order; Space, Enter
// and Alt+Down open their menus, and a choice made with the keys acts as a click does.
TEST_F(TerminalTest, StatusBarPanelsAreReachedAndOpenedByKeys) {
    showActive();
    TStatusBarButton* port = form->SB1->panelButton(0);
    TStatusBarButton* baud = form->SB1->panelButton(1);
    ASSERT_TRUE(port && baud);
    EXPECT_EQ(port->geometry(), form->SB1->panelRect(0));
    EXPECT_EQ(baud->geometry(), form->SB1->panelRect(1));
    EXPECT_EQ(port->text(), form->statusPanel(0));
    // The mouse still reaches the bar, which opens the menu at the pointer.
    EXPECT_EQ(form->SB1->childAt(form->SB1->panelRect(0).center()), nullptr);

    for (int page : {0, 3}) {
        form->TabControl1->setCurrentIndex(page);
        form->TabControl1->setFocus();
        QTest::keyClick(focus(), Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_EQ(focus(), baud) << page;
        QTest::keyClick(focus(), Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_EQ(focus(), port) << page;
        QTest::keyClick(focus(), Qt::Key_Tab);
        QTest::keyClick(focus(), Qt::Key_Tab);
        EXPECT_EQ(focus(), form->TabControl1) << page;
    }

    const std::pair<Qt::Key, Qt::KeyboardModifiers> opening[] = {
        {Qt::Key_Space, Qt::NoModifier},
        {Qt::Key_Return, Qt::NoModifier},
        {Qt::Key_Enter, Qt::KeypadModifier},
        {Qt::Key_Down, Qt::AltModifier}};
    for (auto [k, mods] : opening) {
        port->setFocus();
        EXPECT_TRUE(menuOpens(form->PORTPOP, [&] { QTest::keyClick(port, k, mods); })) << k;
    }
    port->setFocus();
    EXPECT_FALSE(menuOpens(form->PORTPOP, [&] { QTest::keyClick(port, Qt::Key_Down); }));

    // Down to 19200 and Enter, all in the menu.
    baud->setFocus();
    const bool shown = menuOpens(
        form->BAUDPOP, [&] { QTest::keyClick(baud, Qt::Key_Space); },
        [&] {
            form->BAUDPOP->setActiveAction(form->BAUDPOP->findChild<QAction*>("N144001"));
            QTest::keyClick(form->BAUDPOP, Qt::Key_Down);
            QTest::keyClick(form->BAUDPOP, Qt::Key_Return);
        });
    EXPECT_TRUE(shown);
    EXPECT_EQ(form->statusPanel(1), "19200");
    EXPECT_EQ(baud->text(), "19200");
    EXPECT_EQ(form->com.ComboBaud->currentText(), "19200");
    EXPECT_EQ(ini("TBAUD"), "19200");
    EXPECT_EQ(focus(), baud); // back where the menu was opened
}

// Ctrl+Shift+P and Ctrl+Shift+L open "Map Ports" and "Configured Units" from every page, the
// terminal's view among them, which sends nothing for them.
TEST_F(TerminalTest, MapPortsAndConfiguredUnitsOpenByKeyFromEveryPage) {
    EXPECT_EQ(form->MapPortsItem->shortcut(), QKeySequence("Ctrl+Shift+P"));
    EXPECT_EQ(form->ConfiguredUnitsItem->shortcut(), QKeySequence("Ctrl+Shift+L"));
    for (int page = 0; page < 4; ++page) {
        form->TabControl1->setCurrentIndex(page);
        showActive();
        if (page == 1) {
            connectTerminal();
            view()->setFocus();
        }
        QWidget* from = focus() ? focus() : form.get();
        QTest::keyClick(from, Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier);
        auto* ports = form->findChild<PortMapDialog*>();
        ASSERT_TRUE(ports && ports->isVisible()) << page;
        ports->reject();
        delete ports;
        showActive();
        QTest::keyClick(from, Qt::Key_L, Qt::ControlModifier | Qt::ShiftModifier);
        auto* units = form->findChild<ConfiguredUnitsDialog*>();
        ASSERT_TRUE(units && units->isVisible()) << page;
        units->reject();
        delete units;
        if (page == 1) {
            EXPECT_TRUE(form->Term->isOpen());
            EXPECT_EQ(pty.readAvailable(50), "");
        }
    }
}

// Tab is a byte of the line and keeps the focus in the view; Ctrl+Tab and Ctrl+Shift+Tab
// leave the view and send nothing.
TEST_F(TerminalTest, TabGoesToTheLineAndCtrlTabLeavesTheView) {
    form->TabControl1->setCurrentIndex(1);
    showActive();
    connectTerminal();
    view()->setFocus();
    QTest::keyClick(view(), Qt::Key_Tab);
    EXPECT_EQ(pty.readAvailable(100), "\t");
    EXPECT_EQ(focus(), view());

    QTest::keyClick(view(), Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(focus(), form->trm.BConnect);
    view()->setFocus();
    QTest::keyClick(view(), Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(focus(), form->TabControl1);
    view()->setFocus();
    QTest::keyClick(view(), Qt::Key_Tab, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(focus(), form->TabControl1);
    EXPECT_EQ(pty.readAvailable(50), "");
    EXPECT_TRUE(form->Term->isOpen());
}

// Every control key goes to the line as its byte, ahead of any shortcut of the window, except
// Ctrl+C (copies) and Ctrl+V (pastes); select-all is the view's menu's, not Ctrl+A's.
TEST_F(TerminalTest, ControlKeysGoToTheLineExceptCopyAndPaste) {
    form->TabControl1->setCurrentIndex(1);
    showActive();
    connectTerminal();
    view()->setFocus();
    form->com.CheckBox2->setChecked(true); // echo
    QApplication::clipboard()->setText("pasted");
    const Qt::KeyboardModifiers ctrl = Qt::ControlModifier;
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    } keys[] = {
        {Qt::Key_A, ctrl},
        {Qt::Key_B, ctrl},
        {Qt::Key_C, ctrl},
        {Qt::Key_D, ctrl},
        {Qt::Key_E, ctrl},
        {Qt::Key_F, ctrl},
        {Qt::Key_G, ctrl},
        {Qt::Key_H, ctrl},
        {Qt::Key_I, ctrl},
        {Qt::Key_J, ctrl},
        {Qt::Key_K, ctrl},
        {Qt::Key_L, ctrl},
        {Qt::Key_M, ctrl},
        {Qt::Key_N, ctrl},
        {Qt::Key_O, ctrl},
        {Qt::Key_P, ctrl},
        {Qt::Key_Q, ctrl},
        {Qt::Key_R, ctrl},
        {Qt::Key_S, ctrl},
        {Qt::Key_T, ctrl},
        {Qt::Key_U, ctrl},
        {Qt::Key_V, ctrl},
        {Qt::Key_W, ctrl},
        {Qt::Key_X, ctrl},
        {Qt::Key_Y, ctrl},
        {Qt::Key_Z, ctrl},
        {Qt::Key_A, ctrl | Qt::ShiftModifier},
        {Qt::Key_BracketLeft, ctrl},
        {Qt::Key_Backslash, ctrl},
        {Qt::Key_BracketRight, ctrl},
        {Qt::Key_Space, ctrl},
    };
    for (const auto& k : keys)
        QTest::keyClick(view(), k.key, k.modifiers);
    const std::string expected("\x01\x02"
                               "\x04\x05\x06\x07\x08\x09\x0a\x0b\x0c\x0d\x0e\x0f\x10\x11\x12\x13"
                               "\x14\x15"
                               "pasted"
                               "\x17\x18\x19\x1a\x01\x1b\x1c\x1d\x00",
                               35);
    std::string got;
    EXPECT_TRUE(waitFor([&] {
        got += pty.readAvailable(0);
        return got.size() >= expected.size();
    }));
    got += pty.readAvailable(50);
    EXPECT_EQ(got, expected);
    const auto [from, to] = view()->selection();
    EXPECT_EQ(from, to) << "Ctrl+A selected";
    EXPECT_EQ(focus(), view());

    // Select all from the view's menu.
    EXPECT_TRUE(form->TermActions.selectAll->shortcut().isEmpty());
    form->TermActions.selectAll->trigger();
    EXPECT_EQ(view()->selectedText(), shown());
    EXPECT_FALSE(shown().isEmpty());
}

} // namespace
