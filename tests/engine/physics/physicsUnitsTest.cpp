#include "engine/physics/physicsUnits.hpp"

#include <gtest/gtest.h>

#include "engine/physics/physicsWorld.hpp"
#include "physicsTestBodies.hpp"

namespace engine {
namespace {

using testing::ballBody;
using testing::boxBody;
using testing::weightless;

TEST(PhysicsUnits, LengthsAndAnglesRoundTrip) {
    for (double unitsPerMetre : {30.0, 60.0, 1.0}) {
        const PhysicsUnits units{unitsPerMetre};
        for (double value : {0.0, 1.0, -540.0, 1920.0, 0.125}) {
            EXPECT_DOUBLE_EQ(units.toUnits(units.toMetres(value)), value);
            EXPECT_DOUBLE_EQ(units.toMetres(unitsPerMetre * value), value);
        }
    }
    for (double degrees : {0.0, 90.0, -45.0, 720.0}) EXPECT_NEAR(radiansToDegrees(degreesToRadians(degrees)), degrees, 1e-12);
    EXPECT_NEAR(degreesToRadians(180), M_PI, 1e-15);
}

struct PoseCase {
    double unitsPerMetre, x, y, rotation, vx, vy, spin;
};

class PhysicsUnitsPose : public ::testing::TestWithParam<PoseCase> {};

// What goes into the world in content units comes back out in content units
// (Box2D keeps floats, hence the tolerance).
TEST_P(PhysicsUnitsPose, BodyPoseAndVelocityRoundTripThroughBox2d) {
    const PoseCase& c = GetParam();
    PhysicsSettings settings = weightless();
    settings.units.unitsPerMetre = c.unitsPerMetre;
    PhysicsWorld world(settings);
    BodyDef def = boxBody(BodyType::dynamicBody, c.x, c.y, 40, 20);
    def.rotation = c.rotation;
    Body body = world.createBody(def);
    EXPECT_NEAR(body.position().x, c.x, 1e-3);
    EXPECT_NEAR(body.position().y, c.y, 1e-3);
    EXPECT_NEAR(body.rotation(), c.rotation, 1e-4);
    body.setLinearVelocity(c.vx, c.vy);
    body.setAngularVelocity(c.spin);
    EXPECT_NEAR(body.linearVelocity().x, c.vx, 1e-3);
    EXPECT_NEAR(body.linearVelocity().y, c.vy, 1e-3);
    EXPECT_NEAR(body.angularVelocity(), c.spin, 1e-3);
    // One frame later the body has moved by velocity times the frame.
    world.step();
    EXPECT_NEAR(body.position().x, c.x + c.vx / 60, 1e-2);
    EXPECT_NEAR(body.position().y, c.y + c.vy / 60, 1e-2);
    EXPECT_NEAR(body.rotation(), c.rotation + c.spin / 60, 1e-2);
}

INSTANTIATE_TEST_SUITE_P(Scales, PhysicsUnitsPose,
                         ::testing::Values(PoseCase{30, 540, 960, 30, 120, -60, 90},
                                           PoseCase{60, -15, 1920, -90, 0, 300, -45},
                                           PoseCase{30, 0, 0, 0, -30, 0, 0}));

// The app's impulse numbers are kilogram-metres per second times the impulse
// scale; mass is density times area in square metres. So an impulse J on a
// body of mass m changes its speed by J/m metres, J/m * unitsPerMetre units,
// per second.
TEST(PhysicsUnits, ImpulseAndForceKeepTheAppNumbers) {
    for (double impulseScale : {1.0, 0.25}) {
        PhysicsSettings settings = weightless();
        settings.units.impulseScale = impulseScale;
        settings.units.forceScale = impulseScale;
        PhysicsWorld world(settings);
        const double perMetre = settings.units.unitsPerMetre;
        Body ball = world.createBody(ballBody(300, 300, 32, 8));
        const double expectedMass = 8 * M_PI * (32.0 / perMetre) * (32.0 / perMetre);
        EXPECT_NEAR(ball.mass(), expectedMass, 1e-3 * expectedMass);

        ball.applyLinearImpulse(0, -2000, 300, 300);
        EXPECT_NEAR(ball.linearVelocity().y, -2000 * impulseScale / ball.mass() * perMetre, 1e-2);

        Body box = world.createBody(boxBody(BodyType::dynamicBody, 700, 300, 60, 60, 2));
        box.applyForce(500, 0, 700, 300);
        world.step();
        EXPECT_NEAR(box.linearVelocity().x, 500 * impulseScale / box.mass() / 60 * perMetre, 1e-2);
    }
}

// Gravity pulls towards larger y, and a bar hinged at its left end turns
// clockwise on screen: the same sense as a display object's rotation.
TEST(PhysicsUnits, GravityPointsDownAndTurnsAreClockwise) {
    PhysicsWorld world;
    Body hinge = world.createBody(boxBody(BodyType::staticBody, 100, 100, 10, 10));
    Body bar = world.createBody(boxBody(BodyType::dynamicBody, 150, 100, 100, 10));
    world.pivot(hinge, bar, 100, 100);
    Body dropped = world.createBody(boxBody(BodyType::dynamicBody, 600, 100, 10, 10));
    testing::stepFrames(world, 10);
    EXPECT_GT(dropped.position().y, 100.5);
    EXPECT_GT(bar.rotation(), 1);
    EXPECT_GT(bar.position().y, 100);
}

}  // namespace
}  // namespace engine
