#pragma once
// The documents folder in the browser: a folder of emscripten's file system
// that the page mounts on IndexedDB (IDBFS) and fills from it before the app
// starts, so the first read already sees what the last visit saved. Every
// change (a write, a file moved aside, leftovers removed) is followed by a
// sync to IndexedDB; a sync that fails is logged and the next one carries
// its changes again. The page writes a sync in one transaction, so a full
// quota or a broken database keeps the last good state whole.
// Without IndexedDB (some private windows) the folder lives in memory only,
// and the app says so once.
#include <string>

#include "engine/storage/folderStorage.hpp"

namespace engine {

class Log;

class BrowserStorage : public FolderStorage {
public:
    BrowserStorage(std::string folder, Log& log);

    bool writeAtomic(const std::string& name, std::string_view data) override;
    bool moveAside(const std::string& name, const std::string& suffix) override;
    MovedAside moveAsideKeeping(const std::string& name, const std::string& suffix, int keepEarlier) override;
    int removeLeftovers(const std::string& name) override;
    void changedOutside() override;
};

}  // namespace engine
