/*
 * Keeps a group's children in drawing order and maintains the link between each child and its
 * parent. Every ownership change here passes through insertAt, which sets parent_, and detach,
 * which clears it and returns the owner. Bounds are measured by walking the children and are then
 * cut to the mask window, if there is one.
 */
#include "engine/display/group.hpp"

#include <algorithm>
#include <limits>

namespace engine {

Group::~Group() = default;

void Group::insertAt(std::size_t index, std::unique_ptr<DisplayObject> child) {
    if (!child) return;
    child->parent_ = this;
    // An index past the end appends instead of failing.
    index = std::min(index, children_.size());
    children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(index), std::move(child));
}

void Group::adopt(DisplayObject* child) {
    if (!child || child == this || !child->parent_) return;
    // Detaching comes first, so when the child is already in this group the size read below no
    // longer counts it and it lands on top.
    auto owned = child->parent_->detach(child);
    if (owned) insertAt(children_.size(), std::move(owned));
}

std::unique_ptr<DisplayObject> Group::detach(DisplayObject* child) {
    for (auto it = children_.begin(); it != children_.end(); ++it) {
        if (it->get() != child) continue;
        // Ownership is moved out before the erase; otherwise erasing the slot would destroy the
        // child.
        std::unique_ptr<DisplayObject> owned = std::move(*it);
        children_.erase(it);
        owned->parent_ = nullptr;
        return owned;
    }
    return nullptr;
}

std::size_t Group::indexOf(const DisplayObject* child) const {
    for (std::size_t i = 0; i < children_.size(); ++i)
        if (children_[i].get() == child) return i;
    // A child that is not found gives the child count, which is one past the last valid index.
    return children_.size();
}

DisplayObject* Group::find(const std::string& wanted) const {
    for (const auto& child : children_) {
        if (child->id == wanted) return child.get();
        if (child->kind() == Kind::group)
            if (DisplayObject* found = static_cast<Group&>(*child).find(wanted)) return found;
    }
    return nullptr;
}

std::optional<Rect> Group::maskRect() const {
    if (!mask_) return std::nullopt;
    // The size uses absolute scales while the offset keeps the sign, so a negative scale mirrors
    // the window's position. With width 100, offsetX 10, maskX 50 and maskScaleX -2, the width is
    // 200, the centre 30 and the left edge -70.
    const double w = mask_->width * std::abs(maskScaleX), h = mask_->height * std::abs(maskScaleY);
    const double cx = maskX + mask_->offsetX * maskScaleX, cy = maskY + mask_->offsetY * maskScaleY;
    return Rect{cx - w / 2, cy - h / 2, w, h};
}

Rect Group::childBounds() const {
    // The limits start inverted, so the first corner replaces them; if no child counts, minX stays
    // above maxX and the result is an empty rectangle.
    double minX = std::numeric_limits<double>::max(), minY = minX;
    double maxX = std::numeric_limits<double>::lowest(), maxY = maxX;
    for (const auto& child : children_) {
        if (!child->isVisible) continue;
        Rect b = child->localBounds();
        // An empty group would otherwise stretch the bounds to its own position.
        if (b.w == 0 && b.h == 0 && child->kind() == Kind::group && static_cast<Group&>(*child).numChildren() == 0)
            continue;
        const Affine t = child->localTransform();
        // All four corners are transformed because rotation can make any of them the outermost.
        const Point corners[4] = {{b.x, b.y}, {b.x + b.w, b.y}, {b.x, b.y + b.h}, {b.x + b.w, b.y + b.h}};
        for (Point corner : corners) {
            Point p = t.apply(corner);
            minX = std::min(minX, p.x); maxX = std::max(maxX, p.x);
            minY = std::min(minY, p.y); maxY = std::max(maxY, p.y);
        }
    }
    if (minX > maxX) return Rect{};
    Rect bounds{minX, minY, maxX - minX, maxY - minY};
    if (auto window = maskRect()) {
        const double x0 = std::max(bounds.x, window->x), y0 = std::max(bounds.y, window->y);
        const double x1 = std::min(bounds.x + bounds.w, window->x + window->w);
        const double y1 = std::min(bounds.y + bounds.h, window->y + window->h);
        bounds = (x1 > x0 && y1 > y0) ? Rect{x0, y0, x1 - x0, y1 - y0} : Rect{};
    }
    return bounds;
}

// Width and height each walk the subtree again, as nothing is cached.
double Group::width() const { return childBounds().w; }
double Group::height() const { return childBounds().h; }

}  // namespace engine
