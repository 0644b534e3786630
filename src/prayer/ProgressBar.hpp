#pragma once
// Two bars of the same size, the fill over the background, showing how far
// the litany has come. The fill always starts at the bar's left edge.
#include <optional>

#include "engine/display/display.hpp"

namespace terco {

class ProgressBar : public engine::Group {
public:
    ProgressBar(engine::Display& display, engine::Color background, engine::Color fill, double width,
                double height);

    // Shows current / max of the bar. A missing argument is a programming
    // error and throws std::invalid_argument naming it. A max of 0 (nothing
    // to count) and a zero ratio hide the fill; ratios outside 0..1 are
    // clamped so the fill never leaves the bar.
    void setProgress(std::optional<double> current, std::optional<double> max);

    engine::RectShape& background() const { return *background_; }
    engine::RectShape& fillBar() const { return *fill_; }

private:
    engine::RectShape* background_;
    engine::RectShape* fill_;
    double width_;
};

}  // namespace terco
