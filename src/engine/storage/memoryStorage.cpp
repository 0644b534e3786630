/*
 * Keeps files as strings in a map, with the same checks on names and read size as FolderStorage.
 */
#include "engine/storage/memoryStorage.hpp"

namespace engine {

std::optional<std::string> MemoryStorage::read(const std::string& name) const {
    if (!isPlainFileName(name)) return std::nullopt;
    auto it = files_.find(name);
    if (it == files_.end() || it->second.size() > maxReadBytes) return std::nullopt;
    return it->second;
}

bool MemoryStorage::writeAtomic(const std::string& name, std::string_view data) {
    // A refused write changes neither the stored file nor the count.
    if (!isPlainFileName(name) || failWrites_) return false;
    files_[name] = std::string(data);
    ++writeCount_;
    return true;
}

std::string MemoryStorage::pathOf(const std::string& name) const {
    // The prefix marks a label, not a path that can be opened.
    return isPlainFileName(name) ? "memory:" + name : std::string();
}

}  // namespace engine
