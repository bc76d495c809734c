#include "cli/progress.h"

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
    static const char* const rates[] = {"2400",  "4800",  "9600",  "14400", "19200",
                                        "28800", "38400", "57600", "115200"};
    const int b = f.baudCode - '0';
    const QString atCh = f.atCh.isEmpty()
                             ? QString("00")
                             : QString("%1").arg(f.atCh[0].unicode(), 2, 16, QChar('0')).toUpper();
    return QString("Setup sent to %1 at %2: address %3, baud %4, parity %5, time-out %6, "
                   "attention %7, alt mode %8")
        .arg(port, lineText(line), f.addr, b >= 0 && b <= 8 ? rates[b] : "?")
        .arg(QChar(f.parityCode))
        .arg(f.timeOut, atCh, f.altMode ? "Y" : "N");
}

QString uploadStoppedText(int bytes, int stepsDone) {
    return QString("stopped after step %1 of 15: %2 of 14 bytes sent; the unit did not get the "
                   "whole setup and keeps its old one")
        .arg(stepsDone)
        .arg(bytes);
}

QString cycleProgress(int round, int port, int ports) {
    return QString("round %1, port %2 of %3 on").arg(round).arg(port).arg(ports);
}

QString hexBytes(const QByteArray& bytes) {
    return QString::fromLatin1(bytes.toHex(' ').toUpper());
}

} // namespace cli
