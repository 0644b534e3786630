#pragma once
// Fixture tables: what a body is made of. All lengths are content units
// around the body's centre (y down), angles degrees clockwise.
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "engine/display/transform.hpp"

namespace engine {

struct FixtureBox {
    double width = 0, height = 0;
    double offsetX = 0, offsetY = 0;
    double angle = 0;
};

struct FixtureCircle {
    double radius = 0;
    double offsetX = 0, offsetY = 0;
};

// Any simple outline, in either winding. Concave outlines and outlines of
// more than Box2D's eight vertices are split into convex pieces, each its own
// Box2D fixture with the same material.
struct FixturePolygon {
    std::vector<Point> vertices{};
};

struct CollisionFilter {
    std::uint16_t categoryBits = 1;
    std::uint16_t maskBits = 0xFFFF;
    std::int16_t groupIndex = 0;
};

struct Fixture {
    std::variant<FixtureBox, FixtureCircle, FixturePolygon> shape{};
    double density = 1;
    double friction = 0.2;
    double bounce = 0;  // restitution
    bool isSensor = false;
    CollisionFilter filter{};
    std::string id{};
};

}  // namespace engine
