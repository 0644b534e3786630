// The home screen's daily liturgy: the panel near the bottom (outside
// Portuguese a word that it is Portuguese, with a touch that shows it
// anyway), and the parchment a chosen reading opens over the scene.
#include "engine/runtime/runtime.hpp"
#include "home/mainScene.hpp"
#include "shell/appState.hpp"

namespace terco {

namespace {
constexpr double readingDelayMs = 500;  // the button's wiggle is seen before the parchment covers it
}  // namespace

void mainScene::addLiturgyPanel() {
    liturgia_ = std::make_unique<controleLiturgia>(state_.runtime, state_.scr_crtl, state_.liturgyUrl,
                                                   state_.liturgyCache);
    controleLiturgiaOptions options;
    options.onSelectedLiturgia = [this](int id, const readingList& leituras) { onSelectedLiturgia(id, leituras); };
    options.idioma = state_.idioma.getIdioma();
    options.onShownAnyway = [this] { layOutChapletAndLiturgy(true); };
    engine::Group* panel = view->insert(liturgia_->create(std::move(options)));
    panel->x = liturgyPanelX;
    panel->y = state_.scr_crtl.bottom - panel->height() / 2 - liturgyPanelAboveBottom;
    liturgyPanel_ = panel;
    // Where the panel stands when the chaplet has the whole height.
    engine::Group* notice = view->insert(liturgia_->createNotice());
    notice->x = panel->x;
    notice->y = panel->y;
}

// One liturgy parchment at a time: a reading chosen while another is on its
// way (within the delay) or open is refused.
void mainScene::onSelectedLiturgia(int id, const readingList& leituras) {
    if (id <= 0 || !state_.enableScreen) return;
    engine::Timers& timers = state_.runtime.timers();
    if (timers.isPending(readingDelay_) || (leitura_ && leitura_->isOpen())) {
        state_.runtime.log().line("Leitura recusada: outra já está abrindo");
        return;
    }
    readingDelay_ = timers.after(readingDelayMs, [this, leituras] { openReading(leituras); }, this);
}

void mainScene::openReading(const readingList& leituras) {
    // Another panel took the screen during the delay: it keeps it.
    if (!state_.enableScreen) return;
    if (waitForSceneFiles([this, leituras] { openReading(leituras); })) return;
    engine::Group* parent = state_.parentGroup ? state_.parentGroup : view;
    leitura_ = std::make_unique<pergaminhoHtml>(state_.runtime, state_.scr_crtl, [this] {
        if (engine::Group* panel = liturgyPanel_.get()) panel->isVisible = true;
        readingHold_.release();
    });
    engine::Group* root = leitura_->show(*parent, leituras);
    if (!root) return;
    root->id = "pergaminhoHtml";
    root->x = 540;
    root->y = 960;
    readingHold_ = state_.enableScreen.close();
    if (engine::Group* panel = liturgyPanel_.get()) panel->isVisible = false;
}

}  // namespace terco
