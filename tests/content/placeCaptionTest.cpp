// The quiet line's words for a place in each kind's step list: the mystery
// or decade or group and the bead within it, the opening, the litany and
// the closing prayers, in the four languages.
#include <gtest/gtest.h>

#include "content/chapletSequence.hpp"
#include "content/placeCaption.hpp"

namespace terco::content {
namespace {

// The caption of the first step whose text begins with `start`.
std::string captionAt(int kind, const Sequence& steps, const std::string& start, int language = 1, int nth = 1) {
    for (int position = 1; position <= static_cast<int>(steps.size()); ++position)
        if (steps[static_cast<std::size_t>(position - 1)].text.rfind(start, 0) == 0 && --nth == 0)
            return placeCaption(placeOf(steps, position, kind), kind, language);
    return "(no step " + start + ")";
}

TEST(PlaceCaption, TheRosaryNamesItsMysteryAndHailMary) {
    const Sequence steps = buildSequence(1, {1, 2, false, true});
    EXPECT_EQ(placeCaption(placeOf(steps, 1, 1), 1, 1), "") << "the start prompt";
    EXPECT_EQ(placeCaption(placeOf(steps, 5, 1), 1, 1), "Início") << "the Creed";
    // Without ejaculations decade m begins at 12 + 14 (m - 1): the third at 40.
    EXPECT_EQ(placeCaption(placeOf(steps, 40, 1), 1, 1), "3º mistério") << "its announcement";
    EXPECT_EQ(placeCaption(placeOf(steps, 41, 1), 1, 1), "3º mistério") << "its Our Father";
    EXPECT_EQ(placeCaption(placeOf(steps, 41 + 7, 1), 1, 1), "3º mistério · 7/10");
    EXPECT_EQ(placeCaption(placeOf(steps, 41 + 7, 1), 1, 2), "3.º misterio · 7/10");
    EXPECT_EQ(placeCaption(placeOf(steps, 41 + 7, 1), 1, 3), "3rd mystery · 7/10");
    EXPECT_EQ(placeCaption(placeOf(steps, 41 + 7, 1), 1, 4), "3º mistero · 7/10");
    EXPECT_EQ(placeCaption(placeOf(steps, 52, 1), 1, 1), "3º mistério · 10/10") << "its Glory Be";
    const Place litany = placeOf(steps, 83, 1);
    EXPECT_EQ(litany.part, PlacePart::litany);
    EXPECT_EQ(placeCaption(litany, 1, 1), "Ladainha · 2/" + std::to_string(countLadainha(1)));
    EXPECT_EQ(placeCaption(placeOf(steps, static_cast<int>(steps.size()), 1), 1, 1), "Orações finais");
}

TEST(PlaceCaption, TheOtherChapletsNumberTheirBeadsByGroup) {
    const Sequence mercy = buildSequence(2, {1});
    EXPECT_EQ(captionAt(2, mercy, "7. Pela sua dolorosa", 1, 2), "2ª dezena · 7/10");
    EXPECT_EQ(captionAt(2, mercy, "7. Pela sua dolorosa", 3, 2), "2nd decade · 7/10");
    const Sequence crown = buildSequence(3, {1});
    EXPECT_EQ(captionAt(3, crown, "3. ", 1, 2), "2º grupo · 3/4") << "the Crown's Hail Marys are numbered";
    const Sequence liberation = buildSequence(4, {1});
    // The prompt, the Creed, then per decade ten beads of four steps and the
    // bead that closes it: the third decade's first bead is step 85.
    EXPECT_EQ(placeCaption(placeOf(liberation, 85, 4), 4, 1), "3ª dezena · 1/10");
    EXPECT_EQ(placeCaption(placeOf(liberation, 86, 4), 4, 1), "3ª dezena · 1/10") << "the bead's next invocation";
}

TEST(PlaceCaption, EnglishOrdinals) {
    Place place;
    place.part = PlacePart::group;
    for (auto [n, words] : {std::pair{1, "1st mystery"}, {2, "2nd mystery"}, {4, "4th mystery"}, {5, "5th mystery"}}) {
        place.group = n;
        EXPECT_EQ(placeCaption(place, 1, 3), words);
    }
}

}  // namespace
}  // namespace terco::content
