#pragma once
// The shape table of the prayer scenes' bodies: for every name its fixtures,
// each with an id, a material, the common collision filter and a polygon or a
// circle around the body's centre (content units, y down).
#include <map>
#include <string>
#include <vector>

#include "engine/physics/fixture.hpp"

namespace terco {

class dataPhysic {
public:
    // The table with every coordinate and radius multiplied by `scale`.
    static dataPhysic physicsData(double scale = 1);

    // The fixtures to build body `name` from; none for an unknown name.
    const std::vector<engine::Fixture>& get(const std::string& name) const;
    // The id of fixture n (from 1) of body `name`; empty when there is none.
    std::string getFixtureId(const std::string& name, int n) const;
    double scale() const { return scale_; }

private:
    std::map<std::string, std::vector<engine::Fixture>> bodies_;
    double scale_ = 1;
};

}  // namespace terco
