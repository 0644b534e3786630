// One physics step of the prayer scene's rosary chain, as gameUI builds it,
// at 160 velocity and 60 position iterations: swinging (kicked now and then,
// as at every bead step), with and without the world's rest rule, and asleep
// once it has come to rest by itself.
#include <benchmark/benchmark.h>

#include "physics/stepTimes.hpp"
#include "prayer/chain/chainHarness.hpp"

namespace {

engine::PhysicsSettings withRestRule(bool isOn) {
    engine::PhysicsSettings settings;
    if (!isOn) settings.restTime = 0;
    return settings;
}

// Kicked every two seconds, well before the rule could put it to sleep, so
// this is the awake cost with the rule's own bookkeeping in it.
void BM_RosaryChainStepAwake(benchmark::State& state) {
    terco::testing::ChainHarness h(1, engine::Backend::null, withRestRule(state.range(0) != 0));
    terco::gameUI& ui = h.build();
    h.frames(300);
    int step = 0;
    bench::timeSteps(state, [&] {
        if (++step % 120 == 0) ui.kick();
        h.world->step();
    });
    state.counters["awake"] = static_cast<double>(h.world->awakeBodyCount());
}
BENCHMARK(BM_RosaryChainStepAwake)->ArgName("restRule")->Arg(1)->Arg(0)->UseManualTime()->Unit(benchmark::kMillisecond);

// Left alone from the moment it is built, the chain falls, settles and
// sleeps; framesUntilAsleep counts the frames that took (0: never, within
// a minute).
void BM_RosaryChainStepAsleep(benchmark::State& state) {
    terco::testing::ChainHarness h(1);
    h.build();
    int framesUntilAsleep = 0;
    for (int frame = 1; frame <= 60 * 60 && framesUntilAsleep == 0; ++frame) {
        h.frames(1);
        if (h.world->awakeBodyCount() == 0) framesUntilAsleep = frame;
    }
    if (framesUntilAsleep == 0) state.SkipWithError("the chain never fell asleep");
    bench::timeSteps(state, [&] { h.world->step(); });
    state.counters["framesUntilAsleep"] = framesUntilAsleep;
    state.counters["awake"] = static_cast<double>(h.world->awakeBodyCount());
}
BENCHMARK(BM_RosaryChainStepAsleep)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
