/*
 * Owns the Box2D world and maps handles to its bodies and joints through slot tables. A handle
 * holds a slot index and a generation; freeing a slot raises its generation, which makes old
 * handles fail the lookup. Removal first marks the slot, so handles stop working at once, and
 * destroys the Box2D object now or, if the world is locked, after the step. step() ties it
 * together: it clears bodies whose display object is gone, steps, applies held-back changes and
 * then moves the pictures.
 */
#include "engine/physics/physicsCore.hpp"

#include <cmath>
#include <numbers>

#include "engine/physics/bodyReach.hpp"

namespace engine {
namespace {

// Box2D user data holds slot index + 1; 0 marks the ground body.
std::uintptr_t tagOf(std::uint32_t index) { return static_cast<std::uintptr_t>(index) + 1; }

b2Vec2 gravityOf(const PhysicsSettings& settings) {
    // A NaN or infinite gravity falls back to 9.8; positive y points down, as in content space.
    const double g = std::isfinite(settings.gravity) ? settings.gravity : 9.8;
    return {0.0f, static_cast<float>(g)};
}

// Reuses the most recently freed slot before growing the table. A reused slot keeps its raised
// generation, so callers must reset the other fields but not that one.
template <class Slot>
std::uint32_t takeSlot(std::vector<Slot>& slots, std::vector<std::uint32_t>& freeSlots) {
    if (!freeSlots.empty()) {
        const std::uint32_t index = freeSlots.back();
        freeSlots.pop_back();
        return index;
    }
    slots.emplace_back();
    return static_cast<std::uint32_t>(slots.size() - 1);
}

}  // namespace

PhysicsCore::PhysicsCore(const PhysicsSettings& settings)
    : settings_(settings), world_(gravityOf(settings)), restRule_(settings) {
    world_.SetAllowSleeping(settings.isSleepingAllowed);
    world_.SetContactListener(this);
    b2BodyDef groundDef;
    groundDef.type = b2_staticBody;
    ground_ = world_.CreateBody(&groundDef);
}

PhysicsCore::~PhysicsCore() { world_.SetContactListener(nullptr); }

Body PhysicsCore::addBody(b2Body* body) {
    const std::uint32_t index = takeSlot(bodies_, freeBodies_);
    BodySlot& slot = bodies_[index];
    slot.body = body;
    slot.isRemoving = false;
    slot.isBound = false;
    slot.display.reset();
    // The cached reach belongs to the slot's previous body; -1 has it measured again.
    slot.reach = -1;
    body->GetUserData().pointer = tagOf(index);
    // The index may have served an earlier body, whose rest state must not pass to this one.
    restRule_.forget(index);
    // The core must be owned by a shared_ptr; otherwise weak_from_this() is empty and the handle
    // never resolves.
    return Body(weak_from_this(), {index, slot.generation});
}

Joint PhysicsCore::addJoint(b2Joint* joint, JointKind kind) {
    const std::uint32_t index = takeSlot(joints_, freeJoints_);
    JointSlot& slot = joints_[index];
    slot.joint = joint;
    slot.isRemoving = false;
    joint->GetUserData().pointer = tagOf(index);
    return Joint(weak_from_this(), {index, slot.generation}, kind);
}

// After slot 3 is freed, its generation goes from 1 to 2, so an old handle {3, 1} gets null even
// if a new body sits there. Bodies marked for removal are still returned, because destroyBody()
// has to find them.
b2Body* PhysicsCore::existingBody(SlotId id) const {
    if (id.index >= bodies_.size()) return nullptr;
    const BodySlot& slot = bodies_[id.index];
    return slot.generation == id.generation ? slot.body : nullptr;
}

b2Joint* PhysicsCore::existingJoint(SlotId id) const {
    if (id.index >= joints_.size()) return nullptr;
    const JointSlot& slot = joints_[id.index];
    return slot.generation == id.generation ? slot.joint : nullptr;
}

b2Body* PhysicsCore::liveBody(SlotId id) const {
    b2Body* body = existingBody(id);
    return body && !bodies_[id.index].isRemoving ? body : nullptr;
}

b2Joint* PhysicsCore::liveJoint(SlotId id) const {
    b2Joint* joint = existingJoint(id);
    return joint && !joints_[id.index].isRemoving ? joint : nullptr;
}

b2Body* PhysicsCore::resolve(const Body& handle) const {
    const auto owner = handle.core_.lock();
    // Indices and generations repeat between worlds, so the owner is compared before the id is
    // looked up. An empty handle locks to null and fails here too.
    return owner.get() == this ? liveBody(handle.id_) : nullptr;
}

Body PhysicsCore::bodyOf(b2Body* body) {
    const std::uintptr_t tag = body ? body->GetUserData().pointer : 0;
    // The ground body has tag 0 and gives an empty handle.
    if (tag == 0 || tag > bodies_.size()) return {};
    const auto index = static_cast<std::uint32_t>(tag - 1);
    return Body(weak_from_this(), {index, bodies_[index].generation});
}

void PhysicsCore::bind(SlotId id, Ref<DisplayObject> object) {
    if (!liveBody(id)) return;
    BodySlot& slot = bodies_[id.index];
    slot.display = object;
    slot.isBound = true;
}

// Box2D will destroy these joints with the body, so their handles must stop working as soon as the
// body's do, even if the destruction waits.
void PhysicsCore::markJointsRemoving(b2Body* body) {
    for (b2JointEdge* edge = body->GetJointList(); edge; edge = edge->next) {
        const std::uintptr_t tag = edge->joint->GetUserData().pointer;
        if (tag != 0) joints_[tag - 1].isRemoving = true;
    }
}

void PhysicsCore::requestBodyRemoval(SlotId id) {
    b2Body* body = liveBody(id);
    if (!body) return;
    // Marked before the change is queued, so a second request during the same step stops at
    // liveBody().
    bodies_[id.index].isRemoving = true;
    markJointsRemoving(body);
    // Captures the id, not the pointer: the deferred call looks the body up again and does nothing
    // if it has gone meanwhile.
    runOrDefer([this, id] { destroyBody(id); });
}

void PhysicsCore::requestJointRemoval(SlotId id) {
    if (!liveJoint(id)) return;
    joints_[id.index].isRemoving = true;
    // If a body's removal takes this joint first, the slot's generation has moved on and
    // destroyJoint() finds nothing to destroy twice.
    runOrDefer([this, id] { destroyJoint(id); });
}

void PhysicsCore::releaseJointSlot(std::uint32_t index) {
    JointSlot& slot = joints_[index];
    slot.joint = nullptr;
    slot.isRemoving = false;
    ++slot.generation;
    freeJoints_.push_back(index);
}

// Box2D destroys the body's joints with it; their slots go first so that no
// handle can reach a freed joint.
void PhysicsCore::destroyBody(SlotId id) {
    b2Body* body = existingBody(id);
    if (!body) return;
    // Releasing a slot touches only the table, so Box2D's edge list stays intact for the walk.
    for (b2JointEdge* edge = body->GetJointList(); edge; edge = edge->next) {
        const std::uintptr_t tag = edge->joint->GetUserData().pointer;
        if (tag != 0) releaseJointSlot(static_cast<std::uint32_t>(tag - 1));
    }
    world_.DestroyBody(body);
    BodySlot& slot = bodies_[id.index];
    slot.body = nullptr;
    slot.isRemoving = false;
    slot.isBound = false;
    slot.display.reset();
    ++slot.generation;
    freeBodies_.push_back(id.index);
}

void PhysicsCore::destroyJoint(SlotId id) {
    b2Joint* joint = existingJoint(id);
    if (!joint) return;
    world_.DestroyJoint(joint);
    releaseJointSlot(id.index);
}

void PhysicsCore::runOrDefer(std::function<void()> change) {
    if (world_.IsLocked())
        deferred_.push_back(std::move(change));
    else
        change();
}

void PhysicsCore::runDeferred() {
    std::vector<std::function<void()>> changes;
    // Swapped out first, so a change that queues another does not alter the vector being walked.
    changes.swap(deferred_);
    for (auto& change : changes) change();
}

void PhysicsCore::removeBodiesOfRemovedObjects() {
    for (std::uint32_t index = 0; index < bodies_.size(); ++index) {
        const BodySlot& slot = bodies_[index];
        // isBound tells a body whose object has gone from one that was never bound; both have an
        // empty display. The id is copied before destroyBody() raises the generation.
        if (slot.body && slot.isBound && !slot.display) destroyBody({index, slot.generation});
    }
}

void PhysicsCore::moveBoundObjects() {
    for (BodySlot& slot : bodies_) {
        DisplayObject* object = slot.isBound && slot.body ? slot.display.get() : nullptr;
        if (!object) continue;
        const b2Vec2 p = slot.body->GetPosition();
        const double x = units().toUnits(p.x), y = units().toUnits(p.y);
        const double rotation = radiansToDegrees(slot.body->GetAngle());
        // Compared with the pose last drawn, not the last step's, so slow drift adds up until it
        // passes the hold.
        if (!movedPastHold(slot, *object, x, y, rotation)) continue;
        object->x = x;
        object->y = y;
        object->rotation = rotation;
    }
}

// The farthest any point of the body is from where its picture shows it.
bool PhysicsCore::movedPastHold(BodySlot& slot, const DisplayObject& object, double x, double y, double rotation) {
    if (settings_.drawnHold <= 0) return true;
    // Measured from the body's origin, because that is the point the position gives and the
    // rotation turns about.
    if (slot.reach < 0) slot.reach = units().toUnits(reachOf(*slot.body, b2Vec2_zero));
    const double turned = std::abs(rotation - object.rotation) * std::numbers::pi / 180;
    // Shift plus turn is an upper bound. With a hold of 0.5, a shift of 0.3 and a turn of 1 degree
    // at reach 20 give 0.3 + 0.35 = 0.65, so the picture moves.
    const double moved = std::hypot(x - object.x, y - object.y) + turned * slot.reach;
    return !(moved < settings_.drawnHold);  // a NaN display moves
}

void PhysicsCore::step() {
    if (world_.IsLocked()) return;  // asked from one of its own callbacks
    // Objects removed since the last step take their bodies out before these can collide again.
    removeBodiesOfRemovedObjects();
    world_.Step(static_cast<float>(settings_.timeStep), settings_.velocityIterations, settings_.positionIterations);
    restRule_.afterStep(world_);
    runDeferred();
    // Contact callbacks and deferred changes may have removed more objects. Pictures move last, so
    // they show positions set by deferred changes.
    removeBodiesOfRemovedObjects();
    moveBoundObjects();
}

// Box2D calls this during the step, while the world is locked, so removals the listener asks for
// are deferred. Contacts with the ground body or one already removed are not reported.
void PhysicsCore::BeginContact(b2Contact* contact) {
    if (!contactListener_) return;
    Body a = bodyOf(contact->GetFixtureA()->GetBody());
    Body b = bodyOf(contact->GetFixtureB()->GetBody());
    if (a.isValid() && b.isValid()) contactListener_(a, b);
}

// Bodies marked for removal no longer count, even while their destruction waits for the step to
// end.
std::size_t PhysicsCore::bodyCount() const {
    std::size_t count = 0;
    for (const BodySlot& slot : bodies_) count += slot.body && !slot.isRemoving;
    return count;
}

std::size_t PhysicsCore::awakeBodyCount() const {
    std::size_t count = 0;
    for (const BodySlot& slot : bodies_) count += slot.body && !slot.isRemoving && slot.body->IsAwake();
    return count;
}

std::size_t PhysicsCore::jointCount() const {
    std::size_t count = 0;
    for (const JointSlot& slot : joints_) count += slot.joint && !slot.isRemoving;
    return count;
}

}  // namespace engine
