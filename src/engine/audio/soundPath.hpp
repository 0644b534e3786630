#pragma once
// Asset paths are relative to the asset folder the backend was given.
#include <string>

namespace engine {

inline std::string resolveSoundPath(const std::string& folder, const std::string& path) {
    if (folder.empty() || path.empty() || path.front() == '/') return path;
    return folder.back() == '/' ? folder + path : folder + "/" + path;
}

}  // namespace engine
