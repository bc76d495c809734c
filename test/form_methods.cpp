// SPDX-License-Identifier: GPL-3.0-or-later
// Unit method selection and the programming-mode pictures of the wizard page.
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "app/talvorinmain.h"
#include "test/jumperpictures.h"
#include "test/methods.h"
#include "test/widget_jumperpicture.h"

namespace {
// The pictures of one panel, side by side inside its programming-mode box.
void addPictures(QGroupBox* box, const QString& panel) {
    const auto pictures = jumperpics::picturesFor(panel);
    if (pictures.empty()) return;
    constexpr int left = 4, top = 17, gap = 2;
    const int width = box->width() - 2 * left;
    const int height = box->height() - top - 3;
    const int n = static_cast<int>(pictures.size());
    // Whole pixels only: in a box 200 wide, five pictures share 192 less 8 of gaps, so each gets
    // 36 and 4 stay spare. Half of that goes left of the row, which then starts at x = 6.
    const int each = (width - gap * (n - 1)) / n;
    const int spare = width - each * n - gap * (n - 1);
    int x = left + spare / 2;
    for (const auto& pic : pictures) {
        auto* w = new TJumperPicture(pic, box);
        w->setGeometry(x, top, each, height);
        x += each + gap;
    }
}
} // namespace

void TForm1::wireMethods() {
    // The names must match those picturesFor() knows; for another one the list is empty and the
    // box stays without pictures.
    addPictures(wiz.MERIDANTProg, "MERIDANT");
    addPictures(wiz.BELTROProg, "BELTRO");
    addPictures(wiz.BELTROCOMXProg, "BELTROCOMX");
    addPictures(wiz.QUORDAProg, "QUORDA");
    addPictures(wiz.QUORDACOMXProg, "QUORDACOMX");

    on(wiz.ComboBox1, &QComboBox::currentIndexChanged, [this] { ComboBox1Change(); });
    // toggled comes for the radio losing the selection as well as for the one gaining it, so the
    // check lets the handler run for the gaining one alone. A selection made by code arrives here
    // too.
    auto onSelected = [this](QRadioButton* r, void (TForm1::*handler)()) {
        connect(r, &QRadioButton::toggled, this, [this, handler](bool checked) {
            if (checked) guarded([&] { (this->*handler)(); });
        });
    };
    onSelected(wiz.RadioButton63, &TForm1::RadioButton63Click);
    onSelected(wiz.RadioButton64, &TForm1::RadioButton64Click);
    onSelected(wiz.RadioButton65, &TForm1::RadioButton65Click);
    // The upload's start button sits in the parameter panel; its handler is the upload's.
    on(wiz.Button10, &QPushButton::clicked, [this] { SendConfigClick(); });
}

void TForm1::ComboBox1Change() {
    // Clears the AUTO boxes and sets the cycle's index back to 0, so a cycle switched on later
    // starts at its row's first port, not where the last one stopped.
    StopAutoCycle();
    const int index = wiz.ComboBox1->currentIndex();
    const methods::Method& m = methods::methodFor(index);
    // Panels are found by object name, which must equal the name in the method table; the one
    // named in m.panel shows and the others hide.
    for (const char* panel : methods::panelOrder())
        if (auto* w = PSetup->findChild<QWidget*>(panel))
            w->setVisible(qstrcmp(panel, m.panel) == 0);
    wiz.AddrInstruct0->setText(QCoreApplication::translate("methods", m.hint0));
    wiz.AddrInstruct1->setText(QCoreApplication::translate("methods", m.hint1));
    wiz.AddrInstruct2->setText(QCoreApplication::translate("methods", m.hint2));
    wiz.Addr->setText(m.address);
    wiz.ALTMODECHECK->setVisible(m.altMode);
    wiz.ALTMODECAP->setVisible(m.altMode);
}

namespace {
void setVordaLabels(Ui::WizardPage& wiz, int interfaceIndex) {
    const auto& texts = methods::vordaLabels(interfaceIndex);
    QLabel* labels[] = {wiz.VORDALAB1, wiz.VORDALAB2, wiz.VORDALAB3,
                        wiz.VORDALAB4, wiz.VORDALAB5, wiz.VORDALAB6};
    // The number of texts sets the bound, so there may be at most six; with fewer, the remaining
    // labels keep their old words.
    for (size_t i = 0; i < texts.size(); ++i)
        labels[i]->setText(QCoreApplication::translate("methods", texts[i]));
}
} // namespace

void TForm1::RadioButton63Click() {
    setVordaLabels(wiz, 0);
}
void TForm1::RadioButton64Click() {
    setVordaLabels(wiz, 1);
}
void TForm1::RadioButton65Click() {
    setVordaLabels(wiz, 2);
}
