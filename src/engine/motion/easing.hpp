#pragma once
// Easing curves as pure functions of progress p in [0, 1], giving 0 at p = 0
// and 1 at p = 1 (overshoot in between is allowed for elastic curves).
#include <string>

namespace engine {

using Easing = double (*)(double p);

namespace easing {
double linear(double p);
double inQuad(double p);
double outQuad(double p);
double inOutQuad(double p);
double inCubic(double p);
double outCubic(double p);
double inOutCubic(double p);
double outBounce(double p);
double inBounce(double p);
double outElastic(double p);
// Looks a curve up by its usual name ("linear", "outBounce", ...); unknown
// names give linear.
Easing byName(const std::string& name);
}  // namespace easing

}  // namespace engine
