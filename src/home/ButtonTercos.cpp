/*
 * Builds a sprite with one named sequence per sheet frame, so that choosing a sequence by name
 * picks the picture, and passes on the touches that end on it.
 */
#include "home/ButtonTercos.hpp"

#include <vector>

namespace terco {

std::unique_ptr<engine::SpriteObject> ButtonTercos::create(std::function<void(engine::SpriteObject&)> onRelease) {
    std::vector<engine::SpriteSequence> sequences;
    for (int k = 1; k <= frames; ++k) {
        engine::SpriteSequence sequence;
        sequence.name = sequenceFor(k);
        sequence.start = k;
        sequences.push_back(sequence);
    }
    auto sprite = std::make_unique<engine::SpriteObject>(
        display_.sheet(sheetImage, frameWidth, frameHeight, frames), std::move(sequences));
    sprite->x = 540;
    sprite->y = 960;
    engine::SpriteObject* self = sprite.get();
    // The listener dies with the sprite, so the pointer it holds is the
    // sprite's own.
    sprite->addTouchListener([self, onRelease = std::move(onRelease)](engine::TouchEvent& event) {
        if (event.phase == engine::TouchPhase::ended && onRelease) onRelease(*self);
        return true;
    });
    // Held as a Ref, this empties once the sprite is gone. A second create() replaces it, while
    // the earlier sprite still reports its own touches.
    button_ = self;
    return sprite;
}

}  // namespace terco
