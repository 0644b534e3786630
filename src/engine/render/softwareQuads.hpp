#pragma once
// SDL's software renderer draws two triangles that form an upright
// rectangle as one rectangle copy, keeping only two corners' texture
// coordinates. That is right for a plain upright picture and wrong once it
// is turned a quarter or mirrored, so such quads are nudged off the exact
// rectangle by 1/1024 pixel, which the rasteriser cannot see. So are the
// pieces of a picture cut up for the rasteriser (`pieces`): copies of
// pieces would be sampled apart from their neighbours.
#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace engine {

// The quad a, b, c, d of a fan, when its sides run along the window's axes:
// upright (a to b across) or sideways (a to b down).
struct AxisQuad {
    bool upright = false, sideways = false;
};

inline AxisQuad axisQuadOf(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c, const SDL_Vertex& d) {
    const SDL_FPoint pa = a.position, pb = b.position, pc = c.position, pd = d.position;
    return {pa.y == pb.y && pb.x == pc.x && pc.y == pd.y && pd.x == pa.x,
            pa.x == pb.x && pb.y == pc.y && pc.x == pd.x && pd.y == pa.y};
}

// An upright quad drawn from its top-left corner whose texture, if it has
// one, runs the same way: SDL's rectangle copy of it is exact.
inline bool isPlainUprightCopy(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c, const SDL_Vertex& d,
                               bool textured) {
    const SDL_FPoint pa = a.position, pc = c.position;
    const SDL_FPoint ta = a.tex_coord, tb = b.tex_coord, tc = c.tex_coord, td = d.tex_coord;
    const bool plainTexture = ta.x < tc.x && ta.y < tc.y && ta.y == tb.y && tb.x == tc.x && tc.y == td.y && td.x == ta.x;
    return axisQuadOf(a, b, c, d).upright && pa.x < pc.x && pa.y < pc.y && (!textured || plainTexture);
}

inline void keepTurnedQuadsAsTriangles(SDL_Vertex* fan, std::size_t count, bool textured, bool pieces = false) {
    for (std::size_t i = 1; i + 2 < count; ++i) {
        const SDL_Vertex& a = fan[0];
        const SDL_Vertex& b = fan[i];
        const SDL_Vertex& c = fan[i + 1];
        const SDL_Vertex& d = fan[i + 2];
        const auto [upright, sideways] = axisQuadOf(a, b, c, d);
        if (!upright && !sideways) continue;
        const bool plain = isPlainUprightCopy(a, b, c, d, textured);
        if (!plain || pieces) fan[i + 1].position.x += 1.0f / 1024;
    }
}

// SDL 2.26's software rasteriser works a textured triangle out in 32-bit
// fixed point: once four times the triangle's doubled area in pixels times
// its largest texel coordinate passes 2^31, it reads outside the picture and
// shows garbage, or crashes. True when a triangle (its doubled area, its
// largest texel coordinate) comes near that.
inline bool overflowsRasteriser(double doubledArea, double largestTexel) {
    return 4 * std::abs(doubledArea) * std::max(largestTexel, 1.0) >= double(1u << 30);
}

// The same for a fan of a texture of textureW x textureH texels.
inline bool fanOverflowsRasteriser(const SDL_Vertex* fan, std::size_t count, int textureW, int textureH) {
    double texel = 0;
    for (std::size_t i = 0; i < count; ++i)
        texel = std::max({texel, std::abs(double(fan[i].tex_coord.x)) * textureW,
                          std::abs(double(fan[i].tex_coord.y)) * textureH});
    for (std::size_t i = 1; i + 1 < count; ++i) {
        const SDL_FPoint a = fan[0].position, b = fan[i].position, c = fan[i + 1].position;
        if (overflowsRasteriser(double(b.x - a.x) * (c.y - a.y) - double(b.y - a.y) * (c.x - a.x), texel)) return true;
    }
    return false;
}

// A quad that is a plain upright picture, started at another corner (as
// clipping by a mask may leave it), is turned round to start at its top
// left, so SDL draws it as the rectangle copy it is. False: not such a quad,
// left as it was.
inline bool startAsUprightCopy(SDL_Vertex* fan, std::size_t count) {
    if (count != 4) return false;
    std::size_t topLeft = 0;
    for (std::size_t i = 1; i < 4; ++i)
        if (fan[i].position.x + fan[i].position.y < fan[topLeft].position.x + fan[topLeft].position.y) topLeft = i;
    std::rotate(fan, fan + topLeft, fan + 4);
    if (isPlainUprightCopy(fan[0], fan[1], fan[2], fan[3], true)) return true;
    std::rotate(fan, fan + (4 - topLeft) % 4, fan + 4);
    return false;
}

}  // namespace engine
