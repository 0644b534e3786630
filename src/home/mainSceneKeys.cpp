// The home screen's keys. Each does what the control it stands for does,
// input gate included; Escape closes whatever is open on top, as that
// panel's own close control would.
#include <algorithm>
#include <functional>
#include <vector>

#include "engine/runtime/runtime.hpp"
#include "home/mainScene.hpp"
#include "shell/appState.hpp"

namespace terco {

namespace {

struct OpenPanel {
    const engine::DisplayObject* root;
    std::function<void()> close;
};

}  // namespace

bool mainScene::onKey(const engine::KeyEvent& event) {
    engine::Runtime& runtime = state_.runtime;
    if (keys_.takeKey(event)) return true;
    return dispatchKeyBinding(homeKeyBindings(runtime.device().platformName()), event, runtime.scenes().isChanging(),
                              [this](HomeKey key) { onBoundKey(key); });
}

void mainScene::onBoundKey(HomeKey key) {
    engine::Group* resume = continueButton_.get();
    const bool continueOffered = resume && resume->isVisible;
    switch (key) {
        case HomeKey::mainAction:
            // One key must never throw away a prayer under way.
            startPrayer(!continueOffered);
            break;
        case HomeKey::start:
            startPrayer(true);
            break;
        case HomeKey::resume:
            if (continueOffered) startPrayer(false);
            break;
        case HomeKey::closeTopmost:
            closeTopmost();
            break;
        case HomeKey::closeTopmostOrQuit:
            if (!closeTopmost()) state_.runtime.device().quit();
            break;
        case HomeKey::keysHelp:
            keys_.open(state_.runtime.display(), *view, state_.scr_crtl, state_.idioma.getIdioma(),
                       homeKeyHelp(state_.idioma.getIdioma()));
            break;
    }
}

// Only the panel drawn on top is closed. One still unrolling (or already
// rolling up) keeps the key to itself, so nothing under it closes instead.
// False when nothing was open.
bool mainScene::closeTopmost() {
    std::vector<OpenPanel> open;
    auto add = [&open](const engine::DisplayObject* root, std::function<void()> close) {
        if (root) open.push_back({root, std::move(close)});
    };
    const auto addScroll = [&add](auto* scroll) {
        if (scroll && scroll->isOpen()) add(scroll->panel().root(), [scroll] { scroll->close(); });
    };
    addScroll(leitura_.get());
    addScroll(settingsScroll_.get());
    addScroll(chooser_.get());
    add(helpOverlay_.get(), [this] { onHelpFinish(); });
    // The strips' tabs obey the gate; the other close controls do not.
    if (languages_->isOpen()) add(languages_->strip().view(), [this] { languages_->closeAsTab(); });
    if (mysteries_->isOpen()) add(mysteries_->strip().view(), [this] { mysteries_->closeAsTab(); });
    engine::Group* liturgy = liturgyPanel_.get();
    if (liturgy && liturgy->isVisible && liturgia_->isLoaded()) add(liturgy, [this] { liturgia_->close(); });

    const auto drawnAt = [this](const OpenPanel& panel) { return view->indexOf(panel.root); };
    const auto top = std::max_element(open.begin(), open.end(), [&drawnAt](const OpenPanel& a, const OpenPanel& b) {
        return drawnAt(a) < drawnAt(b);
    });
    if (top == open.end()) return false;
    top->close();
    return true;
}

}  // namespace terco
