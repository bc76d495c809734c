// SPDX-License-Identifier: GPL-3.0-or-later
// Port test commands and automatic port cycling.
#include <QButtonGroup>
#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTimer>

#include "app/talvorinmain.h"
#include "config/params.h"
#include "terminal/portmap.h"
#include "test/autocycle.h"
#include "test/testcommands.h"

namespace {
int numberOf(const QObject* control) {
    return control ? control->property("number").toInt() : 0;
}
} // namespace

void TForm1::wireTests() {
    // A radio stays selected only when its command went out; otherwise its group shows again
    // what it showed before.
    auto onSelect = [this](QRadioButton* r, bool (TForm1::*handler)(QObject*)) {
        connect(r, &QRadioButton::toggled, this, [this, r, handler](bool on) {
            if (!on) return;
            const int port = SelectedTestPort;
            const int address = SelectedTestAddress;
            QAbstractButton* before = TestSelectionSent[r->group()];
            bool sent = false;
            guarded([&] { sent = (this->*handler)(r); });
            if (!sent) return undoTestSelection(r);
            TestSelectionSent[r->group()] = r;
            // Still being checked: shown as sent, and undone if it does not go out.
            if (WizardOpener->checking())
                TestUndo = [this, r, before, port, address] {
                    SelectedTestPort = port;
                    SelectedTestAddress = address;
                    TestSelectionSent[r->group()] = before;
                    undoTestSelection(r);
                };
        });
    };
    // Each panel's port radios and its OFF radio form one group; the MERIDANT address radios
    // form another. All of them share a parent box, hence explicit groups.
    auto group = [this](const QList<QRadioButton*>& radios) {
        auto* g = new QButtonGroup(this);
        g->setExclusive(true);
        for (QRadioButton* r : radios)
            g->addButton(r);
        TestSelectionSent[g] = g->checkedButton();
    };
    const QList<QRadioButton*> meridantPorts{wiz.MERIDANTP0, wiz.MERIDANTP1, wiz.MERIDANTP2,
                                             wiz.MERIDANTP3, wiz.MERIDANTP4, wiz.MERIDANTP5,
                                             wiz.MERIDANTP6, wiz.MERIDANTP7};
    const QList<QRadioButton*> meridantAddresses{
        wiz.RadioButton27, wiz.RadioButton28, wiz.RadioButton29, wiz.RadioButton30,
        wiz.RadioButton31, wiz.RadioButton32, wiz.RadioButton33, wiz.RadioButton34};
    const QList<QRadioButton*> beltro{wiz.STestPort0, wiz.STestPort1, wiz.STestPort2};
    const QList<QRadioButton*> beltroComx{wiz.TestPort0, wiz.TestPort1, wiz.TestPort2};
    const QList<QRadioButton*> quorda{wiz.TTestPort0, wiz.TTestPort1, wiz.TTestPort2,
                                      wiz.TTestPort3};
    const QList<QRadioButton*> quordaComx{wiz.FTestPort0, wiz.FTestPort1, wiz.FTestPort2,
                                          wiz.FTestPort3};

    group(meridantPorts + QList<QRadioButton*>{wiz.RadioButton1});
    group(meridantAddresses);
    group(beltro + QList<QRadioButton*>{wiz.RadioButton35});
    group(beltroComx + QList<QRadioButton*>{wiz.TestPortOff});
    group(quorda + QList<QRadioButton*>{wiz.RadioButton15});
    group(quordaComx + QList<QRadioButton*>{wiz.RadioButton18});

    for (QRadioButton* r : meridantPorts + beltro + beltroComx)
        onSelect(r, &TForm1::TestPortClick);
    for (QRadioButton* r : meridantAddresses)
        onSelect(r, &TForm1::TestADDRClick);
    for (QRadioButton* r : quorda + quordaComx)
        onSelect(r, &TForm1::QUORDATEST);
    for (QRadioButton* r : {wiz.RadioButton1, wiz.RadioButton35, wiz.TestPortOff, wiz.RadioButton15,
                            wiz.RadioButton18})
        onSelect(r, &TForm1::AllOff);

    // "ENABLE PORT" keeps its new state only when the command went out.
    connect(wiz.CheckBox14, &QCheckBox::toggled, this, [this](bool checked) {
        bool sent = false;
        guarded([&] { sent = CheckBox14Click(); });
        auto undo = [this, checked] {
            const QSignalBlocker quiet(wiz.CheckBox14);
            wiz.CheckBox14->setChecked(!checked);
        };
        if (!sent)
            undo();
        else if (WizardOpener->checking())
            TestUndo = undo; // undone if it does not go out
    });
    on(wiz.vordaaddr, &QLineEdit::textChanged, [this] { TwoDigAddrChange(wiz.vordaaddr); });
    on(wiz.TestADDR, &QLineEdit::textChanged, [this] { TestADDRChange(); });
    on(wiz.TestADDR2, &QLineEdit::textChanged, [this] { TestADDR2Change(); });
    on(wiz.QUORDAADDR, &QLineEdit::textChanged, [this] { QUORDAADDRChange(); });
    on(wiz.QUORDAADDR2, &QLineEdit::textChanged, [this] { QUORDAADDR2Change(); });

    on(wiz.AUTOCB, &QCheckBox::toggled, [this] { AUTOCBClick(); });
    on(wiz.AUTOCB1, &QCheckBox::toggled, [this] { AUTOCB1Click(); });
    on(wiz.AUTOCB2, &QCheckBox::toggled, [this] { AUTOCB2Click(); });
    on(wiz.AUTOCB3, &QCheckBox::toggled, [this] { AUTOCB3Click(); });
    on(wiz.AUTOCB4, &QCheckBox::toggled, [this] { AUTOCB4Click(); });
}

// ---- Test transmission -------------------------------------------------------------------

bool TForm1::uploadRunning() const {
    return Timer1->isActive() || (WizardOpener->checking() && !WizardOpeningTest);
}

bool TForm1::transmitTest(const QByteArray& bytes) {
    // One command at a time: the port is still being checked for the one before.
    if (WizardOpener->checking()) return false;
    SetTerminalConnection(false);
    applyLineSettings(static_cast<std::uint8_t>(testcmd::testBaudCode(WizardBaudIndex)));
    ComCtrl1.comClose();
    switch (WizardOpener->open()) {
    case terminal::PortOpener::Result::Opened:
        return sendTest(bytes);
    case terminal::PortOpener::Result::Failed:
        setStatusMessage(openFailureMessage(tr("Error opening communications port")));
        ComCtrl1.comClose();
        return false;
    case terminal::PortOpener::Result::Checking:
        break;
    }
    WizardOpeningTest = true;
    TestPendingBytes = bytes;
    TestUndo = nullptr;
    TestStatusBefore = statusMessage();
    const std::string port = ComCtrl1.getPortName();
    setStatusMessage(portmap::checkingPortText(QString::fromStdString(port),
                                               QString::fromStdString(ComCtrl1.devicePath(port))));
    return true;
}

bool TForm1::sendTest(const QByteArray& bytes) {
    bool sent = true;
    for (char c : bytes)
        if (ComCtrl1.comTxChar(c) != 1) sent = false;
    ComCtrl1.comClose();
    return sent;
}

void TForm1::testOpenFinished(bool opened) {
    bool sent = false;
    if (opened) {
        setStatusMessage(TestStatusBefore);
        sent = sendTest(TestPendingBytes);
    } else {
        setStatusMessage(openFailureMessage(tr("Error opening communications port")));
        ComCtrl1.comClose();
    }
    if (!sent && TestUndo) TestUndo();
    TestUndo = nullptr;
}

void TForm1::undoTestSelection(QRadioButton* r) {
    QButtonGroup* group = r->group();
    QAbstractButton* before = group ? TestSelectionSent[group] : nullptr;
    const QSignalBlocker quiet(r);
    if (before && before != r) {
        const QSignalBlocker quietBefore(before);
        before->setChecked(true);
    } else if (group) {
        // An exclusive group cannot be emptied by unchecking its selected radio.
        group->setExclusive(false);
        r->setChecked(false);
        group->setExclusive(true);
    } else {
        r->setChecked(false);
    }
}

QLineEdit* TForm1::testAddressField(const QWidget* w) const {
    if (w && wiz.BELTROTest->isAncestorOf(w)) return wiz.TestADDR2;
    if (w && wiz.QUORDATest->isAncestorOf(w)) return wiz.QUORDAADDR;
    if (w && wiz.QUORDACOMXTest->isAncestorOf(w)) return wiz.QUORDAADDR2;
    return wiz.TestADDR;
}

int TForm1::testAddressValue(const QLineEdit* field) {
    return field->property("value").toInt();
}

bool TForm1::TestPortClick(QObject* sender) {
    const int before = SelectedTestPort;
    SelectedTestPort = numberOf(sender);
    if (Button2Click(sender)) return true;
    SelectedTestPort = before;
    return false;
}

bool TForm1::TestADDRClick(QObject* sender) {
    const int before = SelectedTestAddress;
    SelectedTestAddress = numberOf(sender);
    if (Button2Click(sender)) return true;
    SelectedTestAddress = before;
    return false;
}

bool TForm1::Button2Click(QObject* sender) {
    if (uploadRunning()) return false;
    const auto* w = qobject_cast<const QWidget*>(sender);
    const bool meridant = w && wiz.MERIDANTTest->isAncestorOf(w);
    // BELTRO and QUORDA panels share one rule and one address.
    const testcmd::Model model = meridant ? testcmd::Model::Meridant : testcmd::Model::Quorda;
    const int address = meridant ? SelectedTestAddress : testAddressValue(testAddressField(w));
    const auto value = testcmd::portSelectValue(model, address, SelectedTestPort);
    if (!value) {
        setStatusMessage(testcmd::addressRefusal(model));
        return false;
    }
    return transmitTest(testcmd::portSelect(testcmd::attentionByte(wiz.AtCh->text()), *value));
}

bool TForm1::QUORDATEST(QObject* sender) {
    return TestPortClick(sender);
}

bool TForm1::AllOff(QObject* sender) {
    const int before = SelectedTestPort;
    SelectedTestPort = numberOf(sender);
    if (!uploadRunning() && transmitTest(testcmd::allOff(testcmd::attentionByte(wiz.AtCh->text()))))
        return true;
    SelectedTestPort = before;
    return false;
}

bool TForm1::CheckBox14Click() {
    if (uploadRunning()) return false;
    return transmitTest(testcmd::vordaCommand(testcmd::attentionByte(wiz.AtCh->text()),
                                              wiz.vordaaddr->text(), wiz.CheckBox14->isChecked(),
                                              wiz.ALTMODECHECK->isChecked()));
}

// ---- Test addresses ----------------------------------------------------------------------

void TForm1::TwoDigAddrChange(QLineEdit* sender) {
    const QString text = sender->text();
    const auto normalised = params::normaliseAddress(text);
    if (!normalised) return; // fewer than two characters: the last parsed value stays
    const int value = params::twoDigitValue(text);
    if (sender->text() != *normalised) sender->setText(*normalised);
    sender->setProperty("value", value);
}

void TForm1::shareTestAddress(QLineEdit* sender, const QList<QLineEdit*>& others) {
    TwoDigAddrChange(sender);
    // Writing a field's own text again raises no change, which ends the copying.
    for (QLineEdit* other : others)
        other->setText(sender->text());
}

void TForm1::TestADDRChange() {
    shareTestAddress(wiz.TestADDR, {wiz.TestADDR2, wiz.QUORDAADDR, wiz.QUORDAADDR2});
}

void TForm1::TestADDR2Change() {
    shareTestAddress(wiz.TestADDR2, {wiz.QUORDAADDR2, wiz.TestADDR, wiz.QUORDAADDR});
}

void TForm1::QUORDAADDRChange() {
    shareTestAddress(wiz.QUORDAADDR, {wiz.TestADDR2, wiz.TestADDR, wiz.QUORDAADDR2});
}

void TForm1::QUORDAADDR2Change() {
    shareTestAddress(wiz.QUORDAADDR2, {wiz.TestADDR2, wiz.TestADDR, wiz.QUORDAADDR});
}

// ---- Automatic port cycling --------------------------------------------------------------

// An AUTO box changed, by the user or by StopAutoCycle: it names the row to cycle and
// switches cycling on or off.
void TForm1::autoBoxChanged(int cycleType, const QCheckBox* box) {
    AutoCycleType = cycleType;
    AutoCycleActive = box->isChecked() ? 1 : 0;
    // The timer runs only while a box is checked; the first step comes one tick after the
    // check, then one every four ticks.
    if (!AutoCycleActive) {
        Timer2->stop();
    } else if (!Timer2->isActive()) {
        AutoCycleTicks = autocycle::TicksPerStep - 1;
        Timer2->start();
    }
}

void TForm1::AUTOCBClick() {
    autoBoxChanged(0, wiz.AUTOCB);
}

void TForm1::AUTOCB2Click() {
    autoBoxChanged(1, wiz.AUTOCB2);
}

void TForm1::AUTOCB1Click() {
    autoBoxChanged(2, wiz.AUTOCB1);
}

void TForm1::AUTOCB3Click() {
    autoBoxChanged(3, wiz.AUTOCB3);
}

void TForm1::AUTOCB4Click() {
    autoBoxChanged(4, wiz.AUTOCB4);
}

QList<QRadioButton*> TForm1::autoCycleRow(int type) const {
    switch (type) {
    case 0:
        return {wiz.TestPort0, wiz.TestPort1, wiz.TestPort2};
    case 1:
        return {wiz.TTestPort0, wiz.TTestPort1, wiz.TTestPort2, wiz.TTestPort3};
    case 2:
        return {wiz.STestPort0, wiz.STestPort1, wiz.STestPort2};
    case 3:
        return {wiz.FTestPort0, wiz.FTestPort1, wiz.FTestPort2, wiz.FTestPort3};
    case 4:
        return {wiz.MERIDANTP0, wiz.MERIDANTP1, wiz.MERIDANTP2, wiz.MERIDANTP3,
                wiz.MERIDANTP4, wiz.MERIDANTP5, wiz.MERIDANTP6, wiz.MERIDANTP7};
    default:
        return {};
    }
}

void TForm1::Timer2Timer() {
    if (!AutoCycleActive) return;
    // While an upload owns the port the cycle holds still and resumes afterwards.
    // So does it while the port is being checked for a command.
    if (uploadRunning() || WizardOpener->checking()) return;
    const QList<QRadioButton*> row = autoCycleRow(AutoCycleType);
    const auto position =
        autocycle::tick(AutoCycleTicks, AutoCycleIndex, static_cast<int>(row.size()));
    // Selecting runs the radio's handler, which sends, only when it was not selected yet.
    if (position) row[*position]->setChecked(true);
}

void TForm1::StopAutoCycle() {
    // Each box that was checked runs its own handler as it clears.
    for (QCheckBox* box : {wiz.AUTOCB, wiz.AUTOCB1, wiz.AUTOCB2, wiz.AUTOCB3, wiz.AUTOCB4})
        box->setChecked(false);
    AutoCycleActive = 0;
    AutoCycleIndex = 0;
    Timer2->stop();
}
