// The current bead at a glance. Drawn by the real renderer at 540 x 960,
// each kind on its own background: lit beads stand out from unlit ones by
// at least 3 : 1 in luminance, and the bead being prayed wears a ring that
// no other bead has (a bright band between two dark ones, so that it shows
// on light and dark backdrops alike). On the null backend: the ring follows
// the prayer forwards and back, stays on its bead through the steps prayed
// off the beads, and goes at the end.
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "prayerSceneFixture.hpp"

namespace terco::testing {
namespace {

struct Rgb {
    int r = 0, g = 0, b = 0;
};

// The pixels of a shot.
class Picture {
public:
    explicit Picture(const std::string& path) {
        if (SDL_Surface* loaded = IMG_Load(path.c_str())) {
            surface_ = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
            SDL_FreeSurface(loaded);
        }
    }
    ~Picture() {
        if (surface_) SDL_FreeSurface(surface_);
    }
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;
    bool ok() const { return surface_ != nullptr; }
    int width() const { return surface_ ? surface_->w : 0; }
    int height() const { return surface_ ? surface_->h : 0; }
    Rgb at(int x, int y) const {
        const auto* p = static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch + x * 4;
        return {p[0], p[1], p[2]};
    }

private:
    SDL_Surface* surface_ = nullptr;
};

double linear(int channel) {
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double luminance(Rgb c) { return 0.2126 * linear(c.r) + 0.7152 * linear(c.g) + 0.0722 * linear(c.b); }

double contrast(double a, double b) { return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05); }

// Mean luminance of the pixels between two radii (content units) around a
// content point, on a shot of the 1080-wide content area.
double ringLuminance(const Picture& shot, engine::Point centre, double inner, double outer) {
    const double scale = shot.width() / gameUI::contentWidth;
    const double cx = centre.x * scale, cy = centre.y * scale;
    const double r0 = inner * scale, r1 = outer * scale;
    double sum = 0;
    int count = 0;
    for (int y = static_cast<int>(cy - r1) - 1; y <= static_cast<int>(cy + r1) + 1; ++y)
        for (int x = static_cast<int>(cx - r1) - 1; x <= static_cast<int>(cx + r1) + 1; ++x) {
            if (x < 0 || y < 0 || x >= shot.width() || y >= shot.height()) continue;
            const double d = std::hypot(x + 0.5 - cx, y + 0.5 - cy);
            if (d < r0 || d > r1) continue;
            sum += luminance(shot.at(x, y));
            ++count;
        }
    return count ? sum / count : -1;
}

double median(std::vector<double> values) {
    if (values.empty()) return -1;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// The ring's bright band against the dark hairlines on either side of it,
// for a ring drawn `scale` times its size.
double ringContrast(const Picture& shot, engine::Point centre, double scale = 1) {
    const double band = ringLuminance(shot, centre, 41 * scale, 47 * scale);
    const double inside = ringLuminance(shot, centre, 36 * scale, 39 * scale);
    const double outside = ringLuminance(shot, centre, 49 * scale, 52 * scale);
    return contrast(band, std::max(inside, outside));
}

// The place (1-based) of the rosary's Hail, Holy Queen in the step list.
int holyQueenPlace(dataTerco& steps) {
    const content::Sequence& list = steps.terco();
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].tpConta == content::medalha) return static_cast<int>(i) + 1;
    return -1;
}

struct MarkCase {
    const char* name;
    int tipoTerco;
    const char* scene;
    int index;  // a place with beads lit and beads still dark
};

class BeadMarkOnScreen : public PrayerSceneTest, public ::testing::WithParamInterface<MarkCase> {};

TEST_P(BeadMarkOnScreen, LitBeadsStandOutAndTheCurrentOneWearsTheRing) {
    const MarkCase& c = GetParam();
    sceneName = c.scene;
    nlohmann::json settings = freshSettings();
    settings["TIPO_TERCO"] = c.tipoTerco;
    settings["INDEX"] = c.index;
    settings["NARRADOR"] = false;
    docs_.write("TercoSettings.json", settings.dump());
    auto options = runtimeOptionsFor(docs_, {});
    options.backend = engine::Backend::headless;
    app_ = std::make_unique<App>(options);
    app_->start(c.scene);
    advance(6000);
    ASSERT_EQ(runtime().scenes().currentName(), c.scene);
    const std::string path = docs_.file("beads.png");
    ASSERT_TRUE(runtime().screenshot(path));
    const Picture shot(path);
    ASSERT_TRUE(shot.ok());
    ASSERT_EQ(shot.width(), 540);

    gameUI& chain = controller().chain();
    const int marked = chain.markedBead();
    ASSERT_GT(marked, 1);
    std::vector<double> lit, unlit, otherRings;
    for (int n = 1; n <= static_cast<int>(chain.beadCount()); ++n) {
        const ChainObject* bead = chain.bead(n);
        const engine::Point at = bead->view->localToContent({0, 0});
        if (at.x < 60 || at.x > 1020 || at.y < 60 || at.y > 1860) continue;  // half off screen
        const auto& action = bead->anima->action();
        const bool isLit = action && action->find("Anima") != std::string::npos;
        (isLit ? lit : unlit).push_back(ringLuminance(shot, at, 0, 20));
        if (n != marked) otherRings.push_back(ringContrast(shot, at));
    }
    ASSERT_GE(lit.size(), 3u);
    ASSERT_GE(unlit.size(), 3u);
    EXPECT_GE(contrast(median(lit), median(unlit)), 3.0)
        << "lit " << median(lit) << ", unlit " << median(unlit);

    const engine::Point current = chain.bead(marked)->view->localToContent({0, 0});
    const double markContrast = ringContrast(shot, current);
    EXPECT_GE(markContrast, 3.0) << "the ring around bead " << marked;
    EXPECT_LT(median(otherRings), 1.6) << "beads without the ring look ringed";
    EXPECT_LT(*std::max_element(otherRings.begin(), otherRings.end()), markContrast);
}

INSTANTIATE_TEST_SUITE_P(Kinds, BeadMarkOnScreen,
                         ::testing::Values(MarkCase{"rosary", 1, "mainTerco", 20},
                                           MarkCase{"mercy", 2, "mainTercoMsr", 20},
                                           MarkCase{"crown", 3, "mainTercoCns", 12},
                                           MarkCase{"liberation", 4, "mainTercoLib", 20}),
                         [](const auto& info) { return std::string(info.param.name); });

// The Hail, Holy Queen on the real renderer, on three screen shapes: the
// ring shows around the medal, and stays below the text being prayed.
struct MedalScreen {
    const char* name;
    double width, height;
};

void PrintTo(const MedalScreen& c, std::ostream* out) { *out << c.name << " " << c.width << " x " << c.height; }

class MedalMarkOnScreen : public PrayerSceneTest, public ::testing::WithParamInterface<MedalScreen> {};

TEST_P(MedalMarkOnScreen, TheRingShowsOnTheMedalBelowTheText) {
    const MedalScreen& c = GetParam();
    nlohmann::json settings = freshSettings();
    settings["NARRADOR"] = false;
    settings["INDEX"] = 82;  // single set, no extras: the Hail, Holy Queen is next
    docs_.write("TercoSettings.json", settings.dump());
    TestAppOptions appOptions;
    appOptions.screenWidth = c.width;
    appOptions.screenHeight = c.height;
    auto options = runtimeOptionsFor(docs_, appOptions);
    options.backend = engine::Backend::headless;
    app_ = std::make_unique<App>(options);
    app_->start("mainTerco");
    advance(6000);
    ASSERT_EQ(runtime().scenes().currentName(), "mainTerco");
    ASSERT_EQ(steps().getIndexAtual(), holyQueenPlace(steps()));
    gameUI& chain = controller().chain();
    ASSERT_TRUE(chain.medalMarked());
    engine::DisplayObject* mark = chain.beadMark();
    ASSERT_NE(mark, nullptr);

    const engine::Rect ring = contentBox(*mark);
    const engine::Rect text = contentBox(*controller().textView());
    EXPECT_GE(ring.y, text.y + text.h) << "the ring reaches into the text";

    if (c.width != 1080 || c.height != 1920) return;  // the pixel rule reads the 540 x 960 shot
    const std::string path = docs_.file("medal.png");
    ASSERT_TRUE(runtime().screenshot(path));
    const Picture shot(path);
    ASSERT_TRUE(shot.ok());
    const engine::Point centre = mark->localToContent({0, 0});
    EXPECT_GE(ringContrast(shot, centre, gameUI::medalMarkScale), 3.0);
}

INSTANTIATE_TEST_SUITE_P(Screens, MedalMarkOnScreen,
                         ::testing::Values(MedalScreen{"phone", 1080, 1920}, MedalScreen{"tall", 1080, 2400},
                                           MedalScreen{"tablet", 1536, 2048}),
                         [](const auto& info) { return std::string(info.param.name); });

class BeadMark : public PrayerSceneTest {};

// The ring's group is the bead's own, so it moves with it.
engine::DisplayObject* markedBeadView(prayerController& controller) {
    ChainObject* bead = controller.chain().bead(controller.chain().markedBead());
    return bead ? bead->view.get() : nullptr;
}

TEST_F(BeadMark, FollowsThePrayerAndLeavesAtTheEnd) {
    nlohmann::json settings = freshSettings();
    settings["NARRADOR"] = false;
    settings["INDEX"] = 4;  // the Creed is next: no bead reached yet
    open(settings);
    EXPECT_EQ(controller().chain().markedBead(), 0);
    EXPECT_TRUE(controller().chain().beadMark() == nullptr || !controller().chain().beadMark()->isVisible);

    controller().advance();  // the Our Father, bead 1
    ASSERT_EQ(controller().chain().markedBead(), 1);
    engine::DisplayObject* mark = controller().chain().beadMark();
    ASSERT_NE(mark, nullptr);
    EXPECT_TRUE(mark->isVisible);
    EXPECT_EQ(mark->parent(), markedBeadView(controller()));
    advance(1000);
    EXPECT_NEAR(mark->alpha, 1, 1e-9);
    EXPECT_NEAR(mark->xScale, 1, 1e-9);

    for (int i = 0; i < 4; ++i) controller().advance();  // three Hail Marys, then the Glory Be
    EXPECT_EQ(steps().getIndexAtual(), 10);
    EXPECT_EQ(controller().chain().markedBead(), 4) << "the Glory Be keeps the ring on the last bead";
    EXPECT_EQ(mark->parent(), markedBeadView(controller()));

    controller().stepBack();
    controller().stepBack();
    EXPECT_EQ(controller().chain().markedBead(), 3);
    EXPECT_EQ(mark->parent(), markedBeadView(controller()));

    state().TercoSettings.position().show(steps().size());  // on the last step
    controller().advance();
    ASSERT_TRUE(controller().isEnded());
    EXPECT_EQ(controller().chain().markedBead(), 0);
    EXPECT_FALSE(mark->isVisible);
}

// The Hail, Holy Queen is prayed on the medal: the ring goes there, rides
// on it as it falls, stays through the sign of the cross after it, and
// comes back to the last bead when the prayer steps back before it.
TEST_F(BeadMark, TheHailHolyQueenWearsTheRingOnTheMedal) {
    const struct {
        bool jaculatoria, ladainha;
    } cases[] = {{false, false}, {true, false}, {false, true}, {true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.jaculatoria ? "ejaculations" : "-") + (c.ladainha ? " litany" : " -"));
        nlohmann::json settings = freshSettings();
        settings["NARRADOR"] = false;
        settings["JACULATORIA"] = c.jaculatoria;
        settings["LADAINHA"] = c.ladainha;
        open(settings);
        const int salve = holyQueenPlace(steps());
        ASSERT_GT(salve, 1);
        state().TercoSettings.position().show(salve - 2);  // the place is the cursor
        controller().advance();  // the prayer before it, off the beads
        ASSERT_EQ(steps().getIndexAtual(), salve - 1);
        gameUI& chain = controller().chain();
        const int lastBead = chain.markedBead();
        EXPECT_GT(lastBead, 0);
        EXPECT_FALSE(chain.medalMarked());

        controller().advance();
        ASSERT_EQ(steps().getIndexAtual(), salve);
        engine::DisplayObject* mark = chain.beadMark();
        ASSERT_NE(mark, nullptr);
        EXPECT_TRUE(chain.medalMarked());
        EXPECT_EQ(chain.markedBead(), 0);
        EXPECT_TRUE(mark->isVisible);
        EXPECT_EQ(mark->parent(), chain.medal().view.get());
        advance(1000);
        EXPECT_NEAR(mark->alpha, 1, 1e-9);
        EXPECT_NEAR(mark->xScale, gameUI::medalMarkScale, 1e-9);

        controller().advance();  // the sign of the cross
        EXPECT_TRUE(chain.medalMarked());
        EXPECT_EQ(mark->parent(), chain.medal().view.get());
        controller().stepBack();
        EXPECT_TRUE(chain.medalMarked());
        controller().stepBack();
        EXPECT_FALSE(chain.medalMarked());
        EXPECT_EQ(chain.markedBead(), lastBead);
        EXPECT_EQ(mark->parent(), chain.bead(lastBead)->view.get());
        advance(1000);
        EXPECT_NEAR(mark->xScale, 1, 1e-9) << "a bead's ring at a bead's size";
    }
}

TEST_F(BeadMark, AResumedChapletOpensWithTheRingOnItsBead) {
    nlohmann::json settings = freshSettings();
    settings["NARRADOR"] = false;
    settings["INDEX"] = 20;  // the rosary's eighth Hail Mary of the first decade: bead 13
    open(settings);
    EXPECT_EQ(controller().chain().markedBead(), steps().getIndexConta().value_or(-1));
    EXPECT_EQ(controller().chain().markedBead(), 13);
    EXPECT_TRUE(controller().chain().beadMark()->isVisible);
}

}  // namespace
}  // namespace terco::testing
