/*
 * Implements the easing curves as stateless formulas, with a name table that is built on the first
 * lookup.
 */
#include "engine/motion/easing.hpp"

#include <cmath>
#include <map>

namespace engine::easing {

double linear(double p) { return p; }
double inQuad(double p) { return p * p; }
double outQuad(double p) { return p * (2 - p); }
// Both halves meet at p = 0.5, where each gives 0.5.
double inOutQuad(double p) { return p < 0.5 ? 2 * p * p : -1 + (4 - 2 * p) * p; }
double inCubic(double p) { return p * p * p; }
double outCubic(double p) {
    const double q = p - 1;
    return q * q * q + 1;
}
double inOutCubic(double p) {
    if (p < 0.5) return 4 * p * p * p;
    const double q = 2 * p - 2;
    return 0.5 * q * q * q + 1;
}
// Four parabolas of equal steepness: the first reaches 1 at p = 1 / 2.75, and the later ones dip
// to 0.75, 0.9375 and 0.984375 before returning to 1.
double outBounce(double p) {
    constexpr double n = 7.5625, d = 2.75;
    if (p < 1 / d) return n * p * p;
    if (p < 2 / d) {
        p -= 1.5 / d;
        return n * p * p + 0.75;
    }
    if (p < 2.5 / d) {
        p -= 2.25 / d;
        return n * p * p + 0.9375;
    }
    p -= 2.625 / d;
    return n * p * p + 0.984375;
}
double inBounce(double p) { return 1 - outBounce(1 - p); }
double outElastic(double p) {
    if (p <= 0) return 0;
    // The formula alone would end near 1.0005, so the end is returned exactly.
    if (p >= 1) return 1;
    constexpr double period = 0.3;
    return std::pow(2, -10 * p) * std::sin((p - period / 4) * (2 * M_PI) / period) + 1;
}

Easing byName(const std::string& name) {
    static const std::map<std::string, Easing> table = {
        {"linear", linear},       {"inQuad", inQuad},       {"outQuad", outQuad},
        {"inOutQuad", inOutQuad}, {"inCubic", inCubic},     {"outCubic", outCubic},
        {"inOutCubic", inOutCubic}, {"outBounce", outBounce}, {"inBounce", inBounce},
        {"outElastic", outElastic},
    };
    auto found = table.find(name);
    return found == table.end() ? linear : found->second;
}

}  // namespace engine::easing
