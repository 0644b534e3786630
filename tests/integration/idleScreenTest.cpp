// An idle screen costs nothing: the prayer screen with the chain at rest and
// the narrator off, and the home screen with the music off, draw no frame
// at all over 10 s of the virtual clock, and tell a window it may sleep.
// Anything that moves on them draws again.
#include <gtest/gtest.h>

#include <limits>

#include <nlohmann/json.hpp>

#include "prayer/mainTerco.hpp"
#include "support/testApp.hpp"

namespace terco::testing {
namespace {

nlohmann::json settings(int index, bool music) {
    return {{"INDEX", index}, {"MISTERIO", 1},      {"VERSION", 135}, {"TIPO_ROSARIO", 1}, {"IDIOMA", 1},
            {"TIPO_TERCO", 1}, {"NARRADOR", false}, {"VIBRAR", true}, {"MUSICA", music}};
}

class IdleScreen : public ::testing::Test {
protected:
    // The app on SDL's offscreen video with the software renderer.
    engine::Runtime& open(const std::string& scene, int index, bool music) {
        docs_.write("TercoSettings.json", settings(index, music).dump());
        auto options = runtimeOptionsFor(docs_, {});
        options.backend = engine::Backend::headless;
        app_ = std::make_unique<App>(options);
        app_->start(scene);
        engine::Runtime& rt = app_->runtime();
        for (int i = 0; i < 600 && (rt.scenes().currentName() != scene || rt.scenes().isChanging()); ++i) rt.frame();
        return rt;
    }
    // Runs until nothing moves or waits to move: the chain has come to rest
    // by itself (the rest rule), the last lights, spins and fades are over.
    void untilIdle(engine::Runtime& rt) {
        for (int i = 0; i < 60 * 60 && (rt.wantsFrames() || rt.nextWakeMs() < infinity); ++i) rt.frame();
        ASSERT_FALSE(rt.wantsFrames()) << "idle within a minute";
        ASSERT_EQ(rt.nextWakeMs(), infinity) << "nothing waits to start";
    }
    std::uint64_t framesDrawnOver(engine::Runtime& rt, double ms) {
        const std::uint64_t before = rt.framesDrawn();
        rt.advance(ms);
        return rt.framesDrawn() - before;
    }

    static constexpr double infinity = std::numeric_limits<double>::infinity();
    TempFolder docs_;
    std::unique_ptr<App> app_;
};

TEST_F(IdleScreen, ThePrayerScreenAtRestDrawsNothing) {
    engine::Runtime& rt = open("mainTerco", 6, false);  // on the first Hail Mary
    untilIdle(rt);
    auto& scene = dynamic_cast<mainTerco&>(*rt.scenes().find("mainTerco"));
    EXPECT_EQ(scene.world().awakeBodyCount(), 0u);
    EXPECT_EQ(framesDrawnOver(rt, 10000), 0u);
    EXPECT_FALSE(rt.wantsFrames()) << "a window would sleep";

    // A step to the next bead lights it, kicks the chain, spins the button:
    // frames again, until all of it has come to rest once more.
    rt.tap(540, 870);
    EXPECT_GT(scene.world().awakeBodyCount(), 0u) << "the chain swings";
    EXPECT_GT(framesDrawnOver(rt, 2000), 60u);
    untilIdle(rt);
    EXPECT_EQ(framesDrawnOver(rt, 10000), 0u);
}

TEST_F(IdleScreen, TheHomeScreenWithoutMusicDrawsNothing) {
    engine::Runtime& rt = open("mainScene", 0, false);
    untilIdle(rt);
    EXPECT_EQ(framesDrawnOver(rt, 10000), 0u);
    EXPECT_FALSE(rt.wantsFrames()) << "a window would sleep";
}

TEST_F(IdleScreen, TheHomeScreenWithMusicDrawsEveryFrameOfItsAngels) {
    engine::Runtime& rt = open("mainScene", 0, true);
    rt.advance(1000);
    EXPECT_GE(framesDrawnOver(rt, 10000), 590u);
    EXPECT_TRUE(rt.wantsFrames());
}

}  // namespace
}  // namespace terco::testing
