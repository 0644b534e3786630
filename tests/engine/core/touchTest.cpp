/*
 * Sends hand-made touches through a Stage and compares the order in which boxes receive them.
 * Without a focus holder, a touch goes to the topmost visible hit and falls to the one below when
 * the listener returns false; with a holder, position no longer matters. The fixture's boxes write
 * to one shared log, which the tests clear between stages where needed. Removal takes two steps,
 * removeSelf and later collectGarbage, and the last tests look at the state between and after
 * them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/display/shapes.hpp"
#include "engine/display/stage.hpp"

namespace engine {
namespace {

TouchEvent touchAt(TouchPhase phase, double x, double y) {
    TouchEvent e;
    e.phase = phase;
    e.x = x;
    e.y = y;
    return e;
}

struct TouchFixture : ::testing::Test {
    Stage stage;
    std::vector<std::string> log;
    RectShape* addBox(Group& parent, const std::string& name, double x, double y, double w, double h,
                      bool handles = true) {
        auto* box = parent.add<RectShape>(w, h);
        box->x = x;
        box->y = y;
        box->id = name;
        box->addTouchListener([this, name, handles](TouchEvent& e) {
            static const char* phases[] = {"began", "moved", "ended", "cancelled"};
            // The phase is used as an index, so the names above must keep the order of the
            // TouchPhase values.
            log.push_back(name + ":" + phases[static_cast<int>(e.phase)]);
            return handles;
        });
        return box;
    }
};

TEST_F(TouchFixture, TheTopmostVisibleObjectGetsTheTouchAndUnhandledTouchesFallThrough) {
    addBox(stage.root(), "bottom", 100, 100, 100, 100);
    // Added later, so it lies above "bottom" and is asked first; returning false passes the touch
    // on.
    auto* top = addBox(stage.root(), "top", 100, 100, 50, 50, /*handles=*/false);
    stage.dispatchTouch(touchAt(TouchPhase::began, 100, 100));
    EXPECT_EQ(log, (std::vector<std::string>{"top:began", "bottom:began"}));
    log.clear();
    top->isVisible = false;
    stage.dispatchTouch(touchAt(TouchPhase::began, 100, 100));
    EXPECT_EQ(log, (std::vector<std::string>{"bottom:began"}));
}

TEST_F(TouchFixture, FocusSendsLaterPhasesToTheHolderEvenOutsideIt) {
    auto* button = addBox(stage.root(), "button", 100, 100, 50, 50);
    addBox(stage.root(), "other", 500, 500, 50, 50);
    stage.dispatchTouch(touchAt(TouchPhase::began, 100, 100));
    stage.setFocus(button);
    // The finger is now over "other", which must log nothing while the button holds the focus.
    stage.dispatchTouch(touchAt(TouchPhase::moved, 500, 500));
    stage.dispatchTouch(touchAt(TouchPhase::ended, 500, 500));
    EXPECT_EQ(log, (std::vector<std::string>{"button:began", "button:moved", "button:ended"}));
    // The ended phase gives the focus back without a call from the test.
    EXPECT_EQ(stage.focus(), nullptr);
}

TEST_F(TouchFixture, HandOverCancelsThePreviousHolder) {
    auto* child = addBox(stage.root(), "child", 100, 100, 50, 50);
    auto* scroller = addBox(stage.root(), "scroller", 500, 500, 10, 10);
    stage.dispatchTouch(touchAt(TouchPhase::began, 100, 100));
    stage.setFocus(child);
    // The child must hear of the cancellation before the scroller gets a touch. The scroller lies
    // far from the finger, so only the focus can bring it the move.
    stage.takeFocus(scroller, touchAt(TouchPhase::moved, 100, 150));
    stage.dispatchTouch(touchAt(TouchPhase::moved, 100, 180));
    EXPECT_EQ(log, (std::vector<std::string>{"child:began", "child:cancelled", "scroller:moved"}));
}

TEST_F(TouchFixture, MasksLimitHitsAlsoWhenTheMaskedGroupIsRotated) {
    auto* group = stage.root().add<Group>();
    group->x = 300;
    group->y = 300;
    Mask window;
    window.width = 100;
    window.height = 20;
    group->setMask(window);
    addBox(*group, "inside", 0, 0, 400, 400);
    stage.dispatchTouch(touchAt(TouchPhase::began, 340, 300));  // inside the window
    stage.dispatchTouch(touchAt(TouchPhase::began, 300, 340));  // outside it
    EXPECT_EQ(log, (std::vector<std::string>{"inside:began"}));
    log.clear();
    // A quarter turn swaps the two results: the point 40 below the centre now falls along the
    // window's 100-unit width, while the one 40 to the side is beyond its height of 20.
    group->rotation = 90;  // the window now stands upright
    stage.dispatchTouch(touchAt(TouchPhase::began, 340, 300));
    stage.dispatchTouch(touchAt(TouchPhase::began, 300, 340));
    EXPECT_EQ(log, (std::vector<std::string>{"inside:began"}));
}

TEST_F(TouchFixture, AHandlerMayRemoveItsOwnPanel) {
    auto* panel = stage.root().add<Group>();
    auto* box = panel->add<RectShape>(100, 100);
    box->addTouchListener([panel](TouchEvent&) {
        panel->removeSelf();
        return false;  // even unhandled, dispatch must stop touching it
    });
    addBox(stage.root(), "under", 0, 0, 1000, 1000);
    // Child 0 is the panel. It must come above "under", or the touch would meet that box first and
    // be handled there.
    stage.root().child(0)->toFront();
    stage.dispatchTouch(touchAt(TouchPhase::began, 0, 0));
    stage.collectGarbage();
    EXPECT_EQ(stage.root().numChildren(), 1u);
}

TEST_F(TouchFixture, RefsReportRemovalAndDrawingOrderFollowsToFront) {
    auto* a = addBox(stage.root(), "a", 0, 0, 10, 10);
    auto* b = addBox(stage.root(), "b", 0, 0, 10, 10);
    a->toFront();
    EXPECT_EQ(stage.root().child(1), a);
    Ref<DisplayObject> ref(b);
    EXPECT_TRUE(ref);
    b->removeSelf();
    // The reference turns empty at removeSelf already, not only when collectGarbage runs.
    EXPECT_FALSE(ref);
    stage.collectGarbage();
    EXPECT_FALSE(ref);
}

}  // namespace
}  // namespace engine
