// SPDX-License-Identifier: GPL-3.0-or-later
#include "terminal/widget_sendhexdialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "terminal/hexinput.h"

// Takes a byte sequence in hex and lets go of the dialog only once the text parses. The
// constructor wires OK to accept(), which runs the text through hexinput::parse: an error is shown
// under the drop-down and the dialog stays, otherwise the bytes are stored and it closes. Editing
// the text hides the refusal again. bytes() is therefore worth reading only after the dialog was
// accepted.
SendHexDialog::SendHexDialog(const QStringList& history, QWidget* parent) : QDialog(parent) {
    setWindowTitle(tr("Send Hex"));
    auto* layout = new QVBoxLayout(this);
    auto* label = new QLabel(tr("&Bytes in hex (\"41 42 0d\", \"41420D\", \"0x41,0x42\"):"), this);
    box_ = new QComboBox(this);
    box_->setObjectName("SendHexBox");
    box_->setEditable(true);
    box_->setInsertPolicy(QComboBox::NoInsert);
    // What goes out is exactly what was typed or picked: no inline completion from the list.
    box_->setCompleter(nullptr);
    box_->addItems(history);
    box_->setCurrentIndex(history.isEmpty() ? -1 : 0);
    box_->lineEdit()->selectAll();
    box_->setMinimumContentsLength(32);
    box_->setAccessibleName(tr("Bytes in hex"));
    label->setBuddy(box_);
    message_ = new QLabel(this);
    message_->setObjectName("SendHexMessage");
    message_->setStyleSheet("color: #b00000;");
    message_->setVisible(false);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &SendHexDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &SendHexDialog::reject);
    // A new text makes an old refusal stale.
    connect(box_, &QComboBox::editTextChanged, this, [this] { message_->setVisible(false); });
    layout->addWidget(label);
    layout->addWidget(box_);
    layout->addWidget(message_);
    layout->addWidget(buttons);
    box_->setFocus();
}

QString SendHexDialog::message() const {
    // isHidden() reflects the label's own flag, so a refusal can be read even while the dialog is
    // not on screen; isVisible() would be false then.
    return message_->isHidden() ? QString() : message_->text();
}

QString SendHexDialog::text() const {
    return box_->currentText();
}

void SendHexDialog::accept() {
    const hexinput::Parsed p = hexinput::parse(box_->currentText());
    if (!p.error.isEmpty()) {
        message_->setText(
            tr("%1 - nothing was sent; correct the text or press Cancel").arg(p.error));
        message_->setVisible(true);
        message_->setAccessibleName(message_->text());
        box_->setFocus();
        return;
    }
    // Stored before the base class closes the dialog, so that whoever reacts to accepted() already
    // finds the bytes.
    bytes_ = p.bytes;
    QDialog::accept();
}
