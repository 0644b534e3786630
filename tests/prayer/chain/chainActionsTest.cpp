// What the prayer controller asks of the chain: lighting, kicking, releasing
// the medal and the end scatter.
#include <gtest/gtest.h>

#include <string>

#include "chainHarness.hpp"

namespace terco {
namespace {

std::string sequenceOf(const ChainObject& bead) {
    const engine::SpriteObject* sprite = bead.anima ? bead.anima->anime() : nullptr;
    return sprite ? sprite->sequence() : "";
}

bool isLit(const ChainObject& bead) { return sequenceOf(bead) == bead.conta + "Anima"; }

TEST(ChainLighting, LightingTwiceStaysLitAndUnlightingAnUnlitBeadLeavesIt) {
    testing::ChainHarness h(1);
    gameUI& ui = h.build();
    ui.lightBead(5);
    h.frames(60);
    ui.lightBead(5);
    h.frames(60);
    EXPECT_TRUE(isLit(*ui.bead(5)));
    EXPECT_EQ(ui.bead(5)->anima->anime()->frame(), 6);  // ran to its lit frame and stayed

    ui.unlightAfter(0);
    EXPECT_FALSE(isLit(*ui.bead(5)));
    EXPECT_EQ(sequenceOf(*ui.bead(5)), "red");
    ui.unlightAfter(0);
    EXPECT_EQ(sequenceOf(*ui.bead(5)), "red");
    EXPECT_EQ(sequenceOf(*ui.bead(6)), "yellow");
}

TEST(ChainLighting, UnlightAfterDarkensOnlyTheBeadsAboveN) {
    testing::ChainHarness h(1);
    gameUI& ui = h.build();
    for (int n = 1; n <= 20; ++n) ui.lightBead(n);
    ui.unlightAfter(12);
    for (int n = 1; n <= 59; ++n) EXPECT_EQ(isLit(*ui.bead(n)), n <= 12) << "bead " << n;
}

TEST(ChainLighting, BeadsOutOfRangeAreIgnored) {
    testing::ChainHarness h(3);
    gameUI& ui = h.build();
    for (int n : {0, -1, 16, 55, 1000}) ui.lightBead(n);
    for (int n = 1; n <= 15; ++n) EXPECT_FALSE(isLit(*ui.bead(n)));
    ui.lightBead(15);
    ui.unlightAfter(99);
    EXPECT_TRUE(isLit(*ui.bead(15)));
    ui.unlightAfter(-5);
    EXPECT_FALSE(isLit(*ui.bead(15)));
}

TEST(ChainActions, KickThrowsTheCrucifixUp) {
    testing::ChainHarness h(1);
    gameUI& ui = h.build();
    h.frames(300);
    const double rest = ui.crucifix().body.position().y;
    ui.kick();
    EXPECT_LT(ui.crucifix().body.linearVelocity().y, -100);
    double highest = rest;
    for (int frame = 0; frame < 60; ++frame) {
        h.frames(1);
        highest = std::min(highest, ui.crucifix().body.position().y);
    }
    EXPECT_LT(highest, rest - 15);
    EXPECT_GT(highest, rest - 400);  // a swing, not a launch
}

TEST(ChainActions, ReleasedMedalFallsWithTheChain) {
    testing::ChainHarness h(1);
    gameUI& ui = h.build();
    h.frames(60);
    const double held = ui.medal().body.position().y;
    ui.releaseMedal();
    h.frames(1);
    EXPECT_EQ(ui.medal().body.type(), engine::BodyType::dynamicBody);
    h.frames(120);
    EXPECT_GT(ui.medal().body.position().y, held + 50);
}

// Weightless, so that nothing but the scatter moves the beads.
TEST(ChainActions, EndScatterShowsEveryEndFrameTenMillisecondsPerPlace) {
    engine::PhysicsSettings weightless;
    weightless.gravity = 0;
    testing::ChainHarness h(1, engine::Backend::null, weightless);
    gameUI& ui = h.build();
    h.frames(12);
    const double start = h.runtime->now();
    ui.endScatter();
    EXPECT_FALSE(ui.messageBoardBody().isValid());
    ASSERT_NE(ui.messageBoard(), nullptr);  // the picture stays; only its body goes
    h.frames(1);
    EXPECT_EQ(ui.medal().body.type(), engine::BodyType::dynamicBody);

    // When each bead showed its end frame, and how much its upward speed
    // grew in that frame (the kick goes into the whole chain through the
    // joints, so the bead alone does not get all of it).
    const int beads = static_cast<int>(ui.beadCount());
    std::vector<double> endAt(beads + 1, -1), kick(beads + 1, 0), speed(beads + 1, 0);
    while (h.runtime->now() - start < 3100) {
        for (int n = 1; n <= beads; ++n) speed[n] = ui.bead(n)->body.linearVelocity().y;
        h.frames(1);
        for (int n = 1; n <= beads; ++n)
            if (endAt[n] < 0 && sequenceOf(*ui.bead(n)) == ui.bead(n)->conta + "Fim") {
                endAt[n] = h.runtime->now() - start;
                kick[n] = speed[n] - ui.bead(n)->body.linearVelocity().y;
            }
    }
    const double frame = 1000.0 / 60;
    for (int n = 1; n <= static_cast<int>(ui.beadCount()); ++n) {
        const double due = 10.0 * ui.placeOfBead(n);
        EXPECT_GE(endAt[n], due - 0.01) << "bead " << n;
        EXPECT_LT(endAt[n], due + frame + 0.01) << "bead " << n;
        EXPECT_GT(kick[n], 50) << "bead " << n << " was not thrown up";
    }
    EXPECT_EQ(ui.endScatterMs(), 3000);
}

// The scatter's timers belong to the beads: once the scene's layer is gone
// none of them is left to act.
TEST(ChainActions, ScatterTimersDieWithTheChain) {
    testing::ChainHarness h(1);
    gameUI& ui = h.build();
    const std::size_t before = h.runtime->timers().pendingCount();
    ui.endScatter();
    EXPECT_EQ(h.runtime->timers().pendingCount(), before + ui.beadCount());
    h.frames(3);
    h.layer->removeSelf();
    EXPECT_EQ(h.runtime->timers().pendingCount(), before);
    h.frames(240);
    EXPECT_EQ(h.world->bodyCount(), 0u);
}

}  // namespace
}  // namespace terco
