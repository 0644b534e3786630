/*
 * Shows one of two sheet frames and changes state when a touch is lifted inside the box. onTouch
 * takes the focus at the start, so the later phases come back here, and gives it up before
 * deciding anything. The state changes through setState, which keeps on_ and the visible frame in
 * step.
 */
#include "engine/widget/switch.hpp"

#include "engine/display/stage.hpp"

namespace engine {

Switch::Switch(Display& display, SwitchOptions options) : options_(std::move(options)) {
    anchorX = anchorY = 0.5;
    face_ = display.newSprite(*this, options_.sheet, {});
    if (options_.width > 0) face_->setWidth(options_.width);
    if (options_.height > 0) face_->setHeight(options_.height);
    // Read after scaling, so a side left at 0 takes the sprite's own size.
    w_ = face_->width();
    h_ = face_->height();
    setState(options_.initialSwitchState);
    isHitTestable = true;
    addTouchListener([this](TouchEvent& event) { return onTouch(event); });
}

void Switch::setState(bool on) {
    on_ = on;
    face_->setFrame(on ? options_.frameOn : options_.frameOff);
}

bool Switch::onTouch(TouchEvent& event) {
    if (!isEnabled) return false;
    if (event.phase == TouchPhase::began) {
        if (Stage* s = stage()) s->setFocus(this, event.id);
        if (options_.onPress) options_.onPress(*this);
        return true;
    }
    if (event.phase == TouchPhase::moved) return true;
    if (Stage* s = stage()) s->setFocus(nullptr, event.id);
    // A cancelled touch, or one lifted outside, has already freed the focus but changes no state
    // and runs no onRelease.
    if (event.phase == TouchPhase::cancelled) return true;
    if (!localBounds().contains(contentToLocal({event.x, event.y}))) return true;
    if (options_.style == SwitchStyle::checkbox) {
        setState(!on_);
    } else {
        if (Group* group = parent()) {
            // Only direct children of the same parent are searched, and check boxes among them are
            // left alone. Tapping a radio button that is already on keeps it on, yet onRelease
            // still runs.
            for (const auto& sibling : group->children()) {
                auto* other = dynamic_cast<Switch*>(sibling.get());
                if (other && other != this && other->style() == SwitchStyle::radio) other->setState(false);
            }
        }
        setState(true);
    }
    if (options_.onRelease) options_.onRelease(*this);
    return true;
}

}  // namespace engine
