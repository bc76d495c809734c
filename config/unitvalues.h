// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The values a unit is set up with, as typed in talvorin-cli's options and in a site plan's
// cells. Each check takes the text and either fills in the value and returns an empty text,
// or returns why the text is no such value, in words that follow the quoted text in a
// message: address "5" + " is not two hex digits (00 to FF)". Pure, no widgets.
#include <QString>

namespace unitvalues {

// Two hex digits, either case; the value in upper case.
QString address(const QString& text, QString& out);
// One of the units' nine stored rates, "2400" to "115200"; the wizard's baud index 0..8.
QString storedBaud(const QString& text, int& index);
// "N" or "Y", either case; the upper-case letter.
QString parity(const QString& text, char& out);
// Decimal milliseconds, 0 to 65535.
QString timeout(const QString& text, int& out);
// One Latin-1 character, or none for NUL; the character as text.
QString attentionChar(const QString& text, QString& out);
// The attention character's code as two hex digits; the character as text (empty for 00).
QString attentionHex(const QString& text, QString& out);
// "Y" or "N", either case.
QString yesNo(const QString& text, bool& out);

// "2400" for index 0 ... "115200" for 8; empty outside.
QString storedRateText(int index);

} // namespace unitvalues
