#pragma once
// The picture button with a text label used for the home screen's start and
// Continue buttons. The button itself does not react to touch: the home scene
// listens on the returned group, because those buttons act when a touch
// begins, not when it ends.
#include <memory>
#include <string>

#include "engine/display/display.hpp"

namespace terco {

class buttonMain {
public:
    explicit buttonMain(engine::Display& display) : display_(display) {}

    // The id `CONTINUAR` picks the Continue picture, any other id the New one.
    // The group carries the id; the caller places and inserts it.
    std::unique_ptr<engine::Group> show(const std::string& id, const std::string& label);
    void setText(const std::string& label);
    std::string text() const;

private:
    void placeLabel();

    engine::Display& display_;
    engine::Ref<engine::TextObject> label_;
};

}  // namespace terco
