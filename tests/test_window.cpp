// The main window shell: start state, page switching with sizes and messages, the status
// bar's colour rules and the terminal page layout.
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QFontMetrics>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTimer>
#include <algorithm>
#include <tuple>
#include <vector>

#include "app/widget_statusbar.h"
#include "app/widget_statusbaraccessible.h"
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
    EXPECT_EQ(form->size(), QSize(421, 636));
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
    EXPECT_EQ(form->size(), c.size);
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

TEST_F(WindowTest, CaptionlessControlsCarryTheirDesignerNameForAccessibility) {
    for (const char* name :
         {"Addr", "TimeOut", "AtCh", "AttenChar", "ALTMODECHECK", "ComboBox1", "ComboPort",
          "ComboBaud", "Shape1", "Shape2", "RichEdit1", "UnitType"}) {
        auto* w = form->findChild<QWidget*>(name);
        ASSERT_NE(w, nullptr) << name;
        EXPECT_EQ(w->accessibleName(), name);
    }
    // Captioned controls speak their caption.
    EXPECT_TRUE(form->findChild<QWidget*>("Button10")->accessibleName().isEmpty());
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
        EXPECT_EQ(p->role(), QAccessible::StaticText);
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
    EXPECT_TRUE(wasTold({QAccessible::NameChanged, QAccessible::StaticText, "COM3"}));
    EXPECT_EQ(bar->text(QAccessible::Name), "Setup Parameters Used with Terminal Tab");
    EXPECT_EQ(bar->child(0)->text(QAccessible::Name), "COM3");
}

// All four captions show in full, neither scrolled nor shortened, at the window's start width
// and at the jumper page's width.
TEST_F(WindowTest, TabCaptionsShowInFull) {
    QTabBar* tabs = form->TabControl1;
    ASSERT_EQ(tabs->count(), 4);
    const QFontMetrics fm(tabs->font());
    for (int page : {0, 3}) {
        form->TabControl1->setCurrentIndex(page);
        QApplication::processEvents();
        SCOPED_TRACE(form->width());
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
}
