// SPDX-License-Identifier: GPL-3.0-or-later
// Port names and the devices they open: the Map Ports dialog, the port tips, the first-start
// hint and the message of a failed open.
#include <QAction>
#include <QComboBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <cerrno>

#include "app/talvorinmain.h"
#include "terminal/portmap.h"
#include "terminal/widget_portmapdialog.h"

namespace {
const QString kSection = QStringLiteral("MERIDANT");
// Set once the first-start hint was shown, so that it is shown once.
const QString kHintKey = QStringLiteral("MapPortsHint");

// A device node that is there now; a built-in serial port counts only when discovery lists it.
bool pathPresent(const std::string& path) {
    if (!devicePresent(path)) return false;
    const QString resolved = QFileInfo(QString::fromStdString(path)).canonicalFilePath();
    return !portmap::builtinSerialPort(resolved);
}
} // namespace

void TForm1::MapPortsClick() {
    auto* dialog = new PortMapDialog(Ini, IniWriter, deviceLister, &pathPresent, this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowModality(Qt::WindowModal);
    connect(dialog, &QDialog::accepted, this, [this] {
        guarded([this] {
            reloadPortMap();
            refreshPortTips();
        });
    });
    dialog->open();
}

void TForm1::reloadPortMap() {
    TCom::PortMap ports;
    const int failedBefore = Ini.readFailures();
    for (const auto& [k, v] : Ini.readSection("PORTS"))
        ports[k] = v;
    // [PORTS] could not be read (the file kept changing): no port name opens its default
    // device in place of the one the file may map it to.
    if (Ini.readFailures() > failedBefore)
        for (int i = 1; i <= 8; ++i)
            ports.try_emplace("COM" + std::to_string(i), "/dev/null/[PORTS] could not be read");
    ComCtrl1.setPortMap(ports);
}

void TForm1::refreshPortTips() {
    const std::vector<SerialDevice> devices = deviceLister ? deviceLister() : decltype(devices){};
    auto tip = [&](const QString& name) {
        const QString path = QString::fromStdString(ComCtrl1.devicePath(name.toStdString()));
        const bool present = portmap::findDevice(path, devices) || pathPresent(path.toStdString());
        return portmap::portTip(name, path, present, devices);
    };
    for (QAction* a : PORTPOP->actions()) {
        if (!a->data().isValid()) continue;
        const QString t = tip(a->text());
        a->setToolTip(t);
        a->setStatusTip(t);
    }
    // A change of the current item's data puts that item's text into the edit field; the
    // box keeps the text it has (which need not be the current item's).
    const QString current = com.ComboPort->currentText();
    const int cursor = com.ComboPort->lineEdit()->cursorPosition();
    for (int i = 0; i < com.ComboPort->count(); ++i)
        com.ComboPort->setItemData(i, tip(com.ComboPort->itemText(i)), Qt::ToolTipRole);
    if (com.ComboPort->currentText() != current) {
        com.ComboPort->setEditText(current);
        com.ComboPort->lineEdit()->setCursorPosition(cursor);
    }
    com.ComboPort->setToolTip(portmap::defaultPath(current).isEmpty() ? QString()
                                                                      : tip(current.toUpper()));
}

void TForm1::offerPortMapping() {
    if (Ini.readInteger(kSection, kHintKey, 0) != 0) return;
    const std::vector<SerialDevice> devices = deviceLister ? deviceLister() : decltype(devices){};
    const QString hint = portmap::mapPortsHint(Ini.readSection("PORTS"), devices, false);
    if (hint.isEmpty()) return;
    setStatusMessage(hint);
    // A settings file that cannot be written is reported by the writes that matter; the hint
    // then comes again at the next start.
    HintWrite = IniWriter->write(kSection, {{kHintKey, "1"}});
}

QString TForm1::openFailureMessage(const QString& lead) {
    const std::string port = ComCtrl1.getPortName();
    OpenFailureText = portmap::openFailureText(lead, QString::fromStdString(port),
                                               QString::fromStdString(ComCtrl1.devicePath(port)),
                                               QString::fromStdString(ComCtrl1.openFailure()));
    return OpenFailureText;
}
