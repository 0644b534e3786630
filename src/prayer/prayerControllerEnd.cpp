// The end of a chaplet and leaving the scene.
#include "engine/runtime/runtime.hpp"
#include "prayer/controleVersiculo.hpp"
#include "prayer/prayerController.hpp"
#include "prayer/toolsNextPrior.hpp"
#include "shell/appState.hpp"

namespace terco {

namespace {
void hide(engine::DisplayObject* object) {
    if (object) object->isVisible = false;
}
}  // namespace

// Called by the step source when the scene asks to move past the last step.
// The beads flash and fly up one after the other; of the controls only the
// back button comes back, once the last bead has gone.
void prayerController::endSequence() {
    if (ended_) return;
    ended_ = true;
    hide(toolsView_.get());
    hide(backButton_.get());
    chain_->endScatter();
    runtime_.timers().after(
        chain_->endScatterMs() + backButtonAfterScatterMs,
        [this] {
            if (engine::Button* back = backButton_.get()) back->isVisible = true;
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
    saveIndex(0);
}

// The position is not saved here: it was saved at the last step change.
void prayerController::leave() {
    engine::Button* back = backButton_.get();
    if (!state_.enableScreen || !back || !back->isVisible || leaving_) return;
    leaving_ = true;
    engine::Audio& audio = runtime_.audio();
    audio.rewind(narrationChannel);
    audio.stop(narrationChannel);
    // A narration still waiting for its delay would start under the fade.
    runtime_.timers().cancelOwnedBy(steps_.get());
    removeKeyHandler();
    autoScroll_.stop();
    engine::SceneChange change;
    change.effect = engine::SceneEffect::fade;
    change.time = leaveFadeMs;
    change.params = {{"scene", "mainScene"}};
    runtime_.scenes().gotoScene("loadingscreen", change);
}

// Each key does what the control it stands for does, gate included; the
// screen saver and a change of scene take every touch, so they hold back
// those keys too.
bool prayerController::onKey(const engine::KeyEvent& event) {
    const bool touchesHeld = runtime_.scenes().isChanging() || screenSaverRunning();
    return dispatchKeyBinding(prayerKeyBindings(runtime_.device().platformName()), event, touchesHeld,
                              [this](PrayerKey key) { onBoundKey(key); });
}

void prayerController::onBoundKey(PrayerKey key) {
    switch (key) {
        case PrayerKey::next: advance(); break;
        case PrayerKey::prior: stepBack(); break;
        case PrayerKey::pause: pauseByKey(); break;
        case PrayerKey::leave: leave(); break;
    }
}

// The step button's pause half: with the narrator on and the chaplet under
// way it pauses and resumes; it never starts or moves the prayer.
void prayerController::pauseByKey() {
    engine::Button* button = stepButton_.get();
    if (!state_.enableScreen || !button || !button->isVisible || !button->isEnabled) return;
    if (state_.stNarrador && steps_->getIndexAtual() > 1) togglePause();
}

}  // namespace terco
