#pragma once
// A per-frame callback that can be started and stopped any number of times
// and never outlives its holder: its listener belongs to the subscription,
// whose scope removes it.
#include <functional>

#include "engine/core/ownerScope.hpp"
#include "engine/motion/frameListeners.hpp"

namespace terco {

class frameSubscription {
public:
    explicit frameSubscription(engine::FrameListeners& frames) : scope_(this, frames), frames_(frames) {}
    frameSubscription(const frameSubscription&) = delete;
    frameSubscription& operator=(const frameSubscription&) = delete;

    // Does nothing when already running.
    void start(std::function<void(const engine::FrameEvent&)> onFrame) {
        if (id_ == 0) id_ = frames_.add(std::move(onFrame), this);
    }
    void stop() {
        if (id_ != 0) frames_.remove(id_);
        id_ = 0;
    }
    bool isRunning() const { return id_ != 0; }

private:
    engine::OwnerScope scope_;
    engine::FrameListeners& frames_;
    int id_ = 0;
};

}  // namespace terco
