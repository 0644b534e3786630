#pragma once
// The asset files of the app in a browser page (web/terco-page.js): the page
// starts with the first screen's files; it fetches the files the other
// scenes are built from in one piece and every recording from its server,
// writing each into the file system where the app reads it. What the app
// waits for goes before what only fills the cache.
//
// The page answers between frames; answers are kept for update().
#include <map>
#include <string>
#include <vector>

#include "engine/audio/completionQueue.hpp"
#include "engine/net/assetFiles.hpp"

namespace engine {

class Log;

class PageFiles : public AssetFiles {
public:
    PageFiles(std::string root, Log& log);
    ~PageFiles() override;
    PageFiles(const PageFiles&) = delete;
    PageFiles& operator=(const PageFiles&) = delete;

    bool has(const std::string& path) const override;
    void fetch(const std::string& path, Arrived arrived, const void* owner) override;
    void prefetch(const std::string& path) override;
    bool sceneFilesHere() const override;
    void whenSceneFilesHere(Arrived arrived, const void* owner) override;
    void cancelOwnedBy(const void* owner) override;
    void update() override { answers_.deliver(); }
    bool hasUndelivered() const override { return !answers_.empty(); }

    // The page's answers, to the one instance that asked.
    static void fileAnswered(int request, bool here);
    static void sceneFilesAnswered(bool here);

private:
    struct Waiter {
        Arrived arrived;
        const void* owner;
    };
    struct Request {
        std::string path;
        std::vector<Waiter> waiters;
    };

    void answered(int request, bool here);
    void sceneAnswered(bool here);

    std::string root_;
    Log& log_;
    int nextRequest_ = 1;
    std::map<int, Request> requests_;
    std::map<std::string, int> requestFor_;
    std::vector<Waiter> sceneWaiters_;
    bool sceneFilesAsked_ = false;
    mutable bool sceneFilesHere_ = false;
    CompletionQueue answers_;
};

}  // namespace engine
