// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The serial and network components' failure reasons (English, as the record keeps them), in
// the user's language for the window and talvorin-cli to show. Never used where a reason is
// stored or compared.
#include <QString>

namespace portmap {

// `english` in the user's language: a fixed reason as a whole; one with variable parts (a
// program and its pid, a host, a group, what a server said) by its frame, with the parts put
// back as they were; a reason inside another one translated in turn. A reason not known here
// is shown as it is.
QString shownReason(const QString& english);
// shownReason(english) when `translated`, else `english` as it stands (for the record).
QString reasonText(const QString& english, bool translated);

} // namespace portmap
