#pragma once
// What the app asks of the phone it runs on. The app receives one Device from
// the runtime; tests pass the headless one and read back what was asked.
#include <string>
#include <vector>

#include "engine/device/localTime.hpp"

namespace engine {

// Safe-area insets in content units.
struct Insets {
    double top = 0;
    double left = 0;
    double bottom = 0;
    double right = 0;
    bool operator==(const Insets&) const = default;
};

class Device {
public:
    virtual ~Device() = default;

    // The platform's standard short vibration.
    virtual void vibrate() = 0;
    // false keeps the screen from dimming or locking.
    virtual void setIdleTimer(bool enabled) = 0;
    virtual void setStatusBarHidden(bool hidden) = 0;

    virtual Insets insets() const = 0;
    // "language_COUNTRY", e.g. "pt_BR"; just "pt" when no country is known.
    virtual std::string localeIdentifier() const = 0;
    // "android", "ios", "web" (a browser), "mac", "win32" or "linux".
    virtual std::string platformName() const = 0;

    // Asks the main loop to end; it reads quitRequested once per frame.
    virtual void quit() = 0;
    virtual bool quitRequested() const = 0;

    virtual LocalTime localTime() const = 0;

    // What the app has asked for so far, for tests and the log.
    // App time in milliseconds of every vibrate() call, oldest first.
    virtual const std::vector<double>& vibrations() const = 0;
    virtual bool idleTimerEnabled() const = 0;
    virtual bool statusBarHidden() const = 0;
};

}  // namespace engine
