#include "engine/audio/audioFactory.hpp"

#include "engine/audio/headlessAudio.hpp"
#include "engine/audio/sdlAudio.hpp"
#include "engine/core/log.hpp"

namespace engine {

std::unique_ptr<Audio> createAudio(Log& log, const std::string& assetFolder, std::function<double()> appClockMs) {
    auto sdl = std::make_unique<SdlAudio>(log, assetFolder);
    if (sdl->isOpen()) return sdl;
    log.line("Audio: " + sdl->openError() + "; running silent, with recordings timed by their length");
    return std::make_unique<HeadlessAudio>(log, assetFolder, std::move(appClockMs));
}

}  // namespace engine
