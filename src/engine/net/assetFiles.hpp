#pragma once
// The app's asset files as a run finds them. A desktop program ships with
// every file beside it; a browser page starts with only the first screen's
// files and fetches the rest from its server: the files every other scene
// is built from in one piece, each recording when first needed, whatever is
// left in the background.
//
// Answers come on the main loop, from update(), never inside the call that
// asked; each belongs to an owner and is dropped with it (the fetch itself
// goes on, so the file is there for the next one to ask).
#include <functional>
#include <string>

namespace engine {

class AssetFiles {
public:
    using Arrived = std::function<void(bool here)>;

    virtual ~AssetFiles() = default;

    // Whether the file at `path` (under the asset root) is here now.
    virtual bool has(const std::string& path) const = 0;
    // Fetches the file unless it is here: `arrived(true)` once it is,
    // `arrived(false)` when it cannot be had (offline, not on the server,
    // too slow).
    virtual void fetch(const std::string& path, Arrived arrived, const void* owner) = 0;
    // Soon needed though nobody waits for it yet: fetched before the files
    // that only fill the cache.
    virtual void prefetch(const std::string& path) = 0;

    // Whether the files every scene is built from (pictures, fonts, layouts:
    // all but the recordings) are here.
    virtual bool sceneFilesHere() const = 0;
    // `arrived(true)` once they are, false when they cannot be had.
    virtual void whenSceneFilesHere(Arrived arrived, const void* owner) = 0;

    virtual void cancelOwnedBy(const void* owner) = 0;
    // Called once per frame by the loop: delivers the answers that came in.
    virtual void update() = 0;
    // Answers waiting for the next update(): an idle loop must not sleep on them.
    virtual bool hasUndelivered() const = 0;
};

}  // namespace engine
