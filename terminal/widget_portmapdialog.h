// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The "Map Ports" dialog: one row per port name (COM1 to COM8, LPT1, LPT2) with an editable
// drop-down of the detected devices and whether the chosen device is present now. OK writes
// the changed names to [PORTS] of the settings file, each as the device's stable path; Cancel
// writes nothing. The only writer of [PORTS]. The write runs on the window's SettingsWriter:
// the dialog stays, its buttons off, until it is done, then closes (or shows why it failed).
#include <QDialog>
#include <QStringList>
#include <functional>
#include <string>
#include <vector>

#include "app/inifile.h"
#include "app/settingswriter.h"
#include "serial/devicediscovery.h"
#include "terminal/portmap.h"

class QComboBox;
class QDialogButtonBox;
class QLabel;
class QTimer;

class PortMapDialog : public QDialog {
    Q_OBJECT
public:
    using DeviceLister = std::function<std::vector<SerialDevice>()>;
    using PresenceCheck = std::function<bool(const std::string& path)>;

    // Reads [PORTS] of `ini` and lists the devices now; OK writes through `writer`, which must
    // outlive the dialog.
    PortMapDialog(const IniFile& ini, SettingsWriter* writer, DeviceLister lister,
                  PresenceCheck present, QWidget* parent = nullptr);

    // The drop-down of a port name ("COM1"), or nullptr.
    QComboBox* pathBox(const QString& name) const;
    // The presence text of a port name's row: "present" or "not present".
    QString presence(const QString& name) const;
    // The message line under the rows (a refused path, a failed write); empty when none.
    QString message() const;

    // Lists the devices again: the drop-downs' items and the presence follow, what the user
    // typed stays. Runs every two seconds while the dialog exists.
    void refreshDevices();

    // Writes the changes and closes once they are written; a refused path or a failed write
    // keeps the dialog open with its message and everything typed.
    void accept() override;
    // Closes without writing, unless a write is under way.
    void reject() override;

    static constexpr int kRescanMs = 2000;

private:
    void updatePresence(int row);
    QStringList texts() const;

    void saved(quint64 job, const QString& section, const SettingsWriter::Values& values,
               const QString& error);

    SettingsWriter* writer_;
    quint64 saving_ = 0; // the write under way
    DeviceLister lister_;
    PresenceCheck present_;
    portmap::Section ports_;
    std::vector<portmap::Row> start_;
    std::vector<SerialDevice> devices_;
    std::vector<QComboBox*> boxes_;
    std::vector<QLabel*> presence_;
    QLabel* message_ = nullptr;
    QDialogButtonBox* buttons_ = nullptr;
    QTimer* rescan_ = nullptr;
};
