// The main window shell: start state, page switching with sizes and messages, the status
// bar's colour rules and the terminal page layout.
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTimer>

#include "app/widget_statusbar.h"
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

TEST_F(WindowTest, StartsOnTheWizardPageWithOnlyTheCyclingTimerRunning) {
    EXPECT_EQ(form->TabControl1->currentIndex(), 0);
    EXPECT_EQ(shownPage(), form->PSetup);
    EXPECT_EQ(form->size(), QSize(421, 636));
    EXPECT_EQ(form->barColor(), btnFace());
    EXPECT_EQ(form->statusPanel(0), "COM1");
    EXPECT_EQ(form->statusPanel(1), "9600");
    EXPECT_EQ(form->statusMessage(), "Port Closed");
    EXPECT_TRUE(form->Timer2->isActive());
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
    int index;
    QSize size;
    const char* message;
};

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
    ::testing::Values(PageCase{0, {421, 636}, kIdle},
                      PageCase{1, {390, 551}, "Press Connect to Open COMx Port"},
                      PageCase{2, {389, 420}, "Setup Parameters Used with Terminal Tab"},
                      PageCase{3, {413, 654}, "Jumper Setup How-To"}));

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
          "ComboBaud", "Shape1", "Shape2", "RichEdit1", "SB1", "UnitType"}) {
        auto* w = form->findChild<QWidget*>(name);
        ASSERT_NE(w, nullptr) << name;
        EXPECT_EQ(w->accessibleName(), name);
    }
    // Captioned controls speak their caption.
    EXPECT_TRUE(form->findChild<QWidget*>("Button10")->accessibleName().isEmpty());
}
