#include "home/buttonMain.hpp"

namespace terco {

std::unique_ptr<engine::Group> buttonMain::show(const std::string& id, const std::string& label) {
    auto group = std::make_unique<engine::Group>();
    group->id = id;
    const std::string picture = id == "CONTINUAR" ? "Continue" : "New";
    display_.newImage(*group, "assets/button" + picture + ".png", 0, 0);

    engine::TextOptions options;
    options.text = label;
    options.font = "systemBold";
    options.fontSize = 36;
    options.align = engine::TextAlign::center;
    options.color = {0, 0, 0, 1};
    label_ = display_.newText(*group, options);
    placeLabel();
    return group;
}

void buttonMain::setText(const std::string& label) {
    if (engine::TextObject* text = label_.get()) {
        text->setText(label);
        placeLabel();
    }
}

std::string buttonMain::text() const {
    const engine::TextObject* text = label_.get();
    return text ? text->text() : std::string();
}

// The label sits on the upper half of the picture: its bottom edge 4 units
// above the picture's centre, whatever height the font gives it.
void buttonMain::placeLabel() {
    engine::TextObject* text = label_.get();
    if (!text) return;
    text->x = 0;
    text->y = -4 - text->height() / 2;
}

}  // namespace terco
