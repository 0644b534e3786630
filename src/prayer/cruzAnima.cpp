/*
 * Builds the crucifix group and plays its flash as a chain of timed transitions. show must come
 * first, since play works on the pictures it stored; the caller owns the returned group.
 */
#include "prayer/cruzAnima.hpp"

namespace terco {

std::unique_ptr<engine::Group> cruzAnima::show() {
    auto group = std::make_unique<engine::Group>();
    engine::Display& display = runtime_.display();
    crucifix_ = display.newImage(*group, look_.crucifix, 0, 0);
    glow_ = display.newImage(*group, cruzGlowImage, look_.glowAt.x, look_.glowAt.y);
    glow_->alpha = 0;
    emblem_ = display.newImage(*group, look_.emblem, look_.emblemAt.x, look_.emblemAt.y);
    emblem_->alpha = 0;
    return group;
}

void cruzAnima::play() {
    engine::ImageObject* glow = glow_.get();
    if (!glow) return;
    const double t = look_.stepMs;
    engine::Transitions& transitions = runtime_.transitions();
    using engine::Property;
    using engine::motion;
    transitions.to(glow, motion({{Property::alpha, 1.0}, {Property::rotation, 90.0}}, t));

    // The emblem's half starts when the glow has gone out. Its callback
    // holds handles, not this object, so the flash outlives the module.
    engine::Ref<engine::ImageObject> emblemRef = emblem_;
    // Waits one step for the fade-in to end, then turns the glow back from 90 to -90 degrees as it
    // fades.
    engine::TransitionSpec fadeOut = motion({{Property::alpha, 0.0}, {Property::rotation, -90.0}}, t, t);
    // Runs at 2 T. With T = 1000 the emblem fades in from 2000 to 3000 ms, holds until 4000 and is
    // gone at 5000, the 5 T of flashMs.
    fadeOut.onComplete = [&transitions, emblemRef, t] {
        engine::ImageObject* emblem = emblemRef.get();
        if (!emblem) return;
        transitions.to(emblem, motion({{Property::alpha, 1.0}}, t));
        transitions.to(emblem, motion({{Property::alpha, 0.0}}, t, 2 * t));
    };
    transitions.to(glow, std::move(fadeOut));
}

}  // namespace terco
