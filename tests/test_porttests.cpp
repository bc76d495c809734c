// SPDX-License-Identifier: GPL-3.0-or-later
// Port test commands and automatic port cycling: the command bytes as pure functions, then
// the test boxes of the wizard page sending over a pty.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <limits>
#include <string>
#include <vector>

#include "formfixture.h"
#include "ptypair.h"
#include "test/autocycle.h"
#include "test/testcommands.h"

// After the window: termios defines B0, which is also a wizard control.
#include <termios.h>

namespace {

// The string is built from the array's full length, so a zero byte in a command survives the
// conversion and takes part in the comparison.
std::string bytes(const QByteArray& b) {
    return b.toStdString();
}

TEST(TestCommands, BytesOnTheWire) {
    using namespace testcmd;
    // `want` is a std::string so that it can hold a zero byte. The rows that start with one pass
    // the length 4 as well, because construction from a plain literal would stop at the zero.
    // Their literals are split after \x00 because the hex escape would otherwise swallow the
    // digits that follow.
    struct Case {
        const char* what;
        QByteArray got;
        std::string want;
    };
    // Port arguments count from 0 while the row captions count from 1. The shared rule is address
    // x 4 + port, so address 05, port 3 is 5 x 4 + 2 = 22 = 0x16 and goes out as "*16 ". The
    // MERIDANT rule is address x 8 + port, so address 3, port 6 is 3 x 8 + 5 = 29 = 0x1D.
    const unsigned char star = attentionByte("*");
    // A VORDA disable takes one of two forms. Normally the address digits become "xx". In alt mode
    // the address stays and the attention byte goes up by one: '*' (2A) becomes '+' (2B), and FF
    // wraps to 00. A short address is padded with spaces on the left to keep the command at four
    // bytes. An empty attention field counts as byte 0.
    const std::vector<Case> cases{
        {"address 05, port 3", portSelect(star, *sharedPortValue(5, 2)), "\x2A\x31\x36\x20"},
        {"highest shared address and port", portSelect(star, *sharedPortValue(0x3F, 3)), "*FF "},
        {"digits are upper case", portSelect(star, 0xab), "*AB "},
        {"MERIDANT address 0 port 1", portSelect(star, meridantPortValue(0, 0)), "*00 "},
        {"MERIDANT address 3 port 6", portSelect(star, meridantPortValue(3, 5)), "*1D "},
        {"MERIDANT address 7 port 8", portSelect(star, meridantPortValue(7, 7)), "*3F "},
        {"all off", allOff(star), "*"},
        {"VORDA enable", vordaCommand(star, "0F", true, false), "\x2A\x30\x46\x20"},
        {"VORDA disable", vordaCommand(star, "0F", false, false), "\x2A\x78\x78\x20"},
        {"VORDA disable, alt mode", vordaCommand(star, "0F", false, true), "\x2B\x30\x46\x20"},
        {"VORDA enable, alt mode", vordaCommand(star, "0F", true, true), "*0F "},
        {"one-character address", vordaCommand(star, "5", true, false), "* 5 "},
        {"empty address", vordaCommand(star, "", true, false), "*   "},
        {"attention FF, alt-mode disable", vordaCommand(0xFF, "0F", false, true),
         std::string("\x00"
                     "0F ",
                     4)},
        {"empty attention field", portSelect(attentionByte(""), 1),
         std::string("\x00"
                     "01 ",
                     4)},
        {"empty attention, alt-mode disable", vordaCommand(attentionByte(""), "0F", false, true),
         "\x01"
         "0F "},
        {"empty attention, all off", allOff(attentionByte("")), std::string(1, '\0')},
    };
    for (const Case& c : cases)
        EXPECT_EQ(bytes(c.got), c.want) << c.what;

    // 0x40 x 4 is 0x100, one more than two hex digits can hold, so the result is an empty
    // optional. The table above may dereference its results because its addresses stay at or below
    // 3F.
    EXPECT_FALSE(sharedPortValue(0x40, 0)) << "A x 4 + P needs three digits above 3F";
    EXPECT_FALSE(sharedPortValue(0xFF, 3));
}

TEST(TestCommands, EachModelsPortRule) {
    using testcmd::Model;
    // An empty `value` means that the model must refuse the pair. MERIDANT address 8 is refused
    // although 8 x 8 = 0x40 would still fit two digits: its limit is the address range 0 to 7, not
    // the width of the command. The VORDA row expects no port value even for a small address.
    const struct {
        Model model;
        int address, port;
        std::optional<int> value;
    } cases[] = {
        {Model::Quorda, 5, 2, 0x16},   {Model::Beltro, 0x3F, 2, 0xFE}, {Model::Quorda, 0x40, 0, {}},
        {Model::Meridant, 3, 5, 0x1D}, {Model::Meridant, 7, 7, 0x3F},  {Model::Meridant, 8, 0, {}},
        {Model::Vorda, 1, 0, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(testcmd::portSelectValue(c.model, c.address, c.port), c.value)
            << testcmd::modelName(c.model).toStdString() << " " << c.address << " " << c.port;
    // A lower-case name is accepted, but a known name with more text behind it gives no model.
    EXPECT_EQ(testcmd::parseModel("quorda"), Model::Quorda);
    EXPECT_FALSE(testcmd::parseModel("QUORDA-COMX"));
    EXPECT_EQ(testcmd::addressRefusal(Model::Beltro), "Test address must be 00 to 3F");
}

TEST(AutoCycle, StepsEveryFourthTickInCaptionOrder) {
    std::int32_t ticks = 0, index = 0;
    std::string order;
    // The "?" marks a fourth tick that produced no port. Since forty ticks must give exactly ten
    // digits and no "?", a step that came early, late or twice would change the string.
    for (int t = 0; t < 4 * 10; ++t)
        if (auto p = autocycle::tick(ticks, index, 4))
            order += std::to_string(*p + 1);
        else if (t % 4 == 3)
            order += "?";
    EXPECT_EQ(order, "1234123412");
    // `index` holds the port of the next step, so 7 is out of range for a row of three. The step
    // starts again at port 0 and leaves 1 as the next. Setting `ticks` to 3 makes the very next
    // call the one that steps.
    index = 7; // kept from the MERIDANT row, then a row of three
    ticks = 3;
    EXPECT_EQ(autocycle::tick(ticks, index, 3), 0);
    EXPECT_EQ(index, 1);
    // With a row of no ports there is nothing to step to, yet the due tick still resets the
    // counter to 0.
    ticks = 3;
    EXPECT_EQ(autocycle::tick(ticks, index, 0), std::nullopt);
    EXPECT_EQ(ticks, 0);
}

// The sampled valid indexes give index + 2, for example 8 gives 10. An index outside the list, on
// either side, falls back to the code for 9600.
TEST(TestCommands, BaudCodeOfTheWizardRate) {
    EXPECT_EQ(testcmd::testBaudCode(0), 2);  // 2400
    EXPECT_EQ(testcmd::testBaudCode(2), 4);  // 9600
    EXPECT_EQ(testcmd::testBaudCode(8), 10); // 115200
    // An index from a hand-edited settings file: 9600.
    EXPECT_EQ(testcmd::testBaudCode(9), 4);
    EXPECT_EQ(testcmd::testBaudCode(-1), 4);
}

// A window whose COM1 is the slave side of a pty; the test reads the master side.
class PortTest : public PtyFormTest {
protected:
    // The base SetUp has to come first because `form` is used right after it. Stopping the timer
    // is not enough, since checking an automatic box makes Timer2 active again. The huge interval,
    // more than 24 days in milliseconds, keeps it from firing then.
    void SetUp() override {
        PtyFormTest::SetUp();
        // The tests drive the cycle tick by tick: the timer never fires by itself, not even
        // while a test waits for a port's open.
        form->Timer2->stop();
        form->Timer2->setInterval(std::numeric_limits<int>::max());
    }
    Ui::WizardPage& wiz() { return form->wiz; }
    // ASSERT_TRUE returns only from this helper, so a calling test carries on after a failed open,
    // though it is already marked as failed.
    void connectTerminal() {
        form->SetTerminalConnection(true);
        EXPECT_TRUE(openFinished(*form));
        ASSERT_TRUE(form->Term->isOpen()) << form->statusMessage().toStdString();
    }
    // Clicks `b`; a command it sends has gone out, or been refused, once it returns.
    void click(QAbstractButton* b) {
        // The directly connected slots have run when click() returns, but a port's open may end
        // later. Without the wait a test could read the pty before the command was written.
        b->click();
        EXPECT_TRUE(openFinished(*form));
    }
    // Reading takes the bytes out of the pty, so a call returns only what arrived since the last
    // read. Some tests call it without using the result, to drop bytes that the next check must
    // not see.
    std::string sent() { return pty.readAvailable(50); }
    // Runs `ticks` timer ticks; the bytes each tick sent, in order.
    std::vector<std::string> tick(int ticks) {
        // The timer's handler is called directly, so no test depends on real time. A silent tick
        // adds an empty string, which lets a caller check on which tick a command went out as well
        // as what it was.
        std::vector<std::string> out;
        for (int i = 0; i < ticks; ++i) {
            form->Timer2Timer();
            EXPECT_TRUE(openFinished(*form));
            out.push_back(pty.readAvailable(5));
        }
        return out;
    }
    // The bytes of the next step: ticks until something is sent, at most four.
    std::string step() {
        // Four ticks are enough because a running cycle has a step due once in every four. The
        // loop ends on the tick that sent, so the following step is four ticks away. The result is
        // empty if the due step sent nothing, for example because its port was already selected.
        for (int i = 0; i < 4; ++i) {
            form->Timer2Timer();
            EXPECT_TRUE(openFinished(*form));
            std::string b = pty.readAvailable(5);
            if (!b.empty()) return b;
        }
        return {};
    }
};

TEST_F(PortTest, PortClickSendsOnceAndClosesThePort) {
    wiz().TestADDR->setText("05");
    click(wiz().TestPort2);
    EXPECT_EQ(sent(), "\x2A\x31\x36\x20");
    // The port is open only for the command itself: opened by the click, closed again once the
    // bytes are out.
    EXPECT_FALSE(form->ComCtrl1.comStatus());
    EXPECT_EQ(form->statusMessage(), "Port Closed");

    click(wiz().TestPort2); // already selected
    EXPECT_EQ(sent(), "");

    // OFF takes the check mark away from the port. That is what lets the next click on the same
    // port send again, where a click on a port still checked sends nothing.
    click(wiz().TestPortOff);
    EXPECT_EQ(sent(), "*");
    EXPECT_FALSE(wiz().TestPort2->isChecked());
    click(wiz().TestPort2);
    EXPECT_EQ(sent(), "*16 ");
    EXPECT_FALSE(form->ComCtrl1.comStatus());
}

TEST_F(PortTest, EveryPanelSendsItsPortNumberWithTheSharedAddress) {
    struct Row {
        QRadioButton* port;
        int number;
        QRadioButton* off;
    };
    // The address is typed into one field only, yet the rows below cover all four panels that use
    // it. 0A x 4 is 0x28, so port 0 sends "*28 " and port 3 sends "*2B ".
    wiz().QUORDAADDR2->setText("0A");
    const std::vector<Row> rows{
        {wiz().STestPort0, 0, wiz().RadioButton35}, {wiz().STestPort2, 2, wiz().RadioButton35},
        {wiz().TestPort1, 1, wiz().TestPortOff},    {wiz().TTestPort3, 3, wiz().RadioButton15},
        {wiz().TTestPort1, 1, wiz().RadioButton15}, {wiz().FTestPort0, 0, wiz().RadioButton18},
        {wiz().FTestPort3, 3, wiz().RadioButton18},
    };
    for (const Row& r : rows) {
        click(r.port);
        EXPECT_EQ(sent(), bytes(testcmd::portSelect('*', 0x0A * 4 + r.number)))
            << r.port->objectName().toStdString();
        click(r.off);
        EXPECT_EQ(sent(), "*") << r.off->objectName().toStdString();
    }
    // Each OFF radio's number is its panel's last port number.
    click(wiz().TestPort0);
    // The loop left this OFF radio checked, and the click on TestPort0 just before makes choosing
    // OFF a change again.
    click(wiz().TestPortOff);
    EXPECT_EQ(form->SelectedTestPort, 2);
    click(wiz().FTestPort0);
    click(wiz().RadioButton18);
    EXPECT_EQ(form->SelectedTestPort, 3);
    sent();
}

// One selected port serves all panels, and the address radios combine it with address x 8. Address
// 3 with port 0 is 0x18, and port 5 makes it 0x1D. OFF sets the port back to 0, so address 1 sends
// 0x08. Port 2 from the other panel then gives 7 x 8 + 2 = 58 = 0x3A.
TEST_F(PortTest, MeridantAddressRadioUsesThePortChosenLast) {
    EXPECT_TRUE(wiz().RadioButton27->isChecked()) << "address 0 is selected at start";
    click(wiz().RadioButton30); // address 3, port 0 after start
    EXPECT_EQ(sent(), "*18 ");
    click(wiz().MERIDANTP5); // port "6"
    EXPECT_EQ(sent(), "*1D ");
    click(wiz().RadioButton1); // OFF, number 0
    EXPECT_EQ(sent(), "*");
    click(wiz().RadioButton28); // address 1
    EXPECT_EQ(sent(), "*08 ");
    click(wiz().TTestPort2); // a port on another panel counts too
    sent();
    click(wiz().RadioButton34); // address 7
    EXPECT_EQ(sent(), "*3A ");
    EXPECT_TRUE(wiz().RadioButton1->isChecked()) << "address and port rows are separate groups";
}

TEST_F(PortTest, SharedAddressNormalisesAndAgreesInAllFourFields) {
    const QList<QLineEdit*> fields{wiz().TestADDR, wiz().TestADDR2, wiz().QUORDAADDR,
                                   wiz().QUORDAADDR2};
    struct Case {
        const char* typed;
        const char* shown;
        int value;
    };
    const Case cases[] = {{"1G", "01", 1}, {"zz", "00", 0}, {"ab", "AB", 0xAB}, {"0f", "0F", 15}};
    for (QLineEdit* typedInto : fields) {
        for (const Case& c : cases) {
            typedInto->clear();
            // Keys arrive one at a time, so the text passes through a one-character state that
            // must not be padded yet. Only the second character triggers the clean-up: "1G"
            // becomes "01" and "zz" becomes "00".
            QTest::keyClicks(typedInto, c.typed);
            for (QLineEdit* f : fields) {
                EXPECT_EQ(f->text().toStdString(), c.shown)
                    << c.typed << " typed into " << typedInto->objectName().toStdString()
                    << ", shown in " << f->objectName().toStdString();
                EXPECT_EQ(TForm1::testAddressValue(f), c.value) << f->objectName().toStdString();
            }
        }
    }
    wiz().vordaaddr->setText("0f");
    EXPECT_EQ(wiz().vordaaddr->text(), "0F");
    EXPECT_EQ(wiz().TestADDR->text(), "0F") << "the VORDA address is not shared";
}

// A single character is shown in all four fields but not used for sending. The last complete
// address, 05, stays in force: 5 x 4 + 0 = 20 = 0x14, and port 1 gives 0x15. Emptying the field
// keeps it as well.
TEST_F(PortTest, OneCharacterAddressKeepsTheLastCompleteOne) {
    wiz().TestADDR2->setText("05");
    wiz().QUORDAADDR->setText("7");
    for (QLineEdit* f : {wiz().TestADDR, wiz().TestADDR2, wiz().QUORDAADDR, wiz().QUORDAADDR2})
        EXPECT_EQ(f->text(), "7") << f->objectName().toStdString();
    click(wiz().TTestPort0);
    EXPECT_EQ(sent(), "*14 ");
    wiz().QUORDAADDR->setText("");
    click(wiz().STestPort1);
    EXPECT_EQ(sent(), "*15 ");
}

// The check box sends on both changes, enable when checked and disable when unchecked. Unlike the
// shared address, a one-character VORDA address is sent as it stands, padded to " 5". Alt mode
// changes only the disable command, from "xx" to the raised attention byte '+'.
TEST_F(PortTest, VordaEnableDisableAndAltMode) {
    click(wiz().CheckBox14);
    EXPECT_EQ(sent(), "*0F ");
    click(wiz().CheckBox14);
    EXPECT_EQ(sent(), "*xx ");
    wiz().ALTMODECHECK->setChecked(true);
    wiz().vordaaddr->setText("5");
    click(wiz().CheckBox14);
    EXPECT_EQ(sent(), "* 5 ");
    click(wiz().CheckBox14);
    EXPECT_EQ(sent(), "+ 5 ");
    EXPECT_FALSE(form->ComCtrl1.comStatus());
}

TEST_F(PortTest, TestsRunAtTheWizardBaudRate) {
    struct Case {
        int index;
        speed_t speed;
    };
    // The terminal's own rate must not leak into the tests.
    form->LineSettings.baud = 11;
    const Case cases[] = {{0, B2400}, {8, B115200}, {42, B9600}};
    // Two radios take turns because a second click on a checked one sends nothing, and the port
    // would then not be opened at the new rate.
    QRadioButton* radios[] = {wiz().TestPort0, wiz().TestPort1};
    int n = 0;
    for (const Case& c : cases) {
        form->WizardBaudIndex = c.index;
        click(radios[n++ % 2]);
        EXPECT_EQ(sent().size(), 4u);
        termios t{};
        // Line settings belong to the terminal device and not to one descriptor, so the test's own
        // slave descriptor shows the rate the form set, even after the form has closed the port.
        // Index 42 is outside the list and must give 9600.
        ASSERT_EQ(tcgetattr(pty.slaveFd(), &t), 0);
        EXPECT_EQ(cfgetospeed(&t), c.speed) << "WizardBaudIndex " << c.index;
    }
}

TEST_F(PortTest, MissingPortSendsNothingAndSaysSo) {
    // COM1 is mapped to a path that does not exist, so the open itself fails. The click must then
    // be undone: the radio and the check box end up unchecked, and the bar keeps its colour.
    form->ComCtrl1.setPortMap({{"COM1", dir.filePath("no-such-port").toStdString()}});
    const QColor before = form->barColor();
    click(wiz().TestPort0);
    EXPECT_EQ(form->statusMessage(), "Error opening communications port: COM1 is " +
                                         dir.filePath("no-such-port") + " - no such device");
    EXPECT_EQ(form->barColor(), before);
    EXPECT_FALSE(form->ComCtrl1.comStatus());
    EXPECT_EQ(sent(), "");
    EXPECT_FALSE(wiz().TestPort0->isChecked()) << "nothing went out, so nothing is selected";
    click(wiz().CheckBox14);
    EXPECT_FALSE(wiz().CheckBox14->isChecked());
}

// The tests go out on the terminal line's port, which the terminal's port box may have set
// after the wizard's port radios did.
TEST_F(PortTest, TestsUseTheLineSettingsPort) {
    click(wiz().Port5); // COM6 on the wizard
    form->com.ComboPort->setEditText("COM3");
    form->ComboPortChange();
    // This guards the setup: the wizard's choice must still be COM6 (index 5) while the terminal's
    // is COM3, or the test could not tell which of the two is used.
    ASSERT_EQ(form->WizardPortIndex, 5);
    click(wiz().TestPort1);
    click(wiz().CheckBox14);
    EXPECT_EQ(com(3).readAvailable(50), "*01 *0F ");
    // COM6 matters most here, as the port the wizard radios chose. The others show that nothing
    // was sent elsewhere.
    for (int n : {1, 2, 4, 5, 6, 7, 8})
        EXPECT_EQ(com(n).readAvailable(5), "") << "COM" << n;
}

// A test command needs the port for itself, so it ends the terminal's connection. The terminal
// stays disconnected afterwards, and its button offers "Connect" again.
TEST_F(PortTest, TestDisconnectsTheTerminal) {
    connectTerminal();
    click(wiz().FTestPort1);
    EXPECT_EQ(sent(), "*01 ");
    EXPECT_FALSE(form->Term->isOpen());
    EXPECT_FALSE(form->ComCtrl1.comStatus());
    EXPECT_EQ(form->trm.BConnect->text(), "Connect");
    EXPECT_EQ(form->statusMessage(), "Port Closed");
}

// The address is checked before the port is opened, so a refusal leaves a connected terminal
// alone. All off is a single byte without digits and passes with any address. 3F is the last valid
// address: 63 x 4 + 2 = 254 = 0xFE.
TEST_F(PortTest, SharedAddressAbove3FIsRefused) {
    connectTerminal();
    wiz().TestADDR->setText("40");
    click(wiz().TestPort0);
    EXPECT_EQ(form->statusMessage(), "Test address must be 00 to 3F");
    EXPECT_TRUE(form->Term->isOpen()) << "the port is not touched";
    EXPECT_EQ(sent(), "");
    click(wiz().TestPortOff); // all off needs no address
    EXPECT_EQ(sent(), "*");
    wiz().TestADDR->setText("3F");
    click(wiz().TestPort2);
    EXPECT_EQ(sent(), "*FE ");
}

// A refused click leaves the selection that was sent last, so that the same radio sends
// once the address is put right.
TEST_F(PortTest, RefusedClickLeavesTheLastSentSelection) {
    // `firstSends` follows from address 01: 1 x 4 plus the port, so port 0 sends "*04 " and port 3
    // sends "*07 ".
    struct Panel {
        QRadioButton* first;
        const char* firstSends; // at address 01
        QRadioButton* second;
    };
    const Panel panels[] = {{wiz().TestPort0, "*04 ", wiz().TestPort2},
                            {wiz().STestPort1, "*05 ", wiz().STestPort0},
                            {wiz().TTestPort3, "*07 ", wiz().TTestPort1},
                            {wiz().FTestPort2, "*06 ", wiz().FTestPort3}};
    for (const Panel& p : panels) {
        SCOPED_TRACE(p.first->objectName().toStdString());
        wiz().TestADDR->setText("40");
        click(p.first);
        EXPECT_EQ(sent(), "");
        EXPECT_FALSE(p.first->isChecked()) << "nothing was selected before";
        wiz().TestADDR->setText("01");
        click(p.first);
        EXPECT_EQ(sent(), p.firstSends);
        EXPECT_TRUE(p.first->isChecked());
        const int port = form->SelectedTestPort;

        wiz().TestADDR->setText("41");
        // Qt has already moved the check mark to the clicked radio when the handler runs. A
        // refusal therefore has to put it back on the port sent last, and SelectedTestPort must
        // not move either.
        click(p.second);
        EXPECT_EQ(sent(), "");
        EXPECT_TRUE(p.first->isChecked()) << "the port that was sent stays selected";
        EXPECT_FALSE(p.second->isChecked());
        EXPECT_EQ(form->SelectedTestPort, port);
        wiz().TestADDR->setText("01");
        click(p.second);
        EXPECT_EQ(sent().size(), 4u);
        EXPECT_TRUE(p.second->isChecked());
    }
    // The automatic cycle's steps are refused alike.
    wiz().TestADDR->setText("40");
    // Eight ticks contain two due steps, and this cycle begins at TTestPort0. The check mark must
    // nevertheless stay on TTestPort1, the last port this panel sent in the loop above.
    click(wiz().AUTOCB2);
    tick(8);
    EXPECT_EQ(sent(), "");
    EXPECT_TRUE(wiz().TTestPort1->isChecked());
    EXPECT_FALSE(wiz().TTestPort0->isChecked());
}

// Clicks skipped during an upload leave no selection or check mark behind.
TEST_F(PortTest, NothingIsSentDuringAnUpload) {
    click(wiz().MERIDANTP2);
    EXPECT_EQ(sent(), "*02 ");
    // A running Timer1 is what marks an upload as in progress, so starting it is enough to block
    // sending.
    form->Timer1->start();
    click(wiz().TestPort1);
    click(wiz().TestPortOff);
    click(wiz().MERIDANTP4);
    click(wiz().RadioButton29);
    click(wiz().CheckBox14);
    EXPECT_EQ(sent(), "");
    for (QAbstractButton* b : std::initializer_list<QAbstractButton*>{
             wiz().TestPort1, wiz().TestPortOff, wiz().MERIDANTP4, wiz().RadioButton29,
             wiz().CheckBox14})
        EXPECT_FALSE(b->isChecked()) << b->objectName().toStdString();
    // The MERIDANT port and address rows are separate groups, and each must get its own earlier
    // selection back.
    EXPECT_TRUE(wiz().MERIDANTP2->isChecked());
    EXPECT_TRUE(wiz().RadioButton27->isChecked());
    EXPECT_EQ(form->SelectedTestPort, 2);
    EXPECT_EQ(form->SelectedTestAddress, 0);

    // The box can be checked during an upload, but steps that fall due in that time are not
    // counted. After twelve ticks, three due steps, the cycle still begins at port 0.
    click(wiz().AUTOCB);
    tick(12);
    EXPECT_EQ(sent(), "");
    form->Timer1->stop();
    EXPECT_EQ(step(), "*00 ") << "the cycle goes on once the upload is over";
    form->StopAutoCycle();
    // The same clicks now send.
    click(wiz().TestPort1);
    EXPECT_EQ(sent(), "*01 ");
    click(wiz().CheckBox14);
    EXPECT_EQ(sent(), "*0F ");
    EXPECT_TRUE(wiz().CheckBox14->isChecked());
    // Address 2 joins port 1 from the TestPort1 click above: 2 x 8 + 1 = 17 = 0x11.
    click(wiz().RadioButton29);
    EXPECT_EQ(sent(), "*11 ");
}

// ---- Automatic cycling --------------------------------------------------------------------

TEST_F(PortTest, EachAutoBoxStepsThroughItsRowFromPortOne) {
    struct Row {
        QCheckBox* box;
        // The type does not follow the number in the box's name: AUTOCB2 is type 1 and AUTOCB1 is
        // type 2.
        int type;
        QList<QRadioButton*> radios;
    };
    const std::vector<Row> rows{
        {wiz().AUTOCB, 0, {wiz().TestPort0, wiz().TestPort1, wiz().TestPort2}},
        {
            wiz().AUTOCB2,
            1,
            {wiz().TTestPort0, wiz().TTestPort1, wiz().TTestPort2, wiz().TTestPort3},
        },
        {wiz().AUTOCB1, 2, {wiz().STestPort0, wiz().STestPort1, wiz().STestPort2}},
        {
            wiz().AUTOCB3,
            3,
            {wiz().FTestPort0, wiz().FTestPort1, wiz().FTestPort2, wiz().FTestPort3},
        },
        {
            wiz().AUTOCB4,
            4,
            {wiz().MERIDANTP0, wiz().MERIDANTP1, wiz().MERIDANTP2, wiz().MERIDANTP3,
             wiz().MERIDANTP4, wiz().MERIDANTP5, wiz().MERIDANTP6, wiz().MERIDANTP7},
        },
    };
    for (const Row& r : rows) {
        click(r.box);
        EXPECT_EQ(form->AutoCycleActive, 1);
        EXPECT_EQ(form->AutoCycleType, r.type);
        const int n = static_cast<int>(r.radios.size());
        // The loop makes one step more than the row has ports, to see the wrap. In a row of three,
        // i = 3 expects port 0 again.
        for (int i = 0; i <= n; ++i) {
            const int port = i % n;
            // The address is 0 in every row, so the value equals the port number under both the x
            // 4 and the x 8 rule.
            EXPECT_EQ(step(), bytes(testcmd::portSelect('*', port)))
                << r.box->objectName().toStdString() << " step " << i;
            EXPECT_TRUE(r.radios[port]->isChecked());
            // Three quiet ticks follow every step.
            for (const std::string& b : tick(3))
                EXPECT_EQ(b, "");
        }
        // Stopping resets the index to 0, whereas unchecking the box only pauses the cycle and
        // keeps its place.
        form->StopAutoCycle();
        EXPECT_FALSE(r.box->isChecked());
        EXPECT_EQ(form->AutoCycleActive, 0);
        EXPECT_EQ(form->AutoCycleIndex, 0);
    }
}

TEST_F(PortTest, UserClicksWhileCycling) {
    click(wiz().AUTOCB2);
    EXPECT_EQ(step(), "*00 ");
    // A user's click does not move the cycle's own index. The next due step still goes to port 1,
    // finds it selected and sends nothing, but it does advance the index.
    click(wiz().TTestPort1); // the user takes port "2" before the cycle does
    EXPECT_EQ(sent(), "*01 ");
    EXPECT_EQ(tick(4), (std::vector<std::string>{"", "", "", ""}))
        << "the step to an already selected port sends nothing";
    click(wiz().RadioButton15); // OFF
    EXPECT_EQ(sent(), "*");
    // OFF does not end the cycle, which goes on with port 2 as if the click had not happened.
    EXPECT_EQ(step(), "*02 ");
    EXPECT_TRUE(wiz().TTestPort2->isChecked());
}

// Checking a box makes the first tick a step, where autocycle::tick with its counter at 0 would
// step only on the fourth call. Five ticks therefore show two steps, on the first and the fifth.
TEST_F(PortTest, CyclingTimerRunsOnlyWhileABoxIsCheckedAndStepsAtItsFirstTick) {
    EXPECT_FALSE(form->Timer2->isActive()) << "idle: nothing to cycle";
    click(wiz().AUTOCB);
    EXPECT_TRUE(form->Timer2->isActive());
    // The first step comes with the first tick (50 ms after the check), then every fourth.
    EXPECT_EQ(tick(5), (std::vector<std::string>{"*00 ", "", "", "", "*01 "}));
    click(wiz().AUTOCB);
    EXPECT_FALSE(form->Timer2->isActive());
}

TEST_F(PortTest, PauseResumesWithTheNextPort) {
    click(wiz().AUTOCB1);
    EXPECT_EQ(step(), "*00 ");
    click(wiz().AUTOCB1);
    // Eight ticks would hold two steps if the cycle were running. The index stays at 1 during the
    // pause, so the cycle resumes with "*01 ".
    EXPECT_EQ(tick(8), std::vector<std::string>(8));
    click(wiz().AUTOCB1);
    EXPECT_EQ(step(), "*01 ");
}

TEST_F(PortTest, MethodOrPageChangeStopsTheCycle) {
    const std::vector<std::pair<const char*, std::function<void()>>> stops{
        {"method change",
         [this] {
             // Switching between 4 and 5 guarantees a real change, since setting a combo box to
             // its current index emits no signal.
             wiz().ComboBox1->setCurrentIndex(wiz().ComboBox1->currentIndex() == 4 ? 5 : 4);
         }},
        {"page change",
         [this] {
             // Page 0 is selected again at once, so the checks below also show that coming back
             // does not restart the cycle.
             form->TabControl1->setCurrentIndex(2);
             form->TabControl1->setCurrentIndex(0);
         }},
    };
    for (const auto& [what, stop] : stops) {
        click(wiz().AUTOCB4);
        EXPECT_EQ(step(), "*00 ") << what;
        EXPECT_EQ(step(), "*01 ") << what;
        stop();
        EXPECT_FALSE(wiz().AUTOCB4->isChecked()) << what;
        EXPECT_EQ(form->AutoCycleActive, 0) << what;
        EXPECT_EQ(tick(8), std::vector<std::string>(8)) << what << ": no further steps";
        EXPECT_TRUE(wiz().MERIDANTP1->isChecked()) << what << ": the last port stays selected";
        click(wiz().AUTOCB4);
        EXPECT_EQ(step(), "*00 ") << what << ": starts again at port 1";
        form->StopAutoCycle();
        // OFF clears the MERIDANT port, which is still on port 0 from the restart. Without it the
        // next round's first step would find port 0 selected and send nothing instead of "*00 ".
        click(wiz().RadioButton1);
        sent();
    }
}

} // namespace
