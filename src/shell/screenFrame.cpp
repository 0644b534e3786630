/*
 * Converts whole-screen measurements into edges relative to a centred 1080 x 1920 area, with the
 * surplus split evenly: on a screen 1200 units wide without insets, dx is 60 and left is -60.
 */
#include "shell/screenFrame.hpp"

namespace terco {

ScreenFrame computeScreenFrame(double screenWidth, double screenHeight, const engine::Insets& insets) {
    constexpr double W = 1080, H = 1920;
    const double dx = (screenWidth - W) / 2, dy = (screenHeight - H) / 2;
    ScreenFrame frame;
    frame.left = insets.left - dx;
    frame.right = screenWidth - (dx - insets.right);
    frame.top = insets.top - dy;
    frame.bottom = screenHeight - ((dy - insets.top) + (dy - insets.bottom));
    frame.width = screenWidth - (insets.left + insets.right);
    frame.leftDif = dx - insets.left;
    return frame;
}

}  // namespace terco
