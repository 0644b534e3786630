#pragma once
// The red heading at the top of a parchment's paper, shared by the scripture
// scroll, the settings scroll and the chaplet chooser.
#include <string>

#include "engine/display/display.hpp"

namespace terco {

// Bold, size 60, red, centred on (half the paper's width, 50) of `content`.
engine::TextObject* addParchmentTitle(engine::Display& display, engine::Group& content, const std::string& text,
                                      double paperWidth);

}  // namespace terco
