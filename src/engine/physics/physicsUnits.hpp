#pragma once
// Box2D works in metres, kilograms and seconds with y up being irrelevant to
// it; the app works in content units (the 1080 x 1920 area, y down) and
// degrees. The world maps content space straight onto Box2D space with no
// flip: y grows downwards in both, gravity is (0, +g), and because a positive
// Box2D angle turns +x towards +y, it is the same clockwise-on-screen turn as a
// display object's rotation. Only lengths need scaling.
//
// Masses are Box2D's: density times area in square metres. Impulses and
// forces keep the app's numbers: an impulse of N is N kilogram-metres per
// second times impulseScale, a force N newtons times forceScale. With 30
// units per metre a link of 20 x 32 units is 0.67 x 1.07 m and a 64-unit bead
// is 2.1 m across, well inside the sizes Box2D is tuned for, and the chain's
// kick of 10000 gives the crucifix a few metres per second: a visible swing,
// not a launch.
#include <cmath>

#include "engine/display/transform.hpp"

namespace engine {

struct PhysicsUnits {
    double unitsPerMetre = 30;
    double impulseScale = 1;
    double forceScale = 1;

    double toMetres(double units) const { return units / unitsPerMetre; }
    double toUnits(double metres) const { return metres * unitsPerMetre; }
    double impulseToBox2d(double appImpulse) const { return appImpulse * impulseScale; }
    double forceToBox2d(double appForce) const { return appForce * forceScale; }
    double impulseFromBox2d(double impulse) const { return impulse / impulseScale; }
    double forceFromBox2d(double force) const { return force / forceScale; }
};

inline double degreesToRadians(double degrees) { return degrees * M_PI / 180.0; }
inline double radiansToDegrees(double radians) { return radians * 180.0 / M_PI; }

}  // namespace engine
