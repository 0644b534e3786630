/*
 * Adds a heading to a parchment's content and returns it, so the caller can adjust it.
 */
#include "ui/parchmentTitle.hpp"

namespace terco {

engine::TextObject* addParchmentTitle(engine::Display& display, engine::Group& content, const std::string& text,
                                      double paperWidth) {
    engine::TextOptions title;
    title.text = text;
    title.font = "systemBold";
    title.fontSize = 60;
    title.align = engine::TextAlign::center;
    title.color = {1, 0.1, 0, 1};
    engine::TextObject* heading = display.newText(content, title);
    // Content coordinates start at the left edge, so a paper 600 wide puts the heading at 300.
    heading->x = paperWidth / 2;
    heading->y = 50;
    return heading;
}

}  // namespace terco
