// On SDL's software renderer a text whose colour holds is rendered in that
// colour (a tint would take SDL's slow blitter), and one whose colour moves
// is tinted from white, without rendering its glyphs again every frame.
#include <gtest/gtest.h>

#include <memory>
#include <map>
#include <set>

#include "engine/core/log.hpp"
#include "engine/display/assets.hpp"
#include "engine/display/stage.hpp"
#include "engine/display/text.hpp"
#include "engine/display/ttfTextLayout.hpp"
#include "engine/render/sdlRenderer.hpp"
#include "engine/render/textCache.hpp"
#include "renderFixtures.hpp"

namespace engine {
namespace {

// Sets one large label in the middle of an offscreen window and gives the tests two views of it.
// One asks a TextCache directly which colour its lines were rendered in; the other draws through
// SdlRenderer and reads the colour back with solidColour. A missing renderer or font ends SetUp
// early, and the test body is then not run.
class TextColourTest : public ::testing::Test {
protected:
    void SetUp() override {
        log.setEcho(false);
        viewport = Viewport{1080, 1920, 0.5};
        window = std::make_unique<testing::OffscreenWindow>(viewport.pixelWidth(), viewport.pixelHeight());
        ASSERT_NE(window->renderer(), nullptr) << SDL_GetError();
        assets = std::make_unique<Assets>(folder.root(), viewport.pixelsPerUnit, log);
        text = std::make_unique<TtfTextLayout>(*assets, log);
        if (!text->font("system", 40)) GTEST_SKIP() << "no font installed";
        label = stage.root().add<TextObject>(*text, "MMMM", "system", 120, 0, TextAlign::center);
        label->x = 540;
        label->y = 960;
    }

    // The most common colour among the label's fully covered pixels.
    SDL_Color solidColour(SdlRenderer& renderer) {
        // Each call draws exactly one frame, so a test's loop count is also the renderer's frame
        // count.
        renderer.draw(stage.root(), Color{0, 0, 0, 1});
        const testing::Frame frame = window->grab();
        std::map<Uint32, int> counts;
        // The label's place, 540,960 at half a pixel per unit, is pixel 270,480, the centre of
        // this area.
        for (int y = 430; y < 530; ++y)
            for (int x = 100; x < 440; ++x) {
                const SDL_Color c = frame.at(x, y);
                // Leaves out the black background and the darkest edge pixels; the colours tested
                // add up to 320 or more.
                if (c.r + c.g + c.b > 60) ++counts[(Uint32(c.r) << 16) | (Uint32(c.g) << 8) | c.b];
            }
        Uint32 most = 0;
        int seen = 0;
        // Smoothed edges scatter over many shades while the strokes' insides share one, so the
        // highest count wins. If nothing was counted the result is black.
        for (auto [colour, count] : counts)
            if (count > seen) {
                most = colour;
                seen = count;
            }
        return SDL_Color{Uint8(most >> 16), Uint8(most >> 8), Uint8(most), 255};
    }

    // Members are destroyed in reverse order: the stage goes before the text layout, that before
    // the assets, and the window before the viewport, log and folder.
    testing::ScratchFolder folder;
    Log log;
    Viewport viewport;
    std::unique_ptr<testing::OffscreenWindow> window;
    std::unique_ptr<Assets> assets;
    std::unique_ptr<TtfTextLayout> text;
    Stage stage;
    TextObject* label = nullptr;
};

TEST_F(TextColourTest, AHeldColourIsInTheGlyphsAndAMovingOneIsTintedFromWhite) {
    TextureSerials serials;
    TextCache cache(window->renderer(), *text, serials, nullptr);
    const SDL_Color warm{200, 100, 50, 255};
    const TextCache::Rendered& first = cache.find(*label, 60, warm, 1);
    ASSERT_FALSE(first.lines.empty());
    EXPECT_EQ(first.colour.r, warm.r);
    EXPECT_EQ(first.colour.g, warm.g);
    EXPECT_EQ(first.colour.b, warm.b);
    // Fading in from black: a new colour every frame.
    std::set<std::uint64_t> rendered;
    // Red runs 0, 20, up to 180 on frames 2 to 11, so no two frames in a row share a colour.
    for (int i = 0; i < 10; ++i) {
        const TextCache::Rendered& lines = cache.find(*label, 60, SDL_Color{Uint8(i * 20), 0, 0, 255}, 2 + i);
        // Rendering the glyphs again would add a second serial to the set.
        rendered.insert(lines.lines[0].texture.serial);
        EXPECT_EQ(lines.colour.r + lines.colour.g + lines.colour.b, 3 * 255) << "tinted from white, " << i;
    }
    EXPECT_EQ(rendered.size(), 1u) << "rendered once for the whole fade";
    const SDL_Color settled{180, 0, 0, 255};
    // Frame 20 only introduces the colour; the check is on frame 21, the second in a row to ask
    // for it.
    cache.find(*label, 60, settled, 20);
    const TextCache::Rendered& held = cache.find(*label, 60, settled, 21);
    EXPECT_EQ(held.colour.r, 180);
    EXPECT_EQ(held.colour.g, 0);
}

// Drawn in its own colour or tinted, a text shows its colour, once: never
// tinted twice, never white.
TEST_F(TextColourTest, TheTextShowsItsColourWhileItHoldsAndWhileItMoves) {
    SdlRenderer renderer(window->renderer(), viewport, *assets, *text, &log);
    const SDL_Color warm{200, 100, 50, 255};
    label->fill = Color::rgb255(warm.r, warm.g, warm.b);
    // A second tint would turn 200,100,50 into about 157,39,10, far beyond the tolerance of 3.
    for (int frame = 0; frame < 3; ++frame) {
        const SDL_Color c = solidColour(renderer);
        EXPECT_TRUE(testing::sameColour(c, warm, 3)) << testing::describe(c) << " on frame " << frame;
    }
    // The steps are 170,120,50, then 140,140,50, then 110,160,50; a colour left from the frame
    // before would be 30 off in red.
    for (int step = 1; step <= 3; ++step) {
        const SDL_Color moving{Uint8(200 - 30 * step), Uint8(100 + 20 * step), 50, 255};
        label->fill = Color::rgb255(moving.r, moving.g, moving.b);
        const SDL_Color c = solidColour(renderer);
        EXPECT_TRUE(testing::sameColour(c, moving, 3)) << testing::describe(c) << " moving, step " << step;
    }
}

}  // namespace
}  // namespace engine
