#pragma once
// A device without a platform: nothing vibrates or dims, everything is
// recorded. Unless told otherwise it reports a Brazilian phone on Linux, so
// a test that sets nothing runs the app in its home language.
#include "engine/device/basicDevice.hpp"

namespace engine {

class HeadlessDevice : public BasicDevice {
public:
    explicit HeadlessDevice(DeviceSettings settings = {}) : BasicDevice(std::move(settings)) {}

protected:
    std::string platformLocale() const override { return "pt_BR"; }
    std::string platformSystemName() const override { return "linux"; }
};

}  // namespace engine
