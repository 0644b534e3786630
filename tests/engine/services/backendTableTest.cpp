// Each run is made of one set of backends, picked in one place; a set this
// program was not built with is refused with a reason instead of being
// stood in for by another.
#include <gtest/gtest.h>

#include "engine/net/fakeHttp.hpp"
#include "engine/runtime/runtime.hpp"
#include "support/tempFolder.hpp"

namespace engine {
namespace {

// A set with inThisProgram false must still report its own name, video and clock; only its reason
// for being missing differs.
struct SetCase {
    Backend asked;
    const char* name;
    Video video;
    Clock clock;
    bool inThisProgram;
};

TEST(BackendTable, EachAskedSetIsTheOneMade) {
    const SetCase cases[] = {
        {Backend::window, "desktop", Video::window, Clock::real, true},
        {Backend::headless, "headless", Video::offscreen, Clock::virtual_, true},
        {Backend::null, "null", Video::none, Clock::virtual_, true},
        {Backend::browser, "browser", Video::none, Clock::virtual_, false},  // the browser build's
    };
    for (const SetCase& c : cases) {
        SCOPED_TRACE(c.name);
        RuntimeOptions options;
        options.backend = c.asked;
        // Choosing only fills in the table entry. The factories are not called here, so no window
        // or sound device is needed.
        const Backends chosen = chooseBackends(options);
        EXPECT_EQ(chosen.name, c.name);
        EXPECT_EQ(chosen.video, c.video);
        EXPECT_EQ(chosen.clock, c.clock);
        // The missing text doubles as the flag: empty means the set can run, anything else is the
        // reason it cannot.
        EXPECT_EQ(chosen.missing.empty(), c.inThisProgram) << chosen.missing;
        // This holds for the browser set too: it has factories to call even though it is reported
        // missing.
        for (bool made : {bool(chosen.make.storage), bool(chosen.make.audio), bool(chosen.make.device),
                          bool(chosen.make.http), bool(chosen.make.store), bool(chosen.make.renderer)})
            EXPECT_TRUE(made) << "every entry has a factory";
    }
}

TEST(BackendTable, ARunOnASetNotInThisProgramDoesNotStart) {
    ::testsupport::TempFolder docs;
    RuntimeOptions options;
    options.backend = Backend::browser;
    options.logToStdout = false;
    options.docsDir = docs.path().string();
    // A refused set does not throw from the constructor. The object stays usable enough to tell
    // its name and the reason, and run() returns 2 without a frame.
    Runtime runtime(options);
    EXPECT_EQ(runtime.backendName(), "browser");
    EXPECT_NE(runtime.startError().find("browser"), std::string::npos) << runtime.startError();
    EXPECT_EQ(runtime.run(), 2);
    EXPECT_EQ(runtime.frameCount(), 0u);
}

// Draws nothing, counting the frames it is asked to draw.
class CountingRenderer : public NullRenderer {
public:
    using NullRenderer::NullRenderer;
    // The false result is the same one the plain NullRenderer gives in the last test below.
    bool draw(const Group&, Color) override {
        ++draws;
        return false;
    }
    int draws = 0;
};

TEST(BackendTable, AGivenFactoryTakesItsEntrysPlace) {
    ::testsupport::TempFolder docs;
    RuntimeOptions options;
    options.backend = Backend::headless;
    options.logToStdout = false;
    options.pixelsPerUnit = 0.1;
    options.docsDir = docs.path().string();
    // The factory hands ownership to the runtime and leaves this plain pointer behind to compare
    // with. It is valid only while the runtime lives, and still null if the factory was not
    // called.
    FakeHttp* http = nullptr;
    options.backends.http = [&http](BackendContext&) {
        auto made = std::make_unique<FakeHttp>();
        http = made.get();
        return made;
    };
    CountingRenderer* renderer = nullptr;
    options.backends.renderer = [&renderer](RendererContext& context) {
        // A renderer needs something to draw on, so its factory has to run after the window
        // exists, unlike a factory that needs only the general context.
        EXPECT_NE(context.target, nullptr) << "made once the window is open";
        auto made = std::make_unique<CountingRenderer>(context.viewport);
        renderer = made.get();
        return made;
    };
    Runtime runtime(options);
    // Both factories must have run by the time the constructor returns.
    ASSERT_NE(http, nullptr);
    EXPECT_EQ(&runtime.http(), http);
    ASSERT_NE(renderer, nullptr);
    EXPECT_EQ(&runtime.renderer(), renderer);
    runtime.advance(100);
    // At 60 frames a second a frame takes about 16.7 ms, so 100 ms holds six. The count starts at
    // construction, so a draw made there would show up as a seventh.
    EXPECT_EQ(renderer->draws, 6) << "every frame draws through it";
    EXPECT_EQ(runtime.backendName(), "headless") << "the rest is the set's own";
}

TEST(BackendTable, WithoutAWindowNoRendererIsMade) {
    ::testsupport::TempFolder docs;
    RuntimeOptions options;
    options.backend = Backend::null;
    options.logToStdout = false;
    options.docsDir = docs.path().string();
    // Set only inside the factory, so it tells whether the runtime asked for a renderer at all.
    bool asked = false;
    options.backends.renderer = [&asked](RendererContext& context) {
        asked = true;
        return std::make_unique<NullRenderer>(context.viewport);
    };
    Runtime runtime(options);
    EXPECT_FALSE(asked);
    // The runtime still has a renderer to hand out, so callers need no null check; its draw just
    // reports false.
    EXPECT_FALSE(runtime.renderer().draw(runtime.stage().root(), Color{}));
}

}  // namespace
}  // namespace engine
