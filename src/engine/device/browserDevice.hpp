#pragma once
// The device in a browser: vibration through navigator.vibrate where the
// browser has it, the screen kept on with the Screen Wake Lock API where it
// exists, the language from navigator.language, the platform name "web".
// Quitting leaves the page as the browser's back button would: a tab
// cannot close itself.
#include "engine/device/basicDevice.hpp"

namespace engine {

class BrowserDevice : public BasicDevice {
public:
    explicit BrowserDevice(DeviceSettings settings);

    void quit() override;

protected:
    void platformVibrate() override;
    void platformSetIdleTimer(bool enabled) override;
    std::string platformLocale() const override;
    std::string platformSystemName() const override { return "web"; }
};

}  // namespace engine
