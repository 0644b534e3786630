// The keyboard of the prayer scenes: each key does what the control it
// stands for does, under the same gate, and only on a desktop; on Android
// only the back key acts.
#include "prayer/descansotela.hpp"
#include "prayerSceneFixture.hpp"
#include "support/keyCase.hpp"

namespace terco::testing {
namespace {

class PrayerSceneKeys : public PrayerSceneTest {
protected:
    // Under way at step 6 with the narrator on, the peek of the tools over.
    void openUnderWay(const std::string& platform, bool narrator = true) {
        nlohmann::json settings = freshSettings();
        settings["INDEX"] = 5;
        settings["NARRADOR"] = narrator;
        TestAppOptions options;
        options.platform = platform;
        open(settings, options);
        advance(2000);
    }

    // What one press of the key did to the scene.
    std::string press(const std::string& key) {
        const int before = steps().getIndexAtual();
        const bool pausedBefore = controller().playIcon()->isVisible;
        runtime().key(key);
        const int after = steps().getIndexAtual();
        if (controller().isLeaving()) return "leave";
        if (after == before + 1) return "next";
        if (after == before - 1) return "prior";
        if (controller().playIcon()->isVisible != pausedBefore) return "pause";
        return "none";
    }
};

class PrayerSceneKeyTable : public PrayerSceneKeys, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(PrayerSceneKeyTable, EachKeyActsAsItsControl) {
    const KeyCase& c = GetParam();
    openUnderWay(c.platform);
    ModalGate::Hold otherPanel = c.gateOpen ? ModalGate::Hold() : state().enableScreen.close();
    EXPECT_EQ(press(c.key), c.effect);
    otherPanel.release();
}

INSTANTIATE_TEST_SUITE_P(
    Keys, PrayerSceneKeyTable,
    ::testing::Values(
        // A desktop: the reader's keys, Escape as the back button.
        KeyCase{"linux", "Space", true, "next"}, KeyCase{"linux", "Right", true, "next"},
        KeyCase{"linux", "PageDown", true, "next"}, KeyCase{"linux", "Left", true, "prior"},
        KeyCase{"linux", "PageUp", true, "prior"}, KeyCase{"linux", "P", true, "pause"},
        KeyCase{"linux", "back", true, "leave"}, KeyCase{"linux", "Escape", true, "leave"},
        KeyCase{"linux", "space", true, "next"}, KeyCase{"linux", "Return", true, "none"},
        KeyCase{"linux", "Up", true, "none"}, KeyCase{"linux", "C", true, "none"},
        KeyCase{"mac", "Right", true, "next"}, KeyCase{"win32", "PageUp", true, "prior"},
        KeyCase{"win32", "back", true, "leave"},
        // A panel's closed gate holds every key, as it holds every touch.
        KeyCase{"linux", "Space", false, "none"}, KeyCase{"linux", "Left", false, "none"},
        KeyCase{"linux", "P", false, "none"}, KeyCase{"linux", "back", false, "none"},
        // A phone: its back key leaves; the desktop's keys do nothing.
        KeyCase{"android", "back", true, "leave"}, KeyCase{"android", "back", false, "none"},
        KeyCase{"android", "Space", true, "none"}, KeyCase{"android", "Right", true, "none"},
        KeyCase{"android", "Left", true, "none"}, KeyCase{"android", "P", true, "none"},
        KeyCase{"ios", "back", true, "none"}, KeyCase{"ios", "Space", true, "none"}));

TEST_F(PrayerSceneKeys, F1ListsTheKeysOverThePrayerAndTheNextKeyOnlyClosesIt) {
    openUnderWay("linux");
    runtime().key("F1");
    auto* list = dynamic_cast<engine::Group*>(scene().view->find("keysOverlay"));
    ASSERT_NE(list, nullptr);
    std::string listed;
    for (const auto& child : list->children())
        if (auto* line = dynamic_cast<engine::TextObject*>(child.get())) listed += line->text() + "|";
    EXPECT_NE(listed.find("Espaço  →  Page Down|Próxima oração|"), std::string::npos) << listed;
    EXPECT_NE(listed.find("P|Pausar ou retomar o narrador|"), std::string::npos) << listed;
    EXPECT_EQ(press("Space"), "none") << "the key that closes the list does not move the prayer";
    EXPECT_EQ(scene().view->find("keysOverlay"), nullptr);
    EXPECT_EQ(press("Space"), "next");

    runtime().key("F1");
    ASSERT_NE(scene().view->find("keysOverlay"), nullptr);
    runtime().tap(540, 960);  // a touch anywhere closes it, and presses nothing under it
    advance(100);
    EXPECT_EQ(scene().view->find("keysOverlay"), nullptr);
}

TEST_F(PrayerSceneKeys, APhoneHasNoKeysList) {
    openUnderWay("android");
    runtime().key("F1");
    EXPECT_EQ(scene().view->find("keysOverlay"), nullptr);
}

TEST_F(PrayerSceneKeys, PauseTogglesTheNarratorAsTheStepButtonDoes) {
    openUnderWay("linux");
    ASSERT_TRUE(audio().isPlaying(2));
    runtime().key("P");
    EXPECT_TRUE(controller().playIcon()->isVisible);
    EXPECT_FALSE(controller().pauseIcon()->isVisible);
    EXPECT_TRUE(audio().isPaused(2));
    EXPECT_TRUE(controller().tools()->isOpen());
    runtime().key("P");
    EXPECT_TRUE(controller().pauseIcon()->isVisible);
    EXPECT_FALSE(audio().isPaused(2)) << "resumed";
    EXPECT_FALSE(controller().tools()->isOpen());
}

TEST_F(PrayerSceneKeys, PauseNeitherStartsNorMovesThePrayer) {
    openUnderWay("linux", false);
    EXPECT_EQ(press("P"), "none") << "narrator off";

    TestAppOptions options;
    options.platform = "linux";
    open(freshSettings(), options);  // the start prompt, narrator on
    advance(2000);
    EXPECT_EQ(press("P"), "none") << "nothing is narrated yet";
}

TEST_F(PrayerSceneKeys, NextResumesAPausedNarrationAndMovesOn) {
    openUnderWay("linux");
    runtime().key("P");
    ASSERT_TRUE(controller().playIcon()->isVisible);
    EXPECT_EQ(press("Space"), "next");
    EXPECT_TRUE(controller().pauseIcon()->isVisible);
    EXPECT_FALSE(controller().playIcon()->isVisible);
}

// Touches wait for the scene's fade and the screen saver takes them all:
// the keys that stand for touches wait too.
TEST_F(PrayerSceneKeys, KeysWaitWhileTheSceneFadesInOrTheScreenSaverRuns) {
    nlohmann::json settings = freshSettings();
    settings["INDEX"] = 5;
    TestAppOptions options;
    options.platform = "linux";
    open(settings, options, {}, false);
    ASSERT_TRUE(runtime().scenes().isChanging());
    EXPECT_EQ(press("Space"), "none");
    EXPECT_EQ(press("back"), "none");

    for (int i = 0; i < 600 && runtime().scenes().isChanging(); ++i) runtime().frame();
    advance(2000);
    controller().showScreenSaver();
    ASSERT_TRUE(controller().screenSaverRunning());
    EXPECT_EQ(press("Right"), "none");
    EXPECT_EQ(press("P"), "none");
    EXPECT_TRUE(controller().screenSaverRunning());
    runtime().tap(540, 960);
    runtime().tap(540, 960);
    ASSERT_FALSE(controller().screenSaverRunning());
    EXPECT_EQ(press("Right"), "next");
}

// Under the screen saver the back key (Escape on a desktop) ends the screen
// saver and keeps the prayer where it was; the next press leaves as ever.
// iOS has no back key, so nothing changes there.
struct SaverBackCase {
    const char* platform;
    const char* key;
    bool endsSaver;
};

void PrintTo(const SaverBackCase& c, std::ostream* out) {
    *out << c.platform << " \"" << c.key << "\"" << (c.endsSaver ? " ends the screen saver" : " does nothing");
}

class PrayerSceneSaverBack : public PrayerSceneKeys, public ::testing::WithParamInterface<SaverBackCase> {};

TEST_P(PrayerSceneSaverBack, BackEndsTheScreenSaverBeforeItLeaves) {
    const SaverBackCase& c = GetParam();
    openUnderWay(c.platform);
    const int place = steps().getIndexAtual();
    controller().showScreenSaver();
    ASSERT_TRUE(controller().screenSaverRunning());

    EXPECT_EQ(press(c.key), "none");
    EXPECT_EQ(controller().screenSaverRunning(), !c.endsSaver);
    EXPECT_EQ(steps().getIndexAtual(), place);
    EXPECT_EQ(runtime().scenes().currentName(), "mainTerco");
    if (c.endsSaver) {
        EXPECT_EQ(press(c.key), "leave");
    }
}

INSTANTIATE_TEST_SUITE_P(Keys, PrayerSceneSaverBack,
                         ::testing::Values(SaverBackCase{"linux", "Escape", true}, SaverBackCase{"mac", "back", true},
                                           SaverBackCase{"win32", "Escape", true},
                                           SaverBackCase{"android", "back", true}, SaverBackCase{"web", "back", true},
                                           SaverBackCase{"ios", "back", false}),
                         [](const ::testing::TestParamInfo<SaverBackCase>& info) {
                             return std::string(info.param.platform) + "_" + info.param.key;
                         });

TEST_F(PrayerSceneKeys, TheKeyboardPraysAChapletToItsEnd) {
    nlohmann::json settings = freshSettings();
    settings["NARRADOR"] = false;
    TestAppOptions options;
    options.platform = "linux";
    open(settings, options);
    const int steps = this->steps().size();
    for (int i = 1; i < steps; ++i) ASSERT_EQ(press(i % 2 ? "Space" : "PageDown"), "next") << "step " << i;
    EXPECT_EQ(press("Left"), "prior");
    EXPECT_EQ(press("Right"), "next");
    runtime().key("Space");  // past the last step
    EXPECT_TRUE(controller().isEnded());
    EXPECT_EQ(savedIndex(), 0);

    // Ended, only leaving is left, and only once the back button is back.
    EXPECT_EQ(press("Left"), "none");
    EXPECT_EQ(press("Space"), "none");
    EXPECT_EQ(press("back"), "none");
    advance(controller().chain().endScatterMs() + prayerController::backButtonAfterScatterMs + 100);
    EXPECT_EQ(press("back"), "leave");
    advance(2000);
    EXPECT_EQ(runtime().scenes().currentName(), "mainScene");
}

}  // namespace
}  // namespace terco::testing
