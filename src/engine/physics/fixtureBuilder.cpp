/*
 * Turns a fixture table into Box2D fixtures on one body. addFixtures translates the material of
 * each entry once, then hands it with the shape to the function for that shape, which checks the
 * geometry in content units, converts it to metres and returns how many fixtures it made. Skipped
 * geometry counts as 0, so the sum tells the caller what really reached the body.
 */
#include "engine/physics/fixtureBuilder.hpp"

#include <box2d/box2d.h>

#include <cmath>

#include "engine/physics/convexSplit.hpp"

namespace engine {
namespace {

// No two corners closer than this reach Box2D, which would weld them and
// might be left with a polygon of fewer than three corners.
double minEdgeUnits(const PhysicsUnits& units) { return units.toUnits(b2_linearSlop); }

double nonNegative(double value) { return std::isfinite(value) && value > 0 ? value : 0; }

bool finite(double a, double b = 0, double c = 0) {
    return std::isfinite(a) && std::isfinite(b) && std::isfinite(c);
}

// Leaves def.shape null; the add functions take the result by value and point their own copy at a
// shape.
b2FixtureDef materialOf(const Fixture& fixture) {
    b2FixtureDef def;
    def.density = static_cast<float>(nonNegative(fixture.density));
    def.friction = static_cast<float>(nonNegative(fixture.friction));
    def.restitution = static_cast<float>(nonNegative(fixture.bounce));
    def.isSensor = fixture.isSensor;
    def.filter.categoryBits = fixture.filter.categoryBits;
    def.filter.maskBits = fixture.filter.maskBits;
    def.filter.groupIndex = fixture.filter.groupIndex;
    return def;
}

b2Vec2 metres(const PhysicsUnits& units, double x, double y) {
    return {static_cast<float>(units.toMetres(x)), static_cast<float>(units.toMetres(y))};
}

int addBox(b2Body& body, const FixtureBox& box, b2FixtureDef def, const PhysicsUnits& units) {
    const double minEdge = minEdgeUnits(units);
    if (!finite(box.width, box.height, box.angle) || !finite(box.offsetX, box.offsetY)) return 0;
    // With b2_linearSlop at 0.005 m and 60 units per metre, minEdge is 0.3 units, so a box 0.2
    // wide is skipped while one 6 wide passes.
    if (box.width < minEdge || box.height < minEdge) return 0;
    b2PolygonShape shape;
    // SetAsBox takes half extents: a width of 24 units at 60 per metre goes in as 0.2.
    shape.SetAsBox(static_cast<float>(units.toMetres(box.width / 2)), static_cast<float>(units.toMetres(box.height / 2)),
                   metres(units, box.offsetX, box.offsetY), static_cast<float>(degreesToRadians(box.angle)));
    // CreateFixture clones the shape, so a local one may go out of scope afterwards.
    def.shape = &shape;
    body.CreateFixture(&def);
    return 1;
}

int addCircle(b2Body& body, const FixtureCircle& circle, b2FixtureDef def, const PhysicsUnits& units) {
    if (!finite(circle.radius, circle.offsetX, circle.offsetY) || circle.radius <= 0) return 0;
    b2CircleShape shape;
    shape.m_radius = static_cast<float>(units.toMetres(circle.radius));
    shape.m_p = metres(units, circle.offsetX, circle.offsetY);
    def.shape = &shape;
    body.CreateFixture(&def);
    return 1;
}

int addPolygon(b2Body& body, const FixturePolygon& polygon, b2FixtureDef def, const PhysicsUnits& units) {
    const double minEdge = minEdgeUnits(units);
    int made = 0;
    for (const Outline& piece : splitIntoConvex(polygon.vertices, b2_maxPolygonVertices, minEdge)) {
        // Pieces have positive area, so no absolute value is needed; with minEdge 0.3 a sliver
        // under 0.09 square units is dropped.
        if (doubleSignedArea(piece) / 2 < minEdge * minEdge) continue;
        // The limit passed to splitIntoConvex is also this array's size, which keeps the loop in
        // bounds.
        b2Vec2 corners[b2_maxPolygonVertices];
        for (std::size_t i = 0; i < piece.size(); ++i) corners[i] = metres(units, piece[i].x, piece[i].y);
        b2PolygonShape shape;
        shape.Set(corners, static_cast<int32>(piece.size()));
        def.shape = &shape;
        body.CreateFixture(&def);
        ++made;
    }
    return made;
}

}  // namespace

int addFixtures(b2Body& body, const std::vector<Fixture>& fixtures, const PhysicsUnits& units) {
    int made = 0;
    for (const Fixture& fixture : fixtures) {
        const b2FixtureDef material = materialOf(fixture);
        if (const auto* box = std::get_if<FixtureBox>(&fixture.shape)) made += addBox(body, *box, material, units);
        if (const auto* circle = std::get_if<FixtureCircle>(&fixture.shape)) made += addCircle(body, *circle, material, units);
        if (const auto* polygon = std::get_if<FixturePolygon>(&fixture.shape)) made += addPolygon(body, *polygon, material, units);
    }
    return made;
}

}  // namespace engine
