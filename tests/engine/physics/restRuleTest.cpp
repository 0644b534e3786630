// The world's rest rule: bodies that have stayed within a few units for the
// rest time sleep, though Box2D's own finer tolerances would keep them
// awake; anything that still moves visibly, or is joined to something that
// does, stays awake; and the usual wake-ups wake a chain the rule put to sleep.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/physics/physicsWorld.hpp"
#include "hangingChain.hpp"
#include "physicsTestBodies.hpp"

namespace engine {
namespace {

using testing::boxBody;
using testing::ChainShape;
using testing::LinkJoint;
using testing::stepFrames;
using testing::weightless;

constexpr int framesPerSecond = 60;

PhysicsSettings withoutRestRule(PhysicsSettings settings = {}) {
    settings.restTime = 0;
    return settings;
}

int restFrames(const PhysicsSettings& settings) {
    return static_cast<int>(std::ceil(settings.restTime * framesPerSecond));
}

// A lone body drifting or turning steadily in empty space, never slowed.
struct DriftCase {
    std::string name;
    double width, height;  // of the box
    double speed;          // units a second, to the right
    double turn;           // degrees a second
    bool sleeps;
};

class RestRuleDrift : public ::testing::TestWithParam<DriftCase> {};

TEST_P(RestRuleDrift, SleepsOnlyWhatStaysWithinTheRestDistance) {
    const DriftCase& c = GetParam();
    for (bool isRuleOn : {true, false}) {
        const PhysicsSettings settings = isRuleOn ? weightless() : withoutRestRule(weightless());
        PhysicsWorld world(settings);
        Body body = world.createBody(boxBody(BodyType::dynamicBody, 500, 500, c.width, c.height));
        body.setLinearVelocity(c.speed, 0);
        body.setAngularVelocity(c.turn);
        const int rest = restFrames(PhysicsSettings{});
        stepFrames(world, rest * 3 / 4);
        EXPECT_TRUE(body.isAwake()) << "asleep before the rest time, rule " << isRuleOn;
        stepFrames(world, rest);
        EXPECT_EQ(body.isAwake(), !(isRuleOn && c.sleeps)) << "rule " << isRuleOn;
        if (body.isAwake()) {
            EXPECT_NEAR(body.linearVelocity().x, c.speed, 1e-3);
        }
    }
}

// 8 units over 1.5 s is 5.3 units a second; a 200-unit bar turning at 2.5
// degrees a second moves its ends 4.4 units a second. All of them are faster
// than Box2D's own tolerances (0.6 units and 2 degrees a second).
INSTANTIATE_TEST_SUITE_P(Cases, RestRuleDrift,
                         ::testing::Values(DriftCase{"creepTooSlowForTheEye", 20, 20, 3, 0, true},
                                           DriftCase{"creepFastEnoughToSee", 20, 20, 7, 0, false},
                                           DriftCase{"slowTurnOfASmallBox", 20, 20, 0, 6, true},
                                           DriftCase{"sameTurnOfALongBar", 400, 10, 0, 6, false},
                                           DriftCase{"barTurningBarelyAtAll", 200, 10, 0, 2.5, true},
                                           DriftCase{"creepAndTurnTogetherTooMuch", 20, 20, 3.5, 25, false}),
                         [](const auto& info) { return info.param.name; });

// A still body pinned to a spinning one shares its island and stays awake;
// a still body on its own beside them sleeps.
TEST(RestRule, AStillBodyJoinedToAMovingOneStaysAwake) {
    PhysicsWorld world(weightless());
    Body still = world.createBody(boxBody(BodyType::dynamicBody, 300, 300, 40, 40));
    Body spinner = world.createBody(boxBody(BodyType::dynamicBody, 300, 400, 100, 20));
    world.pivot(still, spinner, 300, 400);
    spinner.setAngularVelocity(90);
    Body alone = world.createBody(boxBody(BodyType::dynamicBody, 700, 300, 40, 40));
    alone.setLinearVelocity(2, 0);
    stepFrames(world, 3 * framesPerSecond);
    EXPECT_FALSE(alone.isAwake());
    EXPECT_TRUE(still.isAwake());
    EXPECT_TRUE(spinner.isAwake());
    EXPECT_NEAR(still.position().x, 300, 1);
}

TEST(RestRule, ABodyThatMayNotSleepKeepsItsIslandAwake) {
    PhysicsWorld world(weightless());
    BodyDef wakeful = boxBody(BodyType::dynamicBody, 300, 300, 40, 40);
    wakeful.isSleepingAllowed = false;
    Body keeper = world.createBody(wakeful);
    Body neighbour = world.createBody(boxBody(BodyType::dynamicBody, 300, 340, 40, 40));
    world.weld(keeper, neighbour, 300, 320);
    neighbour.setLinearVelocity(1, 0);
    stepFrames(world, 3 * framesPerSecond);
    EXPECT_TRUE(keeper.isAwake());
    EXPECT_TRUE(neighbour.isAwake());
}

TEST(RestRule, BodiesRestingTogetherOnTheGroundSleepTogether) {
    PhysicsWorld world;
    world.createBody(boxBody(BodyType::staticBody, 500, 900, 800, 40));
    Body lower = world.createBody(boxBody(BodyType::dynamicBody, 500, 860, 60, 40));
    Body upper = world.createBody(boxBody(BodyType::dynamicBody, 500, 820, 60, 40));
    stepFrames(world, 4 * framesPerSecond);
    EXPECT_FALSE(lower.isAwake());
    EXPECT_FALSE(upper.isAwake());
    EXPECT_NEAR(upper.position().y, 820, 2);
}

// A chain kicked into a swing, stepped beside an identical twin without the
// rule: the two go alike until the rule puts the chain to sleep. Where the
// twin goes afterwards tells whether the sleep cut a visible swing short.
struct SwingCase {
    std::string name;
    LinkJoint joint;
    double kick;  // units a second given to the last link, sideways
    double damping;
};

class RestRuleSwing : public ::testing::TestWithParam<SwingCase> {};

TEST_P(RestRuleSwing, SleepsOnlyOnceTheSwingIsTooSmallToSee) {
    const SwingCase& c = GetParam();
    PhysicsWorld world, twin(withoutRestRule());
    ChainShape shape;
    shape.joint = c.joint;
    shape.linearDamping = shape.angularDamping = c.damping;
    auto chain = testing::buildHangingChain(world, shape);
    auto twinChain = testing::buildHangingChain(twin, shape);
    for (auto* links : {&chain.links, &twinChain.links}) links->back().setLinearVelocity(c.kick, 0);

    const double tooSmallToSee = 8;  // units: an eighth of a bead
    int asleepAt = -1;
    std::vector<Point> frozen;
    double twinAfterwards = 0;  // farthest any twin link goes from the frozen pose
    for (int frame = 1; frame <= 60 * framesPerSecond; ++frame) {
        world.step();
        twin.step();
        if (asleepAt < 0 && world.awakeBodyCount() == 0) {
            asleepAt = frame;
            for (Body& link : chain.links) frozen.push_back(link.position());
        }
        if (asleepAt < 0) continue;
        for (std::size_t i = 0; i < frozen.size(); ++i) {
            const Point p = twinChain.links[i].position();
            twinAfterwards = std::max(twinAfterwards, std::hypot(p.x - frozen[i].x, p.y - frozen[i].y));
        }
    }
    ASSERT_GT(asleepAt, 0) << "the chain never slept";
    EXPECT_GT(asleepAt, 2 * restFrames(world.settings())) << "a fresh swing was frozen";
    EXPECT_LT(twinAfterwards, tooSmallToSee) << "asleep at frame " << asleepAt;
}

INSTANTIATE_TEST_SUITE_P(Swings, RestRuleSwing,
                         ::testing::Values(SwingCase{"hingedWideSwing", LinkJoint::pivot, 300, 0.5},
                                           SwingCase{"hingedGentleSwing", LinkJoint::pivot, 60, 0.5},
                                           SwingCase{"hingedLightlyDamped", LinkJoint::pivot, 200, 0.1},
                                           SwingCase{"weldedArmShaken", LinkJoint::weld, 300, 0.2}),
                         [](const auto& info) { return info.param.name; });

// Each way of acting on a chain the rule put to sleep wakes all of it at the
// next step and moves it; its last link stays awake for at least a rest time
// before it may sleep again.
struct WakeCase {
    std::string name;
    std::function<void(PhysicsWorld&, testing::HangingChain&)> act;
};

class RestRuleWake : public ::testing::TestWithParam<WakeCase> {};

TEST_P(RestRuleWake, WakesTheWholeChainAndLetsItMove) {
    PhysicsWorld world;
    ChainShape shape;
    shape.joint = LinkJoint::pivot;
    shape.linearDamping = shape.angularDamping = 0.5;
    auto chain = testing::buildHangingChain(world, shape);
    int frames = 0;
    while (world.awakeBodyCount() > 0 && frames < 60 * framesPerSecond) {
        world.step();
        ++frames;
    }
    ASSERT_EQ(world.awakeBodyCount(), 0u);
    GetParam().act(world, chain);
    world.step();
    EXPECT_GE(world.awakeBodyCount(), chain.links.size());
    std::vector<Point> start;
    for (Body& link : chain.links) start.push_back(link.position());
    double farthest = 0;
    for (int frame = 1; frame < restFrames(world.settings()); ++frame) {
        world.step();
        EXPECT_TRUE(chain.last().isAwake()) << "frame " << frame;
        for (std::size_t i = 0; i < start.size(); ++i) {
            const Point p = chain.links[i].position();
            farthest = std::max(farthest, std::hypot(p.x - start[i].x, p.y - start[i].y));
        }
    }
    EXPECT_GT(farthest, 2 * world.settings().restDistance);
}

INSTANTIATE_TEST_SUITE_P(
    Actions, RestRuleWake,
    ::testing::Values(
        WakeCase{"impulse",
                 [](PhysicsWorld& world, testing::HangingChain& c) {
                     const Point p = c.last().position();
                     c.last().applyLinearImpulse(world.units().impulseFromBox2d(c.last().mass() * 2), 0, p.x, p.y);
                 }},
        WakeCase{"force",
                 [](PhysicsWorld&, testing::HangingChain& c) {
                     const Point p = c.links[3].position();
                     c.links[3].applyForce(c.links[3].mass() * 600, 0, p.x, p.y);
                 }},
        WakeCase{"velocity", [](PhysicsWorld&, testing::HangingChain& c) { c.links[5].setLinearVelocity(200, 0); }},
        WakeCase{"touchDrag",
                 [](PhysicsWorld& world, testing::HangingChain& c) {
                     const Point p = c.last().position();
                     Joint touch = world.touch(c.last(), p.x, p.y, TouchOptions{80000, 5, 0.7});
                     touch.setTarget(p.x + 150, p.y - 50);
                 }},
        WakeCase{"moveByHand",
                 [](PhysicsWorld&, testing::HangingChain& c) {
                     const Point p = c.links[6].position();
                     c.links[6].setPosition(p.x + 40, p.y);
                 }},
        WakeCase{"removeAJoint", [](PhysicsWorld&, testing::HangingChain& c) { c.joints[4].remove(); }},
        WakeCase{"anchorLetGo",
                 [](PhysicsWorld&, testing::HangingChain& c) { c.anchor.setType(BodyType::dynamicBody); }}),
    [](const auto& info) { return info.param.name; });

// Time spent static does not count towards rest: a slow body frozen for a
// moment and let go again must be still for a whole rest time once more.
TEST(RestRule, ABodyLetGoAfterBeingStaticStartsItsRestAfresh) {
    PhysicsWorld world(weightless());
    Body body = world.createBody(boxBody(BodyType::dynamicBody, 500, 500, 20, 20));
    body.setLinearVelocity(3, 0);
    const int rest = restFrames(world.settings());
    stepFrames(world, rest * 3 / 4);
    body.setType(BodyType::staticBody);
    stepFrames(world, 10);
    body.setType(BodyType::dynamicBody);
    body.setLinearVelocity(3, 0);
    for (int frame = 1; frame < rest; ++frame) {
        world.step();
        ASSERT_TRUE(body.isAwake()) << "frame " << frame << " after the release";
    }
    stepFrames(world, 5);
    EXPECT_FALSE(body.isAwake());
}

TEST(RestRule, OffWhenSleepingIsNotAllowed) {
    PhysicsSettings settings = weightless();
    settings.isSleepingAllowed = false;
    PhysicsWorld world(settings);
    Body body = world.createBody(boxBody(BodyType::dynamicBody, 500, 500, 20, 20));
    body.setLinearVelocity(1, 0);
    stepFrames(world, 3 * framesPerSecond);
    EXPECT_TRUE(body.isAwake());
}

}  // namespace
}  // namespace engine
