/*
 * Turns requests in content units and degrees into Box2D definitions, and passes each body or
 * joint Box2D creates to a shared core, which returns the handle. The calls that take handles
 * resolve them to Box2D bodies first. Creation is refused with an empty handle while the core is
 * locked, when a body does not resolve, or when a coordinate is not finite. Unusable options do
 * not refuse the call: they are dropped or replaced by a neutral value.
 */
#include "engine/physics/physicsWorld.hpp"

#include <algorithm>
#include <cmath>

#include "engine/physics/bodyType.hpp"
#include "engine/physics/fixtureBuilder.hpp"
#include "engine/physics/physicsCore.hpp"

namespace engine {
namespace {

bool finite(double a, double b, double c = 0) { return std::isfinite(a) && std::isfinite(b) && std::isfinite(c); }
// Infinity becomes 0 like NaN and negatives do, so an infinite maxForce pulls with no force at all
// rather than without limit.
double nonNegative(double value) { return std::isfinite(value) && value > 0 ? value : 0; }

// Divides in double and narrows to Box2D's float last. At 60 units per metre, (540, 960) becomes
// (9, 16).
b2Vec2 metres(const PhysicsUnits& units, double x, double y) {
    return {static_cast<float>(units.toMetres(x)), static_cast<float>(units.toMetres(y))};
}

b2BodyDef box2dDef(const BodyDef& def, const PhysicsUnits& units) {
    b2BodyDef body;
    body.type = toBox2d(def.type);
    body.position = metres(units, def.x, def.y);
    body.angle = static_cast<float>(degreesToRadians(def.rotation));
    // A negative scale is kept and makes the body fall upwards; only NaN or infinity falls back to
    // 1.
    body.gravityScale = std::isfinite(def.gravityScale) ? static_cast<float>(def.gravityScale) : 1.0f;
    body.linearDamping = static_cast<float>(nonNegative(def.linearDamping));
    body.angularDamping = static_cast<float>(nonNegative(def.angularDamping));
    body.fixedRotation = def.isFixedRotation;
    body.bullet = def.isBullet;
    body.allowSleep = def.isSleepingAllowed;
    body.awake = def.awake;
    return body;
}

}  // namespace

PhysicsWorld::PhysicsWorld(const PhysicsSettings& settings)
    : core_(std::make_shared<PhysicsCore>(settings)) {}

PhysicsWorld::~PhysicsWorld() = default;

const PhysicsSettings& PhysicsWorld::settings() const { return core_->settings(); }

Body PhysicsWorld::createBody(const BodyDef& def) {
    if (core_->isLocked() || !finite(def.x, def.y, def.rotation)) return {};
    const b2BodyDef box2d = box2dDef(def, units());
    b2Body* body = core_->world().CreateBody(&box2d);
    // The fixtures go on before the core makes the handle, so no caller holds a body that is still
    // without its shapes.
    addFixtures(*body, def.fixtures, units());
    return core_->addBody(body);
}

// The definition is a copy, so taking over the object's pose leaves the caller's own untouched.
Body PhysicsWorld::attach(DisplayObject& object, BodyDef def) {
    def.x = object.x;
    def.y = object.y;
    def.rotation = object.rotation;
    Body body = createBody(def);
    body.bind(Ref<DisplayObject>(&object));
    return body;
}

Joint PhysicsWorld::weld(Body a, Body b, double anchorX, double anchorY, const WeldOptions& options) {
    b2Body* bodyA = core_->resolve(a);
    b2Body* bodyB = core_->resolve(b);
    if (core_->isLocked() || !bodyA || !bodyB || bodyA == bodyB || !finite(anchorX, anchorY)) return {};
    b2WeldJointDef def;
    def.Initialize(bodyA, bodyB, metres(units(), anchorX, anchorY));
    // With stiffness left at 0 Box2D keeps the weld's angle rigid. A frequency makes it a spring,
    // whose stiffness is worked out from the bodies' rotational inertia at this moment, so they
    // need their fixtures first.
    if (nonNegative(options.frequency) > 0)
        b2AngularStiffness(def.stiffness, def.damping, static_cast<float>(options.frequency),
                           static_cast<float>(nonNegative(options.dampingRatio)), bodyA, bodyB);
    return core_->addJoint(core_->world().CreateJoint(&def), JointKind::weld);
}

Joint PhysicsWorld::pivot(Body a, Body b, double anchorX, double anchorY, const PivotOptions& options) {
    b2Body* bodyA = core_->resolve(a);
    b2Body* bodyB = core_->resolve(b);
    if (core_->isLocked() || !bodyA || !bodyB || bodyA == bodyB || !finite(anchorX, anchorY)) return {};
    b2RevoluteJointDef def;
    def.Initialize(bodyA, bodyB, metres(units(), anchorX, anchorY));
    // Angles are measured from the bodies' relative pose at joining, which counts as 0. Limits
    // given in reverse are sorted, since Box2D needs lower <= upper: 30 and -30 become about -0.52
    // and 0.52 radians.
    if (options.isLimitEnabled && finite(options.lowerAngle, options.upperAngle)) {
        def.enableLimit = true;
        def.lowerAngle = static_cast<float>(degreesToRadians(std::min(options.lowerAngle, options.upperAngle)));
        def.upperAngle = static_cast<float>(degreesToRadians(std::max(options.lowerAngle, options.upperAngle)));
    }
    // The speed keeps its sign, which chooses the direction of the turn; only the torque is held
    // at 0 or above.
    if (options.isMotorEnabled && std::isfinite(options.motorSpeed)) {
        def.enableMotor = true;
        def.motorSpeed = static_cast<float>(degreesToRadians(options.motorSpeed));
        def.maxMotorTorque = static_cast<float>(units().forceToBox2d(nonNegative(options.maxMotorTorque)));
    }
    return core_->addJoint(core_->world().CreateJoint(&def), JointKind::pivot);
}

Joint PhysicsWorld::distance(Body a, Body b, Point anchorA, Point anchorB, const DistanceOptions& options) {
    b2Body* bodyA = core_->resolve(a);
    b2Body* bodyB = core_->resolve(b);
    if (core_->isLocked() || !bodyA || !bodyB || bodyA == bodyB) return {};
    if (!finite(anchorA.x, anchorA.y) || !finite(anchorB.x, anchorB.y)) return {};
    b2DistanceJointDef def;
    def.Initialize(bodyA, bodyB, metres(units(), anchorA.x, anchorA.y), metres(units(), anchorB.x, anchorB.y));
    // The length is the gap between the anchors now: 120 units at 60 per metre is 2 m. A rope may
    // go slack below that, while otherwise equal bounds hold the gap fixed.
    def.minLength = options.isRope ? 0.0f : def.length;
    def.maxLength = def.length;
    if (nonNegative(options.frequency) > 0)
        b2LinearStiffness(def.stiffness, def.damping, static_cast<float>(options.frequency),
                          static_cast<float>(nonNegative(options.dampingRatio)), bodyA, bodyB);
    return core_->addJoint(core_->world().CreateJoint(&def), JointKind::distance);
}

Joint PhysicsWorld::touch(Body body, double x, double y, const TouchOptions& options) {
    b2Body* pulled = core_->resolve(body);
    if (core_->isLocked() || !pulled || !finite(x, y)) return {};
    b2MouseJointDef def;
    // A joint needs two bodies, but Box2D's mouse joint pulls only bodyB; the ground just fills
    // the other end.
    def.bodyA = &core_->ground();
    def.bodyB = pulled;
    def.target = metres(units(), x, y);
    def.maxForce = static_cast<float>(units().forceToBox2d(nonNegative(options.maxForce)));
    b2LinearStiffness(def.stiffness, def.damping, static_cast<float>(nonNegative(options.frequency)),
                      static_cast<float>(nonNegative(options.dampingRatio)), def.bodyA, pulled);
    // CreateJoint itself wakes nothing, and a sleeping body would not follow the pull.
    pulled->SetAwake(true);
    return core_->addJoint(core_->world().CreateJoint(&def), JointKind::touch);
}

void PhysicsWorld::step() { core_->step(); }

int PhysicsWorld::stepEveryFrame(FrameListeners& frames, const void* owner) {
    // The callback holds a bare this, so it must be removed before the world is destroyed. It
    // ignores the frame event: each call is one fixed step, however long the frame took.
    return frames.add([this](const FrameEvent&) { step(); }, owner, [this] { return isResting(); });
}

void PhysicsWorld::setContactListener(std::function<void(Body, Body)> listener) {
    core_->setContactListener(std::move(listener));
}

std::size_t PhysicsWorld::bodyCount() const { return core_->bodyCount(); }
std::size_t PhysicsWorld::awakeBodyCount() const { return core_->awakeBodyCount(); }
std::size_t PhysicsWorld::jointCount() const { return core_->jointCount(); }

}  // namespace engine
