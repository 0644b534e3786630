// The rosary's prayer scene: one whole frame while praying and with the
// chain asleep, and building the scene. Frames report their median and
// 99th percentile beside the mean, since a frame budget is about the worst
// frames, not the average one.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "prayer/chapletKind.hpp"
#include "prayer/mainTerco.hpp"
#include "support/testApp.hpp"

namespace {

using Clock = std::chrono::steady_clock;

void writeSettings(const terco::testing::TempFolder& docs, int index, bool narrator) {
    docs.write("TercoSettings.json",
               nlohmann::json{{"INDEX", index}, {"MISTERIO", 1}, {"VERSION", 135}, {"TIPO_ROSARIO", 1},
                              {"IDIOMA", 1}, {"TIPO_TERCO", 1}, {"NARRADOR", narrator}, {"VIBRAR", true}}
                   .dump());
}

// The app, started straight into the prayer scene and run until it is shown.
struct SceneApp {
    terco::testing::TempFolder docs;
    std::unique_ptr<terco::App> app;

    SceneApp(int index, bool narrator, engine::Backend backend) {
        writeSettings(docs, index, narrator);
        // The software renderer draws at half the content size (540 x 960).
        auto options = terco::testing::runtimeOptionsFor(docs, {});
        options.backend = backend;
        app = std::make_unique<terco::App>(options);
        app->start("mainTerco");
        engine::Runtime& rt = app->runtime();
        while (rt.scenes().currentName() != "mainTerco" || rt.scenes().isChanging()) rt.frame();
    }
    engine::Runtime& runtime() { return app->runtime(); }
    terco::mainTerco& scene() { return *dynamic_cast<terco::mainTerco*>(runtime().scenes().find("mainTerco")); }
};

void reportPercentiles(benchmark::State& state, std::vector<double>& ms) {
    if (ms.empty()) return;
    std::sort(ms.begin(), ms.end());
    state.counters["median_ms"] = ms[ms.size() / 2];
    state.counters["p99_ms"] = ms[std::min(ms.size() - 1, ms.size() * 99 / 100)];
    state.counters["max_ms"] = ms.back();
}

double timeFrame(engine::Runtime& runtime) {
    const auto start = Clock::now();
    runtime.frame();
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Praying with the narrator on: the chain swings (a bead is lit and the
// crucifix kicked every few seconds), the text creeps, the crucifix flashes.
// range(0): 0 the null backend, 1 SDL's offscreen software renderer.
void PrayerSceneFrame(benchmark::State& state) {
    SceneApp scene(5, true, state.range(0) == 1 ? engine::Backend::headless : engine::Backend::null);
    std::vector<double> ms;
    int frames = 0;
    for (auto _ : state) {
        // Keep it moving: a step every 3 s of app time.
        if (++frames % 180 == 0) scene.scene().controller().advance();
        ms.push_back(timeFrame(scene.runtime()));
    }
    state.counters["bodies_awake"] = static_cast<double>(scene.scene().world().awakeBodyCount());
    reportPercentiles(state, ms);
}
BENCHMARK(PrayerSceneFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(1200);

// The physics step alone, the yardstick of the frame figures above.
void PrayerScenePhysicsStep(benchmark::State& state) {
    SceneApp scene(5, true, engine::Backend::null);
    std::vector<double> ms;
    int frames = 0;
    for (auto _ : state) {
        if (++frames % 180 == 0) scene.scene().controller().advance();
        const auto start = Clock::now();
        scene.scene().world().step();
        ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    reportPercentiles(state, ms);
}
BENCHMARK(PrayerScenePhysicsStep)->Unit(benchmark::kMillisecond)->Iterations(1200);

// The settled chain put to sleep. Left alone, the welded chain keeps
// trembling below the eye's notice and Box2D never puts it to sleep, so
// the bodies are sent to sleep here after 10 s of settling.
void PrayerSceneFrameAsleep(benchmark::State& state) {
    SceneApp scene(5, false, state.range(0) == 1 ? engine::Backend::headless : engine::Backend::null);
    engine::Runtime& runtime = scene.runtime();
    runtime.advance(10000);
    terco::gameUI& chain = scene.scene().controller().chain();
    for (const terco::ChainObject& object : chain.chain()) engine::Body(object.body).setAwake(false);
    for (terco::ChainObject& toy : chain.toys()) toy.body.setAwake(false);
    std::vector<double> ms;
    for (auto _ : state) ms.push_back(timeFrame(runtime));
    state.counters["bodies_awake"] = static_cast<double>(scene.scene().world().awakeBodyCount());
    reportPercentiles(state, ms);
}
BENCHMARK(PrayerSceneFrameAsleep)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(600);

// Creation alone: décor, chain, step list, text, panels and toys.
void PrayerSceneBuild(benchmark::State& state) {
    SceneApp app(20, true, engine::Backend::null);
    engine::Runtime& runtime = app.runtime();
    terco::AppState& shared = app.app->state();
    for (auto _ : state) {
        terco::mainTerco scene(shared, terco::chapletKinds::rosary);
        scene.view = runtime.stage().root().add<engine::Group>();
        engine::SceneEvent event;
        scene.create(event);
        benchmark::DoNotOptimize(scene.world().bodyCount());
        state.PauseTiming();
        scene.destroy(event);
        scene.view->removeSelf();
        runtime.stage().collectGarbage();
        state.ResumeTiming();
    }
}
BENCHMARK(PrayerSceneBuild)->Unit(benchmark::kMillisecond);

}  // namespace
