#include "engine/render/letterbox.hpp"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
constexpr double contentWidth = 1080, contentHeight = 1920;
}

Viewport letterbox(ScreenSize screen, int windowWidth, int windowHeight) {
    Viewport viewport;
    viewport.screenWidth = screen.width;
    viewport.screenHeight = screen.height;
    viewport.windowWidth = std::max(windowWidth, 1);
    viewport.windowHeight = std::max(windowHeight, 1);
    viewport.pixelsPerUnit = std::min(viewport.windowWidth / screen.width, viewport.windowHeight / screen.height);
    return viewport;
}

ScreenSize screenForWindow(int windowWidth, int windowHeight) {
    if (windowWidth <= 0 || windowHeight <= 0) return {};
    const double scale = std::min(windowWidth / contentWidth, windowHeight / contentHeight);
    // Whole units: a window a pixel off the content's shape is that shape.
    ScreenSize screen{std::round(windowWidth / scale), std::round(windowHeight / scale)};
    // One of the two is the content's own side; only the other can grow.
    screen.width = std::min(screen.width, screen.height * widestScreenAspect);
    screen.height = std::min(screen.height, screen.width / tallestScreenAspect);
    return screen;
}

}  // namespace engine
