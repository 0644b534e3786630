#pragma once
// The audio backend for a real run: SDL_mixer when an audio device opens;
// otherwise the headless backend on the app clock, so narration still ends
// on time and a chaplet still moves on by itself on a machine without sound.
#include <functional>
#include <memory>
#include <string>

#include "engine/audio/audio.hpp"

namespace engine {

class Log;

std::unique_ptr<Audio> createAudio(Log& log, const std::string& assetFolder, std::function<double()> appClockMs);

}  // namespace engine
