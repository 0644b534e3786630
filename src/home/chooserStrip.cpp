/*
 * Builds a masked group around a strip that is shifted right by closedOffset, then lets the check
 * mark and caption be changed in place. show() reads the base picture's size first, because rows,
 * grip, tab and caption are all laid out from it. mark() and setCaption() reach their objects
 * through references kept by show().
 */
#include "home/chooserStrip.hpp"

namespace terco {

std::unique_ptr<engine::Group> chooserStrip::show() {
    auto outer = std::make_unique<engine::Group>();
    if (auto mask = display_.assets().mask("assets/maskBaseLanguage.png")) outer->setMask(*mask);

    engine::Group* strip = display_.newGroup(*outer);
    strip->id = "strip";
    strip->x = closedOffset;

    const auto baseSize = display_.assets().imageSize("assets/baseLanguage.png");
    // An unknown picture size counts as 0, so the layout still runs.
    const double baseWidth = baseSize ? baseSize->width : 0;
    baseHeight_ = baseSize ? baseSize->height : 0;

    if (options_.withCaption) {
        // A wider grip for the finger, under the base.
        engine::RectShape* grip = display_.newRect(*strip, -60, 0, 45, baseHeight_);
        // Grip and tab carry the same id, so a lookup by id does not tell them apart.
        grip->fill = {1, 1, 1, 1};
        grip->alpha = 0.5;
        grip->id = "tools";
    }
    display_.newImage(*strip, "assets/baseLanguage.png", 0, 0);
    for (int k = 1; k <= 4; ++k) {
        engine::ImageObject* choice =
            display_.newImage(*strip, options_.choicePrefix + std::to_string(k) + ".png", 45, choiceY(k));
        choice->id = options_.choiceIdPrefix + std::to_string(k);
    }
    check_ = display_.newImage(*strip, "assets/check.png", 0, choiceY(1) - 10);
    engine::ImageObject* tab = display_.newImage(*strip, options_.tabFile, 40 - baseWidth / 2, 48 - baseHeight_ / 2);
    tab->id = "tools";

    if (options_.withCaption) {
        const double tabHeight = tab->height();
        engine::TextOptions text;
        text.text = options_.caption;
        text.font = "systemBold";
        text.fontSize = 40;
        // The wrap width comes from the base's height because the text is turned a quarter circle
        // and runs along that side.
        text.width = baseHeight_ - 10;
        text.align = engine::TextAlign::center;
        text.color = {0, 0, 0, 1};
        engine::TextObject* caption = display_.newText(*strip, text);
        caption->x = -tabHeight + 22;
        caption->y = tabHeight / 2 + 5;
        caption->rotation = -90;  // reads from bottom to top
        caption_ = caption;
    }
    return outer;
}

// Rows are 82 units apart, counted from the base's top edge. A base 400 high puts the four rows at
// -154, -72, 10 and 92.
double chooserStrip::choiceY(int k) const { return 46 - baseHeight_ / 2 + 82 * (k - 1); }

bool chooserStrip::mark(int k) {
    if (k < 1 || k > 4) return false;
    marked_ = k;
    // Before show() there is no check mark to move, and only marked_ is recorded.
    if (auto* check = check_.get()) check->y = choiceY(k);
    return true;
}

void chooserStrip::setCaption(const std::string& text) {
    // The new text is not kept in options_, so another show() starts from the original caption
    // again.
    if (auto* caption = caption_.get()) caption->setText(text);
}

}  // namespace terco
