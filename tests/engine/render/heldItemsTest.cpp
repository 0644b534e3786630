// Still items drawn above a changing one go into the partial redraw's
// snapshot only where nothing drawn anew beneath them overlaps them; with
// them there, every frame keeps the very pixels of a frame drawn whole.
#include "engine/render/heldItems.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/log.hpp"
#include "engine/display/assets.hpp"
#include "engine/display/image.hpp"
#include "engine/display/shapes.hpp"
#include "engine/display/stage.hpp"
#include "engine/display/ttfTextLayout.hpp"
#include "engine/render/drawList.hpp"
#include "engine/render/sdlRenderer.hpp"
#include "renderFixtures.hpp"

namespace engine {
namespace {

constexpr int windowW = 200, windowH = 200;

void addBox(DrawList& list, float x, float y, float size, Uint8 shade = 200) {
    const SDL_Color colour{shade, 100, 50, 255};
    const SDL_Vertex corners[4] = {{{x, y}, colour, {0, 0}},
                                   {{x + size, y}, colour, {0, 0}},
                                   {{x + size, y + size}, colour, {0, 0}},
                                   {{x, y + size}, colour, {0, 0}}};
    list.addFan({}, corners, 4, windowW, windowH);
}

// The frame `step`: a still floor, a box moving right beneath the rest,
// and still boxes above it, some in its way.
void scene(DrawList& list, int step) {
    list.clear();
    addBox(list, 0, 0, 200);                    // 0: the floor, still
    addBox(list, 10.0f + step / 2.0f, 10, 20);  // 1: moves
    addBox(list, 25, 15, 20);                   // 2: still, the mover overlaps it
    addBox(list, 100, 100, 30);                 // 3: still, clear of it
    addBox(list, 110, 90, 30);                  // 4: still over 3, clear of the mover
    addBox(list, 35, 32, 30);                   // 5: still over 2, which is drawn anew
    addBox(list, 100.0f + step, 100, 10, 90);   // 6: moves over 3 and 4, above them
}

TEST(HeldItemsTest, OnlyStillItemsNothingDrawnAnewBeneathOverlapsAreHeld) {
    HeldItems held;
    DrawList before, now;
    std::vector<std::size_t> chosen;
    scene(before, 0);
    for (std::uint32_t step = 1; step <= HeldItems::stillFrames; ++step) {
        scene(now, static_cast<int>(step));
        held.count(now, before);
        held.choose(now, 1, chosen);
        if (step < HeldItems::stillFrames) {
            EXPECT_TRUE(chosen.empty()) << "not still long enough at " << step;
        }
        before.swap(now);
    }
    EXPECT_EQ(chosen, (std::vector<std::size_t>{3, 4}));
    held.choose(before, 0, chosen);
    EXPECT_EQ(chosen, (std::vector<std::size_t>{0, 3, 4})) << "the floor lies beneath all, drawn anew or not";

    // An item drawn otherwise from now on is drawn anew, and so is what
    // lies over it.
    HeldItems restarted = held;
    restarted.restart(3);
    restarted.choose(before, 1, chosen);
    EXPECT_TRUE(chosen.empty()) << "3 drawn otherwise, and 4 lies over it";
    restarted = held;
    restarted.restart(4);
    restarted.choose(before, 1, chosen);
    EXPECT_EQ(chosen, (std::vector<std::size_t>{3}));

    // A still item that changes starts counting again.
    DrawList changed;
    addBox(changed, 0, 0, 200);
    addBox(changed, 10.0f + (HeldItems::stillFrames + 1) / 2.0f, 10, 20);
    addBox(changed, 25, 15, 20);
    addBox(changed, 100, 100, 30, 10);  // 3 tinted
    addBox(changed, 110, 90, 30);
    held.count(changed, before);
    held.choose(changed, 1, chosen);
    EXPECT_TRUE(chosen.empty()) << "3 changed, and 4 lies over it";
}

// Through the renderer: a picture moving beneath still ones, into them and
// out, and a still one fading, give the whole frame's pixels on every frame.
class HeldInTheSnapshotTest : public ::testing::Test {
protected:
    HeldInTheSnapshotTest() {
        log.setEcho(false);
        folder.writePng("assets/soft.png", 30, 30, [](int x, int y) {
            return SDL_Color{Uint8(x * 8), Uint8(y * 8), 200, Uint8(x * 8 + 15)};
        });
        folder.writePng("assets/ring.png", 30, 30, [](int x, int y) {
            const int d = (x - 15) * (x - 15) + (y - 15) * (y - 15);
            return SDL_Color{230, Uint8(y * 8), 40, Uint8(d < 100 ? 60 : d < 200 ? 250 : 0)};
        });
        viewport = Viewport{1080, 1920, 0.25};
        changing = std::make_unique<testing::OffscreenWindow>(viewport.pixelWidth(), viewport.pixelHeight());
        whole = std::make_unique<testing::OffscreenWindow>(viewport.pixelWidth(), viewport.pixelHeight());
        assets = std::make_unique<Assets>(folder.root(), viewport.pixelsPerUnit, log);
        text = std::make_unique<TtfTextLayout>(*assets, log);
        partial = std::make_unique<SdlRenderer>(changing->renderer(), viewport, *assets, *text, &log);
        reference = std::make_unique<SdlRenderer>(whole->renderer(), viewport, *assets, *text, &log);
        reference->setPartialRedraw(false);

        Group& root = stage.root();
        auto* floor = root.add<RectShape>(1080, 1920);
        floor->x = 540;
        floor->y = 960;
        floor->fill = Color{0.3, 0.5, 0.6, 1};
        mover = root.add<ImageObject>("assets/soft.png", 160, 160);
        mover->x = 200;
        mover->y = 400;
        still = root.add<ImageObject>("assets/ring.png", 240, 240);
        still->x = 600;
        still->y = 400;
        label = root.add<RectShape>(200, 100);
        label->x = 700;
        label->y = 1200;
        label->fill = Color{0.9, 0.8, 0.2, 0.7};
        top = root.add<RectShape>(60, 60);  // drawn above all, moving
        top->x = 300;
        top->y = 1200;
        top->fill = Color{0.1, 0.1, 0.1, 0.6};
    }

    // Draws a frame with both; the pixels that differ.
    int frame() {
        partial->draw(stage.root(), Color::rgb255(77, 127, 159));
        reference->draw(stage.root(), Color::rgb255(77, 127, 159));
        const testing::Frame a = changing->grab(), b = whole->grab();
        int differing = 0;
        for (std::size_t i = 0; i < a.rgba.size(); i += 4)
            differing += a.rgba[i] != b.rgba[i] || a.rgba[i + 1] != b.rgba[i + 1] || a.rgba[i + 2] != b.rgba[i + 2];
        return differing;
    }
    // Moves the mover and the top box a step and draws.
    int step(double dx) {
        mover->x += dx;
        top->x += 7;
        return frame();
    }

    testing::ScratchFolder folder;
    Log log;
    Viewport viewport;
    std::unique_ptr<testing::OffscreenWindow> changing, whole;
    std::unique_ptr<Assets> assets;
    std::unique_ptr<TtfTextLayout> text;
    std::unique_ptr<SdlRenderer> partial, reference;
    Stage stage;
    ImageObject* mover = nullptr;
    ImageObject* still = nullptr;
    RectShape* label = nullptr;
    RectShape* top = nullptr;
};

TEST_F(HeldInTheSnapshotTest, MovingBeneathAndOverHeldItemsKeepsTheWholeFramesPixels) {
    ASSERT_NE(changing->renderer(), nullptr) << SDL_GetError();
    for (std::uint32_t i = 0; i < HeldItems::stillFrames + 4; ++i) ASSERT_EQ(step(4), 0) << i;
    // The floor is the still bottom; the picture and the label above the
    // mover are held too.
    EXPECT_EQ(partial->lastDraw().snapshotItems, 3u);
    // Into the still picture from beneath, across it and out again: it
    // leaves the snapshot while the mover is under it and comes back.
    bool leftIt = false;
    for (int i = 0; i < 50; ++i) {
        ASSERT_EQ(step(12), 0) << "moving right, " << i;
        leftIt = leftIt || partial->lastDraw().snapshotItems < 3u;
    }
    EXPECT_TRUE(leftIt) << "the picture beneath the mover's way was held throughout";
    mover->y = 1500;  // far from both
    for (std::uint32_t i = 0; i < HeldItems::stillFrames + 2; ++i) ASSERT_EQ(step(-3), 0) << "away, " << i;
    EXPECT_EQ(partial->lastDraw().snapshotItems, 3u) << "held again once still and clear";
    // A held item fading leaves the snapshot, and comes back once still.
    for (int i = 0; i < 5; ++i) {
        label->alpha = 0.9 - 0.1 * i;
        ASSERT_EQ(step(-3), 0) << "fading, " << i;
    }
    for (std::uint32_t i = 0; i < HeldItems::stillFrames + 2; ++i) ASSERT_EQ(step(-3), 0) << "faded, " << i;
    EXPECT_EQ(partial->lastDraw().snapshotItems, 3u);
}

}  // namespace
}  // namespace engine
