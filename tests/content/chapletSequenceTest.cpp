/*
 * Builds whole chaplets and checks the resulting step lists: length, text, beads and recordings. A
 * test turns a language number into options with inLanguage, passes them to a builder, and reads
 * the steps directly or through beadSteps, which reduces them to pairs of position and bead.
 * Positions count from 1 while the sequence is indexed from 0, so position p is s[p - 1]. The
 * parameterised tests assert the size first, because their fixed indexes would read past the end
 * of a shorter list.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/chapletSequence.hpp"
#include "content/languageTable.hpp"
#include "content/stepMaker.hpp"

namespace terco::content {
namespace {

SequenceOptions inLanguage(int language) {
    SequenceOptions o;
    o.language = language;
    return o;
}

// The position (1-based) of each bead step, in list order, with its bead.
std::vector<std::pair<int, int>> beadSteps(const Sequence& s) {
    std::vector<std::pair<int, int>> beads;
    // A bead step without a bead number becomes -1, which matches no expected bead and so fails
    // the comparison.
    for (int p = 1; p <= static_cast<int>(s.size()); ++p)
        if (s[p - 1].isNode) beads.push_back({p, s[p - 1].indexConta.value_or(-1)});
    return beads;
}

class ChapletSequence : public testing::TestWithParam<int> {};

// Position 1 is the prompt and 2 the sign of the cross; positions 3 to 60 sit on beads 2 to 59,
// and 61 to 64 close the chaplet. A decade is one Eternal Father and ten numbered prayers, 11
// steps, which leads from the Eternal Father at 6 to the one at 17.
TEST_P(ChapletSequence, MercyOpensOnBeadTwoAndClosesWithoutBeads) {
    const LanguageTexts& t = textsFor(GetParam());
    const Sequence s = buildMisericordia(inLanguage(GetParam()));
    ASSERT_EQ(s.size(), 64u);
    EXPECT_EQ(s[0].text, t.startPrompt);
    EXPECT_EQ(s[1].text, t.emNomeDoPai);
    EXPECT_FALSE(s[1].isNode);
    struct Expected { int position; std::string text; int bead; int kind; };
    const std::vector<Expected> table = {
        {3, t.paiNosso, 2, 1},
        {4, t.aveMaria, 3, 2},
        {5, t.credo, 4, 2},
        {6, t.eternoPai, 5, 1},
        {7, "1. " + t.pelaSuaDolorosa, 6, 2},
        {16, "10. " + t.pelaSuaDolorosa, 15, 2},
        {17, t.eternoPai, 16, 2},
        {50, t.eternoPai, 49, 2},
        {60, "10. " + t.pelaSuaDolorosa, 59, 2},
    };
    for (const Expected& e : table) {
        const PrayerStep& step = s[e.position - 1];
        EXPECT_EQ(step.text, e.text) << "position " << e.position;
        EXPECT_TRUE(step.isNode) << "position " << e.position;
        EXPECT_EQ(step.indexConta, e.bead) << "position " << e.position;
        EXPECT_EQ(step.tpConta, e.kind) << "position " << e.position;
    }
    // Holy God is prayed three times on its one step, and says so.
    const char* threeTimes[] = {"(3 vezes)", "(3 veces)", "(3 times)", "(3 volte)"};
    // Languages 1 to 4 read indexes 0 to 3, so the phrases must stay in the order Portuguese,
    // Spanish, English, Italian.
    const std::string holyGod = t.deusSanto + "\n" + threeTimes[GetParam() - 1];
    const std::vector<std::string> closing = {holyGod, t.sangueAgua, t.jesusEuConfio, t.emNomeDoPai};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(s[60 + i].text, closing[i]);
        EXPECT_FALSE(s[60 + i].isNode);
        EXPECT_EQ(s[60 + i].tpConta, 0);
    }
    // Every decade prayer sits on the bead one below its position.
    for (const auto& [position, bead] : beadSteps(s))
        if (position >= 7) { EXPECT_EQ(bead, position - 1); }
    EXPECT_EQ(beadSteps(s).size(), 58u);  // beads 2 to 59
}

// A decade is ten beads of four invocations, with the bead on the first of the four, then the
// fifth invocation on a bead of its own: 10 * 4 + 1 = 41 steps and 11 beads. Five decades fill
// positions 3 to 207 with 205 steps and 55 beads; the prompt, the creed and two closing prayers
// make 209.
TEST_P(ChapletSequence, LiberationDecadesOfFourInvocations) {
    const LanguageTexts& t = textsFor(GetParam());
    const Sequence s = buildLibertacao(inLanguage(GetParam()));
    ASSERT_EQ(s.size(), 209u);
    EXPECT_EQ(s[1].text, t.credo);
    struct Expected { int position; int invocation; int bead; };  // bead 0: none
    const std::vector<Expected> table = {
        {3, 1, 1}, {4, 2, 0}, {5, 3, 0}, {6, 4, 0}, {7, 1, 2},
        {39, 1, 10}, {43, 5, 11}, {44, 1, 12}, {207, 5, 55},
    };
    for (const Expected& e : table) {
        const PrayerStep& step = s[e.position - 1];
        EXPECT_EQ(step.text, t.libertacao[e.invocation - 1]) << "position " << e.position;
        EXPECT_EQ(step.isNode, e.bead > 0) << "position " << e.position;
        if (e.bead > 0) { EXPECT_EQ(step.indexConta, e.bead) << "position " << e.position; }
        EXPECT_EQ(step.tpConta, e.bead > 0 ? 2 : 0) << "position " << e.position;
    }
    EXPECT_EQ(s[207].text, t.salveRainha);
    EXPECT_EQ(s[208].text, t.emNomeDoPai);
    const auto beads = beadSteps(s);
    ASSERT_EQ(beads.size(), 55u);
    for (int i = 0; i < 55; ++i) EXPECT_EQ(beads[i].second, i + 1);
}

TEST_P(ChapletSequence, CrownLightsFifteenBeadsLikePortuguese) {
    const Sequence s = buildCoroinha(inLanguage(GetParam()));
    ASSERT_EQ(s.size(), 64u);
    EXPECT_EQ(s[0].text, textsFor(GetParam()).startPrompt);
    // Each group's Hail Marys are numbered 1 to 4, as the rosary's are.
    int aveMaria = 0;
    // The prompt takes index 0, so s[entry] pairs with coroinha[entry - 1].
    for (int entry = 1; entry <= 63; ++entry) {
        const std::string& table = textsFor(GetParam()).coroinha[entry - 1];
        // A large bead, kind 1, opens a new group, so the count restarts before its small beads
        // are numbered.
        if (s[entry].tpConta == 1) aveMaria = 0;
        const bool small = s[entry].tpConta == 2;
        if (small) ++aveMaria;
        EXPECT_EQ(s[entry].text, small ? numbered(aveMaria, table) : table) << "entry " << entry;
    }
    const auto beads = beadSteps(s);
    ASSERT_EQ(beads.size(), 15u);
    // Beads come in groups of five, so i = 0, 5 and 10, that is beads 1, 6 and 11, are the large
    // ones.
    for (int i = 0; i < 15; ++i) {
        const PrayerStep& step = s[beads[i].first - 1];
        EXPECT_EQ(step.indexConta, i + 1);
        EXPECT_EQ(step.tpConta, i % 5 == 0 ? 1 : 2) << "bead " << i + 1;
    }
    EXPECT_EQ(beads, beadSteps(buildCoroinha(inLanguage(1))));
    for (int p = 1; p <= 4; ++p) EXPECT_FALSE(s[p - 1].isNode);
    // Here a step without a bead has no kind at all, whereas the Mercy and Liberation tests expect
    // a stored 0.
    for (const PrayerStep& step : s)
        if (!step.isNode) { EXPECT_FALSE(step.tpConta.has_value()) << step.text; }
}

TEST_P(ChapletSequence, OtherChapletsIgnoreRosaryOptionsAndFields) {
    for (int tipo : {2, 3, 4}) {
        SequenceOptions plain = inLanguage(GetParam());
        SequenceOptions all = plain;
        // The two option sets differ in ejaculations, litany and day, so equal lengths and texts
        // show that these kinds ignore them.
        all.jaculatorias = all.ladainha = true;
        all.dia = 5;
        const Sequence a = buildSequence(tipo, plain);
        const Sequence b = buildSequence(tipo, all);
        ASSERT_EQ(a.size(), b.size()) << "kind " << tipo;
        for (std::size_t p = 0; p < a.size(); ++p) {
            EXPECT_EQ(a[p].text, b[p].text);
            EXPECT_FALSE(a[p].misterio || a[p].stMisterio || a[p].isGloria || a[p].stFimBlocoAveMaria ||
                         a[p].isLadainha || a[p].posLadainha)
                << "kind " << tipo << " position " << p + 1;
            EXPECT_EQ(a[p].audio.has_value(), p > 0) << "kind " << tipo << " position " << p + 1;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EveryLanguage, ChapletSequence, testing::Values(1, 2, 3, 4));

// A Liberation invocation's recording is numbered by the invocation, not the step: position 43
// holds the fifth and plays audio5. Crown recordings carry the two-digit entry number, which
// equals the index because the prompt comes first.
TEST(ChapletNarration, LiberationUsesItsOwnRecordings) {
    const Sequence s = buildLibertacao(inLanguage(1));
    EXPECT_EQ(s[1].audio, "assets/audio/liberta/audio11.mp3");
    EXPECT_EQ(s[2].audio, "assets/audio/liberta/audio1.mp3");
    EXPECT_EQ(s[5].audio, "assets/audio/liberta/audio4.mp3");
    EXPECT_EQ(s[42].audio, "assets/audio/liberta/audio5.mp3");
    EXPECT_EQ(s[207].audio, "assets/audio/liberta/audio12.mp3");
    EXPECT_EQ(s[208].audio, "assets/audio/liberta/audio13.mp3");
    const Sequence crown = buildCoroinha(inLanguage(1));
    EXPECT_EQ(crown[1].audio, "assets/audio/coroinha_01.mp3");
    EXPECT_EQ(crown[63].audio, "assets/audio/coroinha_63.mp3");
}

// One kind below and one above the range 1 to 4 must both give the 84 steps that default options
// produce.
TEST(ChapletKind, UnknownKindBuildsTheRosary) {
    EXPECT_EQ(buildSequence(0, SequenceOptions{}).size(), 84u);
    EXPECT_EQ(buildSequence(7, SequenceOptions{}).size(), 84u);
}

}  // namespace
}  // namespace terco::content
