// Mystery announcements: the mystery display, the verse panels, the
// parchment they open, and the passage from one set to the next in
// full-rosary mode.
#include "prayer/controleVersiculo.hpp"
#include "prayer/pergaminho.hpp"
#include "prayerSceneFixture.hpp"

namespace terco::testing {
namespace {

// Checks what the prayer scene shows and saves around a mystery announcement, from the verse
// panels and their parchment to the change of set at the end of a decade round. Each test writes a
// position into fresh settings, opens the scene there and then drives it by touches, keys or
// direct controller calls while the test clock is advanced. The results are read back from the
// step list, the mystery display, the shared state and the saved settings. A step tap has to come
// after the opening spin, because the button ignores touches until then.
class PrayerSceneMystery : public PrayerSceneTest {
protected:
    // INDEX holds the number of the step before the one shown, so openOn(11) opens on step 12. The
    // default type 4 keeps the stored MISTERIO, which lets a test choose its set.
    void openOn(int index, bool narrator = false, int tipoRosario = 4, int misterio = 1) {
        nlohmann::json settings = freshSettings();
        settings["INDEX"] = index;
        settings["NARRADOR"] = narrator;
        settings["TIPO_ROSARIO"] = tipoRosario;
        settings["MISTERIO"] = misterio;
        open(settings);
    }
    // Aims at the panel's own origin, converted to content coordinates at the moment of the call,
    // so callers first let the scene settle. The panel is used without a null check; which must
    // name an existing one.
    void touchVerse(int which) {
        engine::Group* root = controller().versePanel(which)->root();
        const engine::Point at = root->localToContent(engine::Point{0, 0});
        runtime().touch(engine::TouchPhase::began, at.x, at.y);
        runtime().touch(engine::TouchPhase::ended, at.x, at.y);
    }
    int visibleSetBeads() {
        int shown = 0;
        for (int which = 1; which <= 4; ++which) shown += controller().setBeadView(which)->isVisible ? 1 : 0;
        return shown;
    }
};

TEST_F(PrayerSceneMystery, VersePanelsOpenOnlyOnAnnouncements) {
    openOn(11);  // on the first announcement
    ASSERT_TRUE(steps().stMisterio());
    for (int which = 1; which <= 2; ++which) {
        controleVersiculo* panel = controller().versePanel(which);
        ASSERT_NE(panel, nullptr);
        EXPECT_TRUE(panel->expand()) << which;
        // The optional must hold a reading before the next line dereferences it.
        ASSERT_TRUE(panel->objLeitura().has_value());
        EXPECT_EQ(panel->objLeitura()->texto, steps().getLeituraMisterio(which)->texto);
    }
    EXPECT_EQ(controller().mysteryDisplay()->idMisterio(), 1);

    waitSpin();
    tapStep();  // onto the Our Father
    for (int which = 1; which <= 2; ++which) {
        EXPECT_FALSE(controller().versePanel(which)->expand()) << which;
        // Leaving the announcement has to drop the reading as well as roll the panel up.
        EXPECT_FALSE(controller().versePanel(which)->objLeitura().has_value());
    }
}

TEST_F(PrayerSceneMystery, AnnouncementReachedForwardsShowsItsMystery) {
    openOn(24);  // O my Jesus of decade 1; next the second announcement
    waitSpin();
    tapStep();
    // INDEX 24 opened step 25, and the one tap leads to 26.
    ASSERT_EQ(steps().getIndexAtual(), 26);
    // id() is the set and idMisterio() the position within it, so a new decade changes the second
    // alone.
    EXPECT_EQ(controller().mysteryDisplay()->id(), 1);
    EXPECT_EQ(controller().mysteryDisplay()->idMisterio(), 2);
    EXPECT_TRUE(controller().versePanel(1)->expand());
}

TEST_F(PrayerSceneMystery, TouchedVersePanelOpensTheParchmentAfterHalfASecond) {
    openOn(11);
    advance(1500);
    touchVerse(1);
    EXPECT_TRUE(state().enableScreen);
    // Stops 50 ms short of the delay; the further 100 ms below end 50 ms past it, which brackets
    // the moment of opening from both sides.
    advance(prayerController::parchmentDelayMs - 50);
    EXPECT_TRUE(state().enableScreen);
    EXPECT_FALSE(controller().parchmentOpen());
    advance(100);
    EXPECT_FALSE(state().enableScreen);
    EXPECT_TRUE(controller().parchmentOpen());

    // Gated off: the step button and the tools move nothing.
    const int index = steps().getIndexAtual();
    tapStep();
    // Called directly as well as through the button, so the gate has to hold inside the controller
    // and not just in the touch handling.
    controller().advance();
    controller().stepBack();
    EXPECT_EQ(steps().getIndexAtual(), index);
}

// The phone's back key closes the parchment on top first, as Escape does on
// a desktop; only the next one leaves the prayer.
TEST_F(PrayerSceneMystery, BackClosesTheParchmentBeforeItLeaves) {
    for (const char* platform : {"android", "linux"}) {
        SCOPED_TRACE(platform);
        nlohmann::json settings = freshSettings();
        settings["INDEX"] = 11;
        settings["NARRADOR"] = false;
        TestAppOptions options;
        options.platform = platform;
        open(settings, options);
        advance(1500);
        touchVerse(1);
        advance(2500);  // the delay and the unrolling
        ASSERT_TRUE(controller().parchmentOpen());
        runtime().key(std::string(platform) == "android" ? "back" : "Escape");
        advance(2000);
        EXPECT_FALSE(controller().parchmentOpen());
        EXPECT_FALSE(controller().isLeaving()) << "the prayer stays";
        EXPECT_TRUE(state().enableScreen);
        runtime().key(std::string(platform) == "android" ? "back" : "Escape");
        // Read without advancing the clock, so leaving has to be flagged as soon as the key is
        // handled.
        EXPECT_TRUE(controller().isLeaving());
        // Destroys this round's app before the next round opens one for the other platform.
        app_.reset();
    }
}

TEST_F(PrayerSceneMystery, RolledUpPanelIgnoresTouches) {
    openOn(12);  // Our Father: panels rolled up
    advance(1500);
    touchVerse(2);
    // Longer than the parchment's delay, so an opening that was merely late would still be caught.
    advance(1000);
    EXPECT_TRUE(state().enableScreen);
    EXPECT_FALSE(controller().parchmentOpen());
}

TEST_F(PrayerSceneMystery, NarrationEndingUnderTheParchmentDoesNotAdvance) {
    openOn(11, true);  // resumed on the announcement: its narration starts at once
    advance(1500);
    ASSERT_TRUE(audio().isPlaying(2));
    touchVerse(1);
    // Runs past the parchment's delay, so the screen is already gated when the narration ends.
    advance(700);
    ASSERT_FALSE(state().enableScreen);
    const int index = steps().getIndexAtual();
    // Counts narrations on channel 2 that finished with the completed flag set; other channels and
    // uncompleted ends do not count.
    auto completions = [this] {
        int n = 0;
        for (const auto& event : audio().eventsOf(engine::AudioEvent::Kind::complete))
            n += event.channel == 2 && event.completed ? 1 : 0;
        return n;
    };
    // Goes frame by frame and stops at the first completion, with 60 * 120 = 7200 frames as the
    // limit so that a narration that never ends cannot hang the test.
    for (int i = 0; i < 60 * 120 && completions() == 0; ++i) runtime().frame();
    ASSERT_EQ(completions(), 1) << "the announcement's narration ran to its end";
    // Leaves time for a chained step to happen, since a check right at the completion could miss
    // one that came slightly later.
    advance(500);
    EXPECT_EQ(steps().getIndexAtual(), index);
}

TEST_F(PrayerSceneMystery, FullRosaryPassesFromJoyfulToLuminous) {
    openOn(80);  // on the O my Jesus that closes the Joyful set
    ASSERT_TRUE(steps().getFimBlocoAveMaria());
    ASSERT_EQ(litBeads(), 59);
    waitSpin();
    tapStep();
    EXPECT_EQ(saved().value("MISTERIO", 0), 4);
    // The file and the settings in memory must both carry the new set.
    EXPECT_EQ(state().TercoSettings.intOr(settingsKeys::MISTERIO, 0), 4);
    EXPECT_EQ(steps().getIndexAtual(), steps().indexReinicio());
    EXPECT_TRUE(steps().stMisterio());
    EXPECT_EQ(steps().getMisterio(), 4);
    // The saved position stays one behind the step shown, here too.
    EXPECT_EQ(savedIndex(), steps().indexReinicio() - 1);
    EXPECT_EQ(litBeads(), 4) << "every bead after the pendant goes dark";
    EXPECT_EQ(controller().mysteryDisplay()->id(), 4);
    EXPECT_EQ(controller().mysteryDisplay()->idMisterio(), 1);
    advance(prayerController::setIndicatorDelayMs + 100);
    EXPECT_EQ(visibleSetBeads(), 2);
    EXPECT_EQ(*controller().setBead(2).action(), "redAnima");
}

struct SetCase {
    // The set prayed when the scene opens and the one expected after the tap.
    int misterio, next;
    // Indicator beads visible afterwards: the new set's place in the order 1, 4, 2, 3. Passing
    // from 4 to 2 reaches the third place, so three beads show.
    int beads;
};

class PrayerSceneSetOrder : public PrayerSceneMystery, public ::testing::WithParamInterface<SetCase> {};

TEST_P(PrayerSceneSetOrder, NextSetAndIndicator) {
    openOn(80, false, 4, GetParam().misterio);
    waitSpin();
    tapStep();
    EXPECT_EQ(saved().value("MISTERIO", 0), GetParam().next);
    advance(prayerController::setIndicatorDelayMs + 100);
    EXPECT_EQ(visibleSetBeads(), GetParam().beads);
}

// Set 3 is absent because it ends the order and has no successor; the next test covers it.
INSTANTIATE_TEST_SUITE_P(Order, PrayerSceneSetOrder,
                         ::testing::Values(SetCase{1, 4, 2}, SetCase{4, 2, 3}, SetCase{2, 3, 4}));

TEST_F(PrayerSceneMystery, GloriousSetGoesOnToTheClosingPrayers) {
    openOn(80, false, 4, 3);
    waitSpin();
    tapStep();
    EXPECT_EQ(steps().getIndexAtual(), 82);
    EXPECT_EQ(state().TercoSettings.intOr(settingsKeys::MISTERIO, 0), 3);
    EXPECT_EQ(litBeads(), 59);
}

TEST_F(PrayerSceneMystery, SingleSetModeNeverSwitches) {
    openOn(80, false, 1);
    waitSpin();
    // Read after opening and compared later, so the test does not depend on which set this mode
    // settles on.
    const int misterio = state().TercoSettings.intOr(settingsKeys::MISTERIO, 0);
    tapStep();
    EXPECT_EQ(steps().getIndexAtual(), 82);
    EXPECT_EQ(state().TercoSettings.intOr(settingsKeys::MISTERIO, 0), misterio);
    advance(prayerController::setIndicatorDelayMs + 100);
    EXPECT_EQ(visibleSetBeads(), 1);
    EXPECT_DOUBLE_EQ(controller().setBeadView(1)->x, state().scr_crtl.left + 32 + 125);
}

}  // namespace
}  // namespace terco::testing
