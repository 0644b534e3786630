#include <gtest/gtest.h>

#include "liturgy/formatBibleText.hpp"

namespace terco {
namespace {

TEST(formatBibleText, EachInlineVerseNumberStartsALine) {
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},
        {"disse:5Jesus disse", "disse:\n5 Jesus disse"},
        {"Naqueles dias, 1Deus pôs Abraão à prova", "Naqueles dias, \n1 Deus pôs Abraão à prova"},
        {"Naquele tempo 27 E", "Naquele tempo \n27 E"},  // already spaced: the line break still comes
        {"tempo 27\n\tE", "tempo \n27 E"},              // any white space between becomes one space
        {"a. 9aChegados ao lugar", "a. \n9a Chegados ao lugar"},  // a verse's part letter stays with its number
        {"muito bom. 31aDeus viu", "muito bom. \n31a Deus viu"},
        {"terra. 2, 1E assim foram", "terra. 2, \n1 E assim foram"},  // "2," meets no letter
        {"1Naquele tempo", "1 Naquele tempo"},  // a number that starts the text is a verse too
        {"12Jesus disse", "12 Jesus disse"},    // however many digits
        {"x\n12Jesus", "x\n12 Jesus"},          // and so is one that starts a line
        {"Naqueles dias, 15o Senhor", "Naqueles dias, \n15 o Senhor"},  // a small word glued on
        {"disse: 68\"Bendito", "disse: \n68 \"Bendito"},           // a quotation glued on
        {"ano 2026.", "ano 2026."},            // no letter after the number
        {"ano 2026Cristo", "ano 2026Cristo"},  // four digits are no verse
        {"os 40 dias", "os 40 dias"},          // a count before a small word
        {"ó 5Érica", "ó \n5 Érica"},           // an accented capital is a letter
        {"ó5Jesus", "ó\n5 Jesus"},             // after a two-byte character
        {"3ª feira", "3ª feira"},              // an ordinal sign is no letter
    };
    for (const auto& [text, formatted] : cases) EXPECT_EQ(formatBibleText(text), formatted) << text;
}

TEST(readingLines, NumbersRedOverTheIndentRefrainBoldBlankLinesGone) {
    struct Expected {
        const char* number;
        const char* text;
        lineStyle style;
    };
    struct Case {
        const char* formatted;
        std::vector<Expected> lines;
    };
    const Case cases[] = {
        {"12 Jesus disse", {{"12 ", "    Jesus disse", lineStyle::normal}}},
        {"5 Jesus", {{"5 ", "   Jesus", lineStyle::normal}}},
        {"Naquele tempo, disse", {{"", "Naquele tempo, disse", lineStyle::normal}}},
        {"Refrão: Enviai o vosso Espírito\n1 Bendize", {{"", "Refrão: Enviai o vosso Espírito", lineStyle::refrain},
                                                          {"1 ", "   Bendize", lineStyle::normal}}},
        {"a\n\n\nb\n", {{"", "a", lineStyle::normal}, {"", "b", lineStyle::normal}}},
        {"a\r\n  \r\nb", {{"", "a", lineStyle::normal}, {"", "b", lineStyle::normal}}},
        {"12", {{"", "12", lineStyle::normal}}},  // a lone number is drawn whole
        {"12Jesus", {{"", "12Jesus", lineStyle::normal}}},
        {"9a Chegados", {{"9a ", "    Chegados", lineStyle::normal}}},
        {"2, 1", {{"", "2, 1", lineStyle::normal}}},
        {"", {}},
    };
    for (const Case& c : cases) {
        const std::vector<readingLine> lines = readingLines(c.formatted);
        ASSERT_EQ(lines.size(), c.lines.size()) << c.formatted;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            EXPECT_EQ(lines[i].number, c.lines[i].number) << c.formatted << " line " << i;
            EXPECT_EQ(lines[i].text, c.lines[i].text) << c.formatted << " line " << i;
            EXPECT_EQ(lines[i].style, c.lines[i].style) << c.formatted << " line " << i;
        }
    }
}

TEST(readingLines, AFormattedReadingReadsVerseByVerse) {
    const std::vector<readingLine> lines =
        readingLines(formatBibleText("Naquele tempo, 67Zacarias profetizou: 68\"Bendito seja o Senhor, 69e fez surgir"));
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0].text, "Naquele tempo, ");
    EXPECT_EQ(lines[1].number, "67 ");
    EXPECT_EQ(lines[1].text, "    Zacarias profetizou: ");
    EXPECT_EQ(lines[2].number, "68 ");
    EXPECT_EQ(lines[2].text, "    \"Bendito seja o Senhor, ");
    EXPECT_EQ(lines[3].number, "69 ");
}

}  // namespace
}  // namespace terco
