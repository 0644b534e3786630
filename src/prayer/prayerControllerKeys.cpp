// The desktop's keys in a prayer scene.
#include "engine/runtime/runtime.hpp"
#include "prayer/descansotela.hpp"
#include "prayer/pergaminho.hpp"
#include "prayer/prayerController.hpp"
#include "prayer/prayerKeys.hpp"
#include "shell/appState.hpp"

namespace terco {

// Each key does what the control it stands for does, gate included; the
// screen saver and a change of scene take every touch, so they hold back
// those keys too.
bool prayerController::onKey(const engine::KeyEvent& event) {
    if (keys_.takeKey(event)) return true;
    if (endScreenSaverByKey(event)) return true;
    const bool touchesHeld = runtime_.scenes().isChanging() || screenSaverRunning();
    return dispatchKeyBinding(prayerKeyBindings(runtime_.device().platformName()), event, touchesHeld,
                              [this](PrayerKey key) { onBoundKey(key); });
}

// The back key (Escape on a desktop) under the screen saver only ends it:
// someone who darkened the screen and reaches for back wants the prayer
// again, not to lose it.
bool prayerController::endScreenSaverByKey(const engine::KeyEvent& event) {
    if (!screenSaverRunning() || event.phase != engine::KeyPhase::down) return false;
    const KeyBinding<PrayerKey>* binding =
        findKeyBinding(prayerKeyBindings(runtime_.device().platformName()), event.keyName);
    if (!binding || binding->action != PrayerKey::leave) return false;
    screenSaver_->stop();
    return true;
}

void prayerController::onBoundKey(PrayerKey key) {
    switch (key) {
        case PrayerKey::next: advance(); break;
        case PrayerKey::prior: stepBack(); break;
        case PrayerKey::pause: pauseByKey(); break;
        case PrayerKey::leave: closeParchmentOrLeave(); break;
        case PrayerKey::keysHelp:
            keys_.open(runtime_.display(), view_, state_.scr_crtl, state_.idioma.getIdioma(),
                       prayerKeyHelp(state_.idioma.getIdioma()));
            break;
    }
}

// The back key (Escape on a desktop) closes the scripture parchment first,
// as its roller would; one still unrolling keeps the key. Only then does it
// leave the scene.
void prayerController::closeParchmentOrLeave() {
    if (parchmentOpen()) {
        parchment_->close();
        return;
    }
    leave();
}

// The step button's pause half: with the narrator on and the chaplet under
// way it pauses and resumes; it never starts or moves the prayer.
void prayerController::pauseByKey() {
    engine::Button* button = stepButton_.get();
    if (!state_.enableScreen || !button || !button->isVisible || !button->isEnabled) return;
    pauseHalf();
}

}  // namespace terco
