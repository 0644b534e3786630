#pragma once
// A vertex in window pixels, with texture coordinates (0..1) and colour
// (0..255), kept in doubles while clipping interpolates it; SDL gets floats
// and bytes only once the polygon is final.
#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace engine {

struct WindowVertex {
    double x, y, u, v;
    double r, g, b, a;
};

inline WindowVertex between(const WindowVertex& a, const WindowVertex& b, double t) {
    auto mix = [t](double from, double to) { return from + (to - from) * t; };
    return WindowVertex{mix(a.x, b.x), mix(a.y, b.y), mix(a.u, b.u), mix(a.v, b.v),
                        mix(a.r, b.r), mix(a.g, b.g), mix(a.b, b.b), mix(a.a, b.a)};
}

inline SDL_Vertex toSdl(const WindowVertex& v) {
    auto byte = [](double value) { return static_cast<Uint8>(std::clamp(std::lround(value), 0L, 255L)); };
    return SDL_Vertex{{static_cast<float>(v.x), static_cast<float>(v.y)},
                      {byte(v.r), byte(v.g), byte(v.b), byte(v.a)},
                      {static_cast<float>(v.u), static_cast<float>(v.v)}};
}

}  // namespace engine
