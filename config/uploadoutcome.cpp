// SPDX-License-Identifier: GPL-3.0-or-later
#include "config/uploadoutcome.h"

#include <QCoreApplication>
#include <QDateTime>

namespace upload {

namespace {
// Builds the line from an upload's record: port and time are joined first, as both the sent and
// the not-sent sentence use them.
QString tr(const char* english) {
    return QCoreApplication::translate("upload", english);
}
} // namespace

namespace {
QString attentionText(const QString& hex) {
    bool ok = false;
    const unsigned code = hex.toUInt(&ok, 16);
    // Space and DEL count as not printing: "2A" shows as *, "20" as hex 20.
    if (ok && code > 0x20 && code < 0x7F) return QString(QChar(code));
    return tr("hex %1").arg(hex);
}
} // namespace

QString outcomeLine(const unitrecord::Record& r, const QString& reason) {
    const QDateTime when = QDateTime::fromString(r.time, Qt::ISODate);
    const QString where =
        when.isValid() ? tr("%1 at %2").arg(r.port, when.time().toString("HH:mm")) : r.port;
    // Both texts go in with one arg() call, so a "%1" inside `reason` stays as it is.
    if (r.result != "complete") return tr("Not sent to %1: %2").arg(where, reason);
    return tr("Sent to %1: address %2, %3 baud, parity %4, time-out %5, attention %6")
        .arg(where, r.address)
        .arg(r.baud)
        .arg(r.parity)
        .arg(r.timeout)
        .arg(attentionText(r.attention));
}

} // namespace upload
