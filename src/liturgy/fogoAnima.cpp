/*
 * Builds the flame as a new group the caller owns: the glow goes in first so that the sprite is
 * drawn over it, and the sprite is already playing when returned.
 */
#include "liturgy/fogoAnima.hpp"

namespace terco {

std::unique_ptr<engine::Group> fogoAnima::show() {
    auto flame = std::make_unique<engine::Group>();
    engine::Display& display = runtime_.display();
    display.newImage(*flame, brilhoImage, 0, 0);
    engine::SpriteSequence fogo;
    fogo.name = "fogo";
    fogo.frames = {1, 2, 3, 4, 3, 2};
    fogo.time = 800;
    fogo.loopCount = 0;
    engine::SpriteObject* sprite = display.newSprite(*flame, fogoSheet, {fogo}, 28, 76, 4);
    sprite->id = "fogo";
    sprite->setSequence("fogo");
    sprite->play();
    return flame;
}

}  // namespace terco
