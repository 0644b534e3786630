// The home screen with its two angels moving, drawn in software: the frame
// a window pays for as long as the home is open with the music on. Timing
// starts after 20 s, once the angels' arms have swept their whole range of
// angles (the renderer's turned copies hold what they can by then).
// redrawn_share: the window's pixels drawn again, on average over the
// frames; own_share: turned pictures drawn from their own degree's copy.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "engine/render/sdlRenderer.hpp"
#include "engine/render/turnedCopies.hpp"
#include "support/testApp.hpp"

namespace {

using Clock = std::chrono::steady_clock;

// range(0): window pixels per 100 content units (50: 540 x 960, 100: 1080 x 1920).
void HomeAngelsFrame(benchmark::State& state) {
    terco::testing::TempFolder docs;
    docs.write("TercoSettings.json",
               nlohmann::json{{"INDEX", 0}, {"MISTERIO", 1}, {"VERSION", 135}, {"TIPO_ROSARIO", 1},
                              {"IDIOMA", 1}, {"TIPO_TERCO", 1}, {"MUSICA", true}}
                   .dump());
    auto options = terco::testing::runtimeOptionsFor(docs, {});
    options.backend = engine::Backend::headless;
    options.pixelsPerUnit = state.range(0) / 100.0;
    terco::App app(options);
    app.start("mainScene");
    engine::Runtime& runtime = app.runtime();
    constexpr int warmUpFrames = 1200;
    for (int i = 0; i < warmUpFrames; ++i) runtime.frame();

    auto* renderer = dynamic_cast<engine::SdlRenderer*>(&runtime.renderer());
    engine::TurnedCopies* copies = renderer ? renderer->turnedCopies() : nullptr;
    if (!copies) {
        state.SkipWithError("no software renderer");
        return;
    }
    const engine::TurnedCopies::Stats before = copies->stats();
    const std::uint64_t drawnBefore = runtime.framesDrawn();
    const engine::Viewport& viewport = runtime.renderer().viewport();
    const double windowPixels = double(viewport.pixelWidth()) * viewport.pixelHeight();
    double redrawn = 0;
    std::vector<double> ms;
    for (auto _ : state) {
        const auto start = Clock::now();
        runtime.frame();
        ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        redrawn += double(renderer->lastDraw().pixels) / windowPixels;
    }
    const double frames = double(std::max<std::size_t>(1, ms.size()));
    const engine::TurnedCopies::Stats& after = copies->stats();
    state.counters["drawn_share"] = double(runtime.framesDrawn() - drawnBefore) / frames;
    state.counters["redrawn_share"] = redrawn / frames;
    state.counters["own_share"] =
        double(after.own - before.own) / double(std::max<std::uint64_t>(1, after.asked - before.asked));
    state.counters["turned_mb"] = double(copies->bytes()) / (1 << 20);
    std::sort(ms.begin(), ms.end());
    state.counters["median_ms"] = ms[ms.size() / 2];
    state.counters["p99_ms"] = ms[std::min(ms.size() - 1, ms.size() * 99 / 100)];
}
BENCHMARK(HomeAngelsFrame)->ArgName("scale")->Arg(50)->Arg(100)->Unit(benchmark::kMillisecond)->Iterations(1200);

}  // namespace
