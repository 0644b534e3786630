/*
 * Exercises physics bodies through the Body and Joint handles that a PhysicsWorld gives out. Each
 * test builds a world, describes bodies with a BodyDef or a helper, steps some frames and reads
 * the handles back; y grows downwards, so falling means a larger y. The parameterised suites cover
 * body types, fall options and collision filters. The later tests turn to what handles must
 * withstand: bad numbers, removed bodies, a destroyed world and bodies of another world.
 */
#include "engine/physics/body.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>

#include "engine/physics/physicsWorld.hpp"
#include "physicsTestBodies.hpp"

namespace engine {
namespace {

using testing::ballBody;
using testing::boxBody;
using testing::stepFrames;

struct TypeCase {
    // Becomes part of the test's name, so it may hold only letters, digits and underscores.
    std::string name;
    BodyType type;
    bool falls;
};

class BodyTypes : public ::testing::TestWithParam<TypeCase> {};

TEST_P(BodyTypes, OnlyDynamicBodiesFall) {
    PhysicsWorld world;
    Body body = world.createBody(boxBody(GetParam().type, 500, 500, 40, 40));
    ASSERT_TRUE(body.isValid());
    EXPECT_EQ(body.type(), GetParam().type);
    stepFrames(world, 30);
    // The margin of 10 units separates a real fall from small numeric drift.
    EXPECT_EQ(body.position().y > 510, GetParam().falls);
}

INSTANTIATE_TEST_SUITE_P(Kinds, BodyTypes,
                         ::testing::Values(TypeCase{"static", BodyType::staticBody, false},
                                           TypeCase{"kinematic", BodyType::kinematicBody, false},
                                           TypeCase{"dynamic", BodyType::dynamicBody, true}),
                         [](const auto& info) { return info.param.name; });

TEST(Body, KinematicBodyKeepsItsVelocityAndIgnoresGravity) {
    PhysicsWorld world;
    Body body = world.createBody(boxBody(BodyType::kinematicBody, 100, 100, 40, 40));
    body.setLinearVelocity(60, 0);
    stepFrames(world, 60);
    // Sixty frames are one second, so 60 units a second carry the body from 100 to 160.
    EXPECT_NEAR(body.position().x, 160, 0.5);
    EXPECT_NEAR(body.position().y, 100, 1e-3);
}

// Releasing a held body (static to dynamic) lets it fall; freezing it again
// (dynamic to static) stops it where it is.
TEST(Body, ChangingTypeReleasesAndFreezes) {
    PhysicsWorld world;
    Body body = world.createBody(boxBody(BodyType::staticBody, 300, 300, 40, 40));
    stepFrames(world, 20);
    EXPECT_NEAR(body.position().y, 300, 1e-3);
    // The type changes on a live body, and the same handle must stay usable through both changes.
    body.setType(BodyType::dynamicBody);
    EXPECT_EQ(body.type(), BodyType::dynamicBody);
    stepFrames(world, 20);
    const double fallen = body.position().y;
    EXPECT_GT(fallen, 305);
    body.setType(BodyType::staticBody);
    stepFrames(world, 20);
    EXPECT_NEAR(body.position().y, fallen, 1e-3);
    // Freezing must also clear the speed gathered in the fall, not merely hold the position.
    EXPECT_EQ(body.linearVelocity().y, 0);
}

TEST(Body, SetPositionAndRotationMoveTheBody) {
    PhysicsWorld world;
    Body body = world.createBody(boxBody(BodyType::staticBody, 0, 0, 40, 40));
    body.setPosition(250, 750);
    body.setRotation(-30);
    // Read after both calls, so this also shows that turning the body did not move it. The
    // tolerances allow for the single-precision numbers of Box2D.
    EXPECT_NEAR(body.position().x, 250, 1e-3);
    EXPECT_NEAR(body.position().y, 750, 1e-3);
    EXPECT_NEAR(body.rotation(), -30, 1e-4);
}

struct OptionCase {
    std::string name;
    double gravityScale, linearDamping;
    double minDrop, maxDrop;  // after one second
};

class BodyOptions : public ::testing::TestWithParam<OptionCase> {};

// Free fall over a second is g/2 metres, 147 units at 30 units per metre.
TEST_P(BodyOptions, GravityScaleAndDampingShapeTheFall) {
    const OptionCase& c = GetParam();
    PhysicsWorld world(testing::thirtyUnitsPerMetre());
    // Starting at y 0 makes the final position equal to the drop.
    BodyDef def = ballBody(500, 0, 10);
    def.gravityScale = c.gravityScale;
    def.linearDamping = c.linearDamping;
    Body body = world.createBody(def);
    stepFrames(world, 60);
    EXPECT_GE(body.position().y, c.minDrop);
    EXPECT_LE(body.position().y, c.maxDrop);
}

// The ranges leave room for stepping in frames instead of solving exactly. A scale of 0.98 gives
// about 144 units, and damping of 5 slows the fall to about 47. Weightless must be exactly 0,
// since both its limits are 0.
INSTANTIATE_TEST_SUITE_P(Options, BodyOptions,
                         ::testing::Values(OptionCase{"freeFall", 1, 0, 145, 152},
                                           OptionCase{"almostFree", 0.98, 0, 142, 149},
                                           OptionCase{"weightless", 0, 0, 0, 0},
                                           OptionCase{"upwards", -1, 0, -152, -145},
                                           OptionCase{"damped", 1, 5, 30, 100}),
                         [](const auto& info) { return info.param.name; });

TEST(Body, FixedRotationIgnoresAnOffCentreKick) {
    for (bool fixed : {false, true}) {
        PhysicsWorld world(testing::weightless());
        BodyDef def = boxBody(BodyType::dynamicBody, 500, 500, 100, 20);
        def.isFixedRotation = fixed;
        Body body = world.createBody(def);
        // The kick goes upwards, 40 units right of the centre, so it pushes and turns at once.
        // With fixed rotation only the push may remain, which is why the body must rise in both
        // rounds.
        body.applyLinearImpulse(0, -50, 540, 500);
        stepFrames(world, 10);
        EXPECT_EQ(std::abs(body.rotation()) > 1, !fixed);
        EXPECT_LT(body.position().y, 499);
    }
}

struct FilterCase {
    std::string name;
    // The values are category, mask and group, in that order.
    CollisionFilter falling, floor;
    bool collide;
};

class BodyFilters : public ::testing::TestWithParam<FilterCase> {};

TEST_P(BodyFilters, FiltersDecideWhatCollides) {
    PhysicsWorld world;
    BodyDef floorDef = boxBody(BodyType::staticBody, 500, 600, 400, 20);
    floorDef.fixtures[0].filter = GetParam().floor;
    world.createBody(floorDef);
    BodyDef ballDef = ballBody(500, 500, 20);
    ballDef.fixtures[0].filter = GetParam().falling;
    Body ball = world.createBody(ballDef);
    stepFrames(world, 120);
    // A ball that the floor stops stays above the floor's centre at 600; one that passes through
    // is well below it after two seconds.
    EXPECT_EQ(ball.position().y < 600, GetParam().collide);
}

// Each side's mask must contain the other's category, so clearing one bit on either side is enough
// to let the ball through. A shared group that is not zero decides before the masks: negative
// never collides, and positive collides even though both masks are 0.
INSTANTIATE_TEST_SUITE_P(
    Filters, BodyFilters,
    ::testing::Values(FilterCase{"defaults", {}, {}, true},
                      FilterCase{"maskedOut", {2, 0xFFFF & ~4, 0}, {4, 0xFFFF, 0}, false},
                      FilterCase{"otherMaskedOut", {2, 0xFFFF, 0}, {4, 0xFFFF & ~2, 0}, false},
                      FilterCase{"sameNegativeGroup", {1, 0xFFFF, -3}, {1, 0xFFFF, -3}, false},
                      FilterCase{"samePositiveGroupOverridesMask", {2, 0, 5}, {4, 0, 5}, true}),
    [](const auto& info) { return info.param.name; });

TEST(Body, SensorsDetectButDoNotStop) {
    PhysicsWorld world;
    BodyDef floorDef = boxBody(BodyType::staticBody, 500, 600, 400, 20);
    floorDef.fixtures[0].isSensor = true;
    Body floor = world.createBody(floorDef);
    Body ball = world.createBody(ballBody(500, 500, 20));
    int touches = 0;
    // The pair may be reported in either order, so both count. The total of one also shows that
    // the listener is not called again for each frame of overlap.
    world.setContactListener([&](Body a, Body b) { touches += (a == floor && b == ball) || (a == ball && b == floor); });
    stepFrames(world, 120);
    EXPECT_GT(ball.position().y, 650);
    EXPECT_EQ(touches, 1);
}

TEST(Body, SleepsWhenAtRestAndWakesWhenKicked) {
    PhysicsWorld world;
    world.createBody(boxBody(BodyType::staticBody, 500, 600, 400, 20));
    Body ball = world.createBody(ballBody(500, 560, 20));
    stepFrames(world, 120);
    // The short drop and two seconds of frames give the ball time to settle and fall asleep.
    EXPECT_FALSE(ball.isAwake());
    // The static floor is not counted among the awake bodies, so one ball gives 0 here and 1 at
    // the end.
    EXPECT_EQ(world.awakeBodyCount(), 0u);
    ball.applyLinearImpulse(0, -10, 500, 560);
    EXPECT_TRUE(ball.isAwake());
    ball.setAwake(false);
    EXPECT_FALSE(ball.isAwake());
    ball.setAwake(true);
    EXPECT_EQ(world.awakeBodyCount(), 1u);
}

TEST(Body, BodiesThatMayNotSleepStayAwake) {
    PhysicsSettings noSleep;
    noSleep.isSleepingAllowed = false;
    for (bool worldAllows : {true, false}) {
        PhysicsWorld world(worldAllows ? PhysicsSettings{} : noSleep);
        world.createBody(boxBody(BodyType::staticBody, 500, 600, 400, 20));
        BodyDef def = ballBody(500, 560, 20);
        def.isSleepingAllowed = !worldAllows;  // exactly one of the two forbids it
        Body ball = world.createBody(def);
        // Three seconds, longer than the two after which the same ball sleeps in the test above,
        // so staying awake is not a matter of timing.
        stepFrames(world, 180);
        EXPECT_TRUE(ball.isAwake());
    }
}

TEST(Body, StartsAsleepWhenAsked) {
    PhysicsWorld world;
    BodyDef def = ballBody(500, 100, 20);
    def.awake = false;
    Body ball = world.createBody(def);
    stepFrames(world, 30);
    EXPECT_FALSE(ball.isAwake());
    // Gravity does not move a sleeping body, so it hangs where it was made.
    EXPECT_NEAR(ball.position().y, 100, 1e-3);
}

// Box2D aborts on such input; the world must refuse or skip it instead.
TEST(Body, BadInputIsRefusedNotCrashed) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    PhysicsWorld world(testing::thirtyUnitsPerMetre());
    BodyDef badPlace = ballBody(nan, 0, 10);
    // Without a finite place or angle there is no body to make, so the result is an invalid
    // handle. Bad damping, gravity scale or fixtures, tried below, must still leave a usable body.
    EXPECT_FALSE(world.createBody(badPlace).isValid());
    BodyDef badTurn = ballBody(0, 0, 10);
    badTurn.rotation = inf;
    EXPECT_FALSE(world.createBody(badTurn).isValid());

    BodyDef odd;
    odd.x = 300;
    odd.y = 300;
    odd.linearDamping = -1;
    odd.angularDamping = nan;
    odd.gravityScale = nan;
    Fixture negative{FixtureCircle{-5}};
    Fixture flat{FixtureBox{0, 10}};
    // Three points on one line enclose no area, and the next polygon has too few points for a
    // shape at all.
    Fixture line{FixturePolygon{{{0, 0}, {5, 0}, {10, 0}}}};
    Fixture twoPoints{FixturePolygon{{{0, 0}, {5, 5}}}};
    // The shape itself is sound and only its material is not, so it may stay on the body but must
    // add no mass.
    Fixture badMaterial{FixtureBox{20, 20}};
    badMaterial.density = -3;
    badMaterial.friction = nan;
    badMaterial.bounce = -inf;
    Fixture good{FixtureBox{30, 30}};
    odd.fixtures = {negative, flat, line, twoPoints, badMaterial, good};
    Body body = world.createBody(odd);
    ASSERT_TRUE(body.isValid());
    // Only the good fixture has weight: the others were skipped or count as
    // massless.
    EXPECT_NEAR(body.mass(), 1.0, 1e-4);
    stepFrames(world, 10);
    EXPECT_GT(body.position().y, 300);

    body.setPosition(nan, 0);
    body.setRotation(inf);
    body.setLinearVelocity(inf, 0);
    body.setAngularVelocity(nan);
    body.applyLinearImpulse(nan, 0, 0, 0);
    body.applyForce(0, 0, inf, 0);
    // A bad velocity or force would reach the position only through a step, so one is made before
    // the values are checked.
    stepFrames(world, 1);
    EXPECT_TRUE(std::isfinite(body.position().x));
    EXPECT_TRUE(std::isfinite(body.rotation()));
}

TEST(Body, RemovedBodyHandlesGoStaleAndStayStale) {
    PhysicsWorld world;
    Body first = world.createBody(ballBody(100, 100, 10));
    Body copy = first;
    first.remove();
    // Removing twice, or through a copy of the handle, must do nothing more.
    first.remove();
    world.removeBody(copy);
    EXPECT_FALSE(first.isValid());
    EXPECT_FALSE(copy.isValid());
    EXPECT_EQ(world.bodyCount(), 0u);
    // The freed slot is reused; the old handles must not reach the newcomer.
    Body second = world.createBody(ballBody(700, 700, 10));
    // Both ids have the same index, so the index alone cannot tell old from new; Box2D ids also
    // carry a generation for this.
    EXPECT_EQ(second.id().index, first.id().index);
    EXPECT_FALSE(first.isValid());
    first.setPosition(0, 0);
    first.setType(BodyType::staticBody);
    EXPECT_NEAR(second.position().x, 700, 1e-3);
    EXPECT_EQ(second.type(), BodyType::dynamicBody);
    // Reading through a stale handle gives zeros instead of the values of the body now in the
    // slot.
    EXPECT_EQ(first.position().x, 0);
    EXPECT_EQ(first.mass(), 0);
}

TEST(Body, HandlesOutlivingTheWorldReportInvalid) {
    Body body;
    Joint joint;
    {
        PhysicsWorld world;
        body = world.createBody(ballBody(0, 0, 10));
        Body other = world.createBody(ballBody(50, 0, 10));
        joint = world.weld(body, other, 25, 0);
        ASSERT_TRUE(body.isValid() && joint.isValid());
    }
    // The inner block has destroyed the world while the handles live on. The calls below must find
    // this out by themselves and do nothing.
    EXPECT_FALSE(body.isValid());
    EXPECT_FALSE(joint.isValid());
    body.applyLinearImpulse(1, 1, 0, 0);
    body.remove();
    joint.setTarget(1, 1);
    joint.remove();
}

TEST(Body, HandlesOfAnotherWorldAreRefused) {
    PhysicsWorld one, two;
    Body a = one.createBody(ballBody(0, 0, 10));
    Body b = two.createBody(ballBody(50, 0, 10));
    Body c = two.createBody(ballBody(100, 0, 10));
    // Each of these is the first body made in its own world, so their ids may look alike; the
    // handle has to know its world as well.
    EXPECT_FALSE(one.weld(a, b, 25, 0).isValid());
    EXPECT_FALSE(two.touch(a, 0, 0).isValid());
    // The counterpart within one world, which shows that the refusals above come from the mixed
    // worlds.
    EXPECT_TRUE(two.weld(b, c, 75, 0).isValid());
    EXPECT_FALSE(a == b);
}

}  // namespace
}  // namespace engine
