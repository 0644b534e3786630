#pragma once
// A column of square tiles as tall as the visible screen, for the prayer
// scenes' side borders.
#include <memory>
#include <string>

#include "engine/display/display.hpp"

namespace terco {

class tileVertical {
public:
    // visibleHeight: the whole screen's height in content units.
    tileVertical(engine::Display& display, double visibleHeight) : display_(display), visibleHeight_(visibleHeight) {}

    // Tiles of `size` units, their left edge on x = 0 (to the left when
    // `xScale` is negative), the i-th centred on y = i * size. A size that
    // is not positive gives an empty column.
    std::unique_ptr<engine::Group> create(const std::string& image, double size, double xScale) const;

    static int tileCount(double visibleHeight, double size);

private:
    engine::Display& display_;
    double visibleHeight_;
};

}  // namespace terco
