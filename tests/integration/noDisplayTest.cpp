// Started for a window where there is no display, the app must say so and
// stop, not run on with a window nobody can see.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <string>

#include "support/testApp.hpp"

namespace terco {
namespace {

struct NoDisplay {
    const char* what;
    const char* environment;  // for env(1), after DISPLAY and WAYLAND_DISPLAY are removed
};

TEST(NoDisplay, AWindowWithoutADisplayStopsWithExitCode2AndSaysWhy) {
    const NoDisplay cases[] = {
        {"SDL left to choose, and settling on its offscreen driver", "-u SDL_VIDEODRIVER"},
        {"X11 asked for by name", "SDL_VIDEODRIVER=x11"},
    };
    for (const NoDisplay& c : cases) {
        SCOPED_TRACE(c.what);
        testing::TempFolder work;
        const std::string command = std::string("env -u DISPLAY -u WAYLAND_DISPLAY ") + c.environment +
                                    " SDL_AUDIODRIVER=dummy '" + TERCO_EXE + "' --docs '" + work.path().string() +
                                    "' --assets '" + TERCO_ASSET_ROOT + "' --quit-after 500 > /dev/null 2> '" +
                                    work.file("stderr.txt") + "'";
        const int status = std::system(command.c_str());
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 2);
        const std::string error = work.read("stderr.txt");
        EXPECT_NE(error.find("terco: no display"), std::string::npos) << error;
        EXPECT_NE(error.find("--headless"), std::string::npos) << error;
        EXPECT_FALSE(work.exists("TercoSettings.json"));
    }
}

}  // namespace
}  // namespace terco
