// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up and close of the main window: the start state and the settings file.
#include <QCheckBox>
#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QRadioButton>
#include <QScreen>
#include <QTimer>
#include <exception>

#include "app/colors.h"
#include "app/settingswatch.h"
#include "app/talvorinmain.h"
#include "app/terminalfont.h"
#include "app/widget_statusbar.h"
#include "app/windowplacement.h"
#include "config/params.h"

namespace {
const QString kSection = "MERIDANT";

// Runs the steps of a handler one after another; a step that fails does not stop the
// following ones, and only the first failure is reported, once, at the end.
class Steps {
public:
    explicit Steps(TForm1& form) : form_(form) {}
    Steps(const Steps&) = delete;
    Steps& operator=(const Steps&) = delete;
    ~Steps() {
        if (!first_.isEmpty()) form_.showError(first_);
    }
    template <class F> void operator()(F&& f) {
        try {
            f();
        } catch (const std::exception& e) {
            if (first_.isEmpty()) first_ = QString::fromLocal8Bit(e.what());
        }
    }

private:
    TForm1& form_;
    QString first_;
};

QRect availableArea() {
    if (QScreen* s = QGuiApplication::primaryScreen()) return s->availableGeometry();
    return QRect(0, 0, 1024, 768);
}

QList<QRect> screenAreas() {
    QList<QRect> areas;
    for (QScreen* s : QGuiApplication::screens())
        areas << s->availableGeometry();
    return areas;
}

} // namespace

void TForm1::preloadSettings(const QString& iniPath) {
    const IniFile ini(iniPath);
    // One pass over the file for each section, however large it is.
    ini.preload(kSection, {"Addr",
                           "AttenChar",
                           "Baud",
                           "Port",
                           "Jumper",
                           "Parity",
                           "Timeout",
                           "TermFont",
                           "TermSize",
                           "TermColor",
                           "TermWidth",
                           "TermHeight",
                           "FontBold",
                           "TxColor",
                           "RxColor",
                           "TBAUD",
                           "TPORT",
                           "TDataBits",
                           "TStopBits",
                           "POSLEFT",
                           "POSTOP",
                           "MapPortsHint",
                           settingswatch::kStoredByKey});
    ini.preload("TERMINAL", {"HexView", "Timestamps", "EnterSends", "Reconnect", "DTR", "RTS"});
    ini.readSection("PORTS");
}

void TForm1::FormCreate() {
    Steps step(*this);
    {
        QStringList held;
        for (const auto& kv : heldValues())
            held << kv.first;
        StoredBase = Ini.readKeys(kSection, held);
    }
    // The stored address goes in at once and again after the method selection, which writes
    // its own default address; without a stored one that default stays.
    const bool haveAddr = Ini.hasKey(kSection, "Addr");
    const QString storedAddr = Ini.readString(kSection, "Addr", "0E");
    step([&] { wiz.Addr->setText(storedAddr); });
    // A hand-edited value too long for its field loads as the upload would read it, never
    // cut to another number by the field's length limit.
    step([&] {
        wiz.AttenChar->setText(
            params::storedAttention(Ini.readString(kSection, "AttenChar", "2A")));
    });
    WizardBaudIndex = Ini.readInteger(kSection, "Baud", 2);
    WizardPortIndex = Ini.readInteger(kSection, "Port", 0);
    JumperSetting = Ini.readInteger(kSection, "Jumper", 0);
    ParityCode = static_cast<char>(Ini.readInteger(kSection, "Parity", 78) & 0xFF);
    step([&] {
        wiz.TimeOut->setText(params::storedTimeOut(Ini.readString(kSection, "Timeout", "100")));
    });

    step([&] {
        wiz.ComboBox1->setCurrentIndex(0);
        ComboBox1Change();
    });
    if (haveAddr) step([&] { wiz.Addr->setText(storedAddr); });
    step([&] {
        jmp.UnitType->setCurrentIndex(0);
        UnitTypeChange();
    });

    const QString fontName = Ini.readString(kSection, "TermFont", "Courier New");
    const int fontSize = Ini.readInteger(kSection, "TermSize", 12);
    TermFontColor = colorFromStored(Ini.readInteger(kSection, "TermColor", 0));
    const QRect area = availableArea();
    const QSize termSize =
        placement::clampedSize(QSize(Ini.readInteger(kSection, "TermWidth", 390),
                                     Ini.readInteger(kSection, "TermHeight", 551)),
                               area.size(), QSize(200, 150));
    TerminalWidth = termSize.width();
    TerminalHeight = termSize.height();
    TerminalSizeChanged = true;
    TermFont =
        terminalFontFromStored(fontName, fontSize, Ini.readInteger(kSection, "FontBold", 1) != 0);
    setSwatchColor(com.Shape1, colorFromStored(Ini.readInteger(kSection, "TxColor", 32768)));
    setSwatchColor(com.Shape2, colorFromStored(Ini.readInteger(kSection, "RxColor", 255)));

    // Texts set from here raise none of the boxes' change handling.
    com.ComboBaud->setEditText(Ini.readString(kSection, "TBAUD", "9600"));
    com.ComboPort->setEditText(Ini.readString(kSection, "TPORT", "COM1"));
    com.ComboData->setEditText(Ini.readString(kSection, "TDataBits", "8"));
    com.ComboStop->setEditText(Ini.readString(kSection, "TStopBits", "1"));
    setStatusPanel(0, com.ComboPort->currentText());
    setStatusPanel(1, com.ComboBaud->currentText());

    step([&] {
        if (ParityCode == 'Y') {
            wiz.Parity1->setChecked(true);
        } else {
            ParityCode = 'N'; // any other stored character would be sent as it is
            wiz.Parity0->setChecked(true);
        }
    });
    step([&] {
        QRadioButton* baud[] = {wiz.B0, wiz.B1, wiz.B2, wiz.B3, wiz.B4,
                                wiz.B5, wiz.B6, wiz.B7, wiz.B8};
        if (WizardBaudIndex >= 0 && WizardBaudIndex <= 8) {
            WizardBaudCode = static_cast<char>('0' + WizardBaudIndex);
            baud[WizardBaudIndex]->setChecked(true);
        }
    });
    step([&] {
        QRadioButton* port[] = {wiz.Port0, wiz.Port1, wiz.Port2, wiz.Port3,
                                wiz.Port4, wiz.Port5, wiz.Port6, wiz.Port7};
        if (WizardPortIndex >= 0 && WizardPortIndex <= 7) {
            port[WizardPortIndex]->setChecked(true);
            LineSettings.port = static_cast<std::uint8_t>(WizardPortIndex);
        }
        // At the start the terminal's own stored port is the one it names and opens.
        com.ComboPort->setEditText(Ini.readString(kSection, "TPORT", "COM1"));
    });
    step([&] { ComboBaudChange(); });
    step([&] { ComboPortChange(); });
    LineSettings.dataBits = com.ComboData->currentText() == "7" ? 0 : 1;
    LineSettings.stopBits = com.ComboStop->currentText() == "2" ? 1 : 0;

    LineSettings.flowControl = 3;
    LineSettings.parity = 0;
    setBarColor(QGuiApplication::palette().color(QPalette::Button));
    setOuterSize(wiz.Panel3->x() + wiz.Panel3->width() + 20,
                 wiz.Panel3->y() + wiz.Panel3->height() + 85);

    // A stored position that would leave the window's top edge off every screen, like the
    // first run without one, centres the window.
    QPoint pos = placement::centred(size(), area);
    if (Ini.hasKey(kSection, "POSLEFT") && Ini.hasKey(kSection, "POSTOP")) {
        const QPoint stored(Ini.readInteger(kSection, "POSLEFT", pos.x()),
                            Ini.readInteger(kSection, "POSTOP", pos.y()));
        if (placement::topEdgeVisible(stored, width(), screenAreas())) pos = stored;
    }
    move(pos);
}

void TForm1::takeStoredValues(const std::map<QString, QString>& values, const QString& by) {
    auto value = [&values](const char* key) {
        const auto it = values.find(key);
        return it == values.end() ? std::optional<QString>() : std::optional<QString>(it->second);
    };
    // As the start takes them, through the fields' own handlers; the close then stores them
    // only when they change again.
    for (const char* key : {"Addr", "AttenChar", "Timeout", "Baud", "Parity"})
        if (auto v = value(key)) StoredBase[key] = *v;
    if (auto v = value("Addr")) wiz.Addr->setText(*v);
    if (auto v = value("AttenChar")) wiz.AttenChar->setText(params::storedAttention(*v));
    if (auto v = value("Timeout")) wiz.TimeOut->setText(params::storedTimeOut(*v));
    if (auto v = value("Baud")) {
        QRadioButton* baud[] = {wiz.B0, wiz.B1, wiz.B2, wiz.B3, wiz.B4,
                                wiz.B5, wiz.B6, wiz.B7, wiz.B8};
        const int index = inifile::parseInteger(*v).value_or(-1);
        if (index >= 0 && index <= 8) {
            WizardBaudIndex = index;
            WizardBaudCode = static_cast<char>('0' + index);
            baud[index]->setChecked(true);
        }
    }
    if (auto v = value("Parity")) {
        ParityCode = (inifile::parseInteger(*v).value_or(78) & 0xFF) == 'Y' ? 'Y' : 'N';
        (ParityCode == 'Y' ? wiz.Parity1 : wiz.Parity0)->setChecked(true);
    }
    setStatusMessage(settingswatch::storedText(values, by));
}

std::vector<std::pair<QString, QString>> TForm1::heldValues() const {
    return {{"TBAUD", com.ComboBaud->currentText()},
            {"TPORT", com.ComboPort->currentText()},
            {"Addr", wiz.Addr->text()},
            {"AttenChar", wiz.AttenChar->text()},
            {"Baud", QString::number(WizardBaudIndex)},
            {"Port", QString::number(WizardPortIndex)},
            {"Parity", QString::number(static_cast<signed char>(ParityCode))},
            {"Timeout", wiz.TimeOut->text()},
            {"Jumper", QString::number(JumperSetting)},
            {"POSLEFT", QString::number(x())},
            {"POSTOP", QString::number(y())}};
}

void TForm1::FormClose() {
    if (Timer1->isActive())
        recordUpload("stopped", "The window was closed during the upload", UploadFields);
    // Values stored meanwhile by another program are newer than the fields: a key the file
    // holds with another value than the window last knew keeps the file's.
    std::map<QString, QString> known;
    if (StoredValuesWatch) {
        known = StoredValuesWatch->known();
        delete StoredValuesWatch;
        StoredValuesWatch = nullptr;
    }
    // One write of the file for the keys the window changed since it read or stored them: a
    // large file is copied once, not once a key, and values stored meanwhile by another
    // program or window stay. It runs after the writes asked before it; the window does not
    // wait for it, its destructor does.
    std::vector<std::pair<QString, QString>> changed;
    for (const auto& [key, value] : heldValues()) {
        const auto it = StoredBase.find(key);
        if (it == StoredBase.end() || it->second != value) changed.emplace_back(key, value);
    }
    if (!changed.empty()) IniWriter->writeKeeping(kSection, changed, known);
}
