// SPDX-License-Identifier: GPL-3.0-or-later
#include "config/addressnote.h"

#include <QCoreApplication>
#include <QtConcurrent/QtConcurrentRun>

#include "app/printable.h"

namespace addressnote {

namespace {
QString tr(const char* english) {
    return QCoreApplication::translate("addressnote", english);
}
} // namespace

QString text(const std::vector<unitrecord::Record>& records, const QString& address,
             const QDateTime& now) {
    if (address.size() != 2) return {};
    const QDate today = now.toLocalTime().date();
    const unitrecord::Record* last = nullptr;
    QDateTime lastTime;
    int times = 0;
    for (const unitrecord::Record& r : records) {
        // Uploads that ended otherwise, such as "stopped" or "incomplete", do not count. Case is
        // ignored, so "0e" matches "0E".
        if (r.result != "complete" || r.address.compare(address, Qt::CaseInsensitive) != 0)
            continue;
        const QDateTime local = unitrecord::localTime(r.time);
        if (local.date() != today) continue;
        // No times are compared: the last match in the list wins, which is why the records must
        // come oldest first. Matches at 09:05 and 11:20 leave 11:20 here and a count of 2.
        last = &r;
        lastTime = local;
        ++times;
    }
    if (!last) return {};
    const QString at =
        last->port.isEmpty()
            ? lastTime.toString("HH:mm")
            : tr("%1 on %2").arg(lastTime.toString("HH:mm"), printable::escaped(last->port));
    const QString addr = address.toUpper();
    if (times == 1) return tr("%1 was set up today at %2").arg(addr, at);
    // The time and port go in last, so a percent sign in a port name is not taken for a place
    // marker.
    return tr("%1 was set up %2 times today, last at %3").arg(addr).arg(times).arg(at);
}

Checker::Checker(QObject* parent) : QObject(parent) {
    connect(&watcher_, &QFutureWatcher<QString>::finished, this, &Checker::finished);
}

void Checker::check(const QString& recordPath, const QString& address, const QDateTime& now) {
    const Request r{recordPath, address, now};
    if (busy())
        waiting_ = r;
    else
        start(r);
}

void Checker::start(const Request& r) {
    running_ = r.address;
    // The lambda holds its own copy of the request, since finished() resets waiting_ while the
    // read may still be running.
    watcher_.setFuture(QtConcurrent::run([r] {
        // Today's records, as talvorin-cli reads them for its note on a repeated address.
        return text(unitrecord::readToday(r.path, r.now).records, r.address, r.now);
    }));
}

void Checker::finished() {
    // Address and note are taken before start(), which overwrites running_ and gives the watcher
    // another future.
    const QString address = running_;
    const QString note = watcher_.result();
    if (waiting_) {
        start(*waiting_);
        waiting_.reset();
    }
    // Sent even when a newer read has just begun; the address lets the receiver drop an outdated
    // note.
    emit ready(address, note);
}

} // namespace addressnote
