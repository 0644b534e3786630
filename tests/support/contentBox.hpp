#pragma once
// Where a display object lies on the screen, for tests that check a layout
// by what the eye needs (inside its box, clear of its neighbours) rather than
// by its coordinates.
#include <algorithm>
#include <vector>

#include "engine/display/group.hpp"

namespace testsupport {

// The object's drawn box in content units (the box around its turned corners).
inline engine::Rect contentBox(const engine::DisplayObject& object) {
    const engine::Rect local = object.localBounds();
    const std::vector<engine::Point> corners{{local.x, local.y},
                                             {local.x + local.w, local.y},
                                             {local.x, local.y + local.h},
                                             {local.x + local.w, local.y + local.h}};
    double left = 1e300, top = 1e300, right = -1e300, bottom = -1e300;
    for (const engine::Point& corner : corners) {
        const engine::Point p = object.localToContent(corner);
        left = std::min(left, p.x);
        right = std::max(right, p.x);
        top = std::min(top, p.y);
        bottom = std::max(bottom, p.y);
    }
    return engine::Rect{left, top, right - left, bottom - top};
}

// Boxes that share more than an edge.
inline bool overlap(const engine::Rect& a, const engine::Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

inline bool inside(const engine::Rect& inner, const engine::Rect& outer, double slack = 0) {
    return inner.x >= outer.x - slack && inner.y >= outer.y - slack && inner.x + inner.w <= outer.x + outer.w + slack &&
           inner.y + inner.h <= outer.y + outer.h + slack;
}

// The group's children of type T, in drawing order.
template <class T>
std::vector<const T*> childrenOf(const engine::Group& group) {
    std::vector<const T*> found;
    for (std::size_t i = 0; i < group.numChildren(); ++i)
        if (const auto* child = dynamic_cast<const T*>(group.child(i))) found.push_back(child);
    return found;
}

}  // namespace testsupport
