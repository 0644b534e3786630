#include "home/mainScene.hpp"

#include "engine/runtime/runtime.hpp"
#include "shell/appState.hpp"

namespace terco {

void mainScene::create(engine::SceneEvent&) { state_.parentGroup = view; }

void mainScene::destroy(engine::SceneEvent&) {
    if (state_.parentGroup == view) state_.parentGroup = nullptr;
}

void mainScene::hide(engine::SceneEvent& event) {
    if (event.phase == engine::ScenePhase::did) state_.runtime.scenes().removeScene(name());
}

}  // namespace terco
