/*
 * Builds a sprite with one named sequence per chaplet kind, so choosing a picture means choosing a
 * name.
 */
#include "home/homeStandIns.hpp"

#include <string>
#include <vector>

namespace terco {

engine::SpriteObject* addChapletKindStandIn(engine::Display& display, engine::Group& parent,
                                            const ScreenFrame& frame, int tipoTerco) {
    std::vector<engine::SpriteSequence> sequences;
    for (int k = 1; k <= 4; ++k) {
        engine::SpriteSequence sequence;
        sequence.name = "id" + std::to_string(k);
        // Sequence "id3" starts at frame 3, so frames in the sheet must follow the kinds' order.
        sequence.start = k;
        sequences.push_back(sequence);
    }
    engine::SpriteObject* button = display.newSprite(parent, "assets/btn_tercos.png", sequences, 165, 128, 4);
    button->id = "tercos";
    button->setSequence("id" + std::to_string(tipoTerco));
    // With both anchors at 0, x and y place the top-left corner.
    button->anchorX = 0;
    button->anchorY = 0;
    button->x = frame.left + 30;
    button->y = frame.top + 15;
    return button;
}

}  // namespace terco
