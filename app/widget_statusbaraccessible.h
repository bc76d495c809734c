// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How assistive technology sees the status bar: a status bar whose name is the current
// message, with one child per panel carrying the panel's text: a static text, or for a panel
// with a menu its button (a button with a menu).
class QAccessibleEvent;
class TStatusBar;

namespace statusbaraccess {
// Makes every TStatusBar answer with its status-bar interface; safe to call more than once.
void install();
// Tells assistive technology that panel `panel` of `bar` now reads differently; the message
// panel also renames the bar.
void panelChanged(TStatusBar* bar, int panel);

// Where the change events go: QAccessible::updateAccessibility, which passes them on only
// while the platform's accessibility bridge listens (never on the offscreen platform), so
// tests put a recorder here. Returns the one it replaces.
using Notifier = void (*)(QAccessibleEvent*);
Notifier setNotifier(Notifier notifier);
} // namespace statusbaraccess
