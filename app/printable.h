// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Text from files and devices as a person is shown it: a record's device or detail, a path
// from [PORTS]. Control characters in it would drive the terminal that prints it (ESC ] 0 ;
// sets the window title, ESC [ 2 J clears the screen), so they are shown escaped. Data meant
// for programs (JSON, CSV) keeps them exactly.
#include <QString>

namespace printable {

// `text` with line breaks shown as "\n" and "\r", other C0 controls and DEL as "\xNN", C1
// controls (U+0080..U+009F, and such bytes of a name that is not UTF-8), the characters that
// break lines (U+2028, U+2029) and the invisible format characters (Unicode category Cf: the
// bidi controls U+202A..U+202E and U+2066..U+2069, zero-width spaces and joiners, U+2060,
// U+FEFF, ...) as "\uNNNN", "\UNNNNNNNN" (beyond U+FFFF) or "\xNN". Everything else,
// backslashes too, stays as it is.
QString escaped(const QString& text);
// How many cells of a terminal `text` takes: two for a wide character (CJK, most emoji),
// none for a combining mark, one for the rest.
int cells(const QString& text);
// The same for each line of a text of several lines; the "\n" between them stay.
QString escapedLines(const QString& text);

} // namespace printable
