#pragma once
#include <vector>

#include "engine/physics/fixture.hpp"

namespace engine {

enum class BodyType { staticBody, kinematicBody, dynamicBody };

struct BodyDef {
    BodyType type = BodyType::dynamicBody;
    double x = 0, y = 0;   // content units: the body's origin, which fixtures surround
    double rotation = 0;   // degrees clockwise
    std::vector<Fixture> fixtures{};
    double gravityScale = 1;
    double linearDamping = 0;
    double angularDamping = 0;
    bool isFixedRotation = false;
    bool isBullet = false;
    bool isSleepingAllowed = true;
    bool awake = true;
};

}  // namespace engine
