/*
 * Checks how the violin and harp angels move, stop and resume, and where their parts stand. The
 * phase grows by 0.0005 per millisecond, and each step adds to the drop 2 units times the sine of
 * the phase for the violin, or the cosine for the harp. show() builds the figure and resets the
 * motion, the test then places it, and add() lets the runtime's frames drive it until remove().
 * One test skips add() and passes times to advance() itself. The drop is the exact motion, while
 * the figure's y is that motion rounded to screen pixels.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "home/anjoMusico.hpp"
#include "support/testApp.hpp"

namespace terco {
namespace {

constexpr double kPi = 3.14159265358979323846;

// The bounds start crossed, so the first value taken becomes both low and high. This works for
// values within plus or minus 1e9, far more than the distances and angles measured here.
struct Range {
    double low = 1e9, high = -1e9;
    void take(double v) {
        low = std::min(low, v);
        high = std::max(high, v);
    }
};

using anjoLooks::harpBackHand;
using anjoLooks::harpFrontHand;
using anjoLooks::violinArm;

// An angel alone on the stage of an app that was never started.
struct AngelOnStage {
    // The order of these members matters: the app is made from the folder and the angel from the
    // app's runtime. They are destroyed in reverse, so the angel goes before the runtime it uses.
    testing::TempFolder docs;
    std::unique_ptr<App> app = testing::makeApp(docs);
    anjoMusico angel;
    engine::Group* figure = nullptr;

    // The figure is placed after show() and before any motion, so the drop is measured from this
    // y.
    AngelOnStage(const anjoLook& look, double x, double y) : angel(app->runtime(), look) {
        figure = app->runtime().stage().root().insert(angel.show());
        figure->x = x;
        figure->y = y;
    }
    engine::Runtime& runtime() { return app->runtime(); }
    // Frames at 60 per second until the phase has gone once round.
    int framesPerCycle() const { return static_cast<int>(std::lround(2 * kPi / (0.0005 * 1000.0 / 60.0))); }
};

TEST(anjoMusicoViolino, OneCycleSinksItUpTo480UnitsAndSwingsTheArmUpTo72Degrees) {
    AngelOnStage stage(anjoLooks::anjoViolino, 160, 260);
    stage.angel.add();
    Range drop, arm;
    const int frames = stage.framesPerCycle();
    for (int k = 0; k < frames; ++k) {
        stage.runtime().frame();
        // The start is taken away, leaving the distance travelled since the motion began.
        drop.take(stage.figure->y - 260);
        arm.take(stage.angel.partAngle(violinArm));
    }
    EXPECT_NEAR(stage.angel.phase(), 2 * kPi, 0.01);
    EXPECT_NEAR(drop.low, 0, 2.5);
    // Over the first half turn the sine adds up to 2, so the steps sum to about 2 * 2 / 0.00833 =
    // 480. The second half takes the same amount away, which is why the violin does not rise above
    // its start. The tolerance of 2.5 is a little more than one full step of 2 units.
    EXPECT_NEAR(drop.high, 480, 2.5);
    EXPECT_NEAR(stage.figure->y, 260, 2.5) << "back where it started";
    EXPECT_NEAR(arm.low, 0, 0.5);
    EXPECT_NEAR(arm.high, 72, 0.5);
    EXPECT_NEAR(stage.angel.partAngle(violinArm), 0, 0.5);
    // Child 0 is the body and child 1 the arm. The angle the angel reports must be the one the
    // picture is drawn with.
    const auto* armImage = stage.figure->child(1);
    EXPECT_DOUBLE_EQ(armImage->rotation, stage.angel.partAngle(violinArm));
}

TEST(anjoMusicoHarpa, OneCycleSwingsIt240UnitsEachWayAndTurnsBothHands) {
    AngelOnStage stage(anjoLooks::anjoHarpa, 900, 600);
    stage.angel.add();
    Range drop, front, back;
    const int frames = stage.framesPerCycle();
    for (int k = 0; k < frames; ++k) {
        stage.runtime().frame();
        drop.take(stage.figure->y - 600);
        front.take(stage.angel.partAngle(harpFrontHand));
        back.take(stage.angel.partAngle(harpBackHand));
    }
    // The cosine starts at its peak, so the harp goes 240 units one way in the first quarter turn,
    // passes its start at the half and reaches 240 the other way at three quarters: 2 * 1 /
    // 0.00833 = 240. The range is as wide as the violin's but centred on the start.
    EXPECT_NEAR(drop.low, -240, 2.5);
    EXPECT_NEAR(drop.high, 240, 2.5);
    EXPECT_NEAR(stage.figure->y, 600, 2.5);
    EXPECT_NEAR(front.low, 0, 0.5);
    EXPECT_NEAR(front.high, 72, 0.5);
    EXPECT_NEAR(back.low, -36, 0.5);
    EXPECT_NEAR(back.high, 36, 0.5);
    // Drawing order: back hand, body, front hand.
    EXPECT_DOUBLE_EQ(stage.figure->child(0)->rotation, stage.angel.partAngle(harpBackHand));
    // Child 1 is the body, which does not turn and is left out here.
    EXPECT_DOUBLE_EQ(stage.figure->child(2)->rotation, stage.angel.partAngle(harpFrontHand));
}

// A frame that comes late moves the phase on by its time but the figure by
// the same at most 2 units.
TEST(anjoMusico, ALateFrameAdvancesThePhaseButNotTheStep) {
    AngelOnStage violin(anjoLooks::anjoViolino, 160, 260);
    AngelOnStage harp(anjoLooks::anjoHarpa, 900, 600);
    // add() is not called in this test, so these frames serve to move the runtime's clock on; the
    // angels get their times from the advance() calls below.
    for (int k = 0; k < 100; ++k) {
        violin.runtime().frame();
        harp.runtime().frame();
    }
    // Sets the moment from which the next advance() measures its elapsed time.
    violin.angel.advance(violin.runtime().now());
    harp.angel.advance(harp.runtime().now());
    for (double late : {500.0, 3000.0}) {
        SCOPED_TRACE(late);
        const double violinDrop = violin.angel.drop(), violinPhase = violin.angel.phase();
        const double harpDrop = harp.angel.drop(), harpPhase = harp.angel.phase();
        violin.angel.advance(violin.runtime().now() + late);
        harp.angel.advance(harp.runtime().now() + late);
        // 500 ms move the phase by 0.25 and 3000 ms by 1.5, in full proportion to the delay.
        EXPECT_NEAR(violin.angel.phase() - violinPhase, 0.0005 * late, 1e-9);
        EXPECT_NEAR(harp.angel.phase() - harpPhase, 0.0005 * late, 1e-9);
        // The step does not grow with the delay, and it uses the phase from before the advance.
        // Taking the new phase would give a different distance.
        EXPECT_NEAR(violin.angel.drop() - violinDrop, 2 * std::sin(violinPhase), 1e-9);
        EXPECT_NEAR(harp.angel.drop() - harpDrop, 2 * std::cos(harpPhase), 1e-9);
        // Puts the angel's time back to the runtime's, so the next round measures its own delay
        // and not the difference between the two.
        violin.angel.advance(violin.runtime().now());
        harp.angel.advance(harp.runtime().now());
    }
}

TEST(anjoMusico, RemoveThenAddResumesWhereTheMotionStopped) {
    AngelOnStage violin(anjoLooks::anjoViolino, 160, 260);
    AngelOnStage harp(anjoLooks::anjoHarpa, 900, 600);
    violin.angel.add();
    harp.angel.add();
    // If this registered the motion twice, each frame would count double and the checks after the
    // pause would fail.
    violin.angel.add();  // a second add changes nothing
    violin.runtime().advance(3000);
    harp.runtime().advance(3000);
    violin.angel.remove();
    harp.angel.remove();
    EXPECT_FALSE(violin.angel.isMoving());
    const double violinY = violin.figure->y, violinPhase = violin.angel.phase(), arm = violin.angel.partAngle(violinArm);
    const double harpY = harp.figure->y, harpPhase = harp.angel.phase(), hand = harp.angel.partAngle(harpFrontHand);
    const double violinDrop = violin.angel.drop(), harpDrop = harp.angel.drop();
    // Three seconds give a phase of about 1.5. Well away from 0, the violin's sine step is large
    // enough for an unwanted movement to show.
    ASSERT_GT(violinPhase, 1.0);

    // Had the motion gone on, these five seconds would have added 2.5 to the phase.
    violin.runtime().advance(5000);
    harp.runtime().advance(5000);
    EXPECT_DOUBLE_EQ(violin.figure->y, violinY);
    EXPECT_DOUBLE_EQ(violin.angel.phase(), violinPhase);
    EXPECT_DOUBLE_EQ(violin.angel.partAngle(violinArm), arm);
    EXPECT_DOUBLE_EQ(harp.figure->y, harpY);
    EXPECT_DOUBLE_EQ(harp.angel.partAngle(harpFrontHand), hand);

    // The pause does not count: the first frame after add is an ordinary one.
    violin.angel.add();
    harp.angel.add();
    violin.runtime().frame();
    harp.runtime().frame();
    // One frame's worth, 0.00833, and not the 2.5 of the pause: add() has to measure time anew
    // instead of from the last frame before remove().
    EXPECT_NEAR(violin.angel.phase() - violinPhase, 0.0005 * 1000.0 / 60.0, 1e-6);
    EXPECT_NEAR(harp.angel.phase() - harpPhase, 0.0005 * 1000.0 / 60.0, 1e-6);
    EXPECT_NEAR(violin.angel.drop(), violinDrop + 2 * std::sin(violinPhase), 1e-9);
    EXPECT_NEAR(harp.angel.drop(), harpDrop + 2 * std::cos(harpPhase), 1e-9);
}

// The figure stands on whole pixels of the screen, at the pixel nearest to
// where the motion has taken it, at any scale.
TEST(anjoMusico, TheFigureMovesByWholePixels) {
    for (double pixelsPerUnit : {0.5, 1.0, 0.37}) {
        SCOPED_TRACE(pixelsPerUnit);
        testing::TempFolder docs;
        // The scale is fixed when the app is built, so this test makes its own app instead of
        // using AngelOnStage.
        auto options = testing::runtimeOptionsFor(docs, {});
        options.pixelsPerUnit = pixelsPerUnit;
        App app(options);
        anjoMusico angel(app.runtime(), anjoLooks::anjoHarpa);
        engine::Group* figure = app.runtime().stage().root().insert(angel.show());
        // A fractional start shows that the whole pixels are counted from where the figure was
        // placed; it is not pulled onto a grid of its own.
        const double startY = 600.3;
        figure->y = startY;
        angel.add();
        int still = 0, moved = 0;
        double lastY = figure->y;
        // More than the 754 frames of one cycle, so both turning points are passed, where the
        // steps are smallest.
        for (int k = 0; k < 800; ++k) {
            app.runtime().frame();
            const double pixels = (figure->y - startY) * pixelsPerUnit;
            ASSERT_NEAR(pixels, std::round(pixels), 1e-6) << "frame " << k;
            // Half a pixel in units is 1 at scale 0.5 and about 1.35 at 0.37. The error stays
            // within it on each frame because drop() keeps the unrounded motion; rounding the
            // running position instead would let errors pile up.
            ASSERT_LE(std::abs(figure->y - (startY + angel.drop())), 0.5 / pixelsPerUnit + 1e-9) << "frame " << k;
            (figure->y == lastY ? still : moved) += 1;
            lastY = figure->y;
        }
        EXPECT_GT(moved, 0);
        EXPECT_GT(still, 0) << "slow frames near the turns stay on their pixel";
    }
}

TEST(anjoMusico, ShowStartsTheMotionAfresh) {
    AngelOnStage violin(anjoLooks::anjoViolino, 160, 260);
    violin.angel.add();
    violin.runtime().advance(2000);
    violin.angel.remove();
    ASSERT_GT(violin.angel.phase(), 0.5);
    // show() is called again on the same angel and returns a new figure, so the rest of the test
    // follows this one and not violin.figure.
    engine::Group* again = violin.runtime().stage().root().insert(violin.angel.show());
    EXPECT_DOUBLE_EQ(violin.angel.phase(), 0);
    EXPECT_DOUBLE_EQ(violin.angel.partAngle(violinArm), 0);
    again->y = 100;
    violin.angel.add();
    violin.runtime().frame();
    EXPECT_DOUBLE_EQ(again->y, 100) << "sin 0: the first step moves nothing";
    // The phase moves on even though the figure did not, so the next step will be larger than
    // zero.
    EXPECT_GT(violin.angel.phase(), 0);
}

TEST(anjoMusico, PartsStandWhereTheirPivotsSay) {
    AngelOnStage violin(anjoLooks::anjoViolino, 0, 0);
    AngelOnStage harp(anjoLooks::anjoHarpa, 0, 0);
    // Positions are relative to the figure, and the child index is the drawing order: the violin's
    // arm lies over the body, while the harp has one hand behind it and one in front.
    const struct {
        const engine::DisplayObject* part;
        const char* path;
        double x, y, anchorX, anchorY;
    } cases[] = {
        {violin.figure->child(0), "assets/anjoE.png", 0, 0, 0.5, 0.5},
        {violin.figure->child(1), "assets/anjoE_mao.png", -65, -50, 0.0615, 0.5},
        {harp.figure->child(0), "assets/anjoD_maoback.png", -5, -50, 0.82, 0.5},
        {harp.figure->child(1), "assets/anjoD.png", 0, 0, 0.5, 0.5},
        {harp.figure->child(2), "assets/anjoD_mao.png", 45, -50, 0.82, 0.015},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        // The cast is not checked at run time, so the listed children must all be image objects.
        EXPECT_EQ(static_cast<const engine::ImageObject*>(c.part)->path, c.path);
        EXPECT_DOUBLE_EQ(c.part->x, c.x);
        EXPECT_DOUBLE_EQ(c.part->y, c.y);
        EXPECT_DOUBLE_EQ(c.part->anchorX, c.anchorX);
        EXPECT_DOUBLE_EQ(c.part->anchorY, c.anchorY);
    }
}

}  // namespace
}  // namespace terco
