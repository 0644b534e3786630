/*
 * Builds the help overlay once and keeps references to its texts, so that a language change can
 * rewrite them in place. The constants below are text keys, looked up both when the texts are
 * built and when they are refreshed, which keeps the two in step. Closing is only reported through
 * the caller's callback; taking the overlay off the screen is left to that callback.
 */
#include "home/helpMain.hpp"

#include "engine/device/deviceSettings.hpp"
#include "engine/runtime/runtime.hpp"
#include "engine/widget/button.hpp"
#include "ui/keysOverlay.hpp"

namespace terco {

namespace {
constexpr const char* kFirstCaption = "SETTING_CHK";
constexpr const char* kSecondCaption = "IDIOMA_CHK";
constexpr const char* kThirdCaption = "MISTERIO_CHK";
constexpr const char* kButtonCaption = "ENTENDI";
}  // namespace

// The picture goes in first, so the button and the texts added after it are drawn over it. The
// group is handed to the caller, while this object keeps only references to the texts.
std::unique_ptr<engine::Group> helpMain::show() {
    auto group = std::make_unique<engine::Group>();
    engine::Display& display = runtime_.display();
    display.newImage(*group, "assets/help_main.png", 0, 0);

    engine::ButtonOptions close;
    close.defaultFile = "assets/btnClose_off.png";
    close.overFile = "assets/btnClose_on.png";
    // The handler captures this object, which must therefore outlive the button.
    close.onRelease = [this](engine::TouchEvent&) {
        if (options_.onFinish) options_.onFinish();
        return true;
    };
    auto* button = group->insert(std::make_unique<engine::Button>(display, close));
    button->id = "helpMain";
    // Placed by its top-left corner.
    button->x = -180 + button->width() / 2;
    // Half the size is added because x and y name the button's centre: its left edge stays at -180
    // and its top at 200 whatever the picture measures.
    button->y = 200 + button->height() / 2;

    text0_ = caption(*group, kFirstCaption, -210);
    text1_ = caption(*group, kSecondCaption, -130);
    text2_ = caption(*group, kThirdCaption, -50);

    engine::TextOptions title;
    title.text = idioma_.text(kButtonCaption);
    title.font = "systemBold";
    title.fontSize = 35;
    title.align = engine::TextAlign::center;
    title.color = {1, 1, 1, 1};
    engine::TextObject* titleText = display.newText(*group, title);
    titleText->x = 0;
    titleText->y = 240;
    titleText_ = titleText;
    // The keyboard prays on the desktop only; a phone has no F1 to press.
    if (engine::isDesktopPlatform(runtime_.device().platformName())) {
        engine::TextOptions hint;
        hint.text = keysHint(idioma_.getIdioma());
        hint.fontSize = 30;
        hint.align = engine::TextAlign::center;
        hint.color = {0.25, 0.2, 0.15, 1};
        engine::TextObject* text = display.newText(*group, hint);
        text->id = "keysHint";
        keysHint_ = text;
        text->x = 5;
        text->y = 150;
    }
    return group;
}

engine::TextObject* helpMain::caption(engine::Group& group, const std::string& key, double y) {
    engine::TextOptions options;
    options.text = idioma_.text(key);
    options.font = "systemBold";
    options.fontSize = 40;
    options.align = engine::TextAlign::center;
    options.color = {0, 0, 0, 1};
    engine::TextObject* text = runtime_.display().newText(group, options);
    text->x = 5;
    text->y = y;
    return text;
}

// A text that does not exist is skipped: the keys hint is built on the desktop only, and before
// show there are none at all.
void helpMain::refresh() {
    if (auto* text = text0_.get()) text->setText(idioma_.text(kFirstCaption));
    if (auto* text = text1_.get()) text->setText(idioma_.text(kSecondCaption));
    if (auto* text = text2_.get()) text->setText(idioma_.text(kThirdCaption));
    if (auto* text = titleText_.get()) text->setText(idioma_.text(kButtonCaption));
    if (auto* text = keysHint_.get()) text->setText(keysHint(idioma_.getIdioma()));
}

}  // namespace terco
