#pragma once
// A line (or, given a wrap width, a block) of text centred on its place:
// how the screens set their captions, labels and closing words.
#include <string>

#include "engine/display/display.hpp"

namespace terco {

engine::TextObject* newCentredText(engine::Display& display, engine::Group& parent, const std::string& text,
                                   const std::string& font, double size, engine::Color color, double wrap = 0);

}  // namespace terco
