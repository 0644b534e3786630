/*
 * Translates the system's platform and locale words by exact comparison and plain joining.
 */
#include "engine/device/platformNames.hpp"

namespace engine {

std::string platformNameFromSdl(const std::string& sdlPlatform) {
    if (sdlPlatform == "Android") return "android";
    if (sdlPlatform == "iOS") return "ios";
    if (sdlPlatform == "Mac OS X" || sdlPlatform == "macOS") return "mac";
    if (sdlPlatform == "Windows" || sdlPlatform == "WinRT") return "win32";
    if (sdlPlatform == "Emscripten") return "web";
    return "linux";
}

std::string localeIdentifierFromParts(const char* language, const char* country) {
    // Null and empty parts both count as absent. A country alone is not enough: (null, "BR") gives
    // an empty string.
    if (!language || !*language) return {};
    std::string id(language);
    if (country && *country) {
        id.push_back('_');
        id.append(country);
    }
    return id;
}

}  // namespace engine
