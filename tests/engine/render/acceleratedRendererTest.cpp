// The tree drawn through a GPU-style renderer: SDL's OpenGL ES 2 or OpenGL
// renderer (Mesa draws it on the CPU where there is no GPU, through EGL
// under the offscreen video driver, so no display is needed). Its frame is
// gone once presented, it never keeps the software renderer's rules (no
// copies, no nudged rectangles), and it must still put every picture where
// the software renderer does.
#include "engine/render/sdlRenderer.hpp"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <ostream>
#include <memory>
#include <string>

#include "engine/core/log.hpp"
#include "engine/display/assets.hpp"
#include "engine/display/image.hpp"
#include "engine/display/shapes.hpp"
#include "engine/display/stage.hpp"
#include "engine/display/ttfTextLayout.hpp"
#include "renderFixtures.hpp"

namespace engine {
namespace {

using testing::Frame;

// A hidden window drawn by the first of SDL's GL renderers that starts here.
class GlWindow {
public:
    GlWindow(int w, int h) {
        SDL_setenv("SDL_VIDEODRIVER", "offscreen", 0);
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return;
        videoReady_ = true;
        for (const char* wanted : {"opengles2", "opengl"}) {
            const int index = driverIndex(wanted);
            if (index < 0) continue;
            window_ = SDL_CreateWindow("gl render test", 0, 0, w, h, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
            if (window_) renderer_ = SDL_CreateRenderer(window_, index, SDL_RENDERER_ACCELERATED);
            if (renderer_) {
                driver_ = wanted;
                return;
            }
            why_ += std::string(wanted) + ": " + SDL_GetError() + "; ";
            if (window_) SDL_DestroyWindow(window_);
            window_ = nullptr;
        }
    }
    ~GlWindow() {
        if (renderer_) SDL_DestroyRenderer(renderer_);
        if (window_) SDL_DestroyWindow(window_);
        if (videoReady_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    GlWindow(const GlWindow&) = delete;
    GlWindow& operator=(const GlWindow&) = delete;

    SDL_Renderer* renderer() const { return renderer_; }
    const std::string& driver() const { return driver_; }
    const std::string& whyNot() const { return why_; }

private:
    static int driverIndex(const char* name) {
        for (int i = 0; i < SDL_GetNumRenderDrivers(); ++i) {
            SDL_RendererInfo info;
            if (SDL_GetRenderDriverInfo(i, &info) == 0 && std::string(info.name) == name) return i;
        }
        return -1;
    }

    bool videoReady_ = false;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::string driver_, why_ = "no GL render driver; ";
};

Frame grab(SDL_Renderer* renderer) {
    Frame frame;
    SDL_GetRendererOutputSize(renderer, &frame.width, &frame.height);
    frame.rgba.resize(static_cast<std::size_t>(frame.width) * frame.height * 4);
    SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, frame.rgba.data(), frame.width * 4);
    return frame;
}

// The share of pixels inside flat areas of the reference (away from every
// edge, where the two renderers may sample a little apart) that `drawn`
// shows in another colour: a picture missing, misplaced, mirrored the wrong
// way or tinted shows up as a few per cent of them; the two renderers'
// interpolation across a clipped picture moves its inner edges by a pixel
// or two, a few tenths of a per cent.
double shareOfDifferentPixels(const Frame& drawn, const Frame& reference) {
    if (drawn.width != reference.width || drawn.height != reference.height || drawn.width < 5) return 1;
    long compared = 0, different = 0;
    constexpr int margin = 2;  // pixels: an edge may land a pixel apart
    for (int y = margin; y + margin < reference.height; ++y)
        for (int x = margin; x + margin < reference.width; ++x) {
            const SDL_Color here = reference.at(x, y);
            bool flat = true;
            for (int dy = -margin; dy <= margin && flat; ++dy)
                for (int dx = -margin; dx <= margin && flat; ++dx) flat = testing::sameColour(reference.at(x + dx, y + dy), here, 8);
            if (!flat) continue;
            ++compared;
            if (!testing::sameColour(drawn.at(x, y), here, 24)) ++different;
        }
    return compared ? double(different) / double(compared) : 1;
}

const Color backdrop = Color::rgb255(77, 127, 159);

struct Scene {
    const char* name;
    std::function<void(Group&)> build;
};

void PrintTo(const Scene& scene, std::ostream* out) { *out << scene.name; }

// Pictures of four coloured quarters, so a wrong turn or mirror shows.
void writeQuarters(const testing::ScratchFolder& folder) {
    folder.writePng("assets/quarters.png", 64, 32, [](int x, int y) {
        const bool right = x >= 32, bottom = y >= 16;
        return right ? (bottom ? SDL_Color{255, 255, 0, 255} : SDL_Color{0, 0, 255, 255})
                     : (bottom ? SDL_Color{0, 255, 0, 255} : SDL_Color{255, 0, 0, 255});
    });
}

ImageObject& picture(Group& parent, double x, double y, double w, double h, double rotation = 0) {
    auto* image = parent.add<ImageObject>("assets/quarters.png", w, h);
    image->x = x;
    image->y = y;
    image->rotation = rotation;
    return *image;
}

const Scene scenes[] = {
    {"uprightAtOwnSizeAndStretched",
     [](Group& root) {
         picture(root, 300, 400, 256, 128);
         picture(root, 700, 1200, 500, 300);
     }},
    // A quarter and a half turn: the rectangles SDL's software renderer
    // would take for plain copies.
    {"quarterAndHalfTurns",
     [](Group& root) {
         picture(root, 300, 500, 400, 200, 90);
         picture(root, 700, 1300, 400, 200, 180);
     }},
    {"turnedAndMirrored",
     [](Group& root) {
         picture(root, 400, 600, 400, 200, 33);
         ImageObject& mirrored = picture(root, 650, 1300, 400, 200, -20);
         mirrored.xScale = -1;
     }},
    {"maskedTurnedGroup",
     [](Group& root) {
         auto* group = root.add<Group>();
         group->x = 540;
         group->y = 960;
         group->rotation = 25;
         group->setMask(Mask{400, 300, 0, 0});
         picture(*group, 0, 0, 700, 500);
     }},
    {"shapesAndAFade",
     [](Group& root) {
         auto* rect = root.add<RectShape>(600, 300);
         rect->x = 540;
         rect->y = 500;
         rect->cornerRadius = 60;
         rect->fill = Color{0.9, 0.8, 0.2, 1};
         rect->stroke = Color{0.1, 0.1, 0.4, 1};
         rect->strokeWidth = 16;
         auto* circle = root.add<CircleShape>(200);
         circle->x = 540;
         circle->y = 1300;
         circle->fill = Color{0.2, 0.7, 0.3, 1};
         picture(root, 540, 1300, 500, 250, 10).alpha = 0.5;
     }},
};

class AcceleratedRenderer : public ::testing::TestWithParam<Scene> {
protected:
    AcceleratedRenderer() { log.setEcho(false); }

    void SetUp() override {
#if defined(__SANITIZE_ADDRESS__)
        // The sanitizer builds load Mesa's EGL and GLX libraries before SDL
        // does (tests/sanitizers/keepDriversLoaded.cpp, for the leak
        // suppressions); with them preloaded, SDL's EGL context reads back a
        // frame that differs everywhere, in a release build too. The release
        // run of this test holds the GPU path.
        GTEST_SKIP() << "Mesa's GL libraries are preloaded in sanitizer builds";
#endif
        gl = std::make_unique<GlWindow>(viewport.pixelWidth(), viewport.pixelHeight());
        if (!gl->renderer()) GTEST_SKIP() << "no GL renderer can be made here: " << gl->whyNot();
        software = std::make_unique<testing::OffscreenWindow>(viewport.pixelWidth(), viewport.pixelHeight());
        ASSERT_NE(software->renderer(), nullptr) << SDL_GetError();
        writeQuarters(folder);
        assets = std::make_unique<Assets>(folder.root(), viewport.pixelsPerUnit, log);
        text = std::make_unique<TtfTextLayout>(*assets, log);
        onGl = std::make_unique<SdlRenderer>(gl->renderer(), viewport, *assets, *text, &log);
        reference = std::make_unique<SdlRenderer>(software->renderer(), viewport, *assets, *text, &log);
        reference->setTurnedCopies(false);  // the exact angles, as GL draws them
    }

    // What the software renderer draws of the stage, on every draw alike.
    Frame referenceFrame() {
        for (int i = 0; i < 3; ++i) reference->draw(stage.root(), backdrop);
        return software->grab();
    }

    testing::ScratchFolder folder;
    Log log;
    Viewport viewport{1080, 1920, 0.25};
    std::unique_ptr<GlWindow> gl;
    std::unique_ptr<testing::OffscreenWindow> software;
    std::unique_ptr<Assets> assets;
    std::unique_ptr<TtfTextLayout> text;
    std::unique_ptr<SdlRenderer> onGl, reference;
    Stage stage;
};

TEST_P(AcceleratedRenderer, PutsDownWhatTheSoftwareRendererDoes) {
    GetParam().build(stage.root());
    ASSERT_TRUE(onGl->draw(stage.root(), backdrop));
    EXPECT_EQ(onGl->lastDraw().turnedCopies, 0u) << "copies are the software renderer's";
    EXPECT_LT(shareOfDifferentPixels(grab(gl->renderer()), referenceFrame()), 0.005) << gl->driver();
}

// Presenting leaves a GL frame undefined: a screenshot draws it again, and
// a change redraws the whole frame, not only what moved.
TEST_P(AcceleratedRenderer, ScreenshotAndChangesAfterPresentingDrawTheWholeFrame) {
    GetParam().build(stage.root());
    ASSERT_TRUE(onGl->draw(stage.root(), backdrop));
    SDL_RenderPresent(gl->renderer());
    const std::string shot = folder.file("shot.png");
    ASSERT_TRUE(onGl->screenshot(shot));
    SDL_Surface* saved = IMG_Load(shot.c_str());
    ASSERT_NE(saved, nullptr) << IMG_GetError();
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(saved, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(saved);
    ASSERT_NE(rgba, nullptr);
    Frame fromShot;
    fromShot.width = rgba->w;
    fromShot.height = rgba->h;
    for (int y = 0; y < rgba->h; ++y) {
        const auto* row = static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch;
        fromShot.rgba.insert(fromShot.rgba.end(), row, row + rgba->w * 4);
    }
    SDL_FreeSurface(rgba);
    EXPECT_LT(shareOfDifferentPixels(fromShot, referenceFrame()), 0.005);

    EXPECT_FALSE(onGl->draw(stage.root(), backdrop)) << "nothing changed";
    SDL_RenderPresent(gl->renderer());
    stage.root().children().front()->x += 40;
    ASSERT_TRUE(onGl->draw(stage.root(), backdrop));
    EXPECT_EQ(onGl->lastDraw().pixels, static_cast<long long>(viewport.pixelWidth()) * viewport.pixelHeight());
    EXPECT_LT(shareOfDifferentPixels(grab(gl->renderer()), referenceFrame()), 0.005);
}

INSTANTIATE_TEST_SUITE_P(Scenes, AcceleratedRenderer, ::testing::ValuesIn(scenes),
                         [](const ::testing::TestParamInfo<Scene>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace engine
