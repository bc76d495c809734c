// SPDX-License-Identifier: GPL-3.0-or-later
#include "terminal/shownreason.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QStringList>
#include <utility>
#include <vector>

namespace portmap {

namespace {

// What a captured part is: kept as it was, a reason of its own, or a list of line settings a
// server set otherwise ("the rate 9600 where 19200 was asked; parity none where even ...").
enum class Part { Free, Reason, Settings };

// Declared ahead because Pattern's constructor calls it while the tables are being built; the
// definition follows them.
QRegularExpression frameOf(const char* english);

// One translatable sentence and what each of its markers holds. parts[i] describes capture group i
// + 1, which is the marker in that place from left to right. So an English text has to number its
// markers upwards from %1, and the list needs one entry per marker.
struct Pattern {
    Pattern(const char* english_, std::vector<Part> parts_)
        : english(english_), parts(std::move(parts_)), frame(frameOf(english_)) {}
    const char* english; // %1, %2, ... stand for the variable parts, in order
    std::vector<Part> parts;
    // Compiled once with the pattern, so that matching a reason doesn't build the expression
    // again.
    QRegularExpression frame; // the English frame, matched against a whole reason
};

// The reasons with variable parts, most specific first: the first whose frame matches the
// whole reason is used.
const std::vector<Pattern>& reasonPatterns() {
    // Built on the first call and kept. Order matters where two frames fit the same text: "in use
    // by another program (pid 42)" also fits "in use by %1 (pid %2)", which would keep "another
    // program" in English as a name. The narrower frame therefore stands first, and a new entry
    // must go above any broader one that would take its texts.
    static const std::vector<Pattern> patterns = {
        {QT_TRANSLATE_NOOP("serial", "in use by another program (pid %1)"), {Part::Free}},
        {QT_TRANSLATE_NOOP("serial", "in use by %1 (pid %2)"), {Part::Free, Part::Free}},
        {QT_TRANSLATE_NOOP("serial", "permission denied (%1)"), {Part::Reason}},
        {QT_TRANSLATE_NOOP("serial", "log in again to use the group %1"), {Part::Free}},
        {QT_TRANSLATE_NOOP("serial", "add your user to the group %1 and log in again"),
         {Part::Free}},
        {QT_TRANSLATE_NOOP("serial", "only its owner %1 may open it: its permissions or udev rule "
                                     "must change"),
         {Part::Free}},
        {QT_TRANSLATE_NOOP("serial", "locked by %1 of process %2, which has ended; this user may "
                                     "not remove it (root may)"),
         {Part::Free, Part::Free}},
        {QT_TRANSLATE_NOOP("serial", "locked by %1 of process %2, which has ended; this user may "
                                     "not remove it (its owner %3 or root may)"),
         {Part::Free, Part::Free, Part::Free}},
        {QT_TRANSLATE_NOOP("serial", "line settings refused (%1)"), {Part::Reason}},
        {QT_TRANSLATE_NOOP("serial", "interrupted while connecting to %1"), {Part::Free}},
        {QT_TRANSLATE_NOOP("serial", "the connection to %1 was lost"), {Part::Free}},
        {QT_TRANSLATE_NOOP("serial", "no answer within 5 s (the name %1 could not be looked up)"),
         {Part::Free}},
        {QT_TRANSLATE_NOOP("serial", "no such host (%1)"), {Part::Free}},
        {QT_TRANSLATE_NOOP("serial",
                           "no network interface \"%1\" on this machine (the scope in [%2])"),
         {Part::Free, Part::Free}},
        {QT_TRANSLATE_NOOP("serial", "the server set %1: the line settings were not taken"),
         {Part::Settings}},
        {QT_TRANSLATE_NOOP("serial", "the server stopped reading (%1 bytes of telnet answers not "
                                     "taken); the connection was dropped"),
         {Part::Free}},
        {QT_TRANSLATE_NOOP("serial", "the server flooded telnet option commands (over %1 in %2 "
                                     "s); the connection was dropped"),
         {Part::Free, Part::Free}},
        // What a server said, quoted after any reason of a lost connection.
        {QT_TRANSLATE_NOOP("serial", "%1 (it said \"%2\")"), {Part::Reason, Part::Free}},
    };
    return patterns;
}

// One line setting a server set otherwise than asked.
const std::vector<Pattern>& settingPatterns() {
    // Matched against one item of a Settings part at a time, never against the whole list. "parity
    // none where even was asked" yields the parts "none" and "even", which go back unchanged
    // because they are Free.
    static const std::vector<Pattern> patterns = {
        {QT_TRANSLATE_NOOP("serial", "the rate %1 where %2 was asked"), {Part::Free, Part::Free}},
        {QT_TRANSLATE_NOOP("serial", "data bits %1 where %2 was asked"), {Part::Free, Part::Free}},
        {QT_TRANSLATE_NOOP("serial", "parity %1 where %2 was asked"), {Part::Free, Part::Free}},
        {QT_TRANSLATE_NOOP("serial", "stop bits %1 where %2 was asked"), {Part::Free, Part::Free}},
    };
    return patterns;
}

// The reasons without variable parts that only these components give; those of the serial
// line's open are marked where it gives them.
[[maybe_unused]] const char* const kFixedReasons[] = {
    QT_TRANSLATE_NOOP("serial", "its permissions or udev rule must change"),
    QT_TRANSLATE_NOOP("serial", "marked for exclusive use by a program that has ended; nobody "
                                "held it, so the mark was cleared"),
    QT_TRANSLATE_NOOP("serial", "marked for exclusive use by a program that has ended or by one "
                                "that cannot be seen from here (restart the program at the "
                                "line's other end)"),
    QT_TRANSLATE_NOOP("serial", "marked for exclusive use by a program that has ended; nobody "
                                "holds it now (only root may clear the mark: open the port as "
                                "root once, or restart the program at the line's other end)"),
    QT_TRANSLATE_NOOP("serial", "marked for exclusive use by a program that has ended or by "
                                "another user's program; none of this user's programs holds it "
                                "(root may clear a mark nobody holds: open the port as root "
                                "once, or restart the program at the line's other end)"),
    QT_TRANSLATE_NOOP("serial", "no port or baud rate chosen"),
    QT_TRANSLATE_NOOP("serial", "cannot open"),
    QT_TRANSLATE_NOOP("serial", "connection refused"),
    QT_TRANSLATE_NOOP("serial", "no answer within 5 s"),
    QT_TRANSLATE_NOOP("serial", "no such host"),
    QT_TRANSLATE_NOOP("serial", "the server closed the connection"),
    QT_TRANSLATE_NOOP("serial", "the server does not speak RFC 2217"),
    QT_TRANSLATE_NOOP("serial", "the server did not confirm the line settings"),
    QT_TRANSLATE_NOOP("serial", "no answer to the RFC 2217 negotiation within 5 s (the server "
                                "took the connection but said nothing: busy with another client, "
                                "or not an RFC 2217 port)"),
};

// A pattern's frame as an anchored expression, each part one or more characters.
QRegularExpression frameOf(const char* english) {
    // A marker is a single digit from 1 to 9, so a frame can't use %10: that would read as %1
    // followed by a 0.
    static const QRegularExpression marker(QStringLiteral("%[1-9]"));
    // The text is read as Latin-1 here, while the translation lookup takes the same bytes as
    // UTF-8. Both agree only for ASCII, so the English frames have to stay ASCII.
    const QString text = QString::fromLatin1(english);
    QString expression = QStringLiteral("^");
    qsizetype at = 0;
    // Text between markers is escaped, so that brackets, dots and quotes match only themselves,
    // and each marker becomes a lazy group. "in use by %1 (pid %2)" turns into the equivalent of
    // ^in use by (.+?) \(pid (.+?)\)$.
    for (auto it = marker.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        expression += QRegularExpression::escape(text.mid(at, m.capturedStart() - at)) + "(.+?)";
        at = m.capturedEnd();
    }
    // The closing anchor makes the frame cover the whole reason. Without it a lazy group at the
    // end of a frame, as in "interrupted while connecting to %1", would stop after one character.
    expression += QRegularExpression::escape(text.mid(at)) + "$";
    // The option lets a part contain line breaks, which quoted text from a server may bring.
    return QRegularExpression(expression, QRegularExpression::DotMatchesEverythingOption);
}

// The parts put into the translated frame all at once, so that a % in a part is never read
// as a marker of its own.
QString filled(const QString& frame, const QStringList& parts) {
    // Handles one to three parts; with another number the frame comes back with its markers still
    // in it. A pattern with four parts needs a case of its own here.
    switch (parts.size()) {
    case 1:
        return frame.arg(parts[0]);
    case 2:
        return frame.arg(parts[0], parts[1]);
    case 3:
        return frame.arg(parts[0], parts[1], parts[2]);
    default:
        return frame;
    }
}

// Declared ahead because shownPart() and shown() call each other.
QString shown(const QString& english, const std::vector<Pattern>& patterns, int depth);

// `depth` is the level of the reason the part was taken from; a nested reason or setting is looked
// up one level deeper.
QString shownPart(const QString& part, Part kind, int depth) {
    switch (kind) {
    case Part::Reason:
        return shown(part, reasonPatterns(), depth + 1);
    case Part::Settings: {
        // "the rate 9600 where 19200 was asked; parity none where even was asked" becomes two
        // items, each translated alone and joined again with the same separator. An item that fits
        // no setting frame stays in English without affecting the others.
        QStringList items = part.split(QStringLiteral("; "));
        for (QString& item : items)
            item = shown(item, settingPatterns(), depth + 1);
        return items.join(QStringLiteral("; "));
    }
    case Part::Free:
        break;
    }
    return part;
}

// Tries the text as a whole first, which serves the fixed reasons, and then the frames in table
// order. For "permission denied (log in again to use the group dialout)" the outer frame captures
// the inner sentence, which comes back through shownPart() at depth 1, fits the group frame and
// keeps "dialout" as it is.
QString shown(const QString& english, const std::vector<Pattern>& patterns, int depth) {
    // Kept in a variable because translate() gets a bare pointer into it.
    const QByteArray key = english.toUtf8();
    const QString whole = QCoreApplication::translate("serial", key.constData());
    // translate() returns its source text when it has no translation, so a difference means the
    // whole text was found. Frames are tried at depths 0 to 3; at depth 4 only the whole-text
    // lookup is left, which bounds the recursion however deeply a text is nested.
    if (whole != english || depth > 3) return whole;
    for (const Pattern& p : patterns) {
        const QRegularExpressionMatch m = p.frame.match(english);
        if (!m.hasMatch()) continue;
        QStringList parts;
        for (int i = 0; i < static_cast<int>(p.parts.size()); ++i)
            parts << shownPart(m.captured(i + 1), p.parts[static_cast<size_t>(i)], depth);
        // The lookup key is the English frame with its markers, not the filled reason. Without a
        // translation the English frame is filled instead, so an inner reason that was translated
        // still shows in the user's language.
        return filled(QCoreApplication::translate("serial", p.english), parts);
    }
    return english;
}

} // namespace

QString shownReason(const QString& english) {
    return shown(english, reasonPatterns(), 0);
}

QString reasonText(const QString& english, bool translated) {
    return translated ? shownReason(english) : english;
}

} // namespace portmap
