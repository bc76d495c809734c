// SPDX-License-Identifier: GPL-3.0-or-later
// Unit method selection: panels, address hints, default address, alternate-mode box, the
// VORDA interface labels and the programming-mode pictures.
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include "formfixture.h"
#include "test/jumperpictures.h"
#include "test/widget_jumperpicture.h"

namespace {
// Each name must be the objectName of a widget below PSetup, because shownPanels() uses the
// findChild() result without a check. The order here is also the order in which shownPanels()
// reports them.
const char* const kPanels[] = {"VORDA", "MERIDANT", "BELTRO", "BELTROCOMX", "QUORDA", "QUORDACOMX"};

struct Row {
    int index;
    const char* panel;
    const char* hint0;
    const char* hint1;
    const char* addr;
    // True where ALTMODECHECK and ALTMODECAP must both be shown, which is row 0 alone.
    bool altMode;
};
// The index is the selector's row, and -1 stands for nothing selected, which must give the same
// panel, hints and address as row 1. BELTRO and BELTROCOMX, like the two QUORDA rows, share hints
// and address, so the panel is what tells them apart.
const Row kRows[] = {
    {0, "VORDA", "VORDA Unit Address", "Note: J26 must be removed", "0E", true},
    {1, "MERIDANT", "MERIDANT Unit Address", "Note: J18 must be removed", "01", false},
    {2, "BELTRO", "BELTRO Unit Address", "Note: J15 must be removed", "01", false},
    {3, "BELTROCOMX", "BELTRO Unit Address", "Note: J15 must be removed", "01", false},
    {4, "QUORDA", "QUORDA Unit Address", "Note: J15 must be removed", "01", false},
    {5, "QUORDACOMX", "QUORDA Unit Address", "Note: J15 must be removed", "01", false},
    {-1, "MERIDANT", "MERIDANT Unit Address", "Note: J18 must be removed", "01", false},
};
} // namespace

class Methods : public FormTest {
protected:
    void SetUp() override { create(); }
    // isHidden() looks at the widget's own hidden state, so the result does not depend on the
    // window or a parent page being on screen, as isVisible() would.
    QStringList shownPanels() {
        QStringList shown;
        for (const char* p : kPanels)
            if (!form->PSetup->findChild<QWidget*>(p)->isHidden()) shown << p;
        return shown;
    }
};

TEST_F(Methods, SelectorItems) {
    QStringList items;
    for (int i = 0; i < form->wiz.ComboBox1->count(); ++i)
        items << form->wiz.ComboBox1->itemText(i);
    // The order counts as much as the texts, since kRows picks these entries by position.
    EXPECT_EQ(items,
              QStringList({"VORDA", "MERIDANT", "BELTRO - FIBER Method", "BELTRO - COMx Method",
                           "QUORDA - RS485 Method", "QUORDA - COMx Method"}));
    EXPECT_FALSE(form->wiz.ComboBox1->isEditable());
    // The window opens on VORDA.
    EXPECT_EQ(form->wiz.ComboBox1->currentIndex(), 0);
    EXPECT_EQ(shownPanels(), QStringList({"VORDA"}));
}

TEST_F(Methods, EachSelectionShowsItsPanelHintsAndAddress) {
    form->wiz.ALTMODECHECK->setChecked(true);
    // From a different row each time, so that every change is a real one.
    for (int from : {1, 0}) {
        // Selecting the current index again emits no change signal, hence the skip and the two
        // starting rows: row 0 is reached only from 1, row 1 only from 0, and the others from
        // both.
        for (const Row& r : kRows) {
            if (r.index == from) continue;
            form->wiz.ComboBox1->setCurrentIndex(from);
            // Set after the move to `from`, since that move fills in an address of its own. 5A
            // differs from both 0E and 01, so a selection that left the field alone would show.
            form->wiz.Addr->setText("5A"); // typed by the user; the selection replaces it
            // Nonzero beforehand, so the zeros expected below can only come from the selection
            // itself.
            form->AutoCycleActive = 1;
            form->AutoCycleIndex = 3;
            form->wiz.ComboBox1->setCurrentIndex(r.index);
            if (r.index < 0) form->ComboBox1Change(); // as the selector does with nothing selected
            SCOPED_TRACE(testing::Message() << "from " << from << " to " << r.index);
            EXPECT_EQ(shownPanels(), QStringList({r.panel}));
            EXPECT_EQ(form->wiz.AddrInstruct0->text(), r.hint0);
            EXPECT_EQ(form->wiz.AddrInstruct1->text(), r.hint1);
            EXPECT_EQ(form->wiz.AddrInstruct2->text(), "to use internal unit address.");
            EXPECT_EQ(form->wiz.Addr->text(), r.addr);
            EXPECT_EQ(!form->wiz.ALTMODECHECK->isHidden(), r.altMode);
            EXPECT_EQ(!form->wiz.ALTMODECAP->isHidden(), r.altMode);
            EXPECT_TRUE(form->wiz.ALTMODECHECK->isChecked()); // hiding keeps the check
            EXPECT_EQ(form->AutoCycleActive, 0);
            EXPECT_EQ(form->AutoCycleIndex, 0);
        }
    }
}

TEST_F(Methods, VordaInterfaceRewritesItsJumperLabels) {
    // Reads the labels afresh at each call, so the same helper serves before and after a radio
    // changes.
    auto labels = [this] {
        QStringList out;
        for (QLabel* l : {form->wiz.VORDALAB1, form->wiz.VORDALAB2, form->wiz.VORDALAB3,
                          form->wiz.VORDALAB4, form->wiz.VORDALAB5, form->wiz.VORDALAB6})
            out << l->text();
        return out;
    };
    const QStringList rs232 = {"J5 - DON'T CARE", "J6 - DON'T CARE",  "J19 - DON'T CARE",
                               "J20 - REMOVED",   "J24 - B POSITION", "J25 - A POSITION"};
    EXPECT_TRUE(form->wiz.RadioButton63->isChecked());
    EXPECT_EQ(labels(), rs232);
    const struct {
        QRadioButton* radio;
        QStringList texts;
    } cases[] = {
        {form->wiz.RadioButton64,
         {"J5 - B POSITION", "J6 - B POSITION", "J19 - INSTALLED", "J20 - REMOVED",
          "J24 - A POSITION", "J25 - B POSITION"}},
        {form->wiz.RadioButton65,
         {"J5 - A POSITION", "J6 - B POSITION", "J19 - REMOVED", "J20 - REMOVED",
          "J24 - A POSITION", "J25 - B POSITION"}},
        {form->wiz.RadioButton63, rs232},
    };
    // Checking a radio unchecks the others of its exclusive group, so each pass is a real change.
    // The last case goes back to RadioButton63 and proves that its texts are written again and not
    // merely left from the start.
    for (const auto& c : cases) {
        c.radio->setChecked(true);
        EXPECT_EQ(labels(), c.texts) << c.radio->text().toStdString();
    }
    // Other selections leave the radios and labels alone.
    form->wiz.RadioButton65->setChecked(true);
    form->wiz.ComboBox1->setCurrentIndex(2);
    form->wiz.ComboBox1->setCurrentIndex(0);
    EXPECT_TRUE(form->wiz.RadioButton65->isChecked());
    // Index 2 is VORDALAB3, the J19 label, whose text differs for all three radios (DON'T CARE,
    // INSTALLED, REMOVED), so this one label is enough to tell that RadioButton65's set is still
    // shown.
    EXPECT_EQ(labels()[2], "J19 - REMOVED");
}

TEST_F(Methods, PicturesSitInTheirBoxesWithHints) {
    const struct {
        QGroupBox* box;
        int pictures;
    } boxes[] = {{form->wiz.VORDAProg, 0},  {form->wiz.MERIDANTProg, 1},
                 {form->wiz.BELTROProg, 6}, {form->wiz.BELTROCOMXProg, 6},
                 {form->wiz.QUORDAProg, 1}, {form->wiz.QUORDACOMXProg, 1}};
    for (const auto& b : boxes) {
        const auto pics = b.box->findChildren<TJumperPicture*>();
        EXPECT_EQ(pics.size(), b.pictures) << b.box->objectName().toStdString();
        for (const TJumperPicture* p : pics) {
            EXPECT_FALSE(p->objectName().isEmpty());
            EXPECT_FALSE(p->toolTip().isEmpty()) << p->objectName().toStdString();
            // geometry() is given in the parent's coordinates, so the comparison with the box's
            // own rect() holds for pictures that are direct children of the box.
            EXPECT_TRUE(b.box->rect().contains(p->geometry())) << p->objectName().toStdString();
            EXPECT_TRUE(p->picture().legend || !p->picture().groups.empty());
        }
    }
    // The six BELTRO pictures, left to right, with their hints.
    QStringList hints;
    for (const auto& p : jumperpics::picturesFor("BELTROCOMX"))
        hints << p.hint;
    // mid(1) leaves out the first picture's hint, so five texts are compared, and picturesFor()
    // must keep their order.
    EXPECT_EQ(hints.mid(1), QStringList({"REMOVE TO ISOLATE FROM FIBER OPTIC",
                                         "REMOVE TO ISOLATE FROM FIBER OPTIC",
                                         "PLACE IN B POSITON TO CONNECT RX/TX TO MICRO",
                                         "SELECT INPUT PORT WITH PORT OVERRIDE JUMPERS CH1=X1 "
                                         "CH2=X2 CH3=X3",
                                         "SELECT MONITOR/PROGRAMMING MODE"}));
    hints.clear();
    for (const auto& p : jumperpics::picturesFor("BELTRO"))
        hints << p.hint;
    EXPECT_EQ(hints.mid(1),
              QStringList({"INSTALL TO ENABLE FIBER OPTIC CONTROL",
                           "INSTALL TO ENABLE FIBER OPTIC CONTROL",
                           "PLACE IN A POSITON TO CONNECT FIBER RX/TX TO MICRO", "REMOVE JUMPERS",
                           "SELECT MONITOR/PROGRAMMING MODE REMOVE JUMPER J7"}));
}
