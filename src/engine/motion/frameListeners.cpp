/*
 * Keeps per-frame callbacks under growing ids, calls them in order of registration, and tells
 * whether any of them needs another frame.
 */
#include "engine/motion/frameListeners.hpp"

#include <vector>

namespace engine {

int FrameListeners::add(Listener listener, const void* owner, IdleTest isIdle) {
    listeners_.emplace(nextId_, Entry{owner, std::move(listener), std::move(isIdle)});
    return nextId_++;
}

bool FrameListeners::remove(int id) { return listeners_.erase(id) > 0; }

void FrameListeners::cancelOwnedBy(const void* owner) {
    // Listeners added without an owner hold null and must not be removed together.
    if (!owner) return;
    std::erase_if(listeners_, [owner](const auto& entry) { return entry.second.owner == owner; });
}

bool FrameListeners::wantFrames() const {
    for (const auto& [id, entry] : listeners_)
        if (!entry.isIdle || !entry.isIdle()) return true;
    return false;
}

void FrameListeners::run(const FrameEvent& event) {
    // Ids are collected first because callbacks may change the map; each is looked up again, so a
    // removed listener is skipped and a new one waits.
    std::vector<int> ids;
    ids.reserve(listeners_.size());
    for (const auto& [id, entry] : listeners_) ids.push_back(id);
    for (int id : ids) {
        auto found = listeners_.find(id);
        if (found == listeners_.end()) continue;
        Listener listener = found->second.listener;  // a copy survives self-removal
        listener(event);
    }
}

}  // namespace engine
