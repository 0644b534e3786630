// The native side of bench/web/frameCost.js: the rosary's prayer scene with
// the narrator on, the chain swinging from the steps the narration takes,
// drawn in software at the browser phone's canvas size (412 x 915 CSS pixels
// at 2.6: 1071 x 2379, or TERCO_FRAME_WINDOW=WxH, the size the page's canvas
// took), each frame timed as the page times its frames. The narration goes
// on by the recordings' lengths, as in the page. The figures are of the
// frames that drew, as the page's are (it runs no frame when nothing moves).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/letterbox.hpp"
#include "prayer/mainTerco.hpp"
#include "support/testApp.hpp"

namespace {

using Clock = std::chrono::steady_clock;

// The settings the page's measurement writes before it opens the prayer.
void writePrayerSettings(const terco::testing::TempFolder& docs) {
    docs.write("TercoSettings.json",
               nlohmann::json{{"INDEX", 5}, {"MISTERIO", 1}, {"VERSION", 135}, {"TIPO_ROSARIO", 1}, {"IDIOMA", 1},
                              {"TIPO_TERCO", 1}, {"NARRADOR", true}, {"VIBRAR", true}}
                   .dump());
}

double threadCpuMs() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

// range(0) x range(1): the window in pixels, unless TERCO_FRAME_WINDOW says.
void BrowserPhonePrayerFrame(benchmark::State& state) {
    int width = static_cast<int>(state.range(0)), height = static_cast<int>(state.range(1));
    if (const char* asked = std::getenv("TERCO_FRAME_WINDOW")) std::sscanf(asked, "%dx%d", &width, &height);
    terco::testing::TempFolder docs;
    writePrayerSettings(docs);
    const engine::ScreenSize screen = engine::screenForWindow(width, height);
    terco::testing::TestAppOptions appOptions;
    appOptions.platform = "web";
    appOptions.screenWidth = screen.width;
    appOptions.screenHeight = screen.height;
    engine::RuntimeOptions options = terco::testing::runtimeOptionsFor(docs, appOptions);
    options.backend = engine::Backend::headless;
    options.pixelsPerUnit = width / screen.width;
    terco::App app(options);
    app.start("mainTerco");
    engine::Runtime& runtime = app.runtime();
    while (runtime.scenes().currentName() != "mainTerco" || runtime.scenes().isChanging()) runtime.frame();
    auto* scene = dynamic_cast<terco::mainTerco*>(runtime.scenes().find("mainTerco"));
    // The page measures after the narration has begun and a step was taken.
    scene->controller().advance();
    runtime.advance(2000);

    double wallMs = 0, cpuMs = 0;
    int frames = 0, drawn = 0, awake = 0;
    for (auto _ : state) {
        const std::uint64_t drawnBefore = runtime.framesDrawn();
        const auto start = Clock::now();
        const double cpuStart = threadCpuMs();
        runtime.frame();
        const double cpu = threadCpuMs() - cpuStart;
        const double wall = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        ++frames;
        awake += scene->world().awakeBodyCount() > 0;
        if (runtime.framesDrawn() == drawnBefore) continue;
        ++drawn;
        wallMs += wall;
        cpuMs += cpu;
    }
    const engine::Viewport& view = runtime.renderer().viewport();
    state.counters["mean_ms"] = drawn ? wallMs / drawn : 0;
    state.counters["cpu_ms"] = drawn ? cpuMs / drawn : 0;
    state.counters["drawn_share"] = frames ? double(drawn) / frames : 0;
    state.counters["awake_share"] = frames ? double(awake) / frames : 0;
    state.counters["width"] = view.pixelWidth();
    state.counters["height"] = view.pixelHeight();
}
BENCHMARK(BrowserPhonePrayerFrame)
    ->ArgNames({"w", "h"})
    ->Args({1071, 2379})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(360);

}  // namespace
