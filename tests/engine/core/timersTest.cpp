/*
 * Exercises one-shot timers and per-frame listeners with made-up clock values, so no test sleeps
 * or opens a window. Timer tests pass update an absolute time in milliseconds, not a step, and
 * lambdas count or record what fired. Listener tests call run directly and ask wantFrames whether
 * another frame is needed. In both, the address of a local serves as the owner tag for cancelling
 * in bulk.
 */
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "engine/motion/frameListeners.hpp"
#include "engine/motion/timers.hpp"

namespace engine {
namespace {

// The timers are added out of order, so the recorded 1, 2 proves sorting by due time. The clock at
// 99 is just short of the first timer, and 250 passes 100 and 200 but not 300. The update at 2000
// shows that the last one does not repeat.
TEST(Timers, FireInDueOrderOnceAndNotBeforeTheirTime) {
    Timers timers;
    std::vector<int> fired;
    timers.after(300, [&] { fired.push_back(3); });
    timers.after(100, [&] { fired.push_back(1); });
    timers.after(200, [&] { fired.push_back(2); });
    timers.update(99);
    EXPECT_TRUE(fired.empty());
    timers.update(250);
    EXPECT_EQ(fired, (std::vector<int>{1, 2}));
    timers.update(1000);
    timers.update(2000);
    EXPECT_EQ(fired, (std::vector<int>{1, 2, 3}));
}

TEST(Timers, CancelByIdAndByOwnerAndStaleIdsAreHarmless) {
    Timers timers;
    int owner = 0, count = 0;
    auto a = timers.after(10, [&] { ++count; });
    timers.after(10, [&] { ++count; }, &owner);
    timers.after(10, [&] { ++count; }, &owner);
    EXPECT_TRUE(timers.cancel(a));
    EXPECT_FALSE(timers.cancel(a));
    timers.cancelOwnedBy(&owner);
    timers.update(100);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(timers.pendingCount(), 0u);
}

TEST(Timers, ACallbackCanCancelAnotherDueTimerAndScheduleForLater) {
    Timers timers;
    int later = 0, cancelled = 0;
    // Assigned only after the first lambda is built, which works because the lambda holds a
    // reference and reads it during update. Both timers are due at 10, so the test also relies on
    // equal due times firing in the order they were made.
    TimerId second;
    timers.after(10, [&] {
        timers.cancel(second);
        timers.after(0, [&] { ++later; });
    });
    second = timers.after(10, [&] { ++cancelled; });
    timers.update(10);
    EXPECT_EQ(cancelled, 0);
    EXPECT_EQ(later, 0);  // a timer made during an update waits for the next
    timers.update(11);
    EXPECT_EQ(later, 1);
}

TEST(Timers, TellWhenTheNextOneIsDue) {
    Timers timers;
    EXPECT_EQ(timers.nextDueMs(), std::numeric_limits<double>::infinity()) << "none pending";
    timers.update(1000);
    // Delays count from the clock of the last update, here 1000, so these two fall due at 1500 and
    // 1200.
    const TimerId late = timers.after(500, [] {});
    timers.after(200, [] {});
    EXPECT_EQ(timers.nextDueMs(), 1200);
    timers.update(1200);
    EXPECT_EQ(timers.nextDueMs(), 1500) << "the fired one no longer counts";
    timers.cancel(late);
    EXPECT_EQ(timers.nextDueMs(), std::numeric_limits<double>::infinity());
}

// A window may sleep only while every listener says it has nothing to do.
TEST(FrameListeners, WantFramesUnlessEveryListenerSaysItIsIdle) {
    FrameListeners frames;
    EXPECT_FALSE(frames.wantFrames());
    bool resting = true;
    int calls = 0;
    // The idle test reads resting by reference, so flipping the local changes the answer without
    // adding the listener again.
    frames.add([&](const FrameEvent&) { ++calls; }, nullptr, [&] { return resting; });
    EXPECT_FALSE(frames.wantFrames());
    frames.run(FrameEvent{16, 16, 1});
    EXPECT_EQ(calls, 1) << "an idle listener still runs on every frame that runs";
    resting = false;
    EXPECT_TRUE(frames.wantFrames());
    resting = true;
    int owner = 0;
    frames.add([](const FrameEvent&) {}, &owner);
    EXPECT_TRUE(frames.wantFrames()) << "a listener without an idle test always wants frames";
    frames.cancelOwnedBy(&owner);
    EXPECT_FALSE(frames.wantFrames());
}

TEST(FrameListeners, GetTheFrameTimeAndMayRemoveThemselves) {
    FrameListeners frames;
    std::vector<double> times;
    // Declared before the add call because the lambda needs the id to remove itself, in the middle
    // of the second run.
    int id = 0;
    id = frames.add([&](const FrameEvent& e) {
        times.push_back(e.time);
        if (times.size() == 2) frames.remove(id);
    });
    for (int i = 1; i <= 4; ++i) frames.run(FrameEvent{i * 16.0, 16.0, static_cast<std::uint64_t>(i)});
    EXPECT_EQ(times, (std::vector<double>{16, 32}));
    EXPECT_EQ(frames.count(), 0u);
}

}  // namespace
}  // namespace engine
