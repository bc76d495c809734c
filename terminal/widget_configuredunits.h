// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The "Configured Units" dialog: the record of units set up as a table, newest first, rows
// whose address was also set up earlier that day marked; "Save As CSV..." and "Close". It
// opens at once and fills as a reader in another thread reads the record from its end, saying
// how far it has come; never writes the record.
#include <QDialog>
#include <functional>
#include <memory>
#include <vector>

#include "config/unitrecord.h"

class QLabel;
class QTableView;
class QComboBox;
class QSortFilterProxyModel;
class QTimer;
class QPushButton;
class UnitRecordModel;
class UnitRecordLoader;

class ConfiguredUnitsDialog : public QDialog {
    Q_OBJECT
public:
    // `savePicker` gives the path to save the CSV to, or empty on cancel.
    ConfiguredUnitsDialog(const QString& recordPath,
                          std::function<QString(const QString& caption)> savePicker,
                          QWidget* parent = nullptr);
    ~ConfiguredUnitsDialog() override;

    QTableView* table() const { return table_; }
    // What the dialog says above the table: how far reading has come, skipped lines, a file
    // that is no record, a failed save; empty when there is nothing to say.
    QString note() const;
    // Whether the record is still being read.
    bool loading() const;
    // Writes the CSV of all records read; false (with the note saying why) on failure.
    bool saveCsv(const QString& path);
    void saveAsCsvClick();

    // The table's column captions, left to right.
    static const QStringList& columns();

private:
    void showNote(const QString& text);
    void takeRead();
    void fitColumns();
    QString recordPath_;
    std::function<QString(const QString&)> savePicker_;
    std::unique_ptr<UnitRecordLoader> loader_;
    QTimer* poll_ = nullptr;
    QPushButton* save_ = nullptr;
    bool fitted_ = false;
    QString readNote_; // what reading found (skipped lines, the unread part, an error)
    UnitRecordModel* model_ = nullptr;
    QSortFilterProxyModel* sorted_ = nullptr;
    QTableView* table_ = nullptr;
    QLabel* note_ = nullptr;
    QComboBox* sortBox_ = nullptr;
};
