// SPDX-License-Identifier: GPL-3.0-or-later
// Configuration parameters of the wizard page: the typed fields, the baud, parity and port
// choices, "Set Defaults", and the room the address note and the upload's outcome line take.
#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <algorithm>

#include "app/talvorinmain.h"
#include "config/params.h"
#include "terminal/linesettings.h"

namespace {
// Writes a field only when its text really changes, so that the change handlers that write
// each other's fields come to rest.
void setTextIfChanged(QLineEdit* field, const QString& text) {
    if (field->text() != text) field->setText(text);
}
} // namespace

void TForm1::wireConfig() {
    on(wiz.AtCh, &QLineEdit::textChanged, [this] { AtChChange(); });
    on(wiz.AttenChar, &QLineEdit::textChanged, [this] { AttenCharChange(); });
    on(wiz.Addr, &QLineEdit::textChanged, [this] { AddrChange(); });
    on(wiz.TimeOut, &QLineEdit::textChanged, [this] { TimeOutChange(); });

    // A radio button's handler runs when it becomes selected, by the user or from code.
    QRadioButton* baud[] = {wiz.B0, wiz.B1, wiz.B2, wiz.B3, wiz.B4, wiz.B5, wiz.B6, wiz.B7, wiz.B8};
    for (int tag = 0; tag < 9; ++tag) {
        QRadioButton* b = baud[tag];
        b->setProperty("tag", tag);
        connect(b, &QRadioButton::toggled, this, [this, b](bool on) {
            if (on) guarded([&] { BaudClick(b); });
        });
    }
    wiz.Parity0->setProperty("tag", 0);
    wiz.Parity1->setProperty("tag", 1);
    connect(wiz.Parity0, &QRadioButton::toggled, this, [this](bool on) {
        if (on) guarded([this] { Parity0Click(); });
    });
    connect(wiz.Parity1, &QRadioButton::toggled, this, [this](bool on) {
        if (on) guarded([this] { Parity1Click(); });
    });
    QRadioButton* ports[] = {wiz.Port0, wiz.Port1, wiz.Port2, wiz.Port3,
                             wiz.Port4, wiz.Port5, wiz.Port6, wiz.Port7};
    for (int n = 0; n < 8; ++n)
        connect(ports[n], &QRadioButton::toggled, this, [this, n](bool on) {
            if (on) guarded([this, n] { PortClick(n); });
        });
    on(wiz.Button11, &QPushButton::clicked, [this] { Button1Click(); });
    AddrNoteCheck = new addressnote::Checker(this);
    connect(AddrNoteCheck, &addressnote::Checker::ready, this,
            [this](const QString& address, const QString& text) {
                guarded([&] { showAddressNote(address, text); });
            });
}

void TForm1::AtChChange() {
    if (auto hex = params::attentionHex(wiz.AtCh->text())) setTextIfChanged(wiz.AttenChar, *hex);
}

void TForm1::AttenCharChange() {
    if (auto ch = params::attentionChar(wiz.AttenChar->text())) setTextIfChanged(wiz.AtCh, *ch);
}

void TForm1::AddrChange() {
    if (auto addr = params::normaliseAddress(wiz.Addr->text())) setTextIfChanged(wiz.Addr, *addr);
    checkAddressNote();
}

void TForm1::checkAddressNote() {
    const QString address = wiz.Addr->text();
    if (address.size() != 2) {
        showAddressNote(address, {});
        return;
    }
    AddrNoteCheck->check(unitRecordPath(), address, QDateTime::currentDateTime());
}

void TForm1::showAddressNote(const QString& address, const QString& text) {
    // An answer for an address the field no longer holds is left for the one asked since.
    if (address != wiz.Addr->text()) return;
    QLabel* note = wiz.AddrNote;
    note->setText(text);
    wiz.Addr->setAccessibleDescription(text); // heard with the field
    note->setVisible(!text.isEmpty());

    // Right of "Hex" to the box's edge, in as many lines as the text takes there, centred on
    // the field but never above the box's contents; the hints below make room for a longer one.
    const QRect inside = wiz.GroupBox4->contentsRect();
    const int left = wiz.Label3->geometry().right() + 3;
    const int width = inside.right() - left;
    const int height = text.isEmpty() ? 0 : note->heightForWidth(width);
    const int top = std::max(inside.top(), wiz.Addr->geometry().center().y() - height / 2);
    note->setGeometry(left, top, width, std::max(height, 1));
    const int hintsTop = wiz.AddrInstruct0->y() - AddrNoteRoom;
    setParameterPanelRoom(text.isEmpty() ? 0 : std::max(0, top + height + 2 - hintsTop),
                          OutcomeRoom);
}

void TForm1::setParameterPanelRoom(int noteRoom, int outcomeRoom) {
    const int note = noteRoom - AddrNoteRoom;
    const int outcome = outcomeRoom - OutcomeRoom;
    if (note == 0 && outcome == 0) return;
    AddrNoteRoom = noteRoom;
    OutcomeRoom = outcomeRoom;
    auto down = [](QWidget* w, int dy) { w->move(w->x(), w->y() + dy); };
    auto taller = [](QWidget* w, int dy) { w->resize(w->width(), w->height() + dy); };
    for (QWidget* w : std::initializer_list<QWidget*>{
             wiz.AddrInstruct0, wiz.AddrInstruct1, wiz.AddrInstruct2, wiz.GroupBox32, wiz.GroupBox2,
             wiz.Button10, wiz.Button11, wiz.UploadOutcome})
        down(w, note);
    taller(wiz.GroupBox4, note);
    taller(wiz.GroupBox3, note); // the right column ends where the left one does
    taller(wiz.UploadOutcome, outcome);
    taller(wiz.Panel3, note + outcome);
    down(wiz.Panel1, note + outcome);
    if (TabControl1->currentIndex() == 0) resize(width(), height() + note + outcome);
}

void TForm1::TimeOutChange() {
    if (auto capped = params::capTimeOut(wiz.TimeOut->text()))
        setTextIfChanged(wiz.TimeOut, *capped);
}

void TForm1::BaudClick(QObject* sender) {
    const int tag = sender->property("tag").toInt();
    WizardBaudIndex = tag;
    WizardBaudCode = static_cast<char>(0x30 + (tag & 0xFF));
}

void TForm1::Parity0Click() {
    ParityCode = 'N';
}
void TForm1::Parity1Click() {
    ParityCode = 'Y';
}

void TForm1::PortClick(int n) {
    LineSettings.port = static_cast<std::uint8_t>(n);
    WizardPortIndex = n;
    // The terminal opens the port chosen last, wherever: its texts name that one too.
    const QString name = terminal::portMenuText(n);
    setStatusPanel(0, name);
    com.ComboPort->setEditText(name);
}

void TForm1::Button1Click() {
    setTextIfChanged(wiz.Addr, "0E");
    setTextIfChanged(wiz.TimeOut, "100");
    setTextIfChanged(wiz.AtCh, "*");
    wiz.B2->setChecked(true);
    wiz.Parity0->setChecked(true);
    wiz.ALTMODECHECK->setChecked(false);
}
