#pragma once
// A chain of one chaplet kind on a runtime of its own, built as the prayer
// scene builds it (bounds, chain, message board, toys, raise), with the
// world stepped once a frame.
#include <memory>
#include <optional>

#include "engine/physics/physicsWorld.hpp"
#include "engine/runtime/runtime.hpp"
#include "prayer/chapletScene.hpp"
#include "prayer/cruzAnima.hpp"
#include "prayer/gameUI.hpp"
#include "support/testApp.hpp"

namespace terco::testing {

struct ChainHarness {
    explicit ChainHarness(int tipoTerco, engine::Backend backend = engine::Backend::null,
                          const engine::PhysicsSettings& settings = {},
                          std::optional<ChainValues> values = std::nullopt) {
        engine::RuntimeOptions options = runtimeOptionsFor(docs, {});
        options.backend = backend;
        runtime = std::make_unique<engine::Runtime>(options);
        world = std::make_unique<engine::PhysicsWorld>(settings);
        layer = runtime->stage().root().add<engine::Group>();
        const ChapletScene& kind = *findChapletScene(tipoTerco);
        ui = std::make_unique<gameUI>(*runtime, *world, *layer, values ? *values : *kind.chain);
        crucifixAnimation = std::make_unique<cruzAnima>(*runtime, *kind.crucifix);
        runtime->frames().add([this](const engine::FrameEvent&) { world->step(); }, this);
    }
    ~ChainHarness() {
        runtime->frames().cancelOwnedBy(this);
        ui.reset();
    }

    // What the scene's creation does, in its order.
    gameUI& build() {
        ui->buildBounds();
        ui->buildChain(crucifixAnimation->show());
        const auto boardSize = runtime->assets().imageSize("assets/message.png");
        ui->buildMessageBoard(540, (boardSize ? boardSize->height : 0) / 2.0 + 100);
        ui->buildRoses([this](bool held) { roseHeld.push_back(held); });
        ui->raiseAll();
        return *ui;
    }

    void frames(int count) {
        for (int i = 0; i < count; ++i) runtime->frame();
    }

    TempFolder docs;
    std::unique_ptr<engine::Runtime> runtime;
    std::unique_ptr<engine::PhysicsWorld> world;
    engine::Group* layer = nullptr;
    std::unique_ptr<gameUI> ui;
    std::unique_ptr<cruzAnima> crucifixAnimation;
    std::vector<bool> roseHeld;
};

}  // namespace terco::testing
