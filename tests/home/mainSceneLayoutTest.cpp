/*
 * Boots the home screen in a harness and compares where its objects end up with fixed layout
 * numbers. Objects placed by an edge or corner are checked through their drawn box, which takes in
 * size and anchor; objects placed by their origin are checked through their own x and y. The
 * remaining tests compare drawing order by position in the view, and tie the visibility of the
 * post-it and the liturgy panel to the rosary mode and the locale. Each test boots its own harness
 * with the settings it needs.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "homeHarness.hpp"

namespace terco {
namespace {

using testing::HomeHarness;
using testing::shown;

// The drawn box of an unturned object in content units.
engine::Rect contentBox(const engine::DisplayObject& object) {
    // Two opposite corners are enough only while the object is unturned. With a rotation they
    // would no longer span the drawn box. The minimum and the absolute difference keep the result
    // right when a negative scale swaps the corners.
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
    // The frame is pinned to plain numbers first, because the expected positions below are
    // computed from it and a wrong frame would shift both sides alike. Width is a value of its
    // own: right minus left is 1210 here, not 1150.
    ASSERT_DOUBLE_EQ(f.left, -40);
    ASSERT_DOUBLE_EQ(f.right, 1170);
    ASSERT_DOUBLE_EQ(f.top, -110);
    ASSERT_DOUBLE_EQ(f.bottom, 2080);
    ASSERT_DOUBLE_EQ(f.width, 1150);

    // Names the point of the drawn box that a case compares, so that each expectation can be
    // written with the edge or corner the object is placed by.
    enum Point { topLeft, topRight, rightMiddle, leftMiddle, centre, topCentre };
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
        // Picks the compared point from the box. For closeCaption that is the top-right corner,
        // expected at 1170 - 200 = 970 and -110 + 260 = 150.
        switch (c.point) {
            case topLeft: x = box.x, y = box.y; break;
            case topRight: x = box.x + box.w, y = box.y; break;
            case rightMiddle: x = box.x + box.w, y = box.y + box.h / 2; break;
            case leftMiddle: x = box.x, y = box.y + box.h / 2; break;
            case centre: x = box.x + box.w / 2, y = box.y + box.h / 2; break;
            case topCentre: x = box.x + box.w / 2, y = box.y; break;
        }
        EXPECT_NEAR(x, c.x, 1e-6);
        EXPECT_NEAR(y, c.y, 1e-6);
    }
    // The top bar is stretched over the safe area's width.
    EXPECT_NEAR(contentBox(*h.find("toolsTop")).w, f.width, 1e-6);

    // These objects are compared by x and y as set on them, without their size, so the numbers can
    // be matched exactly. On this frame novo stands at y 250, continue at 490, and both tool
    // strips at x 1055.
    const struct {
        const char* id;
        double x, y;
    } origins[] = {
        {"anjoViolino", 160, 260},
        {"anjoHarpa", 900, 600},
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
    // The liturgy panel's origin stands 140 units plus half its height above the bottom.
    const engine::DisplayObject* liturgy = h.find("liturgia");
    ASSERT_NE(liturgy, nullptr);
    EXPECT_DOUBLE_EQ(liturgy->x, 460);
    // The panel's own height enters the expected value, so its size may change without breaking
    // the test. A height of 300, for example, would put the origin at 2080 - 150 - 140 = 1790.
    EXPECT_NEAR(liturgy->y, f.bottom - liturgy->height() / 2 - 140, 1e-6);
}

TEST(mainSceneLayout, ObjectsAreDrawnInTheLayoutsOrder) {
    // An INDEX above 0 is needed for the continue button to exist, and the missing VERSION brings
    // up the help overlay. Without either one the lookups below would fail.
    HomeHarness h({}, R"({"INDEX": 3, "TIPO_ROSARIO": 4})");
    h.boot();
    const char* order[] = {"badge",   "anjoViolino", "anjoHarpa",     "toolsTop",       "titleBase",
                           "background", "postit",   "terco",         "donation",       "liturgia",
                           "close",   "closeCaption", "tercos",       "novo",           "continue",
                           "titleHolder", "toolsLanguage", "toolsMisterios", "setting", "helpOverlay"};
    std::size_t previous = 0;
    for (std::size_t k = 0; k < std::size(order); ++k) {
        SCOPED_TRACE(order[k]);
        const engine::DisplayObject* object = h.find(order[k]);
        ASSERT_NE(object, nullptr);
        // Indexes can be compared only between children of the same group, so each object must sit
        // directly in the view.
        ASSERT_EQ(object->parent(), &h.view());
        const std::size_t at = h.view().indexOf(object);
        // The first object has no predecessor and may itself have index 0, which would not be
        // greater than the initial value. Later ones need only a higher index, so other objects
        // may lie between them.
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
        // The group exists in both modes and only its visibility changes, so the geometry below is
        // checked in mode 1 too.
        EXPECT_EQ(shown(postIt), mode == 4);
        const auto* paper = postIt->child(0);
        EXPECT_DOUBLE_EQ(paper->alpha, 0.4);
        EXPECT_NEAR(contentBox(*paper).x, 0, 1e-6);
        EXPECT_NEAR(contentBox(*paper).y + contentBox(*paper).h / 2, 500, 1e-6);
        // The cast is unchecked and relies on the child order: paper first, text second.
        const auto* note = static_cast<const engine::TextObject*>(postIt->child(1));
        EXPECT_EQ(note->text(), "O Rosário está ativo");
        EXPECT_DOUBLE_EQ(note->size(), 40);
        EXPECT_DOUBLE_EQ(note->wrapWidth(), 200);
        EXPECT_DOUBLE_EQ(note->rotation, 11);
        // Turned about the middle of its left edge, which stays at (left + 60, 500).
        const engine::Point pivot = note->localToContent(engine::Point{0, 0});
        EXPECT_NEAR(pivot.x, 60, 1e-6);
        EXPECT_NEAR(pivot.y, 500, 1e-6);
    }
}

TEST(mainSceneLayout, TheLiturgyPanelShowsOnlyInPortuguese) {
    const struct {
        const char* locale;
        bool shown;
    } cases[] = {{"pt_BR", true}, {"es_ES", false}, {"en_GB", false}, {"it_IT", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.locale);
        // No settings are given, so the locale is the only thing that differs between the cases.
        testing::TestAppOptions options;
        options.locale = c.locale;
        HomeHarness h(options);
        h.boot();
        EXPECT_EQ(shown(h.find("liturgia")), c.shown);
    }
}

}  // namespace
}  // namespace terco
