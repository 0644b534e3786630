// Turned pictures come from copies turned once at a whole degree and placed
// by their centre at a whole pixel. They must keep to the exact picture: the
// same place, the same orientation (a wrong mirror or a quarter turn the
// wrong way would swap its quarters), the same size.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/core/log.hpp"
#include "engine/display/assets.hpp"
#include "engine/display/image.hpp"
#include "engine/display/stage.hpp"
#include "engine/display/ttfTextLayout.hpp"
#include "engine/render/sdlRenderer.hpp"
#include "engine/render/textureSerials.hpp"
#include "engine/render/turnedCopies.hpp"
#include "renderFixtures.hpp"

namespace engine {
namespace {

using testing::Frame;

const Color backdrop = Color::rgb255(0, 0, 0);
using testing::red;
using testing::green;
using testing::blue;
using testing::yellow;

// Where a colour lies in a frame: its centre and how many pixels show it.
struct Spot {
    double x = 0, y = 0;
    int pixels = 0;
};

Spot spotOf(const Frame& frame, SDL_Color colour) {
    Spot spot;
    for (int y = 0; y < frame.height; ++y)
        for (int x = 0; x < frame.width; ++x)
            if (testing::sameColour(frame.at(x, y), colour, 40)) {
                spot.x += x;
                spot.y += y;
                ++spot.pixels;
            }
    if (spot.pixels > 0) {
        spot.x /= spot.pixels;
        spot.y /= spot.pixels;
    }
    return spot;
}

struct Turn {
    double degrees;
    double xScale;  // -1 mirrors
};

void PrintTo(const Turn& turn, std::ostream* out) { *out << turn.degrees << (turn.xScale < 0 ? " mirrored" : ""); }

class TurnedPicture : public ::testing::TestWithParam<Turn> {
protected:
    TurnedPicture() {
        log.setEcho(false);
        // Four coloured quarters: red, blue above, green, yellow below.
        folder.writePng("assets/quarters.png", 80, 40, [](int x, int y) {
            return y < 20 ? (x < 40 ? red : blue) : (x < 40 ? green : yellow);
        });
        viewport = Viewport{1080, 1920, 0.5};
        assets = std::make_unique<Assets>(folder.root(), viewport.pixelsPerUnit, log);
        text = std::make_unique<TtfTextLayout>(*assets, log);
        window = std::make_unique<testing::OffscreenWindow>(viewport.pixelWidth(), viewport.pixelHeight());
    }

    // The picture drawn turned, from copies or as SDL's triangles; drawn
    // once, before it has a copy, it is turned by our own code.
    Frame drawn(bool copies, const Turn& turn, std::size_t* turnedCopies = nullptr, int frames = 3,
                std::size_t* exactTurns = nullptr) {
        Stage stage;
        auto* picture = stage.root().add<ImageObject>("assets/quarters.png", 320, 160);
        picture->x = 540.3;
        picture->y = 960.7;
        picture->rotation = turn.degrees;
        picture->xScale = turn.xScale;
        SdlRenderer renderer(window->renderer(), viewport, *assets, *text, &log);
        renderer.setTurnedCopies(copies);
        for (int i = 0; i < frames; ++i) {
            renderer.redrawAll();
            renderer.draw(stage.root(), backdrop);
        }
        if (turnedCopies) *turnedCopies = renderer.lastDraw().turnedCopies;
        if (exactTurns) *exactTurns = renderer.lastDraw().exactTurns;
        return window->grab();
    }

    testing::ScratchFolder folder;
    Log log;
    Viewport viewport;
    std::unique_ptr<Assets> assets;
    std::unique_ptr<TtfTextLayout> text;
    std::unique_ptr<testing::OffscreenWindow> window;
};

// Each quarter of the picture covers the window pixels whose centres its
// turned rectangle holds, to within `off` pixels. (SDL's own triangles
// sample up to a pixel and a half off that, growing one quarter by 4 %
// and shrinking another.)
void expectQuartersInPlace(const Frame& frame, const Turn& turn, double off) {
    // The picture is 160 x 80 window pixels about (270.15, 480.35); its
    // quarters' centres lie 40 and 20 pixels off that along its axes.
    const double r = turn.degrees * M_PI / 180, c = std::cos(r), s = std::sin(r);
    const struct {
        SDL_Color colour;
        double x, y;  // the quarter's centre in the picture's own axes
    } quarters[] = {{red, -40, -20}, {blue, 40, -20}, {green, -40, 20}, {yellow, 40, 20}};
    for (const auto& quarter : quarters) {
        const double x = quarter.x * turn.xScale, y = quarter.y;
        // Pixel (i, j) has its centre at (i + 0.5, j + 0.5).
        const double expectedX = 270.15 + x * c - y * s - 0.5, expectedY = 480.35 + x * s + y * c - 0.5;
        const Spot spot = spotOf(frame, quarter.colour);
        EXPECT_NEAR(spot.x, expectedX, off) << testing::describe(quarter.colour);
        EXPECT_NEAR(spot.y, expectedY, off) << testing::describe(quarter.colour);
        EXPECT_NEAR(spot.pixels, 80 * 40, 0.015 * 80 * 40) << testing::describe(quarter.colour);
    }
}

TEST_P(TurnedPicture, FromItsCopyKeepsToTheExactPicture) {
    const Turn turn = GetParam();
    std::size_t fromCopies = 0;
    const Frame copied = drawn(true, turn, &fromCopies);
    // A half turn is a flipped rectangle, copied as one without a turned copy.
    const bool halfTurn = std::fmod(turn.degrees, 180.0) == 0;
    EXPECT_EQ(fromCopies, halfTurn ? 0u : 1u) << "the copy was used";
    if (halfTurn) return;  // SDL's own rectangle copy
    // Half a degree at the quarter's centre (about 45 pixels out), half a
    // pixel of placement and the sampling of its edge pixels.
    expectQuartersInPlace(copied, turn, 1.25);
}

TEST_P(TurnedPicture, TurnedByOurOwnCodeKeepsToTheExactPicture) {
    const Turn turn = GetParam();
    std::size_t exactTurns = 0;
    const Frame ours = drawn(true, turn, nullptr, 1, &exactTurns);
    const bool halfTurn = std::fmod(turn.degrees, 180.0) == 0;
    EXPECT_EQ(exactTurns, halfTurn ? 0u : 1u) << "turned by our own code";
    if (halfTurn) return;
    // At the exact angle and place: only the sampling of edge pixels.
    expectQuartersInPlace(ours, turn, 0.5);
}

INSTANTIATE_TEST_SUITE_P(Angles, TurnedPicture,
                         ::testing::Values(Turn{0.4, 1}, Turn{7.5, 1}, Turn{33.3, 1}, Turn{90, 1}, Turn{135.7, 1},
                                           Turn{180, 1}, Turn{-90.2, 1}, Turn{-12.6, 1}, Turn{21.2, -1},
                                           Turn{270, -1}));

// The cache itself: a look gets its copy the second time it is asked for,
// keeps its number while it lives, and goes with its source.
TEST(TurnedCopies, ALookGetsItsCopyWhenAskedAgainAndGoesWithItsSource) {
    testing::OffscreenWindow window(64, 64);
    ASSERT_NE(window.renderer(), nullptr) << SDL_GetError();
    SDL_Texture* source = SDL_CreateTexture(window.renderer(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 8, 4);
    ASSERT_NE(source, nullptr);
    TextureSerials serials;
    SourcePixels sources(window.renderer());
    TurnedCopies copies(window.renderer(), serials, sources, 1u << 20);
    auto quad = [](double degrees) {
        const double r = degrees * M_PI / 180, c = std::cos(r), s = std::sin(r);
        const double dx[4] = {-8, 8, 8, -8}, dy[4] = {-4, -4, 4, 4}, u[4] = {0, 1, 1, 0}, v[4] = {0, 0, 1, 1};
        std::array<SDL_Vertex, 4> corners{};
        for (int i = 0; i < 4; ++i)
            corners[i] = SDL_Vertex{{static_cast<float>(30 + dx[i] * c - dy[i] * s), static_cast<float>(30 + dx[i] * s + dy[i] * c)},
                                    {255, 255, 255, 255},
                                    {static_cast<float>(u[i]), static_cast<float>(v[i])}};
        return corners;
    };
    auto find = [&](double degrees, std::uint64_t frame) {
        const auto corners = quad(degrees);
        const SDL_Vertex(&array)[4] = *reinterpret_cast<const SDL_Vertex(*)[4]>(corners.data());
        return copies.find(source, array, frame);
    };
    EXPECT_FALSE(find(30.2, 1).texture) << "asked once: drawn exactly";
    const TurnedCopies::Placed made = find(29.8, 2);  // the same whole degree
    ASSERT_TRUE(made.texture);
    EXPECT_EQ(made.dest.x, std::floor(made.dest.x)) << "placed at a whole pixel";
    // The 16 x 8 picture turned by 30 degrees has a box of 20 x 17 pixels
    // with its clear margin; the copy keeps only the part that shows.
    EXPECT_LT(made.dest.w * made.dest.h, 20 * 17);
    EXPECT_EQ(copies.bytes(), static_cast<std::size_t>(made.dest.w * made.dest.h * 4)) << "its memory is that part's";
    EXPECT_EQ(find(30, 3).texture.serial, made.texture.serial);
    const TurnedCopies::Placed near = find(31, 3);
    EXPECT_TRUE(near.borrowed) << "a small picture borrows a neighbouring degree's copy";
    EXPECT_EQ(near.texture.serial, made.texture.serial);
    const TurnedCopies::Placed own = find(31, 4);
    EXPECT_FALSE(own.borrowed) << "then gets its own";
    EXPECT_NE(own.texture.serial, made.texture.serial);
    EXPECT_FALSE(find(35, 5).texture) << "too far from any copy: drawn exactly";
    EXPECT_GT(copies.bytes(), 0u);
    copies.forget(source);
    EXPECT_EQ(copies.bytes(), 0u);
    EXPECT_FALSE(find(30, 4).texture);
    SDL_DestroyTexture(source);
}

// A glow spinning through its turn passes each degree on its way, asked for
// twice and drawn from its copy once: such copies cost more than they save.
// The look makes no more of them for a while; a look whose copies are
// drawn again and again keeps making them.
TEST(TurnedCopies, ALookWhoseCopiesAreHardlyDrawnAgainStopsMakingThemForAWhile) {
    testing::OffscreenWindow window(64, 64);
    ASSERT_NE(window.renderer(), nullptr) << SDL_GetError();
    SDL_Texture* source = SDL_CreateTexture(window.renderer(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 20, 20);
    ASSERT_NE(source, nullptr);
    TextureSerials serials;
    SourcePixels sources(window.renderer());
    TurnedCopies copies(window.renderer(), serials, sources, 8u << 20);
    auto find = [&](int degrees, std::uint64_t frame) {
        const double r = degrees * M_PI / 180, c = std::cos(r), s = std::sin(r);
        const double dx[4] = {-10, 10, 10, -10}, dy[4] = {-10, -10, 10, 10}, u[4] = {0, 1, 1, 0}, v[4] = {0, 0, 1, 1};
        SDL_Vertex corners[4];
        for (int i = 0; i < 4; ++i)
            corners[i] = SDL_Vertex{{static_cast<float>(32 + dx[i] * c - dy[i] * s), static_cast<float>(32 + dx[i] * s + dy[i] * c)},
                                    {255, 255, 255, 255},
                                    {static_cast<float>(u[i]), static_cast<float>(v[i])}};
        return copies.find(source, corners, frame);
    };
    struct Case {
        const char* name;
        int drawnAgain;  // times each copy is drawn after the frame it is made in
        bool keepsMaking;
    };
    for (const Case& c : {Case{"drawn once", 0, false}, Case{"drawn again and again", 3, true}}) {
        copies.forget(source);
        std::uint64_t frame = 1000 * (c.drawnAgain + 1);
        int made = 0, last = 0;
        // Ten degrees apart, so that no copy borrows another's.
        for (int turn = 0; turn < 36; ++turn, frame += 5) {
            const int degrees = turn * 10;
            find(degrees, frame);
            const TurnedCopies::Placed placed = find(degrees, frame + 1);
            const bool ownCopy = placed.texture && !placed.borrowed;
            for (int again = 0; again < c.drawnAgain; ++again) find(degrees, frame + 2 + again);
            made += ownCopy;
            if (turn >= 30) last += ownCopy;
        }
        EXPECT_EQ(last > 0, c.keepsMaking) << c.name;
        if (!c.keepsMaking) {
            EXPECT_LT(made, 36) << c.name;
            frame += 600;  // a while later it is tried again
            find(5, frame);
            EXPECT_TRUE(find(5, frame + 1).texture) << c.name << ", a while later";
        }
    }
    SDL_DestroyTexture(source);
}

TEST(TurnedCopies, StayWithinTheirMemoryButKeepWhatTheFrameUses) {
    testing::OffscreenWindow window(64, 64);
    ASSERT_NE(window.renderer(), nullptr) << SDL_GetError();
    SDL_Texture* source =
        SDL_CreateTexture(window.renderer(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 40, 40);
    TextureSerials serials;
    const std::size_t most = 100 * 1024;  // a few dozen 40 x 40 copies
    SourcePixels sources(window.renderer());
    TurnedCopies copies(window.renderer(), serials, sources, most);
    std::size_t made = 0;
    for (int degrees = 0; degrees < 360; degrees += 3) {
        const double r = degrees * M_PI / 180, c = std::cos(r), s = std::sin(r);
        const double dx[4] = {-20, 20, 20, -20}, dy[4] = {-20, -20, 20, 20}, u[4] = {0, 1, 1, 0}, v[4] = {0, 0, 1, 1};
        SDL_Vertex corners[4];
        for (int i = 0; i < 4; ++i)
            corners[i] = SDL_Vertex{{static_cast<float>(32 + dx[i] * c - dy[i] * s), static_cast<float>(32 + dx[i] * s + dy[i] * c)},
                                    {255, 255, 255, 255},
                                    {static_cast<float>(u[i]), static_cast<float>(v[i])}};
        // Asked for, then made, then drawn again: worth its making.
        const std::uint64_t frame = 1 + static_cast<std::uint64_t>(degrees);
        copies.find(source, corners, frame);
        if (copies.find(source, corners, frame + 1).texture) ++made;
        copies.find(source, corners, frame + 2);
        EXPECT_LE(copies.bytes(), most);
    }
    EXPECT_EQ(made, 120u) << "the least recently drawn made room for every new one";
    SDL_DestroyTexture(source);
}

}  // namespace
}  // namespace engine
