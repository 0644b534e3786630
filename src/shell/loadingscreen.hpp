#pragma once
// The stop between the home screen and a prayer scene, both ways: it shows
// the loading picture, waits 500 ms once it is in, and goes on to the scene
// named in its "scene" parameter. Entered without one, it stays. Where the
// files scenes are built from are still on their way (a browser page's
// first visit), it waits on for them: no scene is built without its pictures.
#include "engine/scene/scene.hpp"

namespace terco {

struct AppState;

class loadingscreen : public engine::Scene {
public:
    explicit loadingscreen(AppState& state) : state_(state) {}
    void create(engine::SceneEvent& event) override;
    void show(engine::SceneEvent& event) override;
    void hide(engine::SceneEvent& event) override;

private:
    AppState& state_;
};

}  // namespace terco
