#pragma once
// Dragging a body by touch: a touch joint pulls the point that was touched
// towards the finger. One dragBody holds the drag state of one body (its
// joint, whether it holds the touch, the timers of its release).
#include <optional>

#include "engine/physics/physicsWorld.hpp"
#include "engine/runtime/runtime.hpp"

namespace terco {

struct DragOptions {
    double maxForce = 80000;    // app force units (see engine/physics/physicsUnits.hpp)
    double frequency = 30;      // hertz
    double dampingRatio = 0.5;
    bool center = false;        // accepted for the callers' sake; has no effect
    bool stop = false;          // freeze the body 150 ms after it is let go
    std::optional<double> limiteTop;  // the finger is followed no higher than this y
};

class dragBody {
public:
    static constexpr double stopAfterMs = 150;
    static constexpr int slowDownSteps = 10;
    static constexpr double slowDownEveryMs = 10;

    // `view` is the body's display object; the release timers belong to it,
    // so they die with it.
    dragBody(engine::Runtime& runtime, engine::PhysicsWorld& world, engine::Body body, engine::DisplayObject& view);
    ~dragBody();
    dragBody(const dragBody&) = delete;
    dragBody& operator=(const dragBody&) = delete;

    // Handles one phase of a touch; always reports it handled.
    bool operator()(const engine::TouchEvent& event, const DragOptions& options = {});

    bool isHeld() const { return held_; }
    const engine::Joint& joint() const { return joint_; }
    engine::Body body() const { return body_; }

private:
    void begin(const engine::TouchEvent& event, const DragOptions& options);
    void follow(const engine::TouchEvent& event, const DragOptions& options);
    void release(const engine::TouchEvent& event, const DragOptions& options);
    void cancelReleaseTimers();
    const void* timerOwner() const { return view_.get(); }

    engine::Runtime& runtime_;
    engine::PhysicsWorld& world_;
    engine::Body body_;
    engine::Ref<engine::DisplayObject> view_;
    engine::Joint joint_;
    bool held_ = false;
    std::vector<engine::TimerId> releaseTimers_;
};

}  // namespace terco
