#pragma once
// The world's own rest rule, run after every step. Box2D puts an island to
// sleep only when every body in it has stayed under tolerances compiled into
// the library (0.01 m/s and 2 deg/s for 0.5 s). A long welded chain lying on
// a frictionless board never gets that still: its welds and the board keep it
// creeping at a few content units per second, so it would cost a full step
// every frame for ever; nor do the locked hinges of a pivoted chain, whose
// links tremble a unit or so back and forth at several hertz. So this rule
// looks at where bodies have been rather than at their velocity: a body is
// still once, over the last restTime seconds, no point of it has been more
// than restDistance (content units) away from where it was at any other
// moment of those seconds (the centre's distance plus the turn times the
// body's reach, the farthest its fixtures go from its centre of mass). A
// tremble stays within that, a creep slower than restDistance per restTime
// does too, and a swing only when it is less than restDistance wide: with
// restTime at least half a swing's period, a wider swing is never caught at
// its turning point. An island (bodies joined by joints or by touching solid
// contacts, grouped as Box2D groups them) all of whose bodies are still is
// put to sleep at once, all of it. A body that may not sleep keeps its
// island awake. Box2D's usual wake-ups (impulses, forces, new or lost
// contacts, joints made or removed, type changes, a touch joint's target
// moving) wake the island again, and it must then be still for a full
// restTime once more. Each awake body keeps restTime's worth of poses.
#include <box2d/box2d.h>

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/physics/physicsSettings.hpp"

namespace engine {

class RestRule {
public:
    explicit RestRule(const PhysicsSettings& settings);

    // The body slot is taken by a new body.
    void forget(std::uint32_t slot);
    void afterStep(b2World& world);

private:
    struct Pose {
        b2Vec2 centre;  // of mass, metres
        float angle;
    };
    struct Track {
        std::vector<Pose> poses;  // a ring of the last steps' poses
        std::size_t next = 0;     // where the next pose goes once the ring is full
        int calmSteps = 0;        // steps in a row that kept within reach of every pose held
        bool wasAwake = false;    // after the last step
        float reach = -1;  // metres; worked out when first needed
        std::uint32_t pass = 0;  // the pass that last reached the body
    };

    Track* trackOf(b2Body& body);
    bool isStill(const Track& track) const { return track.calmSteps >= windowSteps_; }
    float distance(const Pose& a, const Pose& b, float reach) const;
    void record(b2Body& body, Track& track) const;
    void recordPoses(b2World& world);
    bool islandMaySleep(b2Body& seed);
    void pushNeighbours(b2Body& body);
    void visit(b2Body& body);

    bool isOn_ = false;
    float restDistance_ = 0;  // metres
    int windowSteps_ = 0;     // restTime in steps
    std::vector<Track> tracks_;  // by body slot
    std::uint32_t pass_ = 0;
    std::vector<b2Body*> stack_, island_;
};

}  // namespace engine
