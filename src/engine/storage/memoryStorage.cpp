#include "engine/storage/memoryStorage.hpp"

namespace engine {

FileRead MemoryStorage::readFile(const std::string& name) const {
    FileRead result;
    auto it = isPlainFileName(name) ? files_.find(name) : files_.end();
    if (it == files_.end()) {
        result.why = "no such file";
    } else if (failReads_) {
        result.status = FileRead::Status::unreadable;
        result.why = "reads fail";
    } else if (it->second.size() > maxReadBytes) {
        result.status = FileRead::Status::tooLarge;
        result.why = "too large";
    } else {
        result.status = FileRead::Status::found;
        result.content = it->second;
    }
    return result;
}

bool MemoryStorage::writeAtomic(const std::string& name, std::string_view data) {
    if (!isPlainFileName(name) || failWrites_) return false;
    files_[name] = std::string(data);
    ++writeCount_;
    return true;
}

bool MemoryStorage::moveAside(const std::string& name, const std::string& suffix) {
    auto it = isPlainFileName(name) && isPlainFileName(name + suffix) ? files_.find(name) : files_.end();
    if (it == files_.end() || failWrites_) return false;
    files_[name + suffix] = std::move(it->second);
    files_.erase(name);
    return true;
}

std::string MemoryStorage::pathOf(const std::string& name) const {
    return isPlainFileName(name) ? "memory:" + name : std::string();
}

}  // namespace engine
