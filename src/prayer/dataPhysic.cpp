/*
 * Builds the collision shapes of the prayer scenes' bodies in one pass and then serves them by
 * name. Coordinates and radii are scaled while the table is built, so lookups hand out finished
 * fixtures by reference, valid as long as the table lives. Densities are not scaled, so a body's
 * mass grows with the square of the scale.
 */
#include "prayer/dataPhysic.hpp"

#include <cmath>

namespace terco {
namespace {

using Outline = std::vector<engine::Point>;

struct Material {
    const char* id;
    double density;
};

// Friction and bounce are zero for each shape made here and in circle, so materials differ by id
// and density alone.
engine::Fixture polygon(const Material& m, const Outline& points, double scale) {
    engine::FixturePolygon shape;
    for (const engine::Point& p : points) shape.vertices.push_back({p.x * scale, p.y * scale});
    engine::Fixture fixture{shape};
    fixture.id = m.id;
    fixture.density = m.density;
    fixture.friction = 0;
    fixture.bounce = 0;
    return fixture;
}

engine::Fixture circle(const Material& m, double radius, double scale) {
    engine::Fixture fixture{engine::FixtureCircle{radius * scale}};
    fixture.id = m.id;
    fixture.density = m.density;
    fixture.friction = 0;
    fixture.bounce = 0;
    return fixture;
}

// A cross is not convex, so it is put together from a small centre triangle, the top, the two arms
// and the long lower beam.
std::vector<engine::Fixture> crucifixo(double s) {
    const Material m{"", 35};
    return {
        polygon(m, {{-21, 19}, {-21, -21}, {19, -21}}, s),
        polygon(m, {{20, -242}, {17, -94}, {-23, -57}, {-25, -242}, {-2, -251}}, s),
        polygon(m, {{-177, -93}, {-24, -96}, {-23, -57}, {-179, -52}}, s),
        polygon(m, {{18, -58}, {17, -94}, {169, -94}, {170, -56}}, s),
        polygon(m, {{18, 227}, {-26, 228}, {-23, -57}, {17, -94}}, s),
    };
}

std::vector<engine::Fixture> message(double s) {
    const Material m{"message", 2};
    return {
        polygon(m,
                {{-467, -271.5}, {-437, -314.5}, {-384.23077392578125, -330.576904296875}, {-5, -344.5},
                 {458, -255.5}, {458, -7.5}, {-3, 42.5}, {-463, 0.5}},
                s),
        polygon(m, {{458, -255.5}, {-5, -344.5}, {389, -330.5}, {437, -307.5}}, s),
    };
}

}  // namespace

dataPhysic dataPhysic::physicsData(double scale) {
    // NaN or infinity would spoil each coordinate it multiplies, so such a scale counts as 1.
    if (!std::isfinite(scale)) scale = 1;
    dataPhysic table;
    table.scale_ = scale;
    table.bodies_["crucifixo"] = crucifixo(scale);
    // Both buttons have radius 50, so at density 15 this one weighs three times as much as the
    // other at 5.
    table.bodies_["buttonRose"] = {circle({"buttonRose", 15}, 50, scale)};
    table.bodies_["buttonRoseDir"] = {circle({"buttonRoseDir", 5}, 50, scale)};
    table.bodies_["salveRainha"] = {polygon({"", 10}, {{0, 45}, {-40, -45}, {40, -45}}, scale)};
    table.bodies_["message"] = message(scale);
    return table;
}

const std::vector<engine::Fixture>& dataPhysic::get(const std::string& name) const {
    // Static, so that the reference returned for an unknown name stays valid.
    static const std::vector<engine::Fixture> none;
    const auto found = bodies_.find(name);
    return found == bodies_.end() ? none : found->second;
}

std::string dataPhysic::getFixtureId(const std::string& name, int n) const {
    const std::vector<engine::Fixture>& fixtures = get(name);
    // The message body has two fixtures: 1 and 2 are found, 0 and 3 are not.
    if (n < 1 || n > static_cast<int>(fixtures.size())) return {};
    return fixtures[n - 1].id;
}

}  // namespace terco
