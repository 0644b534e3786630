// The end of a chaplet and leaving the scene.
#include "content/languageTable.hpp"
#include "content/placeCaption.hpp"
#include "engine/runtime/runtime.hpp"
#include "prayer/controleVersiculo.hpp"
#include "prayer/prayerController.hpp"
#include "prayer/quietCaption.hpp"
#include "prayer/toolsNextPrior.hpp"
#include "shell/appState.hpp"
#include "ui/centredText.hpp"

namespace terco {

namespace {

constexpr double closingFadeMs = 1500;
constexpr double closingAmenSize = 96, closingThanksSize = 57;
constexpr double closingLineGap = 130;          // between the two lines' centres
constexpr double closingAboveBoardCentre = -40;  // the paper's frame is deeper below
constexpr double closingNameSize = 50, closingNameAboveAmen = 70, closingNameWrap = 860;
const engine::Color closingNameColour = engine::Color::rgb255(39, 64, 80);
constexpr double endChoicesY = 880, endChoicesApart = 460, endChoiceScale = 1.3;
const engine::Color closingAmenColour = engine::Color::rgb255(140, 24, 16);

void hide(engine::DisplayObject* object) {
    if (object) object->isVisible = false;
}

}  // namespace

// Called by the step source when the scene asks to move past the last step.
// The beads flash and fly up one after the other; of the controls only the
// back button comes back, once the last bead has gone, and with it the
// paper, bearing the closing word. Whatever only means "praying" (the touch
// ring, the play and pause icons, the litany bar) goes at once.
void prayerController::endSequence() {
    if (ended_) return;
    ended_ = true;
    voiceClock_.stop();
    endIntentions();
    markCurrentBead();
    refreshCaption();
    hide(toolsView_.get());
    hide(backButton_.get());
    chain_->endScatter();
    runtime_.timers().after(
        chain_->endScatterMs() + backButtonAfterScatterMs,
        [this] {
            if (engine::Button* back = backButton_.get()) back->isVisible = true;
            showClosingWord();
        },
        this);
    for (auto& panel : verses_) {
        if (panel) panel->remove();
        panel.reset();
    }
    hide(mysteryView_.get());
    hide(stepButton_.get());
    hide(text_.get());
    hide(chain_->messageBoard());
    hidePrayingSigns();
    state_.TercoSettings.position().clear();
    state_.save();
}

// The ring invites a touch that no longer acts and the icons tell of a
// narration that is over. The side picture goes with the set's card, which
// would leave it an empty frame: the paper names what was prayed instead.
void prayerController::hidePrayingSigns() {
    for (engine::DisplayObject* sign : {touchHint_.get(), playIcon_.get(), pauseIcon_.get()}) hide(sign);
    hide(litanyBar_.get());
    hide(sidePicture_.get());
    for (auto& bead : setBeadViews_) hide(bead.get());
}

// The chaplet's name and, for the rosary, the mysteries prayed: the day's
// set, or all four in full-rosary mode.
std::string prayerController::prayedName() const {
    const auto word = [this](const char* key, int n) {
        std::string name(key);
        name.append(std::to_string(n));
        return state_.idioma.text(name);
    };
    std::string name = word("TPTERCO_", kind_.tipoTerco);
    if (!kind_.withMysteries) return name;
    name.append("\n");
    if (state_.TercoSettings.tpRosario() != 4) return name.append(word("M", steps_->getMisterio()));
    bool first = true;
    for (const int set : {1, 4, 2, 3}) {
        if (!first) name.append(", ");
        name.append(word("m", set));
        first = false;
    }
    return name;
}

// The end's two ways on: the chaplet again from its start, or home.
void prayerController::addEndChoices() {
    engine::Display& display = runtime_.display();
    const int language = state_.idioma.getIdioma();
    const auto add = [&](const std::string& id, const std::string& words, double x, std::function<void()> act) {
        auto choice = std::make_unique<quietCaption>(display);
        choice->setText(words);
        choice->id = id;
        choice->x = x;
        choice->y = endChoicesY;
        choice->xScale = choice->yScale = endChoiceScale;
        choice->addTouchListener([this, act](engine::TouchEvent& event) {
            if (event.phase == engine::TouchPhase::ended && state_.enableScreen && !leaving_) act();
            return true;
        });
        engine::DisplayObject* shown = view_.insert(std::move(choice));
        shown->alpha = 0;
        runtime_.transitions().to(shown, engine::motion({{engine::Property::alpha, 1.0}}, closingFadeMs));
    };
    add("prayAgain", content::prayAgainCaption(language), 540 - endChoicesApart / 2, [this] { prayAgain(); });
    add("goHome", content::goHomeCaption(language), 540 + endChoicesApart / 2, [this] { leave(); });
}

void prayerController::prayAgain() { leaveTo(kind_.sceneName); }

// The paper comes back without its body (the beads fall through it) and
// bears an Amen and the Church's thanksgiving, centred on it.
void prayerController::showClosingWord() {
    engine::DisplayObject* board = chain_->messageBoard();
    if (!board || closingWord_) return;
    engine::Display& display = runtime_.display();
    const content::LanguageTexts& texts = content::textsFor(state_.idioma.getIdioma());
    auto word = std::make_unique<engine::Group>();
    word->id = "closingWord";
    newCentredText(display, *word, texts.amem, "systemBold", closingAmenSize, closingAmenColour)->y =
        -closingLineGap / 2;
    newCentredText(display, *word, texts.gracasADeus, "systemBold", closingThanksSize, {0, 0, 0, 1})->y =
        closingLineGap / 2;
    engine::TextObject* name =
        newCentredText(display, *word, prayedName(), "systemBold", closingNameSize, closingNameColour, closingNameWrap);
    name->id = "prayedName";
    name->y = -closingLineGap / 2 - closingNameAboveAmen - name->height() / 2;
    word->x = board->x;
    word->y = board->y - closingAboveBoardCentre;

    // Above the paper, under the chain and the toys.
    engine::Group* shown = word.get();
    view_.insertAt(view_.indexOf(board) + 1, std::move(word));
    closingWord_ = shown;
    addEndChoices();
    for (engine::DisplayObject* object : {board, static_cast<engine::DisplayObject*>(shown)}) {
        object->alpha = 0;
        object->isVisible = true;
        runtime_.transitions().to(object, engine::motion({{engine::Property::alpha, 1.0}}, closingFadeMs));
    }
}

// The position is not saved here: it was saved at the last step change.
void prayerController::leave() { leaveTo("mainScene"); }

void prayerController::leaveTo(const std::string& scene) {
    engine::Button* back = backButton_.get();
    if (!state_.enableScreen || !back || !back->isVisible || leaving_) return;
    leaving_ = true;
    voiceClock_.stop();
    engine::Audio& audio = runtime_.audio();
    audio.rewind(narrationChannel);
    audio.stop(narrationChannel);
    // A narration still waiting for its delay would start under the fade.
    narration_->cancelWaiting();
    removeKeyHandler();
    autoScroll_.stop();
    engine::SceneChange change;
    change.effect = engine::SceneEffect::fade;
    change.time = leaveFadeMs;
    change.params = {{"scene", scene}};
    runtime_.scenes().gotoScene("loadingscreen", change);
}

}  // namespace terco
