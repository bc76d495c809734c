// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/printable.h"

#include <QStringList>

namespace printable {

namespace {

QString hex(char16_t c, int width) {
    return QString("%1").arg(static_cast<uint>(c), width, 16, QChar('0'));
}

} // namespace

QString escaped(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        const bool pairedLow = i > 0 && text[i - 1].isHighSurrogate();
        if (c == '\n')
            out += QStringLiteral("\\n");
        else if (c == '\r')
            out += QStringLiteral("\\r");
        else if (c < 0x20 || c == 0x7F)
            out += "\\x" + hex(c, 2);
        else if (c >= 0x80 && c <= 0x9F)
            out += "\\u" + hex(c, 4);
        else if (c >= 0xDC80 && c <= 0xDC9F && !pairedLow)
            out += "\\x" + hex(c - 0xDC00, 2); // a byte 0x80..0x9F of a name (fsname)
        else if (c == 0x2028 || c == 0x2029 || (c >= 0x202A && c <= 0x202E) ||
                 (c >= 0x2066 && c <= 0x2069))
            out += "\\u" + hex(c, 4);
        else
            out += text[i];
    }
    return out;
}

QString escapedLines(const QString& text) {
    QStringList lines = text.split('\n');
    for (QString& line : lines)
        line = escaped(line);
    return lines.join('\n');
}

} // namespace printable
