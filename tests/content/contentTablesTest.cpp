/*
 * Checks the text tables of the four languages for completeness, form and agreement with one
 * another. The parameterised tests fetch one language through t() and walk its texts; fixedPrayers
 * and everyText pair a text with a name so that a failure says which one broke. The later tests
 * pin exact phrases, the Portuguese Crown's bead pattern and the fallback for bad language
 * numbers. Messages and expectations number entries from 1 while the tables are indexed from 0.
 */
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "content/chapletSequence.hpp"
#include "content/languageTable.hpp"
#include "content/misterioTable.hpp"

namespace terco::content {
namespace {

// With offset 0 rfind can match only at the start, so the rest of the text is not searched.
bool startsWith(const std::string& text, const std::string& prefix) { return text.rfind(prefix, 0) == 0; }
bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// The pointers refer into t, so t must outlive the result.
// OnlyTheNamedPortuguesePrayersOpenWithTwoLineBreaks looks prayers up by these names, so a name
// changed here must change there too.
std::vector<std::pair<std::string, const std::string*>> fixedPrayers(const LanguageTexts& t) {
    return {{"startPrompt", &t.startPrompt}, {"sinalDaCruz", &t.sinalDaCruz}, {"emNomeDoPai", &t.emNomeDoPai},
            {"vindeEspiritoSanto", &t.vindeEspiritoSanto}, {"oferecimento", &t.oferecimento},
            {"credo", &t.credo}, {"paiNosso", &t.paiNosso}, {"aveMaria", &t.aveMaria}, {"gloria", &t.gloria},
            {"meuJesus", &t.meuJesus}, {"agradecimento", &t.agradecimento}, {"salveRainha", &t.salveRainha},
            {"eternoPai", &t.eternoPai}, {"pelaSuaDolorosa", &t.pelaSuaDolorosa}, {"deusSanto", &t.deusSanto},
            {"sangueAgua", &t.sangueAgua}, {"jesusEuConfio", &t.jesusEuConfio}};
}

// Every text a language shows, with a name for failure messages.
std::vector<std::pair<std::string, std::string>> everyText(const LanguageTexts& t) {
    std::vector<std::pair<std::string, std::string>> all;
    for (const auto& [name, text] : fixedPrayers(t)) all.push_back({name, *text});
    for (std::size_t i = 0; i < t.libertacao.size(); ++i) all.push_back({"libertacao " + std::to_string(i + 1), t.libertacao[i]});
    // Numbers the mysteries 1 to 20 across the sets: s = 2 and m = 3 gives 5 * 2 + 3 + 1 = 14.
    for (std::size_t s = 0; s < 4; ++s)
        for (std::size_t m = 0; m < 5; ++m) all.push_back({"misterio " + std::to_string(5 * s + m + 1), t.misterios[s][m]});
    for (std::size_t i = 0; i < t.jaculatorias.size(); ++i) all.push_back({"jaculatoria " + std::to_string(i + 1), t.jaculatorias[i]});
    // A litany slot may be empty so that entry n stays the same line in every language; such a
    // slot is left out here and not reported as missing.
    for (std::size_t i = 0; i < t.ladainha.size(); ++i)
        if (!t.ladainha[i].empty()) all.push_back({"ladainha " + std::to_string(i + 1), t.ladainha[i]});
    for (std::size_t i = 0; i < t.coroinha.size(); ++i) all.push_back({"coroinha " + std::to_string(i + 1), t.coroinha[i]});
    return all;
}

class LanguageTables : public testing::TestWithParam<int> {
protected:
    const LanguageTexts& t() const { return textsFor(GetParam()); }
};

TEST_P(LanguageTables, NoTextIsMissingOrAPlaceholder) {
    for (const auto& [name, text] : everyText(t())) {
        EXPECT_FALSE(text.empty()) << name;
        for (const char* mark : {"TODO", "FIXME", "TBD", "XXX", "...", "…", "lorem"})
            EXPECT_FALSE(contains(text, mark)) << name << " holds " << mark;
        EXPECT_EQ(text.find("  "), std::string::npos) << name << " has a double space";
    }
}

TEST_P(LanguageTables, EjaculationsAreVersicleAndResponse) {
    // regex_match has to cover the whole text, so a third line or a trailing line break fails.
    const std::regex form("V\\. [^\\n]+\\nR\\. [^\\n]+");
    for (std::size_t i = 0; i < t().jaculatorias.size(); ++i)
        EXPECT_TRUE(std::regex_match(t().jaculatorias[i], form)) << "ejaculation " << i + 1 << ": " << t().jaculatorias[i];
}

TEST_P(LanguageTables, LitanyTitleInCapitalsThenInvocationAndResponse) {
    const std::string& title = t().ladainha[0];
    ASSERT_FALSE(title.empty());
    EXPECT_EQ(title.find('\n'), std::string::npos);
    // Accented capitals pass because their UTF-8 bytes lie outside a to z.
    for (char c : title) EXPECT_FALSE(c >= 'a' && c <= 'z') << title;
    // The space between the comma and the line break is part of the required form.
    const std::regex form("[^\\n]+, \\nR\\. [^\\n]+");
    for (std::size_t i = 1; i < t().ladainha.size(); ++i) {
        const std::string& line = t().ladainha[i];
        if (!line.empty()) { EXPECT_TRUE(std::regex_match(line, form)) << "entry " << i + 1 << ": " << line; }
    }
}

// Lines every language's litany holds as prayed today: the Kyrie, Holy Mary,
// Mother of the Church (2018), Mother of Mercy, Mother of Hope and Solace of
// Migrants (2020), Queen of Families, Queen of Peace, the Agnus Dei and the
// closing prayer. Entry n is the same line in every language.
TEST_P(LanguageTables, LitanyIsCompleteAsPrayedToday) {
    for (int entry : {2, 11, 15, 16, 18, 49, 63, 64, 65, 67, 68, 69})
        EXPECT_FALSE(t().ladainha[entry - 1].empty()) << "entry " << entry;
    // Equal totals also catch a line missing from a slot that the list above does not name.
    EXPECT_EQ(countLadainha(GetParam()), countLadainha(portugues))
        << "the same litany has the same number of lines in every language";
}

TEST_P(LanguageTables, SignOfTheCrossAndHailHolyQueenForms) {
    if (GetParam() == portugues) {
        EXPECT_TRUE(startsWith(t().sinalDaCruz, "Pelo sinal da Santa Cruz"));
        EXPECT_EQ(t().emNomeDoPai, "+ Em nome do Pai, e do Filho, e do Espírito Santo. Amém.");
    } else {
        EXPECT_EQ(t().emNomeDoPai, t().sinalDaCruz);
    }
    // Both marks must stand at the start of a line after the first. Italian, language 4, is
    // expected not to have the pair.
    const bool versicle = contains(t().salveRainha, "\nV. ") && contains(t().salveRainha, "\nR. ");
    EXPECT_EQ(versicle, GetParam() != 4) << t().salveRainha;
    // The offering leaves a place for the user's own intentions at its end.
    if (GetParam() != 4) {
        // The bracket must be the very last character, so trailing space fails too.
        // narration_steps_test leaves bracketed words out of its count, so this part adds nothing
        // to the expected speech.
        EXPECT_EQ(t().oferecimento.back(), ')') << t().oferecimento;
        EXPECT_TRUE(contains(t().oferecimento, "(")) << t().oferecimento;
    }
}

TEST_P(LanguageTables, OnlyTheNamedPortuguesePrayersOpenWithTwoLineBreaks) {
    const std::vector<std::string> named = {"vindeEspiritoSanto", "oferecimento", "credo", "agradecimento", "salveRainha"};
    for (const auto& [name, text] : fixedPrayers(t())) {
        const bool opens = startsWith(*text, "\n\n");
        const bool isNamed = std::find(named.begin(), named.end(), name) != named.end();
        // Works in both directions: a named Portuguese prayer must have the breaks, and an unnamed
        // one, or one in another language, must not.
        EXPECT_EQ(opens, GetParam() == portugues && isNamed) << name;
        EXPECT_FALSE(startsWith(*text, "\n\n\n")) << name;
    }
}

TEST_P(LanguageTables, MysteryTableSlotsAndNarration) {
    const MisterioTable& table = misterioTable(GetParam());
    // Addresses are compared, so an equal copy in slot 7 would fail.
    EXPECT_EQ(&table.slot(7), &table.slot(2)) << "Saturday is the Monday record itself";
    // Days 2 to 5 map to sets 1 to 4. Day 4 with m = 2 is set 3, index 5 * 2 + 2 = 12, and in
    // English the file is assets/audio/en/misterio_3_2.mp3.
    for (int dia = 2; dia <= 5; ++dia) {
        const MisterioSet& set = table.slot(dia);
        EXPECT_EQ(set.id, dia - 1);
        for (int m = 1; m <= 5; ++m) {
            const MisterioEntry& entry = set.entries[m - 1];
            EXPECT_EQ(entry.index, 5 * (set.id - 1) + m);
            EXPECT_EQ(entry.text, t().misterios[set.id - 1][m - 1]);
            const std::string name = "misterio_" + std::to_string(set.id) + "_" + std::to_string(m) + ".mp3";
            // Indexed by the language number itself, so slot 0 is never read and the four
            // languages start at slot 1.
            const char* folder[] = {"", "", "es/", "en/", "it/"};
            EXPECT_EQ(entry.audio, "assets/audio/" + std::string(folder[GetParam()]) + name);
        }
    }
}

TEST_P(LanguageTables, CrownEntriesAreDistinctPrayers) {
    // Repeated prayers (the Hail Mary of each star) may repeat; nothing else
    // may stand twice in a row, which is what filler would look like.
    for (std::size_t i = 1; i < t().coroinha.size(); ++i)
        EXPECT_NE(t().coroinha[i], t().coroinha[i - 1]) << "entries " << i << " and " << i + 1;
}

INSTANTIATE_TEST_SUITE_P(EveryLanguage, LanguageTables, testing::Values(1, 2, 3, 4));

// The prompts, the first mystery and the litany title are pinned whole; the Hail Marys are checked
// by their opening words, so a change further on does not fail here.
TEST(PortugueseTexts, StartPromptsAndFirstAnnouncementAsPrayed) {
    EXPECT_EQ(textsFor(1).startPrompt, "Clique no botão abaixo para começar");
    EXPECT_EQ(textsFor(2).startPrompt, "Haz clic en el botón de abajo para empezar");
    EXPECT_EQ(textsFor(3).startPrompt, "Click the button below to start");
    EXPECT_EQ(textsFor(4).startPrompt, "Fare clic sul pulsante qui sotto per iniziare");
    EXPECT_EQ(textsPt().misterios[0][0], "No primeiro mistério gozoso contemplamos a Anunciação do Anjo a Nossa Senhora.");
    EXPECT_EQ(textsPt().ladainha[0], "LADAINHA DE NOSSA SENHORA");
    EXPECT_TRUE(startsWith(textsPt().aveMaria, "Ave Maria, cheia de graça, o Senhor é convosco"));
    EXPECT_TRUE(startsWith(textsEs().aveMaria, "Dios te salve, María"));
    EXPECT_TRUE(startsWith(textsEn().aveMaria, "Hail Mary, full of grace"));
    EXPECT_TRUE(startsWith(textsIt().aveMaria, "Ave, o Maria, piena di grazia"));
}

// The Portuguese Crown decides the beads of every language: among entries 4
// to 63, three times one "Pai Nosso" entry then four "Ave Maria" entries, and
// no other entry may hold either phrase.
TEST(PortugueseTexts, CrownGivesTheBeadPattern) {
    const auto& crown = textsPt().coroinha;
    std::string pattern;
    for (std::size_t i = 0; i < crown.size(); ++i) {
        const bool pai = contains(crown[i], "Pai Nosso");
        const bool ave = contains(crown[i], "Ave Maria");
        // An entry holding both phrases would add two letters to the pattern for a single step.
        EXPECT_FALSE(pai && ave) << "entry " << i + 1;
        if (i < 3) {
            EXPECT_FALSE(pai || ave) << "opening entry " << i + 1 << " would be taken for a bead";
            continue;
        }
        if (pai) pattern += 'P';
        if (ave) pattern += 'A';
    }
    // Three groups of five make the 15 beads that CrownLightsFifteenBeadsLikePortuguese expects,
    // with P on the large beads 1, 6 and 11. Rewording a Portuguese entry so that it gains or
    // loses either phrase breaks this pattern.
    EXPECT_EQ(pattern, "PAAAAPAAAAPAAAA");
}

// The numbers lie on both sides of 1 to 4. Comparing addresses shows that the fallback is the
// Portuguese table itself and not a copy.
TEST(LanguageIndex, OutOfRangeReadsAsPortuguese) {
    for (int bad : {0, -1, 5, 99}) {
        EXPECT_EQ(validLanguage(bad), 1);
        EXPECT_EQ(&textsFor(bad), &textsPt());
        EXPECT_EQ(&misterioTable(bad), &misterioTable(1));
    }
}

}  // namespace
}  // namespace terco::content
