// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The note beside the wizard's address when the record shows that address set up earlier the
// same day: what it says (a pure function), and a checker that reads the record off the
// caller's thread, since the record may be large.
#include <QDateTime>
#include <QFutureWatcher>
#include <QObject>
#include <QString>
#include <optional>
#include <vector>

#include "config/unitrecord.h"

namespace addressnote {

// "06 was set up today at 09:05 on COM1" when `records` (oldest first) hold a complete upload
// of `address` on the desktop's local day of `now`; several give "06 was set up 3 times today,
// last at 11:20 on COM2". The time is the desktop's local time of the record's; " on PORT" is
// left out when the upload named no port. Empty when there is none, and for an address that is not
// two characters.
QString text(const std::vector<unitrecord::Record>& records, const QString& address,
             const QDateTime& now);

// Reads the record and works out text() in the background; ready() brings the answer back to
// the checker's thread. One read runs at a time: a check asked meanwhile waits, and replaces
// any other that waits, so a burst of typing reads the record at most twice.
class Checker : public QObject {
    Q_OBJECT
public:
    explicit Checker(QObject* parent = nullptr);
    void check(const QString& recordPath, const QString& address, const QDateTime& now);
    bool busy() const { return watcher_.isRunning(); }

signals:
    // The note for `address` (empty: none) as the record stood when it was read.
    void ready(const QString& address, const QString& text);

private:
    struct Request {
        QString path, address;
        QDateTime now;
    };
    void start(const Request& r);
    void finished();
    QFutureWatcher<QString> watcher_;
    QString running_; // the address being read for
    std::optional<Request> waiting_;
};

} // namespace addressnote
