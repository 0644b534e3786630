// The part of a picture that shows: every pixel that is not wholly clear,
// and a margin around it, within the picture.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/render/visibleArea.hpp"

namespace engine {
namespace {

struct Dot {
    int x, y;
};

// The expected rectangle is x, y, width and height, margin included. It is all zeros where nothing
// shows, as in allClear, even though a margin was asked for.
struct Case {
    std::string name;
    int w, h;
    std::vector<Dot> showing;  // pixels with some alpha; the rest clear
    int margin;
    SDL_Rect expected;
};

void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

class VisibleArea : public ::testing::TestWithParam<Case> {};

// Drawn in the byte order a PNG decodes to, alpha last.
SDL_Surface* pictureOf(const Case& c) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, c.w, c.h, 32, SDL_PIXELFORMAT_ABGR8888);
    // The clear pixels still carry a colour, so an area found by looking at colour instead of
    // alpha would take in the whole picture.
    SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 200, 100, 50, 0));
    for (const Dot& dot : c.showing) {
        const SDL_Rect pixel{dot.x, dot.y, 1, 1};
        // Alpha 1 is the faintest a pixel can be without being clear, and it still has to count as
        // showing. SDL_FillRect writes the value as it is, without blending it into the clear
        // ground.
        SDL_FillRect(surface, &pixel, SDL_MapRGBA(surface->format, 10, 20, 30, 1));
    }
    return surface;
}

TEST_P(VisibleArea, HoldsWhatShowsAndTheMargin) {
    const Case& c = GetParam();
    SDL_Surface* surface = pictureOf(c);
    ASSERT_NE(surface, nullptr);
    const SDL_Rect area = visibleArea(surface, c.margin);
    EXPECT_EQ(area.x, c.expected.x);
    EXPECT_EQ(area.y, c.expected.y);
    EXPECT_EQ(area.w, c.expected.w);
    EXPECT_EQ(area.h, c.expected.h);
    SDL_FreeSurface(surface);
}

// In spreadDots the dots span x 3 to 15 and y 2 to 8; a margin of 1 widens that to 2 to 16 and 1
// to 9, so 15 by 9 from (2, 1). In farRightOfALaterRow the left edge comes from row 3 and the
// right one from row 6, so a scan may not settle the width on the first showing row.
INSTANTIATE_TEST_SUITE_P(
    Pictures, VisibleArea,
    ::testing::Values(Case{"allClear", 20, 10, {}, 2, {0, 0, 0, 0}},
                      Case{"oneDot", 20, 10, {{7, 4}}, 2, {5, 2, 5, 5}},
                      Case{"oneDotNoMargin", 20, 10, {{7, 4}}, 0, {7, 4, 1, 1}},
                      Case{"spreadDots", 20, 10, {{3, 8}, {15, 2}, {9, 5}}, 1, {2, 1, 15, 9}},
                      Case{"marginStopsAtTheEdges", 20, 10, {{0, 9}, {19, 0}}, 2, {0, 0, 20, 10}},
                      Case{"lastRowOnly", 20, 10, {{10, 9}}, 2, {8, 7, 5, 3}},
                      Case{"farRightOfALaterRow", 20, 10, {{2, 3}, {18, 6}}, 0, {2, 3, 17, 4}}),
    [](const auto& info) { return info.param.name; });

TEST(VisibleAreaOf, APictureWithoutAlphaShowsWhole) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 12, 7, 24, SDL_PIXELFORMAT_RGB24);
    ASSERT_NE(surface, nullptr);
    // Zero bytes are plain black here, not clear, since the format has no alpha to read.
    SDL_FillRect(surface, nullptr, 0);
    const SDL_Rect area = visibleArea(surface);
    EXPECT_EQ(area.x, 0);
    EXPECT_EQ(area.y, 0);
    EXPECT_EQ(area.w, 12);
    EXPECT_EQ(area.h, 7);
    SDL_FreeSurface(surface);
}

TEST(VisibleAreaOf, APaletteWithAClearColourShowsItsOtherColours) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 8, SDL_PIXELFORMAT_INDEX8);
    ASSERT_NE(surface, nullptr);
    const SDL_Color colours[2] = {{0, 0, 0, 0}, {255, 0, 0, 255}};
    SDL_SetPaletteColors(surface->format->palette, colours, 0, 2);
    // In an 8-bit surface the fill value is a palette index, so clearness has to be looked up in
    // the palette: 0 is the clear entry and 1 the opaque red.
    SDL_FillRect(surface, nullptr, 0);
    // The dot covers x 9 to 10 and y 4 to 6. With a margin of 1 that is 8 to 11 and 3 to 7, hence
    // 4 by 5.
    const SDL_Rect dot{9, 4, 2, 3};
    SDL_FillRect(surface, &dot, 1);
    const SDL_Rect area = visibleArea(surface, 1);
    EXPECT_EQ(area.x, 8);
    EXPECT_EQ(area.y, 3);
    EXPECT_EQ(area.w, 4);
    EXPECT_EQ(area.h, 5);
    SDL_FreeSurface(surface);
}

}  // namespace
}  // namespace engine
