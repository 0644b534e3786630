/*
 * Builds the figure from three pictures and animates it by adding small sine and cosine steps each
 * frame. show() resets the state and keeps references to the parts, add() subscribes advance() to
 * the frames, and remove() ends that.
 */
#include "home/anjoHarpa.hpp"

#include <cmath>

namespace terco {

std::unique_ptr<engine::Group> anjoHarpa::show() {
    phase_ = 0;
    frontAngle_ = 0;
    backAngle_ = 0;
    lastFrameMs_ = runtime_.now();

    auto figure = std::make_unique<engine::Group>();
    engine::Display& display = runtime_.display();
    // Both hands turn about the wrist, near their right ends.
    engine::ImageObject* back = display.newImage(*figure, "assets/anjoD_maoback.png", -5, -50);
    back->anchorX = 0.82;
    back->anchorY = 0.5;
    display.newImage(*figure, "assets/anjoD.png", 0, 0);
    engine::ImageObject* front = display.newImage(*figure, "assets/anjoD_mao.png", 45, -50);
    front->anchorX = 0.82;
    front->anchorY = 0.015;
    figure_ = figure.get();
    frontHand_ = front;
    backHand_ = back;
    return figure;
}

void anjoHarpa::add() {
    if (motion_.isRunning()) return;
    // Restarts the clock, so the time spent stopped does not become one large phase step.
    lastFrameMs_ = runtime_.now();
    motion_.start([this](const engine::FrameEvent& event) { advance(event.time); });
}

void anjoHarpa::remove() { motion_.stop(); }

void anjoHarpa::advance(double timeMs) {
    // A 16 ms frame adds 0.008 radians, so a full cycle takes about 12.6 seconds. At that rate the
    // front hand swings between 0 and about 75 degrees, the back hand about 37.5 either side of 0.
    const double step = 0.0005 * (timeMs - lastFrameMs_);
    lastFrameMs_ = timeMs;
    if (engine::Group* figure = figure_.get()) figure->y += 2 * std::cos(phase_);
    phase_ += step;
    frontAngle_ += 0.3 * std::sin(phase_);
    backAngle_ += 0.3 * std::cos(phase_);
    if (engine::ImageObject* hand = frontHand_.get()) hand->rotation = frontAngle_;
    if (engine::ImageObject* hand = backHand_.get()) hand->rotation = backAngle_;
}

}  // namespace terco
