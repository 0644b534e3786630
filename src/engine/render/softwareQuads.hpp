#pragma once
// SDL's software renderer draws two triangles that form an upright
// rectangle as one rectangle copy, keeping only two corners' texture
// coordinates. That is right for a plain upright picture and wrong once it
// is turned a quarter or mirrored, so such quads are nudged off the exact
// rectangle by 1/1024 pixel, which the rasteriser cannot see.
#include <SDL.h>

#include <cstddef>

namespace engine {

inline void keepTurnedQuadsAsTriangles(SDL_Vertex* fan, std::size_t count, bool textured) {
    for (std::size_t i = 1; i + 2 < count; ++i) {
        const SDL_Vertex& a = fan[0];
        const SDL_Vertex& b = fan[i];
        const SDL_Vertex& c = fan[i + 1];
        const SDL_Vertex& d = fan[i + 2];
        const SDL_FPoint pa = a.position, pb = b.position, pc = c.position, pd = d.position;
        const bool upright = pa.y == pb.y && pb.x == pc.x && pc.y == pd.y && pd.x == pa.x;
        const bool sideways = pa.x == pb.x && pb.y == pc.y && pc.x == pd.x && pd.y == pa.y;
        if (!upright && !sideways) continue;
        const SDL_FPoint ta = a.tex_coord, tb = b.tex_coord, tc = c.tex_coord, td = d.tex_coord;
        const bool plainTexture = ta.x < tc.x && ta.y < tc.y && ta.y == tb.y && tb.x == tc.x && tc.y == td.y &&
                                  td.x == ta.x;
        const bool plain = upright && pa.x < pc.x && pa.y < pc.y && (!textured || plainTexture);
        if (!plain) fan[i + 1].position.x += 1.0f / 1024;
    }
}

}  // namespace engine
