// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Notices values that another program (talvorin-cli after an upload, an editor) stores in the
// settings file while the window runs. Watches the file and its folder (a save replaces the
// file by a rename), reads the watched keys afresh after each change (on the window's
// SettingsWriter, after the writes asked before it) and reports the ones whose value differs
// from what the window last knew the file to hold. No widgets.
#include <QObject>
#include <QString>
#include <QStringList>
#include <map>
#include <optional>

class QFileSystemWatcher;
class SettingsWriter;
class QTimer;

class SettingsWatch : public QObject {
    Q_OBJECT
public:
    // Watches `keys` of `section` in the file at `path`, read through `writer`; what the file
    // holds now is known.
    SettingsWatch(const QString& path, const QString& section, const QStringList& keys,
                  SettingsWriter* writer, QObject* parent = nullptr);

    // Asks for a reading of the file now, without waiting for the watch; a change it finds
    // comes as `changed` once it is read.
    void check();
    // The program itself wrote `value` under `key`: not another program's change.
    void wrote(const QString& key, const QString& value);
    // The watched keys as the window last knew the file to hold them ("" when missing).
    const std::map<QString, QString>& known() const { return known_; }

signals:
    // Keys another program set since the last look, with their new values; `by` is the program
    // the file names as having stored them ("talvorin-cli"), or empty.
    void changed(const std::map<QString, QString>& values, const QString& by);
    // A reading found the file changing all the time: `text` says so (IniFile::readFailure).
    void unsteady(const QString& text);

private:
    // The watched keys and StoredBy as the file holds them ("" when missing); nothing when
    // the file kept changing while read.
    std::optional<std::map<QString, QString>> read() const;
    void rewatch();
    void take(quint64 job, const std::map<QString, QString>& inFile, const QString& error);
    // The keys read: the watched ones and StoredBy.
    QStringList readKeys() const;
    QString path_;
    QString section_;
    QStringList keys_;
    std::map<QString, QString> known_;
    QFileSystemWatcher* watcher_;
    QTimer* settle_;
    SettingsWriter* writer_;
    quint64 reading_ = 0; // the reading asked and not yet taken
    bool again_ = false;  // the file changed while it was being read
};

namespace settingswatch {
// The key a program writes beside the values it stores: its name, a blank and the time.
inline const char* const kStoredByKey = "StoredBy";
// "Settings stored by talvorin-cli: address 07, 19200, #" for the keys among `values` that the
// window watches, in this order: the wizard's (Addr, Baud as the index of the baud buttons,
// Parity as its character code, Timeout, AttenChar as two hex digits, Port as the index of
// the port buttons, Jumper) and the terminal's (TBAUD, TPORT): "wizard port COM3", "jumper
// setting 2", "terminal 19200 baud", "terminal port COM2". "another program" when `by` is
// empty.
QString storedText(const std::map<QString, QString>& values, const QString& by);
} // namespace settingswatch
