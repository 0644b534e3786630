#pragma once
// The platform's documents folder for this app (SDL_GetPrefPath), created if
// needed. Empty when the platform has none; the caller then logs and runs
// without saving.
#include <string>

namespace engine {

std::string defaultDocumentsFolder();

}  // namespace engine
