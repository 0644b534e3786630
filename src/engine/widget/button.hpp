#pragma once
// A push button: a rest picture and a pressed picture (files, or two frames
// of a sheet) and an optional label. onPress runs when a touch begins on it,
// onRelease when that touch ends on it; a touch that slides off shows the
// rest picture again and releases nothing.
#include <functional>
#include <string>

#include "engine/display/display.hpp"
#include "engine/input/touchEvent.hpp"

namespace engine {

class Stage;

struct ButtonOptions {
    std::string defaultFile, overFile;  // pictures, or
    std::string sheet;                  // a sheet with these frames (from 1)
    int defaultFrame = 1, overFrame = 2;
    double width = 0, height = 0;       // 0: the picture's size
    std::string label;
    std::string font = "system";
    double fontSize = 40;
    Color labelColor{1, 1, 1, 1}, labelOverColor{1, 1, 1, 1};
    double labelXOffset = 0, labelYOffset = 0;
    std::function<bool(TouchEvent&)> onPress, onRelease;
};

class Button : public Group {
public:
    Button(Display& display, ButtonOptions options);

    void setLabel(const std::string& text);
    std::string label() const;
    TextObject* labelObject() const { return label_; }
    bool isPressed() const { return pressed_; }
    bool isEnabled = true;

    double width() const override { return w_; }
    double height() const override { return h_; }
    // Buttons are hit over their whole box, not just the painted pixels.
    Rect localBounds() const override { return Rect{-w_ / 2, -h_ / 2, w_, h_}; }
    bool hitsOwnBox() const override { return true; }

private:
    bool onTouch(TouchEvent& event);
    void showPressed(bool pressed);

    ButtonOptions options_;
    DisplayObject* rest_ = nullptr;
    DisplayObject* over_ = nullptr;
    TextObject* label_ = nullptr;
    double w_ = 0, h_ = 0;
    bool pressed_ = false;
};

}  // namespace engine
