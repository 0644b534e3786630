#pragma once
// The platform's documents folder for the app named `appName` (SDL_GetPrefPath,
// the name standing for both the organisation and the app), created if
// needed. Empty when the platform has none or no name is given; the caller
// then logs and runs without saving.
#include <string>

namespace engine {

std::string defaultDocumentsFolder(const std::string& appName);

}  // namespace engine
