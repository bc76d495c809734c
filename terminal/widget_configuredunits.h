// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The "Configured Units" dialog: the record of units set up as a table, newest first, rows
// whose address was also set up earlier that day marked; "Save As CSV..." and "Close". Reads
// the record once, when it is created; never writes it.
#include <QDialog>
#include <functional>
#include <vector>

#include "config/unitrecord.h"

class QLabel;
class QTableView;
class QComboBox;
class QSortFilterProxyModel;
class UnitRecordModel;

class ConfiguredUnitsDialog : public QDialog {
    Q_OBJECT
public:
    // `savePicker` gives the path to save the CSV to, or empty on cancel.
    ConfiguredUnitsDialog(const QString& recordPath,
                          std::function<QString(const QString& caption)> savePicker,
                          QWidget* parent = nullptr);
    ~ConfiguredUnitsDialog() override;

    QTableView* table() const { return table_; }
    // What the dialog says above the table: skipped lines, a file that is no record, a failed
    // save; empty when there is nothing to say.
    QString note() const;
    // Writes the CSV of all records read; false (with the note saying why) on failure.
    bool saveCsv(const QString& path);
    void saveAsCsvClick();

    // The table's column captions, left to right.
    static const QStringList& columns();

private:
    void showNote(const QString& text);
    QString recordPath_;
    std::function<QString(const QString&)> savePicker_;
    unitrecord::ReadResult read_;
    UnitRecordModel* model_ = nullptr;
    QSortFilterProxyModel* sorted_ = nullptr;
    QTableView* table_ = nullptr;
    QLabel* note_ = nullptr;
    QComboBox* sortBox_ = nullptr;
};
