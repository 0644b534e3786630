// One physics step of the prayer scene's rosary chain, as gameUI builds it,
// at 160 velocity and 60 position iterations: swinging (kicked now and then,
// as at every bead step) and asleep.
#include <benchmark/benchmark.h>

#include "physics/stepTimes.hpp"
#include "prayer/chain/chainHarness.hpp"

namespace {

void BM_RosaryChainStepAwake(benchmark::State& state) {
    terco::testing::ChainHarness h(1);
    terco::gameUI& ui = h.build();
    h.frames(300);
    int step = 0;
    bench::timeSteps(state, [&] {
        if (++step % 120 == 0) ui.kick();
        h.world->step();
    });
    state.counters["awake"] = static_cast<double>(h.world->awakeBodyCount());
}
BENCHMARK(BM_RosaryChainStepAwake)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_RosaryChainStepAsleep(benchmark::State& state) {
    terco::testing::ChainHarness h(1);
    terco::gameUI& ui = h.build();
    h.frames(300);
    for (const terco::ChainObject& object : ui.chain()) terco::ChainObject(object).body.setAwake(false);
    for (terco::ChainObject& toy : ui.toys()) toy.body.setAwake(false);
    bench::timeSteps(state, [&] { h.world->step(); });
    state.counters["awake"] = static_cast<double>(h.world->awakeBodyCount());
}
BENCHMARK(BM_RosaryChainStepAsleep)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
