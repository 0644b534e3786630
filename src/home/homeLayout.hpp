#pragma once
// Where the home screen's big pieces stand, worked out from the screen frame,
// so that none covers another: the chaplet picture with its crucifix, the
// liturgy panel under it, the post-it beside the crucifix and the donation's
// status line at the bottom.
#include "shell/screenFrame.hpp"

namespace terco {

// A box in content units, y down.
struct HomeBox {
    double left = 0, top = 0, right = 0, bottom = 0;
    bool overlaps(const HomeBox& other) const {
        return left < other.right && other.left < right && top < other.bottom && other.top < bottom;
    }
};

// The chaplet picture (600 x 1200 at scale 1) hangs from its top edge at
// top + 220, centred at x = 548; every kind's picture holds its crucifix in
// the box this gives, at the picture's scale.
HomeBox crucifixBox(const ScreenFrame& frame, double pictureScale);

// The top of the donation's status line, the lowest text of the screen.
double statusLineTop(const ScreenFrame& frame);

// The chaplet picture and, when shown, the liturgy panel share the height
// between the top bar and the status line: both at full size where the
// screen is tall enough, otherwise both made smaller by the same share
// (never below 0.7), the panel standing under the crucifix.
struct HomeFit {
    double pictureScale = 1;
    double panelScale = 1;
    double panelTop = 0;  // the panel's top edge
};
// panelHeight: the liturgy panel's height at scale 1; 0 when it is hidden.
HomeFit fitChapletAndLiturgy(const ScreenFrame& frame, double panelHeight);

}  // namespace terco
