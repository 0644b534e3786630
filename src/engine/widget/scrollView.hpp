#pragma once
// A scroll view restricted to one axis: a masked window onto a content group
// that follows the finger, keeps moving with friction after a flick and,
// with bounce on, springs back when pulled past an end. Children that take
// touches keep them until the finger has moved more than `takeOverDistance`
// along the scroll axis; then the scroll view takes the touch over.
#include <functional>

#include "engine/display/display.hpp"
#include "engine/input/touchEvent.hpp"
#include "engine/motion/frameListeners.hpp"
#include "engine/motion/transitions.hpp"

namespace engine {

class Stage;

enum class ScrollAxis { vertical, horizontal };

struct ScrollViewOptions {
    double width = 1080, height = 1920;  // the window, centred on the view's (x, y)
    double scrollWidth = 0, scrollHeight = 0;  // 0: measured from the content
    ScrollAxis axis = ScrollAxis::vertical;
    double friction = 0.972;  // speed kept per 1/60 s
    bool isBounceEnabled = true;
    double takeOverDistance = 10;
    std::function<void(TouchPhase)> listener;
};

class ScrollView : public Group {
public:
    ScrollView(Transitions& transitions, FrameListeners& frames, ScrollViewOptions options);
    ~ScrollView() override;

    Group& content() { return *content_; }
    // The content's offset: 0 at the start, negative when scrolled on.
    double contentPosition() const;
    void setContentPosition(double position);
    // Moves to an offset over `time` ms; then onComplete.
    void scrollToPosition(double position, double time, std::function<void()> onComplete = {});
    void setScrollHeight(double h) { options_.scrollHeight = h; }
    void setScrollWidth(double w) { options_.scrollWidth = w; }
    double scrollLength() const;
    // The lowest offset (the end of the content in view).
    double minPosition() const;
    // Called by a child's touch handler: the view takes over this touch.
    void takeFocus(const TouchEvent& event);
    bool isLocked = false;
    bool isMoving() const { return velocity_ != 0 || returning_; }

    double width() const override { return options_.width; }
    double height() const override { return options_.height; }
    Rect localBounds() const override { return Rect{-options_.width / 2, -options_.height / 2, options_.width, options_.height}; }
    bool hitsOwnBox() const override { return true; }

private:
    bool onTouch(TouchEvent& event);
    void onFrame(const FrameEvent& event);
    double along(double x, double y) const { return options_.axis == ScrollAxis::vertical ? y : x; }
    void startReturnIfOut();

    Transitions& transitions_;
    FrameListeners& frames_;
    ScrollViewOptions options_;
    Group* content_ = nullptr;
    int frameListener_ = 0;
    double touchStart_ = 0, positionAtStart_ = 0, lastTouch_ = 0, lastTime_ = 0;
    double velocity_ = 0;  // units per ms
    bool dragging_ = false;
    bool returning_ = false;
    TransitionId scrollTransition_;
};

}  // namespace engine
