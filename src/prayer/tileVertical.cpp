/*
 * Stacks square copies of one image whose summed height is at least the visible height.
 */
#include "prayer/tileVertical.hpp"

#include <cmath>

namespace terco {

int tileVertical::tileCount(double visibleHeight, double size) {
    // Written as negated comparisons, the tests also catch NaN, which must not reach the cast
    // below.
    if (!(size > 0) || !(visibleHeight > 0)) return 0;
    // A height of 1920 with size 500 gives 3.84, hence 4 tiles.
    return static_cast<int>(std::ceil(visibleHeight / size));
}

std::unique_ptr<engine::Group> tileVertical::create(const std::string& image, double size, double xScale) const {
    auto column = std::make_unique<engine::Group>();
    const int count = tileCount(visibleHeight_, size);
    for (int i = 0; i < count; ++i) {
        engine::ImageObject* tile = display_.newImageRect(*column, image, size, size);
        tile->anchorX = 0;
        tile->anchorY = 0.5;
        tile->x = 0;
        tile->y = i * size;
        tile->xScale = xScale;
    }
    return column;
}

}  // namespace terco
