#include "home/mainScene.hpp"

#include "donation/PurchaseUI.hpp"
#include "engine/runtime/runtime.hpp"
#include "home/closeCaption.hpp"
#include "home/homeNames.hpp"
#include "shell/appState.hpp"
#include "shell/mysteryPick.hpp"
#include "shell/windowTitle.hpp"

namespace terco {

namespace {
constexpr double helpPictureWidth = 1080;
bool validSet(int value) { return value >= 1 && value <= 4; }
}  // namespace

mainScene::mainScene(AppState& state, PurchaseUI& donation)
    : state_(state),
      donation_(donation),
      violino_(std::make_unique<anjoMusico>(state.runtime, anjoLooks::anjoViolino)),
      harpa_(std::make_unique<anjoMusico>(state.runtime, anjoLooks::anjoHarpa)),
      start_(std::make_unique<buttonMain>(state.runtime.display())),
      continue_(std::make_unique<buttonMain>(state.runtime.display())) {}

mainScene::~mainScene() { stopKeyHandler(); }

void mainScene::create(engine::SceneEvent&) {
    state_.parentGroup = view;
    Settings& settings = state_.TercoSettings;
    // The mystery chooser names the set in MISTERIO, and the prayer scene
    // indexes its tables with it: it must be a set before either sees it.
    if (!validSet(settings.intOr(settingsKeys::MISTERIO, 0))) settings.set(settingsKeys::MISTERIO, 1);

    buildLayout();

    if (settings.stMusica()) {
        violino_->add();
        harpa_->add();
    }
    state_.music.start();
    keyListener_ = state_.runtime.stage().addKeyListener(
        [this](const engine::KeyEvent& event) { return onKey(event); }, this);
    if (settings.intOr(settingsKeys::VERSION, 0) < state_.currentVersion) showHelp();

    languages_->setLanguage(settings.intOr(settingsKeys::IDIOMA, state_.idioma.getIdioma()));
    mysteries_->setMisterio(settings.intOr(settingsKeys::MISTERIO, 1));

    state_.runtime.device().setIdleTimer(false);
}

void mainScene::hide(engine::SceneEvent& event) {
    if (event.phase == engine::ScenePhase::did) state_.runtime.scenes().removeScene(name());
}

void mainScene::destroy(engine::SceneEvent&) {
    state_.runtime.device().setIdleTimer(true);
    stopKeyHandler();
    violino_->remove();
    harpa_->remove();
    if (state_.parentGroup == view) state_.parentGroup = nullptr;
}

void mainScene::showHelp() {
    help_ = std::make_unique<helpMain>(state_.runtime, state_.idioma,
                                       helpMainOptions{[this] { onHelpFinish(); }});
    engine::Group* overlay = view->insert(help_->show());
    overlay->id = "helpOverlay";
    // Its arrows end at the picture's right edge, where the tools stand on
    // every screen: the frame's right edge, not the content area's.
    overlay->x = state_.scr_crtl.right - helpPictureWidth / 2;
    overlay->y = 910;
    helpOverlay_ = overlay;
}

// The new version reaches the file with the next save; until then a restart
// shows the overlay again.
void mainScene::onHelpFinish() {
    if (engine::Group* overlay = helpOverlay_.get()) overlay->removeSelf();
    state_.TercoSettings.set(settingsKeys::VERSION, state_.currentVersion);
}

bool mainScene::onStartTouch(const engine::TouchEvent& event, bool startsAnew) {
    if (event.phase == engine::TouchPhase::began) startPrayer(startsAnew);
    return true;
}

void mainScene::startPrayer(bool startsAnew) {
    if (!state_.enableScreen) return;
    if (startsAnew) {
        Settings& settings = state_.TercoSettings;
        // A new full rosary always begins with the Joyful mysteries.
        if (settings.tpRosario() == 4) settings.set(settingsKeys::MISTERIO, 1);
        settings.position().clear();
        state_.save();
    }
    openPrayerScene();
}

void mainScene::openPrayerScene() {
    engine::SceneManager& scenes = state_.runtime.scenes();
    const std::string next = homeChapletKind(state_.TercoSettings.intOr(settingsKeys::TIPO_TERCO, 1)).sceneName;
    // A chaplet whose scene is missing is an error, never another chaplet;
    // the user stays on the home screen rather than on the loading screen.
    if (!scenes.isRegistered(next)) {
        state_.runtime.log().line("mainScene: no prayer scene named \"" + next + "\"");
        return;
    }
    stopKeyHandler();
    engine::SceneChange change;
    change.effect = engine::SceneEffect::fade;
    change.time = 400;
    change.params = {{"scene", next}};
    scenes.gotoScene("loadingscreen", change);
}

bool mainScene::waitForSceneFiles(std::function<void()> open) {
    engine::AssetFiles& files = state_.runtime.files();
    if (files.sceneFilesHere()) return false;
    files.whenSceneFilesHere([open = std::move(open)](bool) { open(); }, this);
    return true;
}

void mainScene::stopKeyHandler() {
    if (keyListener_ != 0) state_.runtime.stage().removeKeyListener(keyListener_);
    keyListener_ = 0;
}

void mainScene::onMisterio(int misterio) {
    if (!validSet(misterio)) return;
    state_.TercoSettings.set(settingsKeys::MISTERIO, misterio);
    // Continue prays the set now chosen: its caption says which.
    refreshContinue();
}

void mainScene::onMisterioPicked(int misterio) {
    rememberMysteryPick(state_.TercoSettings, misterio, dateNumber(state_.runtime.device().localTime()));
    state_.save();
}

void mainScene::onSetting() { state_.save(); }

void mainScene::onLang(int language) {
    if (language < 1 || language > 4) return;
    Settings& settings = state_.TercoSettings;
    // The daily liturgy exists in Portuguese only: elsewhere the panel says so.
    if (liturgia_) liturgia_->setLanguage(language);
    layOutChapletAndLiturgy(liturgia_ ? liturgia_->panelShown() : language == 1);
    if (language == settings.intOr(settingsKeys::IDIOMA, state_.idioma.getIdioma())) return;

    state_.idioma.set(language);
    state_.runtime.setWindowTitle(windowTitleFor(language));
    // The step lists are the same in every language: the place is kept, and
    // Continue goes on at the same prayer in the new one.
    start_->setText(state_.idioma.text(settings.position().anyKindUnderWay() ? "NOVO" : "INICIAR"));
    if (engine::TextObject* caption = closeCaption_.get()) setCloseCaption(*caption, state_.idioma.text("FECHAR"), state_.scr_crtl.top);
    showTitle(language);
    mysteries_->refresh();
    if (engine::Group* postIt = postIt_.get())
        if (auto* note = dynamic_cast<engine::TextObject*>(postIt->find("postitText")))
            note->setText(state_.idioma.text("ROSARIO_COMPLETO"));
    donation_.refreshTexts();
    if (help_ && settings.intOr(settingsKeys::VERSION, 0) < state_.currentVersion) help_->refresh();
    settings.set(settingsKeys::IDIOMA, language);
    refreshContinue();

    // The user's narrator choice holds in every language that has recordings.
    settings.followLanguage(language);
}

}  // namespace terco
