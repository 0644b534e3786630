// The settings button and the settings scroll it opens. Each option the
// scroll reports takes effect at once and the whole record is saved, so
// every change is on disk before the next touch.
#include "content/rosarioRemapping.hpp"
#include "engine/runtime/runtime.hpp"
#include "engine/widget/button.hpp"
#include "home/mainScene.hpp"
#include "shell/appState.hpp"

namespace terco {

namespace {

constexpr int violinTrack = 0, chantTrack = 1;
constexpr int fullRosary = 4, singleSet = 1;

enum SettingsItem : int {
    musicItem = 1,
    vibrationItem = 2,
    narratorItem = 3,
    jaculatoriaItem = 4,
    violinItem = 5,
    chantItem = 6,
    fullRosaryItem = 7,
    ladainhaItem = 8,
};

// Only the rosary's step list has ejaculation groups and a litany: a stored
// position of another chaplet stays where it is when they are switched.
// Each touch of a sound step moves it on: normal, then faster (louder), then
// slower (softer), then normal again.
int nextSoundStep(int step) { return step == 2 ? 3 : step == 3 ? 1 : 2; }

bool prayingTheRosary(const Settings& settings) { return settings.tipoTerco() == 1; }

}  // namespace

void mainScene::addSettingsButton() {
    engine::Display& display = state_.runtime.display();
    const ScreenFrame& frame = state_.scr_crtl;
    engine::ButtonOptions options;
    options.sheet = "assets/buttonSetting.png";
    options.defaultFrame = 1;
    options.overFrame = 2;
    options.onRelease = [this](engine::TouchEvent&) {
        openSettings();
        return true;
    };
    auto* button = view->insert(std::make_unique<engine::Button>(display, options));
    button->id = "setting";
    button->x = frame.right - button->width() / 2;
    button->y = 748 + button->height() / 2;
}

void mainScene::openSettings() {
    if (!state_.enableScreen) return;
    if (waitForSceneFiles([this] { openSettings(); })) return;
    if (!settingsScroll_)
        settingsScroll_ = std::make_unique<pergaminhoSetting>(
            state_, pergaminhoSettingOptions{[this] { onSettingsFinish(); },
                                             [this](int item, bool on) { onSettingsSelected(item, on); }});
    engine::Group* parent = state_.parentGroup ? state_.parentGroup : view;
    engine::Group* scroll = settingsScroll_->show(*parent);
    if (!scroll) return;
    settingsHold_ = state_.enableScreen.close();
    scroll->id = "pergaminhoSetting";
    scroll->x = 540;
    scroll->y = 960;
}

void mainScene::onSettingsFinish() { settingsHold_.release(); }

void mainScene::onSettingsSelected(int item, bool on) {
    Settings& settings = state_.TercoSettings;
    PrayerPosition position = settings.position();
    switch (item) {
        case musicItem:
            switchMusic(on);
            break;
        case vibrationItem:
            confirmByVibration(on);
            settings.setVibraCall(on);
            break;
        case narratorItem:
            confirmByVibration(on);
            settings.setNarrador(on);
            break;
        case jaculatoriaItem:
            confirmByVibration(on);
            if (prayingTheRosary(settings) && position.underWay())
                position.set(content::remapJaculatoria(position.index(), on, state_.positionJaculatoria));
            settings.setJaculatoria(on);
            break;
        case violinItem:
            chooseTrack(on ? violinTrack : chantTrack);
            break;
        case chantItem:
            chooseTrack(on ? chantTrack : violinTrack);
            break;
        case fullRosaryItem:
            switchFullRosary(on);
            break;
        case pergaminhoSetting::narrationSpeedItem:
            settings.set(settingsKeys::VELOCIDADE_NARRADOR, nextSoundStep(settings.velocidadeNarrador()));
            break;
        case pergaminhoSetting::musicLevelItem:
            settings.set(settingsKeys::VOLUME_MUSICA, nextSoundStep(settings.volumeMusica()));
            // Heard at once, as the other sound items are.
            state_.music.followVolume();
            break;
        case ladainhaItem:
            if (prayingTheRosary(settings) && position.underWay())
                position.set(
                    content::clampLadainha(position.index(), settings.stJaculatoria(), state_.positionJaculatoria));
            settings.set(settingsKeys::LADAINHA, on);
            break;
        default:
            return;
    }
    state_.save();
}

// Whatever the vibration setting: it only says the touch was taken.
void mainScene::confirmByVibration(bool on) {
    if (on) state_.runtime.device().vibrate();
}

void mainScene::switchMusic(bool on) {
    if (on) {
        state_.TercoSettings.setMusica(true);
        state_.music.start();
        violino_->add();
        harpa_->add();
    } else {
        state_.music.stop();
        state_.TercoSettings.setMusica(false);
        violino_->remove();
        harpa_->remove();
    }
}

// The two music items act as one choice: the one not chosen shows off.
void mainScene::chooseTrack(int track) {
    if (settingsScroll_) {
        ToolsAppItem* other = settingsScroll_->labelItem(track == violinTrack ? chantItem : violinItem);
        if (engine::Switch* item = other ? other->switchItem() : nullptr) item->setState(false);
    }
    state_.TercoSettings.setIdMusica(track);
    state_.music.changeTrack(track);
}

void mainScene::switchFullRosary(bool on) {
    Settings& settings = state_.TercoSettings;
    settings.setTpRosario(on ? fullRosary : singleSet);
    // A full rosary begins with the Joyful set; a single set is the day's.
    const int misterio = on ? 1 : state_.misterioOfWeekday(state_.runtime.device().localTime().weekday);
    settings.set(settingsKeys::MISTERIO, misterio);
    showKindTools();
    mysteries_->setMisterio(misterio);
}

}  // namespace terco
