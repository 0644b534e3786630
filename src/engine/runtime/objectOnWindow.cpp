/*
 * Searches the tree for the id, then takes the corners of the object's local box through content
 * units to window pixels and divides the box around them by the window's size.
 */
#include "engine/runtime/objectOnWindow.hpp"

#include <algorithm>

namespace engine {

namespace {

bool drawnNow(const DisplayObject& object) {
    // Alphas multiply up to the root, so one zero hides everything below it: 0.5 * 0 * 1 is 0.
    double alpha = 1;
    for (const DisplayObject* at = &object; at; at = at->parent()) {
        if (!at->isVisible) return false;
        alpha *= at->alpha;
    }
    return alpha > 0;
}

// The first object with the id that is drawn now, else the first at all:
// while a scene fades into the next, both may hold a button of one name.
void findWithId(const DisplayObject& object, const std::string& id, const DisplayObject*& first,
                const DisplayObject*& firstShown) {
    // Ends the whole walk: once a drawn match is found, the remaining siblings return here at
    // once.
    if (firstShown) return;
    if (object.id == id) {
        if (!first) first = &object;
        if (drawnNow(object)) firstShown = &object;
    }
    // The cast below is valid only for groups.
    if (object.kind() != Kind::group) return;
    for (const auto& child : static_cast<const Group&>(object).children()) findWithId(*child, id, first, firstShown);
}

}  // namespace

std::optional<WindowBox> windowBoxOf(const Group& root, const Viewport& view, const std::string& id) {
    const DisplayObject *first = nullptr, *firstShown = nullptr;
    findWithId(root, id, first, firstShown);
    const DisplayObject* object = firstShown ? firstShown : first;
    if (!object) return std::nullopt;
    const Rect local = object->localBounds();
    double left = 1e300, top = 1e300, right = -1e300, bottom = -1e300;
    // Under rotation any corner can be the outermost, so all four are measured.
    for (const Point corner : {Point{local.x, local.y}, Point{local.x + local.w, local.y},
                               Point{local.x, local.y + local.h}, Point{local.x + local.w, local.y + local.h}}) {
        const Point p = object->localToContent(corner);
        left = std::min(left, view.toPixelX(p.x));
        right = std::max(right, view.toPixelX(p.x));
        top = std::min(top, view.toPixelY(p.y));
        bottom = std::max(bottom, view.toPixelY(p.y));
    }
    const double width = view.pixelWidth(), height = view.pixelHeight();
    // Prevents a division by zero below.
    if (width <= 0 || height <= 0) return std::nullopt;
    // In a window 200 pixels wide, edges at 50 and 150 give x 0.25 and w 0.5.
    return WindowBox{left / width, top / height, (right - left) / width, (bottom - top) / height, drawnNow(*object)};
}

}  // namespace engine
