#pragma once
// A 2D physics world over Box2D, in content units (see physicsUnits.hpp).
// step() advances it by one frame and then moves every bound display object
// to its body. Bodies and joints are reached through handles (Body, Joint)
// that report themselves invalid once what they name is gone.
//
// Safe points: Box2D must not create or destroy while it steps, and the
// contact listener runs inside the step. Removals and type or pose changes
// asked for there are carried out right after the step; creating a body or a
// joint there is refused (an invalid handle comes back). Bodies whose bound
// display object was removed are destroyed, joints and all, at the start and
// at the end of the next step.
//
// Sleeping: besides Box2D's own sleep, after every step the world puts to
// sleep any island that has kept within PhysicsSettings::restDistance for
// restTime (see restRule.hpp), so that a chain that only creeps or trembles
// costs almost nothing; awakeBodyCount() tells what is still being solved.
//
// The world must not be destroyed from inside its own contact listener.
#include <cstddef>
#include <functional>
#include <memory>

#include "engine/display/displayObject.hpp"
#include "engine/motion/frameListeners.hpp"
#include "engine/physics/body.hpp"
#include "engine/physics/bodyDef.hpp"
#include "engine/physics/joint.hpp"
#include "engine/physics/physicsSettings.hpp"

namespace engine {

class PhysicsCore;

class PhysicsWorld {
public:
    explicit PhysicsWorld(const PhysicsSettings& settings = {});
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    const PhysicsSettings& settings() const;
    const PhysicsUnits& units() const { return settings().units; }

    // An invalid handle when the world is stepping or the position is not
    // finite. Fixtures Box2D cannot take are left out (see fixtureBuilder.hpp).
    Body createBody(const BodyDef& def);
    // A body where the object is (its x, y and rotation), bound to it.
    Body attach(DisplayObject& object, BodyDef def);

    // Anchors are content points; the joint holds the bodies as they are now.
    // Joints need two valid, different bodies.
    Joint weld(Body a, Body b, double anchorX, double anchorY, const WeldOptions& options = {});
    Joint pivot(Body a, Body b, double anchorX, double anchorY, const PivotOptions& options = {});
    Joint distance(Body a, Body b, Point anchorA, Point anchorB, const DistanceOptions& options = {});
    // Grabs the body at (x, y) and pulls that point towards the target.
    Joint touch(Body body, double x, double y, const TouchOptions& options = {});

    void removeBody(Body body) { body.remove(); }
    void removeJoint(Joint joint) { joint.remove(); }

    void step();
    // Steps the world on every frame from now on; a world at rest (every
    // body asleep) lets an idle screen sleep. Remove it by the id returned,
    // or by owner.
    int stepEveryFrame(FrameListeners& frames, const void* owner);
    bool isResting() const { return awakeBodyCount() == 0; }

    // Called inside step() when two bodies' fixtures start to touch.
    void setContactListener(std::function<void(Body, Body)> listener);

    std::size_t bodyCount() const;
    std::size_t awakeBodyCount() const;
    std::size_t jointCount() const;

private:
    std::shared_ptr<PhysicsCore> core_;
};

}  // namespace engine
