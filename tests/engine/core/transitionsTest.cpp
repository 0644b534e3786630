/*
 * Checks easing curves as plain functions of progress, then transitions that change a box's
 * properties or feed a callback. As with a real frame loop, update receives the absolute clock in
 * milliseconds, and each test reads the values straight after it. The fixture ties the stage's
 * removal hook to cancelTarget, which is what ends a transition once its object leaves the stage.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/display/shapes.hpp"
#include "engine/display/stage.hpp"
#include "engine/motion/easing.hpp"
#include "engine/motion/transitions.hpp"

namespace engine {
namespace {

TEST(Easing, EveryCurveStartsAtZeroAndEndsAtOne) {
    const Easing curves[] = {easing::linear,  easing::inQuad,    easing::outQuad,   easing::inOutQuad,
                             easing::inCubic, easing::outCubic,  easing::inOutCubic, easing::outBounce,
                             easing::inBounce, easing::outElastic};
    for (Easing curve : curves) {
        EXPECT_NEAR(curve(0), 0, 1e-9);
        EXPECT_NEAR(curve(1), 1, 1e-9);
    }
}

// Halfway through is where the families differ: an ease-in lags behind 0.5, an ease-out is ahead
// of it, and a symmetric in-out curve crosses it exactly. An unknown name falls back to linear, so
// a caller gets a usable curve either way.
TEST(Easing, ShapesMatchTheirNames) {
    EXPECT_LT(easing::inQuad(0.5), 0.5);
    EXPECT_GT(easing::outQuad(0.5), 0.5);
    EXPECT_NEAR(easing::inOutCubic(0.5), 0.5, 1e-9);
    EXPECT_NEAR(easing::outBounce(1 / 2.75), 1, 1e-9);  // the first touch of the ground
    EXPECT_GT(easing::outElastic(0.1), 1);             // elastic overshoots
    EXPECT_EQ(easing::byName("outBounce"), easing::outBounce);
    EXPECT_EQ(easing::byName("no such curve"), easing::linear);
}

// Member order matters: box is created through stage.root(), so stage has to be declared before
// it. The stage's tree holds the box, and the fixture keeps only a plain pointer.
struct TransitionsFixture : ::testing::Test {
    Stage stage;
    Transitions transitions;
    RectShape* box = stage.root().add<RectShape>(10, 10);
    TransitionsFixture() {
        stage.addRemovalHook([this](DisplayObject* o) { transitions.cancelTarget(o); });
    }
};

TEST_F(TransitionsFixture, MovesAfterItsDelayAndCompletesOnceAtTheEndValue) {
    int completions = 0;
    TransitionSpec spec;
    spec.to = {{Property::x, 100.0}, {Property::alpha, 0.0}};
    spec.time = 1000;
    spec.delay = 500;
    spec.onComplete = [&] { ++completions; };
    // Started at clock 0, this waits until 500 and ends at 1500. At 1000 it is halfway, so x has
    // gone from 20 to 60 on its way to 100, and alpha from 1 to 0.5. The update at 1600 overshoots
    // the end, yet the values must land exactly on their targets, and the one at 1700 would expose
    // a second completion.
    transitions.to(box, spec);
    transitions.update(400);
    EXPECT_EQ(box->x, 0);
    box->x = 20;  // the start is taken when the delay ends
    transitions.update(1000);
    EXPECT_NEAR(box->x, 60, 1e-9);
    EXPECT_NEAR(box->alpha, 0.5, 1e-9);
    transitions.update(1600);
    transitions.update(1700);
    EXPECT_EQ(box->x, 100);
    EXPECT_EQ(box->alpha, 0);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(transitions.runningCount(), 0u);
}

// When an idle window must wake for the transitions: at once while one is
// under way, at the end of the first delay while all wait, never while the
// only ones left are paused.
TEST_F(TransitionsFixture, TellWhenTheyNextChangeAValue) {
    const double none = std::numeric_limits<double>::infinity();
    EXPECT_EQ(transitions.nextChangeMs(), none);
    transitions.update(1000);
    // The last two arguments are duration and delay. From clock 1000, x runs from 1500 to 1800 and
    // y from 1200 to 1500, so the transition added second is the first to move. At 1600 y is done
    // and x is under way, which is why the answer is the current clock.
    transitions.to(box, motion({{Property::x, 100.0}}, 300, 500));
    transitions.to(box, motion({{Property::y, 100.0}}, 300, 200));
    EXPECT_EQ(transitions.nextChangeMs(), 1200);
    transitions.update(1250);
    EXPECT_EQ(transitions.nextChangeMs(), 1250) << "under way: it changes on every frame";
    transitions.update(1600);
    EXPECT_EQ(transitions.nextChangeMs(), 1600) << "the second one has started";
    transitions.pauseTarget(box);
    EXPECT_EQ(transitions.nextChangeMs(), none);
    transitions.resumeTarget(box);
    transitions.update(3000);
    EXPECT_EQ(transitions.nextChangeMs(), none) << "both done";
}

TEST_F(TransitionsFixture, RemovingTheTargetCancelsWithoutCompletion) {
    bool completed = false;
    TransitionSpec spec;
    spec.to = {{Property::y, 50.0}};
    spec.onComplete = [&] { completed = true; };
    auto id = transitions.to(box, spec);
    transitions.update(100);
    box->removeSelf();
    // No update runs between the removal and this check, so the hook must have cancelled at once.
    // The later update to 10000 would reach the end of a transition that was still alive and set
    // the flag.
    EXPECT_FALSE(transitions.isRunning(id));
    transitions.update(10000);
    stage.collectGarbage();
    EXPECT_FALSE(completed);
    EXPECT_FALSE(transitions.cancel(id));  // cancelling twice is harmless
}

TEST_F(TransitionsFixture, RemovingAParentCancelsTransitionsOfItsChildren) {
    auto* group = stage.root().add<Group>();
    auto* child = group->add<RectShape>(1, 1);
    TransitionSpec spec;
    spec.to = {{Property::rotation, 90.0}};
    // The transition belongs to the child while removeSelf is called on the group, so cancellation
    // has to reach down the tree.
    auto id = transitions.to(child, spec);
    group->removeSelf();
    EXPECT_FALSE(transitions.isRunning(id));
}

TEST_F(TransitionsFixture, ACompletionMayStartTheNextTransition) {
    TransitionSpec second;
    second.to = {{Property::x, 0.0}};
    second.time = 100;
    TransitionSpec first;
    first.to = {{Property::x, 10.0}};
    first.time = 100;
    // Calls back into transitions while its update is still running, so update must cope with a
    // new entry added under it. The second one starts at clock 100 from x = 10 and is halfway to 0
    // at 150, hence 5.
    first.onComplete = [&] { transitions.to(box, second); };
    transitions.to(box, first);
    transitions.update(100);
    EXPECT_EQ(box->x, 10);
    transitions.update(150);
    EXPECT_NEAR(box->x, 5, 1e-9);
}

TEST_F(TransitionsFixture, OwnerCancellationAndValueTransitions) {
    int owner = 0;
    double value = -1;
    TransitionSpec spec;
    spec.time = 100;
    spec.owner = &owner;
    // A value transition has no display object, so the removal hook cannot end it; the owner tag
    // can. Starting value at -1, outside 0 to 10, shows that the callback ran. After the
    // cancellation it stays at 5 instead of going on to 10.
    transitions.value(0, 10, [&](double v) { value = v; }, spec);
    transitions.update(50);
    EXPECT_NEAR(value, 5, 1e-9);
    transitions.cancelOwnedBy(&owner);
    transitions.update(200);
    EXPECT_NEAR(value, 5, 1e-9);
}

}  // namespace
}  // namespace engine
