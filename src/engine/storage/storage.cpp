/*
 * Holds the name check and the default methods that build on a backend's own readFile, moveAside
 * and pathOf.
 */
#include "engine/storage/storage.hpp"

namespace engine {

bool isPlainFileName(std::string_view name) {
    if (name.empty() || name == ".") return false;
    // Two dots are refused anywhere in the name, so "a..b" fails as well.
    if (name.find("..") != std::string_view::npos) return false;
    for (char c : name)
        if (c == '/' || c == '\\' || c == '\0') return false;
    return true;
}

Storage::MovedAside Storage::moveAsideKeeping(const std::string& name, const std::string& suffix, int) {
    MovedAside result;
    result.ok = moveAside(name, suffix);
    // After a failed move the list stays empty, so the log names no rename that did not happen.
    if (result.ok) result.moves.emplace_back(pathOf(name), pathOf(name + suffix));
    return result;
}

std::optional<std::string> Storage::read(const std::string& name) const {
    FileRead file = readFile(name);
    if (!file.found()) return std::nullopt;
    return std::move(file.content);
}

}  // namespace engine
