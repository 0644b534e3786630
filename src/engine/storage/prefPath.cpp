/*
 * Copies SDL's answer into a std::string, because the buffer SDL returns has to be given back with
 * SDL_free.
 */
#include "engine/storage/prefPath.hpp"

#include <SDL.h>

namespace engine {

std::string defaultDocumentsFolder(const std::string& appName) {
    if (appName.empty()) return {};
    char* path = SDL_GetPrefPath(appName.c_str(), appName.c_str());
    if (!path) return {};
    std::string folder(path);
    SDL_free(path);
    return folder;
}

}  // namespace engine
