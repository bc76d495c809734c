// SPDX-License-Identifier: GPL-3.0-or-later
// The terminal: connection, traffic, line settings page and status-bar menus.
#include <QAbstractItemView>
#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QColorDialog>
#include <QComboBox>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFileInfo>
#include <QFocusEvent>
#include <QFontDialog>
#include <QFrame>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QSaveFile>
#include <QScrollBar>
#include <QSocketNotifier>
#include <QTimer>

#include "app/colors.h"
#include "app/talvorinmain.h"
#include "app/widget_statusbar.h"
#include "serial/netport.h"
#include "terminal/hexlayout.h"
#include "terminal/linesettings.h"
#include "terminal/portmap.h"
#include "terminal/shownreason.h"
#include "terminal/widget_terminalview.h"
#include <cerrno>
#include <sys/ioctl.h>

namespace {

const QString kSection = QStringLiteral("MERIDANT");
// The terminal's own choices (the view's menu).
const QString kToolSection = QStringLiteral("TERMINAL");

bool onNetwork(const TCom& com) {
    return isNetPortName(com.devicePath(com.getPortName()));
}

// "Port Closed - device lost", or "- connection lost" for a network port.
QString lostText(const TCom& com) {
    return onNetwork(com) ? TForm1::tr("Port Closed - connection lost")
                          : TForm1::tr("Port Closed - device lost");
}

QString waitingText(const TCom& com) {
    return onNetwork(com) ? TForm1::tr(" - waiting for the server to take it again")
                          : TForm1::tr(" - waiting for the device to return");
}

// Hands the events of one object to a function; returning true swallows the event.
class EventHook : public QObject {
public:
    EventHook(QObject* parent, std::function<bool(QObject*, QEvent*)> f)
        : QObject(parent), f_(std::move(f)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override { return f_(watched, event); }

private:
    std::function<bool(QObject*, QEvent*)> f_;
};

// The picture under the colour swatches: two blue arrows pointing up at them above a blue
// caption.
QPixmap swatchHintPicture(const QSize& size) {
    QPixmap pm(size);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor blue(0, 0, 200);
    auto arrow = [&](QPointF from, QPointF tip) {
        p.setPen(QPen(blue, 2.5, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(from, tip);
        QLineF shaft(tip, from);
        const double len = 9;
        QLineF wing1 = QLineF::fromPolar(len, shaft.angle() + 28).translated(tip);
        QLineF wing2 = QLineF::fromPolar(len, shaft.angle() - 28).translated(tip);
        QPainterPath head;
        head.moveTo(tip);
        head.lineTo(wing1.p2());
        head.lineTo(wing2.p2());
        head.closeSubpath();
        p.setPen(Qt::NoPen);
        p.setBrush(blue);
        p.drawPath(head);
    };
    // The transmit swatch ends just left of the picture, the receive swatch covers its right
    // third.
    arrow(QPointF(34, 44), QPointF(6, 20));
    arrow(QPointF(64, 44), QPointF(82, 20));
    QFont f = QApplication::font();
    f.setPixelSize(11);
    f.setBold(true);
    p.setFont(f);
    p.setPen(blue);
    p.drawText(QRect(0, 46, size.width(), size.height() - 46), Qt::AlignHCenter | Qt::TextWordWrap,
               TForm1::tr("Click a color box to change its color"));
    return pm;
}

} // namespace

void TForm1::wireTerminal() {
    using namespace terminal;
    TermFont = QFont(QStringLiteral("Courier New"), 12);
    TermFont.setStyleHint(QFont::TypeWriter);
    TermFont.setBold(true);

    // The view shows only what is sent and received: typed keys, input-method text, pastes
    // and middle clicks go to the port, and their echo is what went out.
    TerminalView* view = trm.RichEdit1;
    view->setAcceptDrops(false);
    view->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(view, &TerminalView::customContextMenuRequested, this,
            [this](const QPoint& pos) { guarded([&] { TermMenuPopup(pos); }); });
    on(view, &TerminalView::middleClicked, [this] {
        const QString text = primarySelection();
        if (!text.isEmpty()) pasteText(text);
    });
    if (!primarySelection)
        primarySelection = [] { return QApplication::clipboard()->text(QClipboard::Selection); };
    // A control key goes to the line, before any shortcut of the window could take it; the
    // window keeps Ctrl+C (copy), Ctrl+V (paste) and its own Ctrl+Shift shortcuts.
    auto lineControlByte = [this](const QKeyEvent* ke) -> std::optional<char> {
        if (ke->matches(QKeySequence::Copy) || ke->matches(QKeySequence::Paste))
            return std::nullopt;
        const QKeySequence typed(ke->keyCombination());
        for (const QAction* own : {MapPortsItem, ConfiguredUnitsItem, SitePlanItem})
            if (own && own->shortcut() == typed) return std::nullopt;
        const std::optional<char> byte = terminal::controlKeyByte(ke->key(), ke->modifiers());
        if (byte == '\x03') return std::nullopt; // Ctrl+Shift+C copies as well
        return byte;
    };
    view->installEventFilter(new EventHook(this, [this, lineControlByte](QObject*, QEvent* e) {
        if (e->type() == QEvent::ShortcutOverride) {
            if (!lineControlByte(static_cast<QKeyEvent*>(e))) return false;
            e->accept(); // the key comes to the view as a key press
            return true;
        }
        if (e->type() == QEvent::FocusIn) {
            guarded([this] { RichEdit1Enter(); });
            return false;
        }
        if (e->type() == QEvent::InputMethod) {
            // Dead keys and Compose: the composed characters go out like typed ones.
            const QString text = static_cast<QInputMethodEvent*>(e)->commitString();
            guarded([&] { typeText(text); });
            return true;
        }
        if (e->type() != QEvent::KeyPress) return false;
        auto* ke = static_cast<QKeyEvent*>(e);
        if (ke->matches(QKeySequence::Paste)) {
            char key = 22;
            guarded([&] { RichEdit1KeyPress(key); });
            return true;
        }
        if (ke->key() == Qt::Key_Escape && Term->sendingFile()) {
            guarded([this] { StopSendingClick(); });
            return true;
        }
        // Ctrl+Tab and Ctrl+Shift+Tab move the focus out of the view and send nothing.
        const bool tabKey = ke->key() == Qt::Key_Tab || ke->key() == Qt::Key_Backtab;
        if (tabKey && (ke->modifiers() & Qt::ControlModifier)) return false;
        if (std::optional<char> control = lineControlByte(ke)) {
            // As it is: Ctrl+M is CR whatever Enter sends. Ctrl+Shift+V pastes as Ctrl+V.
            guarded([&] {
                if (*control == 22)
                    RichEdit1KeyPress(*control);
                else
                    typeBytes(QByteArray(1, *control));
            });
            return true; // the line's key only: select-all stays in the view's menu
        }
        const QString text = ke->text();
        if (text.isEmpty() || ke->key() == Qt::Key_Delete) return false;
        guarded([&] { typeText(text); });
        return false; // the view still sees the key (Ctrl+C copies)
    }));

    // Wide enough for its longer text, "Close Connection", with room at both ends, so the
    // buttons after it stay put when it changes.
    const int connectWidth =
        trm.BConnect->fontMetrics().horizontalAdvance(tr("Close Connection")) + 24;
    const int grown = std::max(0, connectWidth - trm.BConnect->width());
    trm.BConnect->resize(trm.BConnect->width() + grown, trm.BConnect->height());
    // "Clear" gives up what "Connect" took, as far as its own text leaves room, so the row
    // still fits the page.
    const int clearWidth = trm.Clear->fontMetrics().horizontalAdvance(trm.Clear->text()) + 24;
    trm.Clear->resize(std::max(clearWidth, trm.Clear->width() - grown), trm.Clear->height());
    on(trm.BConnect, &QPushButton::clicked, [this] { BConnectClick(); });
    on(trm.Clear, &QPushButton::clicked, [this] { ClearClick(); });
    on(trm.BFontSet, &QPushButton::clicked, [this] { BFontSetClick(); });

    Term = new terminal::Session(ComCtrl1, this);
    Term->setObjectName("Term");
    connect(Term, &Session::received, this,
            [this](const QByteArray& bytes) { guarded([&] { showReceived(bytes); }); });
    connect(Term, &Session::sent, this,
            [this](const QByteArray& bytes) { guarded([&] { echoSent(bytes); }); });
    connect(Term, &Session::lineLost, this,
            [this](const QString& sendEnd) { guarded([&] { terminalLineLost(sendEnd); }); });
    connect(Term, &Session::progress, this, &TForm1::setStatusMessage);
    connect(Term, &Session::message, this, &TForm1::setStatusMessage);
    on(Term, &Session::logFailed, [this] { logFailed(); });
    connect(Term, &Session::saved, this, [this](const QString& path, const QString& error) {
        if (error.isEmpty())
            setStatusMessage(tr("View saved to %1").arg(path));
        else
            showError(tr("Unable to write to %1: %2").arg(path, error));
    });
    on(Term, &Session::reconnectDue, [this] { ReconnectTimerTimer(); });
    on(Term, &Session::modemLinesChanged, [this] { updateModemActions(); });
    connect(Term, &Session::openFinished, this,
            [this](bool opened) { guarded([&] { terminalOpenFinished(opened); }); });

    // Line settings page: one change event per keystroke or pick, none when code sets a text.
    auto box = [this](QComboBox* b, void (TForm1::*handler)()) {
        b->setInsertPolicy(QComboBox::NoInsert);
        b->setCompleter(nullptr); // no completion: the box holds exactly what was typed
        on(b->lineEdit(), &QLineEdit::textEdited, [this, handler] { (this->*handler)(); });
        on(b, &QComboBox::textActivated, [this, handler] { (this->*handler)(); });
    };
    box(com.ComboPort, &TForm1::ComboPortChange);
    box(com.ComboBaud, &TForm1::ComboBaudChange);
    box(com.ComboData, &TForm1::ComboDataChange);
    box(com.ComboStop, &TForm1::ComboStopChange);
    on(com.CheckBox2, &QCheckBox::toggled, [this] { CBEchoClick(); });

    on(com.Shape1, &TColorSwatch::activated, [this] { Shape1MouseDown(); });
    on(com.Shape2, &TColorSwatch::activated, [this] { Shape2MouseDown(); });
    for (QFrame* shape : {com.Shape1, com.Shape2}) {
        shape->setCursor(Qt::PointingHandCursor);
        shape->raise(); // above the picture, which reaches under the receive swatch
    }
    com.Image14->setAttribute(Qt::WA_TransparentForMouseEvents);
    com.Image14->setPixmap(swatchHintPicture(com.Image14->size()));

    if (!colorPicker)
        colorPicker = [this](const QColor& initial) -> std::optional<QColor> {
            QColor c = QColorDialog::getColor(initial, this);
            if (!c.isValid()) return std::nullopt;
            return c;
        };
    if (!fontPicker)
        fontPicker = [this](const QFont& initial) -> std::optional<QFont> {
            bool ok = false;
            QFont f = QFontDialog::getFont(&ok, initial, this);
            if (!ok) return std::nullopt;
            return f;
        };

    // Status-bar menus: the items carry their tag as data.
    PORTPOP = new QMenu(this);
    PORTPOP->setObjectName("PORTPOP");
    for (int tag = 0; tag < 8; ++tag) {
        QAction* a = PORTPOP->addAction(portMenuText(tag));
        a->setObjectName("COM" + QString::number(tag + 1) + "1");
        a->setData(tag);
    }
    // The port items show the device their name opens; the tips are read as the menu opens.
    PORTPOP->setToolTipsVisible(true);
    PORTPOP->addSeparator();
    MapPortsItem = PORTPOP->addAction(tr("Map Ports..."));
    MapPortsItem->setObjectName("MapPorts");
    on(MapPortsItem, &QAction::triggered, [this] { MapPortsClick(); });
    ConfiguredUnitsItem = PORTPOP->addAction(tr("Configured Units..."));
    ConfiguredUnitsItem->setObjectName("ConfiguredUnits");
    on(ConfiguredUnitsItem, &QAction::triggered, [this] { ConfiguredUnitsClick(); });
    SitePlanItem = PORTPOP->addAction(tr("Site Plan..."));
    SitePlanItem->setObjectName("SitePlan");
    on(SitePlanItem, &QAction::triggered, [this] { SitePlanClick(); });
    on(PORTPOP, &QMenu::aboutToShow, [this] { refreshPortTips(); });
    // The port box's items get theirs as its list opens.
    com.ComboPort->view()->installEventFilter(new EventHook(this, [this](QObject*, QEvent* e) {
        if (e->type() == QEvent::Show) guarded([this] { refreshPortTips(); });
        return false;
    }));
    BAUDPOP = new QMenu(this);
    BAUDPOP->setObjectName("BAUDPOP");
    for (int tag = 0; tag < baudTexts().size(); ++tag) {
        QAction* a = BAUDPOP->addAction(baudTexts().at(tag));
        a->setObjectName("N" + baudTexts().at(tag) + "1");
        a->setData(tag);
    }
    // The two panels are buttons in the Tab order too; the mouse still opens them at the
    // pointer (SB1MouseDown).
    SB1->setPanelMenu(0, PORTPOP, "PortPanel");
    SB1->panelButton(0)->setAccessibleDescription(tr("Port menu"));
    SB1->setPanelMenu(1, BAUDPOP, "BaudPanel");
    SB1->panelButton(1)->setAccessibleDescription(tr("Baud rate menu"));
    // The port menu's three dialogs open from every page. Ctrl+Shift keys, as terminal programs
    // keep their own commands: Ctrl+P and Ctrl+L still send their control bytes.
    MapPortsItem->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P));
    ConfiguredUnitsItem->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_L));
    SitePlanItem->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    addAction(MapPortsItem);
    addAction(ConfiguredUnitsItem);
    addAction(SitePlanItem);
    connect(PORTPOP, &QMenu::triggered, this, [this](QAction* a) {
        if (a->data().isValid()) guarded([&] { COMClick(a->data().toInt()); });
    });
    connect(BAUDPOP, &QMenu::triggered, this,
            [this](QAction* a) { guarded([&] { aBAUDCLK(a->data().toInt()); }); });

    // The view's context menu (right click, Menu key).
    TermMenu = new QMenu(this);
    TermMenu->setObjectName("TermMenu");
    auto item = [this](const char* name, const QString& text, std::function<void()> f,
                       bool checkable = false) {
        QAction* a = TermMenu->addAction(text);
        a->setObjectName(name);
        a->setCheckable(checkable);
        on(a, &QAction::triggered, std::move(f));
        return a;
    };
    TerminalActions& t = TermActions;
    t.copy = item("ActCopy", tr("Copy"), [this] { trm.RichEdit1->copy(); });
    t.copy->setShortcut(QKeySequence::Copy);
    // No shortcut: Ctrl+A is a key of the line.
    t.selectAll = item("ActSelectAll", tr("Select All"), [this] { trm.RichEdit1->selectAll(); });
    t.clear = item("ActClear", tr("Clear"), [this] { ClearClick(); });
    TermMenu->addSeparator();
    t.hexView = item(
        "ActHexView", tr("Hex View"), [this] { HexViewClick(); }, true);
    t.timestamps = item(
        "ActTimestamps", tr("Timestamps"), [this] { TimestampsClick(); }, true);
    TermMenu->addSeparator();
    t.logToFile = item("ActLogToFile", tr("Log to File..."), [this] { LogToFileClick(); });
    t.stopLogging = item("ActStopLogging", tr("Stop Logging"), [this] { StopLoggingClick(); });
    t.saveView = item("ActSaveView", tr("Save View As..."), [this] { SaveViewAsClick(); });
    t.sendFile = item("ActSendFile", tr("Send File..."), [this] { SendFileClick(); });
    SendHexItem = item("ActSendHex", tr("Send Hex..."), [this] { SendHexClick(); });
    t.stopSending = item("ActStopSending", tr("Stop Sending"), [this] { StopSendingClick(); });
    t.stopSending->setShortcut(Qt::Key_Escape);
    TermMenu->addSeparator();
    QMenu* enter = TermMenu->addMenu(tr("Enter Sends"));
    enter->setObjectName("EnterSendsMenu");
    auto* enterGroup = new QActionGroup(this);
    auto enterItem = [&](const char* name, terminal::EnterSends choice) {
        QAction* a = enter->addAction(terminal::enterSendsText(choice));
        a->setObjectName(name);
        a->setCheckable(true);
        a->setActionGroup(enterGroup);
        on(a, &QAction::triggered, [this, choice] { EnterSendsClick(choice); });
        return a;
    };
    t.enterCR = enterItem("ActEnterCR", terminal::EnterSends::CR);
    t.enterLF = enterItem("ActEnterLF", terminal::EnterSends::LF);
    t.enterCRLF = enterItem("ActEnterCRLF", terminal::EnterSends::CRLF);
    t.dtr = item(
        "ActDTR", "DTR", [this] { DtrClick(); }, true);
    t.rts = item(
        "ActRTS", "RTS", [this] { RtsClick(); }, true);
    t.reconnect = item(
        "ActReconnect", tr("Reconnect When the Device Returns"), [this] { ReconnectClick(); },
        true);

    if (!filePicker)
        filePicker = [this](const QString& caption, bool forSaving) {
            return forSaving ? QFileDialog::getSaveFileName(this, caption)
                             : QFileDialog::getOpenFileName(this, caption);
        };

    // The stored choices.
    t.hexView->setChecked(Ini.readInteger(kToolSection, "HexView", 0) != 0);
    trm.RichEdit1->setHexView(t.hexView->isChecked());
    t.timestamps->setChecked(Ini.readInteger(kToolSection, "Timestamps", 0) != 0);
    EnterChoice = terminal::enterSendsFromText(Ini.readString(kToolSection, "EnterSends", "CR"));
    (EnterChoice == terminal::EnterSends::LF     ? t.enterLF
     : EnterChoice == terminal::EnterSends::CRLF ? t.enterCRLF
                                                 : t.enterCR)
        ->setChecked(true);
    t.reconnect->setChecked(Ini.readInteger(kToolSection, "Reconnect", 1) != 0);
    updateModemActions();
    wireUnitTools();
}

// ---- Connection and traffic -----------------------------------------------------------------

bool TForm1::SetTerminalConnection(bool connect) {
    const QString sendEnd = Term->close();
    TermReconnecting = false;
    if (connect) {
        // The terminal owns the port now: an upload still checking it does not start.
        cancelWizardOpen();
        applyLineSettings(LineSettings.baud);
        auto stored = [this](const char* key) -> std::optional<bool> {
            if (!Ini.hasKey(kToolSection, key)) return std::nullopt;
            return Ini.readInteger(kToolSection, key, 1) != 0;
        };
        if (!Term->open(stored("DTR"), stored("RTS"))) {
            updateModemActions();
            const std::string port = ComCtrl1.getPortName();
            setStatusMessage(
                Term->checking()
                    ? portmap::checkingPortText(QString::fromStdString(port),
                                                QString::fromStdString(ComCtrl1.devicePath(port)))
                    : openFailureMessage(tr("Error Opening Port Check Settings")));
            return false;
        }
        trm.BConnect->setText(tr("Close Connection"));
    }
    updateModemActions();
    if (Term->isOpen()) {
        showTerminalPortOpen();
    } else {
        trm.BConnect->setText(tr("Connect"));
        setStatusMessage(tr("Port Closed") + sendEnd);
    }
    return Term->isOpen();
}

void TForm1::showTerminalPortOpen() {
    const QString port = QString::fromStdString(ComCtrl1.getPortName());
    setStatusPanel(0, port);
    // A mark for exclusive use that nobody held, cleared by the open, is said beside it.
    const QString note = QString::fromStdString(ComCtrl1.openNote());
    setStatusMessage(
        terminal::portOpenText(port, com.ComboBaud->currentText(), LineSettings.flowControl,
                               com.ComboData->currentText(), com.ComboStop->currentText()) +
        (note.isEmpty() ? QString() : tr(" - it was %1").arg(portmap::shownReason(note))));
    SB1->repaint();
}

void TForm1::terminalOpenFinished(bool opened) {
    const bool reconnecting = TermReconnecting;
    TermReconnecting = false;
    updateModemActions();
    if (opened) {
        trm.BConnect->setText(tr("Close Connection"));
        showTerminalPortOpen();
    } else if (reconnecting) {
        reconnectRefused();
    } else {
        setStatusMessage(openFailureMessage(tr("Error Opening Port Check Settings")));
    }
}

void TForm1::terminalLineLost(const QString& sendEnd) {
    const QString why = QString::fromStdString(ComCtrl1.lineLostReason());
    const bool taken = ComCtrl1.lineTakenByOther();
    const bool closedByServer = ComCtrl1.lineClosedByServer();
    SetTerminalConnection(false);
    if (closedByServer) {
        // The server ended the connection: another client may have the line now. It is not
        // taken back without the user.
        setStatusMessage(lostText(ComCtrl1) + sendEnd + " - " +
                         portmap::serverClosedText(why, taken));
        return;
    }
    const bool waiting = TermActions.reconnect->isChecked();
    if (waiting) Term->waitForDevice();
    // A server this side dropped for what it did: why.
    const QString dropped = why.isEmpty() || why.startsWith("the connection to ")
                                ? QString()
                                : " (" + portmap::shownReason(why) + ")";
    setStatusMessage(lostText(ComCtrl1) + dropped + sendEnd +
                     (waiting ? waitingText(ComCtrl1) : QString()));
}

void TForm1::ReconnectTimerTimer() {
    // The same device path, back again (a symbolic link is followed to its device).
    applyLineSettings(LineSettings.baud);
    // A network port's server was found taking connections by the session.
    const std::string path = ComCtrl1.devicePath(ComCtrl1.getPortName());
    if (!onNetwork(ComCtrl1) && !QFileInfo::exists(QString::fromStdString(path))) return;
    if (SetTerminalConnection(true)) return;
    if (Term->checking()) {
        TermReconnecting = true; // the look's end decides
        return;
    }
    reconnectRefused();
}

void TForm1::reconnectRefused() {
    Term->waitForDevice();
    // A device that is back but held: say so, and by whom.
    if (onNetwork(ComCtrl1)) {
        setStatusMessage(lostText(ComCtrl1) +
                         portmap::netWaitingText(QString::fromStdString(ComCtrl1.openFailure())));
        return;
    }
    setStatusMessage(lostText(ComCtrl1) + " - " +
                     portmap::backButClosedText(QString::fromStdString(ComCtrl1.openFailure()),
                                                ComCtrl1.openErrno() == EBUSY));
}

void TForm1::BConnectClick() {
    // While waiting for a lost device, a click ends the wait and tries the port at once; while
    // the port is being checked, it ends the check.
    SetTerminalConnection(!Term->isOpen() && !Term->checking());
    trm.RichEdit1->setFocus();
}

void TForm1::applyTerminalLook() {
    TerminalView* view = trm.RichEdit1;
    if (view->font() != TermFont) view->setFont(TermFont);
    view->setColors(swatchColor(com.Shape1), swatchColor(com.Shape2));
}

void TForm1::echoSent(const QByteArray& bytes) {
    if (bytes.isEmpty() || !com.CheckBox2->isChecked()) return;
    applyTerminalLook();
    trm.RichEdit1->appendSent(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

void TForm1::showReceived(const QByteArray& bytes) {
    applyTerminalLook();
    std::string stamp;
    if (TermActions.timestamps->isChecked())
        stamp = terminal::timestampText(QTime::currentTime()).toStdString();
    trm.RichEdit1->appendReceived(bytes.constData(), static_cast<std::size_t>(bytes.size()), stamp);
}

bool TForm1::sendTerminalBytes(const QByteArray& bytes) {
    return Term->type(bytes);
}

void TForm1::typeText(const QString& text) {
    for (QChar c : text) {
        char key = terminal::keyByte(c);
        RichEdit1KeyPress(key);
    }
}

void TForm1::sendWhenOpen(std::function<void()> send) {
    if (!Term->isOpen() && !Term->checking()) SetTerminalConnection(true);
    Term->whenOpen([this, send = std::move(send)] { guarded(send); });
}

void TForm1::typeBytes(const QByteArray& bytes) {
    Term->receive(); // received text stays ahead of the typed character's echo
    sendWhenOpen([this, bytes] { sendTerminalBytes(bytes); });
}

void TForm1::RichEdit1KeyPress(char& key) {
    if (key == 3) return; // Ctrl+C copies
    if (key == 22) {
        Term->receive();
        pasteText(QApplication::clipboard()->text());
        return;
    }
    typeBytes(key == '\r' ? terminal::enterBytes(EnterChoice) : QByteArray(1, key));
}

void TForm1::pasteText(const QString& text) {
    const QByteArray bytes = terminal::pasteBytes(text);
    sendWhenOpen([this, bytes] { Term->paste(bytes); });
}

void TForm1::TermTimerTimer() {
    if (TerminalSizeChanged) {
        TerminalWidth = width();
        TerminalHeight = height();
        // A failed write is reported once: the flag is cleared either way.
        TerminalSizeChanged = false;
        IniWriter->write(kSection, {{"TermWidth", QString::number(TerminalWidth)},
                                    {"TermHeight", QString::number(TerminalHeight)}});
    }
}

void TForm1::ClearClick() {
    trm.RichEdit1->clear();
}

void TForm1::RichEdit1Enter() {
    trm.RichEdit1->update();
}

void TForm1::RefreshTimer() {
    trm.RichEdit1->update();
    Refresh->stop();
}

// ---- The view's tools ---------------------------------------------------------------------

void TForm1::TermMenuPopup(const QPoint& pos) {
    updateTermMenu();
    TermMenu->popup(trm.RichEdit1->mapToGlobal(pos));
}

void TForm1::updateTermMenu() {
    TerminalActions& t = TermActions;
    const auto [a, b] = trm.RichEdit1->selection();
    t.copy->setEnabled(b > a);
    t.logToFile->setEnabled(!Term->log().isOpen());
    t.stopLogging->setEnabled(Term->log().isOpen());
    t.sendFile->setEnabled(!Term->sendingFile());
    t.stopSending->setEnabled(Term->sendingFile());
    updateModemActions();
}

void TForm1::HexViewClick() {
    trm.RichEdit1->setHexView(TermActions.hexView->isChecked());
    IniWriter->write(kToolSection, {{"HexView", TermActions.hexView->isChecked() ? "1" : "0"}});
}

void TForm1::TimestampsClick() {
    IniWriter->write(kToolSection,
                     {{"Timestamps", TermActions.timestamps->isChecked() ? "1" : "0"}});
}

void TForm1::EnterSendsClick(terminal::EnterSends choice) {
    EnterChoice = choice;
    IniWriter->write(kToolSection, {{"EnterSends", terminal::enterSendsText(choice)}});
}

void TForm1::ReconnectClick() {
    if (!TermActions.reconnect->isChecked() && Term->waiting()) {
        Term->stopWaiting();
        setStatusMessage(lostText(ComCtrl1));
    }
    IniWriter->write(kToolSection, {{"Reconnect", TermActions.reconnect->isChecked() ? "1" : "0"}});
}

void TForm1::updateModemActions() {
    // Shown as the line has them; a line without modem lines (a pty) or a closed port shows
    // them disabled.
    const int lines = Term->modemLines();
    TermActions.dtr->setEnabled(lines >= 0);
    TermActions.rts->setEnabled(lines >= 0);
    TermActions.dtr->setChecked(lines >= 0 && (lines & TIOCM_DTR));
    TermActions.rts->setChecked(lines >= 0 && (lines & TIOCM_RTS));
}

void TForm1::DtrClick() {
    const bool on = TermActions.dtr->isChecked();
    if (!Term->setDtr(on)) setStatusMessage(tr("DTR could not be changed"));
    IniWriter->write(kToolSection, {{"DTR", on ? "1" : "0"}});
    updateModemActions();
}

void TForm1::RtsClick() {
    const bool on = TermActions.rts->isChecked();
    if (!Term->setRts(on)) setStatusMessage(tr("RTS could not be changed"));
    IniWriter->write(kToolSection, {{"RTS", on ? "1" : "0"}});
    updateModemActions();
}

void TForm1::LogToFileClick() {
    const QString path = filePicker(tr("Log to File"), true);
    if (path.isEmpty()) return;
    if (!Term->startLog(path)) {
        showError(tr("Unable to write to %1: %2. Choose another file to log to.")
                      .arg(path, Term->log().error()));
        return;
    }
    SB1->setPanelWidth(2, 30);
    setStatusPanel(2, "LOG");
    setStatusMessage(tr("Logging received bytes to %1").arg(path));
}

void TForm1::StopLoggingClick() {
    if (!Term->log().isOpen()) return;
    const QString path = Term->log().path();
    const auto bytes = Term->log().written();
    Term->stopLog();
    setStatusPanel(2, " ");
    SB1->setPanelWidth(2, 0);
    setStatusMessage(tr("Logging stopped: %1 bytes in %2").arg(bytes).arg(path));
}

void TForm1::logFailed() {
    const terminal::LogWriter& log = Term->log();
    const QString text = tr("Logging to %1 stopped after %2 bytes: %3. The terminal goes on; "
                            "choose Log to File... to log again.")
                             .arg(log.path())
                             .arg(log.written())
                             .arg(log.error());
    setStatusPanel(2, " ");
    SB1->setPanelWidth(2, 0);
    setStatusMessage(text);
    showError(text);
}

void TForm1::SaveViewAsClick() {
    const QString path = filePicker(tr("Save View As"), true);
    if (path.isEmpty()) return;
    // The view's characters are the bytes themselves (Latin-1).
    const QByteArray bytes = trm.RichEdit1->toPlainText().toLatin1();
    const QFileInfo target(path);
    if (target.exists() && !target.isFile()) {
        // A FIFO or a device node is written in place, never replaced by a regular file.
        QString error;
        if (!Term->writeInPlace(path, bytes, &error))
            showError(tr("Unable to write to %1: %2").arg(path, error));
        return;
    }
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) < 0 || !f.commit()) {
        showError(tr("Unable to write to %1: %2").arg(path, f.errorString()));
        return;
    }
    setStatusMessage(tr("View saved to %1").arg(path));
}

void TForm1::SendFileClick() {
    if (Term->sendingFile()) return;
    const QString path = filePicker(tr("Send File"), false);
    if (path.isEmpty()) return;
    sendWhenOpen([this, path] {
        // Two files picked while the port was checked: the second is not sent, and said so.
        if (Term->sendingFile()) {
            setStatusMessage(tr("Sending %1 - %2 was not sent; send it when this one is done")
                                 .arg(Term->file().fileName(), QFileInfo(path).fileName()));
            return;
        }
        if (!Term->sendFile(path))
            showError(tr("Unable to read %1: %2").arg(path, Term->file().error()));
    });
}

void TForm1::StopSendingClick() {
    const QString text = Term->stopFile();
    if (!text.isEmpty()) setStatusMessage(text.mid(3, 1).toUpper() + text.mid(4));
}

// ---- Line settings page -----------------------------------------------------------------------

void TForm1::ComboPortChange() {
    const QString text = com.ComboPort->currentText();
    if (auto code = terminal::portCode(text)) LineSettings.port = *code;
    setStatusPanel(0, text);
    SetTerminalConnection(false);
    refreshPortTips();
    IniWriter->write(kSection, {{"TPORT", text}});
}

void TForm1::ComboBaudChange() {
    const QString text = com.ComboBaud->currentText();
    if (auto code = terminal::baudCode(text)) LineSettings.baud = *code;
    setStatusPanel(1, text);
    SetTerminalConnection(false);
    IniWriter->write(kSection, {{"TBAUD", text}});
}

void TForm1::ComboDataChange() {
    const QString text = com.ComboData->currentText();
    LineSettings.dataBits = terminal::dataBitsCode(text);
    SetTerminalConnection(false);
    IniWriter->write(kSection, {{"TDataBits", text}});
}

void TForm1::ComboStopChange() {
    const QString text = com.ComboStop->currentText();
    if (auto code = terminal::stopBitsCode(text)) LineSettings.stopBits = *code;
    SetTerminalConnection(false);
    IniWriter->write(kSection, {{"TStopBits", text}});
}

void TForm1::CBEchoClick() {
    // Read at each echo: nothing to do here.
}

void TForm1::swatchMouseDown(QWidget* shape, const QString& key) {
    // One colour dialog for both swatches: it starts on the colour last confirmed in it.
    if (std::optional<QColor> c = colorPicker(ColorDialogColor)) {
        ColorDialogColor = *c;
        setSwatchColor(shape, *c);
    }
    IniWriter->write(kSection, {{key, QString::number(storedFromColor(swatchColor(shape)))}});
}

void TForm1::Shape1MouseDown() {
    swatchMouseDown(com.Shape1, "TxColor");
}
void TForm1::Shape2MouseDown() {
    swatchMouseDown(com.Shape2, "RxColor");
}

void TForm1::BFontSetClick() {
    // The dialog opens on the view's own font without style; a cancel changes nothing.
    QFont initial = trm.RichEdit1->font();
    initial.setBold(false);
    initial.setItalic(false);
    initial.setUnderline(false);
    initial.setStrikeOut(false);
    std::optional<QFont> chosen = fontPicker(initial);
    if (!chosen) return;
    TermFont = *chosen;
    applyTerminalLook();
    int points = chosen->pointSize();
    if (points <= 0) points = qRound(chosen->pixelSize() * 72.0 / trm.RichEdit1->logicalDpiY());
    IniWriter->write(kSection, {{"TermFont", chosen->family()},
                                {"TermSize", QString::number(points)},
                                {"TermColor", QString::number(storedFromColor(
                                                  trm.RichEdit1->palette().color(QPalette::Text)))},
                                {"FontBold", chosen->bold() ? "1" : "0"}});
}

// ---- Status-bar menus -------------------------------------------------------------------------

void TForm1::SB1MouseDown(Qt::MouseButton, int x, int y) {
    QMenu* menu = nullptr;
    switch (terminal::barPanelAt(x, SB1->panelWidth(0), SB1->panelWidth(1))) {
    case terminal::BarPanel::Port:
        menu = PORTPOP;
        break;
    case terminal::BarPanel::Baud:
        menu = BAUDPOP;
        break;
    case terminal::BarPanel::None:
        break;
    }
    if (menu) menu->popup(SB1->mapToGlobal(QPoint(x, y)));
}

void TForm1::SB1MouseUp(Qt::MouseButton, int x, int) {
    switch (terminal::barPanelAt(x, SB1->panelWidth(0), SB1->panelWidth(1))) {
    case terminal::BarPanel::Port:
        setStatusMessage(tr("port"));
        break;
    case terminal::BarPanel::Baud:
        setStatusMessage(tr("baud"));
        break;
    case terminal::BarPanel::None:
        break;
    }
}

void TForm1::COMClick(int tag) {
    setStatusPanel(0, terminal::portMenuText(tag));
    com.ComboPort->setEditText(statusPanel(0));
    if (auto code = terminal::portCode(com.ComboPort->currentText())) LineSettings.port = *code;
    SetTerminalConnection(false);
    refreshPortTips();
    IniWriter->write(kSection, {{"TPORT", com.ComboPort->currentText()}});
}

void TForm1::aBAUDCLK(int tag) {
    const QString text = terminal::baudMenuText(tag);
    if (text.isEmpty()) return;
    setStatusPanel(1, text);
    com.ComboBaud->setEditText(statusPanel(1));
    if (auto code = terminal::baudCode(com.ComboBaud->currentText())) LineSettings.baud = *code;
    SetTerminalConnection(false);
    IniWriter->write(kSection, {{"TBAUD", com.ComboBaud->currentText()}});
}
