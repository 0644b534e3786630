/*
 * Checks a crucifix group whose glow and emblem flash in timed steps. The look passed to the
 * constructor, taken from a chapletScene entry, chooses the pictures, offsets and step time;
 * show() builds the group and play() starts the flash. Flashes may overlap, and removing the group
 * from the stage must end whatever is still running. The alpha, the rotation and the number of
 * running transitions are read at chosen moments to follow this.
 */
#include "support/componentHarness.hpp"
#include "prayer/chapletScene.hpp"
#include "prayer/cruzAnima.hpp"

namespace terco {
namespace {

using CruzAnimaTest = ComponentTest;

TEST_F(CruzAnimaTest, EachChapletKindPointsAtItsLook) {
    // Kinds 1, 3 and 4 share the same offsets, and kind 2 has its own for both glow and emblem.
    // Only kind 1 flashes for 5000 ms; the others take 3500.
    const struct {
        int kind;
        const char *crucifix, *emblem;
        engine::Point glow, emblemAt;
        double flashMs;
    } cases[] = {
        {1, "assets/crucifixo.png", "assets/cruzCoracao.png", {-25, -86}, {-2, -74}, 5000},
        {2, "assets/crucifixo_msr.png", "assets/cruzMisericordioso.png", {0, -70}, {-2, -45}, 3500},
        {3, "assets/crucifixo_cns.png", "assets/cruzCoroinha.png", {-25, -86}, {-2, -74}, 3500},
        {4, "assets/crucifixo_lib.png", "assets/cruzLibertacao.png", {-25, -86}, {-2, -74}, 3500},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        cruzAnima cruz(runtime, *findChapletScene(c.kind)->crucifix);
        engine::Group* group = stageRoot().insert(cruz.show());
        ASSERT_EQ(group->numChildren(), 3u);
        // Child order is drawing order, so the emblem lies over the glow and the glow over the
        // crucifix.
        EXPECT_EQ(group->child(0), cruz.crucifix());
        EXPECT_EQ(group->child(1), cruz.glow());
        EXPECT_EQ(group->child(2), cruz.emblem());
        EXPECT_EQ(cruz.crucifix()->path, c.crucifix);
        EXPECT_EQ(cruz.glow()->path, "assets/cruzBrilho.png");
        EXPECT_EQ(cruz.emblem()->path, c.emblem);
        EXPECT_DOUBLE_EQ(cruz.crucifix()->x, 0);
        EXPECT_DOUBLE_EQ(cruz.glow()->x, c.glow.x);
        EXPECT_DOUBLE_EQ(cruz.glow()->y, c.glow.y);
        EXPECT_DOUBLE_EQ(cruz.emblem()->x, c.emblemAt.x);
        EXPECT_DOUBLE_EQ(cruz.emblem()->y, c.emblemAt.y);
        EXPECT_DOUBLE_EQ(cruz.glow()->alpha, 0);
        EXPECT_DOUBLE_EQ(cruz.emblem()->alpha, 0);
        EXPECT_DOUBLE_EQ(cruz.flashMs(), c.flashMs);
    }
}

// The glow and the emblem through one flash, sampled at whole step times.
TEST_F(CruzAnimaTest, TheFlashRunsItsFiveStepsAndEndsAfterFiveStepTimes) {
    for (int kind : {1, 2}) {
        SCOPED_TRACE(kind);
        cruzAnima cruz(runtime, *findChapletScene(kind)->crucifix);
        engine::Group* group = stageRoot().insert(cruz.show());
        const double T = cruz.look().stepMs;
        const double start = runtime.now();
        // Advances to an absolute moment counted from start, so any overshoot of one advance is
        // taken off the next instead of adding up over the steps.
        const auto at = [&](double steps) { runtime.advance(start + steps * T - runtime.now()); };
        cruz.play();
        at(1);
        EXPECT_NEAR(cruz.glow()->alpha, 1, 0.02);
        EXPECT_NEAR(cruz.glow()->rotation, 90, 2);
        EXPECT_DOUBLE_EQ(cruz.emblem()->alpha, 0);
        at(2);
        EXPECT_NEAR(cruz.glow()->alpha, 0, 0.02);
        // The glow turns from 90 to -90 in this one step, so a frame's timing error costs more
        // degrees here and the tolerance is wider.
        EXPECT_NEAR(cruz.glow()->rotation, -90, 4);
        EXPECT_NEAR(cruz.emblem()->alpha, 0, 0.02);
        at(3);
        EXPECT_NEAR(cruz.emblem()->alpha, 1, 0.02);
        // The fourth step only holds the emblem at full alpha; it fades out during the fifth.
        at(4);
        EXPECT_NEAR(cruz.emblem()->alpha, 1, 0.02);
        at(4.9);
        EXPECT_GT(cruz.emblem()->alpha, 0.05);
        EXPECT_GT(runtime.transitions().runningCount(), 0u);
        at(5.05);
        EXPECT_DOUBLE_EQ(cruz.emblem()->alpha, 0);
        EXPECT_EQ(runtime.transitions().runningCount(), 0u);
        group->removeSelf();
    }
}

TEST_F(CruzAnimaTest, ASecondFlashJoinsTheFirstWithoutCancellingIt) {
    cruzAnima cruz(runtime);
    stageRoot().insert(cruz.show());
    cruz.play();
    runtime.advance(500);
    const std::size_t first = runtime.transitions().runningCount();
    cruz.play();
    EXPECT_GT(runtime.transitions().runningCount(), first);
    // The flashes begin at 0 and 500 ms and last 5000 ms each, so they end at 5000 and 5500. This
    // stops at 5200, between the two ends, and the next advance reaches 5800, past both.
    runtime.advance(4700);  // the first flash is over, the second not
    EXPECT_GT(runtime.transitions().runningCount(), 0u);
    runtime.advance(600);
    EXPECT_EQ(runtime.transitions().runningCount(), 0u);
    EXPECT_DOUBLE_EQ(cruz.emblem()->alpha, 0);
}

TEST_F(CruzAnimaTest, RemovingTheCrucifixMidFlashStopsEverything) {
    // With steps of 1000 ms, 500 falls while the glow is coming in and 2500 while the emblem is,
    // so the removal is tried on both pictures.
    for (double removeAt : {500.0, 2500.0}) {
        SCOPED_TRACE(removeAt);
        cruzAnima cruz(runtime);
        engine::Group* group = stageRoot().insert(cruz.show());
        cruz.play();
        runtime.advance(removeAt);
        group->removeSelf();
        // Gives the runtime some frames to drop the transitions of the removed objects before they
        // are counted.
        runtime.advance(100);
        EXPECT_EQ(runtime.transitions().runningCount(), 0u);
        cruz.play();  // on a crucifix that is gone
        runtime.advance(5000);
        EXPECT_EQ(runtime.transitions().runningCount(), 0u);
    }
}

}  // namespace
}  // namespace terco
