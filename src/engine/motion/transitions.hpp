#pragma once
// Transitions of numeric display properties over app time. A transition
// targets one object; removing the object cancels it (the stage's removal
// hook calls cancelTarget). A transition may also belong to an owner (a
// scene or module) so that everything it started can be cancelled at once.
#include <cstdint>
#include <functional>
#include <map>
#include <utility>
#include <vector>

#include "engine/display/displayObject.hpp"
#include "engine/motion/easing.hpp"

namespace engine {

struct TransitionId {
    std::uint64_t value = 0;
    explicit operator bool() const { return value != 0; }
    bool operator==(const TransitionId&) const = default;
};

struct TransitionSpec {
    std::vector<std::pair<Property, double>> to;  // end values
    double time = 500;                            // ms
    double delay = 0;                             // ms
    Easing easing = easing::linear;
    std::function<void()> onComplete;  // not called when cancelled
    const void* owner = nullptr;
};

// The usual spec in one call: move to `to` over `time` ms, after `delay` ms.
inline TransitionSpec motion(std::vector<std::pair<Property, double>> to, double time, double delay = 0,
                             Easing easing = easing::linear) {
    TransitionSpec spec;
    spec.to = std::move(to);
    spec.time = time;
    spec.delay = delay;
    spec.easing = easing;
    return spec;
}

class Transitions {
public:
    TransitionId to(DisplayObject* target, TransitionSpec spec);
    // Starts from the given values and moves to the object's current ones.
    TransitionId from(DisplayObject* target, TransitionSpec spec);
    // A transition of a plain value through a setter (scroll offsets and the
    // like). `target` ties its lifetime to an object when given.
    TransitionId value(double start, double end, std::function<void(double)> setter, TransitionSpec spec,
                       DisplayObject* target = nullptr);

    bool cancel(TransitionId id);
    void cancelTarget(const DisplayObject* target);
    void cancelOwnedBy(const void* owner);
    void pauseTarget(const DisplayObject* target);
    void resumeTarget(const DisplayObject* target);
    bool isRunning(TransitionId id) const { return running_.count(id.value) > 0; }
    std::size_t runningCount() const { return running_.size(); }
    // When a transition next changes a value: now (the last update's time)
    // while one is under way, the end of the earliest delay while all wait,
    // infinity when none runs (paused ones wait for their resume).
    double nextChangeMs() const;

    void update(double nowMs);

private:
    struct Running {
        DisplayObject* target;
        std::vector<Property> properties;
        std::vector<double> start, end;
        bool startCaptured;  // `to` captures start values when the delay ends
        std::function<void(double)> setter;
        TransitionSpec spec;
        double begin;  // app ms when the delay started
        bool paused = false;
        double pausedAt = 0;
    };
    TransitionId add(Running running);

    std::map<std::uint64_t, Running> running_;
    std::uint64_t nextId_ = 1;
    double nowMs_ = 0;
};

}  // namespace engine
