/*
 * Shows a picture while a timer and, if needed, the arrival of the scene files hold back the
 * change to the next scene. The target and its parameters are copied out of the event, since the
 * callbacks run after show() has returned.
 */
#include "shell/loadingscreen.hpp"

#include "engine/runtime/runtime.hpp"
#include "shell/appState.hpp"

namespace terco {

void loadingscreen::create(engine::SceneEvent&) {
    state_.runtime.display().newImage(*view, "assets/Loading.png", 540, 960);
}

void loadingscreen::show(engine::SceneEvent& event) {
    if (event.phase != engine::ScenePhase::did) return;
    if (!event.params.is_object() || !event.params.contains("scene") || !event.params["scene"].is_string()) return;
    const std::string next = event.params["scene"].get<std::string>();
    engine::SceneChange change;
    change.time = 400;
    change.params = event.params;
    // The target's name is taken out of the copy, so the next scene receives just the remaining
    // parameters.
    change.params.erase("scene");
    engine::Runtime& runtime = state_.runtime;
    runtime.timers().after(
        500,
        [this, &runtime, next, change] {
            // Shared by both paths below; the bool is ignored, so the change goes ahead whatever
            // it says.
            auto goOn = [&runtime, next, change](bool) { runtime.scenes().gotoScene(next, change); };
            if (runtime.files().sceneFilesHere())
                goOn(true);
            else
                runtime.files().whenSceneFilesHere(goOn, this);
        },
        this);
}

void loadingscreen::hide(engine::SceneEvent& event) {
    if (event.phase == engine::ScenePhase::did) state_.runtime.scenes().removeScene(name());
}

}  // namespace terco
