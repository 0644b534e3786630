#include "home/homeStandIns.hpp"

#include <string>
#include <vector>

namespace terco {

namespace {

engine::TextObject* whiteText(engine::Display& display, engine::Group& parent, const std::string& text,
                              const std::string& font, double size, double wrap = 0) {
    engine::TextOptions options;
    options.text = text;
    options.font = font;
    options.fontSize = size;
    options.width = wrap;
    options.align = engine::TextAlign::center;
    options.color = {1, 1, 1, 1};
    return display.newText(parent, options);
}

}  // namespace

engine::Group* addLiturgyPanelStandIn(engine::Display& display, engine::Group& parent, const ScreenFrame& frame) {
    engine::Group* panel = display.newGroup(parent);
    panel->id = "liturgia";
    engine::ImageObject* base = display.newImage(*panel, "assets/liturgia/liturgia_base.png", 0, 0);
    engine::TextObject* title = whiteText(display, *panel, "LITURGIA DIÁRIA", "systemBold", 40, base->width());
    title->x = 0;
    title->y = 205;
    display.newImage(*panel, "assets/liturgia/btn_liturgia.png", 25, 75);
    display.newImage(*panel, "assets/liturgia/liturgia_vela.png", 0, -75);
    engine::RectShape* row = display.newRect(*panel, 80, 350, frame.width - 80, 215);
    row->fill = {0, 0, 0, 0.15};

    panel->x = 460;
    panel->y = frame.bottom - panel->height() / 2 - 140;
    return panel;
}

engine::SpriteObject* addChapletKindStandIn(engine::Display& display, engine::Group& parent,
                                            const ScreenFrame& frame, int tipoTerco) {
    std::vector<engine::SpriteSequence> sequences;
    for (int k = 1; k <= 4; ++k) {
        engine::SpriteSequence sequence;
        sequence.name = "id" + std::to_string(k);
        sequence.start = k;
        sequences.push_back(sequence);
    }
    engine::SpriteObject* button = display.newSprite(parent, "assets/btn_tercos.png", sequences, 165, 128, 4);
    button->id = "tercos";
    button->setSequence("id" + std::to_string(tipoTerco));
    button->anchorX = 0;
    button->anchorY = 0;
    button->x = frame.left + 30;
    button->y = frame.top + 15;
    return button;
}

}  // namespace terco
