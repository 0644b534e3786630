#include "engine/render/pngFile.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>

namespace engine {

namespace {

// SDL stretches 32-bit pixels only; a picture of another depth goes to the
// 32-bit format SDL would make its texture in, with alpha where it has any.
SDL_Surface* withFourBytes(SDL_Surface* decoded) {
    if (decoded->format->BytesPerPixel == 4 && decoded->format->format != SDL_PIXELFORMAT_ARGB2101010) return decoded;
    const bool alpha = decoded->format->Amask || decoded->format->palette || SDL_HasColorKey(decoded);
    SDL_Surface* converted =
        SDL_ConvertSurfaceFormat(decoded, alpha ? SDL_PIXELFORMAT_ARGB8888 : SDL_PIXELFORMAT_RGB888, 0);
    if (converted) SDL_FreeSurface(decoded);
    return converted ? converted : decoded;
}

}  // namespace

SDL_Surface* loadPictureFile(const std::string& path, int width, int height) {
    SDL_Surface* decoded = IMG_Load(path.c_str());
    if (!decoded || width <= 0 || height <= 0) return decoded;
    width = std::min(width, decoded->w);
    height = std::min(height, decoded->h);
    if (width == decoded->w && height == decoded->h) return decoded;
    SDL_Surface* source = withFourBytes(decoded);
    if (source->format->BytesPerPixel != 4) return source;
    SDL_Surface* fitted = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, source->format->format);
    // Unstretched, the picture still shows right: drawn from its own size.
    if (!fitted || SDL_SoftStretchLinear(source, nullptr, fitted, nullptr) != 0) {
        SDL_FreeSurface(fitted);
        return source;
    }
    SDL_FreeSurface(source);
    return fitted;
}

bool savePngFile(SDL_Surface* surface, const std::string& path, std::string& why) {
    SDL_RWops* file = SDL_RWFromFile(path.c_str(), "wb");
    if (!file) {
        why = SDL_GetError();
        return false;
    }
    const bool encoded = IMG_SavePNG_RW(surface, file, 0) == 0;
    if (!encoded) why = IMG_GetError();
    // The close flushes what stdio still holds; its failure is the write's.
    const bool closed = SDL_RWclose(file) == 0;
    if (encoded && !closed) why = SDL_GetError();
    return encoded && closed;
}

}  // namespace engine
