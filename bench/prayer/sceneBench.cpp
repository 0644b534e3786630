// The prayer scene of each chaplet kind: one whole frame while praying and
// with the chain asleep, and building the scene. Frames report their median
// and 99th percentile beside the mean, since a frame budget is about the
// worst frames, not the average one, and the share of frames in which the
// chain was awake and of those that drew anything. The kind is the last
// argument (1 rosary, 2 Divine Mercy, 3 Little Crown, 4 Liberation).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/sdlRenderer.hpp"
#include "engine/render/turnedCopies.hpp"
#include "prayer/chapletScene.hpp"
#include "prayer/mainTerco.hpp"
#include "support/testApp.hpp"

namespace {

using Clock = std::chrono::steady_clock;

void writeSettings(const terco::testing::TempFolder& docs, int kind, int index, bool narrator) {
    docs.write("TercoSettings.json",
               nlohmann::json{{"INDEX", index}, {"MISTERIO", 1}, {"VERSION", 135}, {"TIPO_ROSARIO", 1},
                              {"IDIOMA", 1}, {"TIPO_TERCO", kind}, {"NARRADOR", narrator}, {"VIBRAR", true}}
                   .dump());
}

const terco::ChapletScene& kindOf(std::int64_t tipoTerco) {
    const terco::ChapletScene* kind = terco::findChapletScene(static_cast<int>(tipoTerco));
    return kind ? *kind : terco::chapletScenes::rosary;
}

const std::vector<std::int64_t> allKinds{1, 2, 3, 4};

// The app, started straight into a kind's prayer scene and run until it is shown.
struct SceneApp {
    terco::testing::TempFolder docs;
    std::unique_ptr<terco::App> app;
    std::string name;
    engine::SdlRenderer* renderer = nullptr;  // the window's, kept to read; none on the null backend

    // pixelsPerUnit: 0.5 draws 540 x 960, 1 the full 1080 x 1920.
    SceneApp(const terco::ChapletScene& kind, int index, bool narrator, engine::Backend backend,
             double pixelsPerUnit = 0.5)
        : name(kind.sceneName) {
        writeSettings(docs, kind.tipoTerco, index, narrator);
        auto options = terco::testing::runtimeOptionsFor(docs, {});
        options.backend = backend;
        options.pixelsPerUnit = pixelsPerUnit;
        options.backends.renderer = [this](engine::RendererContext& context) {
            auto made = std::make_unique<engine::SdlRenderer>(context.target, context.viewport, context.assets,
                                                              context.text, &context.log);
            renderer = made.get();
            return made;
        };
        app = std::make_unique<terco::App>(options);
        app->start(name);
        engine::Runtime& rt = app->runtime();
        while (rt.scenes().currentName() != name || rt.scenes().isChanging()) rt.frame();
    }
    engine::Runtime& runtime() { return app->runtime(); }
    terco::mainTerco& scene() { return *dynamic_cast<terco::mainTerco*>(runtime().scenes().find(name)); }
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

engine::Backend backendOf(const benchmark::State& state) {
    return state.range(0) == 1 ? engine::Backend::headless : engine::Backend::null;
}

// Praying: a step every 3 s (the button spins, the text changes and creeps,
// a bead lights, the crucifix flashes and is kicked) and a kick every 2 s
// besides (but not twice at once, which praying never does), so that the
// chain swings all the time, as it does while the steps follow each other;
// awake_share says how much of the time it did.
// Timing starts after 20 s of it, once the renderer's turned copies hold
// the angles the swinging chain takes, as they do over a chaplet.
struct Praying {
    static constexpr int warmUpFrames = 1200;
    void warmUp(SceneApp& scene) {
        for (int i = 0; i < warmUpFrames; ++i) {
            beforeFrame(scene);
            scene.runtime().frame();
        }
        frames = awakeFrames = 0;
    }
    int frames = 0, awakeFrames = 0;
    void beforeFrame(SceneApp& scene) {
        ++frames;
        if (frames % 180 == 0)
            scene.scene().controller().advance();  // a bead step kicks the chain itself
        else if (frames % 120 == 0)
            scene.scene().controller().chain().kick();
    }
    void afterFrame(SceneApp& scene) { awakeFrames += scene.scene().world().awakeBodyCount() > 0; }
    void report(benchmark::State& state) const {
        state.counters["awake_share"] = frames ? double(awakeFrames) / frames : 0;
    }
};

// range(0): 0 the null backend, 1 SDL's offscreen software renderer;
// range(1): window pixels per 100 content units (50: 540 x 960, 100: 1080 x 1920).
void PrayerSceneFrame(benchmark::State& state) {
    SceneApp scene(kindOf(state.range(2)), 5, true, backendOf(state), state.range(1) / 100.0);
    engine::Runtime& runtime = scene.runtime();
    Praying praying;
    praying.warmUp(scene);
    std::vector<double> ms;
    const std::uint64_t drawnBefore = runtime.framesDrawn();
    engine::SdlRenderer* renderer = scene.renderer;
    const engine::Viewport& viewport = runtime.renderer().viewport();
    const double windowPixels = double(viewport.pixelWidth()) * viewport.pixelHeight();
    double redrawn = 0, rectangles = 0;
    for (auto _ : state) {
        praying.beforeFrame(scene);
        ms.push_back(timeFrame(runtime));
        praying.afterFrame(scene);
        if (renderer) redrawn += double(renderer->lastDraw().pixels) / windowPixels;
        if (renderer) rectangles += double(renderer->lastDraw().rectangles);
    }
    praying.report(state);
    state.counters["drawn_share"] = double(runtime.framesDrawn() - drawnBefore) / std::max<std::size_t>(1, ms.size());
    // The share of the window's pixels drawn again, on average over the frames.
    if (renderer) state.counters["redrawn_share"] = redrawn / std::max<std::size_t>(1, ms.size());
    // Each rectangle is a pass over the items that reach into it.
    if (renderer) state.counters["rectangles"] = rectangles / std::max<std::size_t>(1, ms.size());
    reportPercentiles(state, ms);
}
BENCHMARK(PrayerSceneFrame)
    ->ArgNames({"software", "scale", "kind"})
    ->Apply([](benchmark::internal::Benchmark* bench) {
        for (std::int64_t kind : allKinds)
            for (auto [software, scale] : {std::pair{0, 50}, {1, 50}, {1, 100}}) bench->Args({software, scale, kind});
    })
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1200);

// The turned copies' memory against what it buys: the rosary praying, in
// software, with the copies allowed range(1) MB, at range(0) window pixels
// per 100 content units. own_share: turned pictures drawn from their own
// degree's copy; borrowed_share: from a neighbouring degree's; the rest are
// drawn as triangles. peak_mb: what the copies took.
void TurnedCopyBudget(benchmark::State& state) {
    SceneApp scene(kindOf(1), 5, true, engine::Backend::headless, state.range(0) / 100.0);
    engine::Runtime& runtime = scene.runtime();
    engine::TurnedCopies* copies = scene.renderer ? scene.renderer->turnedCopies() : nullptr;
    if (!copies) {
        state.SkipWithError("no software renderer");
        return;
    }
    copies->setMostBytes(static_cast<std::size_t>(state.range(1)) << 20);
    Praying praying;
    praying.warmUp(scene);
    const engine::TurnedCopies::Stats before = copies->stats();
    std::vector<double> ms;
    for (auto _ : state) {
        praying.beforeFrame(scene);
        ms.push_back(timeFrame(runtime));
        praying.afterFrame(scene);
    }
    const engine::TurnedCopies::Stats& after = copies->stats();
    const double asked = double(std::max<std::uint64_t>(1, after.asked - before.asked));
    state.counters["own_share"] = double(after.own - before.own) / asked;
    state.counters["borrowed_share"] = double(after.borrowed - before.borrowed) / asked;
    state.counters["peak_mb"] = double(after.peakBytes) / (1 << 20);
    reportPercentiles(state, ms);
}
BENCHMARK(TurnedCopyBudget)
    ->ArgNames({"scale", "mb"})
    ->ArgsProduct({{50, 100}, {2, 4, 8, 16, 32, 64, 128}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1200);

// The physics step alone, the yardstick of the frame figures above.
void PrayerScenePhysicsStep(benchmark::State& state) {
    SceneApp scene(kindOf(state.range(0)), 5, true, engine::Backend::null);
    Praying praying;
    std::vector<double> ms;
    for (auto _ : state) {
        praying.beforeFrame(scene);
        const auto start = Clock::now();
        scene.scene().world().step();
        ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        praying.afterFrame(scene);
    }
    praying.report(state);
    reportPercentiles(state, ms);
}
BENCHMARK(PrayerScenePhysicsStep)
    ->ArgName("kind")
    ->ArgsProduct({allKinds})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1200);

// The settled chain put to sleep. Left alone, the welded chain keeps
// trembling below the eye's notice and Box2D never puts it to sleep, so
// the bodies are sent to sleep here after 10 s of settling.
void PrayerSceneFrameAsleep(benchmark::State& state) {
    SceneApp scene(kindOf(state.range(1)), 5, false, backendOf(state));
    engine::Runtime& runtime = scene.runtime();
    runtime.advance(10000);
    terco::gameUI& chain = scene.scene().controller().chain();
    for (const terco::ChainObject& object : chain.chain()) engine::Body(object.body).setAwake(false);
    for (terco::ChainObject& toy : chain.toys()) toy.body.setAwake(false);
    runtime.frame();
    const std::uint64_t drawnBefore = runtime.framesDrawn();
    std::vector<double> ms;
    for (auto _ : state) ms.push_back(timeFrame(runtime));
    state.counters["bodies_awake"] = static_cast<double>(scene.scene().world().awakeBodyCount());
    state.counters["drawn"] = static_cast<double>(runtime.framesDrawn() - drawnBefore);
    reportPercentiles(state, ms);
}
BENCHMARK(PrayerSceneFrameAsleep)
    ->ArgNames({"software", "kind"})
    ->ArgsProduct({{0, 1}, allKinds})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(600);

// Creation alone: décor, chain, step list, text, panels and toys.
void PrayerSceneBuild(benchmark::State& state) {
    const terco::ChapletScene& kind = kindOf(state.range(0));
    SceneApp app(kind, 20, true, engine::Backend::null);
    engine::Runtime& runtime = app.runtime();
    terco::AppState& shared = app.app->state();
    for (auto _ : state) {
        terco::mainTerco scene(shared, kind);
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
BENCHMARK(PrayerSceneBuild)->ArgName("kind")->ArgsProduct({allKinds})->Unit(benchmark::kMillisecond);

}  // namespace
