/*
 * Finds the smallest rectangle holding every pixel with non-zero alpha, then grows it by a margin
 * clamped to the picture. visibleArea() settles the cases that need no scan, then hands scan()
 * 32-bit pixels: the surface's own where they have alpha, else a converted copy. Where pixels
 * can't be read it answers with the whole picture, which costs drawing time but cuts nothing off.
 */
#include "engine/render/visibleArea.hpp"

#include <algorithm>
#include <cstdint>

namespace engine {

namespace {

// Reads alpha straight from 32-bit pixels: a picture of several megapixels
// is scanned in a few milliseconds, and the scan stops at the first pixel
// that shows from each side.
class AlphaRows {
public:
    explicit AlphaRows(const SDL_Surface* surface)
        : pixels_(static_cast<const std::uint8_t*>(surface->pixels)),
          pitch_(surface->pitch),
          mask_(surface->format->Amask) {}
    bool shows(int x, int y) const {
        std::uint32_t pixel;
        // Rows are stepped by pitch, since they may be padded beyond w * 4 bytes.
        SDL_memcpy(&pixel, pixels_ + static_cast<std::ptrdiff_t>(y) * pitch_ + x * 4, 4);
        return (pixel & mask_) != 0;
    }

private:
    const std::uint8_t* pixels_;
    int pitch_;
    std::uint32_t mask_;
};

SDL_Rect scan(const SDL_Surface* surface, int margin) {
    const AlphaRows alpha(surface);
    const int w = surface->w, h = surface->h;
    auto rowShows = [&](int y) {
        for (int x = 0; x < w; ++x)
            if (alpha.shows(x, y)) return true;
        return false;
    };
    int top = 0;
    while (top < h && !rowShows(top)) ++top;
    // Returned before the margin is added, so a wholly clear picture stays empty.
    if (top == h) return SDL_Rect{0, 0, 0, 0};
    int bottom = h - 1;
    while (bottom > top && !rowShows(bottom)) --bottom;
    // Both start outside the picture, so each row searches only columns beyond those already
    // found. Row `top` has a showing pixel, so both are set after the first pass.
    int left = w, right = -1;
    for (int y = top; y <= bottom; ++y) {
        for (int x = 0; x < left; ++x)
            if (alpha.shows(x, y)) {
                left = x;
                break;
            }
        for (int x = w - 1; x > right; --x)
            if (alpha.shows(x, y)) {
                right = x;
                break;
            }
    }
    // With w = 10, margin 2 and columns 1 to 4 showing, left becomes 0 and right 6: a width of 7.
    left = std::max(0, left - margin);
    top = std::max(0, top - margin);
    right = std::min(w - 1, right + margin);
    bottom = std::min(h - 1, bottom + margin);
    return SDL_Rect{left, top, right - left + 1, bottom - top + 1};
}

}  // namespace

SDL_Rect visibleArea(SDL_Surface* surface, int margin) {
    if (!surface || surface->w <= 0 || surface->h <= 0) return SDL_Rect{0, 0, 0, 0};
    const SDL_Rect whole{0, 0, surface->w, surface->h};
    // Indexed formats don't count as alpha formats, yet palette colours carry alpha, so they go on
    // to be converted.
    if (!SDL_ISPIXELFORMAT_ALPHA(surface->format->format) && !surface->format->palette) return whole;
    if (surface->format->BytesPerPixel == 4 && surface->format->Amask != 0) {
        if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) return whole;
        const SDL_Rect area = scan(surface, margin);
        if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
        return area;
    }
    // A palette or a narrower format: read from a 32-bit copy.
    SDL_Surface* wide = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
    if (!wide) return whole;
    const SDL_Rect area = scan(wide, margin);
    SDL_FreeSurface(wide);
    return area;
}

}  // namespace engine
