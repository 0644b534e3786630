#pragma once
// The home screen.
#include "engine/scene/scene.hpp"

namespace terco {

struct AppState;

class mainScene : public engine::Scene {
public:
    explicit mainScene(AppState& state) : state_(state) {}
    void create(engine::SceneEvent& event) override;
    void hide(engine::SceneEvent& event) override;
    void destroy(engine::SceneEvent& event) override;

private:
    AppState& state_;
};

}  // namespace terco
