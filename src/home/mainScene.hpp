#pragma once
// The home screen: the scene the app opens on and every prayer scene returns
// to. It is built afresh on each visit from the shared state and the settings
// record, starts the background music, and opens the prayer scene of the
// current chaplet kind on start or Continue.
#include <functional>
#include <memory>

#include "engine/display/display.hpp"
#include "engine/input/touchEvent.hpp"
#include "engine/scene/scene.hpp"
#include "home/anjoMusico.hpp"
#include "home/ButtonTercos.hpp"
#include "home/buttonMain.hpp"
#include "home/helpMain.hpp"
#include "home/homeKeys.hpp"
#include "home/pergaminhoSetting.hpp"
#include "home/toolsLanguage.hpp"
#include "home/toolsMisterios.hpp"
#include "prayer/quietCaption.hpp"
#include "liturgy/controleLiturgia.hpp"
#include "liturgy/pergaminhoHtml.hpp"
#include "home/pergaminhoTercos.hpp"
#include "shell/modalGate.hpp"

namespace terco {

struct AppState;
class PurchaseUI;

class mainScene : public engine::Scene {
public:
    // `donation` outlives every visit: its flags carry over between them.
    mainScene(AppState& state, PurchaseUI& donation);
    ~mainScene() override;

    void create(engine::SceneEvent& event) override;
    void hide(engine::SceneEvent& event) override;
    void destroy(engine::SceneEvent& event) override;

    // The language change the language chooser reports with a language index
    // (1..4); the chooser saves the record right after.
    void onLang(int language);
    // The language chooser's word that a flag was picked: the record is saved.
    void onSetting();
    // The mystery chooser's pick: the set for the next chaplet, in memory only.
    void onMisterio(int misterio);
    // A set the user touched: remembered for the rest of the day, and saved.
    void onMisterioPicked(int misterio);
    // The chaplet chooser's pick: the screen shows kind `kind`, TIPO_TERCO
    // holds it and is saved, so the next start shows it too; Continue shows
    // only while the saved place is of that kind. A state off changes
    // nothing.
    void onChapletKind(int kind, bool state);

    // The settings scroll's reports: item 1..8 and its switch's new state.
    // Each option takes effect and is saved at once.
    void onSettingsSelected(int item, bool on);
    // The settings scroll has rolled up: the screen takes touches again.
    void onSettingsFinish();

    anjoMusico& violinAngel() { return *violino_; }
    anjoMusico& harpAngel() { return *harpa_; }
    toolsLanguage& languageChooser() { return *languages_; }
    toolsMisterios& mysteryChooser() { return *mysteries_; }
    // nullptr until the settings button is first used.
    pergaminhoSetting* settingsScroll() { return settingsScroll_.get(); }

    // The liturgy panel's word: a reading chosen opens it, 500 ms later.
    void onSelectedLiturgia(int id, const readingList& leituras);
    controleLiturgia& liturgyPanel() { return *liturgia_; }
    pergaminhoHtml* liturgyParchment() { return leitura_.get(); }
    // The chaplet chooser last opened, nullptr before the first.
    pergaminhoTercos* chapletChooser() { return chooser_.get(); }

private:
    static constexpr double liturgyPanelX = 460, liturgyPanelAboveBottom = 140;

    void buildLayout();
    void addAngels();
    void addButtons();
    void addTitle();
    void showTitle(int language);
    void addChoosers();
    void addLiturgyPanel();
    // Sizes and places the chaplet picture, the liturgy panel (when shown)
    // and the post-it so that none covers another.
    void layOutChapletAndLiturgy(bool withLiturgy);
    // Shows the post-it and the mystery chooser only for a kind that has
    // mysteries.
    void showKindTools();
    void openReading(const readingList& leituras);
    void addChapletKindButton();
    void openChapletChooser();
    void addSettingsButton();
    void openSettings();
    // The parchment panels and the other chaplets' pictures may still be on
    // their way (a browser's first visit): true when `open` was put off
    // until they are in.
    bool waitForSceneFiles(std::function<void()> open);
    void switchMusic(bool on);
    void chooseTrack(int track);
    void switchFullRosary(bool on);
    void confirmByVibration(bool on);
    void showHelp();
    void onHelpFinish();
    bool onStartTouch(const engine::TouchEvent& event, bool startsAnew);
    void startPrayer(bool startsAnew);
    void openPrayerScene();
    bool onKey(const engine::KeyEvent& event);
    void onBoundKey(HomeKey key);
    bool closeTopmost();
    void refreshContinue();
    void stopKeyHandler();

    AppState& state_;
    PurchaseUI& donation_;
    std::unique_ptr<anjoMusico> violino_, harpa_;
    std::unique_ptr<buttonMain> start_, continue_;
    std::unique_ptr<toolsLanguage> languages_;
    std::unique_ptr<toolsMisterios> mysteries_;
    std::unique_ptr<helpMain> help_;
    // Each open panel holds the modal gate; the scene's going releases them.
    ModalGate::Hold settingsHold_, chooserHold_, readingHold_;
    std::unique_ptr<pergaminhoSetting> settingsScroll_;
    std::unique_ptr<controleLiturgia> liturgia_;
    std::unique_ptr<pergaminhoHtml> leitura_;
    engine::TimerId readingDelay_;
    std::unique_ptr<ButtonTercos> tercos_;
    std::unique_ptr<pergaminhoTercos> chooser_;

    engine::Ref<quietCaption> continueWhere_;
    double continueWhereTop_ = 0;  // below the Continue button's picture, in the button's space
    engine::Ref<engine::Group> startButton_, continueButton_, helpOverlay_, titleHolder_, liturgyPanel_, postIt_;
    engine::Ref<engine::TextObject> closeCaption_;
    engine::Ref<engine::ImageObject> kindBackground_, chapletPicture_;
    keysOverlay keys_;
    int keyListener_ = 0;
};

}  // namespace terco
