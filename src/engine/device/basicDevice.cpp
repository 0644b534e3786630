/*
 * Keeps the state the app asked for and passes vibration and idle-timer requests on to the
 * platform hooks. Locale and platform name come from the settings when given there, otherwise from
 * the hooks. With a start time set, local time is that time plus the app clock's advance since
 * construction.
 */
#include "engine/device/basicDevice.hpp"

#include <cmath>
#include <string>

namespace engine {

BasicDevice::BasicDevice(DeviceSettings settings) : settings_(std::move(settings)) {
    // The local clock counts from the moment the device exists, whatever
    // origin the app clock has.
    clockOriginMs_ = settings_.appClockMs ? settings_.appClockMs() : 0;
}

double BasicDevice::appNowMs() const {
    return settings_.appClockMs ? settings_.appClockMs() : 0;
}

void BasicDevice::vibrate() {
    const double at = appNowMs();
    vibrations_.push_back(at);
    if (settings_.logLine)
        settings_.logLine("vibrate at " + std::to_string(static_cast<long long>(std::lround(at))) + " ms");
    platformVibrate();
}

void BasicDevice::setIdleTimer(bool enabled) {
    idleTimerEnabled_ = enabled;
    platformSetIdleTimer(enabled);
}

void BasicDevice::setStatusBarHidden(bool hidden) { statusBarHidden_ = hidden; }

std::string BasicDevice::localeIdentifier() const {
    return settings_.locale.empty() ? platformLocale() : settings_.locale;
}

std::string BasicDevice::platformName() const {
    return settings_.platform.empty() ? platformSystemName() : settings_.platform;
}

LocalTime BasicDevice::localTime() const {
    if (!settings_.startTime) return systemLocalTime();
    double elapsedMs = appNowMs() - clockOriginMs_;
    // Written as a negated test so that NaN also becomes 0, along with a clock that ran backwards.
    if (!(elapsedMs > 0)) elapsedMs = 0;
    // Whole seconds only: 61999 ms adds 61.
    return plusSeconds(*settings_.startTime, static_cast<std::int64_t>(std::floor(elapsedMs / 1000)));
}

}  // namespace engine
