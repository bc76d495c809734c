// SPDX-License-Identifier: GPL-3.0-or-later
#include "i18n/language.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>
#include <memory>

namespace i18n {

namespace {
// The ":/" prefix makes this a path in Qt's resource system, so the program's own translations are
// not looked up on disk.
const QString kResourceDir = QStringLiteral(":/i18n");

// "de_DE.UTF-8@euro" -> "de_DE".
QString localeName(const QString& value) {
    return value.section('@', 0, 0).section('.', 0, 0).trimmed();
}

// The encoding is cut off before comparing, so "C.UTF-8" counts as plain C too.
bool isPlainC(const QString& locale) {
    const QString name = localeName(locale);
    return name == QLatin1String("C") || name == QLatin1String("POSIX");
}

// The translators of the last install(), kept for as long as they are installed.
std::unique_ptr<QTranslator> ownTranslator;
std::unique_ptr<QTranslator> qtTranslator;
} // namespace

// An unset variable and an empty one both come out as an empty string. The values are matched to
// the struct's fields by position.
LanguageEnv systemEnv() {
    auto get = [](const char* name) { return QString::fromLocal8Bit(qgetenv(name)); };
    return {get("LANGUAGE"), get("LC_ALL"), get("LC_MESSAGES"), get("LANG")};
}

QStringList preferredLanguages(const LanguageEnv& env) {
    QString locale;
    for (const QString& v : {env.lcAll, env.lcMessages, env.lang})
        if (!v.isEmpty()) {
            locale = v;
            break;
        }
    // With no locale, or a plain C one, LANGUAGE is not consulted at all.
    if (locale.isEmpty() || isPlainC(locale)) return {};
    QStringList names;
    // A set LANGUAGE replaces the locale instead of adding to it: "de_DE.UTF-8:C:de_DE" gives just
    // "de_DE".
    const QStringList wanted = env.language.isEmpty() ? QStringList{locale}
                                                      : env.language.split(':', Qt::SkipEmptyParts);
    for (const QString& w : wanted) {
        const QString name = localeName(w);
        if (!name.isEmpty() && !isPlainC(name) && !names.contains(name)) names << name;
    }
    return names;
}

QStringList available() {
    QStringList languages;
    // "talvorin_de.qm" loses its nine-character prefix, then ".qm", leaving "de".
    for (const QString& file : QDir(kResourceDir).entryList({"talvorin_*.qm"}, QDir::Files))
        languages << file.mid(9).chopped(3);
    languages.sort();
    return languages;
}

// Returns the language now in use, or an empty string when none matched or loading failed; the
// previous translators are gone by then either way.
QString install(QCoreApplication& app, const QStringList& languages) {
    for (auto* t : {&ownTranslator, &qtTranslator})
        if (*t) {
            app.removeTranslator(t->get());
            t->reset();
        }
    const QStringList have = available();
    QString chosen;
    // The order of the wishes decides: with only "de" available, "fr_FR", "de_AT" tries "fr_FR",
    // "fr", "de_AT", then picks "de".
    for (const QString& name : languages) {
        // "de_DE" first as itself, then as its language "de".
        for (const QString& candidate : {name, name.section('_', 0, 0)})
            if (have.contains(candidate)) {
                chosen = candidate;
                break;
            }
        if (!chosen.isEmpty()) break;
    }
    if (chosen.isEmpty()) return {};
    ownTranslator = std::make_unique<QTranslator>();
    if (!ownTranslator->load(QStringLiteral("talvorin_") + chosen, kResourceDir)) {
        ownTranslator.reset();
        return {};
    }
    // The application does not take ownership, so the namespace's pointer must keep the translator
    // alive.
    app.installTranslator(ownTranslator.get());
    qtTranslator = std::make_unique<QTranslator>();
    // Qt's own texts are optional: without them the chosen language still stands.
    if (qtTranslator->load(QStringLiteral("qtbase_") + chosen,
                           QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        app.installTranslator(qtTranslator.get());
    else
        qtTranslator.reset();
    return chosen;
}

} // namespace i18n
