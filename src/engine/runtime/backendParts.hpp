#pragma once
// The factories more than one set of backends.hpp is made of: the sound
// (SDL_mixer, or timed silence), the device of a run nobody holds, the
// store the platform calls for, asset files that are all beside the
// program, and SDL's renderer for the window.
#include <memory>

#include "engine/runtime/backends.hpp"

namespace engine {

// SDL_mixer, silent with timed recordings when no device opens.
std::unique_ptr<Audio> mixerAudio(BackendContext& context);
// Silence timed by each recording's real length.
std::unique_ptr<Audio> timedSilence(BackendContext& context);
std::unique_ptr<Device> headlessDevice(BackendContext& context);
std::unique_ptr<Store> platformStore(BackendContext& context);
std::unique_ptr<AssetFiles> filesBeside(BackendContext& context);
std::unique_ptr<Renderer> sdlRenderer(RendererContext& context);

}  // namespace engine
