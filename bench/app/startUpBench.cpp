// Start-up to the first drawn frame, and one frame of a busy display tree on
// the null backend.
#include <benchmark/benchmark.h>

#include "engine/display/display.hpp"
#include "support/testApp.hpp"

namespace {

// state.range(0): 0 the null backend, 1 SDL's offscreen video with the
// software renderer (what `--headless` runs).
void StartUpToFirstFrame(benchmark::State& state) {
    terco::testing::TempFolder docs;
    auto options = terco::testing::runtimeOptionsFor(docs, {});
    if (state.range(0) == 1) options.backend = engine::Backend::headless;
    for (auto _ : state) {
        terco::App app(options);
        app.start();
        app.runtime().frame();
        benchmark::DoNotOptimize(app.runtime().stage().liveObjectCount());
    }
}
BENCHMARK(StartUpToFirstFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// 400 objects: pictures, texts and one masked group, some of them moving.
void buildTree(engine::Runtime& runtime) {
    engine::Display& display = runtime.display();
    engine::Group& root = runtime.stage().root();
    auto* masked = display.newGroup(root);
    masked->setMask(engine::Mask{600, 400, 0, 0});
    for (int i = 0; i < 400; ++i) {
        engine::Group& parent = i % 4 == 0 ? *masked : root;
        if (i % 10 == 0) {
            engine::TextOptions text;
            text.text = "Ave Maria, cheia de graça";
            text.fontSize = 40;
            text.width = 500;
            display.newText(parent, text)->y = i * 4;
        } else {
            auto* image = display.newImage(parent, "assets/fixPoint.png", (i * 37) % 1080, (i * 53) % 1920);
            image->rotation = i;
        }
    }
    // Forty of them turn a degree a frame, so every frame has something to draw.
    runtime.frames().add([&root](const engine::FrameEvent&) {
        for (std::size_t i = 1; i <= 40; ++i) root.child(i)->rotation += 1;
    });
}

// state.range(0): 0 the null backend, 1 drawn by SDL's software renderer
// into a 540 x 960 window.
void FrameOf400Objects(benchmark::State& state) {
    terco::testing::TempFolder docs;
    terco::testing::TestAppOptions screen;
    if (state.range(0) == 1) screen.screenWidth = 540, screen.screenHeight = 960;
    auto options = terco::testing::runtimeOptionsFor(docs, screen);
    if (state.range(0) == 1) options.backend = engine::Backend::headless;
    terco::App app(options);
    buildTree(app.runtime());
    for (auto _ : state) app.runtime().frame();
}
BENCHMARK(FrameOf400Objects)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
