#pragma once
// How far a body's fixtures go from a point of it: the most any of its
// points moves per radian it turns about that point.
#include <box2d/box2d.h>

namespace engine {

// Metres; `about` in the body's own frame.
float reachOf(const b2Body& body, b2Vec2 about);

}  // namespace engine
