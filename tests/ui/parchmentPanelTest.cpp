/*
 * Tests a panel that fades in, unrolls, scrolls its content and rolls up again, with time moved by
 * hand through the runtime. show() builds the frame under a scene group, advance() carries it
 * through the fade and the unroll, and a tap on the bottom roller or close() starts the roll-up,
 * which takes the content away and then calls the finish handler. Panels built from the fixture's
 * options() share its counters. Tests that set a scroll position run a frame before they read the
 * paper and roller images.
 */
#include <array>

#include "support/componentHarness.hpp"
#include "engine/widget/button.hpp"
#include "ui/parchmentPanel.hpp"

namespace terco {
namespace {

constexpr double B = 1700, Bw = 1040, T = 140, R = 80;
// The bottom roller's y inside the panel: rolled up at -850 + 140 = -710, unrolled at 850 - 70 +
// 30 = 810.
constexpr double closedY = -B / 2 + T, openY = B / 2 - T / 2 + 30;

class ParchmentPanelTest : public ComponentTest {
protected:
    int finished = 0;
    int contentBuilds = 0;
    double contentWidth = 0;
    // Declared after the counters, so it is destroyed before them: its callbacks write to those
    // fields through this.
    parchmentPanel panel{runtime, options()};

    // Both callbacks capture the fixture, so a second panel made from these options adds to the
    // same finished and contentBuilds. A test that needs its own finish handler replaces onFinish
    // in the returned copy.
    parchmentPanelOptions options(double closedOffset = 0) {
        parchmentPanelOptions o;
        o.closedOffset = closedOffset;
        o.onFinish = [this] { ++finished; };
        o.content = [this](engine::ScrollView& view, double width) {
            contentWidth = width;
            ++contentBuilds;
            // A tall content, so the view can scroll far.
            engine::RectShape* tall = runtime.display().newRect(view.content(), width / 2, 4000, width, 8000);
            tall->alpha = 0;
        };
        return o;
    }
    // Needs a panel that is not on screen yet, as show() returns null for one that is and the
    // result is used unchecked. The unroll has ended by 1550 ms, so 1600 leaves it open and at
    // rest.
    engine::Group& open() {
        engine::Group* root = panel.show(sceneGroup());
        root->x = 540;
        root->y = 960;
        runtime.advance(1600);
        return *root;
    }
    void tapBottomRoller() { tapAt(centreOf(*panel.bottomRoller())); }
};

TEST_F(ParchmentPanelTest, ShowBuildsTheRolledUpFrameAndFadesIn) {
    engine::Group* root = panel.show(sceneGroup());
    ASSERT_NE(root, nullptr);
    EXPECT_TRUE(panel.isOpen());
    EXPECT_DOUBLE_EQ(root->alpha, 0);
    EXPECT_DOUBLE_EQ(contentWidth, Bw);
    EXPECT_DOUBLE_EQ(panel.bottomRoller()->y, closedY);
    // The mask starts at -1700 + 200 = -1500 and reaches 0 when the panel is unrolled.
    EXPECT_DOUBLE_EQ(panel.paperGroup()->maskY, -B + 200);
    EXPECT_DOUBLE_EQ(panel.paperTile(0)->y, 0);
    EXPECT_DOUBLE_EQ(panel.paperTile(1)->y, B);
    // The second roller image is missing while the panel is rolled up; the scrolling test finds it
    // once the panel is open.
    EXPECT_EQ(panel.rollerImage(1), nullptr);
    EXPECT_DOUBLE_EQ(panel.scrollView()->width(), Bw);
    EXPECT_DOUBLE_EQ(panel.scrollView()->height(), B - T);
    // The dim layer first, then the paper, the top roller, the roller
    // texture, the overlay and the bottom roller.
    ASSERT_EQ(root->numChildren(), 6u);
    EXPECT_EQ(root->child(0)->kind(), engine::Kind::rect);
    EXPECT_DOUBLE_EQ(root->child(0)->alpha, 0.7);
    EXPECT_EQ(root->child(1), panel.paperGroup());
    EXPECT_DOUBLE_EQ(root->child(2)->y, -B / 2 + T / 2 - 30);
    EXPECT_DOUBLE_EQ(root->child(3)->y, -B / 2 + T / 2 - 60);
    EXPECT_EQ(root->child(4), panel.overlay());
    EXPECT_EQ(root->child(5), panel.bottomRoller());

    runtime.advance(500);
    EXPECT_NEAR(root->alpha, 1, 1e-9);
    EXPECT_NEAR(panel.bottomRoller()->y, closedY, 1e-9);  // the unroll waits for the fade
    // Brings the total to 1550 ms, by which the roller has gone the whole way from -710 to 810.
    runtime.advance(1050);
    EXPECT_DOUBLE_EQ(panel.bottomRoller()->y, openY);
    EXPECT_DOUBLE_EQ(panel.paperGroup()->maskY, 0);
    EXPECT_TRUE(panel.opened());
}

TEST_F(ParchmentPanelTest, TheBottomRollerIsInertUntilItHasUnrolled) {
    engine::Group* root = panel.show(sceneGroup());
    root->x = 540;
    root->y = 960;
    for (double at : {100.0, 700.0, 1300.0}) {
        // The moments are counted on the runtime's clock while advance() takes a duration, so the
        // time already gone is subtracted. They fall in the fade (100) and in the unroll (700 and
        // 1300).
        runtime.advance(at - runtime.now());
        tapBottomRoller();
        EXPECT_FALSE(panel.closing()) << at;
    }
    runtime.advance(400);
    ASSERT_TRUE(panel.opened());
    tapBottomRoller();
    EXPECT_TRUE(panel.closing());
}

// close() is the bottom roller's touch for callers such as a key handler.
TEST_F(ParchmentPanelTest, CloseWorksOnlyOnceThePanelIsOpen) {
    EXPECT_FALSE(panel.close()) << "never shown";
    panel.show(sceneGroup());
    runtime.advance(1000);
    EXPECT_FALSE(panel.close()) << "still unrolling";
    EXPECT_FALSE(panel.closing());
    // 1600 ms in all, so the same call that was refused at 1000 ms is now accepted.
    runtime.advance(600);
    ASSERT_TRUE(panel.opened());
    EXPECT_TRUE(panel.close());
    EXPECT_TRUE(panel.closing());
    EXPECT_FALSE(panel.close()) << "already closing";
    runtime.advance(1100);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(panel.isOpen());
    EXPECT_FALSE(panel.close());
}

TEST_F(ParchmentPanelTest, ClosingRollsUpRemovesThePanelAndFinishesOnce) {
    engine::Group& root = open();
    // A Ref does not keep its group alive: it turns false once the group is gone, which a plain
    // pointer could not tell.
    engine::Ref<engine::Group> alive(&root);
    tapBottomRoller();
    ASSERT_TRUE(panel.closing());
    tapBottomRoller();  // a second touch while closing
    runtime.advance(500);
    EXPECT_TRUE(alive);
    EXPECT_EQ(finished, 0);
    EXPECT_TRUE(panel.isOpen());
    runtime.advance(600);
    EXPECT_FALSE(alive);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(panel.isOpen());
    EXPECT_EQ(runtime.transitions().runningCount(), 0u);
    // Waits well past the end, so that a second finish caused by the extra tap would show up here.
    runtime.advance(2000);
    EXPECT_EQ(finished, 1);
}

TEST_F(ParchmentPanelTest, TheRollUpEndsOnTheTopStrip) {
    open();
    tapBottomRoller();
    engine::Group* paper = panel.paperGroup();
    // The three move together, from the open state to the strip.
    const auto progress = [&] {
        // Each value is scaled to run from 0 (open) to 1 (strip), so that different units can be
        // compared. Halfway, maskY is -375 of -750, the mask scale about 0.56 on its way from 1 to
        // 200/1700, and the roller at 50 between 810 and -710: all give 0.5.
        return std::array<double, 3>{paper->maskY / (-B / 2 + 100), (paper->maskScaleY - 1) / (200 / B - 1),
                                     (panel.bottomRoller()->y - openY) / (closedY - openY)};
    };
    for (double step : {300.0, 300.0, 330.0}) {  // the last just before the end, when the panel goes
        runtime.advance(step);
        // progress() reads the roller and the paper through plain pointers, so the panel must
        // still exist: 930 ms have passed at the last step, and it is gone by 1100.
        ASSERT_NE(panel.bottomRoller(), nullptr);
        const auto p = progress();
        EXPECT_NEAR(p[1], p[0], 1e-9);
        EXPECT_NEAR(p[2], p[0], 1e-9);
    }
    EXPECT_GT(progress()[0], 0.97);
}

// Two quick touches on whatever opens a panel must not stack two of them.
TEST_F(ParchmentPanelTest, OnlyOnePanelAtATime) {
    open();
    EXPECT_EQ(panel.show(sceneGroup()), nullptr);
    tapBottomRoller();
    runtime.advance(300);
    EXPECT_EQ(panel.show(sceneGroup()), nullptr);  // still closing
    runtime.advance(800);
    ASSERT_FALSE(panel.isOpen());
    engine::Group* again = panel.show(sceneGroup());
    ASSERT_NE(again, nullptr);
    // The refused calls leave a line in the log as well as returning null.
    EXPECT_TRUE(runtime.log().contains("refused"));
    EXPECT_EQ(finished, 1);
    // Shown anew from scratch: rolled up, and no second roller yet.
    EXPECT_DOUBLE_EQ(panel.bottomRoller()->y, closedY);
    EXPECT_EQ(panel.rollerImage(1), nullptr);
    EXPECT_FALSE(panel.opened());
}

TEST_F(ParchmentPanelTest, RebuiltContentStartsAtTheTopAndTheDecorFollowsIt) {
    open();
    engine::ScrollView* first = panel.scrollView();
    // Scrolls the old view away from the top first, or a position carried over to the new view
    // would go unnoticed.
    first->setContentPosition(-900);
    runtime.frame();
    engine::Ref<engine::ScrollView> old(first);
    panel.rebuildContent();
    runtime.frame();
    EXPECT_FALSE(old) << "the old content view is gone";
    engine::ScrollView* fresh = panel.scrollView();
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(contentBuilds, 2);
    EXPECT_DOUBLE_EQ(fresh->contentPosition(), 0);
    EXPECT_EQ(fresh->parent(), panel.paperGroup());
    fresh->setContentPosition(-250);
    runtime.frame();
    // remainder() gives the distance to the nearest multiple of B, so a tile at -250 and one that
    // leapt to 1450 both give 0.
    EXPECT_NEAR(std::remainder(panel.paperTile(0)->y + 250, B), 0, 1e-6);
}

TEST_F(ParchmentPanelTest, TheContentViewGoesBeforeTheFinishHandlerRuns) {
    // The view reference and the flag are declared before the panel because its finish handler
    // captures them by reference and must not outlive them.
    engine::Ref<engine::ScrollView> view;
    bool viewGoneAtFinish = false;
    parchmentPanelOptions o = options();
    o.onFinish = [&] { viewGoneAtFinish = !view; };
    parchmentPanel closing(runtime, o);
    engine::Group* root = closing.show(sceneGroup());
    root->x = 540;
    root->y = 960;
    view = closing.scrollView();
    runtime.advance(1600);
    tapAt(centreOf(*closing.bottomRoller()));
    runtime.advance(1100);
    EXPECT_TRUE(viewGoneAtFinish);
    panel.rebuildContent();  // never shown: nothing happens
    EXPECT_EQ(panel.scrollView(), nullptr);
}

TEST_F(ParchmentPanelTest, TheChooserClosesFiftyLower) {
    parchmentPanel chooser(runtime, options(50));
    chooser.show(sceneGroup());
    // Only the rolled-up position moves, to -710 + 50 = -660; the unrolled one stays at 810.
    EXPECT_DOUBLE_EQ(chooser.bottomRoller()->y, closedY + 50);
    runtime.advance(1600);
    EXPECT_DOUBLE_EQ(chooser.bottomRoller()->y, openY);
}

// The paper must cover the window whatever the scroll, and move with the
// text; the roller texture must cover its window and move against it.
TEST_F(ParchmentPanelTest, PaperAndRollerLeapfrogWhereverTheTextIs) {
    open();
    engine::ScrollView& view = *panel.scrollView();
    // Goes down by less and by more than one tile at a time, comes back up, and ends past the top
    // at 120, so the tiles have to leap in both directions.
    const double positions[] = {-10, -300, -0.6 * B, -1.2 * B, -2.5 * B, -5.3 * B, -3 * B, -0.4 * B, 0, 120};
    for (double y : positions) {
        SCOPED_TRACE(y);
        view.setContentPosition(y);
        runtime.frame();
        // Read back from the view, so the checks follow the position it really holds and not the
        // one asked for.
        const double offset = view.contentPosition();
        engine::ImageObject* a = panel.paperTile(0);
        engine::ImageObject* b = panel.paperTile(1);
        ASSERT_NE(panel.rollerImage(1), nullptr);
        for (double p : {-B / 2, -B / 4, 0.0, B / 4, B / 2}) {
            // A tile reaches B / 2 = 850 to each side of its centre, so a point is covered when
            // either centre is that near.
            const bool covered = std::abs(a->y - p) <= B / 2 || std::abs(b->y - p) <= B / 2;
            EXPECT_TRUE(covered) << "paper gap at " << p;
        }
        EXPECT_NEAR(std::remainder(a->y - offset, B), 0, 1e-6);
        // The tiles must lie an odd number of tile heights apart: 1700 or -1700 passes, while 0 or
        // 3400 would put both on the same places of the pattern and gives 0. The sign depends on
        // which one leapt last, hence abs().
        EXPECT_NEAR(std::abs(std::remainder(b->y - a->y, 2 * B)), B, 1e-6);
        engine::ImageObject* r1 = panel.rollerImage(0);
        engine::ImageObject* r2 = panel.rollerImage(1);
        for (double p : {-30.0, -15.0, 0.0, 15.0, 30.0}) {
            const bool covered = std::abs(r1->y - p) <= R / 2 || std::abs(r2->y - p) <= R / 2;
            EXPECT_TRUE(covered) << "roller gap at " << p;
        }
        // The plus sign makes the roller run against the text: at an offset of -300 the image may
        // stand at 60 or at -20, both a multiple of 80 away from 300.
        EXPECT_NEAR(std::remainder(r1->y + offset, R), 0, 1e-6);
        EXPECT_NEAR(std::abs(std::remainder(r2->y - r1->y, 2 * R)), R, 1e-6);
    }
    // A small scroll turns the roller the other way.
    view.setContentPosition(-100);
    runtime.frame();
    const double rollerBefore = panel.rollerImage(0)->y;
    view.setContentPosition(-110);
    runtime.frame();
    // A plain difference, without remainder(), so it also asks that image 0 does not leap between
    // these two positions.
    EXPECT_NEAR(panel.rollerImage(0)->y - rollerBefore, 10, 1e-6);
}

TEST_F(ParchmentPanelTest, ScrollingByTouchMovesThePaperWithTheText) {
    open();
    const double before = panel.paperTile(0)->y;
    runtime.touch(engine::TouchPhase::began, 540, 1200);
    for (int i = 1; i <= 10; ++i) {
        runtime.touch(engine::TouchPhase::moved, 540, 1200 - 60 * i);
        runtime.frame();
    }
    runtime.touch(engine::TouchPhase::ended, 540, 600);
    runtime.frame();
    const double moved = panel.scrollView()->contentPosition();
    // The finger travels 10 * 60 = 600 units; the bound leaves 100 for any part of the drag that
    // does not scroll.
    EXPECT_LT(moved, -500);
    EXPECT_NEAR(std::remainder(panel.paperTile(0)->y - before - moved, B), 0, 1e-6);
    EXPECT_FALSE(panel.closing());
}

TEST_F(ParchmentPanelTest, TheSceneUnderneathTakesNoTouch) {
    int pressed = 0;
    engine::ButtonOptions options;
    options.defaultFile = "assets/fixPoint.png";
    // The expression counts the release and returns true in one step.
    options.onRelease = [&pressed](engine::TouchEvent&) { return ++pressed > 0; };
    auto* button = sceneGroup().add<engine::Button>(runtime.display(), options);
    button->x = 540;
    button->y = 60;  // outside the paper, under the dim layer
    tapAt({540, 60});
    // Shows that the button does answer without a panel; otherwise the unchanged count below would
    // prove nothing.
    ASSERT_EQ(pressed, 1);
    open();
    tapAt({540, 60});
    EXPECT_EQ(pressed, 1);
}

TEST_F(ParchmentPanelTest, RemovingThePanelWithItsSceneEndsItsWork) {
    // Removal during the fade, during the unroll, when open, and at 2200 just after a tap has
    // started the roll-up.
    for (double removeAt : {200.0, 900.0, 1700.0, 2200.0}) {
        SCOPED_TRACE(removeAt);
        // Taken before the panel exists, so an equal count at the end means that it left no frame
        // listener behind.
        const std::size_t frameListeners = runtime.frames().count();
        parchmentPanel doomed(runtime, options());
        engine::Group* scene = runtime.display().newGroup(stageRoot());
        engine::Group* root = doomed.show(*scene);
        root->x = 540;
        root->y = 960;
        runtime.advance(removeAt);
        if (removeAt > 2000) tapAt(centreOf(*doomed.bottomRoller()));  // mid roll-up
        scene->removeSelf();
        runtime.advance(1500);
        EXPECT_FALSE(doomed.isOpen());
        EXPECT_EQ(runtime.transitions().runningCount(), 0u);
        EXPECT_EQ(runtime.frames().count(), frameListeners);
        // Losing the scene is not a finish: the handler must stay silent even when the roll-up had
        // already begun.
        EXPECT_EQ(finished, 0);
    }
}

// The finish handler usually belongs to the object's owner: once the object
// is gone, nothing of its panel may run.
TEST_F(ParchmentPanelTest, DestroyingTheObjectRemovesItsPanel) {
    for (double destroyAt : {200.0, 1600.0, 2100.0}) {
        SCOPED_TRACE(destroyAt);
        const std::size_t frameListeners = runtime.frames().count();
        auto owner = std::make_unique<parchmentPanel>(runtime, options());
        engine::Group* root = owner->show(sceneGroup());
        root->x = 540;
        root->y = 960;
        engine::Ref<engine::Group> alive(root);
        runtime.advance(destroyAt);
        if (destroyAt > 2000) tapAt(centreOf(*owner->bottomRoller()));  // mid roll-up
        // The scene group stays, so the panel's group can only go through the object's own
        // destructor.
        owner.reset();
        runtime.advance(1500);
        EXPECT_FALSE(alive);
        EXPECT_EQ(finished, 0);
        EXPECT_EQ(runtime.transitions().runningCount(), 0u);
        EXPECT_EQ(runtime.frames().count(), frameListeners);
    }
}

}  // namespace
}  // namespace terco
