/*
 * Draws one line of text on a rounded band that setText fits to the words each time; the group
 * starts hidden.
 */
#include "prayer/quietCaption.hpp"

#include "ui/centredText.hpp"

namespace terco {

namespace {
constexpr double paddingX = 28, paddingY = 10;
const engine::Color bandColour{0.05, 0.07, 0.12, 0.55};
const engine::Color letterColour{1, 0.97, 0.88, 1};
}  // namespace

quietCaption::quietCaption(engine::Display& display) {
    band_ = display.newRect(*this, 0, 0, 10, 10);
    band_->setFillColor(bandColour);
    label_ = newCentredText(display, *this, "", "system", fontSize, letterColour);
    isVisible = false;
}

void quietCaption::setText(const std::string& text) {
    label_->setText(text);
    isVisible = !text.empty();
    // Measured after the new text is set: a label 300 by 44 gets a band 356 by 64 with corners of
    // 32.
    const double h = label_->height() + 2 * paddingY;
    band_->setWidth(label_->width() + 2 * paddingX);
    band_->setHeight(h);
    band_->cornerRadius = h / 2;
}

const std::string& quietCaption::text() const { return label_->text(); }

}  // namespace terco
