/*
 * Ties a physics world, its frame listener and a prayer controller to the scene's events. The
 * world exists from construction, but the controller only between create and destroy, so its
 * accessor may be used only in that span. Showing and hiding act on the did phase alone.
 */
#include "prayer/mainTerco.hpp"

#include "engine/runtime/runtime.hpp"
#include "shell/appState.hpp"

namespace terco {

mainTerco::mainTerco(AppState& state, const ChapletScene& kind)
    : state_(state), kind_(kind), world_(std::make_unique<engine::PhysicsWorld>()) {}

// The controller holds bodies of the world: it goes first.
mainTerco::~mainTerco() {
    if (physicsListener_ != 0) state_.runtime.frames().remove(physicsListener_);
    controller_.reset();
    world_.reset();
}

void mainTerco::create(engine::SceneEvent&) {
    physicsListener_ = world_->stepEveryFrame(state_.runtime.frames(), this);
    controller_ = std::make_unique<prayerController>(state_, kind_, *view, *world_);
    controller_->create();
}

void mainTerco::show(engine::SceneEvent& event) {
    if (event.phase == engine::ScenePhase::did && controller_) controller_->onShown();
}

void mainTerco::hide(engine::SceneEvent& event) {
    if (event.phase == engine::ScenePhase::did) state_.runtime.scenes().removeScene(name());
}

void mainTerco::destroy(engine::SceneEvent&) {
    if (physicsListener_ != 0) state_.runtime.frames().remove(physicsListener_);
    // Zeroed so that the destructor, which makes the same check, does not remove the listener a
    // second time.
    physicsListener_ = 0;
    // Nothing pending may act on the scene once it is gone.
    controller_.reset();
    state_.runtime.device().setIdleTimer(true);
}

}  // namespace terco
