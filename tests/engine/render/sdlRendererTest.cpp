/*
 * Builds small display trees in an offscreen window, draws them through SdlRenderer and compares
 * single pixels of the grabbed frame with the colours the geometry predicts. A test that draws
 * through the fixture first calls open, which makes the window, assets, text layout, renderer and
 * stage from one viewport; it then fills the stage and calls drawn for a copy of the window's
 * pixels. Sample points are mostly given in content units and go through the viewport to pixels.
 * Two tests leave the renderer out and draw straight with SDL, to check that the
 * softwareRasteriser helpers move corners only where SDL would have drawn them anyway.
 */
#include "engine/render/sdlRenderer.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

#include "engine/core/log.hpp"
#include "engine/display/assets.hpp"
#include "engine/display/image.hpp"
#include "engine/display/shapes.hpp"
#include "engine/display/sprite.hpp"
#include "engine/display/stage.hpp"
#include "engine/display/text.hpp"
#include "engine/display/ttfTextLayout.hpp"
#include "engine/render/softwareQuads.hpp"
#include "renderFixtures.hpp"

namespace engine {
namespace {

using testing::describe;
using testing::Frame;
using testing::sameColour;

const Color backdrop = testing::testBackdrop;
// The bytes expected wherever nothing covers the backdrop, so this and the backdrop colour above
// must change together.
const SDL_Color backdrop255{77, 127, 159, 255};
using testing::red;
using testing::green;
using testing::blue;
using testing::yellow;

// The renderer is built from the window's SDL renderer, the assets, the text layout and the log.
// Members are destroyed in reverse order of declaration, so the stage and the renderer go before
// all of these; keep that order when adding a member.
class SdlRendererTest : public ::testing::Test {
protected:
    // With the echo off, messages can still be looked up with log.contains, as the test of bad
    // objects does.
    SdlRendererTest() { log.setEcho(false); }

    // An ASSERT in a helper returns from the helper alone, not from the test that called it. Tests
    // therefore wrap this call in ASSERT_NO_FATAL_FAILURE, so that they stop here rather than go
    // on with null pointers.
    void open(double screenW, double screenH, double pixelsPerUnit) {
        // The window takes its size in pixels from the viewport: a 1080 x 2400 screen at 0.25
        // pixels per unit gives 270 x 600.
        viewport = Viewport{screenW, screenH, pixelsPerUnit};
        window = std::make_unique<testing::OffscreenWindow>(viewport.pixelWidth(), viewport.pixelHeight());
        ASSERT_NE(window->renderer(), nullptr) << SDL_GetError();
        assets = std::make_unique<Assets>(folder.root(), pixelsPerUnit, log);
        text = std::make_unique<TtfTextLayout>(*assets, log);
        renderer = std::make_unique<SdlRenderer>(window->renderer(), viewport, *assets, *text, &log);
        // Tests that draw several trees in a row replace just the stage and go on with the same
        // renderer, assets and window.
        stage = std::make_unique<Stage>();
    }

    Group& root() { return stage->root(); }

    // Draws one frame and reads the window back. The result belongs to the caller, so two frames
    // can be held and compared, as the kept-upright test does.
    Frame drawn(Color background = backdrop) {
        renderer->draw(root(), background);
        return window->grab();
    }

    // The colour drawn at a content point.
    static SDL_Color at(const Frame& frame, const Viewport& view, double x, double y) {
        // Floor picks the pixel that contains the point, also left of or above the window, where a
        // plain cast would round -0.5 up to 0. At 0.5 pixels per unit in a 1080 x 1920 screen,
        // content x 540 is column 270.
        return frame.at(static_cast<int>(std::floor(view.toPixelX(x))), static_cast<int>(std::floor(view.toPixelY(y))));
    }
    SDL_Color at(const Frame& frame, double x, double y) const { return at(frame, viewport, x, y); }

    // The x and y are the rectangle's centre, not its corner: 1080 wide at x 540 spans 0 to 1080.
    RectShape* addRect(Group& parent, double x, double y, double w, double h, Color fill) {
        auto* rect = parent.add<RectShape>(w, h);
        rect->x = x;
        rect->y = y;
        rect->fill = fill;
        return rect;
    }

    // Left half red, right half blue.
    void writeHalves(const std::string& path) {
        folder.writePng(path, 40, 20, [](int x, int) { return x < 20 ? red : blue; });
    }

    testing::ScratchFolder folder;
    Log log;
    Viewport viewport;
    std::unique_ptr<testing::OffscreenWindow> window;
    std::unique_ptr<Assets> assets;
    std::unique_ptr<TtfTextLayout> text;
    std::unique_ptr<SdlRenderer> renderer;
    std::unique_ptr<Stage> stage;
};

// A macro rather than a function, so a failure names the line of the test that used it and the
// caller can stream more text after it. On failure the arguments are evaluated a second time for
// the message, so they must have no side effects.
#define EXPECT_COLOUR(actual, expected) \
    EXPECT_TRUE(sameColour(actual, expected)) << describe(actual) << " instead of " << describe(expected)

// The content is 1920 * 0.25 = 480 rows high, which leaves (600 - 480) / 2 = 60 rows for each bar.
TEST_F(SdlRendererTest, LetterboxShowsTheBackgroundInTheBarsAndKeepsThemDrawable) {
    ASSERT_NO_FATAL_FAILURE(open(1080, 2400, 0.25));  // 270 x 600 pixels; the content area is rows 60..539
    ASSERT_EQ(viewport.pixelWidth(), 270);
    ASSERT_EQ(viewport.pixelHeight(), 600);
    addRect(root(), 540, 960, 1080, 1920, Color{1, 0, 0, 1});
    // Above the content area, inside the top bar: y -200..-100 is pixel rows 10..35.
    addRect(root(), 100, -150, 200, 100, Color{0, 1, 0, 1});
    const Frame frame = drawn();

    // The rows lie close to both sides of each border: 58 and 541 are in the bars, 61 and 538 in
    // the content. The columns are the two edges and the middle, so a bar or a content area that
    // falls short of the full width shows too.
    for (int column : {0, 135, 269}) {
        for (int row : {0, 58, 541, 599}) EXPECT_COLOUR(frame.at(column, row), backdrop255) << column << "," << row;
        for (int row : {61, 300, 538}) EXPECT_COLOUR(frame.at(column, row), red) << column << "," << row;
    }
    // The rectangle's centre at content (100, -150) is pixel 100 * 0.25 = 25 across and 60 - 37.5
    // = 22.5 down. It covers columns 0 to 50, so column 60 in the same row is bare bar again.
    EXPECT_COLOUR(frame.at(25, 22), green);
    EXPECT_COLOUR(frame.at(60, 22), backdrop255);
}

// With y pointing down, a quarter turn clockwise takes a point (x, y) of the picture to (-y, x)
// from its centre. The red point (-60, 0) thus lands 60 above the centre, at content (540, 900).
TEST_F(SdlRendererTest, RotatedPictureLandsWhereItsTransformSays) {
    ASSERT_NO_FATAL_FAILURE(open(1080, 1920, 0.5));
    writeHalves("assets/halves.png");
    auto* turned = root().add<Group>();
    turned->x = 540;
    turned->y = 960;
    turned->rotation = 90;  // clockwise: the picture's left half now points up
    turned->add<ImageObject>("assets/halves.png", 200, 100);
    const Frame frame = drawn();

    EXPECT_COLOUR(at(frame, 540, 900), red);
    EXPECT_COLOUR(at(frame, 520, 880), red);
    EXPECT_COLOUR(at(frame, 540, 1020), blue);
    EXPECT_COLOUR(at(frame, 630, 960), backdrop255);  // 100 wide once turned: 540 +- 50
    EXPECT_COLOUR(at(frame, 540, 1080), backdrop255);
}

TEST_F(SdlRendererTest, NestedRotationAndScaleCompose) {
    ASSERT_NO_FATAL_FAILURE(open(1080, 1920, 0.5));
    writeHalves("assets/halves.png");
    auto* outer = root().add<Group>();
    outer->x = 400;
    outer->y = 700;
    outer->rotation = 30;
    outer->xScale = outer->yScale = 2;
    auto* inner = outer->add<Group>();
    inner->x = 60;
    inner->rotation = 60;
    auto* picture = inner->add<ImageObject>("assets/halves.png", 100, 50);
    picture->xScale = -1;  // mirrored: red on the right of its own box
    const Frame frame = drawn();

    // Own box -50..50 x -25..25; mirrored, the file's left (red) half is at +x.
    EXPECT_COLOUR(at(frame, picture->localToContent({-25, 0}).x, picture->localToContent({-25, 0}).y), red);
    EXPECT_COLOUR(at(frame, picture->localToContent({25, 0}).x, picture->localToContent({25, 0}).y), blue);
    // The picture reaches 25 up and down in its own units, so 40 is beyond its edge whatever the
    // scale and turn.
    const Point outside = picture->localToContent({0, 40});
    EXPECT_COLOUR(at(frame, outside.x, outside.y), backdrop255);
    // By hand: 90 degrees and scale 2 in total, centred at outer + R30 * (120, 0).
    const double cx = 400 + 120 * std::cos(M_PI / 6), cy = 700 + 120 * std::sin(M_PI / 6);
    // These points are worked out without localToContent, so a mistake shared by the transform and
    // the drawing would still show. The centre is about (503.9, 760). At scale 2 the 100 x 50
    // picture becomes 200 x 100, and standing on end it reaches 50 to each side, which puts cx +
    // 70 outside.
    EXPECT_COLOUR(at(frame, cx, cy + 50), red);  // mirrored then turned: red points down
    EXPECT_COLOUR(at(frame, cx, cy - 50), blue);
    EXPECT_COLOUR(at(frame, cx + 70, cy), backdrop255);
}

// Rotation in degrees, clockwise, with the scales applied before it. The big mirrored picture test
// shares this type but reads only the two scales, so a rotation given there has no effect.
struct Placement {
    double rotation, xScale, yScale;
};

// GoogleTest finds this overload through the argument's namespace and uses it to print the
// parameter of a failing case; it must stay in the same namespace as the type.
void PrintTo(const Placement& p, std::ostream* out) {
    *out << "rotation " << p.rotation << " scale " << p.xScale << "," << p.yScale;
}

class PlacementTest : public SdlRendererTest, public ::testing::WithParamInterface<Placement> {};

// Turned by quarters and mirrored, pictures and shapes keep their orientation
// (the software renderer's shortcut for upright rectangles must not flip them).
TEST_P(PlacementTest, TurnedAndMirroredObjectsKeepTheirOrientation) {
    const Placement& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(open(1080, 1920, 0.5));
    // Quarters red, blue / green, yellow: each of the eight orientations looks different.
    folder.writePng("assets/quarters.png", 40, 20, [](int x, int y) {
        return y < 10 ? (x < 20 ? red : blue) : (x < 20 ? green : yellow);
    });
    auto* picture = root().add<ImageObject>("assets/quarters.png", 240, 120);
    auto* shape = addRect(root(), 540, 1400, 240, 120, Color{0, 1, 0, 1});
    // The casts give the list one element type, since an ImageObject pointer and a RectShape
    // pointer would not deduce to a common one.
    for (DisplayObject* object : {static_cast<DisplayObject*>(picture), static_cast<DisplayObject*>(shape)}) {
        object->rotation = c.rotation;
        object->xScale = c.xScale;
        object->yScale = c.yScale;
    }
    picture->x = 540;
    picture->y = 500;
    const Frame frame = drawn();

    // The picture is 240 x 120, so each quarter is 120 x 60 and these points lie well inside their
    // quarters, clear of the seams and the outer edge.
    const struct {
        Point own;
        SDL_Color colour;
    } quarters[] = {{{-80, -40}, red}, {{80, -40}, blue}, {{-80, 40}, green}, {{80, 40}, yellow}};
    for (const auto& quarter : quarters) {
        const Point p = picture->localToContent(quarter.own);
        EXPECT_COLOUR(at(frame, p.x, p.y), quarter.colour) << quarter.own.x << "," << quarter.own.y;
    }
    // The shape has a single colour, so what can be checked is that its box turned with it. Turned
    // by 90, own (-100, -50) lands at content (590, 1300), which an unturned box, covering y 1340
    // to 1460, would leave bare.
    for (Point own : {Point{-100, -50}, Point{100, 50}, Point{0, 0}}) {
        const Point p = shape->localToContent(own);
        EXPECT_COLOUR(at(frame, p.x, p.y), green);
    }
}

// Some orientations are reached by two sets of numbers, which must draw alike: 180 degrees with
// both scales at -1 is the same as no change at all, and -90 with yScale -1 is the same as 90 with
// xScale -1.
INSTANTIATE_TEST_SUITE_P(Quarters, PlacementTest,
                         ::testing::Values(Placement{0, 1, 1}, Placement{90, 1, 1}, Placement{180, 1, 1},
                                           Placement{270, 1, 1}, Placement{0, -1, 1}, Placement{0, 1, -1},
                                           Placement{90, -1, 1}, Placement{180, -1, -1}, Placement{-90, 1, -1}));

// The parent's and the ball's turns are in degrees; scale is the parent's, in both directions. The
// name becomes part of the test's name, so each must be unique and hold only letters and digits.
struct UprightCase {
    const char* name;
    double parentTurn, ownTurn, scale;
};

void PrintTo(const UprightCase& c, std::ostream* out) { *out << c.name; }

class KeptUprightTest : public SdlRendererTest, public ::testing::WithParamInterface<UprightCase> {};

// An object kept upright (a bead) is drawn where its turned transform puts
// its origin, at its size, but as if neither it nor its parents were turned.
TEST_P(KeptUprightTest, IsDrawnInItsPlaceAtItsSizeWithoutItsTurn) {
    const UprightCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(open(1080, 1920, 0.5));
    folder.writePng("assets/quarters.png", 40, 20, [](int x, int y) {
        return y < 10 ? (x < 20 ? red : blue) : (x < 20 ? green : yellow);
    });
    auto* parent = root().add<Group>();
    parent->x = 540;
    parent->y = 960;
    parent->rotation = c.parentTurn;
    parent->xScale = parent->yScale = c.scale;
    auto* ball = parent->add<Group>();
    ball->x = 150;
    ball->y = 60;
    ball->rotation = c.ownTurn;
    ball->keepsUpright = true;
    ball->add<ImageObject>("assets/quarters.png", 160, 80);
    // Taken while the ball is still in the tree, as the parent is removed before the comparison
    // picture is built. In the case turned by its parent, the ball's place (150, 60) becomes (-60,
    // 150), so the centre is content (480, 1110).
    const Point centre = ball->localToContent({0, 0});
    const Frame kept = drawn();

    parent->removeSelf();
    // The old tree has to be out of the stage before the second frame, or both pictures would be
    // drawn. Neither parent nor ball is used after this.
    stage->collectGarbage();
    // The reference: the same picture at the same centre and scale, in a group that was never
    // turned and is not marked as kept upright.
    auto* plain = root().add<Group>();
    plain->x = centre.x;
    plain->y = centre.y;
    plain->xScale = plain->yScale = c.scale;
    plain->add<ImageObject>("assets/quarters.png", 160, 80);
    const Frame upright = drawn();

    // The tolerance is 0, so the kept frame must match the reference in every pixel of the window,
    // edges included.
    int differing = 0;
    for (int y = 0; y < kept.height; ++y)
        for (int x = 0; x < kept.width; ++x) differing += !sameColour(kept.at(x, y), upright.at(x, y), 0);
    EXPECT_EQ(differing, 0);
    // Two frames that both lacked the picture would also be equal. This point, a quarter of the
    // picture's size left of and above the centre, shows that it is there and that its red quarter
    // is still at the top left.
    EXPECT_COLOUR(at(kept, centre.x - 40 * c.scale, centre.y - 20 * c.scale), red) << "still upright";
}

// The last argument makes the test's name from the case's own name instead of its index.
INSTANTIATE_TEST_SUITE_P(Turns, KeptUprightTest,
                         ::testing::Values(UprightCase{"itself", 0, 37, 1}, UprightCase{"byItsParent", 90, 0, 1},
                                           UprightCase{"both", -25, 70, 1}, UprightCase{"scaled", 30, 15, 1.5}),
                         [](const auto& info) { return std::string(info.param.name); });

// SDL's software renderer cuts a copy's rectangle down to whole pixels; the
// renderer places copies there itself (so a picture moving by less than a
// pixel draws nothing), which must give the very pixels SDL would draw.
TEST_F(SdlRendererTest, ACopyPlacedAsSdlWouldDrawItGivesTheSamePixels) {
    // A bare window of its own: the fixture's open is not called, so there is no viewport and all
    // places below are in pixels.
    testing::OffscreenWindow window(64, 48);
    ASSERT_NE(window.renderer(), nullptr) << SDL_GetError();
    SDL_Renderer* sdl = window.renderer();
    SDL_Texture* texture = SDL_CreateTexture(sdl, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 16, 12);
    ASSERT_NE(texture, nullptr);
    std::vector<Uint32> pixels(16 * 12);
    // The multiplication scatters the colours, so a copy that is one texel off gives other pixels.
    // The top bit keeps alpha at 128 or more, so every texel leaves a mark when it is blended.
    for (std::size_t i = 0; i < pixels.size(); ++i) pixels[i] = 0x80000000u | static_cast<Uint32>(i * 2654435761u >> 8);
    SDL_UpdateTexture(texture, nullptr, pixels.data(), 16 * 4);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    // Clears to a fixed colour before each copy, so that a result does not depend on the drawing
    // before it. Both sides of the comparison are drawn by SDL itself; just the rectangle differs.
    auto draw = [&](const SDL_FRect& place, SDL_RendererFlip flip) {
        SDL_SetRenderDrawColor(sdl, 20, 40, 60, 255);
        SDL_RenderClear(sdl);
        SDL_RenderCopyExF(sdl, texture, nullptr, &place, 0, nullptr, flip);
        return window.grab().rgba;
    };
    // Besides plain fractions, some places hang over the left and top edges or past the bottom,
    // and two change the size, one up to 24.6 x 18.3 and one down to 9.9 x 7.5 from the texture's
    // 16 x 12.
    const SDL_FRect places[] = {{10.0f, 8.0f, 16, 12},   {10.3f, 8.7f, 16, 12},   {10.99f, 8.01f, 16, 12},
                                {-3.7f, -2.2f, 16, 12},  {-0.4f, 30.5f, 16, 12},  {20.5f, 10.5f, 24.6f, 18.3f},
                                {40.2f, 40.9f, 16, 12},  {-5.5f, 3.25f, 9.9f, 7.5f}};
    for (const SDL_FRect& place : places)
        for (SDL_RendererFlip flip : {SDL_FLIP_NONE, SDL_FLIP_HORIZONTAL}) {
            using softwareRasteriser::wholePixel;
            const SDL_FRect whole{wholePixel(place.x), wholePixel(place.y), wholePixel(place.w), wholePixel(place.h)};
            // A number equal to its own truncation has no fraction left, so SDL has nothing more
            // to cut off.
            EXPECT_EQ(whole.x, std::trunc(whole.x));
            EXPECT_TRUE(draw(place, flip) == draw(whole, flip))
                << place.x << "," << place.y << " " << place.w << "x" << place.h << (flip ? " mirrored" : "");
        }
    // The texture belongs to the window's renderer, so it is freed before the window goes at the
    // end of the test.
    SDL_DestroyTexture(texture);
}

// Triangles too: SDL's software renderer draws them from their corners cut
// down to whole pixels and their texture coordinates cut down to whole
// texels, and a plain upright picture from its corner and size cut down so,
// so a fan moved there draws the very same pixels. Fans turned every way,
// with and without a texture, some with more corners (as a mask clips
// them), and upright pictures, all between pixels and texels.
TEST_F(SdlRendererTest, AFanPlacedAsSdlWouldDrawItGivesTheSamePixels) {
    testing::OffscreenWindow window(128, 128);
    ASSERT_NE(window.renderer(), nullptr) << SDL_GetError();
    SDL_Renderer* sdl = window.renderer();
    constexpr int textureW = 32, textureH = 24;
    SDL_Texture* texture = SDL_CreateTexture(sdl, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, textureW, textureH);
    ASSERT_NE(texture, nullptr);
    std::vector<Uint32> pixels(textureW * textureH);
    for (std::size_t i = 0; i < pixels.size(); ++i) pixels[i] = 0x80000000u | static_cast<Uint32>(i * 2654435761u >> 8);
    SDL_UpdateTexture(texture, nullptr, pixels.data(), textureW * 4);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    // Splits the polygon into triangles that share corner 0: four corners give 0 1 2 and 0 2 3.
    // This covers a convex polygon only, with its corners in order around it, as the ones below
    // are.
    auto draw = [&](const std::vector<SDL_Vertex>& fan, bool textured) {
        std::vector<int> indices;
        for (int i = 1; i + 1 < static_cast<int>(fan.size()); ++i) indices.insert(indices.end(), {0, i, i + 1});
        SDL_SetRenderDrawColor(sdl, 20, 40, 60, 255);
        SDL_RenderClear(sdl);
        SDL_RenderGeometry(sdl, textured ? texture : nullptr, fan.data(), static_cast<int>(fan.size()), indices.data(),
                           static_cast<int>(indices.size()));
        return window.grab().rgba;
    };
    // Counts the fans that were really compared, since the loop passes over those that
    // toDrawnPixels declines.
    int moved = 0;
    for (int k = 0; k < 60; ++k) {
        // Every fourth fan has no texture. The corner count runs through 4, 5 and 6 with a period
        // of 3, so each count meets both textured and plain fans.
        const bool textured = k % 4 != 3;
        const int corners = 4 + k % 3;  // a quad, or a polygon a mask cut out of one
        // The radius runs from 20 to 38 around the middle of a 128 x 128 window, so no fan reaches
        // the window's edge and clipping by it plays no part here.
        const double turn = 0.1 + k * 0.37, radius = 20 + k % 7 * 3;
        std::vector<SDL_Vertex> fan(corners);
        for (int i = 0; i < corners; ++i) {
            const double angle = turn + 2 * M_PI * i / corners;
            fan[i].position = SDL_FPoint{static_cast<float>(64 + radius * std::cos(angle) + 0.37 * (k % 3)),
                                         static_cast<float>(64 + radius * std::sin(angle) + 0.61)};
            // A circle of radius 0.49 around the texture's middle keeps the coordinates between
            // 0.01 and 0.99, off the edges; the case below covers those.
            fan[i].tex_coord = SDL_FPoint{static_cast<float>(0.5 + 0.49 * std::cos(angle)),
                                          static_cast<float>(0.5 + 0.49 * std::sin(angle))};
            fan[i].color = SDL_Color{255, 255, 255, static_cast<Uint8>(textured ? 255 : 200)};
        }
        // Holds for every sixth k, and those fans are all textured. Coordinate 1 stands for the
        // edge past the last texel, 32 across and 24 down, which is where cutting down could step
        // outside the texture.
        if (corners == 4 && k % 2 == 0) {  // the whole picture, out to the texture's edges
            const SDL_FPoint whole[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
            for (int i = 0; i < 4; ++i) fan[i].tex_coord = whole[i];
        }
        // toDrawnPixels changes the vertices in place, so it gets a copy and the untouched fan is
        // still there to compare with. A texture size of 0 by 0 tells it that the fan has no
        // texture.
        std::vector<SDL_Vertex> drawn = fan;
        if (!softwareRasteriser::toDrawnPixels(drawn.data(), drawn.size(), textured ? textureW : 0,
                                               textured ? textureH : 0))
            continue;
        ++moved;
        EXPECT_EQ(drawn[0].position.x, std::trunc(drawn[0].position.x));
        EXPECT_TRUE(draw(fan, textured) == draw(drawn, textured)) << "fan " << k;
    }
    // Without this the test would pass even if toDrawnPixels declined every fan and nothing was
    // compared.
    EXPECT_GT(moved, 50);

    // A plain upright picture, which SDL copies as a rectangle from its
    // corner and size each cut down to whole pixels: moved there, whatever
    // its fractions.
    for (int k = 0; k < 20; ++k) {
        // Corner and size have separate fractions because each is cut on its own. At k = 5, x is
        // 16.85 and w 25.65: the cut right edge is 16 + 25 = 41, though the exact one, 42.5, would
        // cut to 42.
        const float x = 10 + k * 1.37f, y = 12 + k * 0.71f, w = 20 + k * 1.13f, h = 6 + k * 0.57f;
        // The lower coordinate stays below the upper one up to k = 19, where u runs from 0.247 to
        // 0.791, so no picture here is mirrored. Where k divides by 4, u spans the whole texture,
        // and likewise v where k divides by 3.
        const float u0 = k % 4 ? 0.013f * k : 0, u1 = k % 4 ? 1 - 0.011f * k : 1;
        const float v0 = k % 3 ? 0.017f * k : 0, v1 = k % 3 ? 1 - 0.009f * k : 1;
        std::vector<SDL_Vertex> upright{{{x, y}, {255, 255, 255, 255}, {u0, v0}},
                                        {{x + w, y}, {255, 255, 255, 255}, {u1, v0}},
                                        {{x + w, y + h}, {255, 255, 255, 255}, {u1, v1}},
                                        {{x, y + h}, {255, 255, 255, 255}, {u0, v1}}};
        std::vector<SDL_Vertex> drawn = upright;
        // Unlike the fans, an upright picture may not be declined, whatever its fractions.
        ASSERT_TRUE(softwareRasteriser::toDrawnPixels(drawn.data(), drawn.size(), textureW, textureH)) << "upright " << k;
        EXPECT_EQ(drawn[0].position.x, std::trunc(x));
        EXPECT_TRUE(draw(upright, true) == draw(drawn, true)) << "upright " << k;
    }
    // Mirrored along the axes: SDL draws it from its exact corners, left as it is.
    std::vector<SDL_Vertex> mirrored{{{10.5f, 10.5f}, {255, 255, 255, 255}, {1, 0}},
                                     {{40.5f, 10.5f}, {255, 255, 255, 255}, {0, 0}},
                                     {{40.5f, 30.5f}, {255, 255, 255, 255}, {0, 1}},
                                     {{10.5f, 30.5f}, {255, 255, 255, 255}, {1, 1}}};
    EXPECT_FALSE(softwareRasteriser::toDrawnPixels(mirrored.data(), mirrored.size(), textureW, textureH));
    EXPECT_EQ(mirrored[0].position.x, 10.5f);
    SDL_DestroyTexture(texture);
}

class BigMirroredPictureTest : public SdlRendererTest, public ::testing::WithParamInterface<Placement> {};

// A picture as big as a prayer scene's background, mirrored across much of
// the window as a tablet shows it: SDL's software renderer would rasterise
// it as triangles, whose fixed-point sums overflow at this size and crash.
// Drawn once (as geometry) and again (from the stretched copy), it lands
// mirrored, whole and in place.
TEST_P(BigMirroredPictureTest, IsDrawnMirroredInPlace) {
    const Placement& c = GetParam();
    // The picture is 768 x 1170 pixels at this scale, larger than the 540 x 960 window both ways,
    // so its outer edges are cut off by the window.
    ASSERT_NO_FATAL_FAILURE(open(1080, 1920, 0.5));
    folder.writePng("assets/big.png", 1536, 2340, [](int x, int y) {
        return y < 1170 ? (x < 768 ? red : blue) : (x < 768 ? green : yellow);
    });
    auto* picture = root().add<ImageObject>("assets/big.png", 1536, 2340);
    picture->xScale = c.xScale;
    picture->yScale = c.yScale;
    picture->x = 540;
    picture->y = 960;
    for (int pass = 0; pass < 2; ++pass) {
        const Frame frame = drawn();
        // The far points check each quarter's place and the near ones the seams in the middle.
        // Mirrored across x, own (-400, -800) lands at content (940, 160) and must still be red.
        const struct {
            Point own;
            SDL_Color colour;
        } quarters[] = {{{-400, -800}, red}, {{400, -800}, blue}, {{-400, 800}, green}, {{400, 800}, yellow},
                        {{-100, -100}, red}, {{100, 100}, yellow}};
        for (const auto& quarter : quarters) {
            const Point p = picture->localToContent(quarter.own);
            EXPECT_COLOUR(at(frame, p.x, p.y), quarter.colour) << "pass " << pass << " at " << p.x << "," << p.y;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Mirrors, BigMirroredPictureTest,
                         ::testing::Values(Placement{0, -1, 1}, Placement{0, 1, -1}, Placement{0, -1, -1}));

// All three objects show the same file. SDL keeps alpha as a setting of the texture, so a fade
// that stayed behind after the first drawing would dim the two that follow.
TEST_F(SdlRendererTest, FadingOneDrawingOfAPictureLeavesTheOthersAlone) {
    ASSERT_NO_FATAL_FAILURE(open(1080, 1920, 0.5));
    writeHalves("assets/halves.png");
    auto* faded = root().add<ImageObject>("assets/halves.png", 200, 100);
    faded->x = 300;
    faded->y = 500;
    faded->alpha = 0.5;
    auto* turned = root().add<ImageObject>("assets/halves.png", 200, 100);
    turned->x = 700;
    turned->y = 500;
    turned->rotation = 30;
    auto* upright = root().add<ImageObject>("assets/halves.png", 200, 100);
    upright->x = 540;
    upright->y = 1200;
    // The second frame begins with whatever state the first one left behind, so it also catches a
    // fade that leaks from one frame into the next.
    for (int frameNumber = 0; frameNumber < 2; ++frameNumber) {
        const Frame frame = drawn(Color{0, 0, 0, 1});
        // Content (250, 500) lies in the red half, and half of 255 over black is about 128.
        EXPECT_NEAR(at(frame, 250, 500).r, 128, 2);
        const Point p = turned->localToContent({-50, 0});
        EXPECT_COLOUR(at(frame, p.x, p.y), red);
        EXPECT_COLOUR(at(frame, 490, 1200), red);
    }
}

// Angle of the group, its mask position, the mask's own x offset, and the colour expected at four
// content points, each named after the point it is read at.
struct MaskCase {
    double rotation, maskX, offsetX;
    SDL_Color at600x960, at660x960, at630x1050, at540x1120;
};

class MaskedGroupTest : public SdlRendererTest, public ::testing::WithParamInterface<MaskCase> {};

TEST_P(MaskedGroupTest, WindowClipsChildrenAlsoWhenTheGroupTurns) {
    const MaskCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(open(1080, 1920, 0.5));
    auto* masked = root().add<Group>();
    masked->x = 540;
    masked->y = 960;
    masked->rotation = c.rotation;
    masked->setMask(Mask{200, 200, c.offsetX, 0});
    masked->maskX = c.maskX;
    // Much larger than the 200 x 200 window in every direction, so each edge seen in the frame
    // comes from the mask and not from the rectangle.
    addRect(*masked, 0, 0, 600, 600, Color{0, 1, 0, 1});
    const Frame frame = drawn();

    // From the group's centre the samples are (60, 0), (120, 0), (90, 90) and (0, 160). In the
    // turned window a point shows while |x| + |y| is at most about 141, so the second comes into
    // view and the third, with 180, drops out.
    EXPECT_COLOUR(at(frame, 600, 960), c.at600x960);
    EXPECT_COLOUR(at(frame, 660, 960), c.at660x960);
    EXPECT_COLOUR(at(frame, 630, 1050), c.at630x1050);
    EXPECT_COLOUR(at(frame, 540, 1120), c.at540x1120);
}

INSTANTIATE_TEST_SUITE_P(
    Windows, MaskedGroupTest,
    ::testing::Values(
        // Window -100..100 square.
        MaskCase{0, 0, 0, green, backdrop255, green, backdrop255},
        // Turned 45 degrees: a diamond reaching 141 along the axes, 100 along the diagonals.
        MaskCase{45, 0, 0, green, green, backdrop255, backdrop255},
        // Moved by the mask position and the picture's own offset: x 70..270.
        MaskCase{0, 150, 20, backdrop255, green, green, backdrop255}));

TEST_F(SdlRendererTest, NestedMasksClipAgainstEachInTurn) {
    ASSERT_NO_FATAL_FAILURE(open(1080, 1920, 0.5));
    auto* outer = root().add<Group>();
    outer->x = 540;
    outer->y = 960;
    outer->setMask(Mask{200, 200, 0, 0});  // x -100..100
    auto* inner = outer->add<Group>();
    inner->setMask(Mask{200, 200, 0, 0});
    inner->maskX = 100;  // x 0..200
    addRect(*inner, 0, 0, 600, 600, Color{0, 1, 0, 1});
    const Frame frame = drawn();

    // Only x 0 to 100 lies in both windows. The samples are 50 (in both), -50 (in the outer
    // alone), 150 (in the inner alone), and one 120 below the centre, past the bottom of both.
    EXPECT_COLOUR(at(frame, 590, 960), green);
    EXPECT_COLOUR(at(frame, 490, 960), backdrop255);
    EXPECT_COLOUR(at(frame, 690, 960), backdrop255);
    EXPECT_COLOUR(at(frame, 590, 1080), backdrop255);
}

TEST_F(SdlRendererTest, ClippedPictureKeepsItsTextureInPlace) {
    ASSERT_NO_FATAL_FAILURE(open(1080, 1920, 0.5));
    writeHalves("assets/halves.png");
    for (double rotation : {0.0, 90.0}) {
        stage = std::make_unique<Stage>();
        auto* masked = root().add<Group>();
        masked->x = 540;
        masked->y = 960;
        masked->rotation = rotation;
        masked->setMask(Mask{100, 100, 0, 0});
        masked->maskX = 50;  // only the picture's right, blue half shows
        masked->add<ImageObject>("assets/halves.png", 200, 100);
        const Frame frame = drawn();
        // The picture sits at the group's origin unturned, so a point in the group's coordinates
        // is also a point of the picture.
        const Affine toContent = masked->localToContent();
        // The window shows the picture's x 0 to 100. If the whole picture were squeezed into that
        // space instead of being cut, x 10 would show red.
        for (double x : {10.0, 50.0, 90.0}) {
            const Point p = toContent.apply({x, 0});
            EXPECT_COLOUR(at(frame, p.x, p.y), blue) << "rotation " << rotation << " x " << x;
        }
        const Point hidden = toContent.apply({-50, 0});
        EXPECT_COLOUR(at(frame, hidden.x, hidden.y), backdrop255) << "rotation " << rotation;
    }
}

// A large picture drawn as triangles (clipped by a mask, turned a quarter,
// mirrored) is more than SDL's software rasteriser can work out in one
// piece: it used to show garbage from outside the picture, or crash.
TEST_F(SdlRendererTest, ALargePictureDrawnAsTrianglesShowsItsOwnPixels) {
    ASSERT_NO_FATAL_FAILURE(open(1080, 1920, 0.5));
    folder.writePng("assets/paper.png", 1040, 1700, [](int x, int) { return x < 520 ? red : blue; });
    for (double rotation : {0.0, 90.0, 180.0}) {
        stage = std::make_unique<Stage>();
        auto* masked = root().add<Group>();
        masked->x = 540;
        masked->y = 960;
        masked->rotation = rotation;
        masked->setMask(Mask{1000, 1500, 0, 0});
        auto* paper = masked->add<ImageObject>("assets/paper.png", 1040, 1700);
        paper->y = -150;  // its top clipped by the window, as a scrolling page's
        const Frame frame = drawn();
        const Affine toContent = masked->localToContent();
        // The paper spans y -1000 to 700 in the group and the window -750 to 750, so the visible
        // part is -750 to 700 and these rows stay inside it. The columns stay inside the window's
        // 500 to each side.
        for (double y : {-700.0, -300.0, 0.0, 300.0, 650.0})
            for (double x : {-450.0, -100.0, 100.0, 450.0}) {
                const Point p = toContent.apply({x, y});
                EXPECT_COLOUR(at(frame, p.x, p.y), x < 0 ? red : blue) << "rotation " << rotation << " at " << x << ", " << y;
            }
    }
    // Turned freely and unclipped, drawn often enough to be asked for a
    // turned copy: the copy would be as much for the rasteriser.
    stage = std::make_unique<Stage>();
    auto* turned = root().add<ImageObject>("assets/paper.png", 1040, 1700);
    turned->x = 540;
    turned->y = 960;
    turned->rotation = 30;
    Frame frame;
    // Nothing in the tree changes between the passes, so each one calls redrawAll before it draws.
    // The last frame alone is read.
    for (int i = 0; i < 3; ++i) {
        renderer->redrawAll();
        frame = drawn();
    }
    for (double y : {-400.0, 0.0, 400.0})  // all inside the window
        for (double x : {-300.0, -100.0, 100.0, 300.0}) {
            // The sample farthest to the left is own (-300, 400), which lands near content (80,
            // 1156).
            const Point p = turned->localToContent({x, y});
            EXPECT_COLOUR(at(frame, p.x, p.y), x < 0 ? red : blue) << "turned, at " << x << ", " << y;
        }
}

// The three alphas are multiplied together; expectedRed is the red byte that should then be seen
// over black.
struct AlphaCase {
    double groupAlpha, childAlpha, fillAlpha;
    bool groupVisible;
    int expectedRed;
};

class AlphaTest : public SdlRendererTest, public ::testing::WithParamInterface<AlphaCase> {};

TEST_P(AlphaTest, AlphaMultipliesDownTheTree) {
    const AlphaCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(open(1080, 1920, 0.5));
    auto* group = root().add<Group>();
    group->alpha = c.groupAlpha;
    group->isVisible = c.groupVisible;
    addRect(*group, 540, 960, 400, 400, Color{1, 0, 0, c.fillAlpha})->alpha = c.childAlpha;
    // Over black, the red byte is the product of the alphas times 255: 0.5 for the group and 0.5
    // for the child give 64. The tolerance of 2 below leaves room for rounding at each blend.
    const Frame frame = drawn(Color{0, 0, 0, 1});

    const SDL_Color seen = at(frame, 540, 960);
    EXPECT_NEAR(seen.r, c.expectedRed, 2);
    EXPECT_EQ(seen.g, 0);
    EXPECT_EQ(seen.b, 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, AlphaTest,
                         ::testing::Values(AlphaCase{1, 1, 1, true, 255}, AlphaCase{0.5, 1, 1, true, 128},
                                           AlphaCase{0.5, 0.5, 1, true, 64}, AlphaCase{1, 1, 0.5, true, 128},
                                           AlphaCase{1, 1, 1, false, 0}, AlphaCase{0, 1, 1, true, 0}));

TEST_F(SdlRendererTest, RoundedCornersAndStrokes) {
    ASSERT_NO_FATAL_FAILURE(open(1080, 1920, 0.5));
    auto* card = addRect(root(), 540, 960, 400, 400, Color{0, 1, 0, 1});
    // Each corner's arc is centred 100 in from both sides. The point (195, 195) tested below is 95
    // * 1.41, about 134, from that centre, beyond the stroke's outer edge at 110.
    card->cornerRadius = 100;
    card->stroke = Color{0, 0, 1, 1};
    card->strokeWidth = 20;  // centred on the edge: 190..210 from the centre
    auto* dot = root().add<CircleShape>(100);
    dot->x = 200;
    dot->y = 300;
    dot->fill = Color{1, 0, 0, 1};
    const Frame frame = drawn();

    EXPECT_COLOUR(at(frame, 540, 960), green);
    EXPECT_COLOUR(at(frame, 540 + 200, 960), blue);
    EXPECT_COLOUR(at(frame, 540 + 180, 960), green);
    EXPECT_COLOUR(at(frame, 540 + 220, 960), backdrop255);
    // The corner is cut away: the box's corner point lies outside the arc.
    EXPECT_COLOUR(at(frame, 540 + 195, 960 + 195), backdrop255);
    EXPECT_COLOUR(at(frame, 200, 300), red);
    EXPECT_COLOUR(at(frame, 200 + 90, 300), red);
    EXPECT_COLOUR(at(frame, 200 + 75, 300 + 75), backdrop255);  // 106 from the centre
}

// Frames count from 1, and the sheet's frame size is given in base pixels for the variant as well.
// Frame 2 of the variant must therefore be read from columns 40 to 79, which are yellow; taken
// unscaled, columns 20 to 39 would give green.
TEST_F(SdlRendererTest, SpriteShowsItsSheetFrameInAnyVariant) {
    ASSERT_NO_FATAL_FAILURE(open(1080, 1920, 0.5));
    // The base sheet is 2 frames of 20 x 20; its variant has twice the pixels.
    folder.writePng("assets/beads.png", 40, 20, [](int x, int) { return x < 20 ? red : blue; });
    folder.writePng("assets/beads@640.png", 80, 40, [](int x, int) { return x < 40 ? green : yellow; });
    const struct {
        const char* path;
        int frame;
        SDL_Color expected;
    } cases[] = {{"assets/beads.png", 1, red}, {"assets/beads.png", 2, blue}, {"assets/beads@640.png", 2, yellow}};
    for (const auto& c : cases) {
        stage = std::make_unique<Stage>();
        ImageSheet sheet{c.path, 20, 20, 2, 2};
        auto* sprite = root().add<SpriteObject>(sheet, std::vector<SpriteSequence>{});
        sprite->setFrame(c.frame);
        sprite->x = 540;
        sprite->y = 960;
        sprite->setWidth(200);
        sprite->setHeight(200);
        const Frame frame = drawn();
        // The sprite is drawn 200 x 200, so these points are its centre and two spots 80 from it
        // both ways; the point at x 660 below is 120 away and must be bare.
        for (Point p : {Point{460, 880}, Point{540, 960}, Point{620, 1040}})
            EXPECT_COLOUR(at(frame, p.x, p.y), c.expected) << c.path << " frame " << c.frame;
        EXPECT_COLOUR(at(frame, 660, 960), backdrop255);
    }
}

TEST_F(SdlRendererTest, BadObjectsDrawNothingAndTheRestStillDraws) {
    ASSERT_NO_FATAL_FAILURE(open(1080, 1920, 0.5));
    folder.write("assets/notapicture.png", "this is not a PNG");
    root().add<ImageObject>("assets/missing.png", 300, 300)->x = 540;
    root().add<ImageObject>("assets/notapicture.png", 300, 300)->x = 540;
    root().add<ImageObject>("", 300, 300)->x = 540;
    auto* broken = addRect(root(), 540, 960, 300, 300, Color{1, 0, 0, 1});
    // Drawing has to cope with scales that give no usable transform: not-a-number here, and zero
    // height in the next rectangle.
    broken->xScale = std::numeric_limits<double>::quiet_NaN();
    addRect(root(), 540, 960, 300, 300, Color{1, 0, 0, 1})->yScale = 0;
    auto* closed = root().add<Group>();
    closed->setMask(Mask{0, 0, 0, 0});  // an all-black mask hides everything
    addRect(*closed, 540, 960, 300, 300, Color{1, 0, 0, 1});
    ImageSheet noFile{"", 20, 20, 2, 2};
    root().add<SpriteObject>(noFile, std::vector<SpriteSequence>{});
    addRect(root(), 900, 300, 100, 100, Color{0, 1, 0, 1});
    const Frame frame = drawn();

    // This point lies in all three red rectangles, the one with the broken scale, the flat one and
    // the one behind the closed mask, so any of them being drawn would turn it red. The green one
    // was added last and shows that drawing went on past the others.
    EXPECT_COLOUR(at(frame, 540, 960), backdrop255);
    EXPECT_COLOUR(at(frame, 900, 300), green);
    EXPECT_TRUE(log.contains("assets/notapicture.png"));
}

TEST_F(SdlRendererTest, ScreenshotWritesTheWholeWindowAsPng) {
    ASSERT_NO_FATAL_FAILURE(open(1080, 2400, 0.25));
    addRect(root(), 540, 960, 1080, 1920, Color{1, 0, 0, 1});
    renderer->draw(root(), backdrop);
    const std::string file = folder.file("shot.png");
    ASSERT_TRUE(renderer->screenshot(file));

    SDL_Surface* loaded = IMG_Load(file.c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    // Converting to RGBA32 puts the bytes in the order red, green, blue, alpha on any machine,
    // whatever format the file was loaded in.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    ASSERT_NE(rgba, nullptr);
    EXPECT_EQ(rgba->w, 270);
    EXPECT_EQ(rgba->h, 600);
    auto pixel = [rgba](int x, int y) {
        // Rows are stepped by the pitch, because a surface may pad its rows beyond width times 4.
        const Uint8* p = static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch + x * 4;
        return SDL_Color{p[0], p[1], p[2], p[3]};
    };
    EXPECT_COLOUR(pixel(10, 10), backdrop255);
    EXPECT_COLOUR(pixel(135, 300), red);
    // The picture must be opaque even in the bars, so alpha is checked on its own.
    EXPECT_EQ(pixel(10, 10).a, 255);
    SDL_FreeSurface(rgba);

    // A file that cannot be created is reported through the return value.
    EXPECT_FALSE(renderer->screenshot(folder.file("no/such/folder/shot.png")));
}

// Text: lit pixels (white or tinted glyphs on black) within a content box.
struct LitSpan {
    // The starting values are out of range on purpose, so the first lit pixel sets all four
    // bounds. When count is 0 the bounds mean nothing.
    int minX = 1 << 30, maxX = -1, minY = 1 << 30, maxY = -1, count = 0;
};

// A pixel counts as lit when its channels add up to at least 200 of 765, which drops the faint
// edges of smoothed glyphs. The frame has to be drawn on black: the usual backdrop adds up to 363
// and every pixel would count.
LitSpan litPixels(const Frame& frame) {
    LitSpan span;
    for (int y = 0; y < frame.height; ++y)
        for (int x = 0; x < frame.width; ++x) {
            const SDL_Color c = frame.at(x, y);
            if (c.r + c.g + c.b < 200) continue;
            span.minX = std::min(span.minX, x);
            span.maxX = std::max(span.maxX, x);
            span.minY = std::min(span.minY, y);
            span.maxY = std::max(span.maxY, y);
            ++span.count;
        }
    return span;
}

class TextDrawingTest : public SdlRendererTest {
protected:
    void SetUp() override {
        open(1080, 1920, 0.5);
        // Glyphs need a font on the machine running the tests. A skip in SetUp keeps the test's
        // body from running, so text is reported as not tested rather than as failed.
        if (!text->font("system", 40)) GTEST_SKIP() << "no font installed";
    }
    TextObject* addText(const std::string& words, double wrap, TextAlign align, Color colour = Color{1, 1, 1, 1}) {
        auto* label = root().add<TextObject>(*text, words, "system", 60, wrap, align);
        label->x = 540;
        label->y = 960;
        label->fill = colour;
        return label;
    }
};

TEST_F(TextDrawingTest, LinesSitInTheirBoxAtTheirAlignment) {
    // The box is 800 wide around x 540: pixels 70..470.
    const struct {
        // Each alignment gets its own tint: white uses all channels, yellow leaves out blue and
        // cyan leaves out red, which is what the channel checks below rely on.
        TextAlign align;
        Color colour;
    } cases[] = {{TextAlign::left, {1, 1, 1, 1}}, {TextAlign::center, {1, 1, 0, 1}}, {TextAlign::right, {0, 1, 1, 1}}};
    for (const auto& c : cases) {
        stage = std::make_unique<Stage>();
        TextObject* label = addText("Ave Maria, cheia de graça", 800, c.align, c.colour);
        const Frame frame = drawn(Color{0, 0, 0, 1});
        const LitSpan lit = litPixels(frame);
        // Makes sure that there are glyphs to measure, since the bounds of an empty span would be
        // meaningless.
        ASSERT_GT(lit.count, 50);
        const double top = viewport.toPixelY(960 - label->height() / 2);
        const double bottom = viewport.toPixelY(960 + label->height() / 2);
        EXPECT_GE(lit.minY, top - 1);
        EXPECT_LE(lit.maxY, bottom + 1);
        EXPECT_GE(lit.minX, 70 - 1);
        EXPECT_LE(lit.maxX, 470 + 1);
        // The layout gives the line's width in content units; the lit span is in pixels.
        const double lineWidthPx = label->lines().lines[0].width * viewport.pixelsPerUnit;
        if (c.align == TextAlign::left) {
            // The slack of 6 pixels covers the blank margin that a glyph has beside its ink.
            EXPECT_NEAR(lit.minX, 70, 6);
        } else if (c.align == TextAlign::right) {
            EXPECT_NEAR(lit.maxX, 470, 6);
        } else {
            EXPECT_NEAR((lit.minX + lit.maxX) / 2.0, 270, 6);
        }
        EXPECT_NEAR(lit.maxX - lit.minX, lineWidthPx, 8);
        // Tinted by the fill colour: channels the tint leaves out stay dark.
        bool fullTintSeen = false;
        for (int y = lit.minY; y <= lit.maxY; ++y)
            for (int x = lit.minX; x <= lit.maxX; ++x) {
                const SDL_Color p = frame.at(x, y);
                if (c.colour.r == 0) {
                    // ASSERT rather than EXPECT: the first wrong pixel ends the test instead of
                    // reporting thousands of them.
                    ASSERT_LE(p.r, 10);
                }
                if (c.colour.b == 0) {
                    ASSERT_LE(p.b, 10);
                }
                // Channels that the tint leaves out have a threshold of 0 and always pass. For
                // yellow this asks for one pixel with red and green at 245 or more, so the tint is
                // seen at full strength somewhere.
                if (p.r >= 245 * c.colour.r && p.g >= 245 * c.colour.g && p.b >= 245 * c.colour.b)
                    fullTintSeen = true;
            }
        EXPECT_TRUE(fullTintSeen);
    }
}

TEST_F(TextDrawingTest, ChangedTextAndScaleAreDrawnAnew) {
    TextObject* label = addText("I", 0, TextAlign::center);
    const LitSpan narrow = litPixels(drawn(Color{0, 0, 0, 1}));
    // The same object gets longer text after it has already been drawn once, so a picture kept
    // from the earlier text would fail the width check.
    label->setText("WWWW");
    const LitSpan wide = litPixels(drawn(Color{0, 0, 0, 1}));
    EXPECT_GT(wide.maxX - wide.minX, 4 * (narrow.maxX - narrow.minX));

    label->xScale = label->yScale = 2;
    // The first frame after the change of scale is drawn and dropped; the next one is measured.
    drawn(Color{0, 0, 0, 1});
    const LitSpan doubled = litPixels(drawn(Color{0, 0, 0, 1}));
    // Both spans come from the same text, so the ratio is the change of scale alone. It is not
    // exactly 2, because the outermost lit pixel depends on how each glyph's edge is smoothed at
    // its size.
    const double ratio = double(doubled.maxX - doubled.minX) / (wide.maxX - wide.minX);
    EXPECT_NEAR(ratio, 2.0, 0.15);
    EXPECT_NEAR(double(doubled.maxY - doubled.minY) / (wide.maxY - wide.minY), 2.0, 0.2);
}

}  // namespace
}  // namespace engine
