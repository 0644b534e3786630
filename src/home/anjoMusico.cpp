#include "home/anjoMusico.hpp"

#include <algorithm>
#include <cmath>

namespace terco {

namespace anjoLooks {
// The arm turns about its shoulder, near its left end.
const anjoLook anjoViolino{
    "assets/anjoE.png", anjoWave::sine, {{"assets/anjoE_mao.png", -65, -50, 0.0615, 0.5, anjoWave::sine, false}}};
// Both hands turn about the wrist, near their right ends; the back hand is
// drawn behind the body.
const anjoLook anjoHarpa{"assets/anjoD.png",
                         anjoWave::cosine,
                         {{"assets/anjoD_maoback.png", -5, -50, 0.82, 0.5, anjoWave::cosine, true},
                          {"assets/anjoD_mao.png", 45, -50, 0.82, 0.015, anjoWave::sine, false}}};
}  // namespace anjoLooks

namespace {
double wave(anjoWave curve, double phase) { return curve == anjoWave::sine ? std::sin(phase) : std::cos(phase); }

// The nearest whole number of pixels, in units.
double onWholePixels(double units, double pixelsPerUnit) {
    if (!(pixelsPerUnit > 0)) return units;
    return std::round(units * pixelsPerUnit) / pixelsPerUnit;
}
}  // namespace

std::unique_ptr<engine::Group> anjoMusico::show() {
    phase_ = 0;
    drop_ = 0;
    std::fill(angles_.begin(), angles_.end(), 0.0);
    lastFrameMs_ = runtime_.now();

    auto figure = std::make_unique<engine::Group>();
    engine::Display& display = runtime_.display();
    partImages_.assign(look_.parts.size(), {});
    auto addParts = [&](bool behind) {
        for (std::size_t i = 0; i < look_.parts.size(); ++i) {
            const anjoPart& part = look_.parts[i];
            if (part.behindBody != behind) continue;
            engine::ImageObject* image = display.newImage(*figure, part.image, part.x, part.y);
            image->anchorX = part.anchorX;
            image->anchorY = part.anchorY;
            partImages_[i] = image;
        }
    };
    addParts(true);
    display.newImage(*figure, look_.body, 0, 0);
    addParts(false);
    figure_ = figure.get();
    return figure;
}

void anjoMusico::add() {
    if (motion_.isRunning()) return;
    lastFrameMs_ = runtime_.now();
    motion_.start([this](const engine::FrameEvent& event) { advance(event.time); });
}

void anjoMusico::remove() { motion_.stop(); }

void anjoMusico::advance(double timeMs) {
    const double step = 0.0005 * (timeMs - lastFrameMs_);
    lastFrameMs_ = timeMs;
    const double pixelsPerUnit = runtime_.renderer().viewport().pixelsPerUnit;
    const double before = onWholePixels(drop_, pixelsPerUnit);
    drop_ += 2 * wave(look_.bob, phase_);
    // Moved by whole pixels only: the body is copied at the pixel its corner
    // is cut down to and a turned part at its rounded centre, so a move by a
    // fraction would now and then part them by a pixel.
    if (engine::Group* figure = figure_.get()) figure->y += onWholePixels(drop_, pixelsPerUnit) - before;
    phase_ += step;
    for (std::size_t i = 0; i < look_.parts.size(); ++i) {
        angles_[i] += 0.3 * wave(look_.parts[i].swing, phase_);
        if (engine::ImageObject* image = partImages_[i].get()) image->rotation = angles_[i];
    }
}

}  // namespace terco
