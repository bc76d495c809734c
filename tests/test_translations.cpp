// SPDX-License-Identifier: GPL-3.0-or-later
// The window in each language: its texts are the translated ones and show whole on every page,
// in the status bar and in every dialog at the window's fixed sizes; what leaves the program
// (the upload's bytes, the stored settings, the record) is the same in every language.
#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QTableView>
#include <QTest>
#include <map>

#include "app/linkrule.h"
#include "app/widget_statusbar.h"
#include "config/unitrecord.h"
#include "config/upload.h"
#include "config/widget_siteplandialog.h"
#include "formfixture.h"
#include "i18n/language.h"
#include "programs.h"
#include "ptypair.h"
#include "serial/portaccess.h"
#include "terminal/portmap.h"
#include "terminal/shownreason.h"
#include "terminal/widget_configuredunits.h"
#include "terminal/widget_portmapdialog.h"
#include "terminal/widget_sendhexdialog.h"

namespace {

// What a user of each language reads, written out here rather than taken from the
// translations the program loads.
struct Language {
    const char* name; // for i18n::install; "C" is the program's own English
    const char* tabs[4];
    const char* sendButton;
    const char* idleMessage;
    const char* jumperTitle;
    const char* mapPortsTitle;
    const char* installedJ20; // the VORDA's J20 box, checked
    const char* sitePlanTitle;
    const char* otherValues; // a row's status
    const char* planSummary; // one unit done, one failed, one with other values
};

// The literals are UTF-8 and are compared whole through QString::fromUtf8, so the blanks around
// the jumper titles count too. A new language needs a row here, an entry in OutputLanguage's
// values and one in its map of shown errors, where at() throws for a missing key.
const Language kLanguages[] = {
    {"C",
     {"Configuration Wizard", "Terminal", "Terminal Comm. Setup", "Jumper Setup"},
     "Send Configuration",
     "Press \"Send Configuration\" to transmit setup parameters.",
     " \"KOV\" Operating Mode Jumper Setting Wizard  ",
     "Map Ports",
     "J20 - INSTALLED NORMAL OPERATION",
     "Site Plan",
     "done with other values",
     "1 of 3 done, 1 failed, 1 with other values"},
    {"de",
     {"Konfiguration", "Terminal", "Schnittstelle", "Jumper-Einstellung"},
     "Konfiguration senden",
     "„Konfiguration senden“ überträgt die Parameter.",
     " „KOV“-Jumper-Assistent für die Betriebsart  ",
     "Ports zuordnen",
     "J20 - GESTECKT NORMALBETRIEB",
     "Anlagenplan",
     "mit anderen Werten erledigt",
     "1 von 3 erledigt, 1 fehlgeschlagen, 1 mit anderen Werten"},
    {"fr",
     {"Assistant", "Terminal", "Liaison série", "Cavaliers"},
     "Envoyer la configuration",
     "« Envoyer la configuration » transmet les réglages.",
     " Assistant des cavaliers de mode « KOV »  ",
     "Associer les ports",
     "J20 - EN PLACE FONCTIONNEMENT NORMAL",
     "Plan de site",
     "faite avec d’autres valeurs",
     "faites : 1 sur 3, en échec : 1, avec d’autres valeurs : 1"},
    {"es",
     {"Asistente", "Terminal", "Puerto serie", "Puentes"},
     "Enviar configuración",
     "«Enviar configuración» transmite los parámetros.",
     " Asistente de puentes del modo «KOV»  ",
     "Asignar puertos",
     "J20 - COLOCADO FUNCIONAMIENTO NORMAL",
     "Plan de instalación",
     "hecha con otros valores",
     "hechas: 1 de 3, fallidas: 1, con otros valores: 1"},
};

// GoogleTest finds this by argument-dependent lookup and names a failing parameter with it;
// without it the struct would be printed as raw bytes. It has to stay in the same namespace as
// Language.
void PrintTo(const Language& l, std::ostream* os) {
    *os << l.name;
}

std::string nameOf(const ::testing::TestParamInfo<Language>& info) {
    return std::string(info.param.name) == "C" ? "English" : info.param.name;
}

// A label with a buddy shows & as a mnemonic mark, so the mark must not be measured. An & goes
// unless another follows it: "&Port" gives "Port" and "A && B" gives "A & B". Without a buddy the
// text is shown as it stands.
QString shownText(const QLabel* l) {
    QString t = l->text();
    if (l->buddy()) t.remove(QRegularExpression("&(?!&)"));
    return t;
}

// Every text of `root` that is shown whole: a label's text within its own rectangle, a check
// box's or radio button's caption beside its box, a button's caption inside it, a group's
// title along its top edge, and each of these inside its parent. Buttons narrower than a
// caption by design (the port tests' bare radio buttons) are left out, as the window leaves
// them out of its own naming.
void expectWhole(QWidget* root) {
    for (QWidget* w : root->findChildren<QWidget*>()) {
        // findChildren returns descendants at all depths, so containers need no recursion.
        // isVisibleTo asks whether a widget would show if root did: widgets on hidden pages are
        // passed over, and root itself need not be on screen.
        if (!w->isVisibleTo(root) || w->isWindow()) continue;
        QString text;
        bool fits = true;
        if (auto* l = qobject_cast<QLabel*>(w)) {
            text = shownText(l);
            // Markup is drawn with its own fonts and layout, which plain font metrics cannot
            // measure.
            if (text.trimmed().isEmpty() || l->textFormat() == Qt::RichText ||
                Qt::mightBeRichText(text))
                continue;
            const QRect room = l->contentsRect();
            // The label's own alignment and wrapping go into the measurement, so a wrapped text is
            // broken at the room's width as the label breaks it. A text that then needs two lines
            // where there is height for one fails on height, not on width.
            const int flags = int(l->alignment()) | (l->wordWrap() ? Qt::TextWordWrap : 0);
            const QRect need = l->fontMetrics().boundingRect(room, flags, text.trimmed());
            // Advances include the last glyph's side bearing: two pixels of it may go.
            fits = need.width() <= room.width() + 2 && need.height() <= room.height() + 1;
        } else if (auto* b = qobject_cast<QAbstractButton*>(w)) {
            text = b->text();
            if (text.trimmed().isEmpty() || b->width() <= 20) continue;
            const bool radio = qobject_cast<QRadioButton*>(b);
            if (radio || qobject_cast<QCheckBox*>(b)) {
                // The caption's room beside the box, as the style lays it out.
                QStyleOptionButton opt;
                // initFrom copies what any widget has, such as state, direction and font metrics;
                // the caption has to be added by hand before the style is asked for the room left
                // beside the indicator.
                opt.initFrom(b);
                opt.rect = b->rect();
                opt.text = text;
                const QRect room = b->style()->subElementRect(
                    radio ? QStyle::SE_RadioButtonContents : QStyle::SE_CheckBoxContents, &opt, b);
                // Room 120 pixels wide takes a caption of up to 122, the same two pixels of
                // tolerance as for labels. Other buttons go to the branch below, where the & is
                // dropped and 8 pixels are kept for the frame: a caption of 60 needs a button of
                // 68.
                fits = b->fontMetrics().horizontalAdvance(text.trimmed()) <= room.width() + 2;
            } else
                fits =
                    b->fontMetrics().horizontalAdvance(QString(text).remove('&')) + 8 <= b->width();
        } else if (auto* g = qobject_cast<QGroupBox*>(w)) {
            text = g->title();
            if (text.trimmed().isEmpty()) continue;
            fits = g->fontMetrics().horizontalAdvance(text.trimmed()) + 16 <= g->width();
        } else {
            continue;
        }
        // The checks below say only what went wrong; the trace adds which widget and which text,
        // in force until the end of this pass.
        SCOPED_TRACE(w->objectName().toStdString() + ": " + text.toStdString());
        EXPECT_TRUE(fits) << "cut off";
        // A widget can hold its text and still be clipped by its parent. geometry() is in the
        // parent's coordinates, as is the parent's rect(), so the two compare directly.
        if (QWidget* parent = w->parentWidget(); parent && parent != root->parentWidget()) {
            EXPECT_TRUE(parent->rect().contains(w->geometry())) << "outside its parent";
        }
    }
}

// FormTest brings the window and its helpers; WithParamInterface adds the parameter without a
// second testing::Test base. Each test runs once for each row of kLanguages.
class WindowLanguage : public FormTest, public ::testing::WithParamInterface<Language> {
protected:
    void SetUp() override {
        // Measured in the program's own font, whatever fonts the machine has besides.
        QFont::insertSubstitution("MS Sans Serif", "Liberation Sans");
        // The language has to be installed before create(), so that the window is built with the
        // translations in place; nothing here asks for its texts to be set again.
        i18n::install(*QCoreApplication::instance(), {GetParam().name});
        create();
        form->show();
    }
    // The translations belong to the application object, which outlives the test: without this,
    // later tests in the same process would run in this language. An empty list brings back
    // English.
    void TearDown() override { i18n::install(*QCoreApplication::instance(), {}); }
};

TEST_P(WindowLanguage, EveryPageShowsItsTranslatedTextsWhole) {
    const Language& lang = GetParam();
    QTabBar* tabs = form->TabControl1;
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(tabs->tabText(i), QString::fromUtf8(lang.tabs[i]));
    EXPECT_EQ(form->wiz.Button10->text(), QString::fromUtf8(lang.sendButton));
    EXPECT_EQ(form->jmp.GroupBox15->title(), QString::fromUtf8(lang.jumperTitle));
    // The pages keep their own sizes: the tab captions fit in them.
    EXPECT_LE(tabs->sizeHint().width(), 421);
    const QFontMetrics fm(tabs->font());
    for (int page : {0, 1, 2, 3}) {
        tabs->setCurrentIndex(page);
        // Lets pending layout, show and paint events run, so that the geometry measured below is
        // that of the page now shown.
        QApplication::processEvents();
        SCOPED_TRACE(page);
        for (int i = 0; i < tabs->count(); ++i)
            EXPECT_GT(tabs->tabRect(i).width(), fm.horizontalAdvance(tabs->tabText(i)));
        for (QWidget* p : {form->PSetup, form->PTerm, form->PSetCom, form->POper})
            if (!p->isHidden()) expectWhole(p);
        // The status bar's message in its panel.
        const QString message = form->statusMessage();
        // The message gets what panels 0 and 1 leave of the bar's width: with a bar of 420 and
        // panels of 100 and 80, say, it may take 240.
        EXPECT_LE(form->SB1->fontMetrics().horizontalAdvance(message),
                  form->SB1->width() - form->SB1->panelWidth(0) - form->SB1->panelWidth(1))
            << message.toStdString();
    }
    // Every unit and method on the wizard, every model on the jumper page.
    tabs->setCurrentIndex(0);
    EXPECT_EQ(form->statusMessage(), QString::fromUtf8(lang.idleMessage));
    // Choosing an entry can change which fields and captions show, so the whole page is measured
    // again for each one.
    for (int m = 0; m < form->wiz.ComboBox1->count(); ++m) {
        form->wiz.ComboBox1->setCurrentIndex(m);
        QApplication::processEvents();
        SCOPED_TRACE(form->wiz.ComboBox1->currentText().toStdString());
        expectWhole(form->PSetup);
    }
    tabs->setCurrentIndex(3);
    for (int m = 0; m < form->jmp.UnitType->count(); ++m) {
        form->jmp.UnitType->setCurrentIndex(m);
        QApplication::processEvents();
        SCOPED_TRACE(form->jmp.UnitType->currentText().toStdString());
        // Both captions of every jumper box.
        for (QCheckBox* box : form->POper->findChildren<QCheckBox*>()) {
            if (!box->isVisibleTo(form->POper)) continue;
            // A box has one caption checked and another unchecked. The whole page is measured, not
            // the box alone, and the second toggle puts the state back, so each box is tried
            // against the others' starting state.
            box->toggle();
            expectWhole(form->POper);
            box->toggle();
        }
    }
    // The toggles above were undone in pairs, so on returning to the first model the J20 box must
    // again be checked and show its installed caption.
    form->jmp.UnitType->setCurrentIndex(0);
    EXPECT_EQ(form->jmp.CheckBox42->text(), QString::fromUtf8(lang.installedJ20));
}

TEST_P(WindowLanguage, EveryDialogShowsItsTranslatedTextsWhole) {
    // The handlers return while their dialogs stay open, so the dialogs can be found as children
    // of the form and are open side by side until the loop at the end closes them.
    form->MapPortsClick();
    auto* map = form->findChild<PortMapDialog*>();
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->windowTitle(), QString::fromUtf8(GetParam().mapPortsTitle));
    form->SendHexClick();
    form->ConfiguredUnitsClick();

    // The site plan with each status, a column it does not have and two units sharing an
    // address: its status words, summary and warnings showing.
    QFile plan(dir.filePath("site.csv"));
    ASSERT_TRUE(plan.open(QIODevice::WriteOnly));
    plan.write("unit;model;address;line;colour\n"
               "Rack A slot 1;BELTRO;05;bus 1;red\n"
               "Rack A slot 2;QUORDA;21;bus 1;blue\n"
               "Rack B slot 1;VORDA;05;bus 1;\n");
    plan.close();
    QFile record(dir.filePath("units.jsonl"));
    ASSERT_TRUE(record.open(QIODevice::WriteOnly));
    for (const char* unit : {"Rack A slot 1", "Rack A slot 2", "Rack B slot 1"}) {
        unitrecord::Record r;
        r.time = "2026-12-16T10:00:00+01:00";
        r.source = "cli";
        // Position 5 holds the rack's letter and position 12 the slot's digit. Rack B is recorded
        // with 07 where the plan has 05, so it counts as done with other values; slots 1 and 2 of
        // rack A get the plan's own 05 and 21.
        r.address = unit[5] == 'B' ? "07" : unit[12] == '1' ? "05" : "21";
        r.baud = 9600;
        r.parity = "N";
        r.timeout = 100;
        r.attention = "2A";
        r.altMode = "N";
        // Slot 2 exists only in rack A, so this gives one failure. With rack A slot 1 complete and
        // as planned, and rack B at 07, the summary must say 1 of 3 done, 1 failed, 1 with other
        // values.
        r.result = unit[12] == '2' ? "not opened" : "complete";
        // Plan and unit tie a record to a row of the plan; the plan goes in by file name, without
        // its folder.
        r.plan = "site.csv";
        r.unit = unit;
        // Nothing is added between the records here, so jsonLine's result has to end its own line.
        record.write(unitrecord::jsonLine(r));
    }
    record.close();
    form->SitePlanClick();
    auto* planDialog = form->findChild<SitePlanDialog*>();
    ASSERT_NE(planDialog, nullptr);
    planDialog->openPlan(dir.filePath("site.csv"));
    // openPlan returns before loading is finished: the summary, table and warnings are read only
    // once loading() is false. The wait is an assertion, since the checks below mean nothing on a
    // half-filled dialog.
    ASSERT_TRUE(waitFor([&] { return !planDialog->loading(); }, 20000));
    EXPECT_EQ(planDialog->windowTitle(), QString::fromUtf8(GetParam().sitePlanTitle));
    EXPECT_EQ(planDialog->summary(), QString::fromUtf8(GetParam().planSummary));
    // Rows and columns count from 0: row 2 is rack B slot 1, column 5 its status.
    EXPECT_EQ(planDialog->table()->model()->index(2, 5).data().toString(),
              QString::fromUtf8(GetParam().otherValues));
    EXPECT_NE(planDialog->warnings(), "");

    const QList<QDialog*> dialogs = {map, form->findChild<SendHexDialog*>(),
                                     form->findChild<ConfiguredUnitsDialog*>(), planDialog};
    for (QDialog* d : dialogs) {
        // findChild gives null for a dialog that did not open, and the list is built without a
        // check, so each is tested here before use.
        ASSERT_NE(d, nullptr);
        QApplication::processEvents();
        SCOPED_TRACE(d->windowTitle().toStdString());
        EXPECT_NE(d->windowTitle(), "");
        EXPECT_GE(d->width(), d->minimumSizeHint().width());
        expectWhole(d);
        d->reject();
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, WindowLanguage, ::testing::ValuesIn(kLanguages), nameOf);

// ---- What leaves the program -------------------------------------------------------------

class OutputLanguage : public PtyFormTest, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        // Set before the base SetUp, which builds the window, so that no text is made in another
        // language first.
        i18n::install(*QCoreApplication::instance(), {GetParam()});
        PtyFormTest::SetUp();
    }
    void TearDown() override { i18n::install(*QCoreApplication::instance(), {}); }
};

TEST_P(OutputLanguage, BytesSettingsAndRecordAreTheSameInEveryLanguage) {
    // The upload's bytes on the line.
    form->wiz.ComboBox1->setCurrentIndex(2); // "BELTRO - FIBER Method"
    form->wiz.Addr->setText("05");
    form->wiz.TimeOut->setText("100");
    // The attention character * has the code 2A in hex: on the line it goes as the character
    // itself, in the record and the settings as 2A.
    form->wiz.AtCh->setText("*");
    form->WizardBaudCode = '2';
    form->ParityCode = 'N';
    form->wiz.ALTMODECHECK->setChecked(false);
    form->SendConfigClick();
    // Opening the port finishes later than the click; the steps below need the open line.
    ASSERT_TRUE(openFinished(*form));
    std::string sent;
    // The test calls the timer's handler itself, once for each step from 0 to LastStep inclusive,
    // and collects what arrived after each call. Only the joined bytes are compared, so it does
    // not matter how they are spread over the steps.
    for (int i = 0; i <= upload::LastStep; ++i) {
        form->Timer1Timer();
        sent += pty.readAvailable(20);
    }
    // The timeout 100 is sent as hex, 0064, between the parity N and the attention character *,
    // with the address 05 after it.
    EXPECT_EQ(sent, "\r22N0064*05\r4N");

    // An upload whose port does not open: the record keeps the English reason, while the
    // window shows it in its own language.
    form->LineSettings.port = 1;
    form->ComCtrl1.setPortMap({{"COM2", "/nonexistent/tty"}});
    form->SendConfigClick();
    ASSERT_TRUE(openFinished(*form));
    // Keyed by std::string so that at() compares the parameter's characters; const char* keys
    // would compare pointers.
    const std::map<std::string, const char*> shown = {
        {"C", "Error opening communications port: COM2 is /nonexistent/tty - no such device"},
        {"de", "Fehler beim Öffnen der Schnittstelle: COM2 ist /nonexistent/tty - Gerät nicht "
               "vorhanden"},
        {"fr", "Erreur à l’ouverture du port de communication: COM2 est /nonexistent/tty - "
               "périphérique introuvable"},
        {"es", "Error al abrir el puerto de comunicación: COM2 es /nonexistent/tty - no existe el "
               "dispositivo"}};
    EXPECT_EQ(form->statusMessage(), QString::fromUtf8(shown.at(GetParam())));
    closeAndSave();

    QFile record(dir.filePath("units.jsonl"));
    ASSERT_TRUE(record.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = record.readAll().split('\n');
    // Two records make three pieces, the last one empty after the final line end.
    ASSERT_EQ(lines.size(), 3);
    // The time differs from run to run: the line from the source on.
    EXPECT_EQ(lines[0].mid(lines[0].indexOf("\"source\"")),
              R"("source":"window","model":"BELTRO","method":"BELTRO - FIBER Method",)"
              R"("port":"COM1","device":")" +
                  QByteArray::fromStdString(pty.slavePath()) +
                  R"(","adapter":"","address":"05","baud":9600,"parity":"N","timeout":100,)"
                  R"("attention":"2A","alt_mode":"N","result":"complete",)"
                  R"("detail":"Setup parameters sent"})");
    EXPECT_TRUE(lines[1].endsWith(
        R"("result":"not opened","detail":"Error opening communications port: COM2 is )"
        R"(/nonexistent/tty - no such device"})"))
        << lines[1].toStdString();

    // The stored settings: keys and values as in every language; the window's place (the
    // last two keys) is the screen's.
    QFile ini(iniPath());
    ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
    const QByteArray stored = ini.readAll();
    // Parity is stored as N's character code in decimal, 78, and the attention character's in hex,
    // 2A. The position's two keys are checked by form alone, where a minus sign is allowed.
    EXPECT_EQ(stored.left(stored.indexOf("POSLEFT=")), "[MERIDANT]\nTBAUD=9600\nTPORT=COM1\n"
                                                       "Addr=05\nAttenChar=2A\nBaud=2\nPort=0\n"
                                                       "Parity=78\nTimeout=100\nJumper=0\n");
    EXPECT_TRUE(QRegularExpression("POSLEFT=-?\\d+\nPOSTOP=-?\\d+\n$").match(stored).hasMatch())
        << stored.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Languages, OutputLanguage, ::testing::Values("C", "de", "fr", "es"),
                         [](const auto& info) {
                             return std::string(info.param) == "C" ? "English" : info.param;
                         });

// The texts the logic libraries hand the window and talvorin-cli, with what they quote kept as
// it was given (a server's words, a name with a % in it).
TEST(ShownTextLanguage, NetworkPortsServersAndLinksInGerman) {
    // Installed before the table, because the table's entries call the text functions as it is
    // built, and their texts are made in the language of that moment.
    i18n::install(*QCoreApplication::instance(), {"de"});
    const struct {
        QString shown, german;
    } cases[] = {
        {portmap::netPortProblemText("tcp://[fe80::1]:2001"),
         "[fe80::1] ist eine link-lokale Adresse: geben Sie die Schnittstelle an, über die sie "
         "erreicht wird, z. B. [fe80::1%eth0]"},
        {portmap::netPortProblemText("rfc2217://rack-7:70000"),
         "Portnummer 70000 liegt nicht zwischen 1 und 65535"},
        {portmap::netPortProblemText("tcp://[fe80::1%]:2001"),
         "keine Schnittstelle nach dem % in [fe80::1%]: schreiben Sie sie als "
         "[fe80::1%INTERFACE], z. B. [fe80::1%eth0]"},
        {portmap::netPortProblemText("tcp://rack-7:2001"), ""},
        {portmap::serverClosedText(
             "the connection to rack-7:2001 was lost (it said \"port %2 taken by 10.0.0.9\")",
             true),
         "der Server hat die Leitung einem anderen Client gegeben (er sagte \"port %2 taken by "
         "10.0.0.9\") - „Verbinden“ drücken, um sie zurückzuholen"},
        {portmap::serverClosedText("the server closed the connection", false),
         "der Server hat die Verbindung geschlossen (ein anderer Client hat die Leitung vielleicht "
         "jetzt) - „Verbinden“ drücken, um sie wieder zu öffnen"},
        {portmap::netWaitingText("the server closed the connection (it said \"busy\")"),
         " - der Server ist zurück, aber belegt (er sagte \"busy\") - warte, bis er die Leitung "
         "freigibt"},
        {portmap::netWaitingText("connection refused"),
         " - warte, bis der Server sie wieder annimmt"},
        {linkrule::refusalText("/srv/shared/talvorin.INI", 3999999),
         "/srv/shared/talvorin.INI ist ein symbolischer Link von uid 3999999 in einem Ordner, in "
         "den andere Benutzer schreiben dürfen, und wird daher nicht verfolgt; entfernen Sie den "
         "Link"},
    };
    // The server's "port %2 taken" guards the order of substitution: with chained QString::arg
    // calls, a %2 inside text already filled in would be taken for the next place marker. The
    // empty string is what an address without a problem gives.
    for (const auto& c : cases)
        EXPECT_EQ(c.shown.toStdString(), c.german.toStdString());
    i18n::install(*QCoreApplication::instance(), {});
}

// The serial and network components' reasons, English as they give them and the record keeps
// them, as a German user reads them; what they quote (a program, a host, a server's words)
// stays as it was.
TEST(ShownReason, GermanForEachKindOfReason) {
    // Mode 0660 lets in the owner root and the group dialout, 20. User 1000, with group 1000
    // alone, is in neither, so the advice is to join the group.
    const DeviceOwnership dialout{0660, 0, 20, "root", "dialout"};
    const struct {
        // Where a component has a function for its reason, the text comes from that function: if
        // its wording changes and the translation no longer recognises it, shownReason hands back
        // English and the check fails.
        std::string english;
        const char* german;
    } cases[] = {
        {"no such device", "Gerät nicht vorhanden"},
        {inUseReason("minicom", 4242), "von minicom belegt (PID 4242)"},
        {inUseReason("", 4242), "von einem anderen Programm belegt (PID 4242)"},
        {"permission denied (" + permissionAdvice(dialout, 1000, {1000}, {1000}) + ")",
         "Zugriff verweigert (fügen Sie Ihren Benutzer der Gruppe dialout hinzu und melden Sie "
         "sich neu an)"},
        {staleLockReason("/run/lock/LCK..ttyUSB0", 311, "anna"),
         "gesperrt durch /run/lock/LCK..ttyUSB0 von Prozess 311, der beendet ist; dieser "
         "Benutzer darf die Datei nicht entfernen (ihr Besitzer anna oder root darf es)"},
        {exclusiveMarkReason(true, false),
         "von einem beendeten Programm für die alleinige Nutzung markiert; niemand hält ihn "
         "jetzt (nur root darf die Markierung entfernen: öffnen Sie den Port einmal als root "
         "oder starten Sie das Programm am anderen Ende der Leitung neu)"},
        {kExclusiveMarkCleared, "von einem beendeten Programm für die alleinige Nutzung "
                                "markiert; niemand hielt ihn, daher wurde die Markierung entfernt"},
        {"line settings refused (not a serial port)",
         "Leitungseinstellungen abgelehnt (keine serielle Schnittstelle)"},
        {"the connection to rack-7:2001 was lost", "die Verbindung zu rack-7:2001 ging verloren"},
        {"connection refused", "Verbindung abgelehnt"},
        {"no such host (Temporary failure in name resolution)",
         "Host nicht gefunden (Temporary failure in name resolution)"},
        {"interrupted while connecting to [fe80::1%eth0]:2001",
         "beim Verbinden mit [fe80::1%eth0]:2001 unterbrochen"},
        // A server's words, a nested reason and a part holding a % marker, each kept whole.
        {"the server closed the connection (it said \"port %1 busy\")",
         "der Server hat die Verbindung geschlossen (er sagte \"port %1 busy\")"},
        {"the connection to %1%2:2001 was lost (it said \"in use by %2\")",
         "die Verbindung zu %1%2:2001 ging verloren (er sagte \"in use by %2\")"},
        {"the server set the rate 9600 where 19200 was asked; parity none where even was "
         "asked: the line settings were not taken",
         "der Server stellte die Baudrate 9600 statt der verlangten 19200; Parität none statt "
         "der verlangten even ein: die Leitungseinstellungen wurden nicht übernommen"},
        // Not known: shown as it is.
        {"network is unreachable", "network is unreachable"},
        {"the hub said: in use by minicom (pid 7)", "the hub said: in use by minicom (pid 7)"},
        {"", ""},
    };
    // The English reasons above were made before this, as the components give them; only the call
    // of shownReason happens in German.
    i18n::install(*QCoreApplication::instance(), {"de"});
    for (const auto& c : cases)
        EXPECT_EQ(portmap::shownReason(QString::fromStdString(c.english)).toStdString(), c.german);
    // Shown in its place in the open failure, kept in English for the record.
    const std::string held = inUseReason("minicom", 4242);
    // The reason goes in in English and comes out translated, along with the "is" between port and
    // device; the opening word is the caller's and stays as given.
    EXPECT_EQ(
        portmap::openFailureText("Fehler", "COM1", "/dev/ttyUSB0", QString::fromStdString(held))
            .toStdString(),
        "Fehler: COM1 ist /dev/ttyUSB0 - von minicom belegt (PID 4242)");
    // The last argument turns translation off even while German is installed, which gives the
    // record its English text from the same function.
    EXPECT_EQ(portmap::openFailureText("Error", "COM1", "/dev/ttyUSB0",
                                       QString::fromStdString(held), false)
                  .toStdString(),
              "Error: COM1 is /dev/ttyUSB0 - in use by minicom (pid 4242)");
    // In English every reason stays as the component gave it.
    i18n::install(*QCoreApplication::instance(), {});
    for (const auto& c : cases)
        EXPECT_EQ(portmap::shownReason(QString::fromStdString(c.english)).toStdString(), c.english);
}

// ---- talvorin-cli and talvorin without a window ------------------------------------------

struct Ran {
    // The exit code, or -1 when the program crashed, so a crash cannot pass for one of the
    // expected codes.
    int status;
    QByteArray out, err;
};

// A program run with LANG alone choosing the language.
Ran runIn(const char* program, const QString& lang, const QStringList& args) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // These take precedence over LANG when set, so the tester's own environment would otherwise
    // decide the language.
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"})
        env.remove(name);
    env.insert("LANG", lang);
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(program, args);
    p.waitForFinished(60000);
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, p.readAllStandardOutput(),
            p.readAllStandardError()};
}

TEST(ProgramLanguage, MessagesAndHelpFollowLangWhileJsonAndCsvStayTheSame) {
    QTemporaryDir dir;
    const QString ini = dir.filePath("talvorin.INI");
    QFile settings(ini);
    ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
    settings.write("[PORTS]\nCOM2=/nonexistent/tty\n");
    settings.close();
    // No command line below names this file: the program finds the record beside the settings file
    // given with --settings.
    QFile record(dir.filePath("units.jsonl"));
    ASSERT_TRUE(record.open(QIODevice::WriteOnly));
    // This record names no plan and no unit, so it does not count for the plan's rows.
    record.write(R"({"time":"2026-12-16T10:32:05+01:00","source":"cli","model":"BELTRO",)"
                 R"("method":"BELTRO","port":"COM1","device":"/dev/ttyUSB0","adapter":"",)"
                 R"("address":"05","baud":9600,"parity":"N","timeout":100,"attention":"2A",)"
                 R"("alt_mode":"N","result":"not opened","detail":"Error opening communications )"
                 R"(port: COM1 is /dev/ttyUSB0 - no such device"})"
                 "\n");
    record.close();
    // A site plan whose first unit was set up with another address by that record's line's
    // successor, and a plan that is refused.
    const QString plan = dir.filePath("site.csv");
    QFile planFile(plan);
    ASSERT_TRUE(planFile.open(QIODevice::WriteOnly));
    planFile.write("unit;model;address;line\nR1;BELTRO;06;bus 1\nR2;VORDA;06;bus 1\n");
    planFile.close();
    ASSERT_TRUE(record.open(QIODevice::Append));
    // R1 was set up with 05 where the plan has 06. Append keeps the first record. The torn line
    // after this one names R2, yet R2 must stay open, since a line that cannot be read counts for
    // nothing.
    record.write(R"({"time":"2026-12-16T10:40:00+01:00","source":"cli","model":"BELTRO",)"
                 R"("method":"","port":"COM1","device":"/dev/ttyUSB0","adapter":"",)"
                 R"("address":"05","baud":9600,"parity":"N","timeout":100,"attention":"2A",)"
                 R"("alt_mode":"N","result":"complete","detail":"Setup parameters sent",)"
                 R"("plan":"site.csv","unit":"R1"})"
                 "\n"
                 // A line torn by a writer that died: noted, in the user's language.
                 R"({"time":"2026-12-16T10:41:00+01:00","plan":"site.csv","unit":"R2",)"
                 "\n");
    record.close();
    const QString badPlan = dir.filePath("bad.csv");
    QFile badFile(badPlan);
    ASSERT_TRUE(badFile.open(QIODevice::WriteOnly));
    badFile.write("unit;model;address;baud\nR1;QUORDA;05;12345\n");
    badFile.close();

    const Ran table = runIn(TALVORIN_CLI_PATH, "de_DE.UTF-8", {"plan", plan, "--settings", ini});
    // 3 goes with a plan that was read but has units not done as planned; a refused plan or
    // argument gives 2.
    EXPECT_EQ(table.status, 3);
    EXPECT_EQ(QString::fromUtf8(table.out),
              QString::fromUtf8(
                  "Zeile  Gerät  Modell  Adresse  Status                       Zeit               "
                  "        Port  Detail\n"
                  "2      R1     BELTRO  06       mit anderen Werten erledigt  "
                  "2026-12-16T10:40:00+01:00  COM1  Adresse 05 (Plan 06); Adresse 06 ist auch R2 "
                  "(Zeile 3) zugewiesen, an derselben Leitung\n"
                  "3      R2     VORDA   06       offen                           "
                  "                              Adresse 06 ist auch R1 (Zeile 2) zugewiesen, an "
                  "derselben Leitung\n"
                  "0 von 2 erledigt, 1 mit anderen Werten\n"));
    EXPECT_EQ(QString::fromUtf8(table.err),
              "talvorin-cli: " + dir.filePath("units.jsonl") +
                  QString::fromUtf8(": 1 Zeile war nicht lesbar und wurde übersprungen\n"));
    const Ran badTable = runIn(TALVORIN_CLI_PATH, "de_DE.UTF-8", {"plan", badPlan});
    EXPECT_EQ(badTable.status, 2);
    EXPECT_EQ(QString::fromUtf8(badTable.err),
              QString::fromUtf8("talvorin-cli: bad.csv Zeile 2, baud: 12345 ist keine, die die "
                                "Geräte speichern: 2400, 4800, 9600, 14400, 19200, 28800, 38400, "
                                "57600 oder 115200\n"));
    // The device does not exist either, yet the error is the plan's and the status 2, not the 1 of
    // a port that fails to open: the contradiction is found before the port is tried.
    const Ran contradicted = runIn(TALVORIN_CLI_PATH, "de_DE.UTF-8",
                                   {"upload", "--device", "/nonexistent/tty", "--plan", plan,
                                    "--unit", "R2", "--addr", "07", "--settings", ini});
    EXPECT_EQ(contradicted.status, 2);
    EXPECT_EQ(QString::fromUtf8(contradicted.err),
              QString::fromUtf8("talvorin-cli: --addr 07 widerspricht dem Plan: R2 (site.csv "
                                "Zeile 3) hat Adresse 06\n"));

    const Ran refused = runIn(TALVORIN_CLI_PATH, "de_DE.UTF-8", {"upload", "--addr", "05"});
    EXPECT_EQ(refused.status, 2);
    EXPECT_EQ(refused.err, "talvorin-cli: --device fehlt: ein COM-Name (COM1 bis COM8), ein "
                           "Gerätepfad oder ein Netzwerkport (rfc2217://HOST:PORT, "
                           "tcp://HOST:PORT)\n");
    const Ran help = runIn(TALVORIN_CLI_PATH, "de_DE.UTF-8", {"--help"});
    EXPECT_TRUE(help.out.startsWith("Aufruf: talvorin-cli BEFEHL [OPTIONEN]\n")) << help.out.data();
    const Ran windowHelp = runIn(TALVORIN_EXE, "fr_FR.UTF-8", {"--help"});
    EXPECT_TRUE(windowHelp.out.startsWith("Usage : talvorin [--help | --version]\n"))
        << windowHelp.out.data();
    // Untranslated languages and the C locale stay English.
    for (const char* lang : {"C.UTF-8", "it_IT.UTF-8"})
        EXPECT_TRUE(runIn(TALVORIN_CLI_PATH, lang, {"--help"})
                        .out.startsWith("Usage: talvorin-cli COMMAND [OPTIONS]\n"))
            << lang;

    // Formats read by other programs: the English run sets the reference, and each translated run
    // must give the same status and the same bytes.
    for (const QStringList& args : {QStringList{"ports", "--json", "--settings", ini},
                                    QStringList{"log", "--json", "--settings", ini},
                                    QStringList{"log", "--csv", "--settings", ini},
                                    QStringList{"plan", plan, "--json", "--settings", ini},
                                    QStringList{"plan", plan, "--csv", "--settings", ini}}) {
        SCOPED_TRACE(args.join(' ').toStdString());
        const Ran english = runIn(TALVORIN_CLI_PATH, "C.UTF-8", args);
        EXPECT_EQ(english.status, args[0] == "plan" ? 3 : 0) << english.err.data();
        // Without this, a command that printed nothing in any language would pass the comparison.
        EXPECT_FALSE(english.out.isEmpty());
        for (const char* lang : {"de_DE.UTF-8", "fr_FR.UTF-8", "es_ES.UTF-8"}) {
            const Ran other = runIn(TALVORIN_CLI_PATH, lang, args);
            EXPECT_EQ(other.status, english.status) << lang;
            EXPECT_EQ(other.out, english.out) << lang;
        }
    }
    // The record's table names its columns in the user's language.
    const Ran logTable = runIn(TALVORIN_CLI_PATH, "de_DE.UTF-8", {"log", "--settings", ini});
    // simplified() folds the padding between columns into single blanks, so the check is about the
    // names and their order, not the widths.
    EXPECT_EQ(QString::fromUtf8(logTable.out.left(logTable.out.indexOf('\n'))).simplified(),
              QString::fromUtf8("Zeit Modell Adresse Baud Parität Timeout Attn Alt-Modus Port "
                                "Gerätedatei Plan Gerät Ergebnis Detail"));
    // The record keeps its values in any language.
    const Ran log = runIn(TALVORIN_CLI_PATH, "de_DE.UTF-8", {"log", "--json", "--settings", ini});
    EXPECT_TRUE(log.out.contains(R"("result":"not opened")")) << log.out.data();
}

// The record's lines in `path`, each with its time set to one the test can write.
QList<QByteArray> recordLines(const QString& path) {
    QFile f(path);
    // An unreadable record gives an empty list, which the caller's check on the number of lines
    // turns into a failure.
    if (!f.open(QIODevice::ReadOnly)) return {};
    static const QRegularExpression time(R"("time":"[^"]*")");
    QList<QByteArray> lines;
    // The piece after the last line end is empty and is dropped, so back() is the last record.
    for (const QByteArray& line : f.readAll().split('\n'))
        if (!line.isEmpty())
            lines << QString::fromUtf8(line).replace(time, R"("time":"T")").toUtf8();
    return lines;
}

TEST(ProgramLanguage, UploadLinesFollowLangWhileTheRecordStaysEnglish) {
    QTemporaryDir dir;
    KovSim sim(dir.path().toStdString(), {"--model", "QUORDA"});
    ASSERT_TRUE(sim.ok());
    const QString link = QString::fromStdString(sim.link());
    const QString ini = dir.filePath("talvorin.INI");
    QFile settings(ini);
    ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
    // A line that another program holds.
    PtyPair pty;
    ASSERT_TRUE(pty.ok());
    const QByteArray heldPath = QByteArray::fromStdString(pty.slavePath());
    const pid_t holder = spawnSleeper(pty.slavePath());
    ASSERT_GT(holder, 0);
    // Stops the sleeper also when an assertion leaves the test early.
    const auto stopHolder = qScopeGuard([holder] { stopProcess(holder); });
    pty.dropSlave(); // the sleeper alone holds it
    settings.write("[PORTS]\nCOM1=" + link.toUtf8() + "\nCOM2=/nonexistent/tty\nCOM3=" + heldPath +
                   "\n");
    settings.close();
    const QString record = dir.filePath("units.jsonl");

    // --baud 19200 is the rate the unit is given; the line itself is reported as 9600,8,N,1. The
    // same text is the detail in the record.
    const QByteArray sent = "Setup sent to COM1 (" + link.toUtf8() +
                            "): address=05 baud=19200 parity=N timeout=100 attention=2A "
                            "alt_mode=N line=9600,8,N,1";
    const QByteArray notOpened =
        "Error opening communications port: COM2 is /nonexistent/tty - no such device";
    const QByteArray held = "Error opening communications port: COM3 is " + heldPath +
                            " - in use by sleep (pid " + QByteArray::number(holder) + ")";
    // Place markers are filled for each case: %1 the port's number, %2 its device. arg() fills the
    // lowest number left, so the two calls have to come in this order.
    const QByteArray unit = R"("model":"","method":"","port":"COM%1","device":"%2","adapter":"",)"
                            R"("address":"05","baud":19200,"parity":"N","timeout":100,)"
                            R"("attention":"2A","alt_mode":"N",)";
    const struct {
        const char* device;
        int status;
        QByteArray english, german; // on stdout for a complete upload, else on stderr
        QByteArray recorded;
    } cases[] = {
        {"COM1", 0, sent + "\n",
         "Konfiguration an COM1 (" + link.toUtf8() +
             ") gesendet: address=05 baud=19200 parity=N timeout=100 attention=2A alt_mode=N "
             "line=9600,8,N,1\n",
         R"({"time":"T","source":"cli",)" + QString(unit).arg(1).arg(link).toUtf8() +
             R"("result":"complete","detail":")" + sent + R"("})"},
        {"COM2", 1, "talvorin-cli: " + notOpened + "\n",
         "talvorin-cli: Fehler beim Öffnen der Schnittstelle: COM2 ist /nonexistent/tty - Gerät "
         "nicht vorhanden\n",
         R"({"time":"T","source":"cli",)" + QString(unit).arg(2).arg("/nonexistent/tty").toUtf8() +
             R"("result":"not opened","detail":")" + notOpened + R"("})"},
        {"COM3", 1, "talvorin-cli: " + held + "\n",
         "talvorin-cli: Fehler beim Öffnen der Schnittstelle: COM3 ist " + heldPath +
             " - von sleep belegt (PID " + QByteArray::number(holder) + ")\n",
         R"({"time":"T","source":"cli",)" + QString(unit).arg(3).arg(QString(heldPath)).toUtf8() +
             R"("result":"not opened","detail":")" + held + R"("})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.device);
        const QStringList args{"upload", "--device", c.device,     "--addr", "05",
                               "--baud", "19200",    "--settings", ini};
        const Ran english = runIn(TALVORIN_CLI_PATH, "C.UTF-8", args);
        const Ran german = runIn(TALVORIN_CLI_PATH, "de_DE.UTF-8", args);
        EXPECT_EQ(english.status, c.status) << english.err.data();
        EXPECT_EQ(german.status, c.status) << german.err.data();
        EXPECT_EQ(c.status == 0 ? english.out : english.err, c.english);
        EXPECT_EQ(c.status == 0 ? german.out : german.err, c.german);
        // The record gains the same line in either language.
        const QList<QByteArray> lines = recordLines(record);
        // Each run adds one line, so the last two belong to this case: the English run's, then the
        // German one's. After the second case there are four lines.
        ASSERT_GE(lines.size(), 2);
        EXPECT_EQ(lines[lines.size() - 2], c.recorded);
        EXPECT_EQ(lines.back(), c.recorded);
    }

    // kovsim's own argument errors follow LANG as well.
    const Ran unknown = runIn(KOVSIM_PATH, "de_DE.UTF-8", {"--model", "ZORBA"});
    EXPECT_EQ(unknown.status, 2);
    EXPECT_EQ(unknown.err,
              "kovsim: unbekanntes Modell „ZORBA“ (VORDA, MERIDANT, BELTRO oder QUORDA)\n");
    EXPECT_EQ(runIn(KOVSIM_PATH, "C.UTF-8", {"--state"}).err, "kovsim: --state needs a file\n");
}

} // namespace
