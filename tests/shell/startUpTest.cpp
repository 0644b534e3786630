/*
 * Checks the frame worked out for several screen shapes, then runs the app's start-up on the
 * virtual clock. Each app test boots over its own temporary folder, moves time on with advance()
 * and looks at the current scene's name at chosen moments. Results are also read from the frame in
 * AppState, the audio log and the documents folder. The folder is declared before the app so that
 * it is removed last.
 */
#include <gtest/gtest.h>

#include "engine/audio/headlessAudio.hpp"
#include "engine/display/image.hpp"
#include "shell/screenFrame.hpp"
#include "support/testApp.hpp"

namespace terco {
namespace {

TEST(ScreenFrame, FollowsTheScreenAndItsInsets) {
    // Spare space beyond 1080 by 1920 is split evenly, then insets are taken off. A height of 2340
    // leaves 420, so top is -210 + 100 = -110. A width of 1440 leaves 360, so left is -180 + 40 =
    // -140 and width is 1440 - 80 = 1360.
    const struct {
        double w, h;
        engine::Insets insets;
        ScreenFrame expected;
    } cases[] = {
        {1080, 1920, {}, {0, 1080, 0, 1920, 1080, 0}},
        {1080, 2400, {}, {0, 1080, -240, 1920, 1080, 0}},
        {1080, 2340, {100, 0, 60, 0}, {0, 1080, -110, 2080, 1080, 0}},
        {1440, 1920, {0, 40, 0, 40}, {-140, 1300, 0, 1920, 1360, 140}},
    };
    for (const auto& c : cases) {
        ScreenFrame f = computeScreenFrame(c.w, c.h, c.insets);
        EXPECT_DOUBLE_EQ(f.left, c.expected.left);
        EXPECT_DOUBLE_EQ(f.right, c.expected.right);
        EXPECT_DOUBLE_EQ(f.top, c.expected.top);
        EXPECT_DOUBLE_EQ(f.bottom, c.expected.bottom);
        EXPECT_DOUBLE_EQ(f.width, c.expected.width);
        EXPECT_DOUBLE_EQ(f.leftDif, c.expected.leftDif);
    }
}

TEST(StartUp, GoesThroughTheLoadingSceneToTheHomeScreenWithoutSaving) {
    testing::TempFolder docs;
    testing::TestAppOptions options;
    options.screenHeight = 2400;
    engine::HeadlessAudio* audio = nullptr;
    // The factory fills `audio` through a reference when the app builds its backend, so the
    // pointer is null until then and valid only while the app lives.
    options.backends.audio = testing::recordedAudio(audio);
    auto app = testing::makeApp(docs, options);
    engine::Runtime& runtime = app->runtime();
    app->start();
    EXPECT_FALSE(runtime.device().idleTimerEnabled());
    EXPECT_TRUE(runtime.device().statusBarHidden());
    EXPECT_DOUBLE_EQ(app->state().scr_crtl.top, -240);
    runtime.advance(100);
    EXPECT_EQ(runtime.scenes().currentName(), "loadingscreen");
    auto* loading = runtime.scenes().current()->view;
    ASSERT_EQ(loading->numChildren(), 1u);
    EXPECT_EQ(loading->child(0)->x, 540);
    EXPECT_EQ(loading->child(0)->y, 960);
    runtime.advance(400 + 450);  // fade in, then most of the 500 ms wait
    EXPECT_EQ(runtime.scenes().currentName(), "loadingscreen");
    // The clock has now moved 100 + 850 + 600 = 1550 ms since start(); at 950 ms the loading scene
    // was still up.
    runtime.advance(600);
    EXPECT_EQ(runtime.scenes().currentName(), "mainScene");
    EXPECT_EQ(runtime.scenes().find("loadingscreen"), nullptr);
    EXPECT_TRUE(runtime.log().contains("scene mainScene"));
    EXPECT_FALSE(docs.exists("TercoSettings.json"));

    auto loads = audio->eventsOf(engine::AudioEvent::Kind::loadStream);
    ASSERT_EQ(loads.size(), 1u);
    EXPECT_EQ(loads[0].path, "assets/audio/fundo_musical_1.mp3");
    EXPECT_DOUBLE_EQ(audio->volume(1), 0.1);
}

TEST(StartUp, TheLoadingSceneWithoutANextSceneStays) {
    testing::TempFolder docs;
    auto app = testing::makeApp(docs);
    // No params are given, so the loading scene has no scene name to go on to, however long it
    // waits.
    app->runtime().scenes().gotoScene("loadingscreen", {engine::SceneEffect::fade, 400, nullptr});
    app->runtime().advance(5000);
    EXPECT_EQ(app->runtime().scenes().currentName(), "loadingscreen");
}

TEST(StartUp, ACorruptSettingsFileStillStartsAndIsKeptUntilASave) {
    testing::TempFolder docs;
    docs.write("TercoSettings.json", "{\"INDEX\": [oops");
    auto app = testing::makeApp(docs);
    app->start();
    app->runtime().advance(2000);
    EXPECT_EQ(app->runtime().scenes().currentName(), "mainScene");
    // The same bytes must remain: starting up neither repairs the file nor writes defaults over
    // it.
    EXPECT_EQ(docs.read("TercoSettings.json"), "{\"INDEX\": [oops");
}

TEST(StartUp, EachSceneIsLaidOutForTheWindowAsItWasWhenTheSceneWasBuilt) {
    testing::TempFolder docs;
    auto app = testing::makeApp(docs);
    engine::Runtime& runtime = app->runtime();
    app->start();
    runtime.advance(2000);
    ASSERT_EQ(runtime.scenes().currentName(), "mainScene");

    runtime.windowResized(768, 1024);  // a tablet's shape
    EXPECT_DOUBLE_EQ(app->state().scr_crtl.left, 0);  // the home screen keeps its frame

    engine::SceneChange change;
    change.time = 400;
    change.params = {{"scene", "mainScene"}};
    runtime.scenes().gotoScene("loadingscreen", change);
    runtime.advance(2000);
    ASSERT_EQ(runtime.scenes().currentName(), "mainScene");
    const ScreenFrame& frame = app->state().scr_crtl;
    // 1024 high maps to 1920 content units, so 768 wide becomes 768 * 1920 / 1024 = 1440. The
    // spare 360 puts 180 on each side, giving -180 to 1260.
    EXPECT_DOUBLE_EQ(frame.left, -180);
    EXPECT_DOUBLE_EQ(frame.right, 1260);
    EXPECT_DOUBLE_EQ(frame.width, 1440);
    EXPECT_DOUBLE_EQ(frame.top, 0);
}

}  // namespace
}  // namespace terco
