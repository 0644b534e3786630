#pragma once
// Copies of textures already stretched to the size they are drawn at.
//
// SDL's software renderer draws a picture at a size other than its own by
// converting the whole picture, stretching it into a scratch surface and
// blending that, on every frame: the 1080 x 2340 background alone cost a
// quarter of the prayer scene's frame. A copy stretched once, the same way
// SDL stretches it, turns that into one blend of the drawn pixels.
//
// Mirrored pictures get a mirrored copy too: SDL would otherwise rasterise
// them as triangles, pixel by pixel.
//
// A size becomes a copy only once it has been asked for on two frames in a
// row, so a picture whose size animates is not copied on every frame.
#include <cstdint>
#include <unordered_map>
#include <vector>

#include <SDL.h>

#include "engine/render/textureSerials.hpp"

namespace engine {

class ScaledCopies {
public:
    ScaledCopies(SDL_Renderer* renderer, TextureSerials& serials) : renderer_(renderer), serials_(serials) {}
    ~ScaledCopies();
    ScaledCopies(const ScaledCopies&) = delete;
    ScaledCopies& operator=(const ScaledCopies&) = delete;

    // How a texture is drawn: which part of it, at what size, mirrored how.
    struct Look {
        SDL_Rect area;
        int width, height;
        SDL_RendererFlip flip;
        bool operator==(const Look& other) const;
    };
    // The copy, or none: not (yet) worth a copy, or it could not be made.
    SerialTexture find(SDL_Texture* source, const Look& look, std::uint64_t frame);
    // Call before destroying `source`.
    void forget(SDL_Texture* source);
    // Frees the copies not drawn since `oldestKept`.
    void dropUnusedSince(std::uint64_t oldestKept);

private:
    struct Copy {
        Look look;
        SerialTexture texture;
        std::uint64_t lastUsed;
    };
    struct Entry {
        std::vector<Copy> copies;
        Look wanted{};
        std::uint64_t wantedFrame = 0;
    };

    SDL_Texture* make(SDL_Texture* source, const Look& look);
    SDL_Texture* stretched(SDL_Texture* source, const SDL_Rect* area, int width, int height, SDL_RendererFlip flip);
    void add(Entry& entry, const Look& look, SerialTexture texture, std::uint64_t frame);
    void destroy(SDL_Texture* copy);

    SDL_Renderer* renderer_;
    TextureSerials& serials_;
    std::unordered_map<SDL_Texture*, Entry> entries_;
};

}  // namespace engine
