/*
 * Builds the app in layers: the runtime from completed options, the shared state on that runtime,
 * the donation part on that state, and the scenes last, registered with both. Start-up is a
 * separate call.
 */
#include "app/app.hpp"

#include "app/sceneRegistry.hpp"
#include "donation/donationProduct.hpp"
#include "shell/startUp.hpp"

namespace terco {

engine::AppIdentity tercoIdentity() {
    engine::AppIdentity identity;
    identity.title = "Terço";
    identity.icon = "assets/icon.png";
    identity.preferenceFolder = "terco";
    identity.windowFile = "TercoWindow.json";
    return identity;
}

namespace {

// The stores of this build sell the donation product.
engine::RuntimeOptions forThisApp(engine::RuntimeOptions options) {
    // An empty preference folder marks the identity as unset, and the whole of it is replaced,
    // title included.
    if (options.identity.preferenceFolder.empty()) options.identity = tercoIdentity();
    if (options.storeProducts.empty()) options.storeProducts = donationCatalogue();
    return options;
}
}  // namespace

App::App(engine::RuntimeOptions options, AppOptions app)
    : runtime_(std::make_unique<engine::Runtime>(forThisApp(std::move(options)))),
      state_(std::make_unique<AppState>(*runtime_)),
      donation_(std::make_unique<PurchaseUI>(*state_)) {
    state_->liturgyUrl = std::move(app.liturgyUrl);
    state_->liturgyCache = app.liturgyCache;
    registerAppScenes(*state_, *donation_);
}

// Members are destroyed in reverse order, so the state would go before the runtime that holds the
// scenes.
App::~App() {
    // Scenes hold references to the state: they go first.
    runtime_->scenes().removeAll();
}

void App::start(const std::string& firstScene) { startUp(*state_, firstScene); }

}  // namespace terco
