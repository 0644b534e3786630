/*
 * Moves numeric display properties, or a plain number through a setter, from start to end values
 * over time. The three starting methods build a record and add() files it under a new id; update()
 * then advances the clock, writes the interpolated values and drops finished records before
 * calling their completion. Every time here is measured against the last update's time, so a
 * transition started between two updates counts from the earlier one.
 */
#include "engine/motion/transitions.hpp"

#include <algorithm>
#include <limits>

namespace engine {

// Ids count up from 1 and are not reused, so 0 stays free for the empty id that a missing or
// removed target gets.
TransitionId Transitions::add(Running running) {
    const std::uint64_t id = nextId_++;
    running_.emplace(id, std::move(running));
    return TransitionId{id};
}

TransitionId Transitions::to(DisplayObject* target, TransitionSpec spec) {
    if (!target || target->isRemoved()) return {};
    Running r{target, {}, {}, {}, false, {}, std::move(spec), nowMs_};
    for (auto [property, value] : r.spec.to) {
        r.properties.push_back(property);
        r.end.push_back(value);
    }
    // Only gives start the right size; update() overwrites these values with the object's own once
    // the delay has passed.
    r.start = r.end;
    return add(std::move(r));
}

TransitionId Transitions::from(DisplayObject* target, TransitionSpec spec) {
    if (!target || target->isRemoved()) return {};
    Running r{target, {}, {}, {}, true, {}, std::move(spec), nowMs_};
    for (auto [property, value] : r.spec.to) {
        r.properties.push_back(property);
        r.start.push_back(value);
        r.end.push_back(target->get(property));
        // The starting value is set at once, even with a delay, so the object waits at it. The
        // current value must be read first, since it becomes the end.
        target->set(property, value);
    }
    return add(std::move(r));
}

TransitionId Transitions::value(double start, double end, std::function<void(double)> setter, TransitionSpec spec,
                                DisplayObject* target) {
    if (target && target->isRemoved()) return {};
    Running r{target, {}, {start}, {end}, true, std::move(setter), std::move(spec), nowMs_};
    return add(std::move(r));
}

double Transitions::nextChangeMs() const {
    double earliest = std::numeric_limits<double>::infinity();
    for (const auto& [id, r] : running_) {
        if (r.paused) continue;
        // With the clock at 1000, a start at 900 and a delay of 300 gives 1200; a start at 500 and
        // a delay of 100 gives 600, raised to 1000 because it is already moving.
        earliest = std::min(earliest, std::max(nowMs_, r.begin + r.spec.delay));
    }
    return earliest;
}

bool Transitions::cancel(TransitionId id) { return running_.erase(id.value) > 0; }

void Transitions::cancelTarget(const DisplayObject* target) {
    if (!target) return;
    std::erase_if(running_, [target](const auto& entry) { return entry.second.target == target; });
}

void Transitions::cancelOwnedBy(const void* owner) {
    if (!owner) return;
    std::erase_if(running_, [owner](const auto& entry) { return entry.second.spec.owner == owner; });
}

void Transitions::pauseTarget(const DisplayObject* target) {
    for (auto& [id, r] : running_)
        if (r.target == target && !r.paused) {
            r.paused = true;
            r.pausedAt = nowMs_;
        }
}

void Transitions::resumeTarget(const DisplayObject* target) {
    for (auto& [id, r] : running_)
        if (r.target == target && r.paused) {
            r.paused = false;
            // Shifts the start by the length of the pause, so progress goes on where it stopped:
            // begun at 100, paused at 300 and resumed at 800, it now begins at 600 and has again
            // run for 200.
            r.begin += nowMs_ - r.pausedAt;
        }
}

void Transitions::update(double nowMs) {
    nowMs_ = nowMs;
    // Completions may start or cancel transitions, so the loop walks a copy of the ids and looks
    // each one up again. Those started meanwhile wait for the next update.
    std::vector<std::uint64_t> ids;
    ids.reserve(running_.size());
    for (const auto& [id, r] : running_) ids.push_back(id);
    for (std::uint64_t id : ids) {
        auto found = running_.find(id);
        if (found == running_.end()) continue;  // cancelled by an earlier completion
        Running& r = found->second;
        if (r.paused) continue;
        const double elapsed = nowMs - r.begin - r.spec.delay;
        if (elapsed < 0) continue;
        if (!r.startCaptured) {
            for (std::size_t i = 0; i < r.properties.size(); ++i) r.start[i] = r.target->get(r.properties[i]);
            r.startCaptured = true;
        }
        // A time of zero or less finishes at once and avoids the division.
        const double p = r.spec.time <= 0 ? 1.0 : std::min(1.0, elapsed / r.spec.time);
        const double k = p >= 1 ? 1.0 : r.spec.easing(p);
        for (std::size_t i = 0; i < r.start.size(); ++i) {
            const double v = r.start[i] + (r.end[i] - r.start[i]) * k;
            if (r.setter)
                r.setter(v);
            else
                r.target->set(r.properties[i], v);
        }
        if (p < 1) continue;
        // The callback is moved out and the record erased first, so the callback already sees this
        // transition as not running.
        auto onComplete = std::move(r.spec.onComplete);
        running_.erase(found);
        if (onComplete) onComplete();
    }
}

}  // namespace engine
