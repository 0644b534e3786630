// The frame loop is one step that the desktop loop and the browser's
// per-frame callback both drive. On the real clock a still screen runs no
// frame and draws nothing until something is due; whatever is due wakes it
// at once; a run's end comes on time even when nothing moves.
#include <gtest/gtest.h>

#include <SDL.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/runtime/runtime.hpp"
#include "support/tempFolder.hpp"

namespace engine {
namespace {

// A window on SDL's offscreen video, asked for by name.
RuntimeOptions windowOptions(const std::string& docs) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    RuntimeOptions options;
    options.backend = Backend::window;
    options.logToStdout = false;
    options.pixelsPerUnit = 0.1;
    options.docsDir = docs;
    return options;
}

// The real clock, as a desktop or a browser page runs.
std::unique_ptr<Runtime> realClockRun(const std::string& docs, double quitAfterMs = -1) {
    RuntimeOptions options = windowOptions(docs);
    options.quitAfterMs = quitAfterMs;
    auto runtime = std::make_unique<Runtime>(options);
    EXPECT_EQ(runtime->startError(), "");
    EXPECT_TRUE(runtime->beginRun());
    return runtime;
}

// Steps until a few steps in a row run no frame: the first frames draw the
// empty screen, then nothing changes.
void stepUntilStill(Runtime& runtime) {
    int stillSteps = 0;
    for (int i = 0; i < 1000 && stillSteps < 5; ++i) {
        const std::uint64_t before = runtime.frameCount();
        runtime.frameStep();
        stillSteps = runtime.frameCount() == before ? stillSteps + 1 : 0;
        SDL_Delay(1);
    }
    ASSERT_EQ(stillSteps, 5) << "the screen came to rest";
}

// Steps for up to two seconds of real time until a frame runs.
bool stepUntilAFrameRuns(Runtime& runtime) {
    const std::uint64_t before = runtime.frameCount();
    const std::uint64_t end = SDL_GetTicks64() + 2000;
    while (SDL_GetTicks64() < end) {
        runtime.frameStep();
        if (runtime.frameCount() != before) return true;
        SDL_Delay(1);
    }
    return false;
}

struct Waker {
    const char* what;
    std::function<void(Runtime&, bool& fired)> wake;
};

TEST(FrameStep, OnTheRealClockAStillScreenRunsNoFrameUntilSomethingIsDue) {
    const Waker wakers[] = {
        {"a timer falls due",
         [](Runtime& rt, bool& fired) { rt.timers().after(40, [&fired] { fired = true; }); }},
        {"an event comes in",
         [](Runtime&, bool& fired) {
             SDL_Event event{};
             event.type = SDL_KEYDOWN;
             event.key.keysym.sym = SDLK_F5;
             SDL_PushEvent(&event);
             fired = true;
         }},
        {"a frame listener starts",
         [](Runtime& rt, bool& fired) { rt.frames().add([&fired](const FrameEvent&) { fired = true; }); }},
    };
    for (const Waker& waker : wakers) {
        SCOPED_TRACE(waker.what);
        ::testsupport::TempFolder docs;
        auto runtime = realClockRun(docs.path().string());
        Runtime& rt = *runtime;
        stepUntilStill(rt);
        const std::uint64_t frames = rt.frameCount(), drawn = rt.framesDrawn();
        for (int i = 0; i < 20; ++i) {
            EXPECT_TRUE(rt.frameStep());
            SDL_Delay(1);
        }
        EXPECT_EQ(rt.frameCount(), frames) << "a still screen runs no frame";
        EXPECT_EQ(rt.framesDrawn(), drawn) << "and presents nothing";
        EXPECT_FALSE(rt.frameDue());

        bool fired = false;
        waker.wake(rt, fired);
        EXPECT_TRUE(stepUntilAFrameRuns(rt));
        EXPECT_TRUE(fired);
    }
}

TEST(FrameStep, OnTheVirtualClockEveryStepIsAFrame) {
    RuntimeOptions options;
    options.backend = Backend::null;
    options.logToStdout = false;
    ::testsupport::TempFolder docs;
    options.docsDir = docs.path().string();
    Runtime rt(options);
    ASSERT_TRUE(rt.beginRun());
    for (int i = 0; i < 30; ++i) EXPECT_TRUE(rt.frameStep());
    // Its time moves only by frames: a step without one would stop it for good.
    EXPECT_EQ(rt.frameCount(), 30u);
    EXPECT_NEAR(rt.now(), 30 * 1000.0 / 60.0, 1e-6);
}

// --quit-after ends a run on time though nothing moves, whether the host
// only steps (a browser page) or steps and sleeps (the desktop loop).
TEST(FrameStep, AStillRunEndsAtItsQuitAfterTime) {
    ::testsupport::TempFolder docs;
    {
        auto runtime = realClockRun(docs.path().string(), 150);
        const std::uint64_t end = SDL_GetTicks64() + 3000;
        bool goesOn = true;
        while (goesOn && SDL_GetTicks64() < end) {
            goesOn = runtime->frameStep();
            SDL_Delay(1);
        }
        EXPECT_FALSE(goesOn) << "stepping a still run";
        EXPECT_GE(runtime->now(), 150);
    }
    {
        RuntimeOptions options = windowOptions(docs.path().string());
        options.quitAfterMs = 400;
        Runtime rt(options);
        const std::uint64_t start = SDL_GetTicks64();
        EXPECT_EQ(rt.run(), 0);
        EXPECT_LT(SDL_GetTicks64() - start, 3000u) << "the desktop loop";
        EXPECT_GE(rt.now(), 400);
        // Awake it would have run some 24 frames; asleep it runs those that
        // drew the empty screen and the one that ends it.
        EXPECT_LT(rt.frameCount(), 12u) << "the desktop loop sleeps while nothing moves";
    }
}

}  // namespace
}  // namespace engine
