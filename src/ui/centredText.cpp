/*
 * Creates a centre-aligned text in the given parent, with the wrap passed on as its width. No
 * position is set here, so the caller places the returned object.
 */
#include "ui/centredText.hpp"

namespace terco {

engine::TextObject* newCentredText(engine::Display& display, engine::Group& parent, const std::string& text,
                                   const std::string& font, double size, engine::Color color, double wrap) {
    engine::TextOptions options;
    options.text = text;
    options.font = font;
    options.fontSize = size;
    options.width = wrap;
    options.align = engine::TextAlign::center;
    options.color = color;
    return display.newText(parent, options);
}

}  // namespace terco
