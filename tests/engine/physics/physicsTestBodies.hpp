#pragma once
// Small builders shared by the physics tests.
#include "engine/physics/physicsWorld.hpp"

namespace engine::testing {

inline BodyDef boxBody(BodyType type, double x, double y, double w, double h, double density = 1) {
    BodyDef def;
    def.type = type;
    def.x = x;
    def.y = y;
    Fixture box{FixtureBox{w, h}};
    box.density = density;
    def.fixtures = {box};
    return def;
}

inline BodyDef ballBody(double x, double y, double radius, double density = 1) {
    BodyDef def;
    def.x = x;
    def.y = y;
    Fixture ball{FixtureCircle{radius}};
    ball.density = density;
    def.fixtures = {ball};
    return def;
}

inline void stepFrames(PhysicsWorld& world, int frames) {
    for (int i = 0; i < frames; ++i) world.step();
}

// For tests whose numbers are worked out in metres at 30 units a metre.
inline PhysicsSettings thirtyUnitsPerMetre() {
    PhysicsSettings settings;
    settings.units = PhysicsUnits::forScale(30);
    return settings;
}

inline PhysicsSettings weightless() {
    PhysicsSettings settings;
    settings.gravity = 0;
    return settings;
}

}  // namespace engine::testing
