#include <gtest/gtest.h>

#include <algorithm>

#include "content/chapletSequence.hpp"
#include "content/rosarioRemapping.hpp"

namespace terco::content {
namespace {

constexpr PositionJaculatoria kPositions{11, 25, 39, 53, 67, 81};

TEST(rosarioRemapping, EjaculationsSwitchedOnOrOff) {
    const struct {
        bool on;
        int index, expected;
    } cases[] = {
        // On: 3 more for each group that now stands before the position.
        {true, 11, 11},
        {true, 12, 15},
        {true, 20, 23},
        {true, 81, 96},
        {true, 82, 100},
        {true, 90, 108},
        // Off: inside a group back to the step before it, else 3 less for
        // each group wholly before the position.
        {false, 12, 11},
        {false, 13, 11},
        {false, 14, 11},
        {false, 15, 12},
        {false, 28, 25},
        {false, 30, 25},
        {false, 96, 81},
        {false, 98, 81},
        {false, 100, 82},
        // The opening block is the same in both lists.
        {true, 0, 0},
        {true, 10, 10},
        {false, 0, 0},
        {false, 10, 10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.on ? "on " : "off ") << c.index);
        EXPECT_EQ(remapJaculatoria(c.index, c.on, kPositions), c.expected);
    }
}

TEST(rosarioRemapping, TheLitanyClampsToTheEndOfTheFifthDecade) {
    const struct {
        bool jaculatorias;
        int index, expected;
    } cases[] = {
        {false, 90, 81}, {false, 82, 81}, {false, 81, 81}, {false, 40, 40},
        {true, 90, 90},  {true, 99, 99},  {true, 105, 99}, {true, 100, 99},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.jaculatorias << " " << c.index);
        EXPECT_EQ(clampLadainha(c.index, c.jaculatorias, kPositions), c.expected);
    }
}

// The prayers of the list with ejaculations that are not ejaculations, in
// order: the list without them. found[k] is the position (1-based) in the
// list with ejaculations of the k-th of them.
std::vector<int> positionsOfCommonSteps(const Sequence& without, const Sequence& with) {
    std::vector<int> found;
    std::size_t next = 0;
    for (std::size_t at = 0; at < with.size(); ++at)
        if (next < without.size() && with[at].text == without[next].text) {
            found.push_back(static_cast<int>(at) + 1);
            ++next;
        }
    return found;
}

// Checked against the step lists themselves: after the remapping, exactly
// the same prayers count as said in the list of the new setting.
TEST(rosarioRemapping, TheSamePrayersStaySaidInTheRealStepLists) {
    for (bool ladainha : {false, true}) {
        SCOPED_TRACE(ladainha);
        SequenceOptions options;
        options.ladainha = ladainha;
        const Sequence without = buildRosario(options);
        options.jaculatorias = true;
        const Sequence with = buildRosario(options);
        const std::vector<int> common = positionsOfCommonSteps(without, with);
        ASSERT_EQ(common.size(), without.size()) << "the list without ejaculations is the other minus them";

        for (int index = 11; index <= static_cast<int>(without.size()); ++index)
            EXPECT_EQ(remapJaculatoria(index, true, kPositions), common[static_cast<std::size_t>(index - 1)])
                << "on at " << index;
        for (int index = 0; index <= static_cast<int>(with.size()); ++index) {
            const auto said = std::count_if(common.begin(), common.end(), [index](int p) { return p <= index; });
            EXPECT_EQ(remapJaculatoria(index, false, kPositions), said) << "off at " << index;
        }
    }
}

TEST(rosarioRemapping, TheClampLandsRightBeforeTheLitanyInTheRealStepLists) {
    for (bool jaculatorias : {false, true}) {
        SCOPED_TRACE(jaculatorias);
        SequenceOptions options;
        options.jaculatorias = jaculatorias;
        options.ladainha = true;
        const Sequence steps = buildRosario(options);
        const auto litany = std::find_if(steps.begin(), steps.end(), [](const PrayerStep& s) { return s.isLadainha; });
        ASSERT_NE(litany, steps.end());
        const int beforeLitany = static_cast<int>(litany - steps.begin());
        for (int index = 0; index <= static_cast<int>(steps.size()); ++index)
            EXPECT_EQ(clampLadainha(index, jaculatorias, kPositions), std::min(index, beforeLitany)) << index;
    }
}

}  // namespace
}  // namespace terco::content
