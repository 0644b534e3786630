/*
 * Drives wiggle() on one shape with a hand-made clock, once to its end and once restarted midway.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/display/shapes.hpp"
#include "ui/wiggle.hpp"

namespace terco {
namespace {

TEST(wiggle, SwingsOutThenBackToRestAgainWhenRestartedMidway) {
    engine::Transitions transitions;
    engine::RectShape control(100, 60);
    double now = 0;
    // Steps in 60ths of a second, as a screen would, and returns the largest rotation seen,
    // because the end value alone is 0 again.
    auto run = [&](double ms) {
        double widest = 0;
        for (const double end = now + ms; now < end;) {
            now += 1000.0 / 60;
            transitions.update(now);
            widest = std::max(widest, control.rotation);
        }
        return widest;
    };
    wiggle(transitions, control);
    const double widest = run(760);
    EXPECT_GT(widest, 15);  // the swing back starts before the swing out has ended
    EXPECT_LE(widest, 45);
    EXPECT_DOUBLE_EQ(control.rotation, 0);
    EXPECT_EQ(transitions.runningCount(), 0u);

    wiggle(transitions, control);
    run(300);
    wiggle(transitions, control);
    // Two is one wiggle's swing out and swing back; leftovers of the first would raise the count.
    EXPECT_EQ(transitions.runningCount(), 2u) << "the new wiggle replaces the old one";
    run(760);
    EXPECT_DOUBLE_EQ(control.rotation, 0);
    EXPECT_EQ(transitions.runningCount(), 0u);
}

}  // namespace
}  // namespace terco
