#pragma once
// The wiggle of a touched control: it turns to 45 degrees over 500 ms
// (cubic in-out) and, from 250 ms on, back to 0 over 500 ms (elastic out),
// the two motions overlapping. A new wiggle replaces one under way; every
// transition of the object is replaced with it.
#include "engine/motion/transitions.hpp"

namespace terco {

void wiggle(engine::Transitions& transitions, engine::DisplayObject& object);

}  // namespace terco
