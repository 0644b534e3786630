// The changed part of a frame as rectangles: tiles run together along rows
// and down columns, a turned shape marks the tiles it crosses (and every
// pixel SDL draws of it), a picture SDL stretches ends up whole inside one
// rectangle, and a region that covers most of the window is the window.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "engine/render/dirtyRegion.hpp"
#include "engine/render/drawList.hpp"
#include "engine/render/softwareQuads.hpp"
#include "engine/render/turnedCopies.hpp"
#include "renderFixtures.hpp"

namespace engine {
namespace {

constexpr int tile = DirtyRegion::tileSize;

bool holds(const SDL_Rect& outer, const SDL_Rect& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
}

bool overlaps(const SDL_Rect& a, const SDL_Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

TEST(DirtyRegion, TilesRunTogetherIntoFewRectangles) {
    DirtyRegion region;
    region.reset(20 * tile, 30 * tile);
    EXPECT_TRUE(region.empty());
    region.add(SDL_Rect{tile + 3, tile + 3, 3 * tile, 2 * tile});  // 4 x 3 tiles
    region.add(SDL_Rect{15 * tile, 20 * tile, 5, 5});              // one tile far away
    const std::vector<SDL_Rect> rects = region.rectangles(DrawList{});
    ASSERT_EQ(rects.size(), 2u);
    long long area = 0;
    for (const SDL_Rect& r : rects) area += static_cast<long long>(r.w) * r.h;
    EXPECT_EQ(area, (4 * 3 + 1) * tile * tile);
}

// Scattered changes of every size: the rectangles hold every changed pixel
// and never overlap, so no pixel is drawn twice.
TEST(DirtyRegion, RectanglesHoldEveryChangeAndNeverOverlap) {
    std::mt19937 random(25);
    const int w = 540, h = 960;
    for (int trial = 0; trial < 200; ++trial) {
        DirtyRegion region;
        region.reset(w, h);
        std::vector<SDL_Rect> changes(1 + random() % 40);
        for (SDL_Rect& change : changes) {
            const int size = 1 + static_cast<int>(random() % (trial % 4 == 0 ? 200 : 40));
            change = SDL_Rect{static_cast<int>(random() % w) - 20, static_cast<int>(random() % h) - 20,
                              1 + static_cast<int>(random() % size), 1 + static_cast<int>(random() % size)};
            region.add(change);
        }
        const std::vector<SDL_Rect> rects = region.rectangles(DrawList{});
        for (std::size_t i = 0; i < rects.size(); ++i)
            for (std::size_t j = i + 1; j < rects.size(); ++j)
                ASSERT_FALSE(overlaps(rects[i], rects[j])) << "trial " << trial << ": rectangles " << i << " and " << j;
        const SDL_Rect window{0, 0, w, h};
        for (const SDL_Rect& change : changes) {
            SDL_Rect shown;
            if (!SDL_IntersectRect(&change, &window, &shown)) continue;
            for (int y = shown.y; y < shown.y + shown.h; ++y)
                for (int x = shown.x; x < shown.x + shown.w; ++x) {
                    const bool held = std::any_of(rects.begin(), rects.end(), [&](const SDL_Rect& r) {
                        return x >= r.x && x < r.x + r.w && y >= r.y && y < r.y + r.h;
                    });
                    ASSERT_TRUE(held) << "trial " << trial << ": pixel " << x << "," << y;
                }
        }
    }
}

// A thin shape slanting across the rows (a turned link's tiles) is not cut
// into a rectangle per row: rows join where that takes in few clear tiles.
TEST(DirtyRegion, ASlantingRunOfTilesJoinsIntoFewRectangles) {
    constexpr int rows = 20, width = 3;
    DirtyRegion region;
    region.reset(40 * tile, 40 * tile);
    for (int r = 0; r < rows; ++r) region.add(SDL_Rect{(5 + r) * tile, (5 + r) * tile, width * tile, tile});
    const std::vector<SDL_Rect> rects = region.rectangles(DrawList{});
    EXPECT_LE(rects.size(), static_cast<std::size_t>(rows / 2));
    long long area = 0;
    for (const SDL_Rect& r : rects) area += static_cast<long long>(r.w) * r.h;
    EXPECT_LE(area, static_cast<long long>(rows * width + rects.size() * 2) * tile * tile) << "few clear tiles taken in";
}

long long areaOf(const std::vector<SDL_Rect>& rects) {
    long long area = 0;
    for (const SDL_Rect& r : rects) area += static_cast<long long>(r.w) * r.h;
    return area;
}

// Pixels of the drawn frame that are not black and lie in none of the rectangles.
int drawnOutside(const testing::Frame& frame, const std::vector<SDL_Rect>& rects) {
    int outside = 0;
    for (int y = 0; y < frame.height; ++y)
        for (int x = 0; x < frame.width; ++x) {
            const SDL_Color c = frame.at(x, y);
            if (c.r == 0 && c.g == 0 && c.b == 0) continue;
            bool inside = false;
            for (const SDL_Rect& r : rects) inside = inside || (x >= r.x && x < r.x + r.w && y >= r.y && y < r.y + r.h);
            outside += !inside;
        }
    return outside;
}

void clearToBlack(SDL_Renderer* renderer) {
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
}

// A bar `length` x `width` pixels around (cx, cy), turned by `degrees`.
std::array<SDL_Vertex, 4> turnedBar(float cx, float cy, float length, float width, double degrees) {
    const double r = degrees * M_PI / 180, c = std::cos(r), s = std::sin(r);
    const float dx[4] = {-1, 1, 1, -1}, dy[4] = {-1, -1, 1, 1}, u[4] = {0, 1, 1, 0}, v[4] = {0, 0, 1, 1};
    std::array<SDL_Vertex, 4> corners{};
    for (int i = 0; i < 4; ++i) {
        const double x = dx[i] * length / 2, y = dy[i] * width / 2;
        corners[i] = SDL_Vertex{{static_cast<float>(cx + x * c - y * s), static_cast<float>(cy + x * s + y * c)},
                                {255, 255, 255, 255},
                                {u[i], v[i]}};
    }
    return corners;
}

struct Outlined {
    std::string name;
    std::vector<SDL_Vertex> fan;
    bool muchLessThanItsBox;  // a thin turned shape: its tiles are far fewer than its box's
};

void PrintTo(const Outlined& shape, std::ostream* out) { *out << shape.name; }

std::vector<SDL_Vertex> asFan(const std::array<SDL_Vertex, 4>& corners) { return {corners.begin(), corners.end()}; }

class OutlinedShape : public ::testing::TestWithParam<Outlined> {};

// Drawn by SDL, the shape puts down no pixel outside the rectangles its
// outline marks, wherever its edges cross the tiles, and a thin one turned
// marks far less than its box.
TEST_P(OutlinedShape, MarksEveryPixelSdlDrawsAndNoMoreTilesThanItCrosses) {
    constexpr int size = 256;
    testing::OffscreenWindow window(size, size);
    ASSERT_NE(window.renderer(), nullptr) << SDL_GetError();
    clearToBlack(window.renderer());
    const std::vector<SDL_Vertex>& fan = GetParam().fan;
    std::vector<int> indices;
    for (int i = 1; i + 1 < static_cast<int>(fan.size()); ++i) indices.insert(indices.end(), {0, i, i + 1});
    ASSERT_EQ(SDL_RenderGeometry(window.renderer(), nullptr, fan.data(), static_cast<int>(fan.size()), indices.data(),
                                 static_cast<int>(indices.size())),
              0);
    DrawList list;
    list.addFan({}, fan.data(), fan.size(), size, size);
    DirtyRegion outlined, boxed;
    outlined.reset(size, size);
    boxed.reset(size, size);
    outlined.add(list, list.items().front());
    boxed.add(list.items().front().bounds);
    const std::vector<SDL_Rect> rects = outlined.rectangles(list);
    EXPECT_EQ(drawnOutside(window.grab(), rects), 0);
    EXPECT_LE(areaOf(rects), areaOf(boxed.rectangles(list)));
    if (GetParam().muchLessThanItsBox) {
        EXPECT_LT(areaOf(rects) * 2, areaOf(boxed.rectangles(list)));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, OutlinedShape,
    ::testing::Values(
        Outlined{"thinBarAt45", asFan(turnedBar(128, 128, 300, 6, 45)), true},
        Outlined{"thinBarAtMinus30", asFan(turnedBar(120, 140, 260, 4, -30)), true},
        // Corners on the tiles' very edges.
        Outlined{"onTileEdges", {{{64, 32}, {255, 255, 255, 255}, {}}, {{128, 96}, {255, 255, 255, 255}, {}},
                                 {{64, 160}, {255, 255, 255, 255}, {}}, {{0, 96}, {255, 255, 255, 255}, {}}}, false},
        Outlined{"triangle", {{{10, 250}, {255, 255, 255, 255}, {}}, {{250, 5}, {255, 255, 255, 255}, {}},
                              {{40, 255}, {255, 255, 255, 255}, {}}}, true},
        // Half off the window, over its top-left corner.
        Outlined{"offTheWindow", asFan(turnedBar(10, 10, 200, 12, 40)), false},
        Outlined{"tiny", asFan(turnedBar(95.5f, 33.2f, 3, 1, 20)), false}),
    [](const auto& info) { return info.param.name; });

// A turned picture's copy is clear outside the outline it is drawn with:
// copied 1:1, it changes no pixel outside the rectangles the outline marks.
TEST(DirtyRegion, ATurnedCopyDrawsOnlyWithinItsOutline) {
    constexpr int size = 256;
    testing::OffscreenWindow window(size, size);
    ASSERT_NE(window.renderer(), nullptr) << SDL_GetError();
    SDL_Surface* white = SDL_CreateRGBSurfaceWithFormat(0, 64, 4, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(white, nullptr);
    SDL_FillRect(white, nullptr, 0xFFFFFFFF);
    SDL_Texture* source = SDL_CreateTextureFromSurface(window.renderer(), white);
    SDL_FreeSurface(white);
    ASSERT_NE(source, nullptr);
    TextureSerials serials;
    SourcePixels sources(window.renderer());
    TurnedCopies copies(window.renderer(), serials, sources, 1u << 20);
    for (const double degrees : {37.0, 128.0, -61.0}) {
        SCOPED_TRACE(degrees);
        const auto corners = turnedBar(131.3f, 120.6f, 220, 8, degrees);
        const SDL_Vertex(&quad)[4] = *reinterpret_cast<const SDL_Vertex(*)[4]>(corners.data());
        copies.find(source, quad, 1);
        const TurnedCopies::Placed placed = copies.find(source, quad, 2);
        ASSERT_TRUE(placed.texture) << "asked twice: copied";
        clearToBlack(window.renderer());
        SDL_SetTextureBlendMode(placed.texture.texture, SDL_BLENDMODE_BLEND);
        SDL_RenderCopyF(window.renderer(), placed.texture.texture, &placed.source, &placed.dest);
        DrawList list;
        list.addCopy(placed.texture, placed.dest, SDL_Color{255, 255, 255, 255}, size, size, false, placed.source);
        list.outlineLast(placed.outline, 4);
        DirtyRegion outlined, boxed;
        outlined.reset(size, size);
        boxed.reset(size, size);
        outlined.add(list, list.items().front());
        boxed.add(list.items().front().bounds);
        const std::vector<SDL_Rect> rects = outlined.rectangles(list);
        EXPECT_EQ(drawnOutside(window.grab(), rects), 0);
        EXPECT_LT(areaOf(rects) * 2, areaOf(boxed.rectangles(list))) << "the copy's clear corners are left alone";
    }
    SDL_DestroyTexture(source);
}

TEST(DirtyRegion, AStretchedPictureIsRedrawnWholeInOneRectangle) {
    // A 10 x 10 picture drawn upright at 290 x 90: SDL stretches it as a
    // rectangle copy. Two tiles far apart under it changed.
    testing::OffscreenWindow window(20 * tile, 30 * tile);
    ASSERT_NE(window.renderer(), nullptr) << SDL_GetError();
    SDL_Texture* texture =
        SDL_CreateTexture(window.renderer(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 10, 10);
    DrawList list;
    const SDL_Vertex corners[4] = {{{10, 10}, {255, 255, 255, 255}, {0, 0}},
                                   {{300, 10}, {255, 255, 255, 255}, {1, 0}},
                                   {{300, 100}, {255, 255, 255, 255}, {1, 1}},
                                   {{10, 100}, {255, 255, 255, 255}, {0, 1}}};
    ASSERT_TRUE(softwareRasteriser::stretchesAsRectangle(texture, corners, 4));
    list.addFan(SerialTexture{texture, 1}, corners, 4, 20 * tile, 30 * tile, true);
    const DrawItem& item = list.items().front();
    DirtyRegion region;
    region.reset(20 * tile, 30 * tile);
    region.add(SDL_Rect{20, 20, 5, 5});
    region.add(SDL_Rect{280, 80, 5, 5});
    const std::vector<SDL_Rect> rects = region.rectangles(list);
    int reaching = 0;
    for (const SDL_Rect& r : rects)
        if (overlaps(r, item.bounds)) {
            ++reaching;
            EXPECT_TRUE(holds(r, item.bounds));
        }
    EXPECT_EQ(reaching, 1);
    SDL_DestroyTexture(texture);
}

TEST(DirtyRegion, MostOfTheWindowIsTheWindow) {
    DirtyRegion region;
    region.reset(10 * tile, 10 * tile);
    region.add(SDL_Rect{0, 0, 10 * tile, 9 * tile});
    const std::vector<SDL_Rect> rects = region.rectangles(DrawList{});
    ASSERT_EQ(rects.size(), 1u);
    EXPECT_EQ(rects[0].w, 10 * tile);
    EXPECT_EQ(rects[0].h, 10 * tile);
}

}  // namespace
}  // namespace engine
