/*
 * Swings an object out and back with two overlapping rotation motions.
 */
#include "ui/wiggle.hpp"

namespace terco {

namespace {
constexpr double angle = 45, turnMs = 500, backDelayMs = 250;
}  // namespace

void wiggle(engine::Transitions& transitions, engine::DisplayObject& object) {
    using engine::motion;
    using engine::Property;
    transitions.cancelTarget(&object);
    transitions.to(&object, motion({{Property::rotation, angle}}, turnMs, 0, engine::easing::inOutCubic));
    // Starts halfway through the first turn and ends at 750 ms.
    transitions.to(&object, motion({{Property::rotation, 0.0}}, turnMs, backDelayMs, engine::easing::outElastic));
}

}  // namespace terco
