// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Parsing and normalisation of the wizard's typed parameters. Pure functions, no widgets.
#include <QChar>
#include <QString>
#include <optional>

namespace params {

// The value of one hexadecimal digit (either case), or -1.
int hexDigit(QChar c);
// Decimal as typed: leading white space, an optional sign, digits up to the first
// non-digit; 0 when there is no digit. Saturates far outside the 32-bit range.
long long parseDecimal(const QString& text);
// Hexadecimal as typed: leading white space, optional sign, optional "0x"/"0X", hex digits
// (either case) up to the first non-digit; 0 when there is no digit.
long long parseHex(const QString& text);
// The value of a two-character hex address: the leading run of hex digits among the first
// two characters (0 when the first is not a hex digit).
int twoDigitValue(const QString& text);
// "%2.2X": at least two upper-case hex digits.
QString hex2(unsigned value);

// The byte that a character stands for on the wire (0..255); characters outside Latin-1
// become '?'.
unsigned char charCode(QChar c);
QChar charFromCode(unsigned char code);

// Address field: the normalised text once it holds two or more characters; nothing (leave
// the field alone) when it holds fewer.
std::optional<QString> normaliseAddress(const QString& text);
// Time-out field: "65535" when a five-character text is above 65535 read as an unsigned
// 32-bit number (every negative value is); nothing otherwise.
std::optional<QString> capTimeOut(const QString& text);
// Attention character to its two hex digits; nothing when the character field is empty.
std::optional<QString> attentionHex(const QString& atCh);
// Two hex digits to the attention character: nothing unless the text holds exactly two
// characters; otherwise the character text ("" for code 0).
std::optional<QString> attentionChar(const QString& attenChar);
// Four upper-case hex digits of the time-out as the upload sends them: values above 65535
// give FFFF, negative values FFFF, text without digits 0000.
QString timeOutDigits(const QString& text);
// The time-out as the upload sends it, 0 to 65535 (see timeOutDigits).
unsigned timeOutValue(const QString& text);

// A stored time-out text to put into the five-character field: a text that fits as it is;
// a longer one as the number the upload would send for it, so "123456" gives "65535".
QString storedTimeOut(const QString& text);
// A stored attention character code to put into the two-character field: a text that fits as
// it is; a longer one as the two hex digits of the byte the field's own rule reads from it
// (its hexadecimal value modulo 256), so "0x2A" gives "2A" and "1FF" gives "FF".
QString storedAttention(const QString& text);

} // namespace params
