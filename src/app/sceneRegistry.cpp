/*
 * Gives the scene manager one factory per scene name; a scene object is made only when its factory
 * is called.
 */
#include "app/sceneRegistry.hpp"

#include "engine/runtime/runtime.hpp"
#include "home/mainScene.hpp"
#include "prayer/chapletScene.hpp"
#include "prayer/mainTerco.hpp"
#include "shell/appState.hpp"
#include "shell/loadingscreen.hpp"

namespace terco {

// The factories hold references to state and donation and pointers to the chaplet descriptions, so
// all of these must outlive them.
void registerAppScenes(AppState& state, PurchaseUI& donation) {
    engine::SceneManager& scenes = state.runtime.scenes();
    scenes.registerScene("loadingscreen", [&state] { return std::make_unique<loadingscreen>(state); });
    scenes.registerScene("mainScene", [&state, &donation] { return std::make_unique<mainScene>(state, donation); });
    for (const ChapletScene* scene : chapletScenes::all)
        scenes.registerScene(scene->sceneName,
                             [&state, scene] { return std::make_unique<mainTerco>(state, *scene); });
}

}  // namespace terco
