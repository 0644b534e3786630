// A --fast run skips drawing until a screenshot asks for a frame; the shot
// must still show the tree as it is at that moment, exactly as a run that
// draws every frame would.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>

#include "engine/display/shapes.hpp"
#include "engine/runtime/runtime.hpp"
#include "support/tempFolder.hpp"

namespace engine {
namespace {

class RuntimeShot : public ::testing::Test {
protected:
    // A red square sliding right across the blue background; shot at 500 ms.
    std::string shoot(bool drawOnlyForShots, const std::string& name) {
        RuntimeOptions options;
        options.backend = Backend::headless;
        options.fast = true;
        options.drawOnlyForShots = drawOnlyForShots;
        options.logToStdout = false;
        options.docsDir = (folder_ / "docs").string();
        options.pixelsPerUnit = 0.1;
        Runtime runtime(options);
        runtime.setBackground(Color::rgb255(77, 127, 159));
        auto* square = runtime.stage().root().add<RectShape>(200, 200);
        square->fill = Color{1, 0, 0, 1};
        square->x = 100;
        square->y = 960;
        TransitionSpec slide;
        slide.to = {{Property::x, 900.0}};
        slide.time = 1000;
        runtime.transitions().to(square, slide);
        runtime.advance(500);
        const std::string path = (folder_ / name).string();
        EXPECT_TRUE(runtime.screenshot(path));
        return path;
    }

    ::testsupport::TempFolder scratch_;
    const std::filesystem::path folder_ = scratch_.path();
};

// Column of the square's centre on row y, or -1 when no red pixel is there.
int redCentre(const std::string& png, int y) {
    SDL_Surface* loaded = IMG_Load(png.c_str());
    if (!loaded) return -1;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) return -1;
    int first = -1, last = -1;
    const auto* row = static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch;
    for (int x = 0; x < rgba->w; ++x) {
        const Uint8* p = row + 4 * x;
        if (p[0] > 200 && p[1] < 60 && p[2] < 60) {
            if (first < 0) first = x;
            last = x;
        }
    }
    SDL_FreeSurface(rgba);
    return first < 0 ? -1 : (first + last) / 2;
}

TEST_F(RuntimeShot, AShotOfAnUndrawnRunShowsTheTreeAsItIsNow) {
    const std::string everyFrame = shoot(false, "every.png");
    const std::string onlyShots = shoot(true, "only.png");
    const int row = 96;  // content y 960 at 0.1 pixels per unit
    const int drawn = redCentre(everyFrame, row), skipped = redCentre(onlyShots, row);
    // Half-way through the slide from x 100 to 900: about 500 units, 50 px.
    EXPECT_NEAR(drawn, 50, 3);
    EXPECT_EQ(skipped, drawn);
}

TEST_F(RuntimeShot, AShotThatCannotBeWrittenWholeSaysSo) {
    RuntimeOptions options;
    options.backend = Backend::headless;
    options.fast = true;
    options.logToStdout = false;
    options.docsDir = (folder_ / "docs").string();
    options.pixelsPerUnit = 0.1;
    Runtime runtime(options);
    runtime.advance(100);
    // /dev/full takes the file's opening but not its last buffer, which only
    // the close finds out about.
    EXPECT_FALSE(runtime.screenshot("/dev/full"));
    EXPECT_TRUE(runtime.log().contains("screenshot: cannot write /dev/full"));
    EXPECT_FALSE(runtime.screenshot((folder_ / "no such folder" / "x.png").string()));
    EXPECT_TRUE(runtime.screenshot((folder_ / "fine.png").string()));
}

}  // namespace
}  // namespace engine
