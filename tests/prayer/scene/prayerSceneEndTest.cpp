// The end of the chaplet and leaving the scene.
#include "prayer/controleVersiculo.hpp"
#include "prayerSceneFixture.hpp"

namespace terco::testing {
namespace {

// Prays a chaplet past its last step and checks what the end hides, saves, animates and offers,
// then what leaving does after the end, in mid-prayer and during the fade-in. The end tests open
// on the last step and step once more, which saves INDEX 0 and sends the beads up. The back button
// and the closing word come after the scatter and a fixed delay, so the tests run the clock that
// far before they use either. Leaving then takes simulated time of its own, and once the scene has
// gone its controller can no longer be reached.
class PrayerSceneEnd : public PrayerSceneTest {
protected:
    void openOnLastStep() {
        nlohmann::json settings = freshSettings();
        // INDEX counts from zero and the step index from one, so 83 opens step 84; the assertion
        // below stops the setup if the chaplet's length no longer matches.
        settings["INDEX"] = 83;
        // With the narrator on, the step button pauses and resumes; with it off, a tap moves the
        // prayer on, which these tests need in order to end it.
        settings["NARRADOR"] = false;
        open(settings);
        ASSERT_EQ(steps().getIndexAtual(), steps().size());
        waitSpin();
    }
};

TEST_F(PrayerSceneEnd, BeadsFlyUpOneAfterTheOtherAndTheBackButtonReturns) {
    openOnLastStep();
    gameUI& chain = controller().chain();
    runtime().touch(engine::TouchPhase::began, 540, 870);
    runtime().frame();
    // The tap is split by hand so that the time is read right before the release. No frame runs
    // after the release either, so the checks below see what it did at once, and every due time
    // counts from this moment.
    const double endedAt = runtime().now();
    runtime().touch(engine::TouchPhase::ended, 540, 870);  // the step button acts on release
    EXPECT_TRUE(controller().isEnded());
    EXPECT_EQ(savedIndex(), 0);
    EXPECT_FALSE(controller().backButton()->isVisible);
    EXPECT_FALSE(controller().stepButton()->isVisible);
    EXPECT_FALSE(controller().prayerText()->isVisible);
    EXPECT_FALSE(chain.messageBoard()->isVisible);
    // The verse panels must be gone altogether, unlike the parts above, which still exist and are
    // just hidden.
    EXPECT_EQ(controller().versePanel(1), nullptr);
    EXPECT_EQ(controller().versePanel(2), nullptr);
    EXPECT_EQ(controller().prayerText()->text(), "Fim");
    // Nothing that only means "praying" is left.
    for (const char* id : {"touchHint", "iconPlay", "iconPause", "litanyBar"})
        EXPECT_FALSE(scene().view->find(id)->isVisible) << id;
    // The set's card goes, and its frame with it: the paper names what was
    // prayed instead.
    EXPECT_FALSE(scene().view->find("sidePicture")->isVisible);
    EXPECT_EQ(controller().closingWord(), nullptr) << "not while the beads fly";

    // Each bead shows its end frame 10 ms after the one before it.
    const int last = static_cast<int>(chain.beadCount());
    const int lastPlace = chain.placeOfBead(last);
    ASSERT_GT(lastPlace, 0);
    EXPECT_DOUBLE_EQ(chain.endScatterMs(), 10.0 * lastPlace);
    // The clock only runs forward, so the sampled beads must be due in this order: a bead due
    // before the previous sample would already show its end frame at the "too early" check.
    for (int n : {1, last / 2, last}) {
        // The first loop stops on the last frame before the due time, the second on the first
        // frame at or after it. With place 32 the bead is due at 320 ms: frames of 16.7 ms stop at
        // 316.7, then at 333.3.
        const double due = endedAt + 10.0 * chain.placeOfBead(n);
        while (runtime().now() + 1000.0 / 60 < due) runtime().frame();
        // A bead with no action yet also passes here, since an empty optional differs from any
        // string.
        EXPECT_NE(chain.bead(n)->anima->action(), chain.bead(n)->conta + "Fim") << "bead " << n << " too early";
        while (runtime().now() < due) runtime().frame();
        EXPECT_EQ(*chain.bead(n)->anima->action(), chain.bead(n)->conta + "Fim") << "bead " << n;
    }
    const double backDue = endedAt + chain.endScatterMs() + prayerController::backButtonAfterScatterMs;
    while (runtime().now() + 1000.0 / 60 < backDue) runtime().frame();
    EXPECT_FALSE(controller().backButton()->isVisible);
    // The due time lies at most one frame ahead, so 50 ms, three frames, is enough to pass it.
    advance(50);
    EXPECT_TRUE(controller().backButton()->isVisible);
}

// One value of IDIOMA with the exact texts the closing word must show in that language.
struct ClosingCase {
    int language;
    const char* amen;
    const char* thanks;
};

class PrayerSceneClosingWord : public PrayerSceneEnd, public ::testing::WithParamInterface<ClosingCase> {};

// With the back button the paper comes back, bearing the closing word.
TEST_P(PrayerSceneClosingWord, ThePaperComesBackWithTheClosingWord) {
    nlohmann::json settings = freshSettings();
    settings["INDEX"] = 83;
    settings["NARRADOR"] = false;
    settings["IDIOMA"] = GetParam().language;
    open(settings);
    waitSpin();
    tapStep();
    ASSERT_TRUE(controller().isEnded());
    engine::DisplayObject* board = controller().chain().messageBoard();
    while (!controller().backButton()->isVisible) runtime().frame();
    // The wait above ends on the first frame that shows the back button, so the word must exist by
    // that same frame, with its fade barely begun.
    engine::Group* word = controller().closingWord();
    ASSERT_NE(word, nullptr);
    ASSERT_EQ(word->numChildren(), 3u) << "the Amen, the thanksgiving and the name of what was prayed";
    EXPECT_EQ(static_cast<engine::TextObject*>(word->child(0))->text(), GetParam().amen);
    EXPECT_EQ(static_cast<engine::TextObject*>(word->child(1))->text(), GetParam().thanks);
    EXPECT_TRUE(board->isVisible);
    EXPECT_LT(board->alpha, 0.1) << "it fades in";
    advance(2000);
    EXPECT_DOUBLE_EQ(board->alpha, 1);
    EXPECT_DOUBLE_EQ(word->alpha, 1);
    // The paper returns as a picture without a physics body; with one, it would stop beads that
    // are still falling.
    EXPECT_FALSE(controller().chain().messageBoardBody().isValid()) << "the beads still fall through it";
    // On the paper, above it and under the chain.
    EXPECT_NEAR(word->x, board->x, 1e-9);
    EXPECT_LT(std::abs(word->y - board->y), board->height() / 4);
    EXPECT_EQ(scene().view->indexOf(word), scene().view->indexOf(board) + 1);
    // indexOf compares siblings, so the crucifix is represented by its parent, which the next
    // assertion requires to be a direct child of the view, as the word is.
    const engine::DisplayObject* crucifix = controller().crucifixAnimation().crucifix()->parent();
    ASSERT_EQ(crucifix->parent(), scene().view);
    EXPECT_LT(scene().view->indexOf(word), scene().view->indexOf(crucifix));
}

INSTANTIATE_TEST_SUITE_P(Languages, PrayerSceneClosingWord,
                         ::testing::Values(ClosingCase{1, "Amém.", "Graças a Deus."},
                                           ClosingCase{2, "Amén.", "Demos gracias a Dios."},
                                           ClosingCase{3, "Amen.", "Thanks be to God."},
                                           ClosingCase{4, "Amen.", "Rendiamo grazie a Dio."}));

// The end is a finished screen: the paper names what was prayed over its
// closing words, no empty card frame is left, and two choices lead on: the
// chaplet again from its start, or home.
TEST_F(PrayerSceneEnd, TheEndNamesWhatWasPrayedAndOffersToPrayAgainOrGoHome) {
    openOnLastStep();
    tapStep();
    advance(5000);
    ASSERT_TRUE(controller().isEnded());
    ASSERT_NE(controller().closingWord(), nullptr);
    const auto* name = dynamic_cast<const engine::TextObject*>(controller().closingWord()->find("prayedName"));
    ASSERT_NE(name, nullptr);
    // Built from the set that was prayed, so set 1 looks up "m1"; the test follows the language
    // table instead of fixing the wording.
    const std::string set = state().idioma.text("m" + std::to_string(steps().getMisterio()));
    // rfind from position 0 can match only at the very start, so this checks that the text begins
    // with that line.
    EXPECT_EQ(name->text().rfind("Mariano\n", 0), 0u) << name->text();
    EXPECT_NE(name->text().find(set), std::string::npos) << "the mysteries prayed: " << name->text();
    EXPECT_FALSE(scene().view->find("sidePicture")->isVisible) << "no empty frame where the card was";
    EXPECT_FALSE(scene().view->find("mysteryDisplay")->isVisible);
    engine::DisplayObject* again = scene().view->find("prayAgain");
    engine::DisplayObject* home = scene().view->find("goHome");
    ASSERT_NE(again, nullptr);
    ASSERT_NE(home, nullptr);
    EXPECT_TRUE(again->isVisible && home->isVisible);

    runtime().tap(again->x, again->y);
    advance(3000);
    // The ended scene had this name too, so the step index and isEnded() below are what show that
    // the chaplet began again.
    ASSERT_EQ(runtime().scenes().currentName(), "mainTerco") << "the rosary again";
    EXPECT_EQ(steps().getIndexAtual(), 1) << "from its start prompt";
    EXPECT_FALSE(controller().isEnded());

    state().TercoSettings.position().show(steps().size());  // on the last step
    controller().advance();
    advance(5000);
    // Looked up anew, because the earlier pointer belongs to the end screen that was left by
    // praying again.
    home = scene().view->find("goHome");
    ASSERT_NE(home, nullptr);
    runtime().tap(home->x, home->y);
    advance(3000);
    EXPECT_EQ(runtime().scenes().currentName(), "mainScene");
}

TEST_F(PrayerSceneEnd, EndedChapletIgnoresEverythingButTheBackButton) {
    openOnLastStep();
    tapStep();
    advance(4000);
    // These calls go straight to the controller, past the hidden buttons, so the ended state
    // itself has to refuse them.
    controller().advance();
    controller().stepBack();
    controller().onNarradorFinished(true);
    // The step index stays on the last step while the saved INDEX is 0; a late call that saved the
    // position would bring the finished chaplet back as one to continue.
    EXPECT_EQ(steps().getIndexAtual(), steps().size());
    EXPECT_EQ(savedIndex(), 0);
    tapBack();
    EXPECT_TRUE(controller().isLeaving());
}

TEST_F(PrayerSceneEnd, HomeSceneOffersNoContinueAfterwards) {
    openOnLastStep();
    tapStep();
    advance(4000);
    tapBack();
    advance(3000);
    ASSERT_EQ(runtime().scenes().currentName(), "mainScene");
    // From here scene() and controller() must not be used, as they look the scene up by name and
    // dereference the result.
    EXPECT_EQ(runtime().scenes().find("mainTerco"), nullptr) << "the prayer scene removed itself";
    // The fallback of -1 keeps a missing key from passing as 0.
    EXPECT_EQ(state().TercoSettings.intOr(settingsKeys::INDEX, -1), 0);
}

TEST_F(PrayerSceneEnd, LeavingWhileNarrationPlaysKeepsThePosition) {
    nlohmann::json settings = freshSettings();
    settings["INDEX"] = 5;
    open(settings);
    advance(400);
    // Channel 2 carries the narration; it must be playing now, or the stop checked below would
    // prove nothing.
    ASSERT_TRUE(audio().isPlaying(2));
    tapBack();
    EXPECT_TRUE(controller().isLeaving());
    EXPECT_FALSE(audio().isPlaying(2));
    const auto stops = audio().eventsOf(engine::AudioEvent::Kind::stop);
    ASSERT_FALSE(stops.empty());
    EXPECT_EQ(stops.back().channel, 2);
    advance(3000);
    EXPECT_EQ(runtime().scenes().currentName(), "mainScene");
    // The position is checked both in the running settings and, below, in the file that the next
    // start reads.
    EXPECT_EQ(state().TercoSettings.intOr(settingsKeys::INDEX, -1), 5);
    EXPECT_EQ(savedIndex(), 5);
    // The music channel was never touched.
    for (const auto& event : audio().events())
        if (event.kind == engine::AudioEvent::Kind::stop || event.kind == engine::AudioEvent::Kind::pause) {
            EXPECT_NE(event.channel, 1);
        }
}

TEST_F(PrayerSceneEnd, LeavingIsInertWhileTheGateIsClosed) {
    open();
    // The gate stays closed for as long as this hold lives, as if another panel were open; the
    // same tap leaves the scene in the other tests.
    ModalGate::Hold otherPanel = state().enableScreen.close();
    tapBack();
    EXPECT_FALSE(controller().isLeaving());
    otherPanel.release();
}

TEST_F(PrayerSceneEnd, NothingActsOnTheSceneOnceItIsGone) {
    nlohmann::json settings = freshSettings();
    // A position past the start prompt makes the scene schedule its narration by itself, which
    // gives the test pending work to outlive.
    settings["INDEX"] = 5;
    TestAppOptions options;
    options.platform = "android";
    open(settings, options, {}, false);
    // The narration's delay, the tools' peek and the set indicator are
    // pending; touches wait for the fade, the back key does not.
    ASSERT_LT(sinceCreated(), PrayerNarration::narrationDelayMs);
    runtime().key("back");
    ASSERT_TRUE(controller().isLeaving());
    advance(3000);
    ASSERT_EQ(runtime().scenes().find("mainTerco"), nullptr);
    // The plays are read from the audio backend's record, which belongs to the app and so can
    // still be asked after the scene is gone.
    EXPECT_TRUE(narrationPlays().empty()) << "the delayed narration died with the scene";
    EXPECT_EQ(state().TercoSettings.intOr(settingsKeys::INDEX, -1), 5);
}

}  // namespace
}  // namespace terco::testing
