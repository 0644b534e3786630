/*
 * Checks the Portuguese Bible readings of the twenty mysteries. Each mystery has two records, a
 * passage and an excerpt, whose book, chapter and verses are compared with a table of expected
 * references. The text of each record is then read line by line to see that its verse numbers run
 * without a gap from the first verse to the last. Other languages and indices outside 1 to 20 must
 * give no readings.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "content/scripture.hpp"

namespace terco::content {
namespace {

struct Reference {
    std::string livro;
    int capitulo;
    int verFrom;
    // Text rather than a number because it may name the next chapter: "19,3" means chapter 19,
    // verse 3. Empty for a reference to a single verse.
    std::optional<std::string> verTo;
};

struct MysteryReferences {
    int index;
    Reference passagem;
    Reference excerto;
};

const std::vector<MysteryReferences> references = {
    {1, {"Lc", 1, 26, "38"}, {"Lc", 1, 35, std::nullopt}},
    {2, {"Lc", 1, 39, "56"}, {"Lc", 1, 41, std::nullopt}},
    {3, {"Lc", 2, 1, "7"}, {"Lc", 2, 6, "7"}},
    {4, {"Lc", 2, 22, "40"}, {"Lc", 2, 22, std::nullopt}},
    {5, {"Lc", 2, 41, "52"}, {"Lc", 2, 46, "47"}},
    {6, {"Lc", 22, 39, "45"}, {"Lc", 22, 44, std::nullopt}},
    {7, {"Jo", 18, 37, "19,3"}, {"Jo", 19, 1, std::nullopt}},
    {8, {"Mt", 27, 27, "31"}, {"Mt", 27, 29, std::nullopt}},
    {9, {"Jo", 19, 17, "22"}, {"Jo", 19, 17, std::nullopt}},
    {10, {"Mc", 15, 23, "27"}, {"Mc", 15, 24, std::nullopt}},
    {11, {"Mc", 16, 1, "8"}, {"Mc", 16, 6, std::nullopt}},
    {12, {"Mc", 16, 15, "20"}, {"Mc", 16, 19, std::nullopt}},
    {13, {"At", 2, 1, "4"}, {"At", 2, 4, std::nullopt}},
    {14, {"Cl", 3, 1, "4"}, {"Cl", 3, 3, std::nullopt}},
    {15, {"Ap", 11, 19, "12,1"}, {"Ap", 12, 1, std::nullopt}},
    {16, {"Mt", 3, 13, "17"}, {"Mt", 3, 16, std::nullopt}},
    {17, {"Jo", 2, 1, "12"}, {"Jo", 2, 2, std::nullopt}},
    {18, {"Mc", 1, 14, "15"}, {"Mc", 1, 15, std::nullopt}},
    {19, {"Mt", 17, 1, "8"}, {"Mt", 17, 2, std::nullopt}},
    {20, {"Lc", 22, 14, "20"}, {"Lc", 22, 19, "20"}},
};

// A final newline adds no empty line, and an empty text gives no lines at all.
std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// One line per verse, numbered from verFrom up to the last verse of the
// reference; a passage crossing into the next chapter opens with a chapter
// line and has another before the next chapter's verse 1.
void expectVerseLines(const LeituraMisterio& r, const std::string& what) {
    const std::vector<std::string> lines = linesOf(r.texto);
    // On failure this leaves only the helper; the caller goes on with the next record.
    ASSERT_FALSE(lines.empty()) << what;
    const std::size_t comma = r.verTo ? r.verTo->find(',') : std::string::npos;
    const bool crosses = comma != std::string::npos;
    // For "19,3" the part after the comma gives 3, for "38" the whole text gives 38, and without
    // verTo the first verse is also the last.
    const int lastVerse = !r.verTo ? r.verFrom : std::stoi(crosses ? r.verTo->substr(comma + 1) : *r.verTo);
    const std::string nextChapterLine = r.livro + " " + std::to_string(r.capitulo + 1);

    std::size_t i = 0;
    if (crosses) {
        EXPECT_EQ(lines[0], r.livro + " " + std::to_string(r.capitulo)) << what;
        i = 1;
    }
    bool inNextChapter = false;
    int verse = r.verFrom;
    for (; i < lines.size(); ++i) {
        // Accepted only once, so a second chapter line is checked as a verse and fails.
        if (crosses && !inNextChapter && lines[i] == nextChapterLine) {
            inNextChapter = true;
            verse = 1;
            continue;
        }
        // The space keeps verse 2 from matching a line that starts with "20 ".
        const std::string label = std::to_string(verse) + " ";
        // rfind with position 0 can match only at the start of the line, so this is a prefix test.
        EXPECT_EQ(lines[i].rfind(label, 0), 0u) << what << " line " << i + 1 << ": " << lines[i];
        // Requires more than 10 characters after the label, so a number with little or no text
        // fails.
        EXPECT_GT(lines[i].size(), label.size() + 10) << what << " line " << i + 1 << " is too short";
        ++verse;
    }
    EXPECT_EQ(inNextChapter, crosses) << what;
    // verse is one past the last line read. For Jo 18,37 to 19,3 it restarts at 1, reaches 4 after
    // three verses, and 4 - 1 is the expected 3.
    EXPECT_EQ(verse - 1, lastVerse) << what << " ends on the wrong verse";
}

TEST(ScripturePt, ReferencesOfEveryMystery) {
    for (const MysteryReferences& ref : references) {
        const PassagensMisterio* p = passagensFor(1, ref.index);
        ASSERT_NE(p, nullptr) << "mystery " << ref.index;
        // Same order as the records: the passage first, then the excerpt.
        const Reference* wanted[2] = {&ref.passagem, &ref.excerto};
        for (int k = 0; k < 2; ++k) {
            const LeituraMisterio& r = (*p)[k];
            const std::string what = "mystery " + std::to_string(ref.index) + " record " + std::to_string(k + 1);
            EXPECT_EQ(r.livro, wanted[k]->livro) << what;
            EXPECT_EQ(r.capitulo, wanted[k]->capitulo) << what;
            EXPECT_EQ(r.verFrom, wanted[k]->verFrom) << what;
            EXPECT_EQ(r.verTo, wanted[k]->verTo) << what;
            expectVerseLines(r, what);
        }
    }
}

TEST(ScripturePt, OtherLanguagesAndBadIndicesHaveNone) {
    for (int language : {2, 3, 4}) EXPECT_EQ(passagensFor(language, 1), nullptr);
    for (int index : {0, 21, -3}) EXPECT_EQ(passagensFor(1, index), nullptr);
}

}  // namespace
}  // namespace terco::content
