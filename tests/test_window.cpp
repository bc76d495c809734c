// SPDX-License-Identifier: GPL-3.0-or-later
// The main window shell: start state, page switching with sizes and messages, the status
// bar's colour rules, the terminal page layout and the room of the wizard's parameter panel.
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QDateTime>
#include <QFileInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTabBar>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <tuple>
#include <vector>

#include "app/startup.h"
#include "app/widget_statusbar.h"
#include "app/widget_statusbaraccessible.h"
#include "config/unitrecord.h"
#include "formfixture.h"

namespace {
QColor btnFace() {
    return QApplication::palette().color(QPalette::Button);
}
const char* kIdle = "Press \"Send Configuration\" to transmit setup parameters.";
} // namespace

class WindowTest : public FormTest {
protected:
    void SetUp() override {
        create();
        form->show();
    }
    QWidget* shownPage() const {
        QWidget* shown = nullptr;
        for (QWidget* p : {form->PSetup, form->PTerm, form->PSetCom, form->POper})
            if (!p->isHidden()) {
                EXPECT_EQ(shown, nullptr) << "two pages shown";
                shown = p;
            }
        return shown;
    }
};

TEST_F(WindowTest, StartsOnTheWizardPageWithNoTimerRunning) {
    EXPECT_EQ(form->TabControl1->currentIndex(), 0);
    EXPECT_EQ(shownPage(), form->PSetup);
    EXPECT_EQ(form->size(), pageSize(*form, {421, 636}));
    EXPECT_EQ(form->barColor(), btnFace());
    EXPECT_EQ(form->statusPanel(0), "COM1");
    EXPECT_EQ(form->statusPanel(1), "9600");
    EXPECT_EQ(form->statusMessage(), "Port Closed");
    EXPECT_FALSE(form->Timer2->isActive()); // until an AUTO box is checked
    EXPECT_FALSE(form->Timer1->isActive());
    EXPECT_FALSE(form->TermTimer->isActive());
    EXPECT_FALSE(form->Refresh->isActive());
    EXPECT_EQ(form->Timer1->interval(), 100);
    EXPECT_EQ(form->TermTimer->interval(), 1000);
    EXPECT_EQ(form->Refresh->interval(), 100);
    EXPECT_EQ(form->Timer2->interval(), 50);
    EXPECT_EQ(form->Timer1->timerType(), Qt::PreciseTimer);
    EXPECT_EQ(QApplication::applicationName().isEmpty(), false);
}

struct PageCase {
    const char* name; // the test's name in listings
    int index;
    QSize size;
    const char* message;
};
void PrintTo(const PageCase& c, std::ostream* os) {
    *os << c.name;
}

class PageSwitch : public WindowTest, public ::testing::WithParamInterface<PageCase> {};

TEST_P(PageSwitch, SizesTheWindowAndShowsThePageMessage) {
    const PageCase& c = GetParam();
    form->TabControl1->setCurrentIndex(3 - c.index); // start from another page
    form->TabControl1->setCurrentIndex(c.index);
    QWidget* pages[] = {form->PSetup, form->PTerm, form->PSetCom, form->POper};
    EXPECT_EQ(shownPage(), pages[c.index]);
    EXPECT_EQ(form->size(), pageSize(*form, c.size));
    EXPECT_EQ(form->statusMessage(), c.message);
    EXPECT_EQ(form->TermTimer->isActive(), c.index == 1);
    EXPECT_EQ(form->TerminalSizeChanged, c.index == 1);
    EXPECT_EQ(form->Refresh->isActive(), c.index == 1);
}

INSTANTIATE_TEST_SUITE_P(
    AllPages, PageSwitch,
    ::testing::Values(
        PageCase{"ConfigurationWizard", 0, {421, 636}, kIdle},
        PageCase{"Terminal", 1, {390, 551}, "Press Connect to Open COMx Port"},
        PageCase{"TerminalCommSetup", 2, {389, 420}, "Setup Parameters Used with Terminal Tab"},
        PageCase{"JumperSetup", 3, {413, 654}, "Jumper Setup How-To"}),
    [](const ::testing::TestParamInfo<PageCase>& info) { return std::string(info.param.name); });

TEST_F(WindowTest, TheTerminalPageKeepsTheBarColourAndTheOthersResetIt) {
    form->setBarColor(Qt::red);
    form->TabControl1->setCurrentIndex(1);
    EXPECT_EQ(form->barColor(), QColor(Qt::red));
    form->TabControl1->setCurrentIndex(2);
    EXPECT_EQ(form->barColor(), btnFace());
    form->setBarColor(QColor(0, 128, 0));
    form->TabControl1->setCurrentIndex(0);
    EXPECT_EQ(form->barColor(), btnFace());
}

TEST_F(WindowTest, ResizingTheTerminalPageLaysOutTheButtonsAndMarksTheSize) {
    form->TabControl1->setCurrentIndex(1);
    form->TerminalSizeChanged = false;
    form->Refresh->stop();
    form->resize(600, 480);
    QApplication::processEvents();
    auto& t = form->trm;
    EXPECT_EQ(form->PTerm->size(), QSize(600, 430));
    EXPECT_EQ(t.RichEdit1->size(), QSize(597, 395));
    EXPECT_EQ(t.BConnect->pos(), QPoint(5, t.RichEdit1->y() + 395 + 3));
    EXPECT_EQ(t.Clear->pos(), QPoint(5 + t.BConnect->width() + 10, t.BConnect->y()));
    EXPECT_EQ(t.BFontSet->pos(), QPoint(t.Clear->x() + t.Clear->width() + 10, t.BConnect->y()));
    EXPECT_TRUE(form->TerminalSizeChanged);
    EXPECT_TRUE(form->Refresh->isActive());
    // The status bar follows the tab control's width.
    EXPECT_EQ(form->SB1->width(), form->TabControl1->width());
}

TEST_F(WindowTest, ResizingAnotherPageLeavesTheTerminalLayoutAlone) {
    for (int page : {0, 2, 3}) {
        form->TabControl1->setCurrentIndex(page);
        QRect before = form->trm.BConnect->geometry();
        form->TerminalSizeChanged = false;
        form->Refresh->stop();
        form->resize(500, 700);
        QApplication::processEvents();
        EXPECT_FALSE(form->TerminalSizeChanged) << page;
        EXPECT_FALSE(form->Refresh->isActive()) << page;
        EXPECT_EQ(form->trm.BConnect->geometry(), before) << page;
    }
}

TEST_F(WindowTest, AnExceptionInAHandlerIsShownAndTheWindowGoesOn) {
    form->guarded([] { throw IniWriteError("Unable to write to /x/talvorin.INI"); });
    ASSERT_EQ(errors.size(), 1);
    EXPECT_EQ(errors[0], "Unable to write to /x/talvorin.INI");
    form->TabControl1->setCurrentIndex(2);
    EXPECT_EQ(form->statusMessage(), "Setup Parameters Used with Terminal Tab");
}

// Every control is heard by the text a user sees beside it, with the label relation; designer
// names stay object names. (What a screen reader finds over the bus: AScreenReaderFinds...)
TEST_F(WindowTest, ControlsAreNamedByTheLabelsBesideThem) {
    const struct {
        const char* object;
        const char* name;
        const char* label; // the label related to it; empty: its group box's title
    } cases[] = {
        // A drop-down is named by what it shows (Qt on Linux), its label related to it.
        {"ComboBox1", "VORDA", "Unit / Programming Method"},
        {"Addr", "EEPROM Address, Hex", "Hex"},
        {"TimeOut", "Time Out, decimal milli-sec", "decimal"},
        {"AtCh", "Attention Character", ""},
        {"AttenChar", "Attention Character, Hex", "Hex"},
        {"ALTMODECHECK", "Alt Mode", "Alt Mode"},
        {"vordaaddr", "Test address (ADDR)", "ADDR"},
        {"RadioButton27", "ADDR 0", "0"},
        {"RadioButton34", "ADDR 7", "7"},
        {"MERIDANTP0", "PORT 1", "1"},
        {"RadioButton1", "PORT OFF", "OFF"},
        {"AUTOCB4", "AUTO", "AUTO"},
        {"TestADDR2", "Test address (ADDR)", "ADDR"},
        {"STestPort2", "PORT 3", "3"},
        {"RadioButton35", "PORT OFF", "OFF"},
        {"AUTOCB1", "AUTO", "AUTO"},
        {"TestPortOff", "PORT OFF", "OFF"},
        {"TTestPort3", "PORT 4", "4"},
        {"FTestPort0", "PORT 1", "1"},
        {"AUTOCB3", "AUTO", "AUTO"},
        {"ComboPort", "COM1", "Communications Port"},
        {"ComboStop", "1", "Stop Bits"},
        {"Shape2", "TX Color", "TX Color"},
        {"Shape1", "RX Color", "RX Color"},
        {"UnitType", "VORDA", "SELECT UNIT"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.object);
        auto* w = form->findChild<QWidget*>(c.object);
        ASSERT_NE(w, nullptr);
        QAccessibleInterface* i = QAccessible::queryAccessibleInterface(w);
        ASSERT_NE(i, nullptr);
        EXPECT_EQ(i->text(QAccessible::Name).toStdString(), c.name);
        QStringList labels;
        for (const auto& rel : i->relations(QAccessible::Label))
            labels << rel.first->text(QAccessible::Name).simplified();
        if (*c.label) {
            EXPECT_TRUE(labels.contains(c.label)) << labels.join('|').toStdString();
        } else {
            EXPECT_FALSE(labels.isEmpty());
        }
    }
    EXPECT_EQ(QAccessible::queryAccessibleInterface(form->com.Shape1)->role(), QAccessible::Button);
    // No widget of the window is heard by its designer name.
    for (QWidget* w : form->findChildren<QWidget*>()) {
        if (!w->objectName().isEmpty()) {
            EXPECT_NE(w->accessibleName(), w->objectName());
        }
    }
}

// Tab enters a choice of radio buttons at the one that is checked, however it got checked.
TEST_F(WindowTest, TabEntersARadioChoiceAtItsCheckedButton) {
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    ASSERT_TRUE(form->wiz.B2->isChecked()); // 9600
    form->wiz.Addr->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), form->wiz.B2);
    form->wiz.B6->setChecked(true); // as loading settings does
    form->wiz.Parity1->setChecked(true);
    form->wiz.Addr->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), form->wiz.B6);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), form->wiz.Parity1);
}

// Assistive technology sees the status bar as one: named by its message, told of every
// change, its panels as children that read their texts.
namespace {
// What an event said: its type, the role of what it is about, and that one's name then.
using AccessEvent = std::tuple<QAccessible::Event, QAccessible::Role, QString>;
std::vector<AccessEvent> accessEvents;
void recordAccessEvent(QAccessibleEvent* e) {
    QAccessibleInterface* iface = e->accessibleInterface();
    if (iface) accessEvents.emplace_back(e->type(), iface->role(), iface->text(QAccessible::Name));
}
bool wasTold(const AccessEvent& e) {
    return std::find(accessEvents.begin(), accessEvents.end(), e) != accessEvents.end();
}
} // namespace

TEST_F(WindowTest, StatusBarSpeaksItsMessageAndPanels) {
    // The offscreen platform has no accessibility bridge, so QAccessible passes no events on
    // (not even to an installed update handler): the bar's events are recorded where it
    // hands them over.
    const auto before = statusbaraccess::setNotifier(recordAccessEvent);
    accessEvents.clear();

    QAccessibleInterface* bar = QAccessible::queryAccessibleInterface(form->SB1);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->role(), QAccessible::StatusBar);
    EXPECT_EQ(bar->text(QAccessible::Name), "Port Closed");
    ASSERT_EQ(bar->childCount(), 5);
    QStringList panels;
    for (int i = 0; i < bar->childCount(); ++i) {
        QAccessibleInterface* p = bar->child(i);
        ASSERT_NE(p, nullptr);
        // The port and baud panels are buttons with a menu, which they show as their action.
        if (i < 2) {
            EXPECT_EQ(p->role(), QAccessible::ButtonMenu) << i;
            ASSERT_NE(p->actionInterface(), nullptr);
            EXPECT_TRUE(p->actionInterface()->actionNames().contains(
                QAccessibleActionInterface::showMenuAction()));
            EXPECT_TRUE(p->state().focusable);
        } else {
            EXPECT_EQ(p->role(), QAccessible::StaticText);
        }
        EXPECT_EQ(p->parent(), bar);
        EXPECT_EQ(bar->indexOfChild(p), i);
        panels << p->text(QAccessible::Name);
    }
    EXPECT_EQ(panels, (QStringList{"COM1", "9600", " ", " ", "Port Closed"}));
    // The first panel lies at the bar's left end, the message panel takes the rest.
    const QRect first = bar->child(0)->rect();
    EXPECT_EQ(first.topLeft(), form->SB1->mapToGlobal(QPoint(0, 0)));
    EXPECT_EQ(bar->childAt(first.center().x(), first.center().y()), bar->child(0));
    const QRect message = bar->child(4)->rect();
    EXPECT_EQ(message.right(), form->SB1->mapToGlobal(QPoint(form->SB1->width() - 1, 0)).x());

    form->TabControl1->setCurrentIndex(2);
    form->setStatusPanel(0, "COM3");
    statusbaraccess::setNotifier(before);
    EXPECT_TRUE(wasTold({QAccessible::NameChanged, QAccessible::StatusBar,
                         "Setup Parameters Used with Terminal Tab"}));
    EXPECT_TRUE(wasTold({QAccessible::NameChanged, QAccessible::StaticText,
                         "Setup Parameters Used with Terminal Tab"}));
    EXPECT_EQ(bar->text(QAccessible::Name), "Setup Parameters Used with Terminal Tab");
    EXPECT_EQ(bar->child(0)->text(QAccessible::Name), "COM3");

    // A screen reader's "show menu" opens the port menu (in a nested loop: look, then close).
    form->show();
    {
        bool shown = false;
        QTimer look;
        look.setSingleShot(true);
        QObject::connect(&look, &QTimer::timeout, [&] {
            shown = form->PORTPOP->isVisible();
            form->PORTPOP->close();
        });
        look.start(100);
        bar->child(0)->actionInterface()->doAction(QAccessibleActionInterface::showMenuAction());
        while (look.isActive())
            QTest::qWait(20);
        EXPECT_TRUE(shown);
    }
}

// All four captions show in full, neither scrolled nor shortened, on every page: in the font
// the machine gives, and in one so wide that no page's own width holds them (a font with wider
// letters than the design's, as on a machine with other fonts). The window grows to the tab
// bar where it must, keeps each page's height, and the user cannot shrink it below that.
TEST_F(WindowTest, TabCaptionsShowInFull) {
    QTabBar* tabs = form->TabControl1;
    ASSERT_EQ(tabs->count(), 4);
    const int heights[] = {636, 551, 420, 654};
    QFont wide = tabs->font();
    wide.setPixelSize(24);
    for (const QFont& font : {tabs->font(), wide}) {
        tabs->setFont(font);
        const QFontMetrics fm(font);
        SCOPED_TRACE(font.pixelSize());
        if (font == wide) {
            ASSERT_GT(tabs->sizeHint().width(), 421);
        }
        for (int page : {1, 0, 2, 3}) {
            form->TabControl1->setCurrentIndex(page);
            QApplication::processEvents();
            SCOPED_TRACE(page);
            EXPECT_EQ(form->height(), heights[page]);
            EXPECT_EQ(tabs->width(), form->width());
            // Tabs squeezed below the size their captions ask for show them shortened.
            EXPECT_LE(tabs->sizeHint().width(), tabs->width());
            for (int i = 0; i < tabs->count(); ++i) {
                SCOPED_TRACE(tabs->tabText(i).toStdString());
                const QRect r = tabs->tabRect(i);
                EXPECT_TRUE(tabs->rect().contains(r));
                EXPECT_GT(r.width(), fm.horizontalAdvance(tabs->tabText(i)));
            }
        }
        form->resize(200, 400);
        QApplication::processEvents();
        EXPECT_GE(tabs->width(), tabs->sizeHint().width());
    }
}

// ---- A failed open, readable at the window's size ----------------------------------------------

namespace {
const char* const kLongDevice =
    "/dev/serial/by-id/usb-Prolific_Technology_Inc._USB-Serial_Controller_D-if00-port0";
// The rectangle of `w` in the window's coordinates.
QRect inWindow(const QWidget* w, const QWidget* window) {
    return QRect(w->mapTo(window, QPoint(0, 0)), w->size());
}
} // namespace

TEST_F(WindowTest, AFailedOpenShowsItsWholeMessageUntilTheNextOpenSucceeds) {
    PtyPair pty;
    ASSERT_TRUE(pty.ok());
    form->ComCtrl1.setPortMap({{"COM1", kLongDevice}});
    form->TabControl1->setCurrentIndex(1);
    const QSize size = form->size();
    const QRect view = form->trm.RichEdit1->geometry();
    form->trm.BConnect->click();
    QApplication::processEvents(); // the panel follows the bar's message

    const QString expected =
        "Error Opening Port Check Settings: COM1 is " + QString(kLongDevice) + " - no such device";
    ASSERT_EQ(form->statusMessage(), expected);
    QLabel* panel = form->findChild<QLabel*>("FailurePanel");
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(panel->isVisible());
    EXPECT_EQ(QAccessible::queryAccessibleInterface(panel)->text(QAccessible::Name), expected);
    EXPECT_EQ(form->size(), size); // the view makes room
    // Between the page's buttons and the status bar, over the window's width, with room for
    // every line the message takes at that width.
    const QRect box = inWindow(panel, form.get());
    EXPECT_EQ(box.width(), form->width());
    EXPECT_GT(box.top(), inWindow(form->trm.BConnect, form.get()).bottom());
    EXPECT_LE(box.bottom(), form->SB1->geometry().top());
    const QFontMetrics fm(panel->font());
    const int lines = fm.horizontalAdvance(expected) / (box.width() - 10) + 1;
    EXPECT_GE(lines, 2);
    EXPECT_GE(box.height(), lines * fm.lineSpacing());

    // The next open that succeeds takes the panel away and gives the view its room back.
    form->ComCtrl1.setPortMap({{"COM1", pty.slavePath()}});
    form->trm.BConnect->click();
    ASSERT_TRUE(openFinished(*form));
    QApplication::processEvents();
    ASSERT_TRUE(form->Term->isOpen()) << form->statusMessage().toStdString();
    EXPECT_FALSE(panel->isVisible());
    EXPECT_EQ(form->trm.RichEdit1->geometry(), view);
}

TEST_F(WindowTest, OnTheWizardPageTheWindowGrowsByTheFailureAndShrinksOnTheNextPage) {
    form->ComCtrl1.setPortMap({{"COM1", kLongDevice}});
    const QSize size = form->size();
    form->SendConfigClick();
    QApplication::processEvents();
    ASSERT_TRUE(form->statusMessage().startsWith("Error opening communications port: COM1 is "));
    QLabel* panel = form->findChild<QLabel*>("FailurePanel");
    ASSERT_TRUE(panel->isVisible());
    EXPECT_EQ(panel->text(), form->statusMessage());
    EXPECT_EQ(form->size(), QSize(size.width(), size.height() + panel->height()));
    const QRect box = inWindow(panel, form.get());
    EXPECT_GT(box.top(), inWindow(form->wiz.Button10, form.get()).bottom());
    EXPECT_GT(box.top(), inWindow(form->wiz.Panel3, form.get()).bottom());
    EXPECT_EQ(box.bottom() + 1, form->SB1->geometry().top());

    // A second failure keeps the window's size.
    form->SendConfigClick();
    QApplication::processEvents();
    EXPECT_EQ(form->size(), QSize(size.width(), size.height() + panel->height()));

    form->TabControl1->setCurrentIndex(3);
    QApplication::processEvents();
    EXPECT_FALSE(panel->isVisible());
    EXPECT_EQ(form->size(), pageSize(*form, {413, 654}));
    form->TabControl1->setCurrentIndex(0);
    QApplication::processEvents();
    EXPECT_EQ(form->size(), size);
}

// ---- The parameter panel: room for the address note and the upload's outcome ------------------

namespace {
// Every control of the parameter panel stands clear of the others, inside its box, and the
// panel and the version panel below it inside the page.
void expectParameterPanelInOrder(const TForm1& f) {
    const Ui::WizardPage& w = f.wiz;
    auto at = [&](const QWidget* c) { return inWindow(c, &f); };
    auto above = [&](const QWidget* upper, const QWidget* lower) {
        EXPECT_LT(at(upper).bottom(), at(lower).top())
            << upper->objectName().toStdString() << " reaches "
            << lower->objectName().toStdString();
    };
    auto inside = [&](const QWidget* c, const QWidget* box) {
        const QRect area = box->contentsRect().translated(at(box).topLeft());
        EXPECT_TRUE(area.contains(at(c)))
            << c->objectName().toStdString() << " leaves " << box->objectName().toStdString();
    };
    if (w.AddrNote->isVisible()) {
        inside(w.AddrNote, w.GroupBox4);
        for (const QWidget* c : std::initializer_list<const QWidget*>{
                 w.Addr, w.Label3, w.AddrInstruct0, w.AddrInstruct1, w.AddrInstruct2})
            EXPECT_FALSE(at(w.AddrNote).intersects(at(c))) << c->objectName().toStdString();
        EXPECT_GE(w.AddrNote->height(), w.AddrNote->heightForWidth(w.AddrNote->width()));
    }
    inside(w.AddrInstruct2, w.GroupBox4);
    above(w.GroupBox4, w.GroupBox32);
    above(w.GroupBox32, w.GroupBox2);
    above(w.GroupBox2, w.Button10);
    above(w.GroupBox3, w.Button11);
    above(w.Button10, w.UploadOutcome);
    inside(w.UploadOutcome, w.Panel3);
    above(w.Panel3, w.Panel1);
    inside(w.Panel1, f.PSetup);
}
} // namespace

TEST_F(WindowTest, TheAddressNoteStandsClearOfTheHintsWithEveryModel) {
    unitrecord::Record r;
    r.time = unitrecord::timeText(QDateTime::currentDateTime().addSecs(-1));
    r.port = "COM2";
    r.address = "07";
    r.result = "complete";
    for (int i = 0; i < 5; ++i)
        ASSERT_EQ(unitrecord::append(dir.filePath("units.jsonl"), r), "");
    QLabel* note = form->wiz.AddrNote;
    for (int method : {0, 1, 2, 4}) { // VORDA, MERIDANT, BELTRO, QUORDA
        SCOPED_TRACE(method);
        form->wiz.ComboBox1->setCurrentIndex(method);
        form->wiz.Addr->setText("07");
        ASSERT_TRUE(QTest::qWaitFor([&] { return note->isVisible(); }, 5000));
        EXPECT_TRUE(note->text().startsWith("07 was set up 5 times today, last at "))
            << note->text().toStdString();
        expectParameterPanelInOrder(*form);
        EXPECT_EQ(form->size(), pageSize(*form, {421, 636 + form->wiz.Panel3->height() - 272}));

        // Without a note the page is as designed.
        form->wiz.Addr->setText("08");
        ASSERT_TRUE(QTest::qWaitFor([&] { return !note->isVisible(); }, 30000));
        QApplication::processEvents();
        EXPECT_EQ(form->wiz.AddrInstruct0->y(), 48);
        EXPECT_EQ(form->wiz.Panel3->height(), 272);
        EXPECT_EQ(form->size(), pageSize(*form, {421, 636}));
    }
}

TEST_F(WindowTest, TheOutcomeLineShowsALongReasonWhole) {
    QLabel* line = form->wiz.UploadOutcome;
    const QString longest = "Not sent to COM4 at 10:32: the port did not open (permission denied "
                            "(only its owner root may open it: its permissions or udev rule "
                            "must change))";
    form->setUploadOutcome(longest);
    EXPECT_EQ(line->text(), longest);
    EXPECT_EQ(line->toolTip(), "");
    const QFontMetrics fm(line->font());
    EXPECT_GE(
        line->contentsRect().height(),
        fm.boundingRect(QRect(0, 0, line->contentsRect().width(), 1000), Qt::TextWordWrap, longest)
            .height());
    expectParameterPanelInOrder(*form);
    EXPECT_EQ(form->size(), pageSize(*form, {421, 636 + form->wiz.Panel3->height() - 272}));

    // Shown on another page and back, the window keeps the room.
    const QSize grown = form->size();
    form->TabControl1->setCurrentIndex(3);
    form->TabControl1->setCurrentIndex(0);
    EXPECT_EQ(form->size(), grown);

    form->setUploadOutcome("Sent to COM1 at 10:32: address 05, 9600 baud, parity N, time-out "
                           "100, attention *");
    EXPECT_EQ(line->height(), 30);
    expectParameterPanelInOrder(*form);
    EXPECT_EQ(form->size(), pageSize(*form, {421, 636}));
}

// ---- The program started from a shell
// ------------------------------------------------------------

struct DisplayCase {
    const char* name;
    QStringList args;
    startup::DisplayEnv env;
    startup::Action action;
};
void PrintTo(const DisplayCase& c, std::ostream* os) {
    *os << c.name;
}
class StartupDecision : public ::testing::TestWithParam<DisplayCase> {};

TEST_P(StartupDecision, FromTheArgumentsAndTheDisplayVariables) {
    EXPECT_EQ(startup::decide(GetParam().args, GetParam().env), GetParam().action);
}

using startup::Action;
INSTANTIATE_TEST_SUITE_P(
    Cases, StartupDecision,
    ::testing::Values(
        DisplayCase{"X11", {}, {"", ":0", ""}, Action::Run},
        DisplayCase{"Wayland", {}, {"", "", "wayland-0"}, Action::Run},
        DisplayCase{"Nothing", {}, {"", "", ""}, Action::NoDisplay},
        DisplayCase{"Offscreen", {}, {"offscreen", "", ""}, Action::Run},
        DisplayCase{"MinimalWithOptions", {}, {"minimal:enable_fonts", "", ""}, Action::Run},
        DisplayCase{"XcbWithoutDisplay", {}, {"xcb", "", "wayland-0"}, Action::NoDisplay},
        DisplayCase{"WaylandWithoutCompositor", {}, {"wayland", ":0", ""}, Action::NoDisplay},
        DisplayCase{"ListWithOneThatWorks", {}, {"wayland;xcb", ":1", ""}, Action::Run},
        DisplayCase{"PlatformArgument", {"-platform", "offscreen"}, {"", "", ""}, Action::Run},
        DisplayCase{"ArgumentOverridesVariable",
                    {"-platform", "xcb"},
                    {"offscreen", "", ""},
                    Action::NoDisplay},
        DisplayCase{"DisplayArgument", {"-display", ":2"}, {"xcb", "", ""}, Action::Run},
        DisplayCase{"HelpWithoutDisplay", {"--help"}, {"", "", ""}, Action::Help},
        DisplayCase{"ShortHelp", {"-h"}, {"", ":0", ""}, Action::Help},
        DisplayCase{
            "VersionAfterQtOptions", {"-platform", "offscreen", "--version"}, {}, Action::Version},
        DisplayCase{"PlatformWithoutName", {"-platform"}, {"", "", ""}, Action::NoDisplay}),
    [](const ::testing::TestParamInfo<DisplayCase>& info) { return std::string(info.param.name); });

namespace {
// The program, copied into a temporary folder so that its settings file would land there.
class ProgramRun : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString exe() const { return dir.filePath("talvorin"); }
    void SetUp() override { ASSERT_TRUE(QFile::copy(TALVORIN_EXE, exe())); }

    // The environment without any display; `set` added.
    static QProcessEnvironment environment(const QStringList& set) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            env.remove(name);
        for (const QString& v : set)
            env.insert(v.section('=', 0, 0), v.section('=', 1));
        return env;
    }
    struct Result {
        int status = -1; // -1: it did not exit by itself
        std::string out, err;
    };
    Result run(const QStringList& args, const QStringList& env) {
        QProcess p;
        p.setProcessEnvironment(environment(env));
        p.start(exe(), args);
        Result r;
        if (!p.waitForFinished(20000)) {
            p.kill();
            p.waitForFinished();
            return r;
        }
        if (p.exitStatus() == QProcess::NormalExit) r.status = p.exitCode();
        r.out = p.readAllStandardOutput().toStdString();
        r.err = p.readAllStandardError().toStdString();
        return r;
    }
};
} // namespace

TEST_F(ProgramRun, HelpAndVersionPrintWithoutAWindow) {
    // No display: a window would not open, so an exit 0 shows that none was tried.
    Result help = run({"--help"}, {});
    EXPECT_EQ(help.status, 0);
    EXPECT_EQ(help.out.rfind("Usage: talvorin [--help | --version]\n", 0), 0u) << help.out;
    EXPECT_NE(help.out.find("talvorin-cli"), std::string::npos);
    EXPECT_EQ(help.err, "");
    Result version = run({"--version"}, {});
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, "talvorin 2.1\n");
    EXPECT_EQ(version.err, "");
    EXPECT_FALSE(QFile::exists(dir.filePath("talvorin.INI")));
}

TEST_F(ProgramRun, WithoutADisplayItSaysSoInOneLine) {
    const std::string line =
        "talvorin: no display: run it in a desktop session, or use talvorin-cli\n";
    const struct {
        const char* name;
        QStringList env;
    } cases[] = {
        {"no variables", {}},
        {"X11 named, no DISPLAY", {"QT_QPA_PLATFORM=xcb"}},
        // A display that no server answers: the platform plugin itself fails.
        {"nobody serves the display", {"DISPLAY=:7391", "QT_QPA_PLATFORM=xcb"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Result r = run({}, c.env);
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(r.err, line);
        EXPECT_EQ(r.out, "");
    }
    EXPECT_FALSE(QFile::exists(dir.filePath("talvorin.INI")));
}

// Runs the program under Xvfb with a D-Bus session and the AT-SPI bus, and beside it a
// Python script that plays the screen reader (pyatspi); its exit code and output come back.
// `skip` says what is missing when the machine lacks any of them.
struct ScreenReaderRun {
    QString skip;
    bool ended = false;
    int exitCode = -1;
    QString out, err;
};

ScreenReaderRun screenReader(const QString& exe, const QProcessEnvironment& base,
                             const QStringList& script, int seconds) {
    ScreenReaderRun r;
    const QString xvfb = QStandardPaths::findExecutable("Xvfb");
    const QString session = QStandardPaths::findExecutable("dbus-run-session");
    const QString launcher = "/usr/libexec/at-spi-bus-launcher";
    const QString python = "/usr/bin/python3";
    QProcess probe;
    probe.start(python, {"-c", "import pyatspi"});
    const bool pyatspi = probe.waitForFinished(30000) &&
                         probe.exitStatus() == QProcess::NormalExit && probe.exitCode() == 0;
    if (xvfb.isEmpty() || session.isEmpty() || !QFileInfo(launcher).isExecutable() || !pyatspi) {
        r.skip = "needs Xvfb, dbus-run-session, the AT-SPI bus and pyatspi (packages xvfb, "
                 "dbus-daemon, at-spi2-core, python3-pyatspi)";
        return r;
    }
    QProcess server;
    server.start(xvfb,
                 {"-displayfd", "1", "-noreset", "-nolisten", "tcp", "-screen", "0", "800x700x24"});
    if (!server.waitForStarted(5000)) return r;
    QByteArray number;
    for (int i = 0; i < 100 && !number.contains('\n'); ++i) {
        server.waitForReadyRead(100);
        number += server.readAllStandardOutput();
    }
    if (!number.contains('\n')) {
        r.err = "Xvfb gave no display number";
        return r;
    }
    QProcess reader;
    QProcessEnvironment env = base;
    env.insert("DISPLAY", ":" + QString::fromLatin1(number.trimmed()));
    env.insert("QT_QPA_PLATFORM", "xcb");
    env.insert("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1");
    env.remove("DBUS_SESSION_BUS_ADDRESS");
    reader.setProcessEnvironment(env);
    const QString shell = "\"$1\" --launch-immediately & bus=$!; \"$2\" & app=$!; shift 2; "
                          "\"$@\"; status=$?; kill $app; wait $app; kill $bus; exit $status";
    reader.start(session,
                 QStringList{"--", "sh", "-c", shell, "sh", launcher, exe, python} + script);
    r.ended = reader.waitForFinished(seconds * 1000);
    if (!r.ended) reader.kill();
    reader.waitForFinished(5000);
    server.terminate();
    server.waitForFinished(5000);
    r.exitCode = reader.exitCode();
    r.out = QString::fromUtf8(reader.readAllStandardOutput());
    r.err = QString::fromUtf8(reader.readAllStandardError());
    return r;
}

// What a screen reader finds of the status bar over AT-SPI: the port and baud panels are push
// buttons whose ShowMenu action opens their menu.
TEST_F(ProgramRun, AScreenReaderFindsThePortAndBaudPanelsAsButtonsWithMenus) {
    const ScreenReaderRun run =
        screenReader(exe(), environment({}), {TALVORIN_TEST_SOURCE_DIR "/atspi_statusbar.py"}, 90);
    if (!run.skip.isEmpty()) GTEST_SKIP() << run.skip.toStdString();
    ASSERT_TRUE(run.ended);
    // The script's lines; the AT-SPI registry says it started on the same output.
    const QStringList lines = run.out.split('\n').filter(QStringLiteral("|"));
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    ASSERT_GE(lines.size(), 6) << lines.join('\n').toStdString();
    EXPECT_EQ(lines[0].toStdString(), "push button|COM1|Port menu|ShowMenu");
    EXPECT_EQ(lines[1].toStdString(), "push button|9600|Baud rate menu|ShowMenu");
    EXPECT_EQ(lines[2].toStdString(), "label| ||");
    EXPECT_EQ(lines[5].toStdString(),
              "menu: COM1|COM2|COM3|COM4|COM5|COM6|COM7|COM8|Map Ports...|Configured Units...|"
              "Site Plan...");
}

// What a screen reader finds on every page and in every dialog of the program over AT-SPI:
// no control is heard by a designer name or without a name, each text field and drop-down
// has its label relation (the script checks these), and the controls a user could not tell
// apart by their role before have the right one.
TEST_F(ProgramRun, AScreenReaderHearsEveryControlByItsLabelAndRole) {
    const ScreenReaderRun run = screenReader(
        exe(), environment({"HOME=" + dir.path(), "XDG_CONFIG_HOME=" + dir.path()}),
        {TALVORIN_TEST_SOURCE_DIR "/atspi_controls.py", TALVORIN_TEST_SOURCE_DIR "/.."}, 240);
    if (!run.skip.isEmpty()) GTEST_SKIP() << run.skip.toStdString();
    ASSERT_TRUE(run.ended) << run.out.toStdString();
    EXPECT_EQ(run.exitCode, 0) << run.out.toStdString() << run.err.toStdString();
    const QStringList lines = run.out.split('\n');
    for (const char* page :
         {"== Configuration Wizard", "== Terminal", "== Terminal Comm. Setup", "== Jumper Setup",
          "== Map Ports", "== Configured Units", "== Site Plan", "== Send Hex"})
        EXPECT_TRUE(lines.contains(page)) << page;
    for (const char* line : {
             // Qt names a drop-down by what it shows, and relates its label to it.
             "combo box|VORDA|Unit / Programming Method|",
             "text|EEPROM Address, Hex|Hex|",
             "radio button|9600|Baud Rate  |",
             "check box|Alt Mode|Alt Mode|",
             "radio button|ADDR 0|0|",
             "radio button|PORT 1|1|",
             "check box|AUTO|AUTO|",
             "terminal|Terminal||",
             "combo box|9600|Baud Rate|",
             "push button|TX Color|TX Color|The transmit color: press Space to change it",
             "push button|RX Color|RX Color|The receive color: press Space to change it",
             "combo box|VORDA|SELECT UNIT|",
             "combo box|/dev/ttyS0|COM1|Device path that COM1 opens",
             "combo box|Newest first|Sort by:|",
             "table|Planned units||Enter or a double click sets the wizard to the unit",
             "push button|Next Pending||",
         })
        EXPECT_TRUE(lines.contains(line)) << line;
    // The wizard's pictures are images named by what they show.
    EXPECT_TRUE(lines.contains("image|Legend: INSTALLED, the cap covers both pins; REMOVED, two "
                               "bare pins| Programming Mode Jumper Settings  (BELTRO-FIBER)|"
                               "INSTALLED: the cap covers both pins. REMOVED: two bare pins."));
    EXPECT_FALSE(lines
                     .filter(QRegularExpression("^image\\|J25 \\(X1\\) installed, J26 \\(X2\\) "
                                                "removed, J27 \\(X3\\) removed\\|"))
                     .isEmpty());
    EXPECT_FALSE(
        lines.filter(QRegularExpression("^image\\|FIBER jumpers in A position\\|")).isEmpty());
}

// What the window manager shows as the title: the product once. Needs Xvfb and xprop.
TEST_F(ProgramRun, TheTitleNamesTheProductOnce) {
    const QString xvfb = QStandardPaths::findExecutable("Xvfb");
    const QString xwininfo = QStandardPaths::findExecutable("xwininfo");
    const QString xprop = QStandardPaths::findExecutable("xprop");
    if (xvfb.isEmpty() || xwininfo.isEmpty() || xprop.isEmpty())
        GTEST_SKIP() << "needs Xvfb, xwininfo and xprop (packages xvfb, x11-utils)";
    QProcess server;
    server.start(xvfb,
                 {"-displayfd", "1", "-noreset", "-nolisten", "tcp", "-screen", "0", "800x700x24"});
    ASSERT_TRUE(server.waitForStarted(5000));
    QByteArray number;
    for (int i = 0; i < 100 && !number.contains('\n'); ++i) {
        server.waitForReadyRead(100);
        number += server.readAllStandardOutput();
    }
    ASSERT_TRUE(number.contains('\n')) << "Xvfb gave no display number";
    const QString display = ":" + QString::fromLatin1(number.trimmed());

    QProcess program;
    program.setProcessEnvironment(environment({"DISPLAY=" + display, "QT_QPA_PLATFORM=xcb"}));
    program.start(exe(), {});
    ASSERT_TRUE(program.waitForStarted(5000));
    auto tool = [&display](const QString& path, const QStringList& args) {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("DISPLAY", display);
        p.setProcessEnvironment(env);
        p.start(path, args);
        p.waitForFinished(5000);
        return QString::fromUtf8(p.readAllStandardOutput());
    };
    QString title;
    for (int i = 0; i < 150 && title.isEmpty(); ++i) {
        QThread::msleep(100);
        for (const QString& line : tool(xwininfo, {"-root", "-children"}).split('\n')) {
            const QString id = line.trimmed().section(' ', 0, 0);
            if (!id.startsWith("0x")) continue;
            const QString name = tool(xprop, {"-id", id, "_NET_WM_NAME"}).trimmed();
            if (name.contains("Talvorin")) title = name;
        }
    }
    program.terminate();
    program.waitForFinished(10000);
    server.terminate();
    server.waitForFinished(5000);
    EXPECT_EQ(title.toStdString(),
              "_NET_WM_NAME(UTF8_STRING) = \"Talvorin 2.1 - KOV serial port switch setup - "
              "Vestranor\"");
}
