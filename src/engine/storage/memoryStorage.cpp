/*
 * Keeps files as entries of one map from name to content and imitates what a disk would answer,
 * failures included. Reads, writes and moves test names with isPlainFileName, so a refused name
 * reads as a missing file. Writes that succeed raise writeCount_; moves do not.
 */
#include "engine/storage/memoryStorage.hpp"

namespace engine {

FileRead MemoryStorage::readFile(const std::string& name) const {
    FileRead result;
    auto it = isPlainFileName(name) ? files_.find(name) : files_.end();
    if (it == files_.end()) {
        // The status keeps its default, missing. This is tested before failReads_, so a missing
        // file stays missing even while reads fail.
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

Storage::MovedAside MemoryStorage::moveAsideKeeping(const std::string& name, const std::string& suffix,
                                                    int keepEarlier) {
    MovedAside result;
    // These are the conditions moveAside checks too; testing them first keeps the earlier files
    // unshifted when the move would be refused.
    if (!isPlainFileName(name) || !isPlainFileName(name + suffix) || !files_.count(name) || failWrites_)
        return result;
    const std::string aside = name + suffix;
    const auto numbered = [&aside](int n) { return n == 0 ? aside : aside + "." + std::to_string(n); };
    // From the oldest down, so that no file lands on one still to be shifted: with keepEarlier 2,
    // ".1" moves to ".2" before the unnumbered file moves to ".1". With 0 nothing shifts and
    // moveAside replaces the earlier file.
    for (int n = keepEarlier - 1; n >= 0; --n) {
        auto it = files_.find(numbered(n));
        if (it == files_.end()) continue;
        files_[numbered(n + 1)] = std::move(it->second);
        files_.erase(numbered(n));
        result.moves.emplace_back(pathOf(numbered(n)), pathOf(numbered(n + 1)));
    }
    result.ok = moveAside(name, suffix);
    result.moves.emplace_back(pathOf(name), pathOf(aside));
    return result;
}

std::string MemoryStorage::pathOf(const std::string& name) const {
    return isPlainFileName(name) ? "memory:" + name : std::string();
}

}  // namespace engine
