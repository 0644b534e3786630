// The mystery display, the set indicator and the two verse panels.
#include "engine/runtime/runtime.hpp"
#include "prayer/controleVersiculo.hpp"
#include "prayer/pergaminho.hpp"
#include "prayer/prayerController.hpp"
#include "shell/appState.hpp"

namespace terco {

namespace {
constexpr const char* setLighting = "redAnima";
constexpr double singleSetOffset = 125;
constexpr double setBeadSpacing = 75;
}  // namespace

int prayerController::misterio() const { return state_.TercoSettings.intOr(settingsKeys::MISTERIO, 1); }

controleVersiculo* prayerController::versePanel(int which) {
    if (which < 1 || which > 2) return nullptr;
    return verses_[static_cast<std::size_t>(which - 1)].get();
}

// The verse panels are open only while a mystery announcement is the step.
void prayerController::refreshMystery() {
    const bool announcement = steps_->stMisterio();
    if (announcement && kind_.withMysteries && misterios_)
        misterios_->play(misterio(), steps_->getMisterioAtual());
    for (int which = 1; which <= 2; ++which) {
        controleVersiculo* panel = versePanel(which);
        if (!panel) continue;
        if (announcement)
            panel->show(steps_->getLeituraMisterio(which));
        else
            panel->show(std::nullopt);
    }
}

// As many beads as sets begun: one in single-set mode, up to four in
// full-rosary mode. The first showing waits 2 s; later ones are at once.
void prayerController::updateSetIndicator() {
    if (!kind_.withMysteries || !setBeads_[0]) return;
    const ScreenFrame& frame = state_.scr_crtl;
    const int mode = state_.TercoSettings.tpRosario();
    if (mode != 1 && mode != 4) return;
    for (std::size_t i = 0; i < setBeadViews_.size(); ++i) {
        engine::DisplayObject* bead = setBeadViews_[i].get();
        if (!bead) continue;
        const double offset = mode == 1 ? singleSetOffset : setBeadSpacing * static_cast<double>(i);
        bead->x = frame.left + bead->width() / 2 + offset;
    }
    runtime_.timers().cancel(setIndicatorTimer_);
    if (setIndicatorShown_) {
        showSetBeads();
        return;
    }
    setIndicatorTimer_ = runtime_.timers().after(setIndicatorDelayMs, [this] { showSetBeads(); }, this);
}

void prayerController::showSetBeads() {
    const int set = misterio();
    const int begun = state_.TercoSettings.tpRosario() == 1 ? 1 : set == 1 ? 1 : set == 4 ? 2 : set == 2 ? 3 : 4;
    for (int which = 1; which <= 4; ++which) {
        engine::DisplayObject* view = setBeadView(which);
        if (!view) continue;
        view->isVisible = which <= begun;
        // A bead already lit stays lit rather than flashing again.
        contaAnima& bead = setBead(which);
        if (view->isVisible && bead.action() != std::optional<std::string>(setLighting)) bead.play(setLighting);
    }
    setIndicatorShown_ = true;
}

void prayerController::onVerseTouch(int which, const engine::TouchEvent& event) {
    if (event.phase != engine::TouchPhase::began) return;
    controleVersiculo* panel = versePanel(which);
    if (!state_.enableScreen || !panel || !panel->expand()) return;
    panel->effect();
    runtime_.timers().after(parchmentDelayMs, [this, which] { openParchment(which); }, this);
}

// While the parchment is open every control of the scene is gated off; the
// narration goes on, but its end cannot advance.
void prayerController::openParchment(int which) {
    controleVersiculo* panel = versePanel(which);
    if (!panel || ended_ || leaving_) return;
    const std::optional<content::LeituraMisterio> passage = panel->objLeitura();
    if (!passage) return;
    ModalGate::Hold hold = state_.enableScreen.close();
    engine::Group* shown = parchment_->show(view_, *passage);
    if (!shown) return;  // one panel is open already: it keeps the gate
    parchmentHold_ = std::move(hold);
    shown->x = 540;
    shown->y = 960;
    shown->toFront();
}

}  // namespace terco
