// The text follows the voice: while the narrator reads a long prayer, the
// line being spoken stays in view with the lines ahead of it under it, held
// still through a pause. And after the offering the chaplet waits in quiet
// for the user's intentions, until its time is up or next is touched.
#include "engine/audio/soundDuration.hpp"
#include "engine/audio/soundPath.hpp"
#include "prayer/quietCaption.hpp"
#include "prayer/voiceFollow.hpp"
#include "prayerSceneFixture.hpp"

namespace terco::testing {
namespace {

class PrayerVoiceFollow : public PrayerSceneTest {
protected:
    // Opens the chaplet resumed on the first step whose text holds `words`;
    // its narration starts at once.
    void openOn(int tipoTerco, const char* scene, const std::string& words) {
        sceneName = scene;
        nlohmann::json settings = freshSettings();
        settings["TIPO_TERCO"] = tipoTerco;
        open(settings);
        // Step numbers start at 1, so 0 can stand for not found. The list depends on the settings,
        // so the app is opened once just to search it; the first step is not searched.
        int found = 0;
        for (int step = 2; step <= steps().size() && found == 0; ++step)
            if (steps().terco()[static_cast<std::size_t>(step - 1)].text.find(words) != std::string::npos) found = step;
        ASSERT_GT(found, 0) << words;
        app_.reset();
        // The saved index is one less than the step that opens: a text found on step 5 is saved as
        // 4.
        settings["INDEX"] = found - 1;
        open(settings);
        ASSERT_EQ(steps().getIndexAtual(), found);
    }
    // Reads the length from the sound file of the current step, so the tests need no figures of
    // their own. A length that cannot be read comes out as 0.
    double recordingMs() {
        const auto& audio = steps().terco()[static_cast<std::size_t>(steps().getIndexAtual() - 1)].audio;
        return engine::soundFileDurationMs(engine::resolveSoundPath(TERCO_ASSET_ROOT, audio.value_or("")))
            .value_or(0);
    }
    // The content position goes below 0 as the text moves up. Turned round, it is the distance
    // travelled, 0 at rest.
    double offset() { return -controller().textView()->contentPosition(); }
    // The spoken line's top and bottom in the view, at `progress`.
    std::pair<double, double> spokenLine(double progress, int ahead = 0) {
        const auto& layout = controller().prayerText()->lines();
        const int line = VoiceFollow::lineAt(layout, progress) + ahead;
        const double top = line * layout.lineHeight - offset();
        return {top, top + layout.lineHeight};
    }
};

TEST_F(PrayerVoiceFollow, TheSpokenLineStaysInViewThroughALongRecording) {
    openOn(3, "mainTercoCns", "Oremos. Eu vos saúdo, Maria");
    const double length = recordingMs();
    ASSERT_GT(length, 60000) << "the Crown's long prayer";
    const auto& layout = controller().prayerText()->lines();
    // The text must travel more than two views, or the spoken line could stay in sight without any
    // following.
    ASSERT_GT(PrayerAutoScroll::travel(controller().prayerText()->height()), 2 * PrayerAutoScroll::viewHeight);
    const double start = createdAt_ + PrayerNarration::narrationDelayMs;
    const int lines = static_cast<int>(layout.lines.size());
    // The values must rise, since the clock only runs forward: each wait goes on from the last one
    // to the moment when that share of the recording has been spoken.
    for (const double progress : {0.1, 0.3, 0.5, 0.65, 0.8, 0.95}) {
        SCOPED_TRACE(progress);
        while (runtime().now() < start + progress * length) runtime().frame();
        ASSERT_EQ(narrationPlays().size(), 1u) << "still the same recording";
        const auto [top, bottom] = spokenLine(progress);
        EXPECT_GE(top, -1);
        EXPECT_LE(bottom, PrayerAutoScroll::viewHeight + 1);
        if (VoiceFollow::lineAt(layout, progress) + 2 < lines) {
            EXPECT_LE(spokenLine(progress, 2).second, PrayerAutoScroll::viewHeight + 1) << "two lines ahead in view";
        }
    }
    EXPECT_GT(offset(), PrayerAutoScroll::viewHeight) << "the text has travelled with the voice";
}

TEST_F(PrayerVoiceFollow, APauseHoldsTheTextAndTheVoicePicksUpWhereItWas) {
    openOn(1, "mainTerco", "Creio em Deus Pai");
    const double length = recordingMs();
    const double start = createdAt_ + PrayerNarration::narrationDelayMs;
    while (runtime().now() < start + 0.5 * length) runtime().frame();
    waitSpin();
    tapStep();  // pause
    ASSERT_TRUE(controller().playIcon()->isVisible);
    const double held = offset();
    EXPECT_GT(held, 0);
    advance(8000);
    EXPECT_NEAR(offset(), held, 4) << "still while paused";
    tapStep();  // resume
    // The voice stood at half of the recording, so a further 0.2 of its length should bring it to
    // 0.7, the progress checked below. Had the eight seconds of the pause counted, the text would
    // be ahead of that.
    advance(0.2 * length);
    EXPECT_GT(offset(), held);
    const auto [top, bottom] = spokenLine(0.7);
    EXPECT_GE(top, -1);
    EXPECT_LE(bottom, PrayerAutoScroll::viewHeight + 1);
}

TEST_F(PrayerVoiceFollow, WithoutTheNarratorTheTextCreepsAsBefore) {
    nlohmann::json settings = freshSettings();
    settings["NARRADOR"] = false;
    settings["INDEX"] = 4;  // the Creed
    open(settings);
    // The creep begins once the scroll to the top and the rest are both over. A look 100 ms before
    // and another a second after hold the start from both sides; a second at 60 frames moves 30
    // units.
    const double creepFrom = createdAt_ + prayerController::scrollToTopMs + PrayerAutoScroll::restMs;
    while (runtime().now() < creepFrom - 100) runtime().frame();
    EXPECT_DOUBLE_EQ(offset(), 0) << "resting";
    while (runtime().now() < creepFrom + 1000) runtime().frame();
    EXPECT_NEAR(offset(), 30, 6) << "one unit every second frame";
}

class PrayerIntentions : public PrayerSceneTest {
protected:
    void openOnTheOffering() {
        nlohmann::json settings = freshSettings();
        settings["INDEX"] = 3;  // the offering is step 4
        open(settings);
        ASSERT_NE(steps().getTercoText().find("(Apresente aqui as suas intenções.)"), std::string::npos);
    }
    // Runs until the offering's recording has ended.
    void hearTheOffering() {
        // First waits for the recording to start, then for it to end; without the first loop the
        // second would be over at once. Each gives up after 7200 frames. The last frame lets the
        // scene act on the end.
        for (int i = 0; i < 60 * 120 && audio().isPlaying(2) == false; ++i) runtime().frame();
        for (int i = 0; i < 60 * 120 && audio().isPlaying(2); ++i) runtime().frame();
        runtime().frame();
    }
    quietCaption* caption() { return dynamic_cast<quietCaption*>(scene().view->find("quietCaption")); }
};

TEST_F(PrayerIntentions, AfterTheOfferingTheChapletWaitsQuietlyThenGoesOn) {
    openOnTheOffering();
    hearTheOffering();
    EXPECT_EQ(steps().getIndexAtual(), 4) << "no step while the intentions are brought";
    ASSERT_NE(caption(), nullptr);
    EXPECT_TRUE(caption()->isVisible);
    EXPECT_EQ(caption()->text(), "Apresente as suas intenções");
    // Looks 500 ms before the pause is due to end and, after the next advance, 500 ms past it, so
    // the length is held to within half a second either way.
    advance(prayerController::intentionsPauseMs - 500);
    EXPECT_EQ(steps().getIndexAtual(), 4);
    advance(1000);
    EXPECT_EQ(steps().getIndexAtual(), 5) << "then the Creed";
    EXPECT_NE(caption()->text(), "Apresente as suas intenções");
}

TEST_F(PrayerIntentions, NextEndsThePauseAtOnceAndOnlyOnce) {
    openOnTheOffering();
    hearTheOffering();
    ASSERT_EQ(steps().getIndexAtual(), 4);
    controller().advance();  // the tools panel's next
    EXPECT_EQ(steps().getIndexAtual(), 5);
    EXPECT_NE(caption()->text(), "Apresente as suas intenções");
    // Runs past the moment when the pause would have ended by itself. A timer left over from it
    // would move the chaplet on to step 6.
    advance(prayerController::intentionsPauseMs + 1000);
    EXPECT_EQ(steps().getIndexAtual(), 5) << "the pause's end moves nothing more";
}

}  // namespace
}  // namespace terco::testing
