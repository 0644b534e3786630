// Turned pictures without a copy of their own are turned by our own code,
// at their exact angle, into a scratch copy. The pixels must be the ones
// the picture's texels give at each window pixel's centre: the right texel
// (a wrong sign mirrors or swaps quarters), its colour and alpha modulated
// as SDL modulates, nothing outside the picture; and a scratch whose
// picture did not move must stay as it was, so the frame sees no change.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/log.hpp"
#include "engine/display/assets.hpp"
#include "engine/display/image.hpp"
#include "engine/display/stage.hpp"
#include "engine/display/ttfTextLayout.hpp"
#include "engine/render/exactTurns.hpp"
#include "engine/render/sdlRenderer.hpp"
#include "renderFixtures.hpp"

namespace engine {
namespace {

// A 4 x 2 picture of eight distinct opaque texels.
std::vector<Uint32> eightTexels() {
    std::vector<Uint32> texels;
    for (Uint32 i = 0; i < 8; ++i) texels.push_back(0xff000000u | (i * 30 + 10) << 16 | (200 - i * 20) << 8 | i);
    return texels;
}

// The quad of a w x h picture whose top-left corner lands at `origin`, its
// top side running along `across` (one texel's width) and its left side
// along `down`.
void quadOf(SDL_Vertex (&corners)[4], SDL_FPoint origin, SDL_FPoint across, SDL_FPoint down, int w, int h,
            SDL_Color color = {255, 255, 255, 255}) {
    const float s[4] = {0, 1, 1, 0}, t[4] = {0, 0, 1, 1};
    for (int i = 0; i < 4; ++i)
        corners[i] = SDL_Vertex{{origin.x + s[i] * w * across.x + t[i] * h * down.x,
                                 origin.y + s[i] * w * across.y + t[i] * h * down.y},
                                color,
                                {s[i], t[i]}};
}

struct Placement {
    const char* name;
    SDL_FPoint origin, across, down;
    // The texel (x, y) lands on window pixel (column(x, y), row(x, y)) of
    // the 8 x 8 window-sized output.
    int xx, xy, x0;  // column = xx * x + xy * y + x0
    int yx, yy, y0;  // row = yx * x + yy * y + y0
};

void PrintTo(const Placement& p, std::ostream* out) { *out << p.name; }

class TurnedTexels : public ::testing::TestWithParam<Placement> {};

TEST_P(TurnedTexels, LandOnThePixelsTheirTurnPutsThem) {
    const Placement p = GetParam();
    const std::vector<Uint32> texels = eightTexels();
    SDL_Vertex corners[4];
    quadOf(corners, p.origin, p.across, p.down, 4, 2);
    std::vector<Uint32> out(64, 0xdeadbeef);
    SDL_Rect shown{};
    ASSERT_TRUE(turnPixels(texels.data(), 4, 2, corners, out.data(), 8 * 4, SDL_Rect{0, 0, 8, 8}, &shown));
    std::vector<Uint32> expected(64, 0);
    int left = 8, right = 0, top = 8, bottom = 0;
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 4; ++x) {
            const int column = p.xx * x + p.xy * y + p.x0, row = p.yx * x + p.yy * y + p.y0;
            expected[static_cast<std::size_t>(row * 8 + column)] = texels[static_cast<std::size_t>(y * 4 + x)];
            left = std::min(left, column), right = std::max(right, column + 1);
            top = std::min(top, row), bottom = std::max(bottom, row + 1);
        }
    for (int i = 0; i < 64; ++i) EXPECT_EQ(out[i], expected[i]) << p.name << ": pixel " << i % 8 << ", " << i / 8;
    const SDL_Rect picture{left, top, right - left, bottom - top};
    EXPECT_TRUE(SDL_RectEquals(&shown, &picture))
        << p.name << ": shown " << shown.x << "," << shown.y << " " << shown.w << "x" << shown.h;
}

INSTANTIATE_TEST_SUITE_P(
    QuarterTurnsAndMirrors, TurnedTexels,
    ::testing::Values(Placement{"upright", {2, 3}, {1, 0}, {0, 1}, 1, 0, 2, 0, 1, 3},
                      Placement{"a quarter turn clockwise", {6, 1}, {0, 1}, {-1, 0}, 0, -1, 5, 1, 0, 1},
                      Placement{"a half turn", {6, 5}, {-1, 0}, {0, -1}, -1, 0, 5, 0, -1, 4},
                      Placement{"a quarter turn anticlockwise", {1, 7}, {0, -1}, {1, 0}, 0, 1, 1, -1, 0, 6},
                      Placement{"mirrored left to right", {7, 0}, {-1, 0}, {0, 1}, -1, 0, 6, 0, 1, 0},
                      Placement{"mirrored top to bottom", {0, 8}, {1, 0}, {0, -1}, 1, 0, 0, 0, -1, 7}));

TEST(TurnPixels, ModulatesAsSdlDoesAndClearsWhatLiesOutside) {
    const std::vector<Uint32> texel{0xc8f08040u};  // alpha 200, red 240, green 128, blue 64
    SDL_Vertex corners[4];
    // One texel drawn as a diamond over a 4 x 4 output, corners (2, 0),
    // (4, 2), (2, 4), (0, 2): the output's corner pixels lie outside it.
    quadOf(corners, SDL_FPoint{2, 0}, SDL_FPoint{2, 2}, SDL_FPoint{-2, 2}, 1, 1, SDL_Color{128, 255, 0, 102});
    std::vector<Uint32> out(16, 0xdeadbeef);
    ASSERT_TRUE(turnPixels(texel.data(), 1, 1, corners, out.data(), 4 * 4, SDL_Rect{0, 0, 4, 4}));
    const Uint32 modulated = (200u * 102 / 255) << 24 | (240u * 128 / 255) << 16 | (128u * 255 / 255) << 8 | 0;
    EXPECT_EQ(out[1 * 4 + 1], modulated) << "a pixel inside";
    EXPECT_EQ(out[2 * 4 + 2], modulated) << "a pixel inside";
    for (int corner : {0, 3, 12, 15}) EXPECT_EQ(out[corner], 0u) << "a corner outside the turned texel: " << corner;

    SDL_Vertex flat[4];
    quadOf(flat, SDL_FPoint{0, 0}, SDL_FPoint{1, 1}, SDL_FPoint{1, 1}, 1, 1);
    EXPECT_FALSE(turnPixels(texel.data(), 1, 1, flat, out.data(), 16, SDL_Rect{0, 0, 4, 4})) << "no area";

    // A texel wholly clear is nothing to blend: it shows nowhere.
    const std::vector<Uint32> clear{0x00ffffffu};
    SDL_Rect shown{1, 1, 1, 1};
    ASSERT_TRUE(turnPixels(clear.data(), 1, 1, corners, out.data(), 16, SDL_Rect{0, 0, 4, 4}, &shown));
    EXPECT_EQ(shown.w, 0) << "nothing shows";
}

// The scratch of a picture that stays where it was keeps its number; one
// that moved, or whose source went, is turned again.
TEST(ExactTurns, AScratchIsTurnedAgainOnlyWhenItsPictureChanges) {
    testing::OffscreenWindow window(64, 64);
    ASSERT_NE(window.renderer(), nullptr) << SDL_GetError();
    SDL_Texture* source = SDL_CreateTexture(window.renderer(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 8, 4);
    ASSERT_NE(source, nullptr);
    std::vector<Uint32> red(32, 0xffff0000u);
    SDL_UpdateTexture(source, nullptr, red.data(), 8 * 4);
    TextureSerials serials;
    SourcePixels sources(window.renderer());
    ExactTurns turns(window.renderer(), serials, sources);
    SDL_Vertex corners[4];
    quadOf(corners, SDL_FPoint{30.3f, 20.6f}, SDL_FPoint{0.8f, 0.6f}, SDL_FPoint{-0.6f, 0.8f}, 8, 4);

    const ExactTurns::Placed first = turns.turn(source, corners, 64, 64, 1);
    ASSERT_TRUE(first.texture);
    EXPECT_EQ(first.dest.w, first.source.w) << "copied 1:1";
    EXPECT_EQ(first.dest.x, std::floor(first.dest.x));
    // The scratch holds the source's own pixels, read back from its texture.
    std::vector<Uint32> scratch(static_cast<std::size_t>(first.source.w) * first.source.h);
    {
        SDL_Texture* target = SDL_GetRenderTarget(window.renderer());
        SDL_Texture* probe = SDL_CreateTexture(window.renderer(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                               first.source.w, first.source.h);
        SDL_SetRenderTarget(window.renderer(), probe);
        SDL_SetTextureBlendMode(first.texture.texture, SDL_BLENDMODE_NONE);
        SDL_RenderCopy(window.renderer(), first.texture.texture, &first.source, nullptr);
        SDL_RenderReadPixels(window.renderer(), nullptr, SDL_PIXELFORMAT_ARGB8888, scratch.data(), first.source.w * 4);
        SDL_SetTextureBlendMode(first.texture.texture, SDL_BLENDMODE_BLEND);
        SDL_SetRenderTarget(window.renderer(), target);
        SDL_DestroyTexture(probe);
    }
    int redPixels = 0, clear = 0;
    for (Uint32 pixel : scratch) {
        redPixels += pixel == 0xffff0000u;
        clear += pixel == 0;
    }
    EXPECT_NEAR(redPixels, 32, 6) << "the picture's area, turned";
    EXPECT_EQ(redPixels + clear, static_cast<int>(scratch.size())) << "nothing but the picture and clear pixels";
    // Only the part that shows is blended, and all of it is: the picture
    // reaches each of its sides.
    const int w = first.source.w, h = first.source.h;
    auto redAt = [&](int x, int y) { return scratch[static_cast<std::size_t>(y * w + x)] == 0xffff0000u; };
    bool leftSide = false, rightSide = false, topSide = false, bottomSide = false;
    for (int y = 0; y < h; ++y) leftSide = leftSide || redAt(0, y), rightSide = rightSide || redAt(w - 1, y);
    for (int x = 0; x < w; ++x) topSide = topSide || redAt(x, 0), bottomSide = bottomSide || redAt(x, h - 1);
    EXPECT_TRUE(leftSide && rightSide && topSide && bottomSide) << "trimmed to what shows";

    const ExactTurns::Placed still = turns.turn(source, corners, 64, 64, 2);
    EXPECT_EQ(still.texture.serial, first.texture.serial) << "not moved: left as it was";
    for (SDL_Vertex& corner : corners) corner.position.x += 0.25f;
    const ExactTurns::Placed moved = turns.turn(source, corners, 64, 64, 3);
    ASSERT_TRUE(moved.texture);
    EXPECT_NE(moved.texture.serial, first.texture.serial) << "moved: turned again";
    const ExactTurns::Placed same = turns.turn(source, corners, 64, 64, 4);
    EXPECT_EQ(same.texture.serial, moved.texture.serial);
    EXPECT_GT(turns.bytes(), 0u);
    turns.forget(source);
    sources.forget(source);
    EXPECT_NE(turns.turn(source, corners, 64, 64, 5).texture.serial, moved.texture.serial)
        << "its source forgotten: read and turned again";
    EXPECT_GT(sources.bytes(), 0u);
    turns.dropUnusedSince(6);
    sources.dropUnusedSince(6);
    EXPECT_EQ(turns.bytes(), 0u) << "all unused since: let go";
    EXPECT_EQ(sources.bytes(), 0u);
    SDL_DestroyTexture(source);
}

// Through the whole renderer: a half transparent turned picture over a
// coloured backdrop blends to the colours SDL's triangles give, in the same
// place. Faded, it is turned by our own code on every frame, never drawn
// from a turned copy (SDL would blend that through its slow modulating
// path).
TEST(ExactTurns, AFadedTurnedPictureBlendsAsTheTrianglesDo) {
    testing::ScratchFolder folder;
    Log log;
    log.setEcho(false);
    folder.writePng("assets/halves.png", 60, 30, [](int x, int) {
        return x < 30 ? SDL_Color{255, 255, 255, 255} : SDL_Color{255, 0, 0, 160};
    });
    const Viewport viewport{1080, 1920, 0.1};
    Assets assets(folder.root(), viewport.pixelsPerUnit, log);
    TtfTextLayout text(assets, log);
    testing::OffscreenWindow window(viewport.pixelWidth(), viewport.pixelHeight());
    ASSERT_NE(window.renderer(), nullptr) << SDL_GetError();
    auto draw = [&](bool ownTurns, std::size_t* exactTurns, std::size_t* turnedCopies) {
        Stage stage;
        auto* picture = stage.root().add<ImageObject>("assets/halves.png", 600, 300);
        picture->x = 540.2;
        picture->y = 960.4;
        picture->rotation = 23.4;
        picture->alpha = 0.6;
        SdlRenderer renderer(window.renderer(), viewport, assets, text, &log);
        renderer.setTurnedCopies(ownTurns);
        for (int frame = 0; frame < 3; ++frame) {
            renderer.redrawAll();
            renderer.draw(stage.root(), Color::rgb255(0, 40, 200));
        }
        *exactTurns = renderer.lastDraw().exactTurns;
        *turnedCopies = renderer.lastDraw().turnedCopies;
        return window.grab();
    };
    std::size_t turned = 0, copied = 0, reference = 0, referenceCopied = 0;
    const testing::Frame ours = draw(true, &turned, &copied);
    const testing::Frame triangles = draw(false, &reference, &referenceCopied);
    EXPECT_EQ(turned, 1u) << "turned by our own code";
    EXPECT_EQ(copied, 0u) << "not from a turned copy";
    EXPECT_EQ(reference + referenceCopied, 0u) << "the reference is SDL's triangles";
    int differing = 0, covered = 0;
    for (int y = 0; y < ours.height; ++y)
        for (int x = 0; x < ours.width; ++x) {
            const SDL_Color a = ours.at(x, y), b = triangles.at(x, y);
            covered += !testing::sameColour(b, SDL_Color{0, 40, 200, 255}, 2);
            differing += !testing::sameColour(a, b, 3);
        }
    ASSERT_GT(covered, 1500) << "the picture shows";
    // Only along its edges may a pixel take its neighbour's texel.
    EXPECT_LT(differing, covered / 10);
}

}  // namespace
}  // namespace engine
