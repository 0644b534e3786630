#pragma once
// Copies of pictures already turned, at whole degrees.
//
// SDL's software renderer draws a turned picture as two textured triangles,
// pixel by pixel through its slowest path: the swinging chain's 305 links,
// beads and crucifix were two fifths of the frame. A copy turned once and
// then copied 1:1 is a plain blend of its pixels. The angle is rounded to
// the nearest degree and the copy's corner to a whole pixel, which the eye
// cannot tell from the exact picture (half a degree moves the tip of the
// 500-unit crucifix by about a pixel at the usual scale).
//
// Links, beads and hands turn through many angles: copies are kept while
// drawn and the least recently drawn go once they take too much memory.
#include <SDL.h>

#include <cstdint>
#include <unordered_map>

namespace engine {

class TextureSerials;

class TurnedCopies {
public:
    TurnedCopies(SDL_Renderer* renderer, TextureSerials& serials) : renderer_(renderer), serials_(serials) {}
    ~TurnedCopies();
    TurnedCopies(const TurnedCopies&) = delete;
    TurnedCopies& operator=(const TurnedCopies&) = delete;

    struct Placed {
        SDL_Texture* texture = nullptr;
        SDL_FRect dest{};  // whole pixels, the copy's own size
    };
    // The picture `source` drawn as the quad `corners` (window pixels, in
    // the order top-left, top-right, bottom-right, bottom-left of the
    // picture, with their texture coordinates), as a turned copy; an empty
    // Placed when the quad is skewed or this frame has made enough copies.
    Placed find(SDL_Texture* source, const SDL_Vertex (&corners)[4], std::uint64_t frame);
    // Call before destroying `source`.
    void forget(SDL_Texture* source);
    void dropUnusedSince(std::uint64_t oldestKept);
    std::size_t bytes() const { return bytes_; }

private:
    struct Key {
        SDL_Texture* source;
        SDL_Rect area;         // texture pixels
        int width4, height4;   // the drawn size in quarter pixels
        int degrees;           // 0..359
        bool mirrored;
        bool operator==(const Key& other) const;
    };
    struct KeyHash {
        std::size_t operator()(const Key& key) const;
    };
    struct Copy {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;
        std::uint64_t lastUsed = 0;
    };

    Copy make(const Key& key, const SDL_Vertex (&corners)[4]);
    void destroy(Copy& copy);
    void makeRoom(std::size_t wanted);

    SDL_Renderer* renderer_;
    TextureSerials& serials_;
    std::unordered_map<Key, Copy, KeyHash> copies_;
    std::size_t bytes_ = 0;
    std::uint64_t budgetFrame_ = 0;
    long long pixelsMadeThisFrame_ = 0;
};

}  // namespace engine
