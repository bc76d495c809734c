// The terminal: connection, traffic, line settings page and status-bar menus.
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QColorDialog>
#include <QComboBox>
#include <QFocusEvent>
#include <QFontDialog>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTimer>

#include "app/colors.h"
#include "app/talvorinmain.h"
#include "app/widget_statusbar.h"
#include "terminal/linesettings.h"

namespace {

const QString kSection = QStringLiteral("MERIDANT");
// Bytes taken from the port in one receive tick: a stream that never pauses leaves the rest
// for the next ticks, so the window stays responsive.
constexpr int kRxPerTick = 4096;
// Bytes of a paste sent in one tick at most (the line's readiness is checked before each).
constexpr int kPastePerTick = 4096;
// Received text reaches the view at most once per interval while it streams in: each
// insertion costs the layout and paint of the view's last page, whatever its length.
constexpr int kShowIntervalMs = 40;
// The view keeps at least this many of the most recent lines.
constexpr int kKeptLines = 100000;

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
               QStringLiteral("Click a color box to change its color"));
    return pm;
}

} // namespace

void TForm1::wireTerminal() {
    using namespace terminal;
    TermFont = QFont(QStringLiteral("Courier New"), 12);
    TermFont.setStyleHint(QFont::TypeWriter);
    TermFont.setBold(true);

    // The view: no scroll bars, wrapped lines, bounded memory.
    QPlainTextEdit* view = trm.RichEdit1;
    view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    view->setMaximumBlockCount(kKeptLines);
    view->setUndoRedoEnabled(false);
    // Text reaches the view only by typing (sent) and receiving; no paste or drop that would
    // show text without sending it.
    view->setContextMenuPolicy(Qt::NoContextMenu);
    view->setAcceptDrops(false);
    view->installEventFilter(new EventHook(this, [this](QObject*, QEvent* e) {
        if (e->type() == QEvent::FocusIn) {
            guarded([this] { RichEdit1Enter(); });
            return false;
        }
        if (e->type() != QEvent::KeyPress) return false;
        auto* ke = static_cast<QKeyEvent*>(e);
        if (ke->matches(QKeySequence::Paste)) {
            // The clipboard goes out as a paste; the view shows what is sent (local echo)
            // instead of pasting on its own.
            const QString text = QApplication::clipboard()->text().left(kPasteLimit);
            char key = 22;
            guarded([&] { RichEdit1KeyPress(key); });
            if (!trm.RichEdit1->isReadOnly() && !text.isEmpty())
                trm.RichEdit1->textCursor().insertText(text, trm.RichEdit1->currentCharFormat());
            return true;
        }
        const QString text = ke->text();
        if (text.isEmpty() || ke->key() == Qt::Key_Delete) return false;
        if (std::optional<char> b = keyByte(text.at(0))) {
            char key = *b;
            guarded([&] { RichEdit1KeyPress(key); });
        }
        return false; // the view handles the key as usual
    }));

    on(trm.BConnect, &QPushButton::clicked, [this] { BConnectClick(); });
    on(trm.Clear, &QPushButton::clicked, [this] { ClearClick(); });
    on(trm.BFontSet, &QPushButton::clicked, [this] { BFontSetClick(); });

    RxShowTimer = new QTimer(this);
    RxShowTimer->setObjectName("RxShowTimer");
    RxShowTimer->setTimerType(Qt::PreciseTimer);
    RxShowTimer->setSingleShot(true);
    RxShowTimer->setInterval(kShowIntervalMs);
    on(RxShowTimer, &QTimer::timeout, [this] {
        if (RxPendingSet) {
            showReceived();
            RxShowTimer->start();
        }
    });

    PasteTimer = new QTimer(this);
    PasteTimer->setObjectName("PasteTimer");
    PasteTimer->setTimerType(Qt::PreciseTimer);
    PasteTimer->setInterval(5);
    on(PasteTimer, &QTimer::timeout, [this] { PasteTimerTimer(); });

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

    auto* swatchHook = new EventHook(this, [this](QObject* o, QEvent* e) {
        if (e->type() != QEvent::MouseButtonPress) return false;
        guarded([&] {
            if (o == com.Shape1)
                Shape1MouseDown();
            else
                Shape2MouseDown();
        });
        return true;
    });
    for (QFrame* shape : {com.Shape1, com.Shape2}) {
        shape->installEventFilter(swatchHook);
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
    MapPortsItem = PORTPOP->addAction("Map Ports...");
    MapPortsItem->setObjectName("MapPorts");
    on(MapPortsItem, &QAction::triggered, [this] { MapPortsClick(); });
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
    connect(PORTPOP, &QMenu::triggered, this, [this](QAction* a) {
        if (a->data().isValid()) guarded([&] { COMClick(a->data().toInt()); });
    });
    connect(BAUDPOP, &QMenu::triggered, this,
            [this](QAction* a) { guarded([&] { aBAUDCLK(a->data().toInt()); }); });
}

// ---- Connection and traffic -----------------------------------------------------------------

bool TForm1::SetTerminalConnection(bool connect) {
    showReceived(); // what arrived is shown before the line closes
    TerminalConnected = false;
    // Whatever of a paste was not yet sent is dropped with the connection.
    if (PasteTimer) PasteTimer->stop();
    PasteQueue.clear();
    PastePos = 0;
    if (connect) {
        applyLineSettings(LineSettings.baud);
        if (ComCtrl1.comOpen() != 0) {
            setStatusMessage(openFailureMessage("Error Opening Port Check Settings"));
            return false;
        }
        TerminalConnected = true;
        trm.BConnect->setText("Close Connection");
    }
    if (TerminalConnected) {
        setStatusMessage(terminal::portOpenText(
            com.ComboPort->currentText(), com.ComboBaud->currentText(), LineSettings.flowControl,
            com.ComboData->currentText(), com.ComboStop->currentText()));
        SB1->repaint();
    } else {
        ComCtrl1.comClose();
        trm.BConnect->setText("Connect");
        setStatusMessage("Port Closed");
    }
    return TerminalConnected;
}

void TForm1::terminalLineLost() {
    SetTerminalConnection(false);
    setStatusMessage("Port Closed - device lost");
}

void TForm1::BConnectClick() {
    SetTerminalConnection(!TerminalConnected);
    trm.RichEdit1->setFocus();
}

void TForm1::setTerminalFormat(const QColor& c) {
    QTextCharFormat f;
    f.setFont(TermFont);
    f.setForeground(c);
    trm.RichEdit1->setCurrentCharFormat(f);
}

void TForm1::sendTerminalByte(char c) {
    if (PastePos < PasteQueue.size()) {
        // A paste is still going out: this byte follows it.
        PasteQueue.append(c);
        return;
    }
    const int r = ComCtrl1.comTxChar(c);
    if (ComCtrl1.lineLost())
        terminalLineLost();
    else if (r == -5)
        setStatusMessage("Transmit time-out - character not sent");
}

void TForm1::RichEdit1KeyPress(char& key) {
    showReceived(); // received text stays ahead of the typed character's echo
    if (!TerminalConnected) {
        SetTerminalConnection(true);
        TermTimer->start();
    }
    if (!TerminalConnected || key == 3) return;
    setTerminalFormat(swatchColor(com.Shape2));
    if (key == 22) {
        const QByteArray bytes = terminal::pasteBytes(QApplication::clipboard()->text());
        if (bytes.isEmpty()) return;
        if (PastePos >= PasteQueue.size()) {
            PasteQueue.clear();
            PastePos = 0;
        }
        PasteQueue.append(bytes);
        PasteTimeOutShown = false;
        PasteTimer->start();
        PasteTimerTimer(); // the first bytes go out at once
        return;
    }
    sendTerminalByte(key);
}

void TForm1::PasteTimerTimer() {
    int sent = 0;
    while (TerminalConnected && PastePos < PasteQueue.size() && sent < kPastePerTick &&
           ComCtrl1.comTxReady()) {
        const int r = ComCtrl1.comTxChar(PasteQueue.at(PastePos++));
        ++sent;
        if (ComCtrl1.lineLost()) {
            terminalLineLost();
            return;
        }
        if (r == -5 && !PasteTimeOutShown) {
            PasteTimeOutShown = true;
            setStatusMessage("Transmit time-out - character not sent");
        }
    }
    if (PastePos >= PasteQueue.size()) {
        PasteTimer->stop();
        PasteQueue.clear();
        PastePos = 0;
    }
}

void TForm1::TermTimerTimer() {
    if (TerminalConnected) {
        char buf[kRxPerTick];
        int n = 0;
        bool received = false;
        // Poll first: an idle tick costs no read time-out. A NUL is dropped without ending
        // the tick, so the bytes behind it are shown at once.
        for (int tries = 0; tries < kRxPerTick && ComCtrl1.comRxReady(0); ++tries) {
            const char c = ComCtrl1.comRxChar();
            if (ComCtrl1.lineLost()) break;
            if (c == 0) continue;
            received = true;
            buf[n++] = c;
        }
        if (received) {
            RxPending += terminal::receivedText(buf, n);
            RxPendingSet = true;
            // Shown at once unless the view was written less than an interval ago; a stream
            // is then shown once per interval, all the ticks' bytes in one insertion.
            if (!RxShowTimer->isActive()) {
                showReceived();
                RxShowTimer->start();
            }
        }
        if (ComCtrl1.lineLost()) terminalLineLost();
    }
    if (TerminalSizeChanged) {
        TerminalWidth = width();
        TerminalHeight = height();
        // A failed write is reported once: the flag is cleared either way.
        TerminalSizeChanged = false;
        Ini.writeInteger(kSection, "TermWidth", TerminalWidth);
        Ini.writeInteger(kSection, "TermHeight", TerminalHeight);
    }
}

void TForm1::showReceived() {
    if (!RxPendingSet) return;
    QTextCharFormat f;
    f.setFont(TermFont);
    f.setForeground(swatchColor(com.Shape1));
    // The view's own caret moves along with the insertion at its place.
    trm.RichEdit1->textCursor().insertText(RxPending, f);
    trm.RichEdit1->ensureCursorVisible();
    TermCharsShown += static_cast<std::uint64_t>(RxPending.size());
    RxPending.clear();
    RxPendingSet = false;
    setTerminalFormat(swatchColor(com.Shape2));
}

void TForm1::ClearClick() {
    RxPending.clear();
    RxPendingSet = false;
    trm.RichEdit1->clear();
}

void TForm1::RichEdit1Enter() {
    trm.RichEdit1->viewport()->update();
}

void TForm1::RefreshTimer() {
    trm.RichEdit1->viewport()->update();
    Refresh->stop();
}

// ---- Line settings page -----------------------------------------------------------------------

void TForm1::ComboPortChange() {
    const QString text = com.ComboPort->currentText();
    if (auto code = terminal::portCode(text)) LineSettings.port = *code;
    setStatusPanel(0, text);
    SetTerminalConnection(false);
    refreshPortTips();
    Ini.writeString(kSection, "TPORT", text);
}

void TForm1::ComboBaudChange() {
    const QString text = com.ComboBaud->currentText();
    if (auto code = terminal::baudCode(text)) LineSettings.baud = *code;
    setStatusPanel(1, text);
    SetTerminalConnection(false);
    Ini.writeString(kSection, "TBAUD", text);
}

void TForm1::ComboDataChange() {
    const QString text = com.ComboData->currentText();
    LineSettings.dataBits = terminal::dataBitsCode(text);
    SetTerminalConnection(false);
    Ini.writeString(kSection, "TDataBits", text);
}

void TForm1::ComboStopChange() {
    const QString text = com.ComboStop->currentText();
    if (auto code = terminal::stopBitsCode(text)) LineSettings.stopBits = *code;
    SetTerminalConnection(false);
    Ini.writeString(kSection, "TStopBits", text);
}

void TForm1::CBEchoClick() {
    trm.RichEdit1->setReadOnly(!com.CheckBox2->isChecked());
}

void TForm1::swatchMouseDown(QWidget* shape, const QString& key) {
    // One colour dialog for both swatches: it starts on the colour last confirmed in it.
    if (std::optional<QColor> c = colorPicker(ColorDialogColor)) {
        ColorDialogColor = *c;
        setSwatchColor(shape, *c);
    }
    Ini.writeInteger(kSection, key, storedFromColor(swatchColor(shape)));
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
    trm.RichEdit1->setFont(*chosen);
    setTerminalFormat(swatchColor(com.Shape2));
    int points = chosen->pointSize();
    if (points <= 0) points = qRound(chosen->pixelSize() * 72.0 / trm.RichEdit1->logicalDpiY());
    Ini.writeString(kSection, "TermFont", chosen->family());
    Ini.writeInteger(kSection, "TermSize", points);
    Ini.writeInteger(kSection, "TermColor",
                     storedFromColor(trm.RichEdit1->palette().color(QPalette::Text)));
    Ini.writeInteger(kSection, "FontBold", chosen->bold() ? 1 : 0);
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
        setStatusMessage("port");
        break;
    case terminal::BarPanel::Baud:
        setStatusMessage("baud");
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
    Ini.writeString(kSection, "TPORT", com.ComboPort->currentText());
}

void TForm1::aBAUDCLK(int tag) {
    const QString text = terminal::baudMenuText(tag);
    if (text.isEmpty()) return;
    setStatusPanel(1, text);
    com.ComboBaud->setEditText(statusPanel(1));
    if (auto code = terminal::baudCode(com.ComboBaud->currentText())) LineSettings.baud = *code;
    SetTerminalConnection(false);
    Ini.writeString(kSection, "TBAUD", com.ComboBaud->currentText());
}
