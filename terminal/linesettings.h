// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The terminal's line settings as texts: the boxes' texts to the serial component's codes,
// the status-bar menus' item tables, the hit test of the bar's first two panels, and the
// texts that the terminal shows or sends.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>
#include <qnamespace.h>

namespace terminal {

// Port box: "COM1".."COM8" (exact letters) give 0..7; anything else nothing.
std::optional<std::uint8_t> portCode(const QString& text);
// Baud box: "300" 0, "1200" 1 .. "230400" 11, and "600" 12; anything else nothing.
std::optional<std::uint8_t> baudCode(const QString& text);
// Data-bits box: "7" gives 0 (seven bits), every other text 1 (eight bits).
std::uint8_t dataBitsCode(const QString& text);
// Stop-bits box: "1" gives 0, "2" gives 1; anything else nothing.
std::optional<std::uint8_t> stopBitsCode(const QString& text);

// The baud menu's thirteen texts, indexed by the item's tag (the baud box's list).
const QStringList& baudTexts();
// Text of a port menu item: "COM" and tag + 1.
QString portMenuText(int tag);
// Text of a baud menu item; empty for a tag outside the table.
QString baudMenuText(int tag);

// Which of the first two status-bar panels x lies on; the borders belong to neither.
enum class BarPanel { None, Port, Baud };
BarPanel barPanelAt(int x, int portWidth, int baudWidth);

// ",N," for no flow control, ",XON,", ",DTR,", ",CTS," for the other codes.
QString flowText(int flowControl);
// "Port Open - COM1,9600,N,8,1" from the boxes' texts.
QString portOpenText(const QString& port, const QString& baud, int flowControl,
                     const QString& dataBits, const QString& stopBits);

// Received bytes as the view shows them: CR and NUL dropped, every other byte one
// character (Latin-1).
QString receivedText(const char* bytes, int n);
// A typed character as the byte that goes out: Latin-1 as itself, any other character '?'.
char keyByte(QChar c);
// The control byte a key typed with Ctrl (Shift or not; Alt and Meta not) sends, as terminals
// send it: Ctrl+A to Ctrl+Z 01 to 1A, Ctrl+@ and Ctrl+Space 00, Ctrl+[ 1B, Ctrl+\ 1C,
// Ctrl+] 1D, Ctrl+^ 1E, Ctrl+_ 1F, Ctrl+? 7F; nothing for any other key. (Which of them the
// window keeps for itself, Ctrl+C and Ctrl+V among them, is the window's choice.)
std::optional<char> controlKeyByte(int key, Qt::KeyboardModifiers modifiers);
// What the Enter key sends: CR (the default), LF or CR LF, and the choice's text in the
// settings file and the menu ("CR", "LF", "CR LF").
enum class EnterSends { CR, LF, CRLF };
QByteArray enterBytes(EnterSends choice);
QString enterSendsText(EnterSends choice);
// A stored text back to its choice; CR for anything unknown.
EnterSends enterSendsFromText(const QString& text);
// Clipboard text as the bytes a paste sends: at most 65,535 characters, one byte each
// ('?' for a character beyond Latin-1).
constexpr int kPasteLimit = 65535;
QByteArray pasteBytes(const QString& clipboard);

} // namespace terminal
