#pragma once
// The letterbox of a desktop window. A scene is built for one screen (the
// screen frame it measures when it is built) and keeps it: when the window
// changes shape, that screen is scaled uniformly into the new window and
// centred, with bars. The next scene built measures the window again.
#include "engine/render/renderer.hpp"

namespace engine {

// A whole screen in content units.
struct ScreenSize {
    double width = 1080, height = 1920;
    bool operator==(const ScreenSize&) const = default;
};

// The layouts are drawn for portrait phones and tablets: the widest screen
// a window is measured as is a 3:4 tablet's (1440 x 1920 units), the
// tallest a 9:21 phone's (1080 x 2520). A wider window shows that widest
// screen whole, with bars left and right; it never crops the content.
inline constexpr double widestScreenAspect = 3.0 / 4.0;
inline constexpr double tallestScreenAspect = 9.0 / 21.0;

// `screen` scaled uniformly into a window of windowWidth x windowHeight
// pixels and centred there.
Viewport letterbox(ScreenSize screen, int windowWidth, int windowHeight);

// The screen a window of this many pixels shows to a scene built now: the
// 1080 x 1920 content area fitted into it, the window's other units added
// around it, within the widest and tallest shapes above.
ScreenSize screenForWindow(int windowWidth, int windowHeight);

}  // namespace engine
