/*
 * Measures each fixture's farthest distance from a given point and takes the largest, working in
 * the body's own frame, so the result does not depend on where the body is or how it is turned. A
 * body without fixtures gives 0.
 */
#include "engine/physics/bodyReach.hpp"

#include <algorithm>

namespace engine {
namespace {

float reachOf(const b2Shape& shape, b2Vec2 centre) {
    switch (shape.GetType()) {
        case b2Shape::e_circle: {
            const auto& circle = static_cast<const b2CircleShape&>(shape);
            // A centre at (3, 4) with radius 1, seen from the origin, gives 5 + 1 = 6.
            return (circle.m_p - centre).Length() + circle.m_radius;
        }
        case b2Shape::e_polygon: {
            const auto& polygon = static_cast<const b2PolygonShape&>(shape);
            float reach = 0;
            // The farthest point of a convex polygon is always a corner, so the edges need no
            // check.
            for (int i = 0; i < polygon.m_count; ++i) reach = std::max(reach, (polygon.m_vertices[i] - centre).Length());
            return reach + polygon.m_radius;
        }
        default: {  // edges and chains: the corners of the child boxes
            float reach = 0;
            for (int child = 0; child < shape.GetChildCount(); ++child) {
                b2AABB box;
                // The identity transform keeps the box in the body's frame, where the centre is
                // given. As the box encloses the child, its corners may overstate the reach.
                shape.ComputeAABB(&box, b2Transform(b2Vec2_zero, b2Rot(0)), child);
                for (const b2Vec2 corner : {box.lowerBound, box.upperBound, b2Vec2(box.lowerBound.x, box.upperBound.y),
                                            b2Vec2(box.upperBound.x, box.lowerBound.y)})
                    reach = std::max(reach, (corner - centre).Length());
            }
            return reach;
        }
    }
}

}  // namespace

float reachOf(const b2Body& body, b2Vec2 about) {
    float reach = 0;
    for (const b2Fixture* fixture = body.GetFixtureList(); fixture; fixture = fixture->GetNext())
        reach = std::max(reach, reachOf(*fixture->GetShape(), about));
    return reach;
}

}  // namespace engine
