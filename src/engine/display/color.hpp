/*
 * Holds a colour with alpha; rgb255 divides channels by 255, so 255 becomes 1.0, while alpha stays
 * a fraction.
 */
#pragma once

namespace engine {

// Fractions 0..1.
struct Color {
    double r = 1, g = 1, b = 1, a = 1;
    static Color rgb255(int r, int g, int b, double a = 1) { return {r / 255.0, g / 255.0, b / 255.0, a}; }
};

}  // namespace engine
