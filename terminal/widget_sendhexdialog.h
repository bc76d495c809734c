// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The "Send Hex" dialog: an editable drop-down of the sequences sent before, OK and Cancel. OK
// takes the text only when it parses as hex; otherwise the dialog stays open and says where
// the text goes wrong.
#include <QByteArray>
#include <QDialog>
#include <QStringList>

class QComboBox;
class QLabel;

class SendHexDialog : public QDialog {
    Q_OBJECT
public:
    // `history`: the sequences sent before, newest first.
    explicit SendHexDialog(const QStringList& history, QWidget* parent = nullptr);

    QComboBox* sequenceBox() const { return box_; }
    // The refusal under the drop-down; empty when none.
    QString message() const;
    // After OK: the bytes to send and the text they came from.
    QByteArray bytes() const { return bytes_; }
    QString text() const;

    void accept() override;

private:
    QComboBox* box_ = nullptr;
    QLabel* message_ = nullptr;
    QByteArray bytes_;
};
