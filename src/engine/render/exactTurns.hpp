#pragma once
// Turned pictures that have no turned copy to be drawn from (turnedCopies.hpp)
// turned by our own code, at their exact angle and place, into a scratch
// texture, and blended from it as a plain copy.
//
// SDL's software renderer draws a textured triangle through its most
// general path: for every pixel barycentric weights, the texel taken apart
// by its format, modulated, blended and put together again. The crucifix's
// glow, turning and fading through each step and never at one angle long
// enough to be worth a copy, was most of what the swinging chain's frames
// spent on drawing at 1080 x 1920. Here a picture is turned by stepping
// through its texels in fixed point, its colour and alpha modulation applied
// on the way, and the copy is then blended by SDL's fast alpha blitter.
//
// The frame's turns are handed out scratch textures in the order they are
// asked for; a scratch asked for the same picture, place and colour as on
// the frame before is left as it was, and keeps its number, so the frame
// sees nothing changed there.
#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/render/sourcePixels.hpp"
#include "engine/render/textureSerials.hpp"

namespace engine {

// Draws the part of `source` (sourceW x sourceH ARGB8888 pixels, rows
// packed) under the quad `corners` (window pixels, the picture's corners
// top-left, top-right, bottom-right, bottom-left, with their texture
// coordinates as fractions of the source) into `out`, the window pixels
// `outRect` (ARGB8888, `outPitch` bytes a row). Each window pixel takes the
// texel under its centre, its colour and alpha multiplied by the corners'
// colour as SDL multiplies them; pixels outside the quad are cleared.
// `shown`, when given, gets the smallest rectangle of `out` (from its
// top-left) holding every pixel that is not wholly clear: only that part
// need be blended. False, and nothing drawn, when the quad has no area.
bool turnPixels(const Uint32* source, int sourceW, int sourceH, const SDL_Vertex (&corners)[4], Uint32* out,
                int outPitch, const SDL_Rect& outRect, SDL_Rect* shown = nullptr);

class ExactTurns {
public:
    // `sources`: where the pictures' pixels are read from; it must outlive
    // this.
    ExactTurns(SDL_Renderer* renderer, TextureSerials& serials, SourcePixels& sources)
        : renderer_(renderer), serials_(serials), sources_(sources) {}
    ~ExactTurns();
    ExactTurns(const ExactTurns&) = delete;
    ExactTurns& operator=(const ExactTurns&) = delete;

    struct Placed {
        SerialTexture texture;
        SDL_FRect dest{};   // whole window pixels; empty when none of the picture shows
        SDL_Rect source{};  // the scratch's part to copy 1:1: what is not clear
    };
    // `source` drawn as `corners`, already coloured: to be blended
    // unmodulated. Only what lies within the window (windowW x windowH) is
    // turned. An empty Placed when the quad has no area, the frame has
    // turned too much already, or the source cannot be read.
    Placed turn(SDL_Texture* source, const SDL_Vertex (&corners)[4], int windowW, int windowH, std::uint64_t frame);
    // Call before destroying `source` (and forget it in the SourcePixels).
    void forget(SDL_Texture* source);
    void dropUnusedSince(std::uint64_t oldestKept);
    // The scratches'.
    std::size_t bytes() const;

private:
    struct Scratch {
        SDL_Texture* texture = nullptr;
        SerialTexture named;
        int w = 0, h = 0;  // the texture's; a turn uses its top-left part
        // What it holds: the source and the quad it was turned to.
        SDL_Texture* source = nullptr;
        SDL_Vertex corners[4]{};
        SDL_Rect rect{};   // window pixels
        SDL_Rect shown{};  // of those, from its top-left, what is not clear
        std::uint64_t lastUsed = 0;
    };

    bool fit(Scratch& scratch, int w, int h);
    static Placed placedOf(const Scratch& scratch);
    static bool holds(const Scratch& scratch, SDL_Texture* source, const SDL_Vertex (&corners)[4]);

    SDL_Renderer* renderer_;
    TextureSerials& serials_;
    SourcePixels& sources_;
    std::vector<Scratch> scratches_;
    std::uint64_t frame_ = 0;
    std::size_t nextScratch_ = 0;
    long long pixelsThisFrame_ = 0;
};

}  // namespace engine
