// SPDX-License-Identifier: GPL-3.0-or-later
// The wizard's parameter fields as the user types into them, the baud, parity and port
// choices and "Set Defaults".
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

#include "formfixture.h"

namespace {

// Drives the wizard page through its widgets and checks the text, indexes and codes that result.
// Typing is simulated key by key because the change handlers run on each intermediate text, and
// some rewrite the field while it is being filled. AtCh and AttenChar show one attention character
// as itself and as its hex code, so a change in either can update the other. Radio button tests
// click a button, then read the form's fields. SetUp creates the form, and a fatal failure there
// keeps the test body from running.
class ConfigTest : public FormTest {
protected:
    void SetUp() override {
        create();
        ASSERT_TRUE(errors.isEmpty()) << errors.join("\n").toStdString();
    }
    // Empties a field and types `text` into it key by key.
    static void retype(QLineEdit* field, const QString& text) {
        // Clearing a field that holds text raises a change of its own, so handlers also see the
        // empty text before the first key.
        field->clear();
        QTest::keyClicks(field, text);
    }
    QLineEdit* atCh() { return form->wiz.AtCh; }
    QLineEdit* attenChar() { return form->wiz.AttenChar; }
};

// Every code path of the wizard relies on this: setting a field to the text it already holds
// raises no change.
TEST_F(ConfigTest, SettingTheSameTextRaisesNoChange) {
    QSignalSpy spy(form->wiz.TimeOut, &QLineEdit::textChanged);
    form->wiz.TimeOut->setText(form->wiz.TimeOut->text());
    EXPECT_EQ(spy.count(), 0);
    form->wiz.TimeOut->setText("250");
    EXPECT_EQ(spy.count(), 1);
}

TEST_F(ConfigTest, AttentionCodeChainComesToRest) {
    ASSERT_EQ(atCh()->text(), "*");
    retype(attenChar(), "6");
    // The spies start after the first digit, so they count only what the second key sets off.
    QSignalSpy hexCalls(attenChar(), &QLineEdit::textChanged);
    QSignalSpy charCalls(atCh(), &QLineEdit::textChanged);
    QTest::keyClick(attenChar(), Qt::Key_A, Qt::NoModifier);
    EXPECT_EQ(atCh()->text(), "j");
    EXPECT_EQ(attenChar()->text(), "6A");
    // "6a" -> AtCh "j" -> "6A" -> AtCh already "j": three handler calls in all.
    EXPECT_EQ(hexCalls.count(), 2);
    EXPECT_EQ(charCalls.count(), 1);

    // Naming the character that is already there changes nothing else.
    form->wiz.AtCh->setText("*");
    // A lone digit leaves AtCh at "*". The next key makes "2a", which is 0x2A, again "*", so AtCh
    // raises no change and nothing rewrites the code in upper case.
    retype(attenChar(), "2");
    QSignalSpy again(attenChar(), &QLineEdit::textChanged);
    QSignalSpy charAgain(atCh(), &QLineEdit::textChanged);
    QTest::keyClick(attenChar(), Qt::Key_A, Qt::NoModifier);
    EXPECT_EQ(attenChar()->text(), "2a");
    EXPECT_EQ(atCh()->text(), "*");
    EXPECT_EQ(again.count(), 1);
    EXPECT_EQ(charAgain.count(), 0);
}

TEST_F(ConfigTest, TypedCharacterShowsItsCodeAndEmptyingKeepsIt) {
    retype(atCh(), "A");
    EXPECT_EQ(attenChar()->text(), "41");
    QTest::keyClick(atCh(), Qt::Key_Backspace);
    EXPECT_EQ(atCh()->text(), "");
    EXPECT_EQ(attenChar()->text(), "41");
}

// Hex fields are converted at the second character: "1G" keeps its leading digit and becomes "01",
// while "G1" has none and gives "00" in Addr. AttenChar differs: "G5" stays as typed and empties
// AtCh, and "-1" wraps to the byte FF. TimeOut is replaced at five characters, so "-1234" turns
// into 65535 but "-5" stays.
TEST_F(ConfigTest, TypedInputIsNormalisedSilently) {
    struct Case {
        const char* field;
        const char* typed;
        const char* fieldAfter;
        QString atChAfter; // only for AttenChar
    } cases[] = {
        {"Addr", "a5", "A5", {}},
        {"Addr", "G1", "00", {}},
        {"Addr", " 1", "00", {}},
        {"Addr", "-1", "00", {}},
        {"Addr", "1G", "01", {}},
        {"Addr", "7", "7", {}},
        {"Addr", "", "", {}},
        {"AttenChar", "41", "41", "A"},
        {"AttenChar", "00", "00", ""},
        {"AttenChar", "G5", "G5", ""},
        {"AttenChar", "x1", "x1", ""},
        {"AttenChar", "5G", "05", QString(QChar(5))},
        {"AttenChar", "-1", "FF", QString(QChar(0xFF))},
        {"AttenChar", "4", "4", "*"},
        {"TimeOut", "65536", "65535", {}},
        {"TimeOut", "99999", "65535", {}},
        {"TimeOut", "-1234", "65535", {}},
        {"TimeOut", "65535", "65535", {}},
        {"TimeOut", "-5", "-5", {}},
        {"TimeOut", "abc", "abc", {}},
        {"TimeOut", "", "", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " \"" + c.typed + "\"");
        // Each case needs this known start: the lone "4" expects AtCh still to be "*", whatever
        // the case before left there.
        atCh()->setText("*");
        auto* field = form->findChild<QLineEdit*>(c.field);
        ASSERT_NE(field, nullptr);
        retype(field, c.typed);
        EXPECT_EQ(field->text(), c.fieldAfter);
        if (field == attenChar()) {
            EXPECT_EQ(atCh()->text(), c.atChAfter);
        }
    }
}

TEST_F(ConfigTest, TimeOutIsCappedWhenTheFifthDigitArrives) {
    retype(form->wiz.TimeOut, "9999");
    EXPECT_EQ(form->wiz.TimeOut->text(), "9999");
    // Four digits cannot exceed 65535, so "9999" stands; this key makes 99999, which is cut to the
    // limit.
    QTest::keyClick(form->wiz.TimeOut, Qt::Key_9);
    EXPECT_EQ(form->wiz.TimeOut->text(), "65535");
}

TEST_F(ConfigTest, BaudButtonsSetIndexAndCode) {
    QRadioButton* baud[] = {form->wiz.B0, form->wiz.B1, form->wiz.B2, form->wiz.B3, form->wiz.B4,
                            form->wiz.B5, form->wiz.B6, form->wiz.B7, form->wiz.B8};
    const char* captions[] = {"2400",  "4800",  "9600",  "14400", "19200",
                              "28800", "38400", "57600", "115200"};
    // No button follows itself in this shuffled order, so every click after the first moves the
    // selection.
    for (int i : {8, 0, 5, 2, 7, 1, 3, 6, 4}) {
        SCOPED_TRACE(captions[i]);
        EXPECT_EQ(baud[i]->text(), captions[i]);
        baud[i]->click();
        EXPECT_EQ(form->WizardBaudIndex, i);
        EXPECT_EQ(form->WizardBaudCode, '0' + i);
    }
}

TEST_F(ConfigTest, ParityButtonsSetTheCode) {
    form->wiz.Parity1->click();
    EXPECT_EQ(form->ParityCode, 'Y');
    form->wiz.Parity0->click();
    EXPECT_EQ(form->ParityCode, 'N');
}

TEST_F(ConfigTest, PortButtonsSetThePortOnlyWhenTheyBecomeSelected) {
    form->wiz.Port2->click();
    EXPECT_EQ(form->wiz.Port2->text(), "COM3");
    EXPECT_EQ(form->WizardPortIndex, 2);
    EXPECT_EQ(form->LineSettings.port, 2);
    // Another part of the window picks a port: the wizard's choice stays.
    form->LineSettings.port = 5;
    // Port2 is already checked, so this click changes no selection and must not overwrite the 5
    // with 2.
    form->wiz.Port2->click();
    EXPECT_EQ(form->LineSettings.port, 5);
    EXPECT_EQ(form->WizardPortIndex, 2);
    EXPECT_TRUE(form->wiz.Port2->isChecked());
    form->wiz.Port7->click();
    EXPECT_EQ(form->WizardPortIndex, 7);
    EXPECT_EQ(form->LineSettings.port, 7);
}

TEST_F(ConfigTest, SetDefaults) {
    struct Case {
        const char* atChBefore;
        const char* attenCharBefore;
        // Going from "j" to "*" rewrites the code as "2A". With AtCh already "*", setting it
        // raises no change, so "2a" and even the unfinished "2" survive.
        const char* attenCharAfter;
    } cases[] = {{"j", "6A", "2A"}, {"*", "2a", "2a"}, {"*", "2", "2"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.atChBefore) + " / " + c.attenCharBefore);
        form->wiz.Addr->setText("7C");
        form->wiz.TimeOut->setText("2000");
        // AtCh goes first because a change in it rewrites AttenChar; in the reverse order the
        // prepared code could be lost.
        atCh()->setText(c.atChBefore);
        attenChar()->setText(c.attenCharBefore);
        form->wiz.B8->click();
        form->wiz.Parity1->click();
        form->wiz.ALTMODECHECK->setChecked(true);
        form->wiz.Port4->click();

        form->wiz.Button11->click();
        EXPECT_EQ(form->wiz.Addr->text(), "0E");
        EXPECT_EQ(form->wiz.TimeOut->text(), "100");
        EXPECT_EQ(atCh()->text(), "*");
        EXPECT_EQ(attenChar()->text(), c.attenCharAfter);
        EXPECT_TRUE(form->wiz.B2->isChecked());
        EXPECT_TRUE(form->wiz.Parity0->isChecked());
        EXPECT_EQ(form->WizardBaudIndex, 2);
        EXPECT_EQ(form->WizardBaudCode, '2');
        EXPECT_EQ(form->ParityCode, 'N');
        EXPECT_FALSE(form->wiz.ALTMODECHECK->isChecked());
        // The defaults leave the port alone, so the choice of Port4 must outlast the click.
        EXPECT_TRUE(form->wiz.Port4->isChecked());
        EXPECT_EQ(form->WizardPortIndex, 4);
        EXPECT_EQ(form->LineSettings.port, 4);
    }
    EXPECT_TRUE(errors.isEmpty());
}

} // namespace
