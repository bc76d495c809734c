// SPDX-License-Identifier: GPL-3.0-or-later
// The language of the texts: chosen from LANGUAGE, LC_ALL, LC_MESSAGES and LANG as the C
// library chooses its messages', English where there is no translation, Qt's own texts along.
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QPushButton>
#include <gtest/gtest.h>

#include "i18n/language.h"
#include "qtprinters.h"

namespace {

struct Choice {
    const char* name;
    i18n::LanguageEnv env;
    QStringList expected;
};

void PrintTo(const Choice& c, std::ostream* os) {
    *os << c.name;
}

class PreferredLanguages : public ::testing::TestWithParam<Choice> {};

TEST_P(PreferredLanguages, FollowTheCLibrarysOrder) {
    EXPECT_EQ(i18n::preferredLanguages(GetParam().env), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Environments, PreferredLanguages,
    ::testing::Values(
        Choice{"Nothing", {}, {}}, Choice{"Lang", {"", "", "", "de_DE.UTF-8"}, {"de_DE"}},
        Choice{"MessagesOverLang", {"", "", "fr_FR.UTF-8", "de_DE.UTF-8"}, {"fr_FR"}},
        Choice{"AllOverMessages", {"", "es_ES.UTF-8", "fr_FR.UTF-8", "de_DE.UTF-8"}, {"es_ES"}},
        Choice{"LanguageOverAll", {"fr:de", "es_ES.UTF-8", "", ""}, {"fr", "de"}},
        Choice{
            "LanguageListCleaned", {"de_AT.UTF-8@euro::de:de", "", "", "de_DE"}, {"de_AT", "de"}},
        Choice{"LanguageIgnoredUnderC", {"de", "C", "", "fr_FR.UTF-8"}, {}},
        Choice{"LanguageIgnoredUnderCUtf8", {"de", "", "", "C.UTF-8"}, {}},
        Choice{"LanguageIgnoredUnderPosix", {"de", "", "POSIX", ""}, {}},
        Choice{"LanguageIgnoredWithoutLocale", {"de", "", "", ""}, {}},
        Choice{"CInTheLanguageListSkipped", {"C:fr", "", "", "de_DE.UTF-8"}, {"fr"}}),
    [](const auto& info) { return std::string(info.param.name); });

class Install : public ::testing::Test {
protected:
    void TearDown() override { i18n::install(*QCoreApplication::instance(), {}); }
};

TEST_F(Install, TakesTheFirstTranslatedLanguageAndItsQtTexts) {
    auto& app = *QCoreApplication::instance();
    EXPECT_EQ(i18n::available(), (QStringList{"de", "es", "fr"}));
    // Qt's own button texts come from the system's Qt translations (qt6-translations-l10n).
    QDialogButtonBox box(QDialogButtonBox::Cancel);
    EXPECT_EQ(i18n::install(app, {"pt_BR", "de_AT", "fr"}), "de");
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), "Abbrechen");
    EXPECT_EQ(i18n::install(app, {"fr_CA"}), "fr");
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), "Annuler");
    EXPECT_EQ(i18n::install(app, {"es"}), "es");
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), "Cancelar");
    // No translation: everything is English again, Qt's texts too.
    EXPECT_EQ(i18n::install(app, {"pt_BR", "it"}), "");
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), "Cancel");
}

} // namespace
