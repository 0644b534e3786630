// The chain left alone comes to rest and sleeps, so that an idle prayer
// screen costs almost nothing, and wakes and moves again at a kick or a
// touch. Measured with the chain's values (drag 0.45) and the world's rest
// rule (8 units over 1.5 s): the built chains sleep 13 to 18 s after they
// are let go and 4 to 25 s after a kick (the rosary 5 to 11 s, the crown's
// hinged chain on the floor the longest); the limit leaves room for that
// spread.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "chainHarness.hpp"

namespace terco {
namespace {

constexpr int framesPerSecond = 60;
constexpr int restLimitFrames = 30 * framesPerSecond;

// Frames run until the whole world sleeps, or -1 once `limit` have run.
int framesUntilAsleep(testing::ChainHarness& h, int limit = restLimitFrames) {
    for (int frame = 1; frame <= limit; ++frame) {
        h.frames(1);
        if (h.world->awakeBodyCount() == 0) return frame;
    }
    return -1;
}

struct RestCase {
    std::string name;
    int tipoTerco;
};

class ChainRest : public ::testing::TestWithParam<RestCase> {};

TEST_P(ChainRest, SleepsWhenLeftAloneAndWakesAtAKick) {
    testing::ChainHarness h(GetParam().tipoTerco);
    gameUI& ui = h.build();
    const int settled = framesUntilAsleep(h);
    ASSERT_GT(settled, 0) << "still awake after " << restLimitFrames / framesPerSecond << " s";
    // Nothing wakes it while it is left alone.
    h.frames(5 * framesPerSecond);
    EXPECT_EQ(h.world->awakeBodyCount(), 0u);

    std::vector<engine::Point> rest;
    for (const ChainObject& object : ui.chain()) rest.push_back(object.body.position());
    ui.kick();
    double farthest = 0;
    for (int frame = 0; frame < 2 * framesPerSecond; ++frame) {
        h.frames(1);
        ASSERT_GE(h.world->awakeBodyCount(), ui.chain().size() - 1) << "frame " << frame << " after the kick";
        for (std::size_t place = 0; place < rest.size(); ++place) {
            const engine::Point p = ui.chain()[place].body.position();
            farthest = std::max(farthest, std::hypot(p.x - rest[place].x, p.y - rest[place].y));
        }
    }
    EXPECT_GT(farthest, 30);
    EXPECT_GT(framesUntilAsleep(h), 0) << "the kicked chain never slept again";
}

INSTANTIATE_TEST_SUITE_P(Kinds, ChainRest,
                         ::testing::Values(RestCase{"rosary", 1}, RestCase{"crown", 3}, RestCase{"liberation", 4}),
                         [](const auto& info) { return info.param.name; });

// The rosary kicked while it still swings from its fall, stepped beside an
// identical twin whose world has no rest rule: the two go alike until the
// rule puts the rosary to sleep. Had it gone on, no body of it would have
// moved visibly in the next two seconds.
TEST(ChainRest, TheSwingingRosaryIsNotFrozenMidSwing) {
    engine::PhysicsSettings withoutRule;
    withoutRule.restTime = 0;
    testing::ChainHarness h(1), twin(1, engine::Backend::null, withoutRule);
    gameUI& ui = h.build();
    gameUI& twinUI = twin.build();
    h.frames(5 * framesPerSecond);
    twin.frames(5 * framesPerSecond);
    ASSERT_GT(h.world->awakeBodyCount(), 0u);
    ui.kick();
    twinUI.kick();
    int asleepAt = -1;
    for (int frame = 1; frame <= restLimitFrames && asleepAt < 0; ++frame) {
        h.frames(1);
        twin.frames(1);
        if (h.world->awakeBodyCount() == 0) asleepAt = frame;
    }
    ASSERT_GT(asleepAt, 3 * framesPerSecond) << "asleep too soon after the kick, or never";
    std::vector<engine::Point> frozen;
    for (const ChainObject& object : ui.chain()) frozen.push_back(object.body.position());
    double farthest = 0;
    for (int frame = 0; frame < 2 * framesPerSecond; ++frame) {
        twin.frames(1);
        for (std::size_t place = 0; place < frozen.size(); ++place) {
            const engine::Point p = twinUI.chain()[place].body.position();
            farthest = std::max(farthest, std::hypot(p.x - frozen[place].x, p.y - frozen[place].y));
        }
    }
    EXPECT_LT(farthest, 8) << "asleep " << asleepAt << " frames after the kick";
}

// A finger on the crucifix of the sleeping rosary wakes it and pulls it.
TEST(ChainRest, ATouchWakesTheSleepingChain) {
    testing::ChainHarness h(1);
    gameUI& ui = h.build();
    ASSERT_GT(framesUntilAsleep(h), 0);
    const engine::Point start = ui.crucifix().body.position();
    h.runtime->touch(engine::TouchPhase::began, start.x, start.y);
    for (int frame = 1; frame <= framesPerSecond; ++frame) {
        h.runtime->touch(engine::TouchPhase::moved, start.x + 4 * frame, start.y - 2 * frame);
        h.frames(1);
        EXPECT_TRUE(ui.crucifix().body.isAwake()) << "frame " << frame;
    }
    EXPECT_GT(ui.crucifix().body.position().x, start.x + 120);
    h.runtime->touch(engine::TouchPhase::ended, start.x + 240, start.y - 120);
    EXPECT_GT(framesUntilAsleep(h), 0) << "the released chain never slept again";
}

}  // namespace
}  // namespace terco
