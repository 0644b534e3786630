#pragma once
// A decoded sound played faster or slower, by resampling it with SDL's own
// converter: read as if recorded at `speed` times the device's rate, it lasts
// 1/speed as long and its pitch moves by the same factor (0.9 is about two
// semitones lower). Used for the narration speed, where a small step keeps
// the voice natural and no second set of recordings is needed.
#include <SDL_mixer.h>

#include "engine/audio/audio.hpp"

namespace engine {

// A new chunk (free it with Mix_FreeChunk), or nullptr when the mixer is not
// open or SDL cannot convert; `speed` is clamped to the range above.
Mix_Chunk* chunkAtSpeed(const Mix_Chunk& chunk, double speed);

}  // namespace engine
