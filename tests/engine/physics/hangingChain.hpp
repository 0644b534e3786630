#pragma once
// A chain of box links hanging from a small static anchor, for the physics
// tests: link i's centre lies (i * (length - overlap) + length / 2) along the
// chain's direction from the anchor point, and neighbours are joined in the
// middle of their overlap.
#include <cmath>
#include <vector>

#include "engine/physics/physicsWorld.hpp"

namespace engine::testing {

enum class LinkJoint { weld, pivot };

struct ChainShape {
    int links = 12;
    double linkWidth = 20, linkLength = 32, overlap = 8;
    double anchorX = 540, anchorY = 300;
    double angleFromDown = 0;  // degrees; 90 lays the chain out to the right
    LinkJoint joint = LinkJoint::weld;
    double density = 15, friction = 0.1;
    double linearDamping = 0, angularDamping = 0;
};

struct HangingChain {
    Body anchor;
    std::vector<Body> links;
    std::vector<Joint> joints;
    Body& last() { return links.back(); }
};

inline HangingChain buildHangingChain(PhysicsWorld& world, const ChainShape& shape) {
    HangingChain chain;
    BodyDef anchorDef;
    anchorDef.type = BodyType::staticBody;
    anchorDef.x = shape.anchorX;
    anchorDef.y = shape.anchorY;
    anchorDef.fixtures = {Fixture{FixtureBox{20, 20}}};
    chain.anchor = world.createBody(anchorDef);

    const double angle = shape.angleFromDown * M_PI / 180;
    const double dirX = std::sin(angle), dirY = std::cos(angle);
    const double rotation = std::atan2(-dirX, dirY) * 180 / M_PI;
    const double pitch = shape.linkLength - shape.overlap;
    Body previous = chain.anchor;
    for (int i = 0; i < shape.links; ++i) {
        const double along = i * pitch + shape.linkLength / 2;
        BodyDef link;
        link.x = shape.anchorX + dirX * along;
        link.y = shape.anchorY + dirY * along;
        link.rotation = rotation;
        link.linearDamping = shape.linearDamping;
        link.angularDamping = shape.angularDamping;
        Fixture box{FixtureBox{shape.linkWidth, shape.linkLength}};
        box.density = shape.density;
        box.friction = shape.friction;
        link.fixtures = {box};
        Body body = world.createBody(link);
        const double jointAlong = i * pitch + shape.overlap / 2;
        const double jx = shape.anchorX + dirX * jointAlong, jy = shape.anchorY + dirY * jointAlong;
        chain.joints.push_back(shape.joint == LinkJoint::weld ? world.weld(previous, body, jx, jy)
                                                              : world.pivot(previous, body, jx, jy));
        chain.links.push_back(body);
        previous = body;
    }
    return chain;
}

}  // namespace engine::testing
