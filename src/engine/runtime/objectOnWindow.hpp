#pragma once
// Where a display object lies in the window, found by its id, for a host
// that knows the window but not the content units: the browser page's tests
// tap a button where it is drawn instead of where it was once measured.
#include <optional>
#include <string>

#include "engine/display/group.hpp"
#include "engine/render/renderer.hpp"

namespace engine {

struct WindowBox {
    // The drawn box (around its turned corners) as fractions of the window's
    // width and height: 0 is the left or top edge, 1 the right or bottom.
    double x = 0, y = 0, w = 0, h = 0;
    // Drawn now: it and every group above it visible, and not fully clear.
    bool shown = false;
};

// The object in `root` with this id (depth first, drawing order; the first
// one drawn now when several have it); nothing when no object has it.
std::optional<WindowBox> windowBoxOf(const Group& root, const Viewport& view, const std::string& id);

}  // namespace engine
