// The loading picture is the whole screen's size, shown for a moment between
// screens. It is loaded at the size the window shows it, and its texture
// goes as soon as its screen does, not half a minute later: the window's
// memory at start-up is the screens' after it.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/render/sdlRenderer.hpp"
#include "support/testApp.hpp"

namespace terco::testing {
namespace {

constexpr const char* loadingPicture = "assets/Loading.png";

TEST(LoadingPicture, IsLoadedAtTheWindowsSizeAndGoesWithItsScreen) {
    TempFolder docs;
    auto options = runtimeOptionsFor(docs, {});
    options.backend = engine::Backend::headless;
    options.pixelsPerUnit = 0.5;
    engine::SdlRenderer* made = nullptr;
    options.backends.renderer = [&made](engine::RendererContext& context) {
        auto renderer = std::make_unique<engine::SdlRenderer>(context.target, context.viewport, context.assets,
                                                              context.text, &context.log);
        made = renderer.get();
        return renderer;
    };
    App app(options);
    app.start();
    engine::Runtime& runtime = app.runtime();
    ASSERT_NE(made, nullptr) << "the headless window's renderer";
    const engine::Viewport& window = made->viewport();
    const std::size_t windowBytes = std::size_t(window.pixelWidth()) * window.pixelHeight() * 4;

    int frame = 0;
    for (; frame < 120 && !made->holdsPicture(loadingPicture); ++frame) runtime.frame();
    ASSERT_TRUE(made->holdsPicture(loadingPicture)) << "the loading screen never drew its picture";
    EXPECT_EQ(runtime.scenes().currentName(), "loadingscreen");
    EXPECT_LE(made->pictureBytes(), windowBytes) << "loaded at its own 1080 x 1920, not the window's size";

    for (; frame < 600 && runtime.scenes().find("loadingscreen"); ++frame) runtime.frame();
    ASSERT_EQ(runtime.scenes().find("loadingscreen"), nullptr) << "the loading screen never went";
    EXPECT_EQ(runtime.scenes().currentName(), "mainScene");
    runtime.frame();
    EXPECT_FALSE(made->holdsPicture(loadingPicture)) << "kept after its screen went";
}

}  // namespace
}  // namespace terco::testing
