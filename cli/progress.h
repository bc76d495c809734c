// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The texts talvorin-cli shows: progress on a terminal, results, and what went wrong. They are
// in the user's language; a text the record of units keeps as well is built a second time
// with `translated` false, in English, as the record always holds it.
#include <QString>

#include "cli/cliargs.h"

namespace cli {

// `english`, marked with QT_TRANSLATE_NOOP("cli", ...), in the user's language; or as it
// stands, for the record, when not `translated`.
QString cliText(const char* english, bool translated);
// "COM1 (/dev/ttyS0)" for a COM name, the path alone for a device path.
QString portLabel(const QString& device, const QString& path);
// The window's words, then where and why: "Error opening communications port: COM1 is
// /dev/ttyS0 - no such device". `reason` may be empty; the serial component's own reasons are
// translated with the rest.
QString openFailureText(const QString& device, const QString& path, const QString& reason,
                        bool translated = true);
// One progress line of an upload after `bytes` of 14 went out: a bar of 14 cells and the
// counts, e.g. "[#######.......]  7/14 bytes  step 8 of 15".
QString uploadProgress(int bytes, int stepsDone);
// The result line of a complete upload.
QString uploadSummary(const upload::Fields& f, const QString& port, const LineCodes& line,
                      bool translated = true);
// Where an upload stopped that did not end: "step 7 of 15, 6 of 14 bytes sent; ...".
QString uploadStoppedText(int bytes, int stepsDone, bool translated = true);
// What a `test` sends, for its result line: "port 3 on for QUORDA 05", "all off for ...".
QString testDescription(const Args& a);
// One progress line of a cycle: "round 2, port 3 of 4 on".
QString cycleProgress(int round, int port, int ports);
// The bytes of a command as hex pairs: "2A 31 36 20".
QString hexBytes(const QByteArray& bytes);

} // namespace cli
