#pragma once
// Box2D works in metres, kilograms and seconds; the app works in content
// units (the 1080 x 1920 area, y down) and degrees. The world maps content
// space straight onto Box2D space with no flip: y grows downwards in both,
// gravity is (0, +g), and because a positive Box2D angle turns +x towards +y,
// it is the same clockwise-on-screen turn as a display object's rotation.
//
// Masses are Box2D's: density times area in square metres. The app's
// impulses and forces (the chain's kick of 10000, the scatter of 2000, the
// drag's 10000 and 80000) are numbers that make sense at 30 units per metre
// under 9.8 m/s^2: there a 1920-unit screen is 64 m tall and the chain swings
// like something seen through water (its pendant's period is about 10 s).
//
// The world uses 60 units per metre. The screen becomes 32 m tall, so
// everything falls and swings sqrt(2) faster, which reads as a heavy chain
// rather than a slow one; links (6 and 14 by 24 units: 0.1 and 0.23 by
// 0.4 m), beads (1.07 m) and the crucifix (6 by 8.5 m) stay inside the sizes
// Box2D is tuned for (0.1 to 10 m), so contacts and joints keep their
// stiffness; at 100 or more units per metre the edge-on links fall below its
// slop. Impulses are scaled so that the app's numbers draw the same paths as
// at 30 units per metre, only faster: a body's mass goes with 1/s^2 and its
// speed in units with s, so an impulse keeps the height a kick reaches with
// the scale (30/s)^2.5. Forces are newtons as they stand: the drag's 10000
// must carry the crucifix (35 x 34400 square units: 334 kg, 3.3 kN at this
// scale) and the part of the chain below the finger, anywhere on screen;
// scaled like the impulses it could not lift the crucifix at all. A rose
// (33 kg) then follows the finger at up to 30 g, which is what a finger
// expects of a drag.
#include <cmath>

#include "engine/display/transform.hpp"

namespace engine {

struct PhysicsUnits {
    static constexpr double tunedUnitsPerMetre = 30;

    // The impulse scale that keeps a kick's height what it is at 30 units
    // per metre (see above).
    static PhysicsUnits forScale(double unitsPerMetre) {
        return {unitsPerMetre, std::pow(tunedUnitsPerMetre / unitsPerMetre, 2.5), 1};
    }

    double unitsPerMetre = 60;
    double impulseScale = 0.17677669529663687;  // (30/60)^2.5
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
