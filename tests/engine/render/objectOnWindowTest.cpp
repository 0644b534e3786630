// A host that knows only the window finds a display object by its id where
// it is drawn: through its groups' moves, scales and turns, and the
// letterbox's bars; hidden or clear objects say they are not drawn.
#include "engine/runtime/objectOnWindow.hpp"

#include <gtest/gtest.h>

#include "engine/display/shapes.hpp"
#include "engine/display/stage.hpp"
#include "engine/render/letterbox.hpp"

namespace engine {
namespace {

TEST(ObjectOnWindow, BoxIsWhereTheObjectIsDrawn) {
    Stage stage;
    Group* panel = stage.root().add<Group>();
    panel->x = 540;
    panel->y = 960;
    RectShape* button = panel->add<RectShape>(200, 100);
    button->id = "button";
    button->x = -100;
    const struct {
        const char* name;
        double panelScale, panelTurn;
        Viewport view;
        WindowBox want;
    } cases[] = {
        // 1080 x 1920 units at half size: the button's box, 340..540 x 910..1010 units.
        {"no bars", 1, 0, {1080, 1920, 0.5}, {340.0 / 1080, 910.0 / 1920, 200.0 / 1080, 100.0 / 1920, true}},
        // The same screen in a window twice as wide: bars of 270 px either side.
        {"bars", 1, 0, letterbox({1080, 1920}, 1080, 960),
         {(270 + 170) / 1080.0, 455 / 960.0, 100 / 1080.0, 50 / 960.0, true}},
        // The group doubled about its origin (540, 960): units 140..540 x 860..1060.
        {"scaled group", 2, 0, {1080, 1920, 0.5}, {140.0 / 1080, 860.0 / 1920, 400.0 / 1080, 200.0 / 1920, true}},
        // Turned a quarter clockwise: the box is 100 wide and 200 tall, 490..590 x 760..960.
        {"turned group", 1, 90, {1080, 1920, 0.5}, {490.0 / 1080, 760.0 / 1920, 100.0 / 1080, 200.0 / 1920, true}},
        // A taller screen's content sits 210 units lower (its extra height split above and below).
        {"taller screen", 1, 0, {1080, 2340, 0.5}, {340.0 / 1080, 1120.0 / 2340, 200.0 / 1080, 100.0 / 2340, true}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        panel->xScale = panel->yScale = c.panelScale;
        panel->rotation = c.panelTurn;
        const std::optional<WindowBox> box = windowBoxOf(stage.root(), c.view, "button");
        ASSERT_TRUE(box);
        EXPECT_NEAR(box->x, c.want.x, 1e-9);
        EXPECT_NEAR(box->y, c.want.y, 1e-9);
        EXPECT_NEAR(box->w, c.want.w, 1e-9);
        EXPECT_NEAR(box->h, c.want.h, 1e-9);
        EXPECT_TRUE(box->shown);
    }
}

TEST(ObjectOnWindow, SaysWhetherTheObjectIsDrawnAndPrefersTheOneThatIs) {
    Stage stage;
    const Viewport view{1080, 1920, 0.5};
    Group* leaving = stage.root().add<Group>();
    RectShape* old = leaving->add<RectShape>(10, 10);
    old->id = "start";
    old->x = 100;
    Group* coming = stage.root().add<Group>();
    RectShape* fresh = coming->add<RectShape>(10, 10);
    fresh->id = "start";
    fresh->x = 900;

    EXPECT_FALSE(windowBoxOf(stage.root(), view, "nothing"));
    // Both drawn: the first in drawing order.
    EXPECT_NEAR(windowBoxOf(stage.root(), view, "start")->x, 95.0 / 1080, 1e-9);
    // The first one's group hidden, or the first one clear: the drawn one.
    leaving->isVisible = false;
    EXPECT_NEAR(windowBoxOf(stage.root(), view, "start")->x, 895.0 / 1080, 1e-9);
    leaving->isVisible = true;
    leaving->alpha = 0;
    EXPECT_NEAR(windowBoxOf(stage.root(), view, "start")->x, 895.0 / 1080, 1e-9);
    // Neither drawn: found, but said not to be drawn.
    coming->isVisible = false;
    const std::optional<WindowBox> hidden = windowBoxOf(stage.root(), view, "start");
    ASSERT_TRUE(hidden);
    EXPECT_FALSE(hidden->shown);
    // Gone from the tree: not found.
    fresh->removeSelf();
    old->removeSelf();
    EXPECT_FALSE(windowBoxOf(stage.root(), view, "start"));
}

}  // namespace
}  // namespace engine
