/*
 * Checks the step list that buildRosario returns for every mix of language, ejaculations and
 * litany. The fixture turns the case under test into options and into the counts the expected
 * positions are computed from. The list is an opening block of 11 steps, five decades of 14, the
 * litany if on, and three closing prayers; ejaculations add three steps after each of the first
 * six blocks. Positions are counted from 1 as on screen, so position p is s[p - 1]. A last test
 * pins some Portuguese narration paths literally.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/chapletSequence.hpp"
#include "content/languageTable.hpp"
#include "content/misterioTable.hpp"

namespace terco::content {
namespace {

struct RosarioCase {
    int language;
    bool jaculatorias;
    bool ladainha;
};

// GoogleTest needs a distinct name for each case of a suite; the language number and the two
// suffixes give one, such as lang2_jac or lang3_jac_lad.
std::string describe(const testing::TestParamInfo<RosarioCase>& info) {
    return "lang" + std::to_string(info.param.language) + (info.param.jaculatorias ? "_jac" : "") +
           (info.param.ladainha ? "_lad" : "");
}

// Four languages times two switches twice gives 16 cases.
std::vector<RosarioCase> everyCombination() {
    std::vector<RosarioCase> cases;
    for (int language = 1; language <= 4; ++language)
        for (bool jaculatorias : {false, true})
            for (bool ladainha : {false, true}) cases.push_back({language, jaculatorias, ladainha});
    return cases;
}

class RosarioSequence : public testing::TestWithParam<RosarioCase> {
protected:
    // dia picks the mystery set, from 2 to 5. Most tests keep the default, since only the
    // announcements depend on it.
    SequenceOptions options(int dia = 2) const {
        SequenceOptions o;
        o.language = GetParam().language;
        o.dia = dia;
        o.jaculatorias = GetParam().jaculatorias;
        o.ladainha = GetParam().ladainha;
        return o;
    }
    const LanguageTexts& texts() const { return textsFor(GetParam().language); }
    // Gives 0 when the litany is off, so sums of positions need no branch for it.
    int litanyLines() const { return GetParam().ladainha ? countLadainha(GetParam().language) : 0; }
    // Ejaculations per block, not in the whole list: six blocks make 18.
    int extra() const { return GetParam().jaculatorias ? 3 : 0; }
    // Position of the k-th O my Jesus (0 the opening block's, 1..5 the decades').
    int meuJesusAt(int k) const { return 11 + 14 * k + extra() * k; }
};

TEST_P(RosarioSequence, HasTheLengthOfItsOptions) {
    // 11 + 5 * 14 + 3 = 84, and 6 * 3 ejaculations more make 102.
    const int base = GetParam().jaculatorias ? 102 : 84;
    EXPECT_EQ(static_cast<int>(buildRosario(options()).size()), base + litanyLines());
}

TEST_P(RosarioSequence, OpeningBlockInOrder) {
    const Sequence s = buildRosario(options());
    const LanguageTexts& t = texts();
    EXPECT_EQ(s[0].text, t.startPrompt);
    EXPECT_FALSE(s[0].audio);
    EXPECT_EQ(s[1].text, t.sinalDaCruz);
    EXPECT_EQ(s[2].text, t.vindeEspiritoSanto);
    EXPECT_EQ(s[3].text, t.oferecimento);
    EXPECT_EQ(s[4].text, t.credo);
    EXPECT_EQ(s[5].text, t.paiNosso);
    for (int k = 1; k <= 3; ++k) EXPECT_EQ(s[5 + k].text, std::to_string(k) + ". " + t.aveMaria);
    EXPECT_TRUE(s[9].isGloria);
    EXPECT_EQ(s[10].text, t.meuJesus);
    // No step up to the first O my Jesus belongs to a mystery; the ejaculations after it, when on,
    // already do.
    for (int p = 0; p < 11; ++p) EXPECT_FALSE(s[p].misterio) << "position " << p + 1;
}

TEST_P(RosarioSequence, OMyJesusClosesEveryBlockAndEjaculationsFollow) {
    const Sequence s = buildRosario(options());
    const LanguageTexts& t = texts();
    for (int k = 0; k <= 5; ++k) {
        // Counted from 1. For k = 2 it is 11 + 28 = 39, or 45 with ejaculations, because two
        // groups of three then stand before it.
        const int at = meuJesusAt(k);
        EXPECT_EQ(s[at - 1].text, t.meuJesus) << "block " << k;
        for (int i = 1; i <= extra(); ++i) {
            const PrayerStep& step = s[at - 1 + i];
            // The texts form one run of 18, three for each block: block 2 uses entries 6 to 8.
            EXPECT_EQ(step.text, t.jaculatorias[3 * k + i - 1]) << "block " << k << " ejaculation " << i;
            // The opening block has no mystery of its own, so its ejaculations are counted under
            // mystery 1.
            EXPECT_EQ(step.misterio, k == 0 ? 1 : k);
            EXPECT_EQ(step.tpConta, 0);
        }
    }
    // The last decade ends at 81, or 99 with ejaculations.
    EXPECT_EQ(meuJesusAt(5) + extra(), GetParam().jaculatorias ? 99 : 81);
}

TEST_P(RosarioSequence, DecadesCarryTheirMysteryAndBeads) {
    const Sequence s = buildRosario(options(5));
    const MisterioSet& set = misterioTable(GetParam().language).slot(5);
    for (int m = 1; m <= 5; ++m) {
        // start is the announcement's position counted from 1, so s[start - 1] is the
        // announcement, s[start] the Our Father, s[start + 1] to s[start + 10] the Hail Marys and
        // s[start + 11] the Glory Be. The second decade starts at 26, or at 32 with ejaculations.
        const int start = GetParam().jaculatorias ? 15 + 17 * (m - 1) : 12 + 14 * (m - 1);
        const PrayerStep& anuncio = s[start - 1];
        EXPECT_TRUE(anuncio.stMisterio) << "decade " << m;
        EXPECT_EQ(anuncio.text, set.entries[m - 1].text);
        EXPECT_EQ(anuncio.misterio, m);
        const PrayerStep& paiNosso = s[start];
        EXPECT_TRUE(paiNosso.isNode);
        EXPECT_EQ(paiNosso.tpConta, 1);
        // The opening block uses beads 1 to 4 and each decade 11 more: the second decade has its
        // Our Father on bead 16 and its Hail Marys on 17 to 26, and the fifth ends on 59.
        EXPECT_EQ(paiNosso.indexConta, 5 + 11 * (m - 1));
        for (int k = 1; k <= 10; ++k) {
            const PrayerStep& ave = s[start + k];
            EXPECT_EQ(ave.text, std::to_string(k) + ". " + texts().aveMaria);
            EXPECT_EQ(ave.indexConta, 5 + 11 * (m - 1) + k);
            EXPECT_EQ(ave.tpConta, 2);
            EXPECT_EQ(ave.misterio, m);
        }
        EXPECT_TRUE(s[start + 11].isGloria);
        EXPECT_EQ(s[start + 11].misterio, m);
    }
}

TEST_P(RosarioSequence, BeadsRunOneToFiftyNineThenTheMedal) {
    const Sequence s = buildRosario(options());
    std::vector<int> beads;
    for (const PrayerStep& step : s) {
        // isNode must be set exactly on the steps with a bead, except for bead 60, which has a
        // number but is not a node.
        EXPECT_EQ(step.isNode, step.indexConta.has_value() && *step.indexConta != 60) << step.text;
        if (step.indexConta) beads.push_back(*step.indexConta);
    }
    // Stops the test on a wrong count, before the loop reads beads by index.
    ASSERT_EQ(beads.size(), 60u);
    for (int i = 0; i < 60; ++i) EXPECT_EQ(beads[i], i + 1);
    const PrayerStep& salve = s[s.size() - 2];
    EXPECT_EQ(salve.text, texts().salveRainha);
    EXPECT_EQ(salve.tpConta, 3);
}

// The flag is optional and an unset one counts as false. Comparing the whole vector catches a
// missing flag, a misplaced one and a second one alike.
TEST_P(RosarioSequence, OnlyTheEndOfTheLastDecadePassesToTheNextSet) {
    const Sequence s = buildRosario(options());
    std::vector<int> ends;
    for (int p = 1; p <= static_cast<int>(s.size()); ++p)
        if (s[p - 1].stFimBlocoAveMaria.value_or(false)) ends.push_back(p);
    EXPECT_EQ(ends, std::vector<int>{GetParam().jaculatorias ? 99 : 81});
}

TEST_P(RosarioSequence, LitanyLinesThenClosingPrayers) {
    const Sequence s = buildRosario(options());
    // The step right after the fifth decade. With no litany lines the closing prayers begin here.
    const int first = GetParam().jaculatorias ? 100 : 82;
    const int lines = litanyLines();
    for (int i = 0; i < lines; ++i) {
        const PrayerStep& step = s[first - 1 + i];
        EXPECT_TRUE(step.isLadainha);
        EXPECT_EQ(step.posLadainha, i + 1);
        EXPECT_FALSE(step.misterio);
    }
    // Without the litany this position holds the first closing prayer, so the text is compared
    // only when there are lines.
    if (lines > 0) { EXPECT_EQ(s[first - 1].text, texts().ladainha[0]); }
    // Position of the first closing prayer, counted from 1; the last of the three is at closing +
    // 2, which must also be the list's length. With both options off these are 82 and 84.
    const int closing = first + lines;
    EXPECT_EQ(s[closing - 1].text, texts().agradecimento);
    EXPECT_EQ(s[closing].text, texts().salveRainha);
    EXPECT_EQ(s[closing + 1].text, texts().emNomeDoPai);
    EXPECT_EQ(static_cast<int>(s.size()), closing + 2);
    for (int p = first; p <= closing + 2; ++p) EXPECT_FALSE(s[p - 1].misterio) << "position " << p;
}

TEST_P(RosarioSequence, EveryStepButTheStartPromptIsNarratedInTheLanguageOfTheList) {
    const int language = GetParam().language;
    // Indexed by language, from 1 to 4; entry 0 is only a filler. Portuguese has no folder of its
    // own.
    const char* folders[] = {"", "", "es/", "en/", "it/"};
    const Sequence s = buildRosario(options());
    EXPECT_FALSE(s[0].audio);
    for (std::size_t p = 1; p < s.size(); ++p) {
        ASSERT_TRUE(s[p].audio) << "position " << p + 1;
        const std::string own = "assets/audio/" + std::string(folders[language]);
        EXPECT_EQ(s[p].audio->rfind(own, 0), 0u) << *s[p].audio;
        // For Portuguese the expected prefix is just the common folder, which the other languages'
        // paths share, so their folders have to be ruled out separately.
        if (language != 1) continue;
        for (const char* other : {"es/", "en/", "it/"})
            EXPECT_EQ(s[p].audio->find(other), std::string::npos) << *s[p].audio;
    }
}

// Positions, beads and mystery numbers must be the same for every set, so that a place in the list
// means the same step whichever set is prayed.
TEST_P(RosarioSequence, LayoutDoesNotDependOnTheMysterySet) {
    const Sequence joyful = buildRosario(options(2));
    for (int dia = 3; dia <= 5; ++dia) {
        const Sequence other = buildRosario(options(dia));
        ASSERT_EQ(other.size(), joyful.size());
        for (std::size_t p = 0; p < joyful.size(); ++p) {
            EXPECT_EQ(other[p].stMisterio, joyful[p].stMisterio);
            EXPECT_EQ(other[p].indexConta, joyful[p].indexConta);
            EXPECT_EQ(other[p].misterio, joyful[p].misterio);
            // Works both ways: an announcement must differ from the first set's, and every other
            // step must have the same text.
            EXPECT_EQ(other[p].text == joyful[p].text, !joyful[p].stMisterio) << "position " << p + 1;
        }
    }
}

// Runs each TEST_P above once for every combination.
INSTANTIATE_TEST_SUITE_P(EveryLanguageAndOption, RosarioSequence, testing::ValuesIn(everyCombination()),
                         describe);

// language is left at its default, which has to be Portuguese for these paths to hold. The indices
// count from 0: s[14] is step 15, the first announcement, and s[98] is step 99, the last of the 18
// ejaculations. For dia 3 the set number in the path is 2. The closing prayers are reached from
// the end, so the litany's length does not matter.
TEST(RosarioNarration, PortuguesePathsFollowTheTables) {
    SequenceOptions o;
    o.dia = 3;
    o.jaculatorias = true;
    o.ladainha = true;
    const Sequence s = buildRosario(o);
    EXPECT_EQ(s[1].audio, "assets/audio/pelo_sinal.mp3");
    EXPECT_EQ(s[5].audio, "assets/audio/pai_nosso.mp3");
    EXPECT_EQ(s[11].audio, "assets/audio/jaculatoria_01.mp3");
    EXPECT_EQ(s[14].audio, "assets/audio/misterio_2_1.mp3");
    EXPECT_EQ(s[98].audio, "assets/audio/jaculatoria_18.mp3");
    EXPECT_EQ(s[99].audio, "assets/audio/ladainha_1.mp3");
    EXPECT_EQ(s[s.size() - 1].audio, "assets/audio/em_nome_do_pai.mp3");
    EXPECT_EQ(s[s.size() - 2].audio, "assets/audio/salve_rainha.mp3");
    EXPECT_EQ(s[s.size() - 3].audio, "assets/audio/agradecimentos.mp3");
}

}  // namespace
}  // namespace terco::content
