/*
 * Checks that SdlDevice takes locale and platform from the system unless its settings name them,
 * and that vibrations and the idle timer can be read back.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "engine/device/sdlDevice.hpp"
#include "scopedEnv.hpp"

namespace engine {
namespace {

using testing::ScopedEnv;

TEST(SdlDevice, ReportsTheSystemsPreferredLocaleAndPlatform) {
    // SDL reads the preferred locale from LANG on Linux.
    ScopedEnv lang("LANG", "pt_BR.UTF-8");
    // A LANGUAGE set in the developer's shell could also feed SDL's list of locales, so it must
    // not reach this test.
    ScopedEnv language("LANGUAGE", nullptr);
    SdlDevice device(DeviceSettings{});
    EXPECT_EQ(device.localeIdentifier(), "pt_BR");
    EXPECT_EQ(device.platformName(), "linux");
}

TEST(SdlDevice, CommandLineOverridesAndRecordsWithoutHaptics) {
    double appMs = 1234;
    DeviceSettings settings;
    settings.locale = "it_IT";
    settings.platform = "android";
    // The clock reads appMs by reference, so the vibration below is recorded at 1234.
    settings.appClockMs = [&] { return appMs; };
    SdlDevice device(settings);
    EXPECT_EQ(device.localeIdentifier(), "it_IT");
    EXPECT_EQ(device.platformName(), "android");
    device.vibrate();  // no haptic device here: recorded, nothing else
    device.setIdleTimer(false);
    EXPECT_EQ(device.vibrations(), std::vector<double>{1234});
    EXPECT_FALSE(device.idleTimerEnabled());
}

}  // namespace
}  // namespace engine
