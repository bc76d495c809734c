// SPDX-License-Identifier: GPL-3.0-or-later
// The "Jumper Setup" page: jumper boxes whose captions follow their check marks, the network
// speed mode, the radio pairs that rewrite labels, and the model choice.
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <map>

#include "formfixture.h"
#include "jumpers/jumpertables.h"

using jumpers::JumperKind;

namespace {

// Drives the jumper page through its real controls and compares what they show with the caption
// tables in jumpers. Most tests build the form through the fixture, click boxes, radio buttons or
// the model list, then read the captions back. Copies of all boxes' check marks and texts, taken
// before and after an action, show whether it touched anything else. The layout test builds a form
// of its own and measures the table captions against the control sizes.
struct BoxState {
    bool checked;
    QString text;
    bool operator==(const BoxState& o) const { return checked == o.checked && text == o.text; }
};

// The finders search below POper by object name and return null for an unknown name. labelTexts
// uses the result unchecked, so each label in a table passed to it must exist on the page.
class JumperPageTest : public FormTest {
protected:
    void SetUp() override { create(); }

    QCheckBox* box(const char* name) const {
        return form->POper->findChild<QCheckBox*>(QString::fromLatin1(name));
    }
    QLabel* label(const char* name) const {
        return form->POper->findChild<QLabel*>(QString::fromLatin1(name));
    }
    // Keyed by object name, so two boxes of the same name would share one entry and one of them
    // would go unchecked. The texts are copies: later clicks don't alter a map already taken.
    std::map<QString, BoxState> allBoxes() const {
        std::map<QString, BoxState> m;
        for (QCheckBox* b : form->POper->findChildren<QCheckBox*>())
            m[b->objectName()] = {b->isChecked(), b->text()};
        return m;
    }
    void selectModel(int index) { form->jmp.UnitType->setCurrentIndex(index); }
    // Texts now on the page, in table order, so the list can be compared directly with captions()
    // for the same table.
    QStringList labelTexts(const std::vector<jumpers::LabelCaptions>& labels) const {
        QStringList texts;
        for (const auto& l : labels)
            texts << label(l.label)->text();
        return texts;
    }
    // With first true, the texts belonging to the first radio button of a pair, otherwise those of
    // the second.
    static QStringList captions(const std::vector<jumpers::LabelCaptions>& labels, bool first) {
        QStringList texts;
        for (const auto& l : labels)
            texts << QString::fromLatin1(first ? l.first : l.second);
        return texts;
    }
};

TEST_F(JumperPageTest, TablesDescribeEveryBoxOfThePageAsDesigned) {
    int tabled = 0;
    for (const auto& model : jumpers::jumperModels()) {
        auto* group = form->POper->findChild<QGroupBox*>(QString::fromLatin1(model.group));
        ASSERT_NE(group, nullptr) << model.group;
        for (const auto& j : model.boxes) {
            SCOPED_TRACE(j.box);
            QCheckBox* b = box(j.box);
            ASSERT_NE(b, nullptr);
            EXPECT_TRUE(group->isAncestorOf(b));
            EXPECT_EQ(b->text(), j.designCaption());
            EXPECT_TRUE(b->isChecked());
            // Only Reserved boxes are disabled; ReservedEnabled ones take clicks but keep their
            // caption.
            EXPECT_EQ(b->isEnabled(), j.kind != JumperKind::Reserved);
            ++tabled;
        }
    }
    // The loop finds a box for each table entry; the equal count covers the other direction, a box
    // on the page that no table lists.
    EXPECT_EQ(tabled, form->POper->findChildren<QCheckBox*>().size()) << "box missing a table";
    // The page opens on "Computer Mode" and "2 - WIRE".
    EXPECT_TRUE(form->jmp.RadioButton5->isChecked());
    EXPECT_TRUE(form->jmp.RadioButton14->isChecked());
    EXPECT_EQ(labelTexts(jumpers::wiringLabels()), captions(jumpers::wiringLabels(), true));
    // Literals here, not captions(): the page opens with "INSTALLED" in capitals, while the
    // table's text, set once a radio button is clicked, is "Installed".
    EXPECT_EQ(labelTexts(jumpers::commModeLabels()),
              (QStringList{"J1 - INSTALLED", "J2 - INSTALLED", "J3 - REMOVED", "J4 - REMOVED"}));
    EXPECT_EQ(form->jmp.VORDAMODE->text(), "MODE: 38400 - 115.2k BAUD");
    EXPECT_EQ(form->jmp.VORDAALTMODE->toolTip(),
              "VORDA ONLY CONTACT VESTRANOR IF REQUIRED ON OTHER UNITS");
}

// Each click changes the clicked box only, also where another model has the same jumper.
TEST_F(JumperPageTest, EveryBoxShowsItsJumperPositionAndLeavesTheOthersAlone) {
    // The same index picks the entry in the model list and in jumperModels(), so both must keep
    // one order.
    for (int m = 0; m < 4; ++m) {
        selectModel(m);
        for (const auto& j : jumpers::jumperModels()[m].boxes) {
            SCOPED_TRACE(j.box);
            QCheckBox* b = box(j.box);
            auto others = allBoxes();
            // The clicked box is taken out of both maps, leaving only boxes that must not change.
            others.erase(b->objectName());
            const QString before = b->text();

            // click() does nothing on a disabled button, which is why a Reserved box is expected
            // to stay checked.
            b->click();
            switch (j.kind) {
            case JumperKind::Switch:
                EXPECT_FALSE(b->isChecked());
                EXPECT_EQ(b->text(), QString::fromLatin1(j.removed));
                break;
            case JumperKind::ReservedEnabled:
                EXPECT_FALSE(b->isChecked());
                EXPECT_EQ(b->text(), before);
                break;
            case JumperKind::Reserved:
                EXPECT_TRUE(b->isChecked());
                EXPECT_EQ(b->text(), before);
                break;
            }
            auto after = allBoxes();
            after.erase(b->objectName());
            EXPECT_TRUE(after == others);

            // The second click also puts the box back to checked, the state from which the next
            // box and the checks after the loop start.
            b->click();
            EXPECT_TRUE(b->isChecked());
            EXPECT_EQ(b->text(),
                      j.kind == JumperKind::Switch ? QString::fromLatin1(j.installed) : before);
        }
    }
    // Spot checks of the texts themselves, blanks included.
    EXPECT_EQ(box("QUORDAJ10")->text(), "J10 - INSTALLED BAUD RATE SET BY EEPROM ");
    EXPECT_EQ(box("VORDAJ23")->text(), "J23 - INSTALLED HARDWARE PORT ENABLED");
    form->jmp.CheckBox15->click();
    EXPECT_EQ(form->jmp.CheckBox15->text(), "CHx J1 - J4  (RRII)* - MODEM MODE");
    EXPECT_EQ(form->jmp.QUORDAJ1_4->text(), "CHx J1 - J4  (IIRR)* - COMPUTER MODE");
}

TEST_F(JumperPageTest, NetworkSpeedFollowsJ17AndJ18) {
    auto* j17 = form->jmp.VORDAJ17;
    auto* j18 = form->jmp.VORDAJ18;
    // The box to click and the three texts expected after it.
    struct Step {
        QCheckBox* click;
        const char *j17, *j18, *mode;
    } steps[] = {
        {j17, "J17 - REMOVED", "J18 - INSTALLED ", "MODE: 19200 - 38400 BAUD"},
        {j18, "J17 - REMOVED", "J18 - REMOVED", "MODE: 2400 - 4800 BAUD"},
        {j17, "J17 - INSTALLED", "J18 - REMOVED", "MODE: 4800 - 19200 BAUD"},
        {j18, "J17 - INSTALLED", "J18 - INSTALLED", "MODE: 38400 - 115.2k BAUD"},
    };
    // Steps build on each other from both jumpers installed: J17 out, J18 out, J17 in, J18 in.
    // That passes through all four combinations and ends where it began, so the order of the rows
    // matters.
    for (const Step& s : steps) {
        s.click->click();
        EXPECT_EQ(j17->text(), s.j17);
        EXPECT_EQ(j18->text(), s.j18);
        EXPECT_EQ(form->jmp.VORDAMODE->text(), s.mode);
    }
    // Setting a box from code counts as a click too.
    j17->setChecked(false);
    // setChecked() emits toggled() but not clicked(), so a handler tied to clicked() alone would
    // miss this. J18 is installed again by now, which gives the first step's mode.
    EXPECT_EQ(form->jmp.VORDAMODE->text(), "MODE: 19200 - 38400 BAUD");
}

TEST_F(JumperPageTest, RadioPairsRewriteTheirLabelsWhenSelected) {
    struct Pair {
        QRadioButton *first, *second;
        const std::vector<jumpers::LabelCaptions>& labels;
    } pairs[] = {
        {form->jmp.RadioButton5, form->jmp.RadioButton6, jumpers::commModeLabels()},
        {form->jmp.RadioButton14, form->jmp.RadioButton13, jumpers::wiringLabels()},
    };
    selectModel(1);
    for (const Pair& p : pairs) {
        // The second button goes first because the page opens with the first one selected, and
        // clicking that would change nothing.
        p.second->click();
        EXPECT_EQ(labelTexts(p.labels), captions(p.labels, false));
        p.first->click();
        EXPECT_EQ(labelTexts(p.labels), captions(p.labels, true));
        // A click on the selected button raises nothing.
        label(p.labels[0].label)->setText("untouched");
        p.first->click();
        EXPECT_EQ(label(p.labels[0].label)->text(), "untouched");
        // Going away and back replaces "untouched" with the table's text and leaves the pair on
        // its first button.
        p.second->click();
        p.first->click();
    }
    EXPECT_EQ(labelTexts(jumpers::commModeLabels()),
              (QStringList{"J1 - Installed", "J2 - Installed", "J3 - Removed", "J4 - Removed"}));
}

TEST_F(JumperPageTest, ModelChoiceShowsOneGroupAndKeepsEveryBox) {
    // In the order of the model list: groups[g] must be the group shown for index g.
    QGroupBox* groups[] = {form->jmp.VORDAUnitType, form->jmp.MERIDANTUnitType,
                           form->jmp.BELTROUnitType, form->jmp.QUORDAUnitType};
    form->show();
    // isVisible() is true only when all parents are visible too, so the form must be shown and
    // this tab be current.
    form->TabControl1->setCurrentIndex(3);
    // Three boxes leave their opening state, so a model change that reset boxes would show up in
    // the comparison.
    form->jmp.VORDAJ27->click();
    form->jmp.CheckBox9->click();
    form->jmp.VORDAALTMODE->click();
    const auto state = allBoxes();
    // Read after the clicks above, so the later check covers the model changes alone.
    const bool wizardAltMode = form->wiz.ALTMODECHECK->isChecked();
    for (int m : {1, 2, 3, 0, 1, 0}) {
        selectModel(m);
        for (int g = 0; g < 4; ++g)
            EXPECT_EQ(groups[g]->isVisible(), g == m) << m << " " << g;
    }
    EXPECT_TRUE(allBoxes() == state);
    EXPECT_EQ(form->jmp.VORDAJ27->text(), "J27 - ADDRESS JUMPER REMOVED ADDRESS +0");
    EXPECT_EQ(form->jmp.VORDAALTMODE->text(), "S/W ALT-MODE - TIMEOUTS BEGIN WITH ATTN CHAR");
    EXPECT_EQ(form->wiz.ALTMODECHECK->isChecked(), wizardAltMode);
    // Index -1 means no model is selected, and then no group may stay visible.
    form->jmp.UnitType->setCurrentIndex(-1);
    for (QGroupBox* g : groups)
        EXPECT_FALSE(g->isVisible());
}

// Every caption, in both positions, fits its control in the program's font, and every
// control lies inside its group.
TEST(JumperPageLayout, CaptionsFitTheirControls) {
    // Set before the form exists, so its controls are measured with the substitute font from the
    // start.
    QFont::insertSubstitution("MS Sans Serif", "Liberation Sans");
    // A static member, so it is set back to null once the form is built; otherwise it would stay
    // in force for forms of later tests.
    TForm1::errorDisplayForNewWindows = [](const QString&) {};
    // Declared before the form, so the directory is removed only after the form is destroyed.
    QTemporaryDir dir;
    TForm1 form(dir.filePath("talvorin.INI"));
    TForm1::errorDisplayForNewWindows = nullptr;
    // sizeHint() depends on the text currently set, so each caption is put into the control,
    // measured and then replaced by the old text. Only the width is compared.
    auto fits = [](QWidget* w, const QString& text) {
        QString old;
        if (auto* b = qobject_cast<QAbstractButton*>(w)) {
            old = b->text();
            b->setText(text);
        } else if (auto* l = qobject_cast<QLabel*>(w)) {
            old = l->text();
            l->setText(text);
        }
        const bool ok = w->sizeHint().width() <= w->width();
        if (auto* b = qobject_cast<QAbstractButton*>(w))
            b->setText(old);
        else if (auto* l = qobject_cast<QLabel*>(w))
            l->setText(old);
        return ok;
    };
    std::map<QString, QStringList> texts;
    for (const auto& m : jumpers::jumperModels())
        for (const auto& j : m.boxes)
            texts[j.box] << j.caption(true) << j.caption(false);
    for (const auto* table : {&jumpers::commModeLabels(), &jumpers::wiringLabels()})
        for (const auto& l : *table)
            texts[l.label] << l.first << l.second;
    // The mode label has no table; its texts come from all four settings of the two jumpers.
    for (bool j17 : {false, true})
        for (bool j18 : {false, true})
            texts["VORDAMODE"] << jumpers::networkSpeedMode(j17, j18);
    for (QWidget* w : form.POper->findChildren<QWidget*>()) {
        if (!qobject_cast<QAbstractButton*>(w) && !qobject_cast<QLabel*>(w)) continue;
        SCOPED_TRACE(w->objectName().toStdString());
        // A control without table entries gets an empty list here, so only its present text, added
        // next, is measured.
        QStringList all = texts[w->objectName()];
        all << (qobject_cast<QLabel*>(w) ? static_cast<QLabel*>(w)->text()
                                         : static_cast<QAbstractButton*>(w)->text());
        for (const QString& t : all)
            EXPECT_TRUE(fits(w, t)) << t.toStdString();
        // geometry() is in the parent's coordinates, as is the parent's rect(), so they compare
        // without mapping.
        EXPECT_TRUE(w->parentWidget()->rect().contains(w->geometry()));
    }
}

} // namespace
