// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The port test commands as bytes on the wire, and the values they are built from. Pure
// functions, no widgets.
#include <QByteArray>
#include <QString>
#include <array>
#include <optional>

namespace testcmd {

// Serial component baud codes for the wizard's nine rates, 2400 to 115200 bits/s.
inline constexpr std::array<int, 9> TestBaudTable{2, 3, 4, 5, 6, 7, 8, 9, 10};
// The baud code for a wizard baud index; 9600 (code 4) for an index outside 0..8.
int testBaudCode(int wizardBaudIndex);

// The attention byte: the first character of the attention field, 0x00 when it is empty.
unsigned char attentionByte(const QString& atCh);

// Port select value of the BELTRO and QUORDA units: address × 4 + port. Nothing when the
// address is above 0x3F, where the value no longer fits in two hexadecimal digits.
std::optional<int> sharedPortValue(int address, int port);
// Port select value of the MERIDANT unit: eight ports per unit address, address × 8 + port
// (0x00 to 0x3F for addresses 0 to 7).
int meridantPortValue(int address, int port);

// The four unit models and the rules of their port tests.
enum class Model { Vorda, Meridant, Beltro, Quorda };
// "VORDA", "MERIDANT", "BELTRO", "QUORDA" in any letter case; nothing for another name.
std::optional<Model> parseModel(const QString& name);
QString modelName(Model m);
// Ports of a unit that a port select can switch on: 0 for VORDA (enable and disable instead),
// 8 for MERIDANT, 3 for BELTRO, 4 for QUORDA.
int portCount(Model m);
// The port select value for a unit address and a port number (0 is the port captioned "1")
// by the model's rule; nothing when the address is outside the model's range (MERIDANT 0 to
// 7, its address radios; BELTRO and QUORDA 0x00 to 0x3F) or the model has no port select.
std::optional<int> portSelectValue(Model m, int address, int port);
// What the window says when portSelectValue refuses the address.
QString addressRefusal(Model m);

// Port select: attention byte, the first two upper-case hex digits of the value, space.
QByteArray portSelect(unsigned char attn, int value);
// All off: the attention byte alone.
QByteArray allOff(unsigned char attn);
// VORDA port enable or disable. `addrText` is the address field's text, sent as two
// characters right-aligned with spaces. Enable: attention, address, space. Disable:
// attention, "xx", space; in the alternate mode: attention + 1, address, space.
QByteArray vordaCommand(unsigned char attn, const QString& addrText, bool enable, bool altMode);

} // namespace testcmd
