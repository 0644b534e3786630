#include "engine/render/pngFile.hpp"

#include <SDL.h>
#include <SDL_image.h>

namespace engine {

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
