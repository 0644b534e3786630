#pragma once
// The asset files of a program installed with all of them: every file that
// exists is here, and a fetch only says whether it exists.
#include <string>

#include "engine/audio/completionQueue.hpp"
#include "engine/net/assetFiles.hpp"

namespace engine {

class LocalFiles : public AssetFiles {
public:
    explicit LocalFiles(std::string root) : root_(std::move(root)) {}

    bool has(const std::string& path) const override;
    void fetch(const std::string& path, Arrived arrived, const void* owner) override;
    void prefetch(const std::string&) override {}
    bool sceneFilesHere() const override { return true; }
    void whenSceneFilesHere(Arrived arrived, const void* owner) override;
    void cancelOwnedBy(const void* owner) override { answers_.cancelOwnedBy(owner); }
    void update() override { answers_.deliver(); }
    bool hasUndelivered() const override { return !answers_.empty(); }

private:
    std::string root_;
    CompletionQueue answers_;
};

}  // namespace engine
