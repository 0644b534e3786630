// The controller's life and the panels it opens: the tools panel, the verse
// panels, the parchment and the screen saver.
#include "engine/runtime/runtime.hpp"
#include "prayer/controleVersiculo.hpp"
#include "prayer/descansotela.hpp"
#include "prayer/pergaminho.hpp"
#include "prayer/prayerController.hpp"
#include "prayer/toolsNextPrior.hpp"
#include "shell/appState.hpp"

namespace terco {

namespace {
// Beside the step button, under the paper: wherever the screen's top edge
// lies, the panel open covers no line of the prayer.
constexpr double toolsCentreY = 1040;
constexpr double versePanelY = 770;
constexpr double versePanelX[] = {240, 850};
}  // namespace

prayerController::prayerController(AppState& state, const ChapletScene& kind, engine::Group& view,
                                   engine::PhysicsWorld& world)
    : scope_(this, state.runtime),
      state_(state),
      runtime_(state.runtime),
      kind_(kind),
      view_(view),
      world_(world),
      autoScroll_(state.runtime.frames(), this, [this] { return leaving_ || scrollBlocked_; }) {
    TercoContext context{state.TercoSettings, state.idioma, state.vMisterioDia};
    dataTercoOptions options;
    options.onFim = [this] { endSequence(); };
    steps_ = std::make_unique<dataTerco>(context, std::move(options));
    const Settings& settings = state.TercoSettings;
    narration_ = std::make_unique<PrayerNarration>(*steps_, state.runtime.audio(), state.runtime.timers(),
                                                   [&settings] { return settings.velocidadeNarrador(); });
}

// A parchment left open releases the gate with its hold.
prayerController::~prayerController() = default;

void prayerController::onShown() { refreshMystery(); }

void prayerController::buildTools() {
    tools_ = std::make_unique<toolsNextPrior>(
        runtime_, [this] { advance(); }, [this] { stepBack(); }, [this] { showScreenSaver(); });
    engine::Group& view = tools_->show(view_);
    view.id = "tools";
    view.x = state_.scr_crtl.right - view.width() / 2;
    view.y = toolsCentreY;
    toolsView_ = &view;
    // The panel peeks out once, so the user learns where it lives.
    openTools();
    toolsPeek_ = runtime_.timers().after(toolsPeekMs, [this] { closeTools(); }, this);
}

// A pause that opens the panel during its first peek keeps it open.
void prayerController::openTools() {
    runtime_.timers().cancel(toolsPeek_);
    if (tools_) tools_->open();
}

void prayerController::closeTools() {
    runtime_.timers().cancel(toolsPeek_);
    if (tools_) tools_->close();
}

bool prayerController::parchmentOpen() const { return parchment_ && parchment_->isOpen(); }

void prayerController::buildVersePanels() {
    parchment_ = std::make_unique<pergaminho>(runtime_, [this] {
        parchmentHold_.release();
    });
    for (int which = 1; which <= 2; ++which) {
        auto& panel = verses_[static_cast<std::size_t>(which - 1)];
        panel = std::make_unique<controleVersiculo>(runtime_);
        engine::Group& root = panel->create(view_);
        root.id = std::to_string(which);
        root.x = versePanelX[which - 1];
        root.y = versePanelY;
        root.addTouchListener([this, which](engine::TouchEvent& event) {
            onVerseTouch(which, event);
            return true;
        });
    }
}

// Narration and its chaining go on under the screen saver.
void prayerController::showScreenSaver() {
    if (!state_.enableScreen) return;
    if (!screenSaver_) screenSaver_ = std::make_unique<descansotela>(runtime_);
    screenSaver_->show();
}

bool prayerController::screenSaverRunning() const { return screenSaver_ && !screenSaver_->stopped(); }

}  // namespace terco
