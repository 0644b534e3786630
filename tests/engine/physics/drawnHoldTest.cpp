// A bound picture follows its body only once some point of the body has
// moved a whole content unit from where the picture shows it.
#include <gtest/gtest.h>

#include <string>

#include "engine/display/shapes.hpp"
#include "engine/display/stage.hpp"
#include "engine/physics/physicsWorld.hpp"
#include "physicsTestBodies.hpp"

namespace engine {
namespace {

// A weightless world with one dynamic box bound to a picture at (x, y).
struct BoundBox {
    explicit BoundBox(double hold, double x, double y, double w, double h) : world(withHold(hold)) {
        picture = stage.root().add<RectShape>(w, h);
        picture->x = x;
        picture->y = y;
        body = world.attach(*picture, testing::boxBody(BodyType::dynamicBody, x, y, w, h));
    }
    static PhysicsSettings withHold(double hold) {
        PhysicsSettings settings = testing::weightless();
        settings.drawnHold = hold;
        return settings;
    }
    PhysicsWorld world;
    Stage stage;
    RectShape* picture = nullptr;
    Body body;
};

struct HoldCase {
    std::string name;
    double hold;           // PhysicsSettings::drawnHold
    double dx, drotation;  // the body's move from where it was drawn
    bool follows;          // the picture moves to the body
};

class DrawnHold : public ::testing::TestWithParam<HoldCase> {};

// A 400-unit bar: turning it by 0.2 degrees moves its ends by 0.7 units,
// by 0.3 degrees 1.05 units.
TEST_P(DrawnHold, APictureMovesOnlyWhenSomePointOfItsBodyHasMovedAUnit) {
    const HoldCase& c = GetParam();
    BoundBox bound(c.hold, 500, 500, 400, 10);
    RectShape* bar = bound.picture;
    Body& body = bound.body;
    PhysicsWorld& world = bound.world;
    ASSERT_TRUE(body.isValid());
    const double drawnX = bar->x, drawnY = bar->y;  // the body's place, as Box2D's floats hold it

    body.setPosition(500 + c.dx, 500);
    body.setRotation(c.drotation);
    world.step();

    EXPECT_EQ(bar->x, c.follows ? body.position().x : drawnX);
    EXPECT_EQ(bar->y, c.follows ? body.position().y : drawnY);
    EXPECT_EQ(bar->rotation, c.follows ? body.rotation() : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Moves, DrawnHold,
    ::testing::Values(HoldCase{"slideUnderAUnit", 1, 0.6, 0, false},
                      HoldCase{"slideOfAUnit", 1, 1.05, 0, true},
                      HoldCase{"turnWhoseEndsMoveUnderAUnit", 1, 0, 0.2, false},
                      HoldCase{"turnWhoseEndsMoveAUnit", 1, 0, 0.3, true},
                      HoldCase{"slideAndTurnTogetherPastAUnit", 1, 0.5, 0.2, true},
                      HoldCase{"noHoldFollowsEveryMove", 0, 0.1, 0.01, true}),
    [](const auto& info) { return info.param.name; });

// Small moves add up: the picture is held while the body creeps, then shows
// the body exactly where it is once the creep passes the hold.
TEST(DrawnHoldCreep, ACreepIsShownOnceItAddsUpToAUnitAndThenExactly) {
    BoundBox bound(PhysicsSettings{}.drawnHold, 300, 300, 20, 20);
    RectShape* box = bound.picture;
    Body& body = bound.body;
    PhysicsWorld& world = bound.world;
    ASSERT_TRUE(body.isValid());

    double drawnX = box->x;
    int moves = 0;
    for (int k = 1; k <= 10; ++k) {
        body.setPosition(300 + 0.3 * k, 300);
        world.step();
        if (box->x != drawnX) {
            ++moves;
            EXPECT_GE(body.position().x - drawnX, 1.0 - 1e-6) << "step " << k;
            EXPECT_NEAR(box->x, body.position().x, 1e-9) << "step " << k;
            drawnX = box->x;
        }
        EXPECT_LT(body.position().x - box->x, 1.0) << "step " << k;
    }
    EXPECT_EQ(moves, 2);  // at 1.2 and at 2.4 units
}

}  // namespace
}  // namespace engine
