// One step of an engine world holding a rosary-sized chain (305 bodies and
// 305 welds among a board, a floor and two walls) at 160 velocity and 60
// position iterations, with the chain swinging and with it asleep.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/physics/physicsWorld.hpp"
#include "physics/rosaryBlueprint.hpp"
#include "physics/stepTimes.hpp"

namespace {

struct BlueprintWorld {
    engine::PhysicsWorld world;
    std::vector<engine::Body> chain;

    BlueprintWorld() {
        const bench::RosaryBlueprint blueprint = bench::rosaryBlueprint();
        for (const bench::ChainPart& part : blueprint.obstacles) world.createBody(part.body);
        for (const bench::ChainPart& part : blueprint.parts) chain.push_back(world.createBody(part.body));
        for (const bench::ChainWeld& weld : blueprint.welds) world.weld(chain[weld.a], chain[weld.b], weld.x, weld.y);
        for (int frame = 0; frame < 300; ++frame) world.step();
    }
};

void BM_WorldStepRosaryAwake(benchmark::State& state) {
    BlueprintWorld w;
    bench::timeSteps(state, [&] {
        w.chain.front().setAwake(true);
        w.world.step();
    });
    state.counters["awake"] = static_cast<double>(w.world.awakeBodyCount());
}
BENCHMARK(BM_WorldStepRosaryAwake)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_WorldStepRosaryAsleep(benchmark::State& state) {
    BlueprintWorld w;
    for (engine::Body& body : w.chain) body.setAwake(false);
    bench::timeSteps(state, [&] { w.world.step(); });
    state.counters["awake"] = static_cast<double>(w.world.awakeBodyCount());
}
BENCHMARK(BM_WorldStepRosaryAsleep)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
