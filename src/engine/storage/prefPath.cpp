/*
 * Copies SDL's preference path into a string and frees the original; null gives an empty string.
 */
#include "engine/storage/prefPath.hpp"

#include <SDL.h>

namespace engine {

std::string defaultDocumentsFolder() {
    char* path = SDL_GetPrefPath("terco", "terco");
    if (!path) return {};
    std::string folder(path);
    SDL_free(path);
    return folder;
}

}  // namespace engine
