#pragma once
// The screen saver: a black screen over everything, on which a rose drifts
// at 200 units a second on each axis and bounces off the visible edges,
// until two touches begin less than 400 ms apart.
//
// Lifetime: the screen saver lives with its group on the stage, not with this
// object, so it keeps running after the object is gone; its frame motion
// belongs to the group and ends with it.
#include <memory>

#include "engine/runtime/runtime.hpp"

namespace terco {

inline constexpr const char* descansotelaRoseImage = "assets/botton_rose.png";

class descansotela {
public:
    static constexpr double doubleTapMs = 400;
    static constexpr double speed = 0.2;  // units per ms on each axis

    explicit descansotela(engine::Runtime& runtime);

    // Starts the screen saver on top of the stage and returns its group. A
    // second show while it runs returns the same group.
    engine::Group& show();
    // Ends the screen saver as a double tap would (the back key's way out).
    void stop();
    bool stopped() const;

    engine::Group* group() const;
    engine::ImageObject* rose() const;
    engine::Point direction() const;  // +1 / -1 on each axis

    struct State;

private:
    engine::Runtime& runtime_;
    std::shared_ptr<State> state_;
};

}  // namespace terco
