/*
 * Keeps the folder's normal file handling and adds one step: after a change succeeds, it asks the
 * page to copy the folder to IndexedDB. Both page calls first check tercoStorage and its
 * persistent flag, so without them the files stay in memory and no sync is asked for.
 */
#include "engine/storage/browserStorage.hpp"

#include <emscripten.h>

#include "engine/core/log.hpp"

namespace engine {

namespace {

// The page (web/terco.js) mounted the folder and says whether IndexedDB
// backs it.
EM_JS(int, documentsArePersistent, (), { return Module["tercoStorage"] && Module["tercoStorage"].persistent ? 1 : 0; });

// One sync at a time: a write during a sync asks for one more after it.
EM_JS(void, syncDocuments, (), {
    const storage = Module["tercoStorage"];
    if (storage && storage.persistent) storage.sync();
});

}  // namespace

BrowserStorage::BrowserStorage(std::string folder, Log& log) : FolderStorage(std::move(folder)) {
    if (!documentsArePersistent())
        log.line("storage: this browser keeps no IndexedDB here; settings last only until the page closes");
}

bool BrowserStorage::writeAtomic(const std::string& name, std::string_view data) {
    const bool written = FolderStorage::writeAtomic(name, data);
    // The result tells only that the folder took the file; syncDocuments returns nothing, so a
    // failed sync does not turn it false.
    if (written) syncDocuments();
    return written;
}

bool BrowserStorage::moveAside(const std::string& name, const std::string& suffix) {
    const bool moved = FolderStorage::moveAside(name, suffix);
    if (moved) syncDocuments();
    return moved;
}

Storage::MovedAside BrowserStorage::moveAsideKeeping(const std::string& name, const std::string& suffix,
                                                     int keepEarlier) {
    MovedAside moved = FolderStorage::moveAsideKeeping(name, suffix, keepEarlier);
    if (moved.ok) syncDocuments();
    return moved;
}

int BrowserStorage::removeLeftovers(const std::string& name) {
    const int removed = FolderStorage::removeLeftovers(name);
    // A sweep that removed nothing leaves the folder as it was, so no sync is needed.
    if (removed > 0) syncDocuments();
    return removed;
}

void BrowserStorage::changedOutside() { syncDocuments(); }

}  // namespace engine
