// Large pictures are loaded at the size they are drawn at, loaded again when
// that size changes (the window resized), and let go with the last object
// that showed them. The pictures here are a megabyte or more as textures, of
// one-pixel columns in two colours: loaded smaller, the columns blend into
// one colour; loaded at their drawn size, they show one by one.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/core/log.hpp"
#include "engine/display/assets.hpp"
#include "engine/display/image.hpp"
#include "engine/display/sprite.hpp"
#include "engine/display/stage.hpp"
#include "engine/display/ttfTextLayout.hpp"
#include "engine/render/sdlRenderer.hpp"
#include "renderFixtures.hpp"

namespace engine {
namespace {

using testing::describe;
using testing::Frame;
using testing::sameColour;

const Color backdrop = testing::testBackdrop;
using testing::red;
using testing::green;
using testing::blue;
using testing::yellow;
// Red and blue columns, one pixel each, halved.
const SDL_Color purple{128, 0, 128, 255};

constexpr int columnsW = 640, columnsH = 480;  // 1.2 MB as a texture
constexpr std::size_t columnsBytes = std::size_t(columnsW) * columnsH * 4;

class PictureSizeTest : public ::testing::Test {
protected:
    PictureSizeTest() {
        log.setEcho(false);
        folder.writePng("assets/columns.png", columnsW, columnsH, [](int x, int) { return x % 2 ? blue : red; });
        // A window large enough for a content area of 1080 x 1920 at 1 pixel a unit.
        window = std::make_unique<testing::OffscreenWindow>(1080, 1920);
        assets = std::make_unique<Assets>(folder.root(), 1, log);
        text = std::make_unique<TtfTextLayout>(*assets, log);
        renderer = std::make_unique<SdlRenderer>(window->renderer(), Viewport{1080, 1920, 1}, *assets, *text, &log);
        stage = std::make_unique<Stage>();
    }

    void SetUp() override { ASSERT_NE(window->renderer(), nullptr) << SDL_GetError(); }

    // The window as a renderer sees a resize: another number of pixels a unit.
    void resizeTo(double pixelsPerUnit) { renderer->setViewport(Viewport{1080, 1920, pixelsPerUnit}); }

    ImageObject* addColumns(double x = 0, double y = 0) {
        auto* image = stage->root().add<ImageObject>("assets/columns.png", columnsW, columnsH);
        image->anchorX = image->anchorY = 0;
        image->x = x;
        image->y = y;
        return image;
    }

    // Draws until the renderer wants no more frames (a picture waiting to
    // be loaded again at its new size asks for them), as the app's loop does.
    Frame drawnSettled() {
        for (int frame = 0; frame < 10; ++frame) {
            renderer->draw(stage->root(), backdrop);
            if (!renderer->wantsAnotherFrame()) break;
        }
        EXPECT_FALSE(renderer->wantsAnotherFrame()) << "the picture's size never settles";
        return window->grab();
    }

    // The colours of a row of window pixels, told apart from `expected` where
    // they differ: empty when all match.
    static std::string mismatches(const Frame& frame, int y, int fromX, int toX,
                                  const std::function<SDL_Color(int x)>& expected) {
        std::string wrong;
        for (int x = fromX; x < toX && wrong.size() < 200; ++x)
            if (!sameColour(frame.at(x, y), expected(x), 3))
                wrong += std::to_string(x) + ":" + describe(frame.at(x, y)) + " ";
        return wrong;
    }

    testing::ScratchFolder folder;
    Log log;
    std::unique_ptr<testing::OffscreenWindow> window;
    std::unique_ptr<Assets> assets;
    std::unique_ptr<TtfTextLayout> text;
    std::unique_ptr<SdlRenderer> renderer;
    std::unique_ptr<Stage> stage;
};

TEST_F(PictureSizeTest, ADrawnAtHalfItsSizeIsLoadedAtHalfAndShowsAsBefore) {
    resizeTo(0.5);
    addColumns(100, 200);
    const Frame frame = drawnSettled();
    EXPECT_EQ(renderer->pictureBytes(), columnsBytes / 4);
    // Each window pixel is one red and one blue column.
    EXPECT_EQ(mismatches(frame, 100 + 120, 50, 50 + columnsW / 2, [](int) { return purple; }), "");
    EXPECT_TRUE(sameColour(frame.at(49, 220), SDL_Color{77, 127, 159, 255})) << describe(frame.at(49, 220));
}

TEST_F(PictureSizeTest, IsLoadedAgainSharpWhenTheWindowGrowsAndSmallerWhenItShrinks) {
    resizeTo(0.5);
    addColumns();
    drawnSettled();
    ASSERT_EQ(renderer->pictureBytes(), columnsBytes / 4);

    resizeTo(1);
    renderer->redrawAll();
    const Frame grown = drawnSettled();
    EXPECT_EQ(renderer->pictureBytes(), columnsBytes);
    EXPECT_EQ(mismatches(grown, 240, 0, columnsW, [](int x) { return x % 2 ? blue : red; }), "")
        << "the picture is still the one loaded for the smaller window, stretched";

    resizeTo(0.5);
    renderer->redrawAll();
    const Frame shrunk = drawnSettled();
    EXPECT_EQ(renderer->pictureBytes(), columnsBytes / 4);
    EXPECT_EQ(mismatches(shrunk, 120, 0, columnsW / 2, [](int) { return purple; }), "");
}

// A picture zooming in is loaded whole as soon as it has grown far, not at
// each size it passes, nor kept coarse until it stops.
TEST_F(PictureSizeTest, GrowingFastIsLoadedWholeAtOnce) {
    resizeTo(1);
    ImageObject* image = addColumns();
    image->xScale = image->yScale = 0.25;
    drawnSettled();
    ASSERT_EQ(renderer->pictureBytes(), columnsBytes / 16);
    std::size_t bytesWhileGrowing = 0;
    for (double scale : {0.5, 0.75}) {
        image->xScale = image->yScale = scale;
        renderer->draw(stage->root(), backdrop);
        bytesWhileGrowing = renderer->pictureBytes();
    }
    EXPECT_EQ(bytesWhileGrowing, columnsBytes) << "still loaded small two frames into the zoom";
    image->xScale = image->yScale = 1;
    const Frame frame = drawnSettled();
    EXPECT_EQ(mismatches(frame, 240, 0, columnsW, [](int x) { return x % 2 ? blue : red; }), "");
}

// Two objects show it at once, at two sizes: it is loaded for the larger,
// not again and again for each.
TEST_F(PictureSizeTest, ShownAtTwoSizesAtOnceIsLoadedForTheLarger) {
    resizeTo(1);
    ImageObject* small = addColumns(0, 1000);
    small->xScale = small->yScale = 0.5;
    addColumns(0, 0);
    const Frame frame = drawnSettled();
    EXPECT_EQ(renderer->pictureBytes(), columnsBytes);
    EXPECT_EQ(mismatches(frame, 240, 0, columnsW, [](int x) { return x % 2 ? blue : red; }), "");
    EXPECT_EQ(mismatches(frame, 1100, 0, columnsW / 2, [](int) { return purple; }), "");
}

TEST_F(PictureSizeTest, GoesWithTheLastObjectThatShowedIt) {
    resizeTo(0.5);
    ImageObject* first = addColumns(0, 0);
    ImageObject* second = addColumns(0, 1000);
    drawnSettled();
    ASSERT_TRUE(renderer->holdsPicture("assets/columns.png"));

    first->removeSelf();
    stage->collectGarbage();
    renderer->draw(stage->root(), backdrop);
    EXPECT_TRUE(renderer->holdsPicture("assets/columns.png")) << "another object still shows it";

    second->removeSelf();
    stage->collectGarbage();
    renderer->draw(stage->root(), backdrop);
    EXPECT_FALSE(renderer->holdsPicture("assets/columns.png"));
    EXPECT_EQ(renderer->pictureBytes(), 0u);
}

// A small picture is cheap to keep a while: one hidden for a moment is not
// read again when it shows. Once the objects that showed it are all gone,
// it goes at the next sweep, with the copies made of it.
TEST_F(PictureSizeTest, ASmallPictureGoesAtTheSweepAfterItsObjects) {
    folder.writeSolidPng("assets/bead.png", 40, 40, red);
    resizeTo(0.5);
    auto* hidden = stage->root().add<ImageObject>("assets/bead.png", 40, 40);
    auto* gone = stage->root().add<ImageObject>("assets/bead2.png", 40, 40);
    folder.writeSolidPng("assets/bead2.png", 40, 40, blue);
    renderer->draw(stage->root(), backdrop);
    ASSERT_TRUE(renderer->holdsPicture("assets/bead.png"));
    ASSERT_TRUE(renderer->holdsPicture("assets/bead2.png"));

    hidden->isVisible = false;
    gone->removeSelf();
    stage->collectGarbage();
    // A sweep runs every 120 frames: two of them.
    for (int frame = 0; frame < 240; ++frame) renderer->draw(stage->root(), backdrop);
    EXPECT_TRUE(renderer->holdsPicture("assets/bead.png")) << "let go while its object is only hidden";
    EXPECT_FALSE(renderer->holdsPicture("assets/bead2.png")) << "kept after its object went";
}

// A sheet loaded at half its size keeps each frame on whole texels: a frame
// shows its own colour to its edges, nothing of its neighbours.
TEST_F(PictureSizeTest, ASheetLoadedSmallerKeepsItsFramesApart) {
    const SDL_Color colours[4] = {red, green, blue, yellow};
    folder.writePng("assets/frames.png", 1024, 256, [&colours](int x, int) { return colours[x / 256]; });
    resizeTo(0.5);
    ImageSheet sheet;
    sheet.path = "assets/frames.png";
    sheet.frameWidth = sheet.frameHeight = 256;
    sheet.frames = sheet.columns = 4;
    auto* sprite = stage->root().add<SpriteObject>(sheet, std::vector<SpriteSequence>{});
    sprite->anchorX = sprite->anchorY = 0;
    for (int frame = 1; frame <= 4; ++frame) {
        SCOPED_TRACE(frame);
        sprite->setFrame(frame);
        const Frame drawn = drawnSettled();
        EXPECT_EQ(renderer->pictureBytes(), std::size_t(1024) * 256);
        const SDL_Color own = colours[frame - 1];
        EXPECT_EQ(mismatches(drawn, 64, 0, 128, [own](int) { return own; }), "");
        EXPECT_EQ(mismatches(drawn, 0, 0, 128, [own](int) { return own; }), "");
        EXPECT_EQ(mismatches(drawn, 127, 0, 128, [own](int) { return own; }), "");
    }
}

}  // namespace
}  // namespace engine
