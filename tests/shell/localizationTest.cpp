/*
 * Checks how a locale string picks one of four language numbers, and how the text store answers in
 * the language now set. The first test feeds a table of identifiers to a free function. The others
 * build the store on a settings record and a callback that gives the device's locale, then switch
 * language with set() and look texts up. The record is shared: the starting language comes from it
 * and a change is written back to it.
 */
#include <gtest/gtest.h>

#include "shell/idiomaTerco.hpp"

namespace terco {
namespace {

TEST(DefaultLanguage, FollowsTheLocaleIdentifier) {
    const struct {
        const char* locale;
        int language;
    } cases[] = {
        {"pt_BR", 1}, {"pt-PT", 1}, {"pt", 1},     {"es_MX", 2}, {"es", 2},    {"it_IT", 4},
        {"en_US", 3}, {"fr_FR", 3}, {"de", 3},     {"PT_BR", 3}, {"", 3},      {"1046", 1},
        {"2070", 1},  {"3082", 2},  {"20490", 2},  {"1034", 2},  {"2064", 4},  {"1040", 4},
        {"1033", 3},  {"21514", 3}, {"99999999999999999999", 3}, {"10x46", 3},
    };
    // Case matters: "pt_BR" gives 1 but "PT_BR" falls to 3, as do a digit string too long for an
    // integer and one with a letter inside.
    for (const auto& c : cases) EXPECT_EQ(idiomaFromLocale(c.locale), c.language) << c.locale;
}

TEST(IdiomaTerco, LooksTextsUpInTheCurrentLanguageAndRecordsIt) {
    SettingsRecord settings;
    settings.set(settingsKeys::IDIOMA, 1);
    idiomaTerco idioma(settings, [] { return std::string("es_AR"); });
    EXPECT_EQ(idioma.getIdioma(), 1);
    EXPECT_EQ(idioma.get("M4"), "Mistérios Luminosos");
    EXPECT_EQ(idioma.get("m1"), "Gozosos");
    EXPECT_EQ(idioma.get("M1"), "Mistérios Gozosos");  // keys are case-sensitive
    EXPECT_EQ(idioma.get("no such key"), std::nullopt);
    EXPECT_EQ(idioma.getIdiomaPadrao(), 2);

    idioma.set(3);
    EXPECT_EQ(idioma.get("NOVO"), "New");
    EXPECT_EQ(idioma.getOption()[0].text, "Background music");
    EXPECT_EQ(idioma.getOption()[7].description, "Adds the litany ({n} verses) after the 5th decade.");
    EXPECT_EQ(settings.getInt(settingsKeys::IDIOMA), 3);

    idioma.set(4);
    EXPECT_EQ(idioma.get("INICIAR"), "Inizia");
    EXPECT_EQ(idioma.get("D4"), "MER");
    idioma.set(2);
    EXPECT_EQ(idioma.get("D4"), "MIÉ");
    EXPECT_EQ(idioma.getOption()[4].text, "Ave María al violín");
}

TEST(IdiomaTerco, AnIndexOutsideTheTablesFallsBackInsteadOfReadingPastThem) {
    SettingsRecord settings;
    idiomaTerco idioma(settings, {});
    // The two fallbacks differ: a bad index in set() ends at 1, a missing locale at 3.
    idioma.set(7);
    EXPECT_EQ(idioma.getIdioma(), 1);
    EXPECT_EQ(idioma.get("FECHAR"), "Fechar");
    EXPECT_EQ(idioma.getIdiomaPadrao(), 3);  // no locale at all: English
}

}  // namespace
}  // namespace terco
