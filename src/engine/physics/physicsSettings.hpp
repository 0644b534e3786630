#pragma once
#include "engine/physics/physicsUnits.hpp"

namespace engine {

struct PhysicsSettings {
    PhysicsUnits units;
    double gravity = 9.8;  // metres per second squared, down the screen
    double timeStep = 1.0 / 60.0;  // seconds per step(): one frame
    int velocityIterations = 160;
    int positionIterations = 60;
    bool isSleepingAllowed = true;
    // The rest rule (see restRule.hpp): an island none of whose bodies has
    // had a point wander more than restDistance (content units) over the last
    // restTime seconds is put to sleep. Far coarser than Box2D's own
    // tolerances and still too small to see: 8 units is an eighth of a
    // bead's width. The rest time is about half the period of a hanging
    // chain's swing, so that a swing is only caught at its turning point when
    // it is narrower than restDistance. A zero or negative value, or
    // isSleepingAllowed off, turns the rule off.
    double restDistance = 8;
    double restTime = 1.5;
    // A bound picture keeps the place it was drawn at until some point of its
    // body has moved drawnHold content units from it (a pixel on a screen as
    // wide as the content). A swinging chain's far links tremble by less
    // than that every frame; following them redrew a sixth of the window's
    // changed pixels for a motion no one can see. Zero follows every step.
    double drawnHold = 1;
};

}  // namespace engine
