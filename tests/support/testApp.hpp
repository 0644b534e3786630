#pragma once
// Boots the real app on the null backend: no window, no sound device, the
// virtual clock, a fresh documents folder, the generated asset tree.
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>

#include "app/app.hpp"
#include "engine/net/http.hpp"

namespace terco::testing {

class TempFolder {
public:
    TempFolder() {
        std::random_device random;
        path_ = std::filesystem::temp_directory_path() / ("terco-test-" + std::to_string(random()));
        std::filesystem::create_directories(path_);
    }
    ~TempFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    const std::filesystem::path& path() const { return path_; }
    std::string file(const std::string& name) const { return (path_ / name).string(); }
    void write(const std::string& name, const std::string& content) const {
        std::ofstream(path_ / name, std::ios::binary) << content;
    }
    std::string read(const std::string& name) const {
        std::ifstream in(path_ / name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    bool exists(const std::string& name) const { return std::filesystem::exists(path_ / name); }

private:
    std::filesystem::path path_;
};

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
