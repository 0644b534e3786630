/*
 * Measures where the home scene's objects stand, in content units, on several screen shapes. Boxes
 * go through localToContent, and pictures with transparent margins are first narrowed to the
 * opaque part read from the asset itself. Position checks compare those boxes with the edges of
 * the ScreenFrame, while other tests cover drawing order and visibility by mode or language. The
 * harp angel's test steps the runtime frame by frame because its boxes change with time, and the
 * close caption's test switches language between measurements.
 */
#include <gtest/gtest.h>

#include <SDL_image.h>

#include <algorithm>
#include <map>

#include "homeHarness.hpp"

namespace terco {
namespace {

using testing::HomeHarness;
using testing::shown;

// Where a picture is not transparent, as a fraction of its size; pictures
// have margins, and their boxes would overlap where nothing is drawn.
engine::Rect opaqueFraction(const std::string& path) {
    // Kept for the whole run, because the harp test asks for the same few pictures on each of its
    // 1560 frames and decoding them every time would be very slow.
    static std::map<std::string, engine::Rect> known;
    if (auto found = known.find(path); found != known.end()) return found->second;
    // The whole picture is the answer when the file cannot be loaded or has no opaque pixel. That
    // is the largest box possible, so the overlap checks become stricter and cannot pass by
    // accident.
    engine::Rect rect{0, 0, 1, 1};
    if (SDL_Surface* loaded = IMG_Load((std::string(TERCO_ASSET_ROOT) + "/" + path).c_str())) {
        // RGBA32 places the bytes in the order red, green, blue, alpha on every platform, so alpha
        // is byte 3 of each four-byte pixel whatever format the file had.
        if (SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0)) {
            // The limits start inverted, so the first opaque pixel sets all four of them, and x1
            // still at -1 afterwards means that none was found. Rows are addressed through pitch
            // because SDL may pad them beyond 4 * w bytes. Alpha must exceed 16 of 255, which
            // leaves out the faintest traces at a picture's border.
            int x0 = rgba->w, y0 = rgba->h, x1 = -1, y1 = -1;
            for (int y = 0; y < rgba->h; ++y)
                for (int x = 0; x < rgba->w; ++x)
                    if (static_cast<const Uint8*>(rgba->pixels)[y * rgba->pitch + 4 * x + 3] > 16) {
                        x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
                    }
            // The last column and row are inclusive, hence the + 1. In a picture 100 wide with
            // opaque columns 10 to 89, x is 0.1 and the width is (89 + 1 - 10) / 100 = 0.8.
            if (x1 >= 0)
                rect = {double(x0) / rgba->w, double(y0) / rgba->h, double(x1 + 1 - x0) / rgba->w,
                        double(y1 + 1 - y0) / rgba->h};
            SDL_FreeSurface(rgba);
        }
        SDL_FreeSurface(loaded);
    }
    return known[path] = rect;
}

// The content box around what a picture really draws, turned or not.
engine::Rect drawnBox(const engine::ImageObject& image) {
    const engine::Rect local = image.localBounds();
    const engine::Rect part = opaqueFraction(image.path);
    // All four corners are converted, since in a turned picture any of them may be the outermost
    // one. The result is the upright box around the turned one, so it can be larger than the
    // picture's own box but never smaller than what is drawn.
    double x0 = 1e9, y0 = 1e9, x1 = -1e9, y1 = -1e9;
    for (double fx : {part.x, part.x + part.w})
        for (double fy : {part.y, part.y + part.h}) {
            const engine::Point p = image.localToContent(engine::Point{local.x + fx * local.w, local.y + fy * local.h});
            x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
        }
    return {x0, y0, x1 - x0, y1 - y0};
}

// The comparisons are strict, so boxes that only touch do not overlap: one from 0 to 10 and one
// from 10 to 20 fail the test 10 < 10.
bool overlap(const engine::Rect& a, const engine::Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// The drawn box of an unturned object in content units.
engine::Rect contentBox(const engine::DisplayObject& object) {
    // Two opposite corners are enough without rotation. Taking the minimum and the absolute
    // difference keeps the size positive when a mirrored object swaps its corners.
    const engine::Rect local = object.localBounds();
    const engine::Point a = object.localToContent(engine::Point{local.x, local.y});
    const engine::Point b = object.localToContent(engine::Point{local.x + local.w, local.y + local.h});
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

// A screen wider and taller than the content area, with all four insets, so
// that every edge of the frame differs from the content area's:
// left -40, right 1170, top -110, bottom 2080, width 1150.
testing::TestAppOptions oddScreen() {
    testing::TestAppOptions options;
    options.screenWidth = 1200;
    options.screenHeight = 2340;
    options.insets = {100, 20, 60, 30};
    return options;
}

TEST(mainSceneLayout, EveryObjectSitsWhereTheFrameSays) {
    HomeHarness h(oddScreen(), R"({"INDEX": 3, "MUSICA": false})");  // angels standing still
    h.boot();
    const ScreenFrame& f = h.state().scr_crtl;
    // The frame is pinned to plain numbers first, because the tables below are written in terms of
    // its edges. Without this, a wrong frame could move the objects and the expected places
    // together and go unnoticed.
    ASSERT_DOUBLE_EQ(f.left, -40);
    ASSERT_DOUBLE_EQ(f.right, 1170);
    ASSERT_DOUBLE_EQ(f.top, -110);
    ASSERT_DOUBLE_EQ(f.bottom, 2080);
    ASSERT_DOUBLE_EQ(f.width, 1150);

    enum Point { topLeft, topRight, rightMiddle, leftMiddle, centre, topCentre };
    // Each row names the point of the box that is compared, so the check does not depend on how
    // the object is anchored. For the badge, the top right corner must be at 1170 - 10 = 1160
    // across and -110 + 350 = 240 down.
    const struct {
        const char* id;
        Point point;
        double x, y;
    } cases[] = {
        {"badge", topRight, f.right - 10, f.top + 350},
        {"toolsTop", topRight, f.right, f.top},
        {"titleBase", topRight, f.right, f.top + 80},
        {"background", leftMiddle, f.left, 960},
        {"terco", topCentre, 548, f.top + 220},
        {"close", topRight, f.right, f.top + 245},
        {"closeCaption", topRight, f.right - 200, f.top + 260},
        {"tercos", topLeft, f.left + 30, f.top + 15},
        {"title", topRight, f.right - 35, f.top + 100},
        {"setting", topRight, f.right, 748},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        const engine::DisplayObject* object = h.find(c.id);
        ASSERT_NE(object, nullptr);
        const engine::Rect box = contentBox(*object);
        double x = 0, y = 0;
        switch (c.point) {
            case topLeft: x = box.x, y = box.y; break;
            case topRight: x = box.x + box.w, y = box.y; break;
            case rightMiddle: x = box.x + box.w, y = box.y + box.h / 2; break;
            case leftMiddle: x = box.x, y = box.y + box.h / 2; break;
            case centre: x = box.x + box.w / 2, y = box.y + box.h / 2; break;
            case topCentre: x = box.x + box.w / 2, y = box.y; break;
        }
        // A small tolerance, because these values have been through the coordinate conversion; the
        // origins further down are read directly and compared with EXPECT_DOUBLE_EQ.
        EXPECT_NEAR(x, c.x, 1e-6);
        EXPECT_NEAR(y, c.y, 1e-6);
    }
    // The top bar is stretched over the safe area's width.
    EXPECT_NEAR(contentBox(*h.find("toolsTop")).w, f.width, 1e-6);

    // These are compared by their own x and y instead of by a box, so the extent of their contents
    // does not matter. On this screen toolsLanguage stands at 1170 - 115 = 1055.
    const struct {
        const char* id;
        double x, y;
    } origins[] = {
        {"anjoViolino", 160, 260},
        {"anjoHarpa", 900, f.top + 990},
        {"novo", 540, f.top + 360},
        {"continue", 540, f.top + 600},
        {"toolsLanguage", f.right - 115, 1050},
        {"toolsMisterios", f.right - 115, 1160},
    };
    for (const auto& c : origins) {
        SCOPED_TRACE(c.id);
        const engine::DisplayObject* object = h.find(c.id);
        ASSERT_NE(object, nullptr);
        EXPECT_DOUBLE_EQ(object->x, c.x);
        EXPECT_DOUBLE_EQ(object->y, c.y);
    }
    // The liturgy panel stands under the chaplet picture, above the status
    // line (HomeLooseEnds checks it on the common screen shapes).
    const engine::DisplayObject* liturgy = h.find("liturgia");
    ASSERT_NE(liturgy, nullptr);
    const engine::Rect panel = contentBox(*liturgy), picture = contentBox(*h.find("terco"));
    EXPECT_GE(panel.y, picture.y + picture.h);
    // With the bottom at 2080, the panel may reach down to 1850 at most.
    EXPECT_LE(panel.y + panel.h, f.bottom - 190 - 40);
}

TEST(mainSceneLayout, ObjectsAreDrawnInTheLayoutsOrder) {
    HomeHarness h({}, R"({"INDEX": 3, "TIPO_ROSARIO": 4})");
    h.boot();
    // The angels above the kind background, whose rays would tint them.
    const char* order[] = {"badge",   "toolsTop",    "titleBase",     "background",     "anjoViolino",
                           "anjoHarpa", "postit",    "terco",         "donation",       "liturgia",
                           "close",   "closeCaption", "tercos",       "novo",           "continue",
                           "titleHolder", "toolsLanguage", "toolsMisterios", "setting", "helpOverlay"};
    std::size_t previous = 0;
    // Only the relative order matters, so other objects may stand in between without breaking the
    // test.
    for (std::size_t k = 0; k < std::size(order); ++k) {
        SCOPED_TRACE(order[k]);
        const engine::DisplayObject* object = h.find(order[k]);
        ASSERT_NE(object, nullptr);
        // Indexes can be compared only among children of one parent, so every object must hang
        // directly from the scene's view.
        ASSERT_EQ(object->parent(), &h.view());
        const std::size_t at = h.view().indexOf(object);
        // The first object has nothing before it and may itself be at index 0, which would not be
        // greater than the starting value of previous.
        if (k > 0) {
            EXPECT_GT(at, previous);
        }
        previous = at;
    }
}

TEST(mainSceneLayout, ThePostItShowsOnlyInFullRosaryMode) {
    for (int mode : {1, 4}) {
        SCOPED_TRACE(mode);
        HomeHarness h({}, std::string(R"({"VERSION": 135, "TIPO_ROSARIO": )") + std::to_string(mode) + "}");
        h.boot();
        const auto* postIt = dynamic_cast<const engine::Group*>(h.find("postit"));
        ASSERT_NE(postIt, nullptr);
        EXPECT_EQ(shown(postIt), mode == 4);
        // The paper is child 0 and the note child 1, so the writing is drawn over the paper.
        const auto* paper = postIt->child(0);
        EXPECT_DOUBLE_EQ(paper->alpha, 0.4);
        EXPECT_NEAR(contentBox(*paper).x, 0, 1e-6);
        // Lower than the violin angel's face ever sinks (HomeLooseEnds).
        const double middle = contentBox(*paper).y + contentBox(*paper).h / 2;
        const auto* note = static_cast<const engine::TextObject*>(postIt->child(1));
        EXPECT_EQ(note->text(), "Rosário completo ativo");
        EXPECT_DOUBLE_EQ(note->size(), 40);
        EXPECT_DOUBLE_EQ(note->wrapWidth(), 200);
        EXPECT_DOUBLE_EQ(note->rotation, 11);
        // Turned about the middle of its left edge, 60 in from the paper's.
        const engine::Point pivot = note->localToContent(engine::Point{0, 0});
        EXPECT_NEAR(pivot.x, 60, 1e-6);
        EXPECT_NEAR(pivot.y, middle, 1e-6);
    }
}

TEST(mainSceneLayout, TheLiturgyPanelShowsOnlyInPortuguese) {
    const struct {
        const char* locale;
        bool shown;
    } cases[] = {{"pt_BR", true}, {"es_ES", false}, {"en_GB", false}, {"it_IT", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.locale);
        testing::TestAppOptions options;
        // Nothing is saved, so the locale alone decides the language.
        options.locale = c.locale;
        HomeHarness h(options);
        h.boot();
        EXPECT_EQ(shown(h.find("liturgia")), c.shown);
    }
}

TEST(mainSceneLayout, TheHarpAngelFloatsClearOfTheBadgeAndTheCloseButton) {
    const struct {
        double w, h;
    } screens[] = {{1080, 1920}, {1080, 2340}, {1440, 1920}, {1536, 2048}};
    // The common 9:16 shape, a taller one, and two sizes of 3:4. The badge is placed from the
    // frame's top right corner, so its distance from the angel can differ with the shape.
    for (const auto& screen : screens) {
        SCOPED_TRACE(std::to_string(int(screen.w)) + "x" + std::to_string(int(screen.h)));
        testing::TestAppOptions options;
        options.screenWidth = screen.w;
        options.screenHeight = screen.h;
        // MUSICA has to be on, since with it off the angels stand still and the loop would check
        // one position over and over.
        HomeHarness h(options, R"({"VERSION": 135, "MUSICA": true})");
        h.boot();
        const auto* harp = dynamic_cast<const engine::Group*>(h.find("anjoHarpa"));
        const auto* badge = dynamic_cast<const engine::ImageObject*>(h.find("badge"));
        const engine::DisplayObject* close = h.find("close");
        ASSERT_TRUE(harp && badge && close);
        ASSERT_EQ(harp->numChildren(), 3u);
        // The badge is measured by what it draws, the close button by its full box, which is the
        // stricter of the two.
        const engine::Rect badgeBox = drawnBox(*badge), closeBox = contentBox(*close);
        // Content y grows downwards, so the highest point reached is the smallest y.
        double highest = 1e9;
        // A whole float, up and down, is 4 pi / 0.0005 ms: 25.1 s.
        for (int frame = 0; frame < 60 * 26; ++frame) {
            for (std::size_t part = 0; part < harp->numChildren(); ++part) {
                const auto* picture = static_cast<const engine::ImageObject*>(harp->child(part));
                const engine::Rect box = drawnBox(*picture);
                highest = std::min(highest, box.y);
                // An ASSERT stops at the first collision; otherwise one overlap would be reported
                // again for hundreds of frames.
                ASSERT_FALSE(overlap(box, badgeBox)) << picture->path << " over the badge at frame " << frame;
                ASSERT_FALSE(overlap(box, closeBox)) << picture->path << " under the close button at frame " << frame;
            }
            // Stepping comes after the checks, so frame 0 is the pose right after boot. At 60
            // frames a second the 1560 frames last 26 s, a little more than one whole float.
            h.runtime().frame();
        }
        // It does rise to just below the badge.
        EXPECT_LT(highest, badgeBox.y + badgeBox.h + 40);
    }
}

TEST(mainSceneLayout, TheCloseCaptionFitsInsideItsButtonInEveryLanguage) {
    // Built in Portuguese, then switched through every language and back.
    HomeHarness h({}, R"({"VERSION": 135})");
    h.boot();
    const engine::Rect button = contentBox(*h.find("close"));
    // Taken before any switch, as the reference for the vertical centre in all four languages.
    const engine::Rect portuguese = contentBox(*h.find("closeCaption"));
    const struct {
        int language;
        const char* text;
        bool fullSize;
    } cases[] = {{2, "Cerrar", true}, {3, "Close", true}, {4, "Chiudi", true}, {1, "Fechar", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        h.home().onLang(c.language);
        const auto* caption = static_cast<const engine::TextObject*>(h.find("closeCaption"));
        ASSERT_EQ(caption->text(), c.text);
        // 35 is the caption's full size. The comparison is between two truth values, so the real
        // size is added to the message to make a failure readable.
        EXPECT_EQ(caption->size() == 35, c.fullSize) << caption->size();
        const engine::Rect box = contentBox(*caption);
        // With the right edge fixed, a longer word grows to the left, which is why the left edge
        // is the one to watch for the rounded end.
        EXPECT_NEAR(box.x + box.w, button.x + button.w - 200, 1e-6);  // its right edge stays put
        EXPECT_GE(box.x, button.x + 24) << "runs into the button's rounded end";
        EXPECT_GT(box.y, button.y);
        EXPECT_LT(box.y + box.h, button.y + button.h);
        EXPECT_NEAR(box.y + box.h / 2, portuguese.y + portuguese.h / 2, 0.5) << "no longer centred";
    }
}

}  // namespace
}  // namespace terco
