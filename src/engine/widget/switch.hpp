#pragma once
// A two-state switch drawn from a two-frame sheet (frame 1 off, frame 2 on).
// A check box flips when a touch ends on it; a radio button turns on and
// turns off the other radio buttons of the same parent group. setState
// changes the picture without running any callback.
#include <functional>
#include <string>

#include "engine/display/display.hpp"
#include "engine/input/touchEvent.hpp"

namespace engine {

enum class SwitchStyle { checkbox, radio };

struct SwitchOptions {
    SwitchStyle style = SwitchStyle::checkbox;
    std::string sheet;
    int frameOff = 1, frameOn = 2;
    double width = 0, height = 0;
    bool initialSwitchState = false;
    std::function<void(class Switch&)> onPress, onRelease;
};

class Switch : public Group {
public:
    Switch(Display& display, SwitchOptions options);

    bool isOn() const { return on_; }
    void setState(bool on);
    SwitchStyle style() const { return options_.style; }
    bool isEnabled = true;

    double width() const override { return w_; }
    double height() const override { return h_; }
    Rect localBounds() const override { return Rect{-w_ / 2, -h_ / 2, w_, h_}; }
    bool hitsOwnBox() const override { return true; }

private:
    bool onTouch(TouchEvent& event);

    SwitchOptions options_;
    SpriteObject* face_ = nullptr;
    double w_ = 0, h_ = 0;
    bool on_ = false;
};

}  // namespace engine
