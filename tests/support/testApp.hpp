#pragma once
// Boots the real app on the null backend: no window, no sound device, the
// virtual clock, a fresh documents folder, the generated asset tree.
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>

#include "app/app.hpp"
#include "engine/audio/headlessAudio.hpp"
#include "engine/net/http.hpp"
#include "support/tempFolder.hpp"

namespace terco::testing {

using ::testsupport::TempFolder;

struct TestAppOptions {
    std::string now = "2026-12-24 16:00";  // a Thursday
    std::string locale = "pt_BR";
    std::string platform = "linux";
    double screenWidth = 1080, screenHeight = 1920;
    engine::Insets insets;
    // Where "assets/..." is opened; empty: the build's generated tree.
    std::string assetsRoot;
    // Backends in place of the null set's own: the app's HTTP client (canned
    // replies, a short time limit; none: libcurl), a scripted store.
    engine::BackendFactories backends;
};

// The null set's own silent audio, timed by each recording's length, kept in
// `kept` so that a test reads its log without casting the runtime's audio.
inline engine::BackendFactory<engine::Audio> recordedAudio(engine::HeadlessAudio*& kept) {
    return [&kept](engine::BackendContext& context) {
        auto audio = std::make_unique<engine::HeadlessAudio>(context.log, context.options.assetsRoot, context.appClockMs);
        kept = audio.get();
        return audio;
    };
}

inline engine::RuntimeOptions runtimeOptionsFor(const TempFolder& docs, const TestAppOptions& o) {
    engine::RuntimeOptions options;
    options.backend = engine::Backend::null;
    options.fast = true;
    options.docsDir = docs.path().string();
    options.assetsRoot = o.assetsRoot.empty() ? std::string(TERCO_ASSET_ROOT) : o.assetsRoot;
    options.now = o.now;
    options.locale = o.locale;
    options.platform = o.platform;
    options.screenWidth = o.screenWidth;
    options.screenHeight = o.screenHeight;
    options.insets = o.insets;
    options.logToStdout = false;
    options.backends = o.backends;
    return options;
}

inline std::unique_ptr<App> makeApp(const TempFolder& docs, const TestAppOptions& o = {}, AppOptions app = {}) {
    return std::make_unique<App>(runtimeOptionsFor(docs, o), std::move(app));
}

}  // namespace terco::testing
