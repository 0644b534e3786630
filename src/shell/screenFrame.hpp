#pragma once
// Safe area and the edges used for layout, in content units of the
// 1080 x 1920 area. Computed once at start-up.

#include "engine/device/device.hpp"

namespace terco {

struct ScreenFrame {
    double left = 0, right = 1080, top = 0, bottom = 1920, width = 1080, leftDif = 0;
};

// screenWidth/screenHeight: the whole screen in content units.
ScreenFrame computeScreenFrame(double screenWidth, double screenHeight, const engine::Insets& insets);

}  // namespace terco
