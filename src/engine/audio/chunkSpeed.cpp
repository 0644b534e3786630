#include "engine/audio/chunkSpeed.hpp"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace engine {

Mix_Chunk* chunkAtSpeed(const Mix_Chunk& chunk, double speed) {
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    if (!Mix_QuerySpec(&frequency, &format, &channels) || frequency <= 0 || channels <= 0) return nullptr;
    speed = std::clamp(speed, slowestSpeed, fastestSpeed);
    const int from = static_cast<int>(std::lround(frequency * speed));
    SDL_AudioStream* stream = SDL_NewAudioStream(format, static_cast<Uint8>(channels), from, format,
                                                 static_cast<Uint8>(channels), frequency);
    if (!stream) return nullptr;
    Mix_Chunk* out = nullptr;
    if (SDL_AudioStreamPut(stream, chunk.abuf, static_cast<int>(chunk.alen)) == 0 && SDL_AudioStreamFlush(stream) == 0) {
        const int available = SDL_AudioStreamAvailable(stream);
        auto* buffer = static_cast<Uint8*>(SDL_malloc(static_cast<std::size_t>(std::max(available, 1))));
        const int got = buffer ? SDL_AudioStreamGet(stream, buffer, available) : -1;
        if (got > 0) {
            // Mix_FreeChunk frees both the buffer and the chunk of an
            // "allocated" chunk with SDL_free.
            out = static_cast<Mix_Chunk*>(SDL_malloc(sizeof(Mix_Chunk)));
            if (out) *out = Mix_Chunk{1, buffer, static_cast<Uint32>(got), chunk.volume};
        }
        if (!out) SDL_free(buffer);
    }
    SDL_FreeAudioStream(stream);
    return out;
}

}  // namespace engine
