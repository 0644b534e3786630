/*
 * Implements a handle that finds its body again on each use. Getters and setters first resolve the
 * weak world pointer and the slot id to a live b2Body, and fall back to a neutral value or to
 * doing nothing when either is gone. Lengths and angles are converted here between the app's units
 * and degrees and Box2D's metres and radians. Type, position and rotation changes pass through the
 * core's runOrDefer; velocities, impulses and forces go directly to Box2D.
 */
#include "engine/physics/body.hpp"

#include <cmath>

#include "engine/physics/bodyType.hpp"
#include "engine/physics/physicsCore.hpp"

namespace engine {
namespace {

// Setters ignore a call with NaN or infinity, because one such value would spread through the
// solver to other bodies.
bool finite(double a, double b) { return std::isfinite(a) && std::isfinite(b); }

// The body and its world for one call, or nothing when either is gone.
struct Live {
    // Held for the whole call so that the world cannot be destroyed while body points into it.
    std::shared_ptr<PhysicsCore> core;
    b2Body* body = nullptr;
    explicit operator bool() const { return body != nullptr; }
    // Uses core unchecked, so call it only on a Live that tests true. It serves velocities too,
    // since units per second scale like units.
    b2Vec2 metres(double x, double y) const {
        return {static_cast<float>(core->units().toMetres(x)), static_cast<float>(core->units().toMetres(y))};
    }
};

Live resolve(const std::weak_ptr<PhysicsCore>& weak, SlotId id) {
    Live live{weak.lock(), nullptr};
    if (live.core) live.body = live.core->liveBody(id);
    return live;
}

// Box2D leaves a sleeping body asleep where it is put, and its joints and
// contacts unsolved with it; a body moved by hand wakes, and its island with it.
void moveTo(b2Body& body, b2Vec2 position, float angle) {
    body.SetTransform(position, angle);
    body.SetAwake(true);
}

}  // namespace

bool Body::isValid() const { return static_cast<bool>(resolve(core_, id_)); }

bool Body::operator==(const Body& other) const {
    // Weak pointers have no equality; two of them share a world when neither orders before the
    // other. This still works after the world is gone.
    return id_ == other.id_ && !core_.owner_before(other.core_) && !other.core_.owner_before(core_);
}

void Body::remove() {
    if (auto core = core_.lock()) core->requestBodyRemoval(id_);
}

void Body::bind(Ref<DisplayObject> object) {
    auto live = resolve(core_, id_);
    if (!live) return;
    live.core->bind(id_, object);
    // Places the object at once, so that it does not show its old position until the next step.
    if (DisplayObject* shown = object.get()) {
        const Point p = position();
        shown->x = p.x;
        shown->y = p.y;
        shown->rotation = rotation();
    }
}

BodyType Body::type() const {
    auto live = resolve(core_, id_);
    // A dead handle answers like a real static body; isValid tells them apart.
    return live ? fromBox2d(live.body->GetType()) : BodyType::staticBody;
}

void Body::setType(BodyType type) {
    auto live = resolve(core_, id_);
    if (!live) return;
    // A deferred change runs after the step, when the body may be gone, so the lambda captures the
    // id and looks the body up again.
    live.core->runOrDefer([core = live.core.get(), id = id_, type] {
        if (b2Body* body = core->liveBody(id)) body->SetType(toBox2d(type));
    });
}

// A setPosition that is still queued does not show here yet.
Point Body::position() const {
    auto live = resolve(core_, id_);
    if (!live) return {};
    const b2Vec2 p = live.body->GetPosition();
    return {live.core->units().toUnits(p.x), live.core->units().toUnits(p.y)};
}

double Body::rotation() const {
    auto live = resolve(core_, id_);
    return live ? radiansToDegrees(live.body->GetAngle()) : 0;
}

void Body::setPosition(double x, double y) {
    auto live = resolve(core_, id_);
    if (!live || !finite(x, y)) return;
    const b2Vec2 target = live.metres(x, y);
    live.core->runOrDefer([core = live.core.get(), id = id_, target] {
        // The angle is read when the move is applied, so a position and a rotation queued in one
        // callback do not undo each other.
        if (b2Body* body = core->liveBody(id)) moveTo(*body, target, body->GetAngle());
    });
}

void Body::setRotation(double degrees) {
    auto live = resolve(core_, id_);
    if (!live || !std::isfinite(degrees)) return;
    const auto angle = static_cast<float>(degreesToRadians(degrees));
    live.core->runOrDefer([core = live.core.get(), id = id_, angle] {
        if (b2Body* body = core->liveBody(id)) moveTo(*body, body->GetPosition(), angle);
    });
}

Point Body::linearVelocity() const {
    auto live = resolve(core_, id_);
    if (!live) return {};
    const b2Vec2 v = live.body->GetLinearVelocity();
    return {live.core->units().toUnits(v.x), live.core->units().toUnits(v.y)};
}

void Body::setLinearVelocity(double vx, double vy) {
    auto live = resolve(core_, id_);
    // Box2D ignores this for a static body, and a velocity other than zero wakes a sleeping one.
    if (live && finite(vx, vy)) live.body->SetLinearVelocity(live.metres(vx, vy));
}

double Body::angularVelocity() const {
    auto live = resolve(core_, id_);
    return live ? radiansToDegrees(live.body->GetAngularVelocity()) : 0;
}

void Body::setAngularVelocity(double degreesPerSecond) {
    auto live = resolve(core_, id_);
    if (live && std::isfinite(degreesPerSecond))
        live.body->SetAngularVelocity(static_cast<float>(degreesToRadians(degreesPerSecond)));
}

void Body::applyLinearImpulse(double ix, double iy, double px, double py) {
    auto live = resolve(core_, id_);
    if (!live || !finite(ix, iy) || !finite(px, py)) return;
    const PhysicsUnits& units = live.core->units();
    const b2Vec2 impulse(static_cast<float>(units.impulseToBox2d(ix)), static_cast<float>(units.impulseToBox2d(iy)));
    // An impulse off the centre of mass also turns the body. Only dynamic bodies respond.
    live.body->ApplyLinearImpulse(impulse, live.metres(px, py), true);
}

void Body::applyForce(double fx, double fy, double px, double py) {
    auto live = resolve(core_, id_);
    if (!live || !finite(fx, fy) || !finite(px, py)) return;
    const PhysicsUnits& units = live.core->units();
    const b2Vec2 force(static_cast<float>(units.forceToBox2d(fx)), static_cast<float>(units.forceToBox2d(fy)));
    // Adds to the force Box2D applies over the duration of a step, whereas an impulse changes the
    // velocity at once.
    live.body->ApplyForce(force, live.metres(px, py), true);
}

double Body::mass() const {
    auto live = resolve(core_, id_);
    // Static and kinematic bodies also have mass 0 in Box2D.
    return live ? live.body->GetMass() : 0;
}

bool Body::isAwake() const {
    auto live = resolve(core_, id_);
    return live && live.body->IsAwake();
}

void Body::setAwake(bool awake) {
    auto live = resolve(core_, id_);
    // Putting a body to sleep also clears its velocities and pending forces.
    if (live) live.body->SetAwake(awake);
}

}  // namespace engine
