// The changed part of a frame as rectangles: tiles run together along rows
// and down columns, a picture SDL stretches ends up whole inside one
// rectangle, and a region that covers most of the window is the window.
#include <gtest/gtest.h>

#include <vector>

#include "engine/render/dirtyRegion.hpp"
#include "engine/render/drawList.hpp"
#include "engine/render/softwareQuads.hpp"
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
