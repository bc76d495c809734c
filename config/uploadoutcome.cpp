// SPDX-License-Identifier: GPL-3.0-or-later
#include "config/uploadoutcome.h"

#include <QDateTime>

namespace upload {

namespace {
QString attentionText(const QString& hex) {
    bool ok = false;
    const unsigned code = hex.toUInt(&ok, 16);
    if (ok && code > 0x20 && code < 0x7F) return QString(QChar(code));
    return "hex " + hex;
}
} // namespace

QString outcomeLine(const unitrecord::Record& r, const QString& reason) {
    const QDateTime when = QDateTime::fromString(r.time, Qt::ISODate);
    const QString where =
        r.port + (when.isValid() ? " at " + when.time().toString("HH:mm") : QString());
    if (r.result != "complete") return "Not sent to " + where + ": " + reason;
    return QString("Sent to %1: address %2, %3 baud, parity %4, time-out %5, attention %6")
        .arg(where, r.address)
        .arg(r.baud)
        .arg(r.parity)
        .arg(r.timeout)
        .arg(attentionText(r.attention));
}

} // namespace upload
