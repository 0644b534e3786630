#pragma once
// The chaplet-kind button at the top left of the home screen: a sprite with
// one picture per chaplet kind, shown by the sequence "id" + kind.
#include <functional>
#include <memory>
#include <string>

#include "engine/display/display.hpp"
#include "engine/input/touchEvent.hpp"

namespace terco {

class ButtonTercos {
public:
    static constexpr const char* sheetImage = "assets/btn_tercos.png";
    static constexpr int frameWidth = 165, frameHeight = 128, frames = 4;

    explicit ButtonTercos(engine::Display& display) : display_(display) {}

    // The button, centred on the content area (the caller moves it). Every
    // touch on it is consumed; one that ends on it calls `onRelease` with it.
    std::unique_ptr<engine::SpriteObject> create(std::function<void(engine::SpriteObject&)> onRelease);

    // The sequence showing chaplet kind `tipoTerco`'s picture.
    static std::string sequenceFor(int tipoTerco) { return "id" + std::to_string(tipoTerco); }

    // The last button made; nullptr before the first or once it is gone.
    engine::SpriteObject* button() const { return button_.get(); }

private:
    engine::Display& display_;
    engine::Ref<engine::SpriteObject> button_;
};

}  // namespace terco
