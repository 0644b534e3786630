#pragma once
#include <vector>

#include "engine/physics/fixture.hpp"
#include "engine/physics/physicsUnits.hpp"

class b2Body;

namespace engine {

// Adds Box2D fixtures for the table to the body and returns how many were
// made (a polygon may give several). Geometry Box2D would reject (no area,
// non-finite numbers, zero radius) is skipped instead of handed on: the
// library aborts on it. Negative or non-finite density, friction and bounce
// count as 0. The body's world must not be locked.
int addFixtures(b2Body& body, const std::vector<Fixture>& fixtures, const PhysicsUnits& units);

}  // namespace engine
