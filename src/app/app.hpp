#pragma once
// The whole app: runtime, shared state and every scene, ready to start.
// main() runs it; scene tests build one on the null backend and drive it.
#include <memory>
#include <string>

#include "donation/PurchaseUI.hpp"
#include "engine/runtime/runtime.hpp"
#include "shell/appState.hpp"

namespace terco {

// Who the app is: the window's title and icon, and where its files go.
engine::AppIdentity tercoIdentity();

// What the app is asked beyond what the engine runs on.
struct AppOptions {
    std::string liturgyUrl;  // --liturgy-url; empty: the standard service
    bool liturgyCache = true;  // --liturgy-cache: keep the replies for days without network
};

class App {
public:
    explicit App(engine::RuntimeOptions options, AppOptions app = {});
    ~App();

    // Start-up, ending on the way to `firstScene`.
    void start(const std::string& firstScene = "mainScene");
    int run() { return runtime_->run(); }

    engine::Runtime& runtime() { return *runtime_; }
    AppState& state() { return *state_; }
    PurchaseUI& donation() { return *donation_; }

private:
    void registerScenes();

    std::unique_ptr<engine::Runtime> runtime_;
    std::unique_ptr<AppState> state_;
    // Lives as long as the app: the donation flags survive every home visit.
    std::unique_ptr<PurchaseUI> donation_;
};

}  // namespace terco
