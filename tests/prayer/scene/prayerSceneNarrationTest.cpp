// Stepping with the narrator on and off: the step button, the narration
// chain, pausing and the tools panel's next and prior.
#include "prayerSceneFixture.hpp"

namespace terco::testing {
namespace {

// Follows the prayer as it moves from step to step, by itself when a narration ends or by touch
// when the narrator is off. The step button has two roles: with a narration running it pauses and
// resumes, and without the narrator it advances. Tests read the audio event log to see which
// recording was started, resumed or stopped, and compare it with the step list. Every narration
// starts a short delay after its step is reached, so the clock must pass that delay before a play
// can be expected.
class PrayerSceneNarration : public PrayerSceneTest {
protected:
    // Narrator on, moved onto step 2 with its narration playing.
    void startPraying() {
        open();
        waitSpin();
        tapStep();
        ASSERT_EQ(steps().getIndexAtual(), 2);
        // The extra 20 ms leaves room for the frame in which the delayed narration starts.
        advance(PrayerNarration::narrationDelayMs + 20);
        ASSERT_TRUE(audio().isPlaying(2));
    }
    // Steps count from 1 and the list from 0, so step 2 reads element 1. The step must have a
    // recording, which rules out the start prompt.
    std::string audioOf(int step) { return *steps().terco()[static_cast<std::size_t>(step - 1)].audio; }
};

TEST_F(PrayerSceneNarration, TouchDuringTheFirstSpinDoesNothing) {
    open();
    // An alpha below 1 shows that the spin is still running, without which the tap would prove
    // nothing.
    ASSERT_LT(controller().stepButton()->alpha, 1);
    tapStep();
    EXPECT_EQ(steps().getIndexAtual(), 1);
    EXPECT_FALSE(controller().playIcon()->isVisible) << "the start prompt does not pause";
}

TEST_F(PrayerSceneNarration, OneTouchStartsAndEachNarrationChainsToTheNext) {
    open();
    waitSpin();
    tapStep();
    ASSERT_EQ(steps().getIndexAtual(), 2);
    // Taken straight after the tap, so the difference checked below is the narration's delay, to
    // within 20 ms.
    const double touchedAt = runtime().now();
    advance(PrayerNarration::narrationDelayMs + 20);
    const auto plays = audio().eventsOf(engine::AudioEvent::Kind::play);
    ASSERT_FALSE(plays.empty());
    EXPECT_EQ(plays.back().channel, 2);
    EXPECT_EQ(plays.back().path, audioOf(2));
    EXPECT_NEAR(plays.back().atMs - touchedAt, PrayerNarration::narrationDelayMs, 20);

    // Without any touch, the end of each narration moves on.
    ASSERT_TRUE(runUntilIndexMoves(60000));
    EXPECT_EQ(steps().getIndexAtual(), 3);
    ASSERT_TRUE(runUntilIndexMoves(60000));
    EXPECT_EQ(steps().getIndexAtual(), 4);
    EXPECT_EQ(savedIndex(), 3);
    // Step 4 has only just been reached, so its own delay must pass before its recording is the
    // latest one played.
    advance(PrayerNarration::narrationDelayMs + 20);
    EXPECT_EQ(narrationPlays().back(), audioOf(4));
}

TEST_F(PrayerSceneNarration, StepButtonPausesAndResumes) {
    startPraying();
    // With a narration running, this touch pauses instead of advancing.
    tapStep();
    EXPECT_TRUE(audio().isPaused(2));
    EXPECT_TRUE(controller().playIcon()->isVisible);
    EXPECT_FALSE(controller().pauseIcon()->isVisible);
    EXPECT_TRUE(controller().tools()->isOpen());
    EXPECT_TRUE(controller().isScrollBlocked());
    // Paused, nothing moves on however long it stays.
    EXPECT_FALSE(runUntilIndexMoves(60000));

    tapStep();
    EXPECT_FALSE(audio().isPaused(2));
    EXPECT_TRUE(audio().isPlaying(2));
    EXPECT_FALSE(controller().playIcon()->isVisible);
    EXPECT_TRUE(controller().pauseIcon()->isVisible);
    EXPECT_FALSE(controller().tools()->isOpen());
    EXPECT_FALSE(controller().isScrollBlocked());
    // The resumed narration must still lead on to the next step when it ends.
    EXPECT_TRUE(runUntilIndexMoves(60000));
}

TEST_F(PrayerSceneNarration, NextWhilePausedResumesThenReplacesTheNarration) {
    startPraying();
    tapStep();
    ASSERT_TRUE(audio().isPaused(2));
    advance(600);  // the tools panel slides open
    // Drops the earlier play and pause, so that the first entries collected below come from the
    // touch on next.
    audio().clearEvents();
    engine::Button* next = controller().tools()->control("next");
    ASSERT_NE(next, nullptr);
    // Converted after the panel has slid open, because the button's place on screen moves with it.
    const engine::Point at = next->localToContent(engine::Point{0, 0});
    runtime().tap(at.x, at.y);
    EXPECT_EQ(steps().getIndexAtual(), 3);
    EXPECT_FALSE(controller().playIcon()->isVisible);
    EXPECT_TRUE(controller().pauseIcon()->isVisible);

    std::vector<engine::AudioEvent::Kind> kinds;
    for (const auto& event : audio().events())
        if (event.channel == 2) kinds.push_back(event.kind);
    ASSERT_GE(kinds.size(), 2u);
    // Order matters here: the pause is lifted first, and then the old narration is stopped to make
    // way for step 3.
    EXPECT_EQ(kinds[0], engine::AudioEvent::Kind::resume);
    EXPECT_EQ(kinds[1], engine::AudioEvent::Kind::stop);
    advance(PrayerNarration::narrationDelayMs + 20);
    EXPECT_EQ(narrationPlays().back(), audioOf(3));
    // The replaced narration's stop does not move anything on.
    EXPECT_EQ(steps().getIndexAtual(), 3);
}

TEST_F(PrayerSceneNarration, PriorStepsBackAndSavesThePositionBeforeIt) {
    nlohmann::json settings = freshSettings();
    settings["INDEX"] = 7;  // on step 8, the second Hail Mary
    settings["NARRADOR"] = false;
    open(settings);
    ASSERT_EQ(litBeads(), 3);
    controller().stepBack();
    EXPECT_EQ(steps().getIndexAtual(), 7);
    EXPECT_EQ(savedIndex(), 6);
    // Element 6 is step 7.
    EXPECT_EQ(controller().prayerText()->text(), steps().terco()[6].text);
    EXPECT_EQ(litBeads(), 2);
    EXPECT_EQ(vibrations().size(), 1u) << "a bead step reached going back vibrates once";
}

TEST_F(PrayerSceneNarration, PriorOnTheFirstStepMovesNothing) {
    open();
    // Copied after opening, so anything written while the scene opens is not mistaken for a save
    // by stepBack.
    const std::string before = docs_.read("TercoSettings.json");
    controller().stepBack();
    EXPECT_EQ(steps().getIndexAtual(), 1);
    EXPECT_EQ(docs_.read("TercoSettings.json"), before) << "nothing saved";
}

TEST_F(PrayerSceneNarration, BackToTheSilentPromptStopsTheNarration) {
    startPraying();
    controller().stepBack();
    ASSERT_EQ(steps().getIndexAtual(), 1);
    // The prompt has no recording to replace the old one, so going back has to stop the narration
    // itself.
    EXPECT_FALSE(audio().isPlaying(2));
    EXPECT_FALSE(runUntilIndexMoves(60000)) << "the step left behind does not carry on";
}

TEST_F(PrayerSceneNarration, NarratorOffAdvancesOncePerSpin) {
    nlohmann::json settings = freshSettings();
    settings["NARRADOR"] = false;
    open(settings);
    EXPECT_FALSE(controller().pauseIcon()->isVisible);
    waitSpin();
    tapStep();
    ASSERT_EQ(steps().getIndexAtual(), 2);
    advance(500);
    tapStep();
    EXPECT_EQ(steps().getIndexAtual(), 2) << "a touch 0.5 s later is inside the spin";
    // Brings the total to 1100 ms since the accepted tap, past the one-second spin. The refused
    // tap at 500 ms must not restart the spin, or this one would fall inside it too.
    advance(600);
    tapStep();
    EXPECT_EQ(steps().getIndexAtual(), 3);
    EXPECT_TRUE(narrationPlays().empty());
}

TEST_F(PrayerSceneNarration, StepWhoseRecordingCannotPlayWaitsAndTheButtonTogglesThePause) {
    // Every step but the start prompt has a recording in every language; an
    // asset tree without them ("narrator on, nothing plays") must not stall
    // the user: the button pauses and the tools panel moves on.
    TempFolder noAssets;
    TestAppOptions options;
    // An empty folder as the asset root leaves the steps listing recordings that cannot be found.
    options.assetsRoot = noAssets.path().string();
    nlohmann::json settings = freshSettings();
    settings["INDEX"] = 3;
    open(settings, options);
    // The step still counts as narrated, since this depends on its data and not on whether the
    // file can be played.
    ASSERT_TRUE(steps().isAudio());
    EXPECT_TRUE(controller().pauseIcon()->isVisible);
    EXPECT_FALSE(runUntilIndexMoves(5000)) << "nothing advances by itself";
    EXPECT_TRUE(narrationPlays().empty());
    tapStep();
    EXPECT_TRUE(controller().playIcon()->isVisible);
    EXPECT_TRUE(controller().tools()->isOpen());
    // Moving on while paused also lifts the pause, which is why the pause icon is back below.
    controller().advance();
    EXPECT_EQ(steps().getIndexAtual(), 5);
    EXPECT_TRUE(controller().pauseIcon()->isVisible);
}

}  // namespace
}  // namespace terco::testing
