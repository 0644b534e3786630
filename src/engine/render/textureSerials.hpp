#pragma once
// A number for every texture the renderer makes, never reused: SDL may hand
// out a new texture at the address of one just destroyed, and a frame must
// not take the new one for the old when it compares what it draws.
#include <SDL.h>

#include <cstdint>
#include <unordered_map>

namespace engine {

class TextureSerials {
public:
    std::uint64_t add(SDL_Texture* texture) {
        if (!texture) return 0;
        const std::uint64_t serial = next_++;
        serials_[texture] = serial;
        return serial;
    }
    void remove(SDL_Texture* texture) { serials_.erase(texture); }
    // 0 for a texture it was not told about.
    std::uint64_t of(SDL_Texture* texture) const {
        auto found = serials_.find(texture);
        return found == serials_.end() ? 0 : found->second;
    }

private:
    std::unordered_map<SDL_Texture*, std::uint64_t> serials_;
    std::uint64_t next_ = 1;
};

}  // namespace engine
