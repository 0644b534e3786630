#pragma once
// The device on SDL: haptic rumble where a haptic device exists, the screen
// saver as the idle timer, the preferred locale and the platform name.
#include "engine/device/basicDevice.hpp"

struct _SDL_Haptic;

namespace engine {

class SdlDevice : public BasicDevice {
public:
    explicit SdlDevice(DeviceSettings settings);
    ~SdlDevice() override;
    SdlDevice(const SdlDevice&) = delete;
    SdlDevice& operator=(const SdlDevice&) = delete;

    bool hasHaptics() const { return haptic_ != nullptr; }

protected:
    void platformVibrate() override;
    void platformSetIdleTimer(bool enabled) override;
    std::string platformLocale() const override;
    std::string platformSystemName() const override;

private:
    void openHaptic();

    _SDL_Haptic* haptic_ = nullptr;
    bool hapticSubsystem_ = false;
};

}  // namespace engine
