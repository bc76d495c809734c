// SPDX-License-Identifier: GPL-3.0-or-later
#include "config/unitvalues.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include "config/params.h"
#include "terminal/linesettings.h"
#include "test/testcommands.h"

namespace unitvalues {

namespace {

// Turns setup values typed as text into the form the rest of the program stores, or into the words
// that say why they are refused. The checks write `out` or `index` on success alone, so after a
// refusal the caller's variable still holds what it held before. Rates go through two tables, and
// storedBaud() is the inverse of storedRateText().
bool isHexPair(const QString& t) {
    static const QRegularExpression re("^[0-9A-Fa-f]{2}$");
    return re.match(t).hasMatch();
}

// Nine digits at most keep the number within an int (999999999 fits), so the conversions in
// timeout() cannot overflow; a sign or an empty text does not match.
bool isDecimal(const QString& t) {
    static const QRegularExpression re("^[0-9]{1,9}$");
    return re.match(t).hasMatch();
}

QString tr(const char* english) {
    return QCoreApplication::translate("unitvalues", english);
}

} // namespace

QString storedRateText(int index) {
    if (index < 0 || index >= int(testcmd::TestBaudTable.size())) return {};
    const int code = testcmd::TestBaudTable[static_cast<std::size_t>(index)];
    // The index picks a code and the code picks the text, so the two lists need not be in the same
    // order.
    for (const QString& text : terminal::baudTexts())
        if (terminal::baudCode(text) == code) return text;
    return {};
}

QString address(const QString& text, QString& out) {
    if (!isHexPair(text)) return tr("is not two hex digits (00 to FF)");
    out = text.toUpper();
    return {};
}

QString storedBaud(const QString& text, int& index) {
    // The text must equal a stored rate exactly: "09600" is refused although it is the same
    // number.
    for (int k = 0; k < int(testcmd::TestBaudTable.size()); ++k)
        if (text == storedRateText(k)) {
            index = k;
            return {};
        }
    return tr("is not one the units store: 2400, 4800, 9600, 14400, 19200, 28800, 38400, 57600 or "
              "115200");
}

QString parity(const QString& text, char& out) {
    if (text.compare("N", Qt::CaseInsensitive) == 0)
        out = 'N';
    else if (text.compare("Y", Qt::CaseInsensitive) == 0)
        out = 'Y';
    else
        return tr("is not N (8 bit) or Y (9 bit)");
    return {};
}

QString timeout(const QString& text, int& out) {
    if (!isDecimal(text) || text.toLongLong() > 65535)
        return tr("is not a number of milliseconds from 0 to 65535");
    out = text.toInt();
    return {};
}

QString attentionChar(const QString& text, QString& out) {
    // The size counts UTF-16 units, so one character outside the basic plane counts as two and is
    // refused here.
    if (text.size() > 1) return tr("is more than one character");
    if (!text.isEmpty() && text[0].unicode() > 0xFF)
        return tr("is outside Latin-1; the units take one byte");
    out = text;
    return {};
}

QString attentionHex(const QString& text, QString& out) {
    if (!isHexPair(text)) return tr("is not two hex digits (00 to FF)");
    const auto code = static_cast<unsigned char>(text.toInt(nullptr, 16));
    // Code 00 becomes the empty text, which upload::stepBytes() sends as a NUL byte.
    out = code == 0 ? QString() : QString(params::charFromCode(code));
    return {};
}

QString yesNo(const QString& text, bool& out) {
    if (text.compare("Y", Qt::CaseInsensitive) == 0)
        out = true;
    else if (text.compare("N", Qt::CaseInsensitive) == 0)
        out = false;
    else
        return tr("is not Y or N");
    return {};
}

} // namespace unitvalues
