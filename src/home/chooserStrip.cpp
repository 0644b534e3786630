/*
 * Builds a strip of four picture choices that slides in and out inside a fixed mask, and reports
 * which one is touched. show() makes the figure anew, in its closed place; touches on its tab and
 * choices then pass through listen(), which asks the gate before toggle() or choose() runs. The
 * open state changes at once and the picture follows by a transition. Choosing only calls
 * onChoice: mark() and close() are left to the owner.
 */
#include "home/chooserStrip.hpp"

namespace terco {

namespace {

constexpr const char* baseImage = "assets/baseLanguage.png";
constexpr const char* maskImage = "assets/maskBaseLanguage.png";
constexpr const char* checkImage = "assets/check.png";
constexpr double choiceX = 45, firstChoiceTop = 46, choiceStep = 82;

}  // namespace

chooserStrip::chooserStrip(engine::Runtime& runtime, chooserStripOptions options)
    : runtime_(runtime), options_(std::move(options)) {}

// The listeners on the figure capture this, so the figure must go too. If it is already gone,
// outer_ is empty and nothing is done.
chooserStrip::~chooserStrip() {
    if (engine::Group* outer = outer_.get()) outer->removeSelf();
}

std::unique_ptr<engine::Group> chooserStrip::show() {
    if (engine::Group* old = outer_.get()) old->removeSelf();
    engine::Display& display = runtime_.display();
    auto outer = std::make_unique<engine::Group>();
    // The mask belongs to the outer group, which stays put while the strip slides inside it.
    if (auto mask = display.assets().mask(maskImage)) outer->setMask(*mask);
    outer_ = outer.get();

    engine::Group* strip = display.newGroup(*outer);
    strip->id = "strip";
    strip->x = closedOffset;
    strip_ = strip;
    open_ = false;
    marked_ = 0;

    const auto baseSize = display.assets().imageSize(baseImage);
    const double baseWidth = baseSize ? baseSize->width : 0;
    // choiceY() uses this height, so it must be set before the icons and the check are placed.
    baseHeight_ = baseSize ? baseSize->height : 0;

    if (options_.withCaption) {
        // A wider grip for the finger, under the base.
        engine::RectShape* grip = display.newRect(*strip, -60, 0, 45, baseHeight_);
        grip->fill = {1, 1, 1, 1};
        grip->alpha = 0.5;
        grip->id = "tools";
        listen(*grip, [this] { toggle(); });
    }
    // Open, the language strip lies over the mystery strip: its base takes
    // the touches between its flags, so the icons hidden behind it do not
    // answer them. Closed, only its edge shows and the tab behind it stays
    // within reach, so touches pass.
    engine::ImageObject* base = display.newImage(*strip, baseImage, 0, 0);
    base->addTouchListener([this](engine::TouchEvent&) { return open_; });
    for (int k = 1; k <= 4; ++k) {
        engine::ImageObject* choice =
            display.newImage(*strip, options_.choicePrefix + std::to_string(k) + ".png", choiceX, choiceY(k));
        choice->id = options_.choiceIdPrefix + std::to_string(k);
        listen(*choice, [this, k] { choose(k); });
    }
    check_ = display.newImage(*strip, checkImage, 0, choiceY(1) - 10);
    engine::ImageObject* tab = display.newImage(*strip, options_.tabFile, 40 - baseWidth / 2, 48 - baseHeight_ / 2);
    tab->id = "tools";
    listen(*tab, [this] { toggle(); });

    if (options_.withCaption) {
        const double tabHeight = tab->height();
        engine::TextOptions text;
        text.font = "systemBold";
        text.fontSize = 40;
        // The caption is turned by 90 degrees, so its width runs along the base's height.
        text.width = baseHeight_ - 10;
        text.align = engine::TextAlign::center;
        text.color = {0, 0, 0, 1};
        engine::TextObject* caption = display.newText(*strip, text);
        caption->x = -tabHeight + 22;
        caption->y = tabHeight / 2 + 5;
        caption->rotation = -90;  // reads from bottom to top
        caption_ = caption;
    }
    return outer;
}

bool chooserStrip::gateOpen() const { return !options_.isEnabled || options_.isEnabled(); }

void chooserStrip::listen(engine::DisplayObject& object, std::function<void()> action) {
    object.addTouchListener([this, action = std::move(action)](engine::TouchEvent& event) {
        // Every phase is consumed, even with the gate shut, so the touch does not go on to what
        // lies behind.
        if (event.phase == engine::TouchPhase::began && gateOpen()) action();
        return true;
    });
}

// With a base 400 high the four rows stand at -154, -72, 10 and 92 from the strip's centre.
double chooserStrip::choiceY(int k) const { return firstChoiceTop - baseHeight_ / 2 + choiceStep * (k - 1); }

bool chooserStrip::mark(int k) {
    if (k < 1 || k > 4) return false;
    marked_ = k;
    if (auto* check = check_.get()) check->y = choiceY(k);
    return true;
}

void chooserStrip::setCaption(const std::string& text) {
    // A strip made without a caption ignores the text. show() makes a new caption, so the text
    // must be set again after it.
    if (auto* caption = caption_.get()) caption->setText(text);
}

void chooserStrip::toggle() {
    if (open_) {
        close();
        return;
    }
    open();
}

void chooserStrip::open() {
    if (open_) return;
    // Set before onOpening runs, so a callback that calls open() again returns at once instead of
    // recursing.
    open_ = true;
    slideTo(openOffset);
    if (options_.onOpening) options_.onOpening();
}

void chooserStrip::close() {
    if (!open_) return;
    open_ = false;
    slideTo(closedOffset);
}

// close() itself ignores the gate; this one closes only when a touch on the tab would be heeded.
void chooserStrip::closeAsTab() {
    if (gateOpen()) close();
}

void chooserStrip::slideTo(double offset) {
    engine::Group* strip = strip_.get();
    if (!strip) return;
    engine::Transitions& transitions = runtime_.transitions();
    // A tap during a slide would otherwise leave two transitions pulling x towards different ends.
    transitions.cancel(slide_);
    // Only the end value is given: the engine's default time and easing.
    engine::TransitionSpec slide;
    slide.to = {{engine::Property::x, offset}};
    slide_ = transitions.to(strip, std::move(slide));
}

void chooserStrip::choose(int k) {
    if (options_.onChoice) options_.onChoice(k);
}

}  // namespace terco
