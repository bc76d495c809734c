// SPDX-License-Identifier: GPL-3.0-or-later
#include "terminal/hexinput.h"

#include <QCoreApplication>

namespace hexinput {

namespace {
QString tr(const char* english) {
    return QCoreApplication::translate("hexinput", english);
}
} // namespace

namespace {
// Compares raw UTF-16 units, so only ASCII digits and letters count; -1 marks everything else, and
// parse relies on it being negative.
int digitValue(QChar c) {
    const char16_t u = c.unicode();
    if (u >= '0' && u <= '9') return u - '0';
    if (u >= 'a' && u <= 'f') return u - 'a' + 10;
    if (u >= 'A' && u <= 'F') return u - 'A' + 10;
    return -1;
}
bool separator(QChar c) {
    return c == ',' || c == ' ' || c == '\t';
}
// Makes an invisible offender readable in the error text: a tab becomes "U+0009", a line feed
// "U+000A".
QString shown(QChar c) {
    if (c == ' ') return tr("blank");
    if (c.unicode() < 0x20 || c.unicode() == 0x7f)
        return QString("U+%1").arg(c.unicode(), 4, 16, QChar('0')).toUpper();
    return QString(c);
}
} // namespace

Parsed parse(const QString& text) {
    Parsed out;
    const int n = static_cast<int>(text.size());
    int i = 0;
    auto fail = [&](const QString& what, int at) {
        // A failed parse hands back no bytes at all, even when earlier pairs were good.
        out.bytes.clear();
        out.error = tr("%1 at %2: %3").arg(what).arg(at + 1).arg(shown(text.at(at)));
        return out;
    };
    while (i < n) {
        if (separator(text.at(i))) {
            ++i;
            continue;
        }
        // "0x" introduces a pair; a "0" followed by a digit is a pair of its own.
        if (text.at(i) == '0' && i + 1 < n && (text.at(i + 1) == 'x' || text.at(i + 1) == 'X')) {
            i += 2;
            // When the text ends after "0x" there is no character at i to show, so the error
            // points back at the "0".
            if (i >= n || digitValue(text.at(i)) < 0)
                return i >= n ? fail(tr("no hex digits after 0x"), i - 2)
                              : fail(tr("not a hex digit"), i);
        }
        const int hi = digitValue(text.at(i));
        if (hi < 0) return fail(tr("not a hex digit"), i);
        // "414" gives the pair 41, then fails at 3 because the last 4 stands alone; "4 1" fails at
        // 1.
        if (i + 1 >= n || separator(text.at(i + 1)))
            return fail(tr("odd digit (hex digits go in pairs)"), i);
        const int lo = digitValue(text.at(i + 1));
        if (lo < 0) return fail(tr("not a hex digit"), i + 1);
        out.bytes.append(static_cast<char>(hi * 16 + lo));
        i += 2;
    }
    // Reached with no bytes when the text is empty or holds only separators.
    if (out.bytes.isEmpty()) out.error = tr("nothing to send: type pairs of hex digits");
    return out;
}

QStringList remember(const QStringList& history, const QString& sent, int limit) {
    QStringList out{sent.trimmed()};
    // Older entries keep their order, so the ones at the end drop off once the list is full. The
    // comparison is case-sensitive: "0d" and "0D" are two entries.
    for (const QString& h : history)
        if (out.size() < limit && !h.trimmed().isEmpty() && !out.contains(h.trimmed()))
            out << h.trimmed();
    return out;
}

} // namespace hexinput
