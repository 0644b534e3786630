// A desktop window of any shape shows the screen its scene was built for,
// scaled uniformly and centred, with bars; the next scene is built for the
// window's new shape, within the portrait shapes the layouts are drawn for.
#include "engine/render/letterbox.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/log.hpp"
#include "engine/display/assets.hpp"
#include "engine/display/shapes.hpp"
#include "engine/display/stage.hpp"
#include "engine/display/ttfTextLayout.hpp"
#include "engine/render/sdlRenderer.hpp"
#include "engine/runtime/runtime.hpp"
#include "renderFixtures.hpp"

namespace engine {
namespace {

TEST(Letterbox, ScalesTheScreenUniformlyIntoTheWindowAndCentresIt) {
    const struct {
        ScreenSize screen;
        int windowW, windowH;
        double pixelsPerUnit, barX, barY;
    } cases[] = {
        {{1080, 1920}, 540, 960, 0.5, 0, 0},          // the shape it was built for
        {{1080, 1920}, 1200, 700, 700.0 / 1920, (1200 - 1080 * 700.0 / 1920) / 2, 0},  // landscape: pillarbox
        {{1080, 1920}, 540, 1400, 0.5, 0, (1400 - 960) / 2.0},  // taller: bars above and below
        {{1440, 1920}, 720, 960, 0.5, 0, 0},
        {{1080, 2340}, 540, 960, 960.0 / 2340, (540 - 1080 * 960.0 / 2340) / 2, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.windowW) + "x" + std::to_string(c.windowH));
        const Viewport view = letterbox(c.screen, c.windowW, c.windowH);
        EXPECT_DOUBLE_EQ(view.pixelsPerUnit, c.pixelsPerUnit);
        EXPECT_DOUBLE_EQ(view.barX(), c.barX);
        EXPECT_DOUBLE_EQ(view.barY(), c.barY);
        EXPECT_EQ(view.pixelWidth(), c.windowW);
        EXPECT_EQ(view.pixelHeight(), c.windowH);
        EXPECT_EQ(view.hasBars(), c.barX > 0 || c.barY > 0);
        // The screen's edges land on the bars' inner edges.
        const double left = -(c.screen.width - 1080) / 2, top = -(c.screen.height - 1920) / 2;
        EXPECT_NEAR(view.toPixelX(left), c.barX, 1e-9);
        EXPECT_NEAR(view.toPixelY(top), c.barY, 1e-9);
        EXPECT_NEAR(view.toPixelX(left + c.screen.width), c.windowW - c.barX, 1e-9);
        EXPECT_NEAR(view.toPixelY(top + c.screen.height), c.windowH - c.barY, 1e-9);
        // The bars are not the screen.
        EXPECT_TRUE(view.onScreen(c.barX + 0.5, c.barY + 0.5));
        EXPECT_FALSE(view.onScreen(c.barX - 1, c.windowH / 2.0) && c.barX >= 1);
        EXPECT_FALSE(view.onScreen(c.windowW / 2.0, c.windowH - c.barY));
        // A click is read back where it was drawn.
        EXPECT_NEAR(view.toContentX(view.toPixelX(123)), 123, 1e-9);
        EXPECT_NEAR(view.toContentY(view.toPixelY(1777)), 1777, 1e-9);
    }
}

TEST(Letterbox, AWindowIsMeasuredAsAPortraitScreen) {
    const struct {
        int windowW, windowH;
        ScreenSize expected;
    } cases[] = {
        {540, 960, {1080, 1920}},
        {547, 972, {1080, 1920}},    // a pixel off the content's shape is that shape
        {1080, 2340, {1080, 2340}},  // a tall phone
        {1536, 2048, {1440, 1920}},  // a 3:4 tablet
        {1200, 1600, {1440, 1920}},
        {1920, 1080, {1440, 1920}},  // landscape: the widest portrait screen, pillarboxed
        {3840, 600, {1440, 1920}},
        {300, 1400, {1080, 2520}},   // narrower than any phone: the tallest
        {600, 1000, {1152, 1920}},
        {0, 700, {1080, 1920}},      // minimised: nothing to measure
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.windowW) + "x" + std::to_string(c.windowH));
        EXPECT_EQ(screenForWindow(c.windowW, c.windowH), c.expected);
    }
}

TEST(Letterbox, TheWholeContentAreaIsShownInAnyWindow) {
    for (int w = 200; w <= 4000; w += 190)
        for (int h = 200; h <= 4000; h += 170) {
            const ScreenSize screen = screenForWindow(w, h);
            const Viewport view = letterbox(screen, w, h);
            SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
            EXPECT_GE(view.toPixelX(0), -1e-9);
            EXPECT_GE(view.toPixelY(0), -1e-9);
            EXPECT_LE(view.toPixelX(1080), w + 1e-9);
            EXPECT_LE(view.toPixelY(1920), h + 1e-9);
            // and it fills the window along one side at least
            EXPECT_TRUE(view.barX() < 1 || view.barY() < 1);
            EXPECT_LE(screen.width / screen.height, widestScreenAspect + 1e-3);
            EXPECT_GE(screen.width / screen.height, tallestScreenAspect - 1e-3);
        }
}

TEST(Letterbox, NothingOfTheSceneIsDrawnOnTheBars) {
    Log log;
    log.setEcho(false);
    testing::ScratchFolder folder;
    testing::OffscreenWindow window(600, 500);
    ASSERT_NE(window.renderer(), nullptr) << SDL_GetError();
    Assets assets(folder.root(), 0.25, log);
    TtfTextLayout text(assets, log);
    const Viewport view = letterbox({1080, 1920}, 600, 500);
    SdlRenderer renderer(window.renderer(), view, assets, text, &log);
    Stage stage;
    // Far larger than the screen: a scene's décor often reaches past it.
    auto* wall = stage.root().add<RectShape>(6000, 6000);
    wall->x = 540;
    wall->y = 960;
    wall->fill = Color{1, 0, 0, 1};
    renderer.draw(stage.root(), Color::rgb255(77, 127, 159));
    const testing::Frame frame = window.grab();

    const int left = static_cast<int>(view.barX());  // 159.375: the screen is 281.25 pixels wide
    const SDL_Color black{0, 0, 0, 255}, red{255, 0, 0, 255};
    for (int y : {0, 250, 499}) {
        EXPECT_TRUE(testing::sameColour(frame.at(0, y), black)) << testing::describe(frame.at(0, y));
        EXPECT_TRUE(testing::sameColour(frame.at(left - 1, y), black));
        EXPECT_TRUE(testing::sameColour(frame.at(left + 2, y), red));
        EXPECT_TRUE(testing::sameColour(frame.at(599 - left - 2, y), red));
        EXPECT_TRUE(testing::sameColour(frame.at(599 - left + 1, y), black));
        EXPECT_TRUE(testing::sameColour(frame.at(599, y), black));
    }
}

// Records the screen each scene was built for.
class RecordingScene : public Scene {
public:
    RecordingScene(Runtime& runtime, std::vector<ScreenSize>& built) : runtime_(runtime), built_(built) {}
    void create(SceneEvent&) override { built_.push_back(runtime_.screen()); }

private:
    Runtime& runtime_;
    std::vector<ScreenSize>& built_;
};

TEST(Letterbox, TheShownSceneKeepsItsScreenAndTheNextOneMeasuresTheWindow) {
    RuntimeOptions options;
    options.backend = Backend::null;
    options.fast = true;
    options.logToStdout = false;
    options.pixelsPerUnit = 0.5;
    Runtime runtime(options);
    std::vector<ScreenSize> built;
    for (const char* name : {"first", "second"})
        runtime.scenes().registerScene(name, [&] { return std::make_unique<RecordingScene>(runtime, built); });
    runtime.scenes().gotoScene("first", {SceneEffect::none, 0, nullptr});
    runtime.advance(100);

    runtime.windowResized(1200, 700);
    // The shown scene is pillarboxed in its old shape.
    EXPECT_EQ(runtime.screen(), (ScreenSize{1080, 1920}));
    const Viewport& now = runtime.renderer().viewport();
    EXPECT_EQ(now.pixelWidth(), 1200);
    EXPECT_DOUBLE_EQ(now.screenWidth, 1080);
    EXPECT_GT(now.barX(), 400);
    EXPECT_NEAR(now.toContentX(600), 540, 1e-9);  // the window's middle is the content's

    runtime.scenes().gotoScene("second", {SceneEffect::none, 0, nullptr});
    runtime.advance(100);
    ASSERT_EQ(built.size(), 2u);
    EXPECT_EQ(built[0], (ScreenSize{1080, 1920}));
    EXPECT_EQ(built[1], (ScreenSize{1440, 1920}));
    EXPECT_DOUBLE_EQ(runtime.renderer().viewport().screenWidth, 1440);
    EXPECT_EQ(runtime.renderer().viewport().pixelWidth(), 1200);
}

}  // namespace
}  // namespace engine
