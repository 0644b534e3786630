#include "app/app.hpp"

#include "app/sceneRegistry.hpp"
#include "donation/donationProduct.hpp"
#include "shell/startUp.hpp"

namespace terco {

namespace {
// The stores of this build sell the donation product.
engine::RuntimeOptions withStoreProducts(engine::RuntimeOptions options) {
    if (options.storeProducts.empty()) options.storeProducts = donationCatalogue();
    return options;
}
}  // namespace

App::App(engine::RuntimeOptions options)
    : runtime_(std::make_unique<engine::Runtime>(withStoreProducts(std::move(options)))),
      state_(std::make_unique<AppState>(*runtime_)),
      donation_(std::make_unique<PurchaseUI>(*state_)) {
    registerAppScenes(*state_, *donation_);
}

App::~App() {
    // Scenes hold references to the state: they go first.
    runtime_->scenes().removeAll();
}

void App::start(const std::string& firstScene) { startUp(*state_, firstScene); }

}  // namespace terco
