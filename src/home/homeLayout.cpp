/*
 * Works out positions from the frame's edges, stacking downwards from the picture's top and
 * upwards from the status line, so both ends follow the screen's height.
 */
#include "home/homeLayout.hpp"

#include <algorithm>

namespace terco {

namespace {
constexpr double pictureTop = 220, pictureHeight = 1200, pictureCentreX = 548;
// The crucifix within the picture at scale 1, from its top edge and centre.
constexpr double crossTop = 840, crossHalfWidth = 125;
constexpr double clearance = 12;
constexpr double statusLineBottomAbove = 190, statusLineHeight = 56;
constexpr double smallestShare = 0.7;
}  // namespace

HomeBox crucifixBox(const ScreenFrame& frame, double pictureScale) {
    const double top = frame.top + pictureTop;
    return {pictureCentreX - crossHalfWidth * pictureScale, top + crossTop * pictureScale,
            pictureCentreX + crossHalfWidth * pictureScale, top + pictureHeight * pictureScale};
}

double statusLineTop(const ScreenFrame& frame) { return frame.bottom - statusLineBottomAbove - statusLineHeight; }

HomeFit fitChapletAndLiturgy(const ScreenFrame& frame, double panelHeight) {
    HomeFit fit;
    const double floor = statusLineTop(frame) - clearance;
    // A hidden panel leaves the picture at full scale.
    if (panelHeight <= 0) return fit;
    const double room = floor - clearance - (frame.top + pictureTop);
    // With a frame 1930 high and a panel of 400, room is 1440 and the share 1440 / 1600 = 0.9; the
    // panel then starts 12 below the picture.
    const double share = std::clamp(room / (pictureHeight + panelHeight), smallestShare, 1.0);
    fit.pictureScale = share;
    fit.panelScale = share;
    fit.panelTop = floor - panelHeight * share;
    return fit;
}

}  // namespace terco
