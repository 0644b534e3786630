#pragma once
// A texture with a number of its own, never reused: SDL may hand out a new
// texture at the address of one just destroyed, and a frame must not take
// the new one for the old when it compares what it draws.
#include <SDL.h>

#include <cstdint>

namespace engine {

struct SerialTexture {
    SDL_Texture* texture = nullptr;
    std::uint64_t serial = 0;  // 0: no texture
    explicit operator bool() const { return texture != nullptr; }
};

class TextureSerials {
public:
    SerialTexture name(SDL_Texture* texture) { return texture ? SerialTexture{texture, next_++} : SerialTexture{}; }

private:
    std::uint64_t next_ = 1;
};

}  // namespace engine
