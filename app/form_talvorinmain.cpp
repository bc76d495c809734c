// SPDX-License-Identifier: GPL-3.0-or-later
// The main window: construction, page switching, the terminal page layout, status bar.
#include "app/talvorinmain.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QRadioButton>
#include <QTabBar>
#include <QTimer>
#include <cstdio>

#include "app/fsname.h"
#include "app/settingslocation.h"
#include "app/settingswatch.h"
#include "app/signalexit.h"
#include "app/widget_failurepanel.h"
#include "app/widget_statusbar.h"
#include "config/upload.h"
#include "terminal/widget_terminalview.h"
#include "test/autocycle.h"

namespace {
// The program's icon: a switch unit with a serial plug and four port lamps.
QIcon appIcon() {
    QIcon icon;
    for (int size : {16, 32, 48, 64}) {
        QPixmap pm(size, size);
        pm.fill(Qt::transparent);
        QPainter p(&pm);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(size / 64.0, size / 64.0);
        p.setPen(QPen(QColor(20, 40, 70), 3));
        p.setBrush(QColor(40, 90, 160));
        p.drawRoundedRect(QRectF(6, 14, 52, 36), 6, 6);
        p.setBrush(QColor(230, 230, 230));
        p.drawRect(QRectF(14, 22, 36, 10));
        const QColor lamps[] = {QColor(60, 200, 80), QColor(60, 200, 80), QColor(240, 180, 40),
                                QColor(220, 60, 50)};
        for (int i = 0; i < 4; ++i) {
            p.setBrush(lamps[i]);
            p.drawEllipse(QRectF(14 + i * 10, 38, 7, 7));
        }
        icon.addPixmap(pm);
    }
    return icon;
}

QColor btnFace() {
    return QApplication::palette().color(QPalette::Button);
}
} // namespace

QString TForm1::defaultIniPath() {
    const QString exe = fsname::executable();
    return settingsloc::settingsPath(
        settingsloc::lookAround(fsname::folderOf(exe), QFileInfo(exe).completeBaseName()));
}

TForm1::TForm1(const QString& iniPath, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      Ini(iniPath.isEmpty() ? defaultIniPath() : iniPath),
      IniWriter(new SettingsWriter(Ini.path(), this)) {
    errorDisplay = errorDisplayForNewWindows;
    if (!errorDisplay)
        errorDisplay = [this](const QString& text) {
            // Ended by a signal, the program may have nobody to answer a box.
            if (signalexit::received()) {
                std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
                return;
            }
            QMessageBox::critical(this, QApplication::applicationName(), text);
        };
    buildWindow();
    wireConfig();
    wireMethods();
    wireTests();
    wireJumpers();
    preloadSettings(Ini.path());
    wireTerminal();
    setAccessibleNames();
    keepTabOnCheckedRadios();
    deviceLister = deviceListerForNewWindows;
    if (!deviceLister) deviceLister = [] { return discoverSerialDevices(); };
    connect(IniWriter, &SettingsWriter::written, this,
            [this](quint64 job, const QString& section, const SettingsWriter::Values& values,
                   const QString& error) {
                guarded([&] { settingsWritten(job, section, values, error); });
            });
    connect(IniWriter, &SettingsWriter::appended, this,
            [this](quint64, const unitrecord::Record& r, const QString& error) {
                guarded([&] { uploadRecorded(r, error); });
            });
    const int failedBefore = Ini.readFailures();
    // The port names map to devices through [PORTS] of the settings file.
    reloadPortMap();
    {
        // What the start's handlers store goes in one write, and fails (if it does) once.
        SettingsWriter::Batch batch(*IniWriter);
        guarded([this] { FormCreate(); });
    }
    if (Ini.readFailures() > failedBefore)
        showError(tr("%1: the window starts with default values, and a port name opens no device "
                     "until the file is read again")
                      .arg(Ini.readFailure()));
    StoredValuesWatch = new SettingsWatch(
        Ini.path(), "MERIDANT",
        {"Addr", "AttenChar", "Baud", "Parity", "Timeout", "Port", "Jumper", "TBAUD", "TPORT"},
        IniWriter, this);
    connect(StoredValuesWatch, &SettingsWatch::changed, this,
            [this](const std::map<QString, QString>& values, const QString& by) {
                guarded([&] { takeStoredValues(values, by); });
            });
    connect(StoredValuesWatch, &SettingsWatch::unsteady, this, &TForm1::setStatusMessage);
    guarded([this] {
        refreshPortTips();
        offerPortMapping();
    });
    // The plan last open comes back once the window is up.
    QTimer::singleShot(0, this, [this] { guarded([this] { reopenSitePlan(); }); });
}

TForm1::~TForm1() {
    // The last writes (the close's among them) finish before the window is gone, and their
    // failures are still shown.
    IniWriter->finish();
}

void TForm1::settingsWritten(quint64 job, const QString& section,
                             const SettingsWriter::Values& values, const QString& error) {
    if (!error.isEmpty()) {
        if (job != HintWrite) showError(error);
        return;
    }
    // The window's own writes are what the file holds: not another program's values, and not
    // to be stored again at the close.
    if (section != "MERIDANT") return;
    for (const auto& [key, value] : values) {
        StoredBase[key] = value;
        if (StoredValuesWatch) StoredValuesWatch->wrote(key, value);
    }
}

void TForm1::showError(const QString& text) {
    if (errorDisplay) errorDisplay(text);
}

void TForm1::guarded(const std::function<void()>& f) {
    try {
        f();
    } catch (const std::exception& e) {
        showError(QString::fromLocal8Bit(e.what()));
    }
}

namespace {
// The window is a window to assistive technology (a frame on AT-SPI), not a plain panel.
QAccessibleInterface* windowAccessible(const QString& key, QObject* o) {
    if (key == QLatin1String("TForm1") && o && o->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget*>(o), QAccessible::Window);
    return nullptr;
}

} // namespace

void TForm1::buildWindow() {
    static const bool installed = (QAccessible::installFactory(windowAccessible), true);
    (void)installed;
    setObjectName("Form1");
    setWindowTitle(tr("Talvorin 2.1 - KOV serial port switch setup - Vestranor"));
    setWindowIcon(appIcon());
    QFont f("MS Sans Serif");
    f.setPixelSize(11);
    setFont(f);

    TabControl1 = new QTabBar(this);
    TabControl1->setObjectName("TabControl1");
    for (const QString& t : {tr("Configuration Wizard"), tr("Terminal"), tr("Terminal Comm. Setup"),
                             tr("Jumper Setup")})
        TabControl1->addTab(t);
    // The four captions show side by side in full: the window is never narrower than they
    // need in the font the machine gives (setOuterSize). Should a screen be narrower still,
    // they are shortened with "..." rather than scrolled or cut off at the edge.
    TabControl1->setExpanding(false);
    TabControl1->setUsesScrollButtons(false);
    TabControl1->setElideMode(Qt::ElideRight);
    TabControl1->setStyleSheet("QTabBar::tab { padding: 3px 4px; }");
    TabBody = new QWidget(this);
    TabBody->setObjectName("TabBody");

    PSetup = new QWidget(TabBody);
    wiz.setupUi(PSetup);
    PTerm = new QWidget(TabBody);
    trm.setupUi(PTerm);
    PSetCom = new QWidget(TabBody);
    com.setupUi(PSetCom);
    POper = new QWidget(TabBody);
    jmp.setupUi(POper);
    for (QWidget* p : {PSetup, PTerm, PSetCom, POper})
        p->setAutoFillBackground(true);
    setSwatchColor(com.Shape1, QColor(0, 128, 0)); // receive colour
    setSwatchColor(com.Shape2, QColor(255, 0, 0)); // transmit colour
    PTerm->hide();
    PSetCom->hide();
    POper->hide();

    FailureBox = new FailurePanel(this);
    FailureBox->hide();

    SB1 = new TStatusBar(this);
    SB1->setObjectName("SB1");
    SB1->setColor(btnFace());
    SB1->onMouseDown = [this](Qt::MouseButton b, int x, int y) {
        guarded([&] { SB1MouseDown(b, x, y); });
    };
    SB1->onMouseUp = [this](Qt::MouseButton b, int x, int y) {
        guarded([&] { SB1MouseUp(b, x, y); });
    };

    auto timer = [this](const char* name, int ms, bool on) {
        auto* t = new QTimer(this);
        t->setObjectName(name);
        t->setTimerType(Qt::PreciseTimer);
        t->setInterval(ms);
        if (on) t->start();
        return t;
    };
    Timer1 = timer("Timer1", upload::StepIntervalMs, false);
    // Each runs only while it has work: an idle window sleeps.
    TermTimer = timer("TermTimer", 1000, false);
    TermTimer->setSingleShot(true); // the size is saved once the resizing has settled
    Refresh = timer("Refresh", 100, false);
    Timer2 = timer("Timer2", autocycle::TickMs, false); // while an AUTO box is checked
    on(Timer1, &QTimer::timeout, [this] { Timer1Timer(); });
    WizardOpener = new terminal::PortOpener(ComCtrl1, this);
    connect(WizardOpener, &terminal::PortOpener::finished, this,
            [this](bool opened) { guarded([&] { wizardOpenFinished(opened); }); });
    on(TermTimer, &QTimer::timeout, [this] { TermTimerTimer(); });
    on(Refresh, &QTimer::timeout, [this] { RefreshTimer(); });
    on(Timer2, &QTimer::timeout, [this] { Timer2Timer(); });
    on(TabControl1, &QTabBar::currentChanged, [this] { TabControl1Change(); });
}

namespace {
// A label names the control it stands beside: the control is the label's buddy (a screen
// reader finds the label through that relation) and carries the name a user reads there.
void nameBy(QLabel* label, QWidget* control, const QString& name = {}) {
    label->setBuddy(control);
    control->setAccessibleName(name.isEmpty() ? label->text().simplified() : name);
}

// The port tests' small radio buttons and AUTO boxes show no text of their own: the label
// above one names its column ("1", "OFF", "AUTO"), and a label spanning those columns
// ("PORT") or the row's label at its left ("ADDR", "PORT") names the row. A radio button is
// heard as "PORT 1" or "ADDR 0", an AUTO box as "AUTO".
void nameTestButtons(QWidget* group) {
    const QList<QLabel*> labels = group->findChildren<QLabel*>(Qt::FindDirectChildrenOnly);
    for (QAbstractButton* b : group->findChildren<QAbstractButton*>(Qt::FindDirectChildrenOnly)) {
        if (b->width() > 20) continue; // a box with its own text
        const QRect r = b->geometry();
        auto above = [&](const QRect& below, int widerThan) -> QLabel* {
            QLabel* best = nullptr;
            for (QLabel* l : labels) {
                const QRect g = l->geometry();
                if (g.bottom() >= below.top() || below.top() - g.bottom() > 40) continue;
                if (g.left() > r.center().x() || g.right() < r.center().x()) continue;
                if (g.width() <= widerThan) continue;
                if (!best || g.bottom() > best->geometry().bottom()) best = l;
            }
            return best;
        };
        QLabel* column = above(r, 0);
        if (!column) continue;
        QString name = column->text().simplified();
        if (qobject_cast<QRadioButton*>(b)) {
            QLabel* row = above(column->geometry(), 2 * column->width());
            if (!row) {
                for (QLabel* l : labels) {
                    const QRect g = l->geometry();
                    if (g.right() >= r.left() || g.bottom() < r.top() || g.top() > r.bottom())
                        continue;
                    if (!row || g.right() > row->geometry().right()) row = l;
                }
            }
            if (row) name = row->text().simplified() + ' ' + name;
        }
        nameBy(column, b, name);
    }
}
} // namespace

namespace {
// The radio buttons one choice is made among: its button group's, or the auto-exclusive
// radio buttons beside it.
QList<QAbstractButton*> choiceOf(QRadioButton* b) {
    if (b->group()) return b->group()->buttons();
    QList<QAbstractButton*> all;
    if (!b->autoExclusive() || !b->parentWidget()) return {b};
    for (QRadioButton* r :
         b->parentWidget()->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly))
        if (r->autoExclusive() && !r->group()) all << r;
    return all;
}

// Tab reaches a choice at its checked button (the first when none is checked); the arrow
// keys move among the others.
void tabToChecked(QRadioButton* b) {
    const QList<QAbstractButton*> choice = choiceOf(b);
    QAbstractButton* target = choice.isEmpty() ? nullptr : choice.front();
    for (QAbstractButton* c : choice)
        if (c->isChecked()) target = c;
    for (QAbstractButton* c : choice) {
        const Qt::FocusPolicy p = c->focusPolicy();
        c->setFocusPolicy(c == target ? Qt::FocusPolicy(p | Qt::TabFocus)
                                      : Qt::FocusPolicy(p & ~Qt::TabFocus));
    }
}
} // namespace

void TForm1::keepTabOnCheckedRadios() {
    for (QRadioButton* b : findChildren<QRadioButton*>()) {
        tabToChecked(b);
        connect(b, &QAbstractButton::toggled, this, [b](bool on) {
            if (on) tabToChecked(b);
        });
    }
}

void TForm1::setAccessibleNames() {
    // Designer names stay object names: every control a user needs is heard by the text a
    // user sees beside it.
    TabControl1->setAccessibleName(tr("Pages"));
    nameBy(wiz.Label4, wiz.ComboBox1);
    for (QGroupBox* test : {wiz.VORDATest, wiz.MERIDANTTest, wiz.BELTROTest, wiz.BELTROCOMXTest,
                            wiz.QUORDATest, wiz.QUORDACOMXTest}) {
        nameTestButtons(test);
        const auto labels = test->findChildren<QLabel*>(Qt::FindDirectChildrenOnly);
        const auto fields = test->findChildren<QLineEdit*>(Qt::FindDirectChildrenOnly);
        for (QLabel* l : labels)
            if (l->text().simplified() == "ADDR" && fields.size() == 1)
                nameBy(l, fields.front(), tr("Test address (ADDR)"));
    }
    nameBy(wiz.Label3, wiz.Addr, tr("EEPROM Address, Hex"));
    nameBy(wiz.Label1, wiz.TimeOut, tr("Time Out, decimal milli-sec"));
    wiz.AtCh->setAccessibleName(tr("Attention Character"));
    nameBy(wiz.Label2, wiz.AttenChar, tr("Attention Character, Hex"));
    nameBy(wiz.ALTMODECAP, wiz.ALTMODECHECK);
    for (QFrame* panel :
         {wiz.VORDA, wiz.MERIDANT, wiz.BELTRO, wiz.BELTROCOMX, wiz.QUORDA, wiz.QUORDACOMX})
        panel->setAccessibleName(tr("Jumper settings and port test"));
    for (QGroupBox* test : {wiz.VORDATest, wiz.MERIDANTTest, wiz.BELTROTest, wiz.BELTROCOMXTest,
                            wiz.QUORDATest, wiz.QUORDACOMXTest})
        test->setAccessibleName(tr("Port test"));
    wiz.Panel3->setAccessibleName(tr("Setup parameters"));
    wiz.Panel1->setAccessibleName(tr("About"));

    trm.RichEdit1->setAccessibleName(tr("Terminal"));

    nameBy(com.Label12, com.ComboPort);
    nameBy(com.Label9, com.ComboBaud);
    nameBy(com.Label14, com.ComboData);
    nameBy(com.Label13, com.ComboStop);
    nameBy(com.Label16, com.Shape2, tr("TX Color"));
    nameBy(com.Label15, com.Shape1, tr("RX Color"));
    com.Shape2->setAccessibleDescription(tr("The transmit color: press Space to change it"));
    com.Shape1->setAccessibleDescription(tr("The receive color: press Space to change it"));
    com.Image14->setAccessibleName(
        tr("Arrows to the color boxes: Click a color box to change its color"));

    nameBy(jmp.Label22, jmp.UnitType);
}

QString TForm1::statusMessage() const {
    return SB1->panelText(4);
}
void TForm1::setStatusMessage(const QString& text) {
    SB1->setPanelText(4, text);
    // A failed open's message is too long for the bar: it shows whole until the next message.
    // The panel follows once the handler is done, so that a handler that says "Port Closed"
    // before it fails again does not make the window shrink and grow.
    FailurePanelWanted = !OpenFailureText.isEmpty() && text == OpenFailureText ? text : QString();
    if (FailurePanelQueued) return;
    FailurePanelQueued = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            FailurePanelQueued = false;
            setFailurePanel(FailurePanelWanted);
        },
        Qt::QueuedConnection);
}

int TForm1::failurePanelHeight() const {
    return FailureBox && !FailureBox->isHidden() ? FailureBox->height() : 0;
}

void TForm1::setFailurePanel(const QString& text) {
    const int before = failurePanelHeight();
    if (before == 0 && text.isEmpty()) return;
    if (before != 0 && text == FailureBox->text()) return;
    if (text.isEmpty()) {
        FailureBox->hide();
    } else {
        FailureBox->setText(text);
        FailureBox->resize(width(), FailureBox->heightForWidth(width()));
        FailureBox->show();
    }
    const int grow = failurePanelHeight() - before;
    if (grow != 0 && TabControl1->currentIndex() != 1) resize(width(), height() + grow);
    layoutWindow();
}
QColor TForm1::barColor() const {
    return SB1->color();
}
void TForm1::setBarColor(const QColor& c) {
    SB1->setColor(c);
}
QString TForm1::statusPanel(int i) const {
    return SB1->panelText(i);
}
void TForm1::setStatusPanel(int i, const QString& text) {
    SB1->setPanelText(i, text);
}

void TForm1::setOuterSize(int w, int h) {
    // Each page's width holds where the tab captions fit in it; where the font makes them
    // wider, the window grows to them, and the user cannot shrink it below that either.
    TabControl1->ensurePolished();
    setMinimumWidth(TabControl1->sizeHint().width());
    w = std::max(w, minimumWidth());
    // A failure panel showing on a page of fixed size adds to its height.
    if (!FailureBox->isHidden()) FailureBox->resize(w, FailureBox->heightForWidth(w));
    resize(w, h + (TabControl1->currentIndex() != 1 ? failurePanelHeight() : 0));
}

void TForm1::applyLineSettings(std::uint8_t baudCode) {
    ComCtrl1.setCOMport(LineSettings.port);
    ComCtrl1.setBaud(baudCode);
    ComCtrl1.setFlowCtl(LineSettings.flowControl);
    ComCtrl1.setStopBits(LineSettings.stopBits);
    ComCtrl1.setDataBits(LineSettings.dataBits);
    ComCtrl1.setParity(LineSettings.parity);
}

QColor TForm1::swatchColor(const QWidget* shape) const {
    return shape->palette().color(QPalette::Window);
}

void TForm1::setSwatchColor(QWidget* shape, const QColor& c) {
    QPalette pal = shape->palette();
    pal.setColor(QPalette::Window, c);
    shape->setPalette(pal);
    shape->setAutoFillBackground(true);
}

void TForm1::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    layoutWindow();
}

void TForm1::layoutWindow() {
    int tabH = TabControl1->sizeHint().height();
    if (!FailureBox->isHidden()) FailureBox->resize(width(), FailureBox->heightForWidth(width()));
    const int panelH = failurePanelHeight();
    TabControl1->setGeometry(0, 0, width(), tabH);
    TabBody->setGeometry(0, tabH, width(), std::max(0, height() - tabH - 25 - panelH));
    for (QWidget* p : {PSetup, PSetCom, POper})
        p->setGeometry(0, 0, TabBody->width(), TabBody->height());
    FailureBox->move(0, height() - 25 - panelH);
    SB1->setGeometry(0, height() - 25, SB1->width(), 25);
    guarded([this] {
        TabControl1Resize();
        FormResize();
    });
}

void TForm1::TabControl1Resize() {
    SB1->resize(TabControl1->width(), 25);
}

void TForm1::FormResize() {
    if (TabControl1->currentIndex() != 1) return;
    const int W = width(), H = height();
    PTerm->setGeometry(PTerm->x(), PTerm->y(), W, H - 50 - failurePanelHeight());
    trm.RichEdit1->resize(PTerm->width() - 3, PTerm->height() - 35);
    auto* rich = trm.RichEdit1;
    trm.BConnect->move(5, rich->y() + rich->height() + 3);
    trm.Clear->move(trm.BConnect->x() + trm.BConnect->width() + 10, trm.BConnect->y());
    trm.BFontSet->move(trm.Clear->x() + trm.Clear->width() + 10, trm.Clear->y());
    trm.BTools->move(trm.BFontSet->x() + trm.BFontSet->width() + 10, trm.BFontSet->y());
    Refresh->start();
    TerminalSizeChanged = true;
    TermTimer->start();
}

void TForm1::TabControl1Change() {
    StopAutoCycle();
    TermTimer->stop();
    SetTerminalConnection(false);
    const int index = TabControl1->currentIndex();
    auto showOnly = [this](QWidget* shown) {
        for (QWidget* p : {PSetup, PTerm, PSetCom, POper})
            if (p != shown) p->hide();
        shown->show();
    };
    switch (index) {
    case 0:
        setOuterSize(wiz.Panel3->x() + wiz.Panel3->width() + 20,
                     wiz.Panel3->y() + wiz.Panel3->height() + 85);
        showOnly(PSetup);
        TerminalSizeChanged = false;
        Refresh->stop();
        setBarColor(btnFace());
        setStatusMessage(tr("Press \"Send Configuration\" to transmit setup parameters."));
        checkAddressNote(); // the record may have grown meanwhile (talvorin-cli)
        break;
    case 1:
        setOuterSize(TerminalWidth, TerminalHeight);
        showOnly(PTerm);
        Refresh->start();
        FormResize();
        setStatusMessage(tr("Press Connect to Open COMx Port"));
        break;
    case 2:
        setOuterSize(com.GroupBox13->width() + 25, com.GroupBox13->height() + 85);
        showOnly(PSetCom);
        TerminalSizeChanged = false;
        Refresh->stop();
        setBarColor(btnFace());
        setStatusMessage(tr("Setup Parameters Used with Terminal Tab"));
        break;
    case 3:
        setOuterSize(jmp.GroupBox15->x() + jmp.GroupBox15->width() + 20,
                     jmp.GroupBox15->y() + jmp.GroupBox15->height() + 85);
        showOnly(POper);
        TerminalSizeChanged = false;
        Refresh->stop();
        setBarColor(btnFace());
        setStatusMessage(tr("Jumper Setup How-To"));
        break;
    default:
        break;
    }
}

void TForm1::closeEvent(QCloseEvent* e) {
    // Closing always ends the program, even when saving the settings failed.
    guarded([this] { FormClose(); });
    e->accept();
}
