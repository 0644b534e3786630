/*
 * Animates a body with one turning arm, both driven by a single phase. show() must come first to
 * create the parts; add() and remove() then switch the per-frame calls to advance() on and off.
 */
#include "home/anjoViolino.hpp"

#include <cmath>

namespace terco {

std::unique_ptr<engine::Group> anjoViolino::show() {
    phase_ = 0;
    armAngle_ = 0;
    lastFrameMs_ = runtime_.now();

    auto figure = std::make_unique<engine::Group>();
    engine::Display& display = runtime_.display();
    display.newImage(*figure, "assets/anjoE.png", 0, 0);
    // The arm turns about its shoulder, near its left end.
    engine::ImageObject* arm = display.newImage(*figure, "assets/anjoE_mao.png", -65, -50);
    arm->anchorX = 0.0615;
    arm->anchorY = 0.5;
    figure_ = figure.get();
    arm_ = arm;
    return figure;
}

void anjoViolino::add() {
    if (motion_.isRunning()) return;
    // Without this, the first frame after a pause would advance the phase by the whole pause.
    lastFrameMs_ = runtime_.now();
    motion_.start([this](const engine::FrameEvent& event) { advance(event.time); });
}

void anjoViolino::remove() { motion_.stop(); }

void anjoViolino::advance(double timeMs) {
    const double step = 0.0005 * (timeMs - lastFrameMs_);
    lastFrameMs_ = timeMs;
    // Uses the phase before this frame's step, so the first frame after show() leaves the figure
    // in place. With 16 ms frames the sum runs from 0 to about 500 units and back.
    if (engine::Group* figure = figure_.get()) figure->y += 2 * std::sin(phase_);
    phase_ += step;
    armAngle_ += 0.3 * std::sin(phase_);
    if (engine::ImageObject* arm = arm_.get()) arm->rotation = armAngle_;
}

}  // namespace terco
