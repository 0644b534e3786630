#include "app/sceneRegistry.hpp"

#include "engine/runtime/runtime.hpp"
#include "home/mainScene.hpp"
#include "prayer/chapletKind.hpp"
#include "prayer/mainTerco.hpp"
#include "shell/appState.hpp"
#include "shell/loadingscreen.hpp"

namespace terco {

void registerAppScenes(AppState& state, PurchaseUI& donation) {
    engine::SceneManager& scenes = state.runtime.scenes();
    scenes.registerScene("loadingscreen", [&state] { return std::make_unique<loadingscreen>(state); });
    scenes.registerScene("mainScene", [&state, &donation] { return std::make_unique<mainScene>(state, donation); });
    for (const ChapletKind* kind : chapletKinds::all)
        scenes.registerScene(kind->sceneName, [&state, kind] { return std::make_unique<mainTerco>(state, *kind); });
}

}  // namespace terco
