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
#include "engine/net/fakeHttp.hpp"
#include "engine/render/sdlRenderer.hpp"
#include "liturgy/fixtures.hpp"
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
        keepEveryTurnedCopy(*whole_);
    }

    // Which copies a bounded cache lets go depends on when each renderer
    // drew, and a picture drawn from its copy by one and as triangles by the
    // other differs by rounding: both keep them all, so what is compared is
    // the partial redraw alone.
    static void keepEveryTurnedCopy(engine::SdlRenderer& renderer) {
        if (engine::TurnedCopies* copies = renderer.turnedCopies()) copies->setMostBytes(std::size_t(1) << 30);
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

nlohmann::json settings(int index, bool music, int kind) {
    return {{"INDEX", index},    {"MISTERIO", 1}, {"VERSION", 135},   {"TIPO_ROSARIO", 1},
            {"IDIOMA", 1},       {"TIPO_TERCO", kind}, {"NARRADOR", false}, {"VIBRAR", true},
            {"MUSICA", music}};
}

// The liturgy service, canned: the day of several forms, on the app's 24 December.
struct CannedLiturgy {
    engine::FakeHttp* http = nullptr;
    void setUp(engine::RuntimeOptions& options) {
        options.backends.http = [this](engine::BackendContext&) {
            auto fake = std::make_unique<engine::FakeHttp>();
            fake->replyBody(decemberUrl(24), liturgyFixture("varias-formas.json"));
            http = fake.get();
            return fake;
        };
    }
};

struct Screen {
    const char* name;
    std::string firstScene;
    int index;
    bool music;
    int frames;
    // What happens on a frame (by number), before it runs.
    std::function<void(engine::Runtime&, int frame)> act;
    int kind = 1;  // TIPO_TERCO
    // The runtime's options, before the app is built.
    std::function<void(engine::RuntimeOptions&)> setUp = nullptr;
};

void PrintTo(const Screen& screen, std::ostream* out) { *out << screen.name; }

class PartialRedraw : public ::testing::TestWithParam<Screen> {};

TEST_P(PartialRedraw, GivesTheWholeFramesPixelsFrameAfterFrame) {
    const Screen& screen = GetParam();
    TempFolder docs;
    docs.write("TercoSettings.json", settings(screen.index, screen.music, screen.kind).dump());
    auto options = runtimeOptionsFor(docs, {});
    options.backend = engine::Backend::headless;
    if (screen.setUp) screen.setUp(options);
    // The app's own renderer, as the runtime would make it, kept to read
    // what each frame drew.
    engine::SdlRenderer* made = nullptr;
    options.backends.renderer = [&made](engine::RendererContext& context) {
        auto renderer = std::make_unique<engine::SdlRenderer>(context.target, context.viewport, context.assets,
                                                              context.text, &context.log);
        made = renderer.get();
        return renderer;
    };
    App app(options);
    app.start(screen.firstScene);
    engine::Runtime& runtime = app.runtime();
    ASSERT_NE(made, nullptr) << "the headless window's renderer";
    engine::SdlRenderer& own = *made;
    WholeFrames whole(runtime);
    WholeFrames::keepEveryTurnedCopy(own);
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

// A tap is a touch on one frame and its release on the next. The home
// screen takes touches from its 150th frame on (after the start-up scene).
void tapOn(engine::Runtime& runtime, int frame, int at, double x, double y) {
    if (frame == at) runtime.touch(engine::TouchPhase::began, x, y);
    if (frame == at + 1) runtime.touch(engine::TouchPhase::ended, x, y);
}

// The gear opens the settings scroll; an option is switched, the list
// dragged up and back, and the bottom roller rolls it up again.
void useTheSettings(engine::Runtime& runtime, int frame) {
    tapOn(runtime, frame, 210, 1041, 796);
    tapOn(runtime, frame, 350, 842, 358);
    if (frame == 390) runtime.touch(engine::TouchPhase::began, 540, 1300);
    if (frame > 390 && frame < 420) runtime.touch(engine::TouchPhase::moved, 540, 1300 - (frame - 390) * 15);
    if (frame > 420 && frame < 450) runtime.touch(engine::TouchPhase::moved, 540, 850 + (frame - 420) * 15);
    if (frame == 450) runtime.touch(engine::TouchPhase::ended, 540, 1300);
    tapOn(runtime, frame, 530, 540, 1770);
}

// The language strip slides out, a flag is picked, the strip slides back;
// then the chaplet chooser opens, another kind is picked, the roller closes it.
void useTheChoosers(engine::Runtime& runtime, int frame) {
    tapOn(runtime, frame, 210, 1055, 923);
    tapOn(runtime, frame, 270, 1010, 921);
    tapOn(runtime, frame, 310, 905, 923);
    tapOn(runtime, frame, 390, 112, 79);
    tapOn(runtime, frame, 480, 842, 483);
    tapOn(runtime, frame, 530, 540, 1810);
}

// On a Mac the desktop store simulator's sheet slides up over the home screen
// on Donate, over the angels playing, and goes on Confirm; the thanks show.
void donate(engine::Runtime& runtime, int frame) {
    tapOn(runtime, frame, 210, 1005, 1580);
    tapOn(runtime, frame, 390, 540, 1600);
}

// The day's liturgy: the book button, the spinner while the reply is on its
// way, the candle and the row of readings, a reading's parchment and back.
CannedLiturgy liturgy;
// A point of the liturgy panel given as it stands unscaled at (460, bottom -
// half its height - 140), found wherever the home screen has put it.
engine::Point onLiturgyPanel(engine::Runtime& runtime, double x, double y) {
    engine::Scene* home = runtime.scenes().find("mainScene");
    const engine::DisplayObject* panel = home && home->view ? home->view->find("liturgia") : nullptr;
    if (!panel) return {x, y};
    return panel->localToContent(engine::Point{x - 460, y - (1920 - panel->height() / 2 - 140)});
}

void tapOnLiturgyPanel(engine::Runtime& runtime, int frame, int at, double x, double y) {
    if (frame != at && frame != at + 1) return;
    const engine::Point p = onLiturgyPanel(runtime, x, y);
    tapOn(runtime, frame, at, p.x, p.y);
}

void readTheLiturgy(engine::Runtime& runtime, int frame) {
    if (frame == 210) liturgy.http->hold(true);
    tapOnLiturgyPanel(runtime, frame, 210, 485, 1496);
    if (frame == 270) liturgy.http->hold(false);
    tapOnLiturgyPanel(runtime, frame, 350, 165, 1771);
    tapOn(runtime, frame, 550, 540, 1770);  // the parchment's bottom roller
    tapOnLiturgyPanel(runtime, frame, 670, 740, 1566);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, PartialRedraw,
    ::testing::Values(Screen{"prayerStepping", "mainTerco", 5, false, 900, stepEverySecond},
                      Screen{"prayerDragged", "mainTerco", 5, false, 420, dragTheCrucifix},
                      Screen{"mercyStepping", "mainTercoMsr", 5, false, 600, stepEverySecond, 2},
                      Screen{"littleCrownStepping", "mainTercoCns", 5, false, 600, stepEverySecond, 3},
                      // The background goes on mirrored beside and below its picture.
                      Screen{"prayerOnATablet", "mainTerco", 5, false, 600, stepEverySecond, 1,
                             [](engine::RuntimeOptions& o) { o.screenWidth = 1440; }},
                      Screen{"homeWithAngels", "mainScene", 0, true, 360, nullptr},
                      Screen{"homeSettings", "mainScene", 0, false, 630, useTheSettings},
                      Screen{"homeChoosers", "mainScene", 0, false, 630, useTheChoosers},
                      Screen{"homeStoreSheet", "mainScene", 0, true, 510, donate, 1,
                             [](engine::RuntimeOptions& o) { o.platform = "mac"; }},
                      Screen{"homeLiturgy", "mainScene", 0, false, 750, readTheLiturgy, 1,
                             [](engine::RuntimeOptions& o) { liturgy.setUp(o); }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace terco::testing
