// The headless app draws only the rectangles that changed, starting from a
// snapshot of the still bottom of the frame. Beside it, a second renderer
// draws every frame whole from the same tree; the two pictures must agree
// pixel for pixel, frame after frame, while the screens move: a stale or
// twice-blended pixel left by a partial redraw would stay on screen.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <functional>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/log.hpp"
#include "engine/display/ttfTextLayout.hpp"
#include "engine/render/sdlRenderer.hpp"
#include "support/testApp.hpp"

namespace terco::testing {
namespace {

// Draws the app's tree whole, every frame, into a canvas of its own.
class WholeFrames {
public:
    explicit WholeFrames(engine::Runtime& runtime) : runtime_(runtime) {
        log_.setEcho(false);
        const engine::Viewport& viewport = runtime.renderer().viewport();
        canvas_ = SDL_CreateRGBSurfaceWithFormat(0, viewport.pixelWidth(), viewport.pixelHeight(), 32,
                                                 SDL_PIXELFORMAT_RGB888);
        renderer_ = SDL_CreateSoftwareRenderer(canvas_);
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
        text_ = std::make_unique<engine::TtfTextLayout>(runtime.assets(), log_);
        whole_ = std::make_unique<engine::SdlRenderer>(renderer_, viewport, runtime.assets(), *text_);
        whole_->setPartialRedraw(false);
    }
    ~WholeFrames() {
        whole_.reset();
        SDL_DestroyRenderer(renderer_);
        SDL_FreeSurface(canvas_);
    }

    void draw() { whole_->draw(runtime_.stage().root(), runtime_.background()); }

    // Pixels where the app's own last frame differs from the whole one.
    int differingPixels(const std::string& shotPath) {
        if (!runtime_.screenshot(shotPath)) return -1;
        SDL_Surface* shot = IMG_Load(shotPath.c_str());
        if (!shot) return -1;
        SDL_Surface* a = SDL_ConvertSurfaceFormat(shot, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_Surface* b = SDL_ConvertSurfaceFormat(canvas_, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(shot);
        int differing = (a->w == b->w && a->h == b->h) ? 0 : -1;
        for (int y = 0; differing >= 0 && y < a->h; ++y) {
            const auto* rowA = static_cast<const Uint8*>(a->pixels) + y * a->pitch;
            const auto* rowB = static_cast<const Uint8*>(b->pixels) + y * b->pitch;
            for (int x = 0; x < a->w; ++x)
                for (int c = 0; c < 3; ++c)
                    if (rowA[x * 4 + c] != rowB[x * 4 + c]) {
                        ++differing;
                        break;
                    }
        }
        SDL_FreeSurface(a);
        SDL_FreeSurface(b);
        return differing;
    }

private:
    engine::Runtime& runtime_;
    engine::Log log_;
    SDL_Surface* canvas_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<engine::TtfTextLayout> text_;
    std::unique_ptr<engine::SdlRenderer> whole_;
};

nlohmann::json settings(int index, bool music) {
    return {{"INDEX", index},    {"MISTERIO", 1}, {"VERSION", 135},   {"TIPO_ROSARIO", 1},
            {"IDIOMA", 1},       {"TIPO_TERCO", 1}, {"NARRADOR", false}, {"VIBRAR", true},
            {"MUSICA", music}};
}

struct Screen {
    const char* name;
    std::string firstScene;
    int index;
    bool music;
    int frames;
    // What happens on a frame (by number), before it runs.
    std::function<void(engine::Runtime&, int frame)> act;
};

void PrintTo(const Screen& screen, std::ostream* out) { *out << screen.name; }

class PartialRedraw : public ::testing::TestWithParam<Screen> {};

TEST_P(PartialRedraw, GivesTheWholeFramesPixelsFrameAfterFrame) {
    const Screen& screen = GetParam();
    TempFolder docs;
    docs.write("TercoSettings.json", settings(screen.index, screen.music).dump());
    auto options = runtimeOptionsFor(docs, {});
    options.backend = engine::Backend::headless;
    App app(options);
    app.start(screen.firstScene);
    engine::Runtime& runtime = app.runtime();
    WholeFrames whole(runtime);
    auto& own = dynamic_cast<engine::SdlRenderer&>(runtime.renderer());
    const engine::Viewport& viewport = own.viewport();
    const long long windowPixels = static_cast<long long>(viewport.pixelWidth()) * viewport.pixelHeight();
    int compared = 0, partFrames = 0, fromSnapshot = 0;
    for (int frame = 1; frame <= screen.frames; ++frame) {
        if (screen.act) screen.act(runtime, frame);
        runtime.frame();
        whole.draw();
        const engine::SdlRenderer::DrawReport& drawn = own.lastDraw();
        if (drawn.rectangles > 0 && drawn.pixels < windowPixels) ++partFrames;
        if (drawn.snapshotItems > 0) ++fromSnapshot;
        if (frame % 15 != 0) continue;
        ++compared;
        ASSERT_EQ(whole.differingPixels(docs.file("shot.png")), 0)
            << screen.name << ": frame " << frame << " (" << runtime.now() << " ms)";
    }
    EXPECT_GT(compared, 10);
    // The comparison is about partial frames: make sure there were plenty.
    EXPECT_GT(partFrames, 30);
    EXPECT_GT(fromSnapshot, 30);
}

// Steps every second: the button spins, the text changes and scrolls, a bead
// lights, the crucifix flashes and is kicked, the chain swings and settles.
// (A touch per frame, so both renderers see every frame.)
void stepEverySecond(engine::Runtime& runtime, int frame) {
    if (frame > 120 && frame % 60 == 0) runtime.touch(engine::TouchPhase::began, 540, 870);
    if (frame > 120 && frame % 60 == 1) runtime.touch(engine::TouchPhase::ended, 540, 870);
}

// Drags the crucifix about, then lets it swing.
void dragTheCrucifix(engine::Runtime& runtime, int frame) {
    if (frame == 200) runtime.touch(engine::TouchPhase::began, 540, 1700);
    if (frame > 200 && frame < 260) runtime.touch(engine::TouchPhase::moved, 540 + (frame - 200) * 4, 1700 - frame);
    if (frame == 260) runtime.touch(engine::TouchPhase::ended, 780, 1440);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, PartialRedraw,
    ::testing::Values(Screen{"prayerStepping", "mainTerco", 5, false, 900, stepEverySecond},
                      Screen{"prayerDragged", "mainTerco", 5, false, 420, dragTheCrucifix},
                      Screen{"homeWithAngels", "mainScene", 0, true, 360, nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace terco::testing
