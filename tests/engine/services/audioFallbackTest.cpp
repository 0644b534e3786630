// On a desktop without a usable sound device the narration still has to end
// on time, or a narrated chaplet would never move past its second step.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>

#include "engine/runtime/runtime.hpp"
#include "fixtures.hpp"
#include "scopedEnv.hpp"

namespace engine {
namespace {

using testing::ScopedEnv;

// The driver goes into SDL_AUDIODRIVER and the device into AUDIODEV. The first case has no driver
// to start, while the second names a real driver whose card is absent, so opening fails at a later
// point.
struct NoSound {
    const char* what;
    const char* driver;
    const char* device;
};

TEST(AudioFallback, AWindowWithoutASoundDeviceStillEndsRecordingsOnTime) {
    const NoSound cases[] = {
        {"no audio driver at all", "terco-no-such-driver", ""},
        {"a sound card that is not there", "alsa", "hw:97"},
    };
    for (const NoSound& c : cases) {
        SCOPED_TRACE(c.what);
        // The variables must be set before the runtime is made, because SDL picks its drivers from
        // the environment when it starts them.
        ScopedEnv video("SDL_VIDEODRIVER", "offscreen");
        ScopedEnv driver("SDL_AUDIODRIVER", c.driver);
        ScopedEnv device("AUDIODEV", c.device);
        RuntimeOptions options;
        options.backend = Backend::window;  // on SDL's offscreen video, asked for by name
        options.fast = true;
        options.logToStdout = false;
        options.pixelsPerUnit = 0.25;
        options.assetsRoot = testing::fixturesFolder();
        ::testing::internal::CaptureStderr();
        // Only what is written to stderr during construction is captured, so the ALSA check at the
        // end covers that stretch alone.
        auto runtime = std::make_unique<Runtime>(options);
        const std::string stderrText = ::testing::internal::GetCapturedStderr();
        ASSERT_EQ(runtime->startError(), "");

        const SoundId sound = runtime->audio().loadStream("tone1000_mpeg1_cbr.mp3");
        ASSERT_NE(sound, 0);
        // Empty means no end has been told yet, which keeps that apart from an end told as cut
        // short (false).
        std::optional<bool> completed;
        PlayOptions play;
        play.channel = 2;
        play.onComplete = [&](bool toTheEnd) { completed = toTheEnd; };
        EXPECT_EQ(runtime->audio().play(sound, play), 2);
        // The tone lasts 1000 ms: at 900 the end must not have been told, and at 1200 it must have
        // been, as a full play.
        runtime->advance(900);
        EXPECT_FALSE(completed.has_value());
        runtime->advance(300);
        EXPECT_EQ(completed, std::optional<bool>(true));

        const auto& lines = runtime->log().lines();
        // Searching backwards from position 0 can match only at the start, so this counts lines
        // that begin with the prefix. One line is wanted: the fallback is reported, but not
        // repeated.
        EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                                [](const std::string& l) { return l.rfind("Audio:", 0) == 0; }),
                  1);
        EXPECT_TRUE(runtime->log().contains("running silent"));
        EXPECT_EQ(stderrText.find("ALSA lib"), std::string::npos) << stderrText;
    }
}

}  // namespace
}  // namespace engine
