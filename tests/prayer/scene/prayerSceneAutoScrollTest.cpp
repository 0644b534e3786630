// The creep of a long prayer text after a step change.
#include "prayerSceneFixture.hpp"

namespace terco::testing {
namespace {

class PrayerSceneAutoScroll : public PrayerSceneTest {
protected:
    // Narrator off, moved onto `step` by one touch; returns when it moved.
    double moveOnto(int step, int language = 1) {
        nlohmann::json settings = freshSettings();
        settings["INDEX"] = step - 2;
        settings["NARRADOR"] = false;
        settings["IDIOMA"] = language;
        open(settings);
        waitSpin();
        tapStep();
        return runtime().now();
    }
    double offset() { return controller().textView()->contentPosition(); }
    double textHeight() { return controller().prayerText()->height(); }
    // Where the creep leaves a text: its last line this far above the view's
    // lower edge.
    double endOfCreep() {
        return textHeight() - (PrayerAutoScroll::viewHeight - PrayerAutoScroll::bottomMargin);
    }
    // The first step of the rosary, in `language`, whose text holds `words`.
    int stepWith(int language, const std::string& words) {
        nlohmann::json settings = freshSettings();
        settings["IDIOMA"] = language;
        open(settings);
        int found = 0;
        for (int step = 2; step <= steps().size() && found == 0; ++step)
            if (steps().terco()[static_cast<std::size_t>(step - 1)].text.find(words) != std::string::npos) found = step;
        app_.reset();
        return found;
    }
};

struct LongText {
    const char* name;
    int language;
    const char* words;
};

class PrayerSceneLongText : public PrayerSceneAutoScroll, public ::testing::WithParamInterface<LongText> {};

// The Creed is far taller than the view; a Spanish Hail Mary (nine lines)
// only a little, by less than the 68 units of slack, and creeps all the same.
TEST_P(PrayerSceneLongText, RestsThenCreepsUntilItsLastLineIsInView) {
    const LongText& c = GetParam();
    const int step = stepWith(c.language, c.words);
    ASSERT_GT(step, 0) << c.words;
    const double movedAt = moveOnto(step, c.language);
    ASSERT_GT(textHeight(), PrayerAutoScroll::viewHeight) << "a text taller than the view";
    const double startMs = movedAt + prayerController::scrollToTopMs + PrayerAutoScroll::restMs;
    while (runtime().now() < startMs - 40) runtime().frame();
    EXPECT_DOUBLE_EQ(offset(), 0) << "resting";
    // Then one unit whenever more than 29 ms have passed: every second frame.
    advance(1000);
    EXPECT_NEAR(-offset(), std::min(30.0, endOfCreep()), 3);
    // It stops with the text's end in view and unregisters itself.
    for (int i = 0; i < 60 * 120 && controller().autoScroll().isRegistered(); ++i) runtime().frame();
    EXPECT_FALSE(controller().autoScroll().isRegistered());
    EXPECT_NEAR(-offset(), endOfCreep(), 1.01);
}

INSTANTIATE_TEST_SUITE_P(Texts, PrayerSceneLongText,
                         ::testing::Values(LongText{"Creed", 1, "Creio em Deus Pai"},
                                           LongText{"SpanishHailMary", 2, "1. Dios te salve, Mar"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PrayerSceneAutoScroll, TextThatFitsTheViewNeverMoves) {
    // The first step after the prompt of several lines that fit the view.
    open();
    int shortStep = 0;
    for (int step = 2; step <= steps().size() && shortStep == 0; ++step) {
        const auto& text = steps().terco()[static_cast<std::size_t>(step - 1)].text;
        const double height = runtime().display().textLayout().layout(text, "systemBold", 57, 900).height;
        if (height > 4 * 57 && height <= PrayerAutoScroll::viewHeight) shortStep = step;
    }
    ASSERT_GT(shortStep, 0);
    app_.reset();
    moveOnto(shortStep);
    ASSERT_LE(textHeight(), PrayerAutoScroll::viewHeight);
    advance(6000);
    EXPECT_DOUBLE_EQ(offset(), 0);
    EXPECT_FALSE(controller().autoScroll().isRegistered());
}

// With the narrator the text follows the voice rather than creeping; a pause
// holds both, and the resumed voice carries the text on.
TEST_F(PrayerSceneAutoScroll, PauseHoldsTheTextAndResumeCarriesItOn) {
    nlohmann::json settings = freshSettings();
    settings["INDEX"] = 3;  // narrator on, resumed on the offering; the Creed comes next
    open(settings);
    waitSpin();
    controller().advance();
    ASSERT_EQ(steps().getIndexAtual(), 5);
    ASSERT_GT(textHeight(), PrayerAutoScroll::viewHeight);
    waitSpin();
    advance(600);
    tapStep();  // pause
    ASSERT_TRUE(controller().isScrollBlocked());
    const double held = offset();
    advance(5000);
    EXPECT_DOUBLE_EQ(offset(), held) << "still while paused";
    tapStep();  // resume
    for (int i = 0; i < 60 * 30 && offset() == held; ++i) runtime().frame();
    EXPECT_LT(offset(), held);
}

}  // namespace
}  // namespace terco::testing
