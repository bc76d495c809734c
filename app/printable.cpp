// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/printable.h"

#include <QStringList>
#include <clocale>
#include <cwchar>
#include <locale.h>

namespace printable {

namespace {

// Makes text fit to show on a terminal and measures the room it takes there. escaped walks the
// UTF-16 units once, with hex writing the padded lower-case digits, and escapedLines applies it
// line by line. cells counts code points by their width and escapes nothing.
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
        const bool pair =
            text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate();
        if (pair) {
            // Category Cf can only be told from the whole code point, so a pair is judged as one:
            // U+E0001 comes out as "\U000e0001".
            const char32_t u = QChar::surrogateToUcs4(text[i], text[i + 1]);
            if (QChar::category(u) == QChar::Other_Format)
                out += "\\U" + QString("%1").arg(static_cast<uint>(u), 8, 16, QChar('0'));
            else
                out += text.mid(i, 2);
            // The low half is already dealt with; the loop must not see it alone.
            ++i;
        } else if (c == '\n')
            out += QStringLiteral("\\n");
        else if (c == '\r')
            out += QStringLiteral("\\r");
        else if (c < 0x20 || c == 0x7F)
            out += "\\x" + hex(c, 2);
        else if (c >= 0x80 && c <= 0x9F)
            out += "\\u" + hex(c, 4);
        else if (c >= 0xDC80 && c <= 0xDC9F && !pairedLow)
            out += "\\x" + hex(c - 0xDC00, 2); // a byte 0x80..0x9F of a name (fsname)
        else if (c == 0x2028 || c == 0x2029 || QChar::category(c) == QChar::Other_Format)
            out += "\\u" + hex(c, 4); // bidi controls and zero-width characters among them
        else
            out += text[i];
    }
    return out;
}

int cells(const QString& text) {
    // glibc's character widths, whatever the program's own locale.
    static const locale_t utf8 = ::newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr);
    // uselocale changes this thread only. Without the UTF-8 locale, the widths follow the locale
    // in force.
    const locale_t before = utf8 ? ::uselocale(utf8) : nullptr;
    int n = 0;
    for (const char32_t u : text.toUcs4()) {
        const int w = ::wcwidth(static_cast<wchar_t>(u));
        // wcwidth gives -1 for a character it cannot print; that counts as one cell.
        n += w < 0 ? 1 : w;
    }
    if (utf8) ::uselocale(before);
    return n;
}

QString escapedLines(const QString& text) {
    // Split before escaping, or the line breaks would turn into "\n" text.
    QStringList lines = text.split('\n');
    for (QString& line : lines)
        line = escaped(line);
    return lines.join('\n');
}

} // namespace printable
