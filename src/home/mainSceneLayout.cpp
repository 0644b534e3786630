// The home screen's objects, made in drawing order: each one lies above the
// ones before it.
#include <algorithm>

#include "donation/PurchaseUI.hpp"
#include "engine/runtime/runtime.hpp"
#include "engine/widget/button.hpp"
#include "home/closeCaption.hpp"
#include "home/homeLayout.hpp"
#include "home/continueCaption.hpp"
#include "home/homeNames.hpp"
#include "home/mainScene.hpp"
#include "prayer/quietCaption.hpp"
#include "shell/appState.hpp"
#include "ui/centredText.hpp"

namespace terco {

namespace {

// The harp angel floats 240 units above and below its place: this far below
// the frame's top, the top of its float still leaves the "10" badge and the
// close button above it clear.
constexpr double harpAngelBelowTop = 990;
constexpr double continueWhereGap = 4;  // from the Continue button's lower edge to the caption's band
// The violin angel's face sinks to y = 572 at the lowest of its float; the
// post-it's paper, 320 high, stays below that.
constexpr double postItBelowTop = 820, postItLowest = 760;

void anchorTopRight(engine::DisplayObject& object) {
    object.anchorX = 1;
    object.anchorY = 0;
}

// Shown only in full-rosary mode.
// Built around its own origin, the middle of its left edge; placed by
// layOutChapletAndLiturgy.
engine::Group* addPostIt(engine::Display& display, engine::Group& parent, const std::string& text) {
    const double left = 0, middle = 0;
    engine::Group* postIt = display.newGroup(parent);
    postIt->id = "postit";
    engine::ImageObject* paper = display.newImage(*postIt, "assets/postit.png");
    paper->anchorX = 0;
    paper->x = left;
    paper->y = middle;
    paper->alpha = 0.4;
    engine::TextObject* note =
        newCentredText(display, *postIt, text, "system", 40, {0, 0, 0, 1}, 200);
    note->id = "postitText";
    // Turned about the middle of its left edge.
    note->anchorX = 0;
    note->anchorY = 0.5;
    note->x = left + 60;
    note->y = middle;
    note->rotation = 11;
    return postIt;
}

}  // namespace

void mainScene::buildLayout() {
    engine::Runtime& runtime = state_.runtime;
    engine::Display& display = runtime.display();
    const ScreenFrame& frame = state_.scr_crtl;
    const int kind = state_.TercoSettings.intOr(settingsKeys::TIPO_TERCO, 1);

    engine::ImageObject* badge = display.newImage(*view, "assets/ten_year.png");
    badge->id = "badge";
    anchorTopRight(*badge);
    badge->x = frame.right - 10;
    badge->y = frame.top + 350;

    const auto barSize = runtime.assets().imageSize("assets/tools_top.png");
    engine::ImageObject* bar =
        display.newImageRect(*view, "assets/tools_top.png", frame.width, barSize ? barSize->height : 0);
    bar->id = "toolsTop";
    anchorTopRight(*bar);
    bar->x = frame.right;
    bar->y = frame.top;

    engine::ImageObject* titleBase = display.newImage(*view, "assets/titleBase.png");
    titleBase->id = "titleBase";
    anchorTopRight(*titleBase);
    titleBase->x = frame.right;
    titleBase->y = frame.top + 80;

    engine::ImageObject* background = display.newImage(*view, kindBackgroundPath(kind));
    background->id = "background";
    background->anchorX = 0;
    background->x = frame.left;
    background->y = 960;
    kindBackground_ = background;

    // Above the kind background, whose rays and glow would tint them.
    addAngels();

    postIt_ = addPostIt(display, *view, state_.idioma.text("ROSARIO_COMPLETO"));

    engine::ImageObject* chaplet = display.newImage(*view, homeChapletKind(kind).chapletPicture);
    chaplet->id = "terco";
    chaplet->anchorY = 0;
    chaplet->x = 548;
    chaplet->y = frame.top + 220;
    chapletPicture_ = chaplet;

    donation_.createButtom(*view);
    addLiturgyPanel();

    engine::ButtonOptions close;
    close.defaultFile = "assets/btnClose_off.png";
    close.overFile = "assets/btnClose_on.png";
    // Not gated: closing works even while a panel is open.
    close.onRelease = [&runtime](engine::TouchEvent&) {
        runtime.device().quit();
        return true;
    };
    auto* closeButton = view->insert(std::make_unique<engine::Button>(display, close));
    closeButton->id = "close";
    closeButton->x = frame.right - closeButton->width() / 2;
    closeButton->y = frame.top + 245 + closeButton->height() / 2;

    engine::TextObject* caption = newCentredText(display, *view, "", "systemBold", closeCaptionSize, {1, 1, 1, 1});
    caption->id = "closeCaption";
    anchorTopRight(*caption);
    caption->x = frame.right - closeCaptionFromRight;
    setCloseCaption(*caption, state_.idioma.text("FECHAR"), frame.top);
    closeCaption_ = caption;

    addChapletKindButton();
    addButtons();
    addTitle();
    addChoosers();
    addSettingsButton();
    layOutChapletAndLiturgy(state_.idioma.getIdioma() == 1);
    showKindTools();
}

void mainScene::layOutChapletAndLiturgy(bool withLiturgy) {
    const ScreenFrame& frame = state_.scr_crtl;
    engine::Group* panel = liturgyPanel_.get();
    const engine::Rect bounds = panel ? panel->localBounds() : engine::Rect{};
    const HomeFit fit = fitChapletAndLiturgy(frame, withLiturgy && panel ? bounds.h : 0);
    if (engine::ImageObject* chaplet = chapletPicture_.get()) chaplet->xScale = chaplet->yScale = fit.pictureScale;
    if (panel) {
        const double centreX = bounds.x + bounds.w / 2;
        panel->xScale = panel->yScale = fit.panelScale;
        panel->x = liturgyPanelX + centreX * (1 - fit.panelScale);
        panel->y = withLiturgy ? fit.panelTop - bounds.y * fit.panelScale
                               : frame.bottom - bounds.h / 2 - liturgyPanelAboveBottom;
    }
    // The post-it stands at the left edge, below the lowest the violin
    // angel's face sinks and above the liturgy panel, clear of the crucifix
    // and the harp angel's side.
    if (engine::Group* postIt = postIt_.get()) {
        postIt->x = frame.left;
        postIt->y = std::max(frame.top + postItBelowTop, postItLowest);
    }
}

// The full rosary and the mysteries belong to the rosary alone: the other
// kinds show neither the post-it nor the mystery chooser.
void mainScene::showKindTools() {
    const ChapletKind& kind = homeChapletKind(state_.TercoSettings.tipoTerco());
    if (engine::Group* postIt = postIt_.get())
        postIt->isVisible = kind.withMysteries && state_.TercoSettings.tpRosario() == 4;
    if (mysteries_) {
        if (!kind.withMysteries) mysteries_->close();
        if (engine::Group* strip = mysteries_->strip().view()) strip->isVisible = kind.withMysteries;
    }
}

void mainScene::addAngels() {
    engine::Group* violin = view->insert(violino_->show());
    violin->id = "anjoViolino";
    violin->x = 160;
    violin->y = 260;
    engine::Group* harp = view->insert(harpa_->show());
    harp->id = "anjoHarpa";
    harp->x = 900;
    harp->y = state_.scr_crtl.top + harpAngelBelowTop;
}

void mainScene::addButtons() {
    const ScreenFrame& frame = state_.scr_crtl;
    const PrayerPosition position = state_.TercoSettings.position();
    // A place of another kind is kept: starting anew gives it up, and
    // choosing its kind again offers Continue.
    const bool placeSaved = position.anyKindUnderWay();

    engine::Group* start = view->insert(start_->show("NOVO", state_.idioma.text("NOVO")));
    start->id = "novo";
    if (!placeSaved) start_->setText(state_.idioma.text("INICIAR"));
    start->x = 540;
    start->y = frame.top + 360;
    start->addTouchListener([this](engine::TouchEvent& event) { return onStartTouch(event, true); });
    startButton_ = start;

    if (!placeSaved) return;
    engine::Group* resume = view->insert(continue_->show("CONTINUAR", state_.idioma.text("CONTINUAR")));
    resume->id = "continue";
    resume->x = 540;
    resume->y = frame.top + 600;
    resume->addTouchListener([this](engine::TouchEvent& event) { return onStartTouch(event, false); });
    continueButton_ = resume;
    // Under the button, where it goes on; measured before the caption
    // joins the group and widens its bounds.
    continueWhereTop_ = resume->height() / 2 + continueWhereGap;
    quietCaption* where = resume->insert(std::make_unique<quietCaption>(state_.runtime.display()));
    where->id = "continueWhere";
    continueWhere_ = where;
    refreshContinue();
}

// Continue is offered for the kind of the saved place only, and says where
// it goes on in the language shown.
void mainScene::refreshContinue() {
    engine::Group* resume = continueButton_.get();
    if (!resume) return;
    resume->isVisible = state_.TercoSettings.position().underWay();
    continue_->setText(state_.idioma.text("CONTINUAR"));
    quietCaption* where = continueWhere_.get();
    if (!where) return;
    where->setText(continueCaption(state_));
    // Hung from the button by its top, however many lines it holds.
    where->y = continueWhereTop_ + where->band().height() / 2;
}

void mainScene::addTitle() {
    // A holder keeps the title's place in the drawing order when a change of
    // language swaps the picture.
    engine::Group* holder = state_.runtime.display().newGroup(*view);
    holder->id = "titleHolder";
    titleHolder_ = holder;
    showTitle(state_.idioma.getIdioma());
}

// Replaces the holder's content: child 0 is removed until none is left, then the new picture goes
// in. Since the holder itself stays, this can be called any number of times without the title
// moving above later objects.
void mainScene::showTitle(int language) {
    engine::Group* holder = titleHolder_.get();
    // The reference is empty until addTitle() has made the holder.
    if (!holder) return;
    while (holder->numChildren() > 0) holder->child(0)->removeSelf();
    engine::ImageObject* title = state_.runtime.display().newImage(*holder, titleImagePath(language));
    title->id = "title";
    anchorTopRight(*title);
    title->x = state_.scr_crtl.right - 35;
    title->y = state_.scr_crtl.top + 100;
}

void mainScene::addChoosers() {
    const double x = state_.scr_crtl.right - 115;

    languages_ = std::make_unique<toolsLanguage>(
        state_, toolsLanguageOptions{[this](int language) { onLang(language); }, [this] { onSetting(); },
                                     // The closed mystery strip (its tab alone shows) stays in reach
                                     // over the open flags: a touch meant for the mysteries must
                                     // never change the language.
                                     [this] {
                                         engine::Group* tab = mysteries_ ? mysteries_->strip().view() : nullptr;
                                         if (tab && !mysteries_->isOpen()) tab->toFront();
                                     }});
    engine::Group* languageStrip = view->insert(languages_->show());
    languageStrip->id = "toolsLanguage";
    languageStrip->x = x;
    languageStrip->y = 1050;

    mysteries_ = std::make_unique<toolsMisterios>(state_,
                                                  toolsMisteriosOptions{[this](int misterio) { onMisterio(misterio); },
                                                                        [this](int misterio) { onMisterioPicked(misterio); }});
    engine::Group* mysteryStrip = view->insert(mysteries_->show());
    mysteryStrip->id = "toolsMisterios";
    mysteryStrip->x = x;
    mysteryStrip->y = 1160;
}

}  // namespace terco
