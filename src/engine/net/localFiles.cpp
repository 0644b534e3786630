/*
 * Settles each question about an asset by looking at the file system at once, then queues the
 * result so that callbacks run from update(), not inside the call.
 */
#include "engine/net/localFiles.hpp"

#include <filesystem>

#include "engine/audio/soundPath.hpp"

namespace engine {

bool LocalFiles::has(const std::string& path) const {
    std::error_code error;
    return std::filesystem::is_regular_file(resolveSoundPath(root_, path), error);
}

void LocalFiles::fetch(const std::string& path, Arrived arrived, const void* owner) {
    answers_.push(std::move(arrived), has(path), owner);
}

void LocalFiles::whenSceneFilesHere(Arrived arrived, const void* owner) {
    answers_.push(std::move(arrived), true, owner);
}

}  // namespace engine
