/*
 * Builds a button as a group holding up to two faces and a label, then drives them from one touch
 * listener. The constructor makes both faces through makeFace, fixes the hit box and registers
 * onTouch. onTouch takes the stage focus when a touch begins, switches faces through showPressed,
 * and gives the focus back when the touch ends or is cancelled. pressed_ links the phases: it
 * records whether the finger was last seen inside.
 */
#include "engine/widget/button.hpp"

#include "engine/display/stage.hpp"

namespace engine {

namespace {
// A sheet wins over files. A sprite can be sized on one side alone, but a picture needs both width
// and height, or it keeps its own size. Without sheet or file there is no face, and callers must
// accept null.
DisplayObject* makeFace(Display& display, Group& parent, const ButtonOptions& o, const std::string& file, int frame) {
    if (!o.sheet.empty()) {
        auto* sprite = display.newSprite(parent, o.sheet, {});
        sprite->setFrame(frame);
        if (o.width > 0) sprite->setWidth(o.width);
        if (o.height > 0) sprite->setHeight(o.height);
        return sprite;
    }
    if (file.empty()) return nullptr;
    auto* image = (o.width > 0 && o.height > 0) ? display.newImageRect(parent, file, o.width, o.height)
                                                : display.newImage(parent, file);
    return image;
}
}  // namespace

Button::Button(Display& display, ButtonOptions options) : options_(std::move(options)) {
    anchorX = anchorY = 0.5;
    rest_ = makeFace(display, *this, options_, options_.defaultFile, options_.defaultFrame);
    over_ = makeFace(display, *this, options_, options_.overFile.empty() ? options_.defaultFile : options_.overFile,
                     options_.overFrame);
    if (over_) over_->isVisible = false;
    // A given size wins, then the rest face's, then 0. It is read once here, so later changes to
    // the face do not move the hit box.
    w_ = options_.width > 0 ? options_.width : (rest_ ? rest_->width() : 0);
    h_ = options_.height > 0 ? options_.height : (rest_ ? rest_->height() : 0);
    {
        TextOptions text;
        text.text = options_.label;
        text.font = options_.font;
        text.fontSize = options_.fontSize;
        text.align = TextAlign::center;
        text.color = options_.labelColor;
        label_ = display.newText(*this, text);
        label_->x = options_.labelXOffset;
        label_->y = options_.labelYOffset;
    }
    isHitTestable = true;
    addTouchListener([this](TouchEvent& event) { return onTouch(event); });
}

void Button::setLabel(const std::string& text) {
    if (label_) label_->setText(text);
}

std::string Button::label() const { return label_ ? label_->text() : std::string(); }

void Button::showPressed(bool pressed) {
    pressed_ = pressed;
    // The faces swap only as a pair, so a button with a single face never goes blank while
    // pressed.
    if (rest_ && over_) {
        rest_->isVisible = !pressed;
        over_->isVisible = pressed;
    }
    if (label_) label_->fill = pressed ? options_.labelOverColor : options_.labelColor;
}

bool Button::onTouch(TouchEvent& event) {
    if (!isEnabled) return false;
    // The box is centred on the local origin: a 200 by 80 button contains x from -100 to 100 and y
    // from -40 to 40.
    const Point local = contentToLocal({event.x, event.y});
    const bool inside = localBounds().contains(local);
    switch (event.phase) {
        case TouchPhase::began:
            if (Stage* s = stage()) s->setFocus(this, event.id);
            showPressed(true);
            if (options_.onPress) options_.onPress(event);
            return true;
        case TouchPhase::moved:
            showPressed(inside);
            return true;
        case TouchPhase::ended: {
            // Read before showPressed clears it. A touch that slid off and lifts inside without
            // another move event therefore releases nothing.
            const bool wasPressed = pressed_;
            showPressed(false);
            if (Stage* s = stage()) s->setFocus(nullptr, event.id);
            if (inside && wasPressed && options_.onRelease) options_.onRelease(event);
            return true;
        }
        case TouchPhase::cancelled:
            showPressed(false);
            if (Stage* s = stage()) s->setFocus(nullptr, event.id);
            return true;
    }
    return true;
}

}  // namespace engine
