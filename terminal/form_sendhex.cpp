// SPDX-License-Identifier: GPL-3.0-or-later
// "Send Hex...": typed hex bytes go out as typed keys do; the sequences sent are kept in
// [TERMINAL].
#include <QAction>
#include <QMenu>
#include <QPushButton>
#include <QTimer>

#include "app/talvorinmain.h"
#include "terminal/hexinput.h"
#include "terminal/widget_sendhexdialog.h"

namespace {
const QString kSection = QStringLiteral("TERMINAL");
// The sequences sent, newest first, joined by "|" (which no accepted sequence holds).
const QString kHistoryKey = QStringLiteral("SendHexHistory");
} // namespace

void TForm1::SendHexClick() {
    const QStringList history =
        Ini.readString(kSection, kHistoryKey, "").split('|', Qt::SkipEmptyParts);
    auto* dialog = new SendHexDialog(history, this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowModality(Qt::WindowModal);
    connect(dialog, &QDialog::accepted, this, [this, dialog, history] {
        guarded([&] {
            // Sent once the port is open, however long its look for other holders takes.
            // Only what went out is offered again: not a sequence whose port did not open,
            // nor one refused while a file goes out (the status bar says why).
            sendWhenOpen([this, bytes = dialog->bytes(), text = dialog->text(), history] {
                if (!sendTerminalBytes(bytes)) return;
                IniWriter->write(kSection,
                                 {{kHistoryKey, hexinput::remember(history, text).join('|')}});
            });
        });
    });
    dialog->open();
}

void TForm1::wireUnitTools() {
    // The "Tools" button beside "Set Font" opens the view's context menu.
    trm.BTools->setMenu(TermMenu);
    on(TermMenu, &QMenu::aboutToShow, [this] { updateTermMenu(); });
}
