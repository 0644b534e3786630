/*
 * Connects the device hooks to SDL. Construction looks for one haptic device that can rumble and
 * keeps it open until destruction; without one, vibrating does nothing here. The locale and
 * platform name are asked of SDL on request and converted to the app's spelling.
 */
#include "engine/device/sdlDevice.hpp"

#include <SDL.h>

#include "engine/device/platformNames.hpp"

namespace engine {
namespace {
constexpr float rumbleStrength = 0.75f;
constexpr Uint32 rumbleMs = 300;
}  // namespace

SdlDevice::SdlDevice(DeviceSettings settings) : BasicDevice(std::move(settings)) {
    openHaptic();
}

SdlDevice::~SdlDevice() {
    // The device is closed before the subsystem it belongs to is shut down.
    if (haptic_) SDL_HapticClose(haptic_);
    if (hapticSubsystem_) SDL_QuitSubSystem(SDL_INIT_HAPTIC);
}

void SdlDevice::openHaptic() {
    if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0) return;
    // Set even if no device is found below, since the successful init must still be balanced by a
    // quit.
    hapticSubsystem_ = true;
    for (int i = 0; i < SDL_NumHaptics() && !haptic_; ++i) {
        SDL_Haptic* candidate = SDL_HapticOpen(i);
        if (!candidate) continue;
        // Rumble has to be initialised before it can be played; a device that fails either test is
        // closed and the search goes on.
        if (SDL_HapticRumbleSupported(candidate) == SDL_TRUE && SDL_HapticRumbleInit(candidate) == 0)
            haptic_ = candidate;
        else
            SDL_HapticClose(candidate);
    }
}

void SdlDevice::platformVibrate() {
    if (haptic_) SDL_HapticRumblePlay(haptic_, rumbleStrength, rumbleMs);
}

void SdlDevice::platformSetIdleTimer(bool enabled) {
    if (enabled)
        SDL_EnableScreenSaver();
    else
        SDL_DisableScreenSaver();
}

std::string SdlDevice::platformLocale() const {
    SDL_Locale* locales = SDL_GetPreferredLocales();
    if (!locales) return {};
    // The first locale is the most preferred one. Its strings are copied into the id before the
    // list is freed.
    std::string id = localeIdentifierFromParts(locales[0].language, locales[0].country);
    SDL_free(locales);
    return id;
}

std::string SdlDevice::platformSystemName() const { return platformNameFromSdl(SDL_GetPlatform()); }

}  // namespace engine
