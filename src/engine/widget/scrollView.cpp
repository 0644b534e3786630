/*
 * Turns touches, flings and transitions into one number, the content's offset along the scroll
 * axis. A drag sets the offset from the finger and keeps measuring its speed; after the finger
 * lifts, onFrame() glides on at that speed under friction. Once the offset is out of range,
 * startReturnIfOut() drops the speed and eases back to the end that was passed. All of these write
 * the same offset, so a new touch or scrollToPosition() first stops whatever is moving it.
 */
#include "engine/widget/scrollView.hpp"

#include <algorithm>
#include <cmath>

#include "engine/display/stage.hpp"

namespace engine {

ScrollView::ScrollView(Transitions& transitions, FrameListeners& frames, ScrollViewOptions options)
    : transitions_(transitions), frames_(frames), options_(std::move(options)) {
    anchorX = anchorY = 0.5;
    Mask window;
    window.width = options_.width;
    window.height = options_.height;
    setMask(window);
    content_ = add<Group>();
    // Content coordinates start at the window's top-left corner.
    content_->x = -options_.width / 2;
    content_->y = -options_.height / 2;
    isHitTestable = true;
    addTouchListener([this](TouchEvent& event) { return onTouch(event); });
    // Frames matter only while a fling glides on; dragging moves with the
    // touch events, returns and scrolls are transitions.
    frameListener_ = frames_.add([this](const FrameEvent& event) { onFrame(event); }, this,
                                 [this] { return dragging_ || velocity_ == 0 || isRemoved(); });
}

// The listener's callbacks capture this, so it must not outlive the view.
ScrollView::~ScrollView() { frames_.remove(frameListener_); }

double ScrollView::scrollLength() const {
    const bool vertical = options_.axis == ScrollAxis::vertical;
    const double set = vertical ? options_.scrollHeight : options_.scrollWidth;
    const Rect bounds = content_->childBounds();
    const double measured = vertical ? bounds.y + bounds.h : bounds.x + bounds.w;
    // A set length can only lengthen the range: 500 set with content reaching to 800 gives 800.
    return std::max(set, measured);
}

double ScrollView::minPosition() const {
    const double window = options_.axis == ScrollAxis::vertical ? options_.height : options_.width;
    // A 1920 window over 3000 of content gives -1080; content shorter than the window gives 0. The
    // result is never positive, which std::clamp in onFrame() relies on.
    return std::min(0.0, window - scrollLength());
}

double ScrollView::contentPosition() const {
    return options_.axis == ScrollAxis::vertical ? content_->y + options_.height / 2 : content_->x + options_.width / 2;
}

void ScrollView::setContentPosition(double position) {
    if (options_.axis == ScrollAxis::vertical)
        content_->y = position - options_.height / 2;
    else
        content_->x = position - options_.width / 2;
}

void ScrollView::scrollToPosition(double position, double time, std::function<void()> onComplete) {
    // A leftover speed would let onFrame() move the content against the transition. The target is
    // not clamped to the scroll range.
    velocity_ = 0;
    returning_ = false;
    transitions_.cancel(scrollTransition_);
    TransitionSpec spec;
    spec.time = time;
    spec.easing = easing::outQuad;
    spec.onComplete = std::move(onComplete);
    scrollTransition_ = transitions_.value(
        contentPosition(), position, [this](double v) { setContentPosition(v); }, std::move(spec), this);
}

void ScrollView::takeFocus(const TouchEvent& event) {
    if (Stage* s = stage()) s->takeFocus(this, event);
    dragging_ = true;
    // Measuring from here keeps the content from jumping by the distance the finger covered before
    // the takeover.
    touchStart_ = along(event.x, event.y);
    lastTouch_ = touchStart_;
    lastTime_ = event.time;
    positionAtStart_ = contentPosition();
}

bool ScrollView::onTouch(TouchEvent& event) {
    if (isLocked) return false;
    const double at = along(event.x, event.y);
    switch (event.phase) {
        case TouchPhase::began:
            transitions_.cancel(scrollTransition_);
            velocity_ = 0;
            returning_ = false;
            dragging_ = true;
            touchStart_ = lastTouch_ = at;
            lastTime_ = event.time;
            positionAtStart_ = contentPosition();
            if (Stage* s = stage()) s->setFocus(this, event.id);
            break;
        case TouchPhase::moved: {
            if (!dragging_) break;
            // Measured from the start of the drag, not from the last move, so the halving below
            // applies to the whole overshoot: pulled 100 past the start, the content shows 50.
            double target = positionAtStart_ + (at - touchStart_);
            const double low = minPosition();
            if (target > 0) target = options_.isBounceEnabled ? target / 2 : 0;
            if (target < low) target = options_.isBounceEnabled ? low + (target - low) / 2 : low;
            setContentPosition(target);
            // Two moves with the same time would divide by zero without this floor of 1 ms.
            const double dt = std::max(1.0, event.time - lastTime_);
            velocity_ = (at - lastTouch_) / dt;
            lastTouch_ = at;
            lastTime_ = event.time;
            break;
        }
        case TouchPhase::ended:
        case TouchPhase::cancelled:
            dragging_ = false;
            if (event.time - lastTime_ > 100) velocity_ = 0;  // the finger rested before lifting
            if (Stage* s = stage()) s->setFocus(nullptr, event.id);
            startReturnIfOut();
            break;
    }
    if (options_.listener) options_.listener(event.phase);
    return true;
}

void ScrollView::startReturnIfOut() {
    const double position = contentPosition();
    const double low = minPosition();
    // In range the speed is left alone, so a flick glides on after the touch ends.
    if (position <= 0 && position >= low) return;
    velocity_ = 0;
    returning_ = true;
    TransitionSpec spec;
    spec.time = 400;
    spec.easing = easing::outQuad;
    spec.onComplete = [this] { returning_ = false; };
    scrollTransition_ = transitions_.value(
        position, position > 0 ? 0 : low, [this](double v) { setContentPosition(v); }, std::move(spec), this);
}

void ScrollView::onFrame(const FrameEvent& event) {
    if (dragging_ || velocity_ == 0 || isRemoved()) return;
    double position = contentPosition() + velocity_ * event.dt;
    // Friction is scaled to the frame's length, so the glide slows alike at any frame rate: at
    // 0.972, a frame of 33.3 ms keeps 0.972 squared, about 0.945.
    velocity_ *= std::pow(options_.friction, event.dt / (1000.0 / 60.0));
    if (std::abs(velocity_) < 0.01) velocity_ = 0;
    const double low = minPosition();
    if (position > 0 || position < low) {
        // With bounce on, this frame's overshoot stays visible and the return starts from it; with
        // bounce off the content is held at the end and needs no return.
        if (!options_.isBounceEnabled) position = std::clamp(position, low, 0.0);
        setContentPosition(position);
        startReturnIfOut();
        return;
    }
    setContentPosition(position);
}

}  // namespace engine
