#pragma once
// A handle to a joint in a PhysicsWorld; like Body, it reports !isValid()
// once the joint or either of its bodies is gone, and then does nothing.
#include <memory>

#include "engine/physics/slotId.hpp"

namespace engine {

class PhysicsCore;

enum class JointKind { weld, pivot, touch, distance };

// frequency 0 makes the weld rigid; above 0 it bends like an angular spring.
struct WeldOptions {
    double frequency = 0;     // hertz
    double dampingRatio = 0;
};

// Angles are the turn of the second body relative to the first since the
// joint was made, degrees clockwise. A limit of lower > upper is read as
// upper..lower.
struct PivotOptions {
    bool isLimitEnabled = false;
    double lowerAngle = 0, upperAngle = 0;
    bool isMotorEnabled = false;
    double motorSpeed = 0;      // degrees per second
    double maxMotorTorque = 0;  // newton-metres, times the force scale
};

// Pulls a point of the body (where the touch took it) towards a target.
struct TouchOptions {
    double maxForce = 1000;  // app force units
    double frequency = 5;    // hertz
    double dampingRatio = 0.7;
};

// Holds two anchor points at their distance when made; as a rope they may
// come closer but not move further apart.
struct DistanceOptions {
    double frequency = 0;  // 0: rigid
    double dampingRatio = 0;
    bool isRope = false;
};

class Joint {
public:
    Joint() = default;

    bool isValid() const;
    JointKind kind() const { return kind_; }
    void remove();
    // Touch joints only: where the body is pulled to, content units.
    void setTarget(double x, double y);

    SlotId id() const { return id_; }

private:
    friend class PhysicsCore;
    Joint(std::weak_ptr<PhysicsCore> core, SlotId id, JointKind kind)
        : core_(std::move(core)), id_(id), kind_(kind) {}

    std::weak_ptr<PhysicsCore> core_;
    SlotId id_;
    JointKind kind_ = JointKind::weld;
};

}  // namespace engine
