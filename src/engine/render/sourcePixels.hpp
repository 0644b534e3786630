#pragma once
// The pixels of textures the frame turns by our own code (exactTurns.hpp,
// turnedCopies.hpp), read back once and kept while they are turned. SDL's
// software renderer hands a texture's pixels to no one: they are read
// through a target texture.
#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace engine {

class SourcePixels {
public:
    explicit SourcePixels(SDL_Renderer* renderer) : renderer_(renderer) {}
    SourcePixels(const SourcePixels&) = delete;
    SourcePixels& operator=(const SourcePixels&) = delete;

    struct Pixels {
        std::vector<Uint32> argb;  // ARGB8888, rows packed
        int w = 0, h = 0;
        std::uint64_t lastUsed = 0;
    };
    // Null when the texture cannot be read, or is too large to be held twice
    // (then it is not tried again until it is let go).
    const Pixels* find(SDL_Texture* texture, std::uint64_t frame);
    // Call before destroying `texture`.
    void forget(SDL_Texture* texture) { pixels_.erase(texture); }
    void dropUnusedSince(std::uint64_t oldestKept);
    std::size_t bytes() const;

private:
    SDL_Renderer* renderer_;
    std::unordered_map<SDL_Texture*, Pixels> pixels_;
};

}  // namespace engine
