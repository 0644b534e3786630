/*
 * Picks a texture format to suit the renderer's output and makes textures from surfaces in it.
 * outputFormat finds what is drawn into, blendingFormatFor matches its colour masks to a format
 * with alpha, and textureFromSurface converts into that. Wherever no conversion is needed or one
 * fails, SDL's own surface upload is used instead.
 */
#include "engine/render/textureFormat.hpp"

#include "engine/render/quadPath.hpp"

namespace engine {

Uint32 outputFormat(SDL_Renderer* renderer) {
    if (SDL_Window* window = SDL_RenderGetWindow(renderer))
        if (SDL_Surface* surface = SDL_GetWindowSurface(window)) return surface->format->format;
    return SDL_PIXELFORMAT_RGB888;
}

Uint32 blendingFormatFor(Uint32 output) {
    int bits = 0;
    Uint32 r = 0, g = 0, b = 0, a = 0;
    if (!SDL_PixelFormatEnumToMasks(output, &bits, &r, &g, &b, &a) || bits < 24) return SDL_PIXELFORMAT_UNKNOWN;
    // Only the colour masks are compared, as the output may have no alpha: RGB888 keeps red in
    // 0x00FF0000, green in 0x0000FF00 and blue in 0x000000FF, which gives ARGB8888.
    for (Uint32 candidate : {SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_ABGR8888, SDL_PIXELFORMAT_RGBA8888,
                             SDL_PIXELFORMAT_BGRA8888}) {
        int candidateBits = 0;
        Uint32 cr = 0, cg = 0, cb = 0, ca = 0;
        SDL_PixelFormatEnumToMasks(candidate, &candidateBits, &cr, &cg, &cb, &ca);
        if (cr == r && cg == g && cb == b) return candidate;
    }
    return SDL_PIXELFORMAT_UNKNOWN;
}

SDL_Texture* textureFromSurface(SDL_Renderer* renderer, SDL_Surface* surface) {
    if (!renderer || !surface) return nullptr;
    // The 0 for other renderers equals SDL_PIXELFORMAT_UNKNOWN, so they take the plain upload
    // below.
    const Uint32 wanted = isSoftwareRenderer(renderer) ? blendingFormatFor(outputFormat(renderer)) : 0;
    const Uint32 own = surface->format->format;
    if (wanted == SDL_PIXELFORMAT_UNKNOWN || wanted == own || !SDL_ISPIXELFORMAT_ALPHA(own))
        return SDL_CreateTextureFromSurface(renderer, surface);
    // Converted straight into the texture's own pixels: no second copy of
    // a large picture, however briefly.
    SDL_Texture* texture = SDL_CreateTexture(renderer, wanted, SDL_TEXTUREACCESS_STREAMING, surface->w, surface->h);
    if (!texture) return SDL_CreateTextureFromSurface(renderer, surface);
    void* pixels = nullptr;
    int pitch = 0;
    bool converted = false;
    if (SDL_LockTexture(texture, nullptr, &pixels, &pitch) == 0) {
        if (SDL_LockSurface(surface) == 0) {
            converted = SDL_ConvertPixels(surface->w, surface->h, own, surface->pixels, surface->pitch, wanted, pixels,
                                          pitch) == 0;
            SDL_UnlockSurface(surface);
        }
        // Unlocked even when the conversion failed, since a successful lock must be paired before
        // the texture is used or destroyed.
        SDL_UnlockTexture(texture);
    }
    if (converted) return texture;
    SDL_DestroyTexture(texture);
    return SDL_CreateTextureFromSurface(renderer, surface);
}

}  // namespace engine
