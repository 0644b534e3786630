#pragma once
// The violin angel of the home screen: the figure floats up and down while
// its bowing arm turns to and fro, one step per frame while it is moving.
#include <memory>

#include "engine/runtime/runtime.hpp"
#include "home/frameSubscription.hpp"

namespace terco {

class anjoViolino {
public:
    explicit anjoViolino(engine::Runtime& runtime) : runtime_(runtime), motion_(runtime.frames()) {}

    // Resets the motion (phase and arm at 0) and returns a new figure for the
    // caller to place and insert.
    std::unique_ptr<engine::Group> show();
    // Starts moving from wherever the figure stands; nothing when moving.
    void add();
    // Stops moving; the figure stays where it is.
    void remove();
    bool isMoving() const { return motion_.isRunning(); }

    // One frame of motion at app time `timeMs`. The figure moves by at most
    // 2 units per frame however late the frame is: only the phase follows
    // the elapsed time.
    void advance(double timeMs);

    double phase() const { return phase_; }
    double armAngle() const { return armAngle_; }

private:
    engine::Runtime& runtime_;
    frameSubscription motion_;
    engine::Ref<engine::Group> figure_;
    engine::Ref<engine::ImageObject> arm_;
    double phase_ = 0;     // radians
    double armAngle_ = 0;  // degrees
    double lastFrameMs_ = 0;
};

}  // namespace terco
