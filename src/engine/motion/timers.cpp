/*
 * Holds one-shot timers keyed by growing ids and fires the due ones when update() moves the clock
 * forward.
 */
#include "engine/motion/timers.hpp"

#include <algorithm>
#include <limits>
#include <vector>

namespace engine {

TimerId Timers::after(double delayMs, Callback callback, const void* owner) {
    const std::uint64_t id = nextId_++;
    // Due times count from the last update; a negative delay is treated as 0.
    timers_.emplace(id, Timer{nowMs_ + std::max(0.0, delayMs), id, owner, std::move(callback)});
    return TimerId{id};
}

bool Timers::cancel(TimerId id) { return timers_.erase(id.value) > 0; }

void Timers::cancelOwnedBy(const void* owner) {
    if (!owner) return;
    std::erase_if(timers_, [owner](const auto& entry) { return entry.second.owner == owner; });
}

bool Timers::isPending(TimerId id) const { return timers_.count(id.value) > 0; }

double Timers::nextDueMs() const {
    double earliest = std::numeric_limits<double>::infinity();
    for (const auto& [id, timer] : timers_) earliest = std::min(earliest, timer.dueMs);
    return earliest;
}

void Timers::update(double nowMs) {
    nowMs_ = nowMs;
    // Pairs sort by due time, then id, so timers due together fire in creation order. Timers added
    // by callbacks are not in this list.
    std::vector<std::pair<double, std::uint64_t>> due;
    for (const auto& [id, timer] : timers_)
        if (timer.dueMs <= nowMs) due.emplace_back(timer.dueMs, id);
    std::sort(due.begin(), due.end());
    for (const auto& [dueMs, id] : due) {
        auto found = timers_.find(id);
        if (found == timers_.end()) continue;  // cancelled by an earlier callback
        // Moved out and erased before the call, so the callback sees its own timer as no longer
        // pending.
        Callback callback = std::move(found->second.callback);
        timers_.erase(found);
        if (callback) callback();
    }
}

}  // namespace engine
