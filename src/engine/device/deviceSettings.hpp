#pragma once
// What the command line tells the device: the values it reports instead of
// asking the platform. Empty strings and absent values mean "ask".
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/device/device.hpp"
#include "engine/device/localTime.hpp"

namespace engine {

struct DeviceSettings {
    Insets insets;                      // --insets T,L,B,R
    std::string locale;                 // --locale ID
    std::string platform;               // --platform NAME
    std::optional<LocalTime> startTime; // --now "YYYY-MM-DD HH:MM"
    // App milliseconds. The local clock runs from startTime by this clock;
    // vibrations are stamped with it. Without one, both read 0 elapsed.
    std::function<double()> appClockMs;
    // The console log: every vibration is written there as one line, so a
    // run on a desktop without haptics still shows where the phone shook.
    std::function<void(std::string_view)> logLine;
};

// "T,L,B,R" in content units, plain decimals; nothing when malformed.
std::optional<Insets> parseInsets(std::string_view text);

// The platform names the app decides by: "android", "ios", "web" (a
// browser), "mac", "win32" and "linux".
bool isPlatformName(std::string_view name);
// The desktops among them ("mac", "win32", "linux"): only there does the
// app act as a desktop program (a resizable window, keys, install).
bool isDesktopPlatform(std::string_view name);

}  // namespace engine
