// The crucifix's flash is a light, not a picture laid on the cross: its
// glow and the emblems drawn as light fade out softly to their edges, with
// no hard outline anywhere, and are brightest, near white, at their source.
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

#include "asset_tree.hpp"

namespace terco::assets_test {
namespace {

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

struct Rgba {
    int r, g, b, a;
};

class Picture {
public:
    explicit Picture(const std::string& assetPath) {
        SurfacePtr loaded(IMG_Load(assetFile(assetPath).c_str()));
        if (loaded) surface_.reset(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    bool loaded() const { return surface_ != nullptr; }
    int width() const { return surface_->w; }
    int height() const { return surface_->h; }
    Rgba at(int x, int y) const {
        const auto* p = static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch + x * 4;
        return {p[0], p[1], p[2], p[3]};
    }

private:
    SurfacePtr surface_;
};

struct LightCase {
    const char* path;
    bool brightestAtCentre;  // the Mercy's light is at the top, where its rays start
};

class FlashLight : public testing::TestWithParam<LightCase> {};

// A picture stuck on the cross shows as a step from clear to opaque within a
// pixel or two; light blurs out over many.
constexpr int steepestStep = 48;  // alpha, of 255, between neighbouring pixels
constexpr int clearEdge = 8;      // alpha on the picture's border

TEST_P(FlashLight, FadesOutWithNoHardEdgeAndIsWhiteAtItsSource) {
    const Picture picture(GetParam().path);
    ASSERT_TRUE(picture.loaded()) << GetParam().path;
    int steepest = 0, edge = 0;
    Rgba brightest{0, 0, 0, 0};
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const Rgba here = picture.at(x, y);
            if (x + 1 < picture.width()) steepest = std::max(steepest, std::abs(here.a - picture.at(x + 1, y).a));
            if (y + 1 < picture.height()) steepest = std::max(steepest, std::abs(here.a - picture.at(x, y + 1).a));
            if (x == 0 || y == 0 || x + 1 == picture.width() || y + 1 == picture.height())
                edge = std::max(edge, here.a);
            if (here.a > brightest.a) brightest = here;
        }
    }
    EXPECT_LE(steepest, steepestStep) << "a hard outline";
    EXPECT_LE(edge, clearEdge) << "cut off at the picture's edge";
    EXPECT_GE(brightest.a, 240);
    EXPECT_GE(std::min({brightest.r, brightest.g, brightest.b}), 235) << "its source is white";
    if (GetParam().brightestAtCentre) {
        const Rgba centre = picture.at(picture.width() / 2, picture.height() / 2);
        EXPECT_GE(centre.a, 240);
        EXPECT_GE(std::min({centre.r, centre.g, centre.b}), 235);
    }
}

INSTANTIATE_TEST_SUITE_P(Crucifix, FlashLight,
                         testing::Values(LightCase{"assets/cruzBrilho.png", true},
                                         LightCase{"assets/cruzCoracao.png", true},
                                         LightCase{"assets/cruzMisericordioso.png", false}),
                         [](const testing::TestParamInfo<LightCase>& info) {
                             return testNameFor(info.param.path);
                         });

}  // namespace
}  // namespace terco::assets_test
