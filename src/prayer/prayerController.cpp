#include "prayer/prayerController.hpp"

#include <algorithm>

#include "content/languageTable.hpp"
#include "content/placeCaption.hpp"
#include "engine/audio/soundDuration.hpp"
#include "engine/audio/soundPath.hpp"
#include "engine/runtime/runtime.hpp"
#include "shell/appState.hpp"

namespace terco {

namespace {
constexpr int holyQueenBead = 3;  // tpConta of the Hail Holy Queen, prayed on the medal
}  // namespace

void prayerController::advance() {
    // Once ended, nothing is left to move to: a second pass would scatter
    // the beads again.
    if (!state_.enableScreen || ended_) return;
    endIntentions();
    resumeIfPaused();
    spinStepButton();
    cruz_->play();
    releaseMedalOnHolyQueen();
    if (kind_.withMysteries) switchMysterySetIfDone();

    const std::string text = steps_->getTerco();  // past the last step this runs the end sequence
    if (engine::TextObject* shown = text_.get()) shown->setText(text);
    state_.save();

    refreshLitany();
    narrate();
    refreshText();
    if (steps_->getGloria()) vibrateTwice();
    refreshMystery();
    arrive();
    markCurrentBead();
    refreshCaption();
}

void prayerController::stepBack() {
    if (!state_.enableScreen || ended_) return;
    endIntentions();
    resumeIfPaused();
    spinStepButton();
    cruz_->play();
    releaseMedalOnHolyQueen();
    if (steps_->getIndexAtual() <= 1) {
        refreshBeads();
        return;
    }
    steps_->stepBack();
    state_.save();
    refreshLitany();
    narrate();
    if (engine::TextObject* shown = text_.get()) shown->setText(steps_->getTercoText());
    refreshText();
    refreshBeads();
    if (!steps_->getStatus()) return;
    if (kind_.withMysteries && state_.TercoSettings.position().underWay() && misterios_)
        misterios_->play(misterio(), steps_->getMisterioAtual());
    if (steps_->getGloria()) vibrateTwice();
    refreshMystery();
    arrive();
}

// The step's bead: one vibration, the bead lit and the crucifix kicked.
void prayerController::arrive() {
    if (!steps_->getStatus()) return;
    vibrateOnce();
    const int n = steps_->getIndexConta().value_or(0);
    const bool exists = chain_->bead(n) != nullptr;
    if (kind_.guardedLighting && !exists) return;
    chain_->lightBead(n);
    chain_->kick();
}

void prayerController::resumeIfPaused() {
    engine::DisplayObject* play = playIcon_.get();
    if (!state_.TercoSettings.stNarrador() || !play || !play->isVisible) return;
    runtime_.audio().resume(narrationChannel);
    voiceClock_.resume(runtime_.now());
    play->isVisible = false;
    if (engine::DisplayObject* pause = pauseIcon_.get()) pause->isVisible = true;
}

void prayerController::spinStepButton() {
    engine::Button* button = stepButton_.get();
    if (!button) return;
    runtime_.transitions().cancel(spin_);
    button->alpha = 0.3;
    button->rotation = 0;
    scrollBlocked_ = true;
    engine::TransitionSpec spec;
    spec.to = {{engine::Property::alpha, 1}, {engine::Property::rotation, 360}};
    spec.time = spinMs;
    spec.owner = this;
    // A pause that began during the spin keeps the text still.
    spec.onComplete = [this] {
        engine::DisplayObject* play = playIcon_.get();
        scrollBlocked_ = play && play->isVisible;
    };
    spin_ = runtime_.transitions().to(button, std::move(spec));
}

void prayerController::releaseMedalOnHolyQueen() {
    if (steps_->getTipoConta() == holyQueenBead) chain_->releaseMedal();
}

// Full-rosary mode passes from a finished set to the next one, in the order
// Joyful, Luminous, Sorrowful, Glorious, without praying the opening again.
void prayerController::switchMysterySetIfDone() {
    if (state_.TercoSettings.tpRosario() != 4 || !steps_->getFimBlocoAveMaria() || misterio() == 3) return;
    Settings& settings = state_.TercoSettings;
    const int current = misterio();
    settings.set(settingsKeys::MISTERIO, current == 1 ? 4 : current == 4 ? 2 : 3);
    steps_->setMisterio();
    state_.save();
    steps_->setReinicioRosario();
    steps_->iniciar(kind_.tipoTerco);
    refreshBeads();
}

void prayerController::refreshLitany() {
    ProgressBar* bar = litanyBar_.get();
    if (!bar) return;
    bar->isVisible = steps_->isLadainha();
    if (bar->isVisible) bar->setProgress(steps_->getPosLadainha(), steps_->countLadainha());
}

// A step without a recording silences the one before it: left playing, its
// end would carry the chaplet on from a step the user has left.
void prayerController::narrate() {
    voiceClock_.stop();
    if (!state_.TercoSettings.stNarrador() || ended_) return;
    if (steps_->isAudio()) {
        narration_->audioPlay();
        startVoiceClock();
    } else {
        runtime_.audio().stop(narrationChannel);
    }
}

// The recording's length is read from its file, as the audio backends do;
// it starts after the narration's delay.
void prayerController::startVoiceClock() {
    const std::optional<std::string> recording = steps_->getAudio();
    if (!recording) return;
    const std::optional<double> length =
        engine::soundFileDurationMs(engine::resolveSoundPath(runtime_.assets().root(), *recording));
    if (length) voiceClock_.start(runtime_.now() + PrayerNarration::narrationDelayMs, *length);
}

std::optional<double> prayerController::voiceDistance() const {
    engine::TextObject* text = text_.get();
    if (!text || !voiceClock_.isRunning()) return std::nullopt;
    return VoiceFollow::offsetFor(text->lines(), voiceClock_.progress(runtime_.now()),
                                  PrayerAutoScroll::travel(text->height()));
}

void prayerController::refreshText() {
    engine::ScrollView* view = scrollView_.get();
    engine::TextObject* text = text_.get();
    autoScroll_.stop();
    if (!view || !text) return;
    view->setScrollHeight(PrayerAutoScroll::scrollExtent(text->height()));
    view->scrollToPosition(0, scrollToTopMs, [this] { autoScroll_.restart(runtime_.now()); });
}

// With the narrator on the button starts the chaplet and from then on only
// pauses and resumes; with it off every touch after a finished spin advances.
void prayerController::onStepButton() {
    if (!state_.enableScreen) return;
    engine::Button* button = stepButton_.get();
    const bool spun = button && button->alpha >= 1;
    const int index = steps_->getIndexAtual();
    if (awaitingIntentions_) {  // a touch ends the quiet and goes on
        closeTools();
        advance();
    } else if (spun && (!state_.TercoSettings.stNarrador() || index == 1)) {
        closeTools();
        advance();
    } else {
        pauseHalf();
    }
}

// With the narrator on and the chaplet under way, a pause or a resume.
void prayerController::pauseHalf() {
    if (state_.TercoSettings.stNarrador() && steps_->getIndexAtual() > 1) togglePause();
}

void prayerController::togglePause() {
    engine::DisplayObject* pause = pauseIcon_.get();
    engine::DisplayObject* play = playIcon_.get();
    if (!pause || !play) return;
    engine::Audio& audio = runtime_.audio();
    if (pause->isVisible) {
        audio.pause(narrationChannel);
        voiceClock_.pause(runtime_.now());
        pause->isVisible = false;
        play->isVisible = true;
        scrollBlocked_ = true;
        openTools();
    } else if (play->isVisible) {
        audio.resume(narrationChannel);
        voiceClock_.resume(runtime_.now());
        play->isVisible = false;
        pause->isVisible = true;
        scrollBlocked_ = false;
        closeTools();
    }
}

// A stop (a newer narration, or the scene being left) reports false and
// moves nothing; the stream itself is released by the step source.
void prayerController::onNarradorFinished(bool completed) {
    if (!completed || leaving_ || ended_) return;
    voiceClock_.stop();
    if (isOffering()) {
        awaitIntentions();
        return;
    }
    closeTools();
    advance();
}

bool prayerController::isOffering() const {
    return steps_->getTercoText() == content::textsFor(state_.idioma.getIdioma()).oferecimento;
}

// The offering ends by asking for one's intentions: the chaplet waits in
// quiet, saying so on the quiet line, until the time is up or the user goes
// on. The end of the wait goes on as a finished narration would.
void prayerController::awaitIntentions() {
    awaitingIntentions_ = true;
    if (quietCaption* line = caption_.get()) line->setText(content::intentionsCaption(state_.idioma.getIdioma()));
    intentionsTimer_ = runtime_.timers().after(
        intentionsPauseMs,
        [this] {
            endIntentions();
            if (leaving_ || ended_) return;
            closeTools();
            advance();
        },
        this);
}

void prayerController::endIntentions() {
    if (!awaitingIntentions_) return;
    awaitingIntentions_ = false;
    runtime_.timers().cancel(intentionsTimer_);
    refreshCaption();
}

// The quiet line says where the prayer is.
void prayerController::refreshCaption() {
    quietCaption* line = caption_.get();
    if (!line || awaitingIntentions_) return;
    const int language = state_.idioma.getIdioma();
    const content::Place place = content::placeOf(steps_->terco(), steps_->getIndexAtual(), kind_.tipoTerco);
    line->setText(ended_ ? std::string() : content::placeCaption(place, kind_.tipoTerco, language));
}

int prayerController::beadPosition() const {
    if (steps_->getStatus()) return steps_->getIndexConta().value_or(0);
    return steps_->getIndexContaAtual();
}

// The ring sits on the bead the prayer has reached, the last one lit: a
// step prayed off the beads (a Glory Be, Liberation's three invocations
// after each bead's first) keeps it on its bead. Before the first bead and
// after the end there is none.
// The rosary's Hail, Holy Queen is prayed on the medal, whose place comes
// after the last bead's: from that step on the ring is the medal's.
void prayerController::markCurrentBead() {
    const int place = ended_ ? 0 : beadPosition();
    const bool onMedal =
        !ended_ && (steps_->getTipoConta() == holyQueenBead || place > static_cast<int>(chain_->beadCount()));
    if (onMedal)
        chain_->markMedal();
    else
        chain_->markBead(place);
}

void prayerController::refreshBeads() {
    chain_->unlightAfter(beadPosition());
    markCurrentBead();
    refreshCaption();
    refreshMystery();
    updateSetIndicator();
}

void prayerController::vibrateOnce() {
    if (state_.TercoSettings.stVibraCall()) runtime_.device().vibrate();
}

void prayerController::vibrateTwice() {
    if (!state_.TercoSettings.stVibraCall()) return;
    runtime_.device().vibrate();
    runtime_.timers().after(
        secondVibrationMs,
        [this] {
            if (state_.TercoSettings.stVibraCall()) runtime_.device().vibrate();
        },
        this);
}

}  // namespace terco
