#pragma once
// The prayer scene of a chaplet kind: it owns the physics world, steps it
// once a frame, and hands everything else to the prayer controller. Built
// afresh on every visit; once hidden it removes itself.
#include <memory>

#include "engine/physics/physicsWorld.hpp"
#include "engine/scene/scene.hpp"
#include "prayer/chapletScene.hpp"
#include "prayer/prayerController.hpp"

namespace terco {

struct AppState;

class mainTerco : public engine::Scene {
public:
    mainTerco(AppState& state, const ChapletScene& kind);
    ~mainTerco() override;

    void create(engine::SceneEvent& event) override;
    void show(engine::SceneEvent& event) override;
    void hide(engine::SceneEvent& event) override;
    void destroy(engine::SceneEvent& event) override;

    prayerController& controller() { return *controller_; }
    engine::PhysicsWorld& world() { return *world_; }
    const ChapletScene& kind() const { return kind_; }

private:
    AppState& state_;
    const ChapletScene& kind_;
    std::unique_ptr<engine::PhysicsWorld> world_;
    std::unique_ptr<prayerController> controller_;
    int physicsListener_ = 0;
};

}  // namespace terco
