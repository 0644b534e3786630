// Dragging the crucifix and the roses by touch, and the drag itself.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "chainHarness.hpp"

namespace terco {
namespace {

using engine::TouchPhase;

// Touches go in through the runtime, as a real finger's would, and take effect inside the call:
// tests read joints and timers right after it, with no frame between. No phase is remembered here,
// so a test may send two downs in a row. It holds a reference, so the harness must outlive it.
struct Finger {
    engine::Runtime& runtime;
    void down(engine::Point p) { runtime.touch(TouchPhase::began, p.x, p.y); }
    void move(engine::Point p) { runtime.touch(TouchPhase::moved, p.x, p.y); }
    void up(engine::Point p) { runtime.touch(TouchPhase::ended, p.x, p.y); }
};

TEST(CrucifixDrag, ANewTouchReplacesTheEarlierJoint) {
    testing::ChainHarness h(1);
    gameUI& ui = h.build();
    h.frames(30);
    // The chain may bring joints of its own, so the checks below compare with this count and not
    // with zero.
    const std::size_t joints = h.world->jointCount();
    Finger finger{*h.runtime};
    finger.down(ui.crucifix().body.position());
    const dragBody* drag = ui.dragOf(ui.crucifix());
    ASSERT_NE(drag, nullptr);
    // Kept as a handle of its own, so that the first joint can still be asked whether it is valid
    // once the drag has moved on to another.
    const engine::Joint first = drag->joint();
    EXPECT_TRUE(first.isValid());
    EXPECT_EQ(h.world->jointCount(), joints + 1);

    h.frames(5);
    finger.down(ui.crucifix().body.position());  // a second touch, the first never ended
    EXPECT_FALSE(first.isValid());
    EXPECT_TRUE(drag->joint().isValid());
    // One more than at the start, not two: the earlier joint went as the new one came.
    EXPECT_EQ(h.world->jointCount(), joints + 1);

    finger.up(ui.crucifix().body.position());
    EXPECT_FALSE(drag->joint().isValid());
    EXPECT_EQ(h.world->jointCount(), joints);
    EXPECT_EQ(ui.crucifix().body.type(), engine::BodyType::dynamicBody);  // never frozen
    // Half a second, well past the 150 ms after which a released rose is frozen, so a delayed
    // freeze would show here.
    h.frames(30);
    EXPECT_EQ(ui.crucifix().body.type(), engine::BodyType::dynamicBody);
}

TEST(CrucifixDrag, PullsTheCrucifixSidewaysAndNeverAboveTheTop) {
    testing::ChainHarness h(1);
    gameUI& ui = h.build();
    h.frames(60);
    const engine::Point start = ui.crucifix().body.position();
    Finger finger{*h.runtime};
    finger.down(start);
    // y grows downwards, so the highest place reached is the smallest y. By the last frame the
    // finger is 2400 above the start, beyond the top edge from anywhere on a screen 1920 high.
    double highest = start.y;
    for (int frame = 1; frame <= 60; ++frame) {
        finger.move({start.x + 5 * frame, start.y - 40 * frame});  // up and right, past the top
        h.frames(1);
        highest = std::min(highest, ui.crucifix().body.position().y);
    }
    EXPECT_GT(ui.crucifix().body.position().x, start.x + 50);
    EXPECT_LT(highest, start.y - 50);
    EXPECT_GT(highest, 0);
    finger.up({0, 0});
}

struct LimitCase {
    std::string name;
    // Empty means no limit at all, which differs from 0, where the target stops at the screen's
    // top edge.
    std::optional<double> limiteTop;
    double expectedY;
};

class DragLimits : public ::testing::TestWithParam<LimitCase> {};

// A light ball in a weightless world follows the finger to y = -400 unless
// the limit holds the target lower.
TEST_P(DragLimits, TheTargetStopsAtTheLimit) {
    // With no gravity the ball does not sag below its target, so where it comes to rest shows the
    // target itself.
    engine::PhysicsSettings weightless;
    weightless.gravity = 0;
    // Only the harness's constructor is used here; without build() there are no bounds, chain or
    // toys to stop the ball on its way up.
    testing::ChainHarness h(1, engine::Backend::null, weightless);
    engine::BodyDef def;
    def.x = 500;
    def.y = 900;
    def.fixtures = {engine::Fixture{engine::FixtureCircle{20}}};
    engine::ImageObject* view = h.runtime->display().newImage(*h.layer, "assets/botton_rose.png", 500, 900);
    engine::Body ball = h.world->attach(*view, def);
    dragBody drag(*h.runtime, *h.world, ball, *view);
    DragOptions options;
    options.limiteTop = GetParam().limiteTop;
    // The phase is left at its default for the first call, which takes hold of the ball; only then
    // is it set to moved.
    engine::TouchEvent event;
    event.x = 500;
    event.y = 900;
    drag(event, options);
    event.phase = TouchPhase::moved;
    event.y = -400;
    EXPECT_TRUE(drag(event, options));
    // Four seconds with no further event: the joint goes on pulling towards the last target over
    // the whole 1300 units.
    h.frames(240);
    EXPECT_NEAR(ball.position().y, GetParam().expectedY, 3);
    EXPECT_NEAR(ball.position().x, 500, 3);
}

INSTANTIATE_TEST_SUITE_P(Limits, DragLimits,
                         ::testing::Values(LimitCase{"none", std::nullopt, -400}, LimitCase{"top", 0.0, 0},
                                           LimitCase{"roses", 750.0, 750}),
                         [](const auto& info) { return info.param.name; });

// Ten halvings 10 ms apart leave a thousandth of the speed.
TEST(Drag, ReleaseSlowsTheBodyDown) {
    engine::PhysicsSettings weightless;
    weightless.gravity = 0;
    testing::ChainHarness h(1, engine::Backend::null, weightless);
    engine::BodyDef def;
    def.x = 300;
    def.y = 900;
    def.fixtures = {engine::Fixture{engine::FixtureCircle{20}}};
    engine::ImageObject* view = h.runtime->display().newImage(*h.layer, "assets/botton_rose.png", 300, 900);
    engine::Body ball = h.world->attach(*view, def);
    dragBody drag(*h.runtime, *h.world, ball, *view);
    engine::TouchEvent event;
    event.x = 300;
    event.y = 900;
    drag(event);
    event.phase = TouchPhase::moved;
    // 20 units a frame is 1200 units a second at 60 frames, so the ball is well above the 300
    // asked for below when it is let go.
    for (int frame = 1; frame <= 20; ++frame) {
        event.x = 300 + 20 * frame;
        drag(event);
        h.frames(1);
    }
    event.phase = TouchPhase::ended;
    drag(event);
    // Read before any frame runs, so this is the speed before the first halving.
    const double speed = ball.linearVelocity().x;
    ASSERT_GT(speed, 300);
    // One frame is about 16.7 ms: the slowing has begun but is far from its end.
    h.frames(1);
    EXPECT_LT(ball.linearVelocity().x, speed);
    EXPECT_GT(ball.linearVelocity().x, speed / 1024);
    h.frames(6);  // past 100 ms
    EXPECT_NEAR(ball.linearVelocity().x, speed / 1024, speed / 1000);
    EXPECT_EQ(ball.type(), engine::BodyType::dynamicBody);  // no stop asked for
    EXPECT_FALSE(drag.isHeld());
}

TEST(RoseDrag, RoseFreezes150msAfterReleaseAndATouchFreesItAgain) {
    testing::ChainHarness h(1);
    gameUI& ui = *h.ui;  // the roses alone, on the floor: no chain in the way
    ui.buildBounds();
    ui.buildRoses([](bool) {});
    // Two seconds for the roses to drop and settle before one is picked up.
    h.frames(120);
    ChainObject& rose = ui.toys()[0];
    Finger finger{*h.runtime};
    finger.down(rose.body.position());
    const engine::Point start = rose.body.position();
    for (int frame = 1; frame <= 30; ++frame) {
        finger.move({start.x + 4 * frame, start.y + 5 * frame});
        h.frames(1);
    }
    finger.up({start.x + 120, start.y + 150});
    const double released = h.runtime->now();
    const double frameMs = 1000.0 / 60;
    // Runs only the frames that end before the freeze is due. At 16.67 ms each, eight frames reach
    // 133.3 ms, and the ninth, run after the loop, lands on 150. The small margin keeps rounding
    // from counting that ninth frame as an early one.
    while (h.runtime->now() + frameMs < released + dragBody::stopAfterMs - 1e-6) {
        h.frames(1);
        EXPECT_EQ(rose.body.type(), engine::BodyType::dynamicBody) << h.runtime->now() - released << " ms";
    }
    h.frames(1);
    EXPECT_EQ(rose.body.type(), engine::BodyType::staticBody);
    const engine::Point frozen = rose.body.position();
    h.frames(120);
    EXPECT_EQ(rose.body.type(), engine::BodyType::staticBody);
    EXPECT_NEAR(rose.body.position().x, frozen.x, 1e-3);
    EXPECT_NEAR(rose.body.position().y, frozen.y, 1e-3);

    finger.down(frozen);
    h.frames(1);
    EXPECT_EQ(rose.body.type(), engine::BodyType::dynamicBody);
    for (int frame = 1; frame <= 30; ++frame) {
        finger.move({frozen.x, frozen.y - 5 * frame});
        h.frames(1);
    }
    EXPECT_LT(rose.body.position().y, frozen.y - 60);
    finger.up({frozen.x, frozen.y - 150});
}

// A release whose freeze is still to come must not freeze the next drag.
TEST(RoseDrag, ATouchBeforeTheFreezeKeepsTheRoseLoose) {
    testing::ChainHarness h(1);
    gameUI& ui = h.build();
    ChainObject& rose = ui.toys()[0];
    Finger finger{*h.runtime};
    finger.down(rose.body.position());
    h.frames(5);
    finger.up(rose.body.position());
    h.frames(6);  // 100 ms
    finger.down(rose.body.position());
    // Runs to about 600 ms after the release, far past the 150 ms at which the freeze would have
    // come.
    h.frames(30);
    EXPECT_EQ(rose.body.type(), engine::BodyType::dynamicBody);
    EXPECT_TRUE(ui.dragOf(rose)->isHeld());
    finger.up(rose.body.position());
}

TEST(RoseDrag, HeldRoseFollowsTheFingerButNotAbove750) {
    testing::ChainHarness h(1);
    gameUI& ui = *h.ui;  // the roses alone, on the floor: no chain in the way
    ui.buildBounds();
    ui.buildRoses([](bool) {});
    h.frames(120);
    ChainObject& rose = ui.toys()[1];
    Finger finger{*h.runtime};
    finger.down(rose.body.position());
    // The touch stays with the rose wherever the finger goes.
    const engine::Point start = rose.body.position();
    for (int frame = 1; frame <= 60; ++frame) {
        // A straight line from the start that reaches exactly (540, 1200) at frame 60.
        finger.move({start.x + (540 - start.x) * frame / 60, start.y + (1200 - start.y) * frame / 60});
        h.frames(1);
    }
    h.frames(10);
    EXPECT_NEAR(rose.body.position().x, 540, 15);
    EXPECT_NEAR(rose.body.position().y, 1200, 15);
    double highest = 1e9;
    for (int frame = 1; frame <= 60; ++frame) {
        // Ends at y = -600; the finger passes 750 after frame 15, and from there on the limit
        // holds the target.
        finger.move({540, 1200 - 30.0 * frame});
        h.frames(1);
        highest = std::min(highest, rose.body.position().y);
    }
    // The finger is followed no higher than 750; the rose, coming up fast,
    // may swing past that by a little before it settles there.
    EXPECT_GT(highest, 750 - 20);
    h.frames(30);
    EXPECT_NEAR(rose.body.position().y, 750, 3);
    finger.up({540, 0});
}

// The step button hears that a rose is held on every touch phase but the
// last, and that it is free again at the end.
TEST(RoseDrag, ReportsHoldingToTheStepButton) {
    // Each pass has a harness of its own, so roseHeld starts empty; a cancelled touch must free
    // the rose just as an ended one does.
    for (bool cancel : {false, true}) {
        testing::ChainHarness h(1);
        gameUI& ui = h.build();
        const engine::Point at = ui.toys()[0].body.position();
        h.runtime->touch(TouchPhase::began, at.x, at.y);
        h.runtime->touch(TouchPhase::moved, at.x + 10, at.y);
        h.runtime->touch(cancel ? TouchPhase::cancelled : TouchPhase::ended, at.x + 10, at.y);
        EXPECT_EQ(h.roseHeld, (std::vector<bool>{true, true, false}));
    }
}

TEST(CrownToys, CrownsStayPutWhenTouched) {
    testing::ChainHarness h(3);
    gameUI& ui = h.build();
    h.frames(10);
    const std::size_t joints = h.world->jointCount();
    for (ChainObject& crown : ui.toys()) {
        const engine::Point at = crown.body.position();
        Finger finger{*h.runtime};
        finger.down(at);
        // No joint is made for a crown, so the move that follows has nothing to pull with.
        EXPECT_EQ(h.world->jointCount(), joints);
        finger.move({at.x + 200, at.y + 300});
        h.frames(30);
        finger.up({at.x + 200, at.y + 300});
        EXPECT_EQ(crown.body.type(), engine::BodyType::staticBody);
        EXPECT_NEAR(crown.body.position().x, at.x, 1e-3);
        EXPECT_NEAR(crown.body.position().y, at.y, 1e-3);
    }
    // The crown kind is given the same callback, yet touching its toys never calls it.
    EXPECT_TRUE(h.roseHeld.empty());
}

TEST(RoseDrag, ReleaseTimersDieWithTheRose) {
    testing::ChainHarness h(1);
    gameUI& ui = h.build();
    const std::size_t before = h.runtime->timers().pendingCount();
    Finger finger{*h.runtime};
    finger.down(ui.toys()[0].body.position());
    finger.up(ui.toys()[0].body.position());
    // The release sets all its timers at once: one for each slowing step, and one more for the
    // freeze.
    EXPECT_EQ(h.runtime->timers().pendingCount(), before + dragBody::slowDownSteps + 1);
    // Removing the view takes the timers with it at once, before any frame runs.
    ui.toys()[0].view->removeSelf();
    EXPECT_EQ(h.runtime->timers().pendingCount(), before);
    // Half a second takes the clock past every deadline, so a timer left behind would have fired
    // on a body that is gone.
    h.frames(30);
    EXPECT_FALSE(ui.toys()[0].body.isValid());
}

}  // namespace
}  // namespace terco
