/*
 * Sets the text at full size, then shrinks it only when too wide.
 */
#include "home/closeCaption.hpp"

#include <cmath>

namespace terco {

void setCloseCaption(engine::TextObject& caption, const std::string& text, double frameTop) {
    caption.setText(text);
    // Full size comes first, since an earlier long word may have left it smaller.
    caption.setSize(closeCaptionSize);
    const double fullHeight = caption.height();
    // A width of 170 against the room of 136 gives size 28.
    if (caption.width() > closeCaptionRoom)
        caption.setSize(std::floor(closeCaptionSize * closeCaptionRoom / caption.width()));
    caption.y = frameTop + closeCaptionBelowTop + (fullHeight - caption.height()) / 2;
}

}  // namespace terco
