#pragma once
// A handle to a body in a PhysicsWorld. Copies name the same body. Once the
// body is removed (by remove(), by its bound display object going away, or
// with the world) every handle to it reports !isValid(); its getters then
// return zeros and its setters do nothing. All values are content units,
// degrees (clockwise) and seconds; impulses and forces keep the app's numbers
// (see physicsUnits.hpp).
//
// Changes Box2D forbids while the world is stepping (type, position,
// rotation, removal) are queued when asked for from a contact callback and
// applied right after the step; reading, velocities, impulses and forces act
// at once.
#include <memory>

#include "engine/display/displayObject.hpp"
#include "engine/display/transform.hpp"
#include "engine/physics/bodyDef.hpp"
#include "engine/physics/slotId.hpp"

namespace engine {

class PhysicsCore;

class Body {
public:
    Body() = default;

    bool isValid() const;
    void remove();
    // Once bound, the object's x, y and rotation follow the body after every
    // step, and the body (with its joints) goes when the object is removed.
    // The object must sit in a group whose transform is the identity, so that
    // its parent's space is content space.
    void bind(Ref<DisplayObject> object);

    BodyType type() const;
    void setType(BodyType type);

    Point position() const;
    double rotation() const;
    // Both wake the body (a static one has nothing to wake).
    void setPosition(double x, double y);
    void setRotation(double degrees);

    Point linearVelocity() const;                 // units per second
    void setLinearVelocity(double vx, double vy);
    double angularVelocity() const;               // degrees per second, clockwise
    void setAngularVelocity(double degreesPerSecond);

    // At the point (px, py) in content units; both wake the body.
    void applyLinearImpulse(double ix, double iy, double px, double py);
    void applyForce(double fx, double fy, double px, double py);

    double mass() const;  // Box2D kilograms: density times area in square metres
    bool isAwake() const;
    void setAwake(bool awake);

    SlotId id() const { return id_; }
    // Same body of the same world.
    bool operator==(const Body& other) const;

private:
    friend class PhysicsCore;
    Body(std::weak_ptr<PhysicsCore> core, SlotId id) : core_(std::move(core)), id_(id) {}

    std::weak_ptr<PhysicsCore> core_;
    SlotId id_;
};

}  // namespace engine
