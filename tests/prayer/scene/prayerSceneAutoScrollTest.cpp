// The creep of a long prayer text after a step change.
#include "prayerSceneFixture.hpp"

namespace terco::testing {
namespace {

class PrayerSceneAutoScroll : public PrayerSceneTest {
protected:
    // Narrator off, moved onto `step` by one touch; returns when it moved.
    double moveOnto(int step) {
        nlohmann::json settings = freshSettings();
        settings["INDEX"] = step - 2;
        settings["NARRADOR"] = false;
        open(settings);
        waitSpin();
        tapStep();
        return runtime().now();
    }
    double offset() { return controller().textView()->contentPosition(); }
    double overflow() { return controller().prayerText()->height() - PrayerAutoScroll::viewHeight; }
};

TEST_F(PrayerSceneAutoScroll, LongTextRestsThenCreepsUntilItsEndIsInView) {
    const int creed = 5;
    const double movedAt = moveOnto(creed);
    ASSERT_GT(overflow(), PrayerAutoScroll::minimumOverflow) << "the Creed is a long text";
    const double startMs = movedAt + prayerController::scrollToTopMs + PrayerAutoScroll::restMs;
    while (runtime().now() < startMs - 40) runtime().frame();
    EXPECT_DOUBLE_EQ(offset(), 0) << "resting";
    // Then one unit whenever more than 29 ms have passed: every second frame.
    advance(1000);
    EXPECT_NEAR(-offset(), 30, 3);
    // It stops with the text's end in view and unregisters itself.
    for (int i = 0; i < 60 * 120 && controller().autoScroll().isRegistered(); ++i) runtime().frame();
    EXPECT_FALSE(controller().autoScroll().isRegistered());
    EXPECT_NEAR(-offset(), overflow(), 1.01);
}

TEST_F(PrayerSceneAutoScroll, ShortTextNeverMoves) {
    // The first step after the prompt whose text fits the view closely enough.
    open();
    int shortStep = 0;
    for (int step = 2; step <= steps().size() && shortStep == 0; ++step) {
        const auto& text = steps().terco()[static_cast<std::size_t>(step - 1)].text;
        const double height = runtime().display().textLayout().layout(text, "systemBold", 57, 900).height;
        if (height - PrayerAutoScroll::viewHeight <= PrayerAutoScroll::minimumOverflow) shortStep = step;
    }
    ASSERT_GT(shortStep, 0);
    app_.reset();
    moveOnto(shortStep);
    ASSERT_LE(overflow(), PrayerAutoScroll::minimumOverflow);
    advance(6000);
    EXPECT_DOUBLE_EQ(offset(), 0);
    EXPECT_FALSE(controller().autoScroll().isRegistered());
}

TEST_F(PrayerSceneAutoScroll, PauseSuspendsTheCreepAndItsTimeCountsOnResume) {
    nlohmann::json settings = freshSettings();
    settings["INDEX"] = 3;  // narrator on, resumed on the offering; the Creed comes next
    open(settings);
    waitSpin();
    controller().advance();
    ASSERT_EQ(steps().getIndexAtual(), 5);
    ASSERT_GT(overflow(), PrayerAutoScroll::minimumOverflow);
    waitSpin();
    advance(600);
    tapStep();  // pause
    ASSERT_TRUE(controller().isScrollBlocked());
    advance(5000);
    EXPECT_DOUBLE_EQ(offset(), 0) << "still while paused";
    tapStep();  // resume: the rest is over, the paused time counted
    runtime().frame();
    runtime().frame();
    EXPECT_LT(offset(), 0);
}

}  // namespace
}  // namespace terco::testing
