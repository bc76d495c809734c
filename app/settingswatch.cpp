// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/settingswatch.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QTimer>

#include "app/inifile.h"
#include "app/settingswriter.h"
#include "config/params.h"

namespace {
// Notices when the settings file changes on disk and reports which watched keys have new values.
// File system signals start a short timer, its timeout asks the writer for a read, and take
// compares the answer with known_, the values last read or told through wrote. storedText stands
// apart from that cycle and words a set of values as one sentence.
const int kRates[] = {2400, 4800, 9600, 14400, 19200, 28800, 38400, 57600, 115200};
}

// known_ is the baseline for the first comparison. If the reading here fails it stays empty, and
// the next good read reports each watched key that has a value.
SettingsWatch::SettingsWatch(const QString& path, const QString& section, const QStringList& keys,
                             SettingsWriter* writer, QObject* parent)
    : QObject(parent), path_(QFileInfo(path).absoluteFilePath()), section_(section), keys_(keys),
      watcher_(new QFileSystemWatcher(this)), settle_(new QTimer(this)), writer_(writer) {
    // At the start, as the window's own reading of the file (which preloading made quick).
    known_ = read().value_or(std::map<QString, QString>());
    connect(writer_, &SettingsWriter::readDone, this, &SettingsWatch::take);
    // A save may come as several writes, each a rename: the file is read once they settle.
    settle_->setSingleShot(true);
    // Each signal starts the 50 ms anew: changes at 0, 30 and 60 ms lead to one check at about 110
    // ms.
    settle_->setInterval(50);
    connect(settle_, &QTimer::timeout, this, &SettingsWatch::check);
    connect(watcher_, &QFileSystemWatcher::fileChanged, settle_, qOverload<>(&QTimer::start));
    connect(watcher_, &QFileSystemWatcher::directoryChanged, settle_, qOverload<>(&QTimer::start));
    rewatch();
}

// The marker is read together with the keys, so that both come from the same state of the file.
QStringList SettingsWatch::readKeys() const {
    return keys_ + QStringList{settingswatch::kStoredByKey};
}

std::optional<std::map<QString, QString>> SettingsWatch::read() const {
    // One reading of the file: its names in any letter case, the first of a repeated key. Only
    // the watched keys are read: a section of millions of keys is not copied whole.
    const IniFile ini(path_);
    const std::map<QString, QString> inFile = ini.readKeys(section_, readKeys());
    // A file that kept changing gave no values: nothing is known of it.
    if (ini.readFailures() > 0) return std::nullopt;
    std::map<QString, QString> values;
    for (const QString& key : readKeys()) {
        const auto it = inFile.find(key);
        // A missing key is entered as empty text, so the map holds an entry for each key asked
        // for.
        values[key] = it == inFile.end() ? QString() : it->second;
    }
    return values;
}

void SettingsWatch::rewatch() {
    // A file replaced by a rename is another file: the watch follows the name.
    const QString folder = QFileInfo(path_).absolutePath();
    // The folder is watched as well, so that a file that is missing now is noticed when it
    // appears.
    if (!watcher_->directories().contains(folder) && QFileInfo(folder).isDir())
        watcher_->addPath(folder);
    if (!watcher_->files().contains(path_) && QFileInfo(path_).exists()) watcher_->addPath(path_);
}

void SettingsWatch::check() {
    // take calls this directly too; a timer still running would then ask for a second read.
    settle_->stop();
    rewatch();
    if (reading_) {
        // The read under way may have passed the change already, so another one follows when it
        // ends.
        again_ = true;
        return;
    }
    reading_ = writer_->read(section_, readKeys());
}

void SettingsWatch::take(quint64 job, const std::map<QString, QString>& inFile,
                         const QString& error) {
    // readDone may announce a job other than the one awaited here; 0 in reading_ means that none
    // is.
    if (job != reading_) return;
    reading_ = 0;
    if (again_) {
        again_ = false;
        // This starts the next read, while the result in hand is still compared below.
        check();
    }
    if (!error.isEmpty()) {
        // known_ stays as it was, so the next good read still finds the difference.
        emit unsteady(error);
        return;
    }
    std::map<QString, QString> now;
    for (const QString& key : readKeys()) {
        const auto it = inFile.find(key);
        now[key] = it == inFile.end() ? QString() : it->second;
    }
    std::map<QString, QString> changedValues;
    // A key that was removed or emptied is not reported, but known_ takes the empty value: "3",
    // then nothing, then "3" again reports the return.
    for (const QString& key : keys_)
        if (now.at(key) != known_[key] && !now.at(key).isEmpty()) changedValues[key] = now.at(key);
    const QString marker = now.at(settingswatch::kStoredByKey);
    // Compared before known_ is replaced. An unchanged marker says nothing about who made this
    // change, so the name is then left empty.
    const bool marked = marker != known_[settingswatch::kStoredByKey];
    known_ = now;
    if (changedValues.empty()) return;
    emit changed(changedValues, marked ? marker.section(' ', 0, 0) : QString());
}

void SettingsWatch::wrote(const QString& key, const QString& value) {
    // Records a value the program stored itself, so that the read its own write sets off finds no
    // difference.
    known_[key] = value;
}

namespace {
QString tr(const char* english) {
    return QCoreApplication::translate("settingswatch", english);
}
} // namespace

QString settingswatch::storedText(const std::map<QString, QString>& values, const QString& by) {
    QStringList parts;
    // A key absent from the map gives no value and its part is left out; the order of the parts is
    // fixed here, not by the map.
    auto value = [&values](const char* key) {
        const auto it = values.find(key);
        return it == values.end() ? std::optional<QString>() : std::optional<QString>(it->second);
    };
    if (auto v = value("Addr")) parts << tr("address %1").arg(*v);
    if (auto v = value("Baud")) {
        const int index = v->toInt();
        // The value is an index into kRates: "3" shows 14400, while "9" is out of range and shows
        // as "baud 9".
        parts << (index >= 0 && index <= 8 ? QString::number(kRates[index])
                                           : tr("baud %1").arg(*v));
    }
    // Parity is a character code of which the low byte counts: 89 is 'Y', and so is 345 (256 +
    // 89).
    if (auto v = value("Parity"))
        parts << tr("parity %1").arg(QChar((v->toInt() & 0xFF) == 'Y' ? 'Y' : 'N'));
    if (auto v = value("Timeout")) parts << tr("time-out %1").arg(*v);
    if (auto v = value("AttenChar")) {
        const auto atCh = params::attentionChar(params::storedAttention(*v));
        // Only a single visible ASCII character is shown as itself; a space or control character
        // would be unreadable in the sentence.
        const bool prints =
            atCh && atCh->size() == 1 && atCh->at(0) > QChar(' ') && atCh->at(0) < QChar(0x7F);
        parts << (prints ? *atCh : tr("attention hex %1").arg(*v));
    }
    if (auto v = value("Port")) {
        // Counted from 0: "0" is COM1 and "7" is COM8. Other text is shown as stored.
        const int index = inifile::parseInteger(*v).value_or(-1);
        parts << tr("wizard port %1")
                     .arg(index >= 0 && index <= 7 ? "COM" + QString::number(index + 1) : *v);
    }
    if (auto v = value("Jumper")) parts << tr("jumper setting %1").arg(*v);
    if (auto v = value("TBAUD")) parts << tr("terminal %1 baud").arg(*v);
    if (auto v = value("TPORT")) parts << tr("terminal port %1").arg(*v);
    // Both texts go in by one arg call, so a "%2" inside a value is not taken for a place to fill.
    return tr("Settings stored by %1: %2")
        .arg(by.isEmpty() ? tr("another program") : by, parts.join(", "));
}
