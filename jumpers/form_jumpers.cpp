// SPDX-License-Identifier: GPL-3.0-or-later
// The jumper reference page: the model choice, the jumper boxes whose captions follow their
// check marks, and the radio pairs that rewrite descriptive labels. Nothing here is sent or
// stored.
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>

#include "app/talvorinmain.h"
#include "jumpers/jumpertables.h"

namespace {
// Keeps the page's captions and its visible model group in step with the user's choices.
// wireJumpers makes the connections; from then on each signal reaches a small handler that takes
// its wording from the jumpers tables and writes it into a label or box. The widgets themselves
// hold the state, so the handlers read it back from them. Table rows meet widgets by object name,
// and a label that is not found is skipped and keeps its text.
void writeLabels(QWidget* page, const std::vector<jumpers::LabelCaptions>& labels, bool first) {
    for (const auto& l : labels)
        if (auto* label = page->findChild<QLabel*>(QString::fromLatin1(l.label)))
            label->setText(QCoreApplication::translate("jumpers", first ? l.first : l.second));
}
} // namespace

void TForm1::wireJumpers() {
    connect(jmp.UnitType, &QComboBox::currentIndexChanged, this,
            [this] { guarded([this] { UnitTypeChange(); }); });

    auto onSelected = [this](QRadioButton* button, void (TForm1::*handler)()) {
        connect(button, &QRadioButton::toggled, this, [this, handler](bool selected) {
            // A new choice makes both buttons of a pair emit toggled; acting only on the one now
            // selected keeps the other's handler from writing its captions as well.
            if (selected) guarded([this, handler] { (this->*handler)(); });
        });
    };
    onSelected(jmp.RadioButton5, &TForm1::RadioButton5Click);
    onSelected(jmp.RadioButton6, &TForm1::RadioButton6Click);
    onSelected(jmp.RadioButton14, &TForm1::RadioButton14Click);
    onSelected(jmp.RadioButton13, &TForm1::RadioButton13Click);

    on(jmp.VORDAJ17, &QCheckBox::toggled, [this] { VORDAJ17Click(); });
    on(jmp.VORDAJ18, &QCheckBox::toggled, [this] { VORDAJ18Click(); });
    on(jmp.VORDAALTMODE, &QCheckBox::toggled, [this] { VORDAALTMODEClick(); });

    // Every other jumper box that is not reserved flips its own caption.
    const QList<QCheckBox*> own = {jmp.VORDAJ17, jmp.VORDAJ18, jmp.VORDAALTMODE};
    for (const auto& model : jumpers::jumperModels())
        for (const auto& jumper : model.boxes) {
            auto* box = POper->findChild<QCheckBox*>(QString::fromLatin1(jumper.box));
            // Boxes with a handler of their own are left out so that they are not wired twice,
            // reserved ones because their caption stays the same.
            if (!box || own.contains(box) || jumper.kind != jumpers::JumperKind::Switch) continue;
            on(box, &QCheckBox::toggled, [this, box] { JumperBoxClick(box); });
        }
}

void TForm1::UnitTypeChange() {
    QGroupBox* groups[] = {jmp.VORDAUnitType, jmp.MERIDANTUnitType, jmp.BELTROUnitType,
                           jmp.QUORDAUnitType};
    for (QGroupBox* g : groups)
        g->hide();
    // The index is -1 with nothing chosen, which leaves all groups hidden. The array must keep the
    // order of the choice's entries: index 2 shows the BELTRO group.
    const int index = jmp.UnitType->currentIndex();
    if (index >= 0 && index < 4) groups[index]->show();
}

void TForm1::RadioButton5Click() {
    writeLabels(POper, jumpers::commModeLabels(), true);
}
void TForm1::RadioButton6Click() {
    writeLabels(POper, jumpers::commModeLabels(), false);
}
void TForm1::RadioButton14Click() {
    writeLabels(POper, jumpers::wiringLabels(), true);
}
void TForm1::RadioButton13Click() {
    writeLabels(POper, jumpers::wiringLabels(), false);
}

void TForm1::VORDAJ17Click() {
    JumperBoxClick(jmp.VORDAJ17);
    // The mode depends on both boxes, so each of the two handlers reads both: J17 checked and J18
    // unchecked give "MODE: 4800 - 19200 BAUD".
    jmp.VORDAMODE->setText(
        jumpers::networkSpeedMode(jmp.VORDAJ17->isChecked(), jmp.VORDAJ18->isChecked()));
}

void TForm1::VORDAJ18Click() {
    JumperBoxClick(jmp.VORDAJ18);
    jmp.VORDAMODE->setText(
        jumpers::networkSpeedMode(jmp.VORDAJ17->isChecked(), jmp.VORDAJ18->isChecked()));
}

void TForm1::VORDAALTMODEClick() {
    JumperBoxClick(jmp.VORDAALTMODE);
}

void TForm1::JumperBoxClick(QCheckBox* box) {
    // A box without a table row keeps its text.
    const jumpers::JumperBox* jumper = jumpers::findJumperBox(box->objectName());
    if (jumper && jumper->kind == jumpers::JumperKind::Switch)
        box->setText(jumper->caption(box->isChecked()));
}
