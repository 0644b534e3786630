#pragma once
// The part of a device every backend shares: it records what the app asked
// for, applies the command-line overrides and runs the local clock. A backend
// only says how to reach its platform.
#include <string>
#include <vector>

#include "engine/device/device.hpp"
#include "engine/device/deviceSettings.hpp"

namespace engine {

class BasicDevice : public Device {
public:
    explicit BasicDevice(DeviceSettings settings);

    void vibrate() override;
    void setIdleTimer(bool enabled) override;
    void setStatusBarHidden(bool hidden) override;
    Insets insets() const override { return settings_.insets; }
    std::string localeIdentifier() const override;
    std::string platformName() const override;
    void quit() override { quitRequested_ = true; }
    bool quitRequested() const override { return quitRequested_; }
    LocalTime localTime() const override;

    const std::vector<double>& vibrations() const override { return vibrations_; }
    bool idleTimerEnabled() const override { return idleTimerEnabled_; }
    bool statusBarHidden() const override { return statusBarHidden_; }

protected:
    virtual void platformVibrate() {}
    virtual void platformSetIdleTimer(bool enabled) { (void)enabled; }
    virtual std::string platformLocale() const = 0;
    virtual std::string platformSystemName() const = 0;

private:
    double appNowMs() const;

    DeviceSettings settings_;
    double clockOriginMs_ = 0;
    std::vector<double> vibrations_;
    bool idleTimerEnabled_ = true;
    bool statusBarHidden_ = false;
    bool quitRequested_ = false;
};

}  // namespace engine
