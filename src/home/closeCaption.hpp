#pragma once
// The close button's caption: bold, white, size 35, its top-right corner 200
// units left of the button's right end and 15 below its top, so it sits left
// of the button's cross. A word too long for the room left of that corner
// ("Chiudere") is set smaller until it fits inside the button's rounded left
// end, and stays centred on the button's height.
#include <string>

#include "engine/display/text.hpp"

namespace terco {

inline constexpr double closeCaptionSize = 35;
inline constexpr double closeCaptionFromRight = 200;
inline constexpr double closeCaptionBelowTop = 260;  // below the frame's top
// From the caption's right edge to the inside of the button's rounded left
// end (the button is 360 wide, its ends 37 round).
inline constexpr double closeCaptionRoom = 360 - closeCaptionFromRight - 24;

// frameTop: the screen frame's top edge.
void setCloseCaption(engine::TextObject& caption, const std::string& text, double frameTop);

}  // namespace terco
