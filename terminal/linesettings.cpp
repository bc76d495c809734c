// SPDX-License-Identifier: GPL-3.0-or-later
#include "terminal/linesettings.h"

#include <QCoreApplication>

namespace terminal {

namespace {
QString tr(const char* english) {
    return QCoreApplication::translate("terminal", english);
}
} // namespace

namespace {
// Baud box texts with the serial component's rate codes (600 is code 12).
struct BaudRow {
    const char* text;
    std::uint8_t code;
};
// The order here is the menu's order, and a row's position is its tag, which is not its code:
// "600" has tag 1 but code 12. Moving a row changes the tags, not the codes.
constexpr BaudRow kBaudRows[] = {{"300", 0},    {"600", 12},  {"1200", 1},  {"2400", 2},
                                 {"4800", 3},   {"9600", 4},  {"14400", 5}, {"19200", 6},
                                 {"28800", 7},  {"38400", 8}, {"57600", 9}, {"115200", 10},
                                 {"230400", 11}};
} // namespace

// Compares against portMenuText itself, so the menu's texts and the accepted texts cannot drift
// apart.
std::optional<std::uint8_t> portCode(const QString& text) {
    for (int i = 0; i < 8; ++i)
        if (text == portMenuText(i)) return static_cast<std::uint8_t>(i);
    return std::nullopt;
}

std::optional<std::uint8_t> baudCode(const QString& text) {
    for (const BaudRow& row : kBaudRows)
        if (text == QLatin1String(row.text)) return row.code;
    return std::nullopt;
}

std::uint8_t dataBitsCode(const QString& text) {
    return text == QLatin1String("7") ? 0 : 1;
}

std::optional<std::uint8_t> stopBitsCode(const QString& text) {
    if (text == QLatin1String("1")) return 0;
    if (text == QLatin1String("2")) return 1;
    return std::nullopt;
}

// Built from kBaudRows on the first call and kept for the life of the program, so the returned
// reference stays valid.
const QStringList& baudTexts() {
    static const QStringList texts = [] {
        QStringList t;
        for (const BaudRow& row : kBaudRows)
            t << QString::fromLatin1(row.text);
        return t;
    }();
    return texts;
}

QString portMenuText(int tag) {
    return QStringLiteral("COM%1").arg(tag + 1);
}

QString baudMenuText(int tag) {
    // value() gives an empty string for an index out of range, where at() would not allow one.
    return baudTexts().value(tag);
}

// With widths 100 and 80, x from 1 to 99 is Port, 101 to 179 is Baud, and 0, 100 and 180 are None.
BarPanel barPanelAt(int x, int portWidth, int baudWidth) {
    if (x > 0 && x < portWidth) return BarPanel::Port;
    if (x > portWidth && x < portWidth + baudWidth) return BarPanel::Baud;
    return BarPanel::None;
}

QString flowText(int flowControl) {
    switch (flowControl) {
    case 0:
        return QStringLiteral(",XON,");
    case 1:
        return QStringLiteral(",DTR,");
    case 2:
        return QStringLiteral(",CTS,");
    default:
        return QStringLiteral(",N,");
    }
}

QString portOpenText(const QString& port, const QString& baud, int flowControl,
                     const QString& dataBits, const QString& stopBits) {
    return tr("Port Open - %1")
        .arg(port + "," + baud + flowText(flowControl) + dataBits + "," + stopBits);
}

QString receivedText(const char* bytes, int n) {
    QString out;
    out.reserve(n);
    for (int i = 0; i < n; ++i) {
        // Plain char may be signed; without the cast byte E9 would be negative and not become
        // U+00E9. Line feeds pass, so CR LF shows as a single line end.
        const auto b = static_cast<unsigned char>(bytes[i]);
        if (b != 13 && b != 0) out.append(QChar(b));
    }
    return out;
}

char keyByte(QChar c) {
    if (c.unicode() > 0xFF) return '?';
    return static_cast<char>(c.unicode());
}

std::optional<char> controlKeyByte(int key, Qt::KeyboardModifiers modifiers) {
    // Shift, keypad and layout-group flags are ignored, since characters such as "@" or "?" may
    // need them to be typed. Alt or Meta stays in the rest and makes the comparison with Ctrl
    // alone fail.
    const Qt::KeyboardModifiers others =
        modifiers & ~(Qt::ShiftModifier | Qt::KeypadModifier | Qt::GroupSwitchModifier);
    if (others != Qt::ControlModifier) return std::nullopt;
    // A result holding 00 is a real byte to send, so callers must test whether the optional has a
    // value, not whether the character is nonzero.
    if (key == Qt::Key_Space) return '\0';
    // Needs its own case: "?" is 3F, outside the range below, and masking it would give 1F instead
    // of 7F.
    if (key == Qt::Key_Question) return '\x7f';
    // Qt's codes for these keys equal ASCII 40 to 5F, so keeping the low five bits gives the
    // control byte: C is 43 and becomes 03.
    if (key >= Qt::Key_At && key <= Qt::Key_Underscore) return static_cast<char>(key & 0x1F);
    return std::nullopt;
}

QByteArray enterBytes(EnterSends choice) {
    switch (choice) {
    case EnterSends::LF:
        return QByteArray("\n");
    case EnterSends::CRLF:
        return QByteArray("\r\n");
    case EnterSends::CR:
        break;
    }
    return QByteArray("\r");
}

QString enterSendsText(EnterSends choice) {
    switch (choice) {
    case EnterSends::LF:
        return QStringLiteral("LF");
    case EnterSends::CRLF:
        return QStringLiteral("CR LF");
    case EnterSends::CR:
        break;
    }
    return QStringLiteral("CR");
}

EnterSends enterSendsFromText(const QString& text) {
    // Matches through enterSendsText, so the stored texts are spelled in one place; CR needs no
    // test because it is the fallback.
    for (EnterSends e : {EnterSends::LF, EnterSends::CRLF})
        if (text == enterSendsText(e)) return e;
    return EnterSends::CR;
}

QByteArray pasteBytes(const QString& clipboard) {
    // The cut comes before the conversion, so no more than the limit is ever converted.
    return clipboard.left(kPasteLimit).toLatin1();
}

} // namespace terminal
