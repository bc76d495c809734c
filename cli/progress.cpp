// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/progress.h"

#include <QCoreApplication>

#include "config/params.h"
#include "terminal/shownreason.h"

namespace cli {

namespace {
// Builds the messages for progress, results and failures as strings; nothing is printed or kept
// here. Texts with a `translated` flag choose their language through cliText, so the same function
// gives both the shown and the English version. The others go straight through tr.
QString tr(const char* english) {
    return QCoreApplication::translate("cli", english);
}
} // namespace

// fromLatin1 reads one byte as one character, so `english` should stay plain ASCII.
QString cliText(const char* english, bool translated) {
    return translated ? tr(english) : QString::fromLatin1(english);
}

// The prefix test minds case: a device given as "com1" is labelled by its path alone.
QString portLabel(const QString& device, const QString& path) {
    return device.startsWith("COM") ? device + " (" + path + ")" : path;
}

QString openFailureText(const QString& device, const QString& path, const QString& reason,
                        bool translated) {
    const QString where =
        device.startsWith("COM")
            ? cliText(QT_TRANSLATE_NOOP("cli", "%1 is %2"), translated).arg(device, path)
            : path;
    QString shown =
        cliText(QT_TRANSLATE_NOOP("cli", "Error opening communications port: %1"), translated)
            .arg(where);
    // The reason follows the same flag as the sentence around it, so the two languages do not mix.
    // An empty one leaves out the dash too.
    if (!reason.isEmpty()) shown += " - " + portmap::reasonText(reason, translated);
    return shown;
}

// `bytes` must lie between 0 and 14, since it and its rest to 14 are used as string lengths: 3
// gives three '#' and eleven dots. The counts are padded to two places so that the line keeps its
// width.
QString uploadProgress(int bytes, int stepsDone) {
    const int total = 14;
    return tr("[%1%2] %3/%4 bytes  step %5 of 15")
        .arg(QString(bytes, '#'), QString(total - bytes, '.'))
        .arg(bytes, 2)
        .arg(total)
        .arg(stepsDone, 2);
}

// The time-out digits are read as hexadecimal and shown in decimal, so digits "1E" would appear as
// 30.
QString uploadSummary(const upload::Fields& f, const QString& port, const LineCodes& line,
                      bool translated) {
    // The baud code is a digit character, so '3' becomes index 3; a rate that comes back empty is
    // shown as "?".
    const QString rate = storedRate(f.baudCode - '0');
    // An empty attention field counts as code 0.
    const QString atCh = params::hex2(f.atCh.isEmpty() ? 0u : params::charCode(f.atCh[0]));
    // The names of the values are the ones the settings file and the record use.
    return cliText(QT_TRANSLATE_NOOP("cli", "Setup sent to %1: address=%2 baud=%3 parity=%4 "
                                            "timeout=%5 attention=%6 alt_mode=%7 line=%8"),
                   translated)
        .arg(port, upload::twoCharAddress(f.addr), rate.isEmpty() ? "?" : rate,
             QString(QChar(f.parityCode)))
        .arg(params::timeOutDigits(f.timeOut).toUInt(nullptr, 16))
        .arg(atCh, f.altMode ? "Y" : "N", lineText(line));
}

QString uploadStoppedText(int bytes, int stepsDone, bool translated) {
    return cliText(QT_TRANSLATE_NOOP("cli",
                                     "step %1 of 15, %2 of 14 bytes sent; the unit keeps its "
                                     "old setup"),
                   translated)
        .arg(stepsDone)
        .arg(bytes);
}

// Each case leaves exactly two placeholders for the model and the address, filled at the end. The
// Port case fills %1 itself, and the last arg call then takes the lowest ones left, %2 and %3.
// Ports count from 0 inside and from 1 in the text.
QString testDescription(const Args& a) {
    QString what;
    switch (a.action) {
    case TestAction::Port:
        what = tr("port %1 on for %2 %3").arg(a.port + 1);
        break;
    case TestAction::Off:
        what = tr("all off for %1 %2");
        break;
    case TestAction::Enable:
        what = tr("port enable for %1 %2");
        break;
    case TestAction::Disable:
    case TestAction::None:
        what = tr("port disable for %1 %2");
        break;
    }
    // An unset model or address becomes empty text instead of a failed access.
    return what.arg(a.model ? testcmd::modelName(*a.model) : QString(), a.addr.value_or(QString()));
}

// `port` counts from 1 here, unlike the index a cycle works with.
QString cycleProgress(int round, int port, int ports) {
    return tr("round %1, port %2 of %3 on").arg(round).arg(port).arg(ports);
}

QString hexBytes(const QByteArray& bytes) {
    return QString::fromLatin1(bytes.toHex(' ').toUpper());
}

} // namespace cli
