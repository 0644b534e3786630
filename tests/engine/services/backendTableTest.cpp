// Each run is made of one set of backends, picked in one place; a set this
// program was not built with is refused with a reason instead of being
// stood in for by another.
#include <gtest/gtest.h>

#include "engine/net/fakeHttp.hpp"
#include "engine/runtime/runtime.hpp"
#include "support/tempFolder.hpp"

namespace engine {
namespace {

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
        const Backends chosen = chooseBackends(options);
        EXPECT_EQ(chosen.name, c.name);
        EXPECT_EQ(chosen.video, c.video);
        EXPECT_EQ(chosen.clock, c.clock);
        EXPECT_EQ(chosen.missing.empty(), c.inThisProgram) << chosen.missing;
        for (bool made : {bool(chosen.make.storage), bool(chosen.make.audio), bool(chosen.make.device),
                          bool(chosen.make.http), bool(chosen.make.store)})
            EXPECT_TRUE(made) << "every entry has a factory";
    }
}

TEST(BackendTable, ARunOnASetNotInThisProgramDoesNotStart) {
    ::testsupport::TempFolder docs;
    RuntimeOptions options;
    options.backend = Backend::browser;
    options.logToStdout = false;
    options.docsDir = docs.path().string();
    Runtime runtime(options);
    EXPECT_EQ(runtime.backendName(), "browser");
    EXPECT_NE(runtime.startError().find("browser"), std::string::npos) << runtime.startError();
    EXPECT_EQ(runtime.run(), 2);
    EXPECT_EQ(runtime.frameCount(), 0u);
}

TEST(BackendTable, AGivenFactoryTakesItsEntrysPlace) {
    ::testsupport::TempFolder docs;
    RuntimeOptions options;
    options.backend = Backend::null;
    options.logToStdout = false;
    options.docsDir = docs.path().string();
    FakeHttp* made = nullptr;
    options.backends.http = [&made](BackendContext&) {
        auto http = std::make_unique<FakeHttp>();
        made = http.get();
        return http;
    };
    Runtime runtime(options);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(&runtime.http(), made);
    EXPECT_EQ(runtime.backendName(), "null") << "the rest is the set's own";
}

}  // namespace
}  // namespace engine
