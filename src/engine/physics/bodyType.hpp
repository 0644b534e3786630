/*
 * Maps body types to Box2D's and back case by case, so the numeric values of the two enums need
 * not agree.
 */
#pragma once
#include <box2d/b2_body.h>

#include "engine/physics/bodyDef.hpp"

namespace engine {

inline b2BodyType toBox2d(BodyType type) {
    switch (type) {
        case BodyType::staticBody: return b2_staticBody;
        case BodyType::kinematicBody: return b2_kinematicBody;
        case BodyType::dynamicBody: return b2_dynamicBody;
    }
    // Reached only by a value outside the enum, which then gives a body that does not move.
    return b2_staticBody;
}

inline BodyType fromBox2d(b2BodyType type) {
    switch (type) {
        case b2_staticBody: return BodyType::staticBody;
        case b2_kinematicBody: return BodyType::kinematicBody;
        case b2_dynamicBody: return BodyType::dynamicBody;
    }
    return BodyType::staticBody;
}

}  // namespace engine
