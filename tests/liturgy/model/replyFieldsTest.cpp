/*
 * Pins the small text helpers that prepare a liturgy reply for the panel: splitting a reference,
 * cutting a text to a limit, choosing a candle and naming the extra buttons. Each helper is called
 * directly on literals, with no panel or request involved, so a failure here points at the text
 * rules themselves.
 */
#include <gtest/gtest.h>

#include "liturgy/replyFields.hpp"

namespace terco {
namespace {

TEST(splitReference, TheLeadingBookAbbreviationWhateverItsCase) {
    struct Case {
        const char* referencia;
        const char* livro;
        const char* versiculos;
    };
    // The book keeps its inner space and its case: "1 Cor 11, 23-26" gives "1 Cor" and "11,
    // 23-26". The space before the verses may be missing, as in "Lc1,26". A leading digit belongs
    // to the book when letters follow it, so "7, 10-14" stays whole as verses.
    const Case cases[] = {
        {"Gn 1, 1-2, 2 (Forma Longa)", "Gn", "1, 1-2, 2 (Forma Longa)"},
        {"Sl 103", "Sl", "103"},
        {"Ex 15, 1-6. 17-18", "Ex", "15, 1-6. 17-18"},
        {"1Cor 11, 23-26", "1Cor", "11, 23-26"},
        {"1 Cor 11, 23-26", "1 Cor", "11, 23-26"},
        {"Is 7,10-14", "Is", "7,10-14"},
        {"IS 7,10-14", "IS", "7,10-14"},
        {"Êx 14, 15-15, 1", "Êx", "14, 15-15, 1"},
        {"Sl 88(89)", "Sl", "88(89)"},
        {"Lc1,26", "Lc", "1,26"},
        {"  Jo 3,16  ", "Jo", "3,16"},
        {"Ap", "Ap", ""},
        {"7, 10-14", "", "7, 10-14"},  // no book
        {"(Forma Breve)", "", "(Forma Breve)"},
        {"", "", ""},
    };
    for (const Case& c : cases) {
        const reference split = splitReference(c.referencia);
        EXPECT_EQ(split.livro, c.livro) << c.referencia;
        EXPECT_EQ(split.versiculos, c.versiculos) << c.referencia;
    }
}

TEST(bounded, AFieldCutAtACharacterWithAMark) {
    EXPECT_EQ(bounded("Natal do Senhor", 15), "Natal do Senhor");
    // The limit covers the text that is kept and the ellipsis comes on top of it: 14 of the 15
    // letters, then the mark.
    EXPECT_EQ(bounded("Natal do Senhor", 14), "Natal do Senho…");
    // In UTF-8 the ã takes bytes 5 and 6, so a cut at 5 would split it; the cut moves back to 4.
    EXPECT_EQ(bounded("Paixão", 5), "Paix…") << "never half a character";
}

TEST(candleKey, TrimmedSmallLettersOrThePlainCandle) {
    // The whole trimmed text has to match: "Verde claro" begins with a known colour and still gets
    // the plain candle.
    const std::pair<const char*, const char*> cases[] = {
        {"Verde", "verde"},       {" Verde \n", "verde"}, {"VERDE", "verde"},    {"Branco", "branco"},
        {"Vermelho", "vermelho"}, {"Roxo", "roxo"},       {"Rosa", "rosa"},      {"Preto", "preto"},
        {"azul", "default"},      {"", "default"},        {"Verde claro", "default"},
    };
    for (const auto& [cor, key] : cases) EXPECT_EQ(candleKey(cor), key) << cor;
}

TEST(extraButtons, IconKindLabelAndCaption) {
    EXPECT_EQ(extraIconKind("Leitura do Livro do Êxodo"), "leitura");
    EXPECT_EQ(extraIconKind("LEITURA DO PROFETA ISAÍAS"), "leitura");
    EXPECT_EQ(extraIconKind("Epístola aos Romanos"), "epistola");
    EXPECT_EQ(extraIconKind("Epistola aos Romanos"), "epistola");
    EXPECT_EQ(extraIconKind("Salmo Responsorial"), "outros");
    EXPECT_EQ(extraIconKind(""), "outros");

    // An empty label means no ordinal from the third to the ninth and no epistle was found;
    // "Primeira Leitura" is among those.
    const std::pair<const char*, const char*> labels[] = {
        {"Terceira Leitura", "3ª"}, {"quarta leitura", "4ª"},  {"QUINTA LEITURA", "5ª"}, {"Sexta Leitura", "6ª"},
        {"Sétima Leitura", "7ª"},   {"Oitava Leitura", "8ª"},  {"Nona Leitura", "9ª"},   {"Primeira Leitura", ""},
        {"Leitura", ""},            {"Epístola", "Ep."},       {"Epistola", "Ep."},      {"Salmo", ""},
        {"", ""},
    };
    for (const auto& [tipo, label] : labels) EXPECT_EQ(extraLabel(tipo), label) << tipo;

    EXPECT_EQ(firstWord("Salmo Responsorial Ex 15"), "Salmo");
    EXPECT_EQ(firstWord("  \tEpístola aos Romanos"), "Epístola");
    EXPECT_EQ(firstWord(""), "");
}

}  // namespace
}  // namespace terco
