// The home screen's chaplet-kind button, the chaplet chooser it opens, and
// the screen's answer to a choice.
#include "engine/runtime/runtime.hpp"
#include "home/homeNames.hpp"
#include "home/mainScene.hpp"
#include "shell/appState.hpp"

namespace terco {

namespace {

// A new picture in the old one's place and size.
void showPicture(engine::Assets& assets, engine::ImageObject* image, const std::string& path) {
    if (!image) return;
    image->path = assets.imageSize(path) ? assets.variantFor(path) : std::string();
}

}  // namespace

void mainScene::addChapletKindButton() {
    const ScreenFrame& frame = state_.scr_crtl;
    tercos_ = std::make_unique<ButtonTercos>(state_.runtime.display());
    engine::SpriteObject* button = view->insert(tercos_->create([this](engine::SpriteObject&) {
        openChapletChooser();
    }));
    button->id = "tercos";
    button->setSequence(ButtonTercos::sequenceFor(state_.TercoSettings.intOr(settingsKeys::TIPO_TERCO, 1)));
    button->x = frame.left + 30 + button->width() / 2;
    button->y = frame.top + 15 + button->height() / 2;
}

void mainScene::openChapletChooser() {
    engine::Group* parent = state_.parentGroup ? state_.parentGroup : view;
    if (!state_.enableScreen || !parent) return;
    if (waitForSceneFiles([this] { openChapletChooser(); })) return;
    pergaminhoTercosOptions options;
    options.tipoTerco = state_.TercoSettings.intOr(settingsKeys::TIPO_TERCO, 1);
    options.onSelected = [this](int kind, bool state) { onChapletKind(kind, state); };
    options.onFinish = [this] { chooserHold_.release(); };
    chooser_ = std::make_unique<pergaminhoTercos>(state_.runtime, state_.idioma, std::move(options));
    engine::Group* panel = chooser_->show(*parent);
    if (!panel) return;
    chooserHold_ = state_.enableScreen.close();
    panel->id = "pergaminhoTercos";
    panel->x = 540;
    panel->y = 960;
}

// The record reaches the file with the next save, whoever makes it.
void mainScene::onChapletKind(int kind, bool state) {
    const ChapletKind* chosen = findChapletKind(kind);
    if (!state || !chosen) return;
    if (engine::SpriteObject* button = tercos_ ? tercos_->button() : nullptr)
        button->setSequence(ButtonTercos::sequenceFor(kind));
    engine::Assets& assets = state_.runtime.assets();
    showPicture(assets, chapletPicture_.get(), chosen->chapletPicture);
    showPicture(assets, kindBackground_.get(), chosen->background);
    state_.TercoSettings.set(settingsKeys::TIPO_TERCO, kind);
    showKindTools();
    // The saved place stays with its own kind: Continue offers it only there.
    refreshContinue();
    state_.save();
}

}  // namespace terco
