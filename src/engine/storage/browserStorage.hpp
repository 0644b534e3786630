#pragma once
// The documents folder in the browser: a folder of emscripten's file system
// that the page mounts on IndexedDB (IDBFS) and fills from it before the app
// starts, so the first read already sees what the last visit saved. Every
// write is followed by a sync to IndexedDB; a sync that fails is logged and
// the next write syncs again (a sync always carries the whole folder).
// IndexedDB itself keeps the last synced state when one fails, so a full
// quota or a broken database never loses the settings saved before.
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
};

}  // namespace engine
