#pragma once
#include "engine/physics/physicsUnits.hpp"

namespace engine {

struct PhysicsSettings {
    PhysicsUnits units;
    double gravity = 9.8;  // metres per second squared, down the screen
    double timeStep = 1.0 / 60.0;  // seconds per step(): one frame
    int velocityIterations = 160;
    int positionIterations = 60;
    bool isSleepingAllowed = true;
};

}  // namespace engine
