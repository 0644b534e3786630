/*
 * Shows a ratio by scaling a fill bar over a fixed background. Scale and position are worked out
 * from the stored full width each time, so calls don't build on one another.
 */
#include "prayer/ProgressBar.hpp"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace terco {

ProgressBar::ProgressBar(engine::Display& display, engine::Color background, engine::Color fill, double width,
                         double height)
    : width_(width) {
    background_ = display.newRect(*this, 0, 0, width, height);
    background_->fill = background;
    fill_ = display.newRect(*this, 0, 0, width, height);
    fill_->fill = fill;
}

void ProgressBar::setProgress(std::optional<double> current, std::optional<double> max) {
    if (!current) throw std::invalid_argument("ProgressBar::setProgress: missing parameter 'current'");
    if (!max) throw std::invalid_argument("ProgressBar::setProgress: missing parameter 'max'");
    double ratio = *max == 0 ? 0 : *current / *max;
    // std::clamp would let NaN through; infinity also ends up as 0, not 1.
    if (!std::isfinite(ratio)) ratio = 0;
    ratio = std::clamp(ratio, 0.0, 1.0);
    if (ratio == 0) {
        fill_->isVisible = false;
        return;
    }
    fill_->isVisible = true;
    fill_->xScale = ratio;
    // Scaling shrinks the fill about its centre, so it moves left by half the lost width: 200 at
    // ratio 0.25 moves 75.
    fill_->x = background_->x - (width_ - width_ * ratio) / 2;
}

}  // namespace terco
