// The components drawn by the real renderer (SDL offscreen video, software
// renderer) on the generated assets, checked by their pixels. With
// TERCO_SHOT_DIR set, the pictures are also kept there to be looked at.
#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <filesystem>

#include "support/componentHarness.hpp"
#include "content/scripture.hpp"
#include "prayer/controleVersiculo.hpp"
#include "prayer/descansotela.hpp"
#include "prayer/pergaminho.hpp"
#include "prayer/toolsNextPrior.hpp"

namespace terco {
namespace {

// Shot multiplies by this and options() renders with it, so the two must stay equal. The content
// point (930, 390) is read at pixel (465, 195).
constexpr double scale = 0.5;  // pixels per content unit

struct Rgb {
    int r = 0, g = 0, b = 0;
};

// Owns one screenshot as an SDL surface. A picture that can't be loaded leaves the surface null,
// so ok() has to be asserted before at() or any(), which read through the pointer unchecked.
class Shot {
public:
    explicit Shot(const std::string& path) {
        if (SDL_Surface* loaded = IMG_Load(path.c_str())) {
            // RGBA32 means the bytes lie in the order r, g, b, a on either endianness; at() relies
            // on that and on four bytes a pixel.
            surface_ = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
            SDL_FreeSurface(loaded);
        }
    }
    ~Shot() {
        if (surface_) SDL_FreeSurface(surface_);
    }
    bool ok() const { return surface_ != nullptr; }
    // At a point in content units.
    Rgb at(double x, double y) const {
        // The row offset uses the pitch because a surface row may be padded. The point isn't
        // checked against the picture size, so callers must stay inside the screen.
        const int px = static_cast<int>(x * scale), py = static_cast<int>(y * scale);
        const auto* p = static_cast<const Uint8*>(surface_->pixels) + py * surface_->pitch + px * 4;
        return {p[0], p[1], p[2]};
    }
    // Whether any pixel of a content rectangle passes `test`.
    template <class Test>
    bool any(double x0, double y0, double x1, double y1, Test test) const {
        // Each step of 1 / scale is 2 units, which is one pixel. The right and bottom bounds are
        // excluded: a box of 180 by 50 units is read as 90 columns by 25 rows.
        for (double y = y0; y < y1; y += 1 / scale)
            for (double x = x0; x < x1; x += 1 / scale)
                if (test(at(x, y))) return true;
        return false;
    }

private:
    SDL_Surface* surface_ = nullptr;
};

// Red has to exceed blue by more than 40, so white and grey fail however bright they are.
bool isParchment(Rgb c) { return c.r > 180 && c.g > 140 && c.b > 70 && c.r > c.b + 40; }
bool isRed(Rgb c) { return c.r > 140 && c.g < 90 && c.b < 90; }
// The ground's channels add up to 183, so bare ground is not dark and only a covered or dimmed one
// passes.
bool isDark(Rgb c) { return c.r + c.g + c.b < 120; }
bool isGround(Rgb c) { return std::abs(c.r - 39) + std::abs(c.g - 64) + std::abs(c.b - 80) < 12; }

class ComponentsPictureTest : public ::testing::Test {
protected:
    testing::TempFolder docs;
    // The initialisers run in order of declaration: options() reads docs, runtime needs app and
    // scene needs runtime, so the four members can't be reordered.
    std::unique_ptr<App> app = std::make_unique<App>(options());
    engine::Runtime& runtime = app->runtime();
    engine::Group* scene = runtime.display().newGroup(runtime.stage().root());

    engine::RuntimeOptions options() {
        engine::RuntimeOptions o = testing::runtimeOptionsFor(docs, {});
        o.backend = engine::Backend::headless;
        o.pixelsPerUnit = scale;
        return o;
    }
    void SetUp() override {
        // A plain blue ground, as the prayer scene's header is.
        engine::RectShape* ground = runtime.display().newRect(*scene, 540, 960, 1080, 1920);
        // Channels run from 0 to 1 here; the same 39, 64, 80 are what isGround looks for, so
        // change both together.
        ground->fill = {39 / 255.0, 64 / 255.0, 80 / 255.0, 1};
    }
    std::string shoot(const std::string& name) {
        const std::string path = docs.file(name);
        // Runs one more frame before the capture, so the clock moves on slightly with each shot.
        runtime.frame();
        EXPECT_TRUE(runtime.screenshot(path));
        // This overload of copy_file throws on failure, so a folder that doesn't exist fails the
        // test.
        if (const char* keep = std::getenv("TERCO_SHOT_DIR"))
            std::filesystem::copy_file(path, std::filesystem::path(keep) / name,
                                       std::filesystem::copy_options::overwrite_existing);
        return path;
    }
    const content::LeituraMisterio& annunciation(int which) { return (*content::passagensFor(1, 1))[which]; }
};

TEST_F(ComponentsPictureTest, VersePanelsAndToolsPanelOnTheScene) {
    controleVersiculo first(runtime), second(runtime);
    engine::Group& one = first.create(*scene);
    one.x = 240;
    one.y = 770;
    engine::Group& two = second.create(*scene);
    two.x = 850;
    two.y = 770;
    toolsNextPrior tools(
        runtime, [] {}, [] {}, [] {});
    engine::Group& view = tools.show(*scene);
    view.x = 1080 - 110;
    view.y = 290;
    runtime.advance(600);
    const Shot rolled(shoot("verse-rolled-tools-closed.png"));
    ASSERT_TRUE(rolled.ok());
    EXPECT_FALSE(rolled.any(150, 770, 330, 820, isParchment));  // nothing under the roller yet
    EXPECT_TRUE(isGround(rolled.at(930, 390)));                 // the panel has slid in

    first.show(annunciation(0));
    second.show(annunciation(1));
    tools.open();
    runtime.advance(600);
    const Shot open(shoot("verse-open-tools-open.png"));
    ASSERT_TRUE(open.ok());
    EXPECT_TRUE(isParchment(open.at(140, 805)));  // beside the reference, above the wavy edge
    EXPECT_TRUE(open.any(150, 770, 330, 810, isRed));   // the reference "1,26-38"
    EXPECT_TRUE(open.any(150, 720, 330, 760, isDark));  // the book "Lc"
    EXPECT_FALSE(isGround(open.at(930, 390)));
    // The buttons are drawn once the panel is out.
    for (const char* id : {"next", "prior", "power"}) {
        const engine::Point at = tools.control(id)->localToContent({0, 0});
        EXPECT_FALSE(isGround(open.at(at.x, at.y))) << id;
    }
}

TEST_F(ComponentsPictureTest, TheParchmentOpenOnAPassage) {
    pergaminho scroll(runtime, [] {});
    engine::Group* root = scroll.show(*scene, annunciation(0));
    ASSERT_NE(root, nullptr);
    root->x = 540;
    root->y = 960;
    // 700 ms catches the parchment halfway; the further 1000 ms below let it finish.
    runtime.advance(700);
    const Shot unrolling(shoot("parchment-unrolling.png"));
    ASSERT_TRUE(unrolling.ok());
    EXPECT_TRUE(isDark(unrolling.at(540, 1500)));  // not unrolled down there yet

    runtime.advance(1000);
    const Shot shot(shoot("parchment-open.png"));
    ASSERT_TRUE(shot.ok());
    EXPECT_TRUE(isDark(shot.at(540, 30)));  // the dim layer over the scene
    // The x works out at 90, a little inside the left edge of the sheet.
    EXPECT_TRUE(isParchment(shot.at(40 + 540 - 520 + 30, 1000)));
    EXPECT_TRUE(shot.any(300, 200, 780, 270, isRed));   // the title
    EXPECT_TRUE(shot.any(70, 280, 200, 330, isRed));    // the first verse number
    EXPECT_TRUE(shot.any(200, 280, 900, 330, isDark));  // the first verse

    // Moves the content up by 900 units. The parchment must still fill the view at the top, the
    // middle and the bottom.
    scroll.panel().scrollView()->setContentPosition(-900);
    runtime.frame();
    const Shot scrolled(shoot("parchment-scrolled.png"));
    ASSERT_TRUE(scrolled.ok());
    for (double y : {300.0, 900.0, 1500.0}) EXPECT_TRUE(isParchment(scrolled.at(80, y))) << y;
}

TEST_F(ComponentsPictureTest, TheScreenSaverIsBlackWithItsRose) {
    descansotela saver(runtime);
    saver.show();
    runtime.advance(1000);
    const Shot shot(shoot("screen-saver.png"));
    ASSERT_TRUE(shot.ok());
    EXPECT_TRUE(isDark(shot.at(100, 100)));
    // After a second the rose has drifted about 200 units both ways, so the middle where it
    // started is black again.
    EXPECT_TRUE(isDark(shot.at(540, 960)));
    // Read after the shot, because shoot() runs a frame that moves the rose.
    const engine::Point rose{saver.rose()->x, saver.rose()->y};
    EXPECT_TRUE(shot.any(rose.x - 30, rose.y - 30, rose.x + 30, rose.y + 30, [](Rgb c) { return !isDark(c); }));
}

}  // namespace
}  // namespace terco
