// Pictures drawn at another size than their own come, from the second frame
// on, from a copy stretched once; mirrored ones from a mirrored copy. These
// tests draw a tree many times ("warm") and compare it with the same tree
// drawn once by a fresh renderer ("cold"), which never uses a copy.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "engine/core/log.hpp"
#include "engine/display/assets.hpp"
#include "engine/display/group.hpp"
#include "engine/display/image.hpp"
#include "engine/display/sprite.hpp"
#include "engine/display/stage.hpp"
#include "engine/display/text.hpp"
#include "engine/display/ttfTextLayout.hpp"
#include "engine/render/scaledCopies.hpp"
#include "engine/render/sdlRenderer.hpp"
#include "engine/render/textureSerials.hpp"
#include "engine/runtime/window.hpp"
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

// How many pixels differ, and by how much at most.
struct Difference {
    int pixels = 0, largest = 0;
};

Difference compare(const Frame& a, const Frame& b) {
    Difference d;
    if (a.width != b.width || a.height != b.height) return Difference{-1, 255};
    for (int y = 0; y < a.height; ++y)
        for (int x = 0; x < a.width; ++x) {
            const SDL_Color p = a.at(x, y), q = b.at(x, y);
            const int most = std::max({std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b)});
            if (most > 0) ++d.pixels;
            d.largest = std::max(d.largest, most);
        }
    return d;
}

class StretchedCopyTest : public ::testing::Test {
protected:
    StretchedCopyTest() {
        log.setEcho(false);
        viewport = Viewport{1080, 1920, 0.5};
        window = std::make_unique<testing::OffscreenWindow>(viewport.pixelWidth(), viewport.pixelHeight());
        assets = std::make_unique<Assets>(folder.root(), viewport.pixelsPerUnit, log);
        text = std::make_unique<TtfTextLayout>(*assets, log);
        // Blocks of colour with a checker in one channel, so a copy shifted
        // or sampled differently by as little as a pixel shows.
        folder.writePng("assets/quarters.png", 40, 20, [](int x, int y) {
            const SDL_Color base = y < 10 ? (x < 20 ? red : blue) : (x < 20 ? green : yellow);
            const int checker = (x + y) % 2 ? 70 : 0;
            return SDL_Color{base.r, Uint8(base.g ? base.g - checker : checker), base.b, 255};
        });
        folder.writePng("assets/soft.png", 30, 30, [](int x, int y) {
            return SDL_Color{Uint8(x * 8), Uint8(y * 8), 200, Uint8(x * 8 + 15)};
        });
    }

    void SetUp() override { ASSERT_NE(window->renderer(), nullptr) << SDL_GetError(); }

public:  // for the case tables

    std::unique_ptr<SdlRenderer> newRenderer(SDL_Renderer* target) {
        return std::make_unique<SdlRenderer>(target, viewport, *assets, *text, &log);
    }

    Frame warm(int frames) {
        if (!renderer) renderer = newRenderer(window->renderer());
        for (int i = 0; i < frames; ++i) renderer->draw(stage.root(), backdrop);
        return window->grab();
    }

    Frame cold() {
        auto fresh = newRenderer(window->renderer());
        fresh->draw(stage.root(), backdrop);
        return window->grab();
    }

    ImageObject* addImage(const std::string& path, double x, double y, double w, double h) {
        auto* image = stage.root().add<ImageObject>(path, w, h);
        image->x = x;
        image->y = y;
        return image;
    }

    testing::ScratchFolder folder;
    Log log;
    Viewport viewport;
    std::unique_ptr<testing::OffscreenWindow> window;
    std::unique_ptr<Assets> assets;
    std::unique_ptr<TtfTextLayout> text;
    Stage stage;
    std::unique_ptr<SdlRenderer> renderer;
};

struct UprightCase {
    const char* name;
    std::function<void(StretchedCopyTest&)> build;
};

void PrintTo(const UprightCase& c, std::ostream* out) { *out << c.name; }

class UprightCopyTest : public StretchedCopyTest, public ::testing::WithParamInterface<UprightCase> {};

// Upright pictures from a copy give the pixels SDL's own stretch gave. SDL
// applies fading and tint before stretching, the copy after: translucent
// pixels may round a level or two apart, never more.
constexpr int roundingLevels = 2;

TEST_P(UprightCopyTest, WarmFramesEqualAColdOne) {
    GetParam().build(*this);
    const Frame first = cold();
    const Difference d = compare(warm(4), first);
    EXPECT_LE(d.largest, roundingLevels) << d.pixels << " pixels differ";
}

INSTANTIATE_TEST_SUITE_P(
    Pictures, UprightCopyTest,
    ::testing::Values(
        UprightCase{"grown, at a fractional place",
                    [](StretchedCopyTest& t) { t.addImage("assets/quarters.png", 300.7, 401.3, 333, 171); }},
        UprightCase{"shrunk",
                    [](StretchedCopyTest& t) { t.addImage("assets/quarters.png", 540, 960, 30, 14); }},
        UprightCase{"opaque but faded, over another picture",
                    [](StretchedCopyTest& t) {
                        t.addImage("assets/soft.png", 540, 960, 500, 500);
                        t.addImage("assets/quarters.png", 540, 960, 400, 200)->alpha = 0.45;
                    }},
        UprightCase{"translucent pixels, tinted",
                    [](StretchedCopyTest& t) {
                        t.addImage("assets/quarters.png", 540, 960, 600, 300);
                        t.addImage("assets/soft.png", 540, 960, 250, 250)->fill = Color{1, 0.5, 0.25, 1};
                    }},
        UprightCase{"one picture drawn at two sizes",
                    [](StretchedCopyTest& t) {
                        t.addImage("assets/quarters.png", 300, 500, 200, 100);
                        t.addImage("assets/quarters.png", 700, 1300, 420, 210);
                    }},
        UprightCase{"sprite frames of one sheet",
                    [](StretchedCopyTest& t) {
                        for (int frame = 1; frame <= 4; ++frame) {
                            ImageSheet sheet{"assets/quarters.png", 20, 10, 4, 2};
                            auto* sprite = t.stage.root().add<SpriteObject>(sheet, std::vector<SpriteSequence>{});
                            sprite->setFrame(frame);
                            sprite->x = 200.0 * frame;
                            sprite->y = 700;
                            sprite->setWidth(150);
                            sprite->setHeight(90);
                        }
                    }},
        UprightCase{"inside a mask window, and cut by one",
                    [](StretchedCopyTest& t) {
                        auto* masked = t.stage.root().add<Group>();
                        masked->x = 540;
                        masked->y = 960;
                        masked->setMask(Mask{400, 400, 0, 0});
                        auto* inside = masked->add<ImageObject>("assets/quarters.png", 200, 100);
                        inside->x = -20;
                        auto* cut = masked->add<ImageObject>("assets/quarters.png", 300, 150);
                        cut->x = 150;
                        cut->y = 170;
                    }}));

struct MirrorCase {
    double xScale, yScale;
};

void PrintTo(const MirrorCase& c, std::ostream* out) { *out << "scale " << c.xScale << "," << c.yScale; }

class MirroredCopyTest : public StretchedCopyTest, public ::testing::WithParamInterface<MirrorCase> {};

// A mirrored copy keeps the orientation the transform asks for, on every
// frame, and lies where the geometry lay.
TEST_P(MirroredCopyTest, KeepsItsOrientationAndPlace) {
    const MirrorCase& c = GetParam();
    ImageObject* picture = addImage("assets/quarters.png", 540, 500, 240, 120);
    picture->xScale = c.xScale;
    picture->yScale = c.yScale;
    const Frame first = cold();
    const Frame later = warm(4);
    const struct {
        Point own;
        SDL_Color colour;
    } quarters[] = {{{-80, -40}, red}, {{80, -40}, blue}, {{-80, 40}, green}, {{80, 40}, yellow}};
    for (const auto& quarter : quarters) {
        const Point p = picture->localToContent(quarter.own);
        const SDL_Color seen = later.at(int(viewport.toPixelX(p.x)), int(viewport.toPixelY(p.y)));
        EXPECT_TRUE(sameColour(seen, quarter.colour, 80)) << describe(seen) << " at " << quarter.own.x << ","
                                                          << quarter.own.y;
    }
    // Only the sampling inside the picture may differ, not its outline.
    for (int y = 0; y < first.height; ++y)
        for (int x = 0; x < first.width; ++x) {
            const bool wasBackdrop = sameColour(first.at(x, y), SDL_Color{77, 127, 159, 255}, 0);
            const bool isBackdrop = sameColour(later.at(x, y), SDL_Color{77, 127, 159, 255}, 0);
            ASSERT_EQ(wasBackdrop, isBackdrop) << "pixel " << x << "," << y;
        }
}

INSTANTIATE_TEST_SUITE_P(Mirrors, MirroredCopyTest,
                         ::testing::Values(MirrorCase{-1, 1}, MirrorCase{1, -1}, MirrorCase{-1, -1},
                                           MirrorCase{-0.4, 1.7}));

// Whatever changes after a copy was made is drawn as a fresh renderer draws it.
TEST_F(StretchedCopyTest, ChangesAfterACopyAreDrawnAsNew) {
    ImageObject* picture = addImage("assets/quarters.png", 540, 960, 400, 200);
    warm(3);

    picture->alpha = 0.5;  // the copy is faded, not drawn as it was
    EXPECT_LE(compare(warm(1), cold()).largest, roundingLevels);

    picture->alpha = 1;
    for (double width : {400.0, 401.0, 402.5, 410.0}) {  // a growing picture, new size every frame
        picture->setWidth(width);
        EXPECT_EQ(compare(warm(1), cold()).pixels, 0) << "width " << width;
    }

    picture->path = "assets/soft.png";
    EXPECT_LE(compare(warm(3), cold()).largest, roundingLevels);
}

TEST_F(StretchedCopyTest, ChangedTextDoesNotShowAnOldCopy) {
    if (!text->font("system", 40)) GTEST_SKIP() << "no font installed";
    // Digits share one width: the new line textures match the old copies'
    // size, and may well reuse the old textures' addresses.
    auto* label = stage.root().add<TextObject>(*text, "2024", "system", 60, 0, TextAlign::center);
    label->x = 540;
    label->y = 960;
    // Glyphs are rendered 512 pixels high at most; beyond that they are stretched.
    label->xScale = label->yScale = 20;
    warm(3);
    for (const char* words : {"1789", "5630", "2024"}) {
        label->setText(words);
        for (int frame = 0; frame < 3; ++frame) {
            const Frame drawn = warm(1);
            EXPECT_LE(compare(drawn, cold()).largest, roundingLevels) << words << " frame " << frame;
        }
    }
}

// The headless run draws into a surface of its own rather than the offscreen
// window; the pixels must be the window's, and screenshots must still work.
TEST_F(StretchedCopyTest, HeadlessCanvasShowsWhatTheWindowShows) {
    addImage("assets/soft.png", 540, 960, 700, 700);
    ImageObject* turned = addImage("assets/quarters.png", 400, 600, 300, 150);
    turned->rotation = 33;
    addImage("assets/quarters.png", 700, 1300, 300, 150)->xScale = -1;
    addImage("assets/soft.png", 300, 1500, 200, 200)->alpha = 0.6;
    const Frame inWindow = cold();

    WindowSpec spec{viewport.pixelWidth(), viewport.pixelHeight()};
    spec.headless = true;
    Window headless(spec, "test", log);
    ASSERT_TRUE(headless.ok());
    auto onCanvas = newRenderer(headless.renderer());
    onCanvas->draw(stage.root(), backdrop);
    headless.present();
    Frame canvas;
    canvas.width = viewport.pixelWidth();
    canvas.height = viewport.pixelHeight();
    canvas.rgba.resize(static_cast<std::size_t>(canvas.width) * canvas.height * 4);
    ASSERT_EQ(SDL_RenderReadPixels(headless.renderer(), nullptr, SDL_PIXELFORMAT_RGBA32, canvas.rgba.data(),
                                   canvas.width * 4),
              0);
    const Difference d = compare(canvas, inWindow);
    EXPECT_EQ(d.pixels, 0) << "largest difference " << d.largest;

    const std::string shot = folder.file("shot.png");
    ASSERT_TRUE(onCanvas->screenshot(shot));
    SDL_Surface* loaded = IMG_Load(shot.c_str());
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->w, canvas.width);
    EXPECT_EQ(loaded->h, canvas.height);
    SDL_FreeSurface(loaded);
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

// The copies' own bookkeeping: a copy is made on the second frame a look is
// asked for, and none outlives its source or its use.
TEST(ScaledCopiesTest, CopiesComeOnTheSecondFrameAndGoWithTheirSource) {
    testing::OffscreenWindow window(64, 64);
    ASSERT_NE(window.renderer(), nullptr) << SDL_GetError();
    SDL_Texture* source = SDL_CreateTexture(window.renderer(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 8, 8);
    ASSERT_NE(source, nullptr);
    TextureSerials serials;
    ScaledCopies copies(window.renderer(), serials);
    const ScaledCopies::Look look{SDL_Rect{0, 0, 8, 8}, 20, 12, SDL_FLIP_NONE};

    EXPECT_FALSE(copies.find(source, look, 1));
    EXPECT_FALSE(copies.find(source, look, 3)) << "two frames apart is not in a row";
    const SerialTexture made = copies.find(source, look, 4);
    ASSERT_TRUE(made);
    int w = 0, h = 0;
    SDL_QueryTexture(made.texture, nullptr, nullptr, &w, &h);
    EXPECT_EQ(w, 20);
    EXPECT_EQ(h, 12);
    EXPECT_EQ(copies.find(source, look, 5).serial, made.serial);

    copies.forget(source);  // e.g. the source is about to be destroyed
    EXPECT_FALSE(copies.find(source, look, 6));
    const SerialTexture again = copies.find(source, look, 7);
    ASSERT_TRUE(again);
    EXPECT_NE(again.serial, made.serial) << "a copy made anew has a number of its own";

    copies.dropUnusedSince(9);
    EXPECT_FALSE(copies.find(source, look, 20)) << "a dropped copy is not found again";
    SDL_DestroyTexture(source);
}

}  // namespace
}  // namespace engine
