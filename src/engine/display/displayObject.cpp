/*
 * Implements what the tree's objects share: property access by enum, removal, reordering,
 * coordinate transforms and touch dispatch. The stage is not stored on each object but found by
 * walking up to the root group. Removal flags the whole subtree, tells the stage, then detaches
 * the object and hands its memory to the stage. Transforms are computed from the current fields on
 * each call, so nothing needs refreshing after a change.
 */
#include "engine/display/displayObject.hpp"

#include <algorithm>

#include "engine/display/group.hpp"
#include "engine/display/stage.hpp"
#include "engine/input/touchEvent.hpp"

namespace engine {

DisplayObject::~DisplayObject() = default;

double DisplayObject::get(Property property) const {
    switch (property) {
        case Property::x: return x;
        case Property::y: return y;
        case Property::rotation: return rotation;
        case Property::xScale: return xScale;
        case Property::yScale: return yScale;
        case Property::alpha: return alpha;
        case Property::width: return width();
        case Property::height: return height();
        default: break;
    }
    // Mask properties exist on groups alone, so other kinds read as 0; this check also makes the
    // cast below valid.
    if (kind() != Kind::group) return 0;
    const auto& group = static_cast<const Group&>(*this);
    switch (property) {
        case Property::maskX: return group.maskX;
        case Property::maskY: return group.maskY;
        case Property::maskScaleX: return group.maskScaleX;
        case Property::maskScaleY: return group.maskScaleY;
        default: return 0;
    }
}

void DisplayObject::set(Property property, double value) {
    switch (property) {
        case Property::x: x = value; return;
        case Property::y: y = value; return;
        case Property::rotation: rotation = value; return;
        case Property::xScale: xScale = value; return;
        case Property::yScale: yScale = value; return;
        // Alpha is the one value limited here: 1.5 is stored as 1. Width and height go through
        // virtual setters, which groups leave as no-ops.
        case Property::alpha: alpha = std::clamp(value, 0.0, 1.0); return;
        case Property::width: setWidth(value); return;
        case Property::height: setHeight(value); return;
        default: break;
    }
    if (kind() != Kind::group) return;
    auto& group = static_cast<Group&>(*this);
    switch (property) {
        case Property::maskX: group.maskX = value; return;
        case Property::maskY: group.maskY = value; return;
        case Property::maskScaleX: group.maskScaleX = value; return;
        case Property::maskScaleY: group.maskScaleY = value; return;
        default: return;
    }
}

Stage* DisplayObject::stage() const {
    const DisplayObject* node = this;
    while (node->parent_) node = node->parent_;
    if (node->kind() != Kind::group) return nullptr;
    return static_cast<const Group*>(node)->ownStage();
}

namespace {
// Collects the object before its descendants, depth first; the flags are set later by the caller.
void markRemoved(DisplayObject& object, Stage* stage, std::vector<DisplayObject*>& removed) {
    removed.push_back(&object);
    if (object.kind() != Kind::group) return;
    for (const auto& child : static_cast<Group&>(object).children()) markRemoved(*child, stage, removed);
}
}  // namespace

void DisplayObject::removeSelf() {
    if (removed_) return;
    // The stage must be looked up before detaching, because detach clears parent_ and the walk to
    // the root would then stop at this object.
    Stage* owningStage = stage();
    std::vector<DisplayObject*> subtree;
    markRemoved(*this, owningStage, subtree);
    // The whole subtree is flagged before the stage is notified, so code run by that notice
    // already sees each object as removed, and a Ref to it yields null.
    for (DisplayObject* object : subtree) object->removed_ = true;
    if (owningStage) owningStage->notifyRemoved(subtree);
    // A root has no owner to release it, so it is flagged and reported but stays in memory.
    if (!parent_) return;
    std::unique_ptr<DisplayObject> owned = parent_->detach(this);
    if (owningStage)
        owningStage->bury(std::move(owned));
    // Without a stage nothing can be dispatching into this object: the
    // unique_ptr going out of scope frees it now.
}

void DisplayObject::toFront() {
    if (!parent_) return;
    Group* group = parent_;
    auto owned = group->detach(this);
    // The child count is read after detaching, so it is the end of the shortened list.
    group->insertAt(group->numChildren(), std::move(owned));
}

void DisplayObject::toBack() {
    if (!parent_) return;
    Group* group = parent_;
    auto owned = group->detach(this);
    group->insertAt(0, std::move(owned));
}

Rect DisplayObject::localBounds() const {
    if (kind() == Kind::group) return static_cast<const Group&>(*this).childBounds();
    const double w = width(), h = height();
    // The anchor sits at the local origin: a 100 by 40 object with anchors 0.5 gives the box (-50,
    // -20, 100, 40). Groups ignore their anchor and use the children's bounds.
    return Rect{-anchorX * w, -anchorY * h, w, h};
}

Affine DisplayObject::localTransform() const {
    // The rightmost factor acts first: scale, then rotation, then the move to (x, y), so an
    // object's own scale does not shift its position.
    return Affine::translation(x, y) * Affine::rotationDegrees(rotation) * Affine::scaling(xScale, yScale);
}

Affine DisplayObject::localToContent() const {
    Affine result = localTransform();
    // Each ancestor is multiplied on the left, so its transform acts after those of the nodes
    // below it.
    for (const DisplayObject* node = parent_; node; node = node->parent_) result = node->localTransform() * result;
    return result;
}

void DisplayObject::addTouchListener(TouchListener listener) { touchListeners_.push_back(std::move(listener)); }

bool DisplayObject::dispatchTouch(TouchEvent& event) {
    event.target = this;
    // Copy: a listener may add or clear listeners, or remove this object.
    auto listeners = touchListeners_;
    auto life = life_;
    for (auto it = listeners.rbegin(); it != listeners.rend(); ++it) {
        if ((*it)(event)) return true;
        // A listener that removed this object ends the dispatch as handled, even if it returned
        // false, so older listeners do not run on a removed object.
        if (removed_) return true;
    }
    return false;
}

}  // namespace engine
