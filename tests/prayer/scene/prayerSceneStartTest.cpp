// Opening the prayer scene: afresh, and resumed at a saved position.
#include "prayerSceneFixture.hpp"

namespace terco::testing {
namespace {

// Opens the prayer scene on different stored settings and checks where it lands and what it shows
// and says. A fresh record starts on the silent prompt, while a usable saved position resumes on
// the step after it, with the beads, the mystery and the narration to match. Positions that cannot
// be resumed fall back to the prompt, and damaged values must still leave a scene that can be
// stepped through. The parameterised suites each change a few settings before opening, since the
// scene takes them in as it opens.
class PrayerSceneStart : public PrayerSceneTest {};

TEST_F(PrayerSceneStart, FreshStartShowsThePromptSpinsAndPeeksTheTools) {
    open();
    EXPECT_EQ(steps().getIndexAtual(), 1);
    EXPECT_EQ(controller().prayerText()->text(), steps().terco()[0].text);
    EXPECT_EQ(litBeads(), 0);
    EXPECT_TRUE(narrationPlays().empty()) << "the start prompt is not narrated";
    // The narrator is on, so the pause icon shows even though the prompt itself has no narration.
    EXPECT_TRUE(controller().pauseIcon()->isVisible);
    EXPECT_FALSE(controller().playIcon()->isVisible);

    // The spin began at creation and lasts one second.
    const double spinLeft = prayerController::spinMs - sinceCreated();
    // Makes sure the checks that follow still fall inside the spin.
    ASSERT_GT(spinLeft, 50);
    EXPECT_LT(controller().stepButton()->alpha, 1);
    EXPECT_TRUE(controller().isScrollBlocked());
    advance(spinLeft + 50);
    EXPECT_DOUBLE_EQ(controller().stepButton()->alpha, 1);
    EXPECT_FALSE(controller().isScrollBlocked());

    // The tools panel peeks out for 1.5 s.
    EXPECT_TRUE(controller().tools()->isOpen());
    // The elapsed time is read again because the clock has moved. At 1050 ms since creation, this
    // advances 1500 - 1050 + 50 = 500 ms.
    advance(prayerController::toolsPeekMs - sinceCreated() + 50);
    EXPECT_FALSE(controller().tools()->isOpen());
}

TEST_F(PrayerSceneStart, FirstTouchAfterTheSpinMovesToTheSecondStep) {
    open();
    waitSpin();
    tapStep();
    EXPECT_EQ(steps().getIndexAtual(), 2);
    EXPECT_EQ(controller().prayerText()->text(), steps().terco()[1].text);
    // The saved position is the step just completed, so a resume would open on step 2 again.
    EXPECT_EQ(savedIndex(), 1);
}

// In every row current is index + 1, and a mystery of 0 belongs to a step outside the decades.
struct ResumeCase {
    int index;              // saved INDEX
    int current;            // the step shown
    int litUpTo;            // beads lit
    int mystery;            // mystery display position
};

class PrayerSceneResume : public PrayerSceneTest, public ::testing::WithParamInterface<ResumeCase> {};

TEST_P(PrayerSceneResume, ShowsTheNextStepWithItsBeadsMysteryAndNarration) {
    const ResumeCase c = GetParam();
    nlohmann::json settings = freshSettings();
    settings["INDEX"] = c.index;
    settings["TIPO_ROSARIO"] = 4;  // keeps MISTERIO as saved
    // A set other than the first, so that id() below shows the stored value in use.
    settings["MISTERIO"] = 2;
    open(settings);
    EXPECT_EQ(steps().getIndexAtual(), c.current);
    EXPECT_EQ(litBeads(), c.litUpTo);
    // A count alone would not show which beads are lit; this requires the first ones, without a
    // gap, each with the lit action built from its own conta.
    for (int n = 1; n <= c.litUpTo; ++n) EXPECT_EQ(*controller().chain().bead(n)->anima->action(),
                                                   controller().chain().bead(n)->conta + "Anima") << n;
    ASSERT_NE(controller().mysteryDisplay(), nullptr);
    EXPECT_EQ(controller().mysteryDisplay()->id(), 2);
    EXPECT_EQ(controller().mysteryDisplay()->idMisterio(), c.mystery);
    // A resumed chaplet speaks at once, after the narration's short delay.
    advance(PrayerNarration::narrationDelayMs + 50);
    const std::vector<std::string> plays = narrationPlays();
    // Exactly one play: resuming must not start a recording twice, and the element read next has
    // to exist.
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_EQ(plays[0], *steps().terco()[static_cast<std::size_t>(c.current - 1)].audio);
}

// The pendant accounts for 4 beads and each decade for 11, one Our Father and ten Hail Marys. Step
// 21 is the eighth Hail Mary, so 4 + 1 + 8 = 13; step 27 opens the second decade with 4 + 11 + 1 =
// 16; after five decades 4 + 55 = 59 are lit.
INSTANTIATE_TEST_SUITE_P(SavedPositions, PrayerSceneResume,
                         ::testing::Values(ResumeCase{11, 12, 4, 1},    // first mystery announcement
                                           ResumeCase{20, 21, 13, 1},   // a Hail Mary of decade 1
                                           ResumeCase{26, 27, 16, 2},   // Our Father of decade 2
                                           ResumeCase{82, 83, 59, 0}));  // Hail Holy Queen: every bead

struct FreshCase {
    // Printed when the case fails, to tell which kind of position was not handled.
    const char* why;
    int index;
};

class PrayerSceneStartsAfresh : public PrayerSceneTest, public ::testing::WithParamInterface<FreshCase> {};

TEST_P(PrayerSceneStartsAfresh, OnTheStartPrompt) {
    nlohmann::json settings = freshSettings();
    settings["INDEX"] = GetParam().index;
    open(settings);
    EXPECT_EQ(steps().getIndexAtual(), 1) << GetParam().why;
    EXPECT_EQ(litBeads(), 0);
    // A position at or past the end must not open the scene in its finished state, and the step
    // button has to be there to begin again.
    EXPECT_FALSE(controller().isEnded());
    EXPECT_TRUE(controller().stepButton()->isVisible);
    EXPECT_TRUE(narrationPlays().empty());
}

INSTANTIATE_TEST_SUITE_P(Positions, PrayerSceneStartsAfresh,
                         ::testing::Values(FreshCase{"every step already prayed", 84},
                                           FreshCase{"a position from a longer chaplet", 150},
                                           FreshCase{"nothing under way", 0}));

// The same position as one of the resume cases, with the narrator as the difference.
TEST_F(PrayerSceneStart, ResumedWithoutNarratorSaysNothing) {
    nlohmann::json settings = freshSettings();
    settings["INDEX"] = 20;
    settings["NARRADOR"] = false;
    open(settings);
    EXPECT_EQ(steps().getIndexAtual(), 21);
    EXPECT_TRUE(narrationPlays().empty());
    EXPECT_FALSE(controller().pauseIcon()->isVisible);
}

struct DamagedCase {
    const char* key;
    // Kept as JSON so that a case can hold the wrong type, such as text in place of a number.
    nlohmann::json value;
};

class PrayerSceneDamagedSettings : public PrayerSceneTest, public ::testing::WithParamInterface<DamagedCase> {};

// A hand-edited or damaged record opens a working scene that can be prayed.
TEST_P(PrayerSceneDamagedSettings, OpensAndPrays) {
    nlohmann::json settings = freshSettings();
    settings["TIPO_ROSARIO"] = 4;  // keeps the stored MISTERIO
    settings["INDEX"] = 11;
    // Written last, so it also replaces the valid TIPO_ROSARIO or INDEX set just above.
    settings[GetParam().key] = GetParam().value;
    open(settings);
    // Just a lower bound, because the step opened on depends on which value is damaged.
    EXPECT_GE(steps().getIndexAtual(), 1);
    waitSpin();
    // From step n these calls go to n + 1, back to n and on to n + 1. Even from the prompt that
    // ends on step 2 with position 1 saved, which gives the bounds below.
    controller().advance();
    controller().stepBack();
    controller().advance();
    EXPECT_GE(steps().getIndexAtual(), 2);
    EXPECT_GE(savedIndex(), 1);
}

// Covers numbers out of range on either side, text where a number belongs, and a fraction as a
// position.
INSTANTIATE_TEST_SUITE_P(Values, PrayerSceneDamagedSettings,
                         ::testing::Values(DamagedCase{"MISTERIO", 0}, DamagedCase{"MISTERIO", 9},
                                           DamagedCase{"MISTERIO", "joyful"}, DamagedCase{"INDEX", -5},
                                           DamagedCase{"INDEX", "twelve"}, DamagedCase{"INDEX", 1.5},
                                           DamagedCase{"TIPO_ROSARIO", 7}, DamagedCase{"TIPO_TERCO", 99}));

}  // namespace
}  // namespace terco::testing
