#pragma once
// The mask windows in force while the tree is walked: a rectangle in its
// group's own space each, and the way there from window pixels. Clipping
// happens in each window's own space, where its edges are straight, so it
// keeps working when the masked group is rotated or scaled.
#include <SDL.h>

#include <cstddef>
#include <vector>

#include "engine/display/transform.hpp"
#include "engine/render/windowVertex.hpp"

namespace engine {

class ClipWindows {
public:
    void clear() { windows_.clear(); }
    void push(const Affine& pixelsToGroup, const Rect& window) { windows_.push_back(Window{pixelsToGroup, window}); }
    void pop() { windows_.pop_back(); }
    bool empty() const { return windows_.empty(); }

    // Every point lies inside every window.
    bool contain(const WindowVertex* points, std::size_t count) const;
    // The convex polygon cut down to the windows, into `out`; false when
    // nothing of it is left.
    bool clip(const WindowVertex* points, std::size_t count, std::vector<WindowVertex>& out) const;
    // Where every window stands upright in the window (none turned), the
    // window pixels whose centres lie inside all of them, into `out` (empty
    // when they do not meet); false when some window is turned.
    bool uprightPixels(SDL_Rect& out) const;

private:
    struct Window {
        Affine pixelsToGroup;
        Rect window;
    };
    std::vector<Window> windows_;
    mutable std::vector<WindowVertex> scratch_;
};

}  // namespace engine
