#pragma once
// The harp angel of the home screen: the figure floats up and down while its
// two hands turn to and fro over the strings, one step per frame while it is
// moving.
#include <memory>

#include "engine/runtime/runtime.hpp"
#include "home/frameSubscription.hpp"

namespace terco {

class anjoHarpa {
public:
    explicit anjoHarpa(engine::Runtime& runtime) : runtime_(runtime), motion_(runtime.frames()) {}

    // Resets the motion (phase and hands at 0) and returns a new figure for
    // the caller to place and insert.
    std::unique_ptr<engine::Group> show();
    // Starts moving from wherever the figure stands; nothing when moving.
    void add();
    // Stops moving; the figure stays where it is.
    void remove();
    bool isMoving() const { return motion_.isRunning(); }

    // One frame of motion at app time `timeMs`; as for the violin angel the
    // displacement per frame is fixed and only the phase follows the time.
    void advance(double timeMs);

    double phase() const { return phase_; }
    double frontHandAngle() const { return frontAngle_; }
    double backHandAngle() const { return backAngle_; }

private:
    engine::Runtime& runtime_;
    frameSubscription motion_;
    engine::Ref<engine::Group> figure_;
    engine::Ref<engine::ImageObject> frontHand_, backHand_;
    double phase_ = 0;  // radians
    double frontAngle_ = 0, backAngle_ = 0;  // degrees
    double lastFrameMs_ = 0;
};

}  // namespace terco
