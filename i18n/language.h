// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The language of the program's texts: chosen from the environment as the C library's message
// catalogues choose theirs, and loaded from the translations built into the program, with Qt's
// own texts (file dialogs, context menus) from the system's Qt translations.
#include <QString>
#include <QStringList>

class QCoreApplication;

namespace i18n {

// The variables that choose the language of messages.
struct LanguageEnv {
    QString language;   // LANGUAGE: a ':' list of languages, in order of preference
    QString lcAll;      // LC_ALL
    QString lcMessages; // LC_MESSAGES
    QString lang;       // LANG
};

// The environment's variables.
LanguageEnv systemEnv();

// The languages asked for, most wanted first, as locale names without codeset or modifier
// ("de_DE", "fr", "pt_BR"). The messages locale is the first of LC_ALL, LC_MESSAGES and LANG
// that is set; LANGUAGE, when set, takes precedence over it, except when that locale is "C" or
// "POSIX" (or C with a codeset, "C.UTF-8"), which always means the program's own English: an
// empty list.
QStringList preferredLanguages(const LanguageEnv& env);

// Installs into `app` the program's translation for the first of `languages` that has one
// ("de_DE" takes "de"), and Qt's own for that language where the system has it; removes those
// installed by an earlier call. No translation found: the texts stay English. Returns the
// language taken ("de"), or an empty string for English.
QString install(QCoreApplication& app, const QStringList& languages);

// The languages the program is translated into ("de", "es", "fr").
QStringList available();

} // namespace i18n
