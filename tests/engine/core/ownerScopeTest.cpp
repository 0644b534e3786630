// Pending work dies with its owner: whatever an object registered under its
// own address is cancelled when its OwnerScope goes, whichever service holds
// it. Each kind of pending work is checked both ways: with its owner kept it
// runs (so the case really schedules something), with its owner destroyed
// before it fires it never does.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/audio/headlessAudio.hpp"
#include "engine/core/ownerScope.hpp"
#include "engine/net/fakeHttp.hpp"
#include "engine/runtime/runtime.hpp"
#include "engine/services/fixtures.hpp"
#include "support/tempFolder.hpp"

namespace engine {
namespace {

// Runs one table of pending work, one entry for each kind, through three tests: the owner stays,
// the owner goes before delivery, and one of two owners goes. An entry's schedule function
// registers the work under an owner's address and counts deliveries; the test then destroys the
// owner or keeps it, and moves the runtime 1500 ms so that whatever is still registered arrives.
// The tests at the end use OwnerScope without a runtime, for services handed to it directly,
// guarded callbacks and cancelAll. This address is shared by the HTTP entry and the fake reply set
// up in the fixture, and the two must match.
constexpr const char* url = "http://127.0.0.1/v2/";

// An app module: it registers under its own address and holds the scope.
struct Module {
    // The scope is keyed by this object's address, and the tests register work under that same
    // address. A moved or copied Module would no longer match what was registered for it.
    explicit Module(Runtime& runtime) : scope(this, runtime) {}
    OwnerScope scope;
};

struct PendingWork {
    const char* kind;
    // Registers work under `owner` that bumps `runs` when it is delivered.
    std::function<void(Runtime&, const void* owner, int& runs)> schedule;
};

// The sound has to end within the 1500 ms the tests advance, or its completion would not arrive
// even with the owner alive.
SoundId oneSecondSound(Runtime& runtime) { return runtime.audio().loadSound("tone1000_mpeg1_cbr.mp3"); }

const PendingWork pendingWork[] = {
    {"timer", [](Runtime& r, const void* owner, int& runs) { r.timers().after(100, [&runs] { ++runs; }, owner); }},
    {"transition end",
     [](Runtime& r, const void* owner, int& runs) {
         TransitionSpec spec = motion({{Property::x, 50}}, 200);
         spec.onComplete = [&runs] { ++runs; };
         spec.owner = owner;
         r.transitions().to(r.display().newRect(r.stage().root(), 0, 0, 10, 10), spec);
     }},
    {"frame listener",
     [](Runtime& r, const void* owner, int& runs) { r.frames().add([&runs](const FrameEvent&) { runs = 1; }, owner); }},
    {"key listener",
     [](Runtime& r, const void* owner, int& runs) {
         r.stage().addKeyListener(
             [&runs](const KeyEvent&) {
                 runs = 1;
                 return true;
             },
             owner);
         // This timer is given no owner, so it presses the key even after the module is destroyed.
         // Only the removal of the listener can then keep runs at 0.
         r.timers().after(50, [&r] { r.key("n"); });  // pressed after the owner has gone
     }},
    {"audio completion at the sound's end",
     [](Runtime& r, const void* owner, int& runs) {
         PlayOptions play;
         play.channel = 2;
         play.owner = owner;
         play.onComplete = [&runs](bool) { ++runs; };
         r.audio().play(oneSecondSound(r), play);
     }},
    {"audio completion already queued by a stop",
     [](Runtime& r, const void* owner, int& runs) {
         PlayOptions play;
         play.channel = 2;
         play.owner = owner;
         play.onComplete = [&runs](bool) { ++runs; };
         r.audio().play(oneSecondSound(r), play);
         // The stop must leave the completion queued and not call it here. The owner is still
         // alive at this point, so a direct call would count a run before the test could destroy
         // it.
         r.audio().stop(2);
     }},
    {"HTTP reply",
     [](Runtime& r, const void* owner, int& runs) {
         r.http().get(url, [&runs](const HttpResponse&) { ++runs; }, owner);
     }},
    {"store event",
     [](Runtime& r, const void* owner, int& runs) {
         r.store()->start([&runs](const TransactionEvent&) { ++runs; }, owner);
     }},
    {"store product answer",
     [](Runtime& r, const void* owner, int& runs) {
         // The store is started with a listener that counts nothing, so only the product answer
         // can raise runs.
         r.store()->start([](const TransactionEvent&) {}, owner);
         r.store()->loadProducts({"donation"}, [&runs](const ProductEvent&) { ++runs; }, owner);
     }},
};

class OwnerScopeTest : public ::testing::TestWithParam<PendingWork> {
protected:
    OwnerScopeTest() {
        RuntimeOptions options;
        options.backend = Backend::null;
        options.fast = true;
        options.logToStdout = false;
        options.assetsRoot = testing::fixturesFolder();
        options.docsDir = docs.path().string();
        options.store = StoreChoice::scripted;
        // The reply is registered before the fake is handed over, since the runtime owns it from
        // then on.
        options.backends.http = [](BackendContext&) {
            auto fake = std::make_unique<FakeHttp>();
            fake->replyBody(url, "{}");
            return fake;
        };
        runtime = std::make_unique<Runtime>(options);
    }

    ::testsupport::TempFolder docs;
    // Declared after docs, so it is destroyed first and its documents folder outlives it.
    std::unique_ptr<Runtime> runtime;
    int runs = 0;
};

TEST_P(OwnerScopeTest, RunsWhileItsOwnerLives) {
    Module module(*runtime);
    GetParam().schedule(*runtime, &module, runs);
    runtime->advance(1500);
    EXPECT_GT(runs, 0);
}

TEST_P(OwnerScopeTest, NeverRunsOnceItsOwnerHasGone) {
    auto module = std::make_unique<Module>(*runtime);
    GetParam().schedule(*runtime, module.get(), runs);
    // Destroying the module runs its scope's destructor. This has to happen before the advance,
    // while the work is still pending.
    module.reset();
    runtime->advance(1500);
    EXPECT_EQ(runs, 0);
}

TEST_P(OwnerScopeTest, AnotherOwnersWorkRunsOn) {
    auto gone = std::make_unique<Module>(*runtime);
    // Both modules are alive when the work is registered, so their addresses surely differ.
    // Separate counters show whose work was delivered.
    Module kept(*runtime);
    int goneRuns = 0;
    GetParam().schedule(*runtime, gone.get(), goneRuns);
    GetParam().schedule(*runtime, &kept, runs);
    gone.reset();
    runtime->advance(1500);
    EXPECT_GT(runs, 0);
    EXPECT_EQ(goneRuns, 0);
}

INSTANTIATE_TEST_SUITE_P(EveryKind, OwnerScopeTest, ::testing::ValuesIn(pendingWork),
                         [](const ::testing::TestParamInfo<PendingWork>& info) {
                             std::string name;
                             // Test names may hold only letters, digits and underscores, so "HTTP
                             // reply" becomes "HTTPreply". Kinds must still differ once spaces and
                             // punctuation are gone, as parameterised test names have to be
                             // unique.
                             for (const char* c = info.param.kind; *c; ++c)
                                 if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
                             return name;
                         });

// Where no runtime is at hand (the step list holds only the timers and the
// audio it uses), the scope takes the services themselves.
TEST(OwnerScope, CoversTheServicesItIsGiven) {
    Log log;
    log.setEcho(false);
    Timers timers;
    HeadlessAudio audio(log, testing::fixturesFolder());
    int runs = 0;
    {
        int owner = 0;
        // Declared after the services and the owner, so it goes first at the end of the block. The
        // timer and the completion are still undelivered then, and the updates below would deliver
        // them if they had survived.
        OwnerScope scope(&owner, timers, audio);
        timers.after(10, [&runs] { ++runs; }, &owner);
        PlayOptions play;
        play.owner = &owner;
        play.onComplete = [&runs](bool) { ++runs; };
        audio.play(audio.loadSound("tone400.wav"), play);
        audio.stop(0);
    }
    timers.update(100);
    audio.update(100);
    EXPECT_EQ(runs, 0);
}

TEST(OwnerScope, AGuardedCallbackDoesNothingOnceTheScopeHasGone) {
    int owner = 0, runs = 0;
    std::function<void(int)> handedOut;
    {
        OwnerScope scope(&owner);
        handedOut = scope.guard([&runs](int step) { runs += step; });
        handedOut(1);
    }
    // Calling the copy after the scope has ended must be harmless. The total stays at 1 from the
    // first call; a step that got through would make it 11.
    handedOut(10);
    EXPECT_EQ(runs, 1);
}

TEST(OwnerScope, CancelAllLeavesTheOwnerFreeToRegisterAgain) {
    Timers timers;
    int owner = 0, runs = 0;
    OwnerScope scope(&owner, timers);
    timers.after(10, [&runs] { runs += 1; }, &owner);
    scope.cancelAll();
    // The steps of 1 and 10 tell the outcomes apart: 10 means only the second timer ran, 11 that
    // the cancelled one ran too, and 0 that cancelAll shut the owner out for good.
    timers.after(10, [&runs] { runs += 10; }, &owner);
    timers.update(100);
    EXPECT_EQ(runs, 10);
}

}  // namespace
}  // namespace engine
