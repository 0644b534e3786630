/*
 * Runs small scenes of jointed bodies frame by frame and checks where the bodies end up, which
 * shows how weld, pivot, touch and distance joints behave under load. Each test builds its own
 * world, creates bodies before the joints that link them, then steps and reads positions back in
 * content units, where y grows downwards and positive rotation is clockwise. The last tests cover
 * lifetime: handles to removed joints stay usable but invalid, and unsuitable bodies or points
 * give no joint.
 */
#include "engine/physics/joint.hpp"

#include <box2d/b2_common.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/physics/physicsWorld.hpp"
#include "hangingChain.hpp"
#include "physicsTestBodies.hpp"

namespace engine {
namespace {

using testing::ballBody;
using testing::boxBody;
using testing::ChainShape;
using testing::LinkJoint;
using testing::stepFrames;

struct ChainCase {
    std::string name;
    LinkJoint joint;
    double angleFromDown;
    // Used for both the linear and the angular damping of the links.
    double damping;
};

class HangingChains : public ::testing::TestWithParam<ChainCase> {};

// Steps before it looks, so the earliest answer is 1 and the world is left at the very frame where
// the last body fell asleep. Returns -1 when the limit runs out, which callers can tell from
// success by testing for more than 0.
int framesUntilAsleep(PhysicsWorld& world, int limit) {
    for (int frame = 1; frame <= limit; ++frame) {
        world.step();
        if (world.awakeBodyCount() == 0) return frame;
    }
    return -1;
}

// A chain let go from a slant comes to rest below its anchor and sleeps. A
// sideways kick on its last link wakes the whole chain (Box2D wakes the
// bodies joined to a woken one at the next step). A hinged chain swings, its
// last link rising as it goes out; a welded one is a rigid arm held by a
// static anchor and gives only what the solver lets it.
TEST_P(HangingChains, SettleBelowTheAnchorSleepAndSwingWhenKicked) {
    const ChainCase& c = GetParam();
    PhysicsWorld world;
    ChainShape shape;
    shape.joint = c.joint;
    shape.angleFromDown = c.angleFromDown;
    shape.linearDamping = shape.angularDamping = c.damping;
    auto chain = testing::buildHangingChain(world, shape);
    // One joint per link, since the first link is joined to the anchor.
    ASSERT_EQ(world.jointCount(), static_cast<std::size_t>(shape.links));

    EXPECT_GT(framesUntilAsleep(world, 60 * 60), 0) << "still awake after a minute";
    // Larger y is lower on screen. The sideways chain starts level with the anchor, so it passes
    // only if it really fell.
    for (Body& link : chain.links) EXPECT_GT(link.position().y, shape.anchorY);
    const double pitch = shape.linkLength - shape.overlap;
    if (c.joint == LinkJoint::pivot) {
        // Hinged links hang straight down under the anchor.
        EXPECT_NEAR(chain.last().position().x, shape.anchorX, 6);
        // With 12 links and a pitch of 32 - 8 = 24, the last centre should hang at 300 + 11 * 24 +
        // 16 = 580.
        EXPECT_NEAR(chain.last().position().y, shape.anchorY + (shape.links - 1) * pitch + shape.linkLength / 2, 6);
    }

    const Point rest = chain.last().position();
    // An impulse is mass times change of speed, so the speed is turned into metres first and the
    // product is converted to the world's own impulse numbers on the next line.
    const double kick = chain.last().mass() * world.units().toMetres(120);  // 120 units a second
    chain.last().applyLinearImpulse(world.units().impulseFromBox2d(kick), 0, rest.x, rest.y);
    EXPECT_TRUE(chain.last().isAwake());
    world.step();
    // The static anchor is not counted among the awake bodies, so the number equals the links
    // alone.
    EXPECT_EQ(world.awakeBodyCount(), chain.links.size());
    // The highest point is the smallest y, so it is tracked with min and starts from the rest
    // pose.
    double highest = rest.y, farthest = 0;
    for (int frame = 0; frame < 30; ++frame) {
        world.step();
        highest = std::min(highest, chain.last().position().y);
        farthest = std::max(farthest, std::hypot(chain.last().position().x - rest.x, chain.last().position().y - rest.y));
    }
    if (c.joint == LinkJoint::pivot) {
        EXPECT_LT(highest, rest.y - 3);
        EXPECT_GT(farthest, 10);
    } else {
        const double length = (shape.links - 1) * pitch + shape.linkLength;
        // The chain is 11 * 24 + 32 = 296 units long, so the welded arm may give by less than 5.92
        // units.
        EXPECT_LT(farthest, 0.02 * length);
    }
}

// Angles count from straight down: weldedStraight starts in its hanging pose, while
// pivotedSideways has a quarter turn to fall.
INSTANTIATE_TEST_SUITE_P(Chains, HangingChains,
                         ::testing::Values(ChainCase{"weldedStraight", LinkJoint::weld, 0, 0},
                                           ChainCase{"weldedSlanted", LinkJoint::weld, 40, 0.5},
                                           ChainCase{"pivotedSlanted", LinkJoint::pivot, 40, 0.5},
                                           ChainCase{"pivotedSideways", LinkJoint::pivot, 90, 0.5}),
                         [](const auto& info) { return info.param.name; });

// Welded links bend only as much as the solver lets them: a short welded
// chain held out sideways stays nearly straight, a hinged one falls.
TEST(Joint, WeldsHoldTheirAngleWherePivotsSwing) {
    for (LinkJoint kind : {LinkJoint::weld, LinkJoint::pivot}) {
        PhysicsWorld world;
        ChainShape shape;
        // Five links put the last centre 4 * 24 + 16 = 112 units to the right of the anchor. The
        // weld may sag by less than 3 of these, while the hinged chain must fall by more than 40.
        shape.links = 5;
        shape.joint = kind;
        shape.angleFromDown = 90;
        auto chain = testing::buildHangingChain(world, shape);
        const Point start = chain.last().position();
        // The hinged chain swings down and back up: its lowest point counts.
        double drop = 0;
        for (int frame = 0; frame < 120; ++frame) {
            world.step();
            drop = std::max(drop, chain.last().position().y - start.y);
        }
        if (kind == LinkJoint::weld)
            EXPECT_LT(drop, 3);
        else
            EXPECT_GT(drop, 40);
    }
}

// Bounds are in degrees from the pose in which the joint is made, and may be given in either
// order.
struct LimitCase {
    std::string name;
    double lower, upper;
    double expectedRest;  // where gravity leaves the bar, degrees
};

class PivotLimits : public ::testing::TestWithParam<LimitCase> {};

// A bar hinged at its left end drops clockwise and stops at the limit. A
// loaded limit yields by Box2D's angular slop (2 degrees) and no more.
TEST_P(PivotLimits, BarStopsAtTheLimit) {
    // Box2D's 2 degrees plus a quarter degree of tolerance.
    const double slop = radiansToDegrees(b2_angularSlop) + 0.25;
    const LimitCase& c = GetParam();
    PhysicsWorld world;
    Body hinge = world.createBody(boxBody(BodyType::staticBody, 200, 200, 10, 10));
    // Centred at 260 and 120 wide, so its left end lies at x = 200, on the hinge point.
    Body bar = world.createBody(boxBody(BodyType::dynamicBody, 260, 200, 120, 12, 5));
    PivotOptions options;
    options.isLimitEnabled = true;
    options.lowerAngle = c.lower;
    options.upperAngle = c.upper;
    ASSERT_TRUE(world.pivot(hinge, bar, 200, 200, options).isValid());
    // Starts below any angle the bar can reach. Keeping the maximum catches a bar that swings past
    // the limit and returns, which the final angle alone would not show.
    double largest = -1e9;
    for (int frame = 0; frame < 240; ++frame) {
        world.step();
        largest = std::max(largest, bar.rotation());
    }
    EXPECT_NEAR(bar.rotation(), c.expectedRest, slop);
    // Taking the larger bound covers swappedBounds, where 45 is given as the lower one. In
    // onlyUpwards the bar starts at 0, outside its range, so the first step must already bring it
    // below -20 + 2.25 = -17.75.
    EXPECT_LT(largest, std::max(c.lower, c.upper) + slop);
}

// Gravity turns the bar towards positive angles, so the expected rest is the larger of the two
// bounds in each case. Equal bounds, as in locked, leave no travel.
INSTANTIATE_TEST_SUITE_P(Limits, PivotLimits,
                         ::testing::Values(LimitCase{"thirtyEitherWay", -30, 30, 30},
                                           LimitCase{"locked", 0, 0, 0},
                                           LimitCase{"swappedBounds", 45, -10, 45},
                                           LimitCase{"onlyUpwards", -90, -20, -20}),
                         [](const auto& info) { return info.param.name; });

TEST(Joint, PivotWithoutLimitHangsStraightDown) {
    PhysicsWorld world;
    Body hinge = world.createBody(boxBody(BodyType::staticBody, 200, 200, 10, 10));
    BodyDef barDef = boxBody(BodyType::dynamicBody, 260, 200, 120, 12, 5);
    // Damping takes the energy out of the swing, so that after 600 frames the bar hangs still
    // instead of being caught in mid-swing.
    barDef.angularDamping = 3;
    Body bar = world.createBody(barDef);
    world.pivot(hinge, bar, 200, 200);
    stepFrames(world, 600);
    EXPECT_NEAR(bar.rotation(), 90, 2);
}

TEST(Joint, PivotMotorTurnsAtItsSpeed) {
    PhysicsWorld world(testing::weightless());
    Body hub = world.createBody(boxBody(BodyType::staticBody, 500, 500, 10, 10));
    Body wheel = world.createBody(ballBody(500, 500, 40));
    PivotOptions motor;
    motor.isMotorEnabled = true;
    motor.motorSpeed = -90;
    // High enough for the wheel to reach its speed almost at once. A slow start would leave it
    // short of the expected angle: 60 frames at -90 degrees a second make -90 degrees.
    motor.maxMotorTorque = 1e6;
    world.pivot(hub, wheel, 500, 500, motor);
    stepFrames(world, 60);
    EXPECT_NEAR(wheel.rotation(), -90, 2);
    EXPECT_NEAR(wheel.angularVelocity(), -90, 0.5);
}

TEST(Joint, TouchDragsABodyToItsTarget) {
    PhysicsWorld world(testing::weightless());
    Body ball = world.createBody(ballBody(300, 300, 30, 5));
    TouchOptions options;
    options.maxForce = 5000;
    Joint touch = world.touch(ball, 300, 300, options);
    ASSERT_TRUE(touch.isValid());
    EXPECT_EQ(touch.kind(), JointKind::touch);
    // The joint was made at the ball's centre, so nothing pulls until the target moves away.
    touch.setTarget(600, 500);
    stepFrames(world, 180);
    EXPECT_NEAR(ball.position().x, 600, 2);
    EXPECT_NEAR(ball.position().y, 500, 2);
    // A second target shows that the same joint can be steered again after the ball has had three
    // seconds to settle.
    touch.setTarget(200, 800);
    stepFrames(world, 180);
    EXPECT_NEAR(ball.position().x, 200, 2);
    EXPECT_NEAR(ball.position().y, 800, 2);
}

// The touch joint pulls with at most maxForce newtons: less than the body's
// weight cannot hold it up, more can.
TEST(Joint, TouchForceIsCappedAtMaxForce) {
    for (double timesWeight : {0.5, 3.0}) {
        PhysicsWorld world;
        Body ball = world.createBody(ballBody(300, 300, 30, 5));
        TouchOptions options;
        // Mass times gravity is the weight in newtons, converted because maxForce is given in the
        // world's own force numbers. At 0.5 half the weight is left unopposed and the ball sinks;
        // at 3.0 there is force to spare.
        options.maxForce = world.units().forceFromBox2d(timesWeight * ball.mass() * world.settings().gravity);
        // A stiff, critically damped pull holds the ball close to its target without bouncing, so
        // the force cap alone decides the outcome.
        options.frequency = 30;
        options.dampingRatio = 1;
        world.touch(ball, 300, 300, options);
        stepFrames(world, 120);
        if (timesWeight < 1)
            EXPECT_GT(ball.position().y, 400);
        else
            EXPECT_NEAR(ball.position().y, 300, 3);
    }
}

TEST(Joint, TouchGrabbedOffCentreTurnsTheBody) {
    PhysicsWorld world(testing::weightless());
    Body bar = world.createBody(boxBody(BodyType::dynamicBody, 500, 500, 200, 20));
    // The grab point is 90 units right of the bar's centre. Pulling it down therefore turns the
    // bar clockwise, which counts as positive.
    Joint touch = world.touch(bar, 590, 500, TouchOptions{1e5, 5, 0.7});
    touch.setTarget(590, 600);
    stepFrames(world, 120);
    EXPECT_GT(bar.rotation(), 20);
}

TEST(Joint, RopeAllowsSlackButNotStretch) {
    PhysicsWorld world;
    Body hook = world.createBody(boxBody(BodyType::staticBody, 500, 200, 10, 10));
    Body weight = world.createBody(ballBody(500, 400, 20));
    DistanceOptions rope;
    rope.isRope = true;
    // No length is set in the options: the two points lie 200 units apart, and the checks below
    // hold the rope to that.
    ASSERT_TRUE(world.distance(hook, weight, {500, 200}, {500, 400}, rope).isValid());
    // Negative y is up. At 300 units a second the ball covers about 5 units in one frame, well
    // over the 1 unit asked for.
    weight.setLinearVelocity(0, -300);
    world.step();
    EXPECT_LT(weight.position().y, 399);  // slack: moves closer freely
    stepFrames(world, 240);
    EXPECT_LT(weight.position().y, 401.5);  // never further than the rope
    EXPECT_GT(weight.position().y, 395);
}

TEST(Joint, DistanceJointKeepsItsLength) {
    PhysicsWorld world;
    Body hook = world.createBody(boxBody(BodyType::staticBody, 500, 200, 10, 10));
    Body weight = world.createBody(ballBody(600, 200, 20));
    world.distance(hook, weight, {500, 200}, {600, 200});
    // The lowest point on screen is the largest y, hence the max below.
    double lowest = 200;
    for (int frame = 0; frame < 120; ++frame) {
        world.step();
        const Point p = weight.position();
        // Fails on slack as well as on stretch, since this joint is not a rope. It is checked at
        // each frame because a joint that gives in mid-swing could look right again at the end.
        ASSERT_NEAR(std::hypot(p.x - 500, p.y - 200), 100, 1.5) << "frame " << frame;
        lowest = std::max(lowest, p.y);
    }
    // The bar-like link is 100 units long, so the bottom of the swing is at y = 300.
    EXPECT_GT(lowest, 280);  // it swung down under the hook
}

TEST(Joint, RemovingAJointLetsTheBodyGo) {
    PhysicsWorld world;
    Body anchor = world.createBody(boxBody(BodyType::staticBody, 500, 200, 40, 40));
    Body held = world.createBody(boxBody(BodyType::dynamicBody, 500, 250, 40, 40));
    // The anchor ends at y = 220 and the held box begins at 230, so the weld sits in the middle of
    // the gap and no contact helps to carry the box.
    Joint weld = world.weld(anchor, held, 500, 225);
    stepFrames(world, 60);
    EXPECT_NEAR(held.position().y, 250, 1);
    world.removeJoint(weld);
    // The joint is already gone through the world, so removing it again by its handle must do
    // nothing.
    weld.remove();
    EXPECT_FALSE(weld.isValid());
    EXPECT_EQ(world.jointCount(), 0u);
    stepFrames(world, 60);
    EXPECT_GT(held.position().y, 300);
    EXPECT_TRUE(held.isValid());
}

TEST(Joint, RemovingABodyRemovesItsJoints) {
    PhysicsWorld world;
    ChainShape shape;
    shape.links = 3;
    auto chain = testing::buildHangingChain(world, shape);
    Joint touch = world.touch(chain.links[1], 540, 350);
    // Three chain joints and the touch joint. Joint i ties link i to the one before it, or to the
    // anchor for link 0, so link 1 holds joints 1 and 2 and the touch.
    ASSERT_EQ(world.jointCount(), 4u);
    chain.links[1].remove();
    EXPECT_FALSE(chain.joints[1].isValid());
    EXPECT_FALSE(chain.joints[2].isValid());
    EXPECT_FALSE(touch.isValid());
    EXPECT_TRUE(chain.joints[0].isValid());
    EXPECT_EQ(world.jointCount(), 1u);
    // The anchor and the two remaining links.
    EXPECT_EQ(world.bodyCount(), 3u);
    // Calls on handles whose joint went with the body must be harmless, and the world must still
    // step afterwards.
    touch.setTarget(0, 0);
    chain.joints[1].remove();
    stepFrames(world, 30);
    // Link 2 starts at 300 + 2 * 24 + 16 = 364, so passing 400 means that nothing holds it any
    // more.
    EXPECT_GT(chain.links[2].position().y, 400);  // the cut-off link falls
}

TEST(Joint, JointsNeedTwoDifferentLiveBodies) {
    PhysicsWorld world;
    Body a = world.createBody(ballBody(0, 0, 10));
    Body gone = world.createBody(ballBody(50, 0, 10));
    gone.remove();
    EXPECT_FALSE(world.weld(a, a, 0, 0).isValid());
    EXPECT_FALSE(world.pivot(a, gone, 0, 0).isValid());
    // A default-made Body belongs to no world and is refused just like a removed one.
    EXPECT_FALSE(world.pivot(Body{}, a, 0, 0).isValid());
    EXPECT_FALSE(world.touch(gone, 0, 0).isValid());
    // The two points differ, so the refusal comes from using one body twice and not from a zero
    // length.
    EXPECT_FALSE(world.distance(a, a, {0, 0}, {1, 1}).isValid());
    // Both bodies are live and different here, which leaves the NaN coordinate as the only reason
    // to refuse.
    EXPECT_FALSE(world.weld(a, world.createBody(ballBody(9, 9, 1)), std::nan(""), 0).isValid());
    // A refused joint must leave nothing behind in the world.
    EXPECT_EQ(world.jointCount(), 0u);
}

}  // namespace
}  // namespace engine
