#pragma once
// A rosary-sized load for the physics benchmarks: a crucifix, a pendant of
// beads and links, a static medal and a closed loop of five rows of links
// and beads, 305 bodies welded by 305 joints, among a board, a floor and two
// walls. The layout follows the prayer scene's chain; the link size stands
// in for the link artwork.
#include <vector>

#include "engine/physics/bodyDef.hpp"

namespace bench {

struct ChainPart {
    engine::BodyDef body;
    double width = 0, height = 0;  // on screen, after turning
};

struct ChainWeld {
    int a = 0, b = 0;  // indices into parts
    double x = 0, y = 0;
};

struct RosaryBlueprint {
    std::vector<ChainPart> obstacles;
    std::vector<ChainPart> parts;  // crucifix first, building order
    std::vector<ChainWeld> welds;
};

RosaryBlueprint rosaryBlueprint(double linkWidth = 12, double linkHeight = 22);

}  // namespace bench
