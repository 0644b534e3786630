#include "app/app.hpp"

#include "app/sceneRegistry.hpp"
#include "shell/startUp.hpp"

namespace terco {

App::App(engine::RuntimeOptions options)
    : runtime_(std::make_unique<engine::Runtime>(std::move(options))),
      state_(std::make_unique<AppState>(*runtime_)) {
    registerAppScenes(*state_);
}

App::~App() {
    // Scenes hold references to the state: they go first.
    runtime_->scenes().removeAll();
}

void App::start(const std::string& firstScene) { startUp(*state_, firstScene); }

}  // namespace terco
