// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/progress.h"

#include "config/params.h"

namespace cli {

QString portLabel(const QString& device, const QString& path) {
    return device.startsWith("COM") ? device + " (" + path + ")" : path;
}

QString openFailureText(const QString& device, const QString& path, const QString& reason) {
    QString where = device.startsWith("COM") ? device + " is " + path : path;
    QString text = "Error opening communications port: " + where;
    if (!reason.isEmpty()) text += " - " + reason;
    return text;
}

QString uploadProgress(int bytes, int stepsDone) {
    const int total = 14;
    return QString("[%1%2] %3/%4 bytes  step %5 of 15")
        .arg(QString(bytes, '#'), QString(total - bytes, '.'))
        .arg(bytes, 2)
        .arg(total)
        .arg(stepsDone, 2);
}

QString uploadSummary(const upload::Fields& f, const QString& port, const LineCodes& line) {
    const QString rate = storedRate(f.baudCode - '0');
    const QString atCh = params::hex2(f.atCh.isEmpty() ? 0u : params::charCode(f.atCh[0]));
    return QString("Setup sent to %1: address=%2 baud=%3 parity=%4 timeout=%5 attention=%6 "
                   "alt_mode=%7 line=%8")
        .arg(port, upload::twoCharAddress(f.addr), rate.isEmpty() ? "?" : rate,
             QString(QChar(f.parityCode)))
        .arg(params::timeOutDigits(f.timeOut).toUInt(nullptr, 16))
        .arg(atCh, f.altMode ? "Y" : "N", lineText(line));
}

QString uploadStoppedText(int bytes, int stepsDone) {
    return QString("step %1 of 15, %2 of 14 bytes sent; the unit keeps its old setup")
        .arg(stepsDone)
        .arg(bytes);
}

QString testDescription(const Args& a) {
    QString what;
    switch (a.action) {
    case TestAction::Port:
        what = QString("port %1 on").arg(a.port + 1);
        break;
    case TestAction::Off:
        what = "all off";
        break;
    case TestAction::Enable:
        what = "port enable";
        break;
    case TestAction::Disable:
    case TestAction::None:
        what = "port disable";
        break;
    }
    return what + " for " + (a.model ? testcmd::modelName(*a.model) : QString()) + " " +
           a.addr.value_or(QString());
}

QString cycleProgress(int round, int port, int ports) {
    return QString("round %1, port %2 of %3 on").arg(round).arg(port).arg(ports);
}

QString hexBytes(const QByteArray& bytes) {
    return QString::fromLatin1(bytes.toHex(' ').toUpper());
}

} // namespace cli
