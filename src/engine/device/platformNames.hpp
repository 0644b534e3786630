#pragma once
// How the platform's own words become the names the app compares against.
#include <string>

namespace engine {

// SDL_GetPlatform's name to "android", "ios", "web", "mac", "win32" or "linux"
// (every other system counts as "linux").
std::string platformNameFromSdl(const std::string& sdlPlatform);

// A preferred locale's parts to "pt_BR"; "pt" without a country; empty
// without a language.
std::string localeIdentifierFromParts(const char* language, const char* country);

}  // namespace engine
