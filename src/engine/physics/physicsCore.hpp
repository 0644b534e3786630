#pragma once
// The state behind PhysicsWorld and its handles: the Box2D world, the slot
// tables that give handles their generations, the display bindings and the
// work held back while Box2D is stepping. Handles hold it weakly, so a handle
// that outlives its world reports itself invalid.
#include <box2d/box2d.h>

#include <functional>
#include <memory>
#include <vector>

#include "engine/display/displayObject.hpp"
#include "engine/physics/body.hpp"
#include "engine/physics/joint.hpp"
#include "engine/physics/physicsSettings.hpp"
#include "engine/physics/restRule.hpp"
#include "engine/physics/slotId.hpp"

namespace engine {

class PhysicsCore : public std::enable_shared_from_this<PhysicsCore>, private b2ContactListener {
public:
    using ContactListener = std::function<void(Body, Body)>;

    explicit PhysicsCore(const PhysicsSettings& settings);
    ~PhysicsCore() override;
    PhysicsCore(const PhysicsCore&) = delete;
    PhysicsCore& operator=(const PhysicsCore&) = delete;

    const PhysicsSettings& settings() const { return settings_; }
    const PhysicsUnits& units() const { return settings_.units; }
    b2World& world() { return world_; }
    b2Body& ground() { return *ground_; }
    bool isLocked() const { return world_.IsLocked(); }

    Body addBody(b2Body* body);
    Joint addJoint(b2Joint* joint, JointKind kind);
    // Bodies and joints that handles may use: existing and not being removed.
    b2Body* liveBody(SlotId id) const;
    b2Joint* liveJoint(SlotId id) const;
    Body bodyOf(b2Body* body);
    // The live body a handle names, if the handle belongs to this world.
    b2Body* resolve(const Body& body) const;

    void bind(SlotId body, Ref<DisplayObject> object);
    void requestBodyRemoval(SlotId id);
    void requestJointRemoval(SlotId id);
    // Runs the change now, or right after the step when Box2D is locked.
    void runOrDefer(std::function<void()> change);

    void step();
    void setContactListener(ContactListener listener) { contactListener_ = std::move(listener); }

    std::size_t bodyCount() const;
    std::size_t awakeBodyCount() const;
    std::size_t jointCount() const;

private:
    struct BodySlot {
        b2Body* body = nullptr;
        std::uint32_t generation = 1;
        bool isRemoving = false;
        bool isBound = false;
        Ref<DisplayObject> display;
        double reach = -1;  // content units from the body's origin; worked out when first needed
    };
    struct JointSlot {
        b2Joint* joint = nullptr;
        std::uint32_t generation = 1;
        bool isRemoving = false;
    };

    void BeginContact(b2Contact* contact) override;

    b2Body* existingBody(SlotId id) const;
    b2Joint* existingJoint(SlotId id) const;
    void destroyBody(SlotId id);
    void destroyJoint(SlotId id);
    void releaseJointSlot(std::uint32_t index);
    void markJointsRemoving(b2Body* body);
    void runDeferred();
    void removeBodiesOfRemovedObjects();
    void moveBoundObjects();
    bool movedPastHold(BodySlot& slot, const DisplayObject& object, double x, double y, double rotation);

    PhysicsSettings settings_;
    b2World world_;
    RestRule restRule_;
    b2Body* ground_ = nullptr;  // the fixed end of touch joints; no slot, not counted
    std::vector<BodySlot> bodies_;
    std::vector<std::uint32_t> freeBodies_;
    std::vector<JointSlot> joints_;
    std::vector<std::uint32_t> freeJoints_;
    std::vector<std::function<void()>> deferred_;
    ContactListener contactListener_;
};

}  // namespace engine
