// What particular steps do besides moving on: the litany bar, the medal on
// the Hail Holy Queen, the crucifix flash, the screen saver from the tools.
#include "prayer/descansotela.hpp"
#include "prayerSceneFixture.hpp"

namespace terco::testing {
namespace {

class PrayerSceneSteps : public PrayerSceneTest {
protected:
    void openOn(int index, bool litany = false) {
        nlohmann::json settings = freshSettings();
        settings["INDEX"] = index;
        settings["NARRADOR"] = false;
        settings["LADAINHA"] = litany;
        open(settings);
        waitSpin();
    }
};

TEST_F(PrayerSceneSteps, LitanyBarShowsTheLineReachedAndGoesAfterTheLitany) {
    openOn(80, true);  // the O my Jesus of decade 5; the litany follows
    ProgressBar* bar = controller().litanyBar();
    EXPECT_FALSE(bar->isVisible);
    tapStep();
    ASSERT_TRUE(steps().isLadainha());
    EXPECT_TRUE(bar->isVisible);
    const int lines = steps().countLadainha();
    ASSERT_GT(lines, 1);
    const double fullWidth = bar->background().width() * bar->background().xScale;
    EXPECT_NEAR(bar->fillBar().width() * bar->fillBar().xScale, fullWidth / lines, 1.0);

    // The last line, then the thanksgiving prayer.
    state().TercoSettings.position().show(81 + lines - 1);  // the place is the cursor
    controller().advance();
    ASSERT_TRUE(steps().isLadainha());
    EXPECT_NEAR(bar->fillBar().width() * bar->fillBar().xScale, fullWidth, 1.0);
    advance(1100);
    tapStep();
    EXPECT_FALSE(steps().isLadainha());
    EXPECT_FALSE(bar->isVisible);
}

struct MedalCase {
    const char* how;
    bool forwards;
};

class PrayerSceneMedal : public PrayerSceneSteps, public ::testing::WithParamInterface<MedalCase> {};

TEST_P(PrayerSceneMedal, LeavingTheHailHolyQueenReleasesTheMedal) {
    openOn(82);  // on the Hail Holy Queen
    ASSERT_EQ(steps().getTipoConta(), 3);
    ASSERT_EQ(controller().chain().medal().body.type(), engine::BodyType::staticBody);
    if (GetParam().forwards)
        controller().advance();
    else
        controller().stepBack();
    EXPECT_EQ(controller().chain().medal().body.type(), engine::BodyType::dynamicBody) << GetParam().how;
}

INSTANTIATE_TEST_SUITE_P(Directions, PrayerSceneMedal,
                         ::testing::Values(MedalCase{"forwards", true}, MedalCase{"back", false}));

TEST_F(PrayerSceneSteps, OtherStepsKeepTheMedalFixed) {
    openOn(20);
    controller().advance();
    controller().stepBack();
    EXPECT_EQ(controller().chain().medal().body.type(), engine::BodyType::staticBody);
}

TEST_F(PrayerSceneSteps, EveryStepChangeFlashesTheCrucifix) {
    openOn(20);
    advance(6000);  // the flash of the opening spin is over
    engine::ImageObject* glow = controller().crucifixAnimation().glow();
    ASSERT_NE(glow, nullptr);
    const double before = glow->alpha;
    controller().advance();
    advance(800);
    EXPECT_GT(glow->alpha, before);
}

TEST_F(PrayerSceneSteps, PowerButtonShowsTheScreenSaverAndClosesTheTools) {
    nlohmann::json settings = freshSettings();
    settings["INDEX"] = 5;
    open(settings);  // narrator on, resumed: narrating
    advance(1600);
    controller().tools()->open();
    advance(600);
    engine::Button* power = controller().tools()->control("power");
    ASSERT_NE(power, nullptr);
    const engine::Point at = power->localToContent(engine::Point{0, 0});
    const std::size_t before = runtime().stage().root().numChildren();
    runtime().tap(at.x, at.y);
    EXPECT_GT(runtime().stage().root().numChildren(), before) << "the screen saver lies over the stage";
    EXPECT_FALSE(controller().tools()->isOpen());
    // Narration and its chaining go on underneath.
    EXPECT_TRUE(audio().isPlaying(2));
    EXPECT_TRUE(runUntilIndexMoves(60000));
}

TEST_F(PrayerSceneSteps, StepButtonIsInertWhileARoseIsHeld) {
    openOn(5);
    std::vector<engine::DisplayObject*> roses = controller().chain().roses();
    ASSERT_FALSE(roses.empty());
    // A second finger holds the rose; the runtime's own touch is the mouse's
    // single one, so this finger goes to the stage directly.
    engine::TouchEvent finger;
    finger.id = 1;
    finger.x = finger.xStart = roses[0]->x;
    finger.y = finger.yStart = roses[0]->y;
    finger.phase = engine::TouchPhase::began;
    runtime().stage().dispatchTouch(finger);
    runtime().frame();
    tapStep();
    EXPECT_EQ(steps().getIndexAtual(), 6) << "held";
    finger.phase = engine::TouchPhase::ended;
    runtime().stage().dispatchTouch(finger);
    runtime().frame();
    tapStep();
    EXPECT_EQ(steps().getIndexAtual(), 7);
}

}  // namespace
}  // namespace terco::testing
