#pragma once
// Boots the app on the null backend straight into a prayer scene (the
// rosary's unless `sceneName` says another), with a settings file written
// first, and gives the tests the scene's parts.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/audio/headlessAudio.hpp"
#include "prayer/mainTerco.hpp"
#include "prayer/toolsNextPrior.hpp"
#include "support/testApp.hpp"

namespace terco::testing {

inline nlohmann::json freshSettings() {
    return {{"INDEX", 0},       {"INDEX_ROSARIO", 0}, {"MISTERIO", 1},     {"VERSION", 135},
            {"JACULATORIA", false}, {"IDMUSICA", 1},  {"TIPO_ROSARIO", 1}, {"LADAINHA", false},
            {"IDIOMA", 1},      {"TIPO_TERCO", 1},    {"NARRADOR", true},  {"VIBRAR", true},
            {"MUSICA", true}};
}

// An upright object's box in content units.
inline engine::Rect contentBox(const engine::DisplayObject& object) {
    const engine::Rect own = object.localBounds();
    const engine::Point a = object.localToContent({own.x, own.y});
    const engine::Point b = object.localToContent({own.x + own.w, own.y + own.h});
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

class PrayerSceneTest : public ::testing::Test {
protected:
    // Writes the settings, starts the app and runs until the prayer scene is
    // created and fully shown.
    // `beforeScene` runs after start-up, before the scene is created.
    void open(nlohmann::json settings = freshSettings(), TestAppOptions options = {},
              const std::function<void(AppState&)>& beforeScene = {}, bool waitUntilShown = true) {
        docs_.write("TercoSettings.json", settings.dump());
        if (!options.backends.audio) options.backends.audio = recordedAudio(audio_);
        app_ = makeApp(docs_, options);
        app_->start(sceneName);
        if (beforeScene) beforeScene(app_->state());
        engine::Runtime& rt = app_->runtime();
        for (int i = 0; i < 600 && !rt.scenes().find(sceneName); ++i) rt.frame();
        ASSERT_NE(rt.scenes().find(sceneName), nullptr);
        createdAt_ = rt.now();
        if (!waitUntilShown) return;
        for (int i = 0; i < 600 && rt.scenes().isChanging(); ++i) rt.frame();
        ASSERT_FALSE(rt.scenes().isChanging());
    }

    engine::Runtime& runtime() { return app_->runtime(); }
    AppState& state() { return app_->state(); }
    mainTerco& scene() { return *dynamic_cast<mainTerco*>(runtime().scenes().find(sceneName)); }
    prayerController& controller() { return scene().controller(); }
    dataTerco& steps() { return controller().steps(); }
    engine::HeadlessAudio& audio() { return *audio_; }
    const std::vector<double>& vibrations() { return runtime().device().vibrations(); }
    // Time since the scene was created.
    double sinceCreated() { return runtime().now() - createdAt_; }

    void advance(double ms) { runtime().advance(ms); }
    // Runs until the step button's spin has ended.
    void waitSpin() {
        for (int i = 0; i < 120 && controller().stepButton()->alpha < 1; ++i) runtime().frame();
    }
    void tapStep() { runtime().tap(540, 870); }
    void tapBack() {
        engine::Button* back = controller().backButton();
        runtime().tap(back->x, back->y);
    }

    nlohmann::json saved() { return nlohmann::json::parse(docs_.read("TercoSettings.json")); }
    int savedIndex() { return saved().value("INDEX", -1); }

    std::vector<std::string> narrationPlays() {
        std::vector<std::string> paths;
        for (const auto& event : audio().eventsOf(engine::AudioEvent::Kind::play))
            if (event.channel == 2) paths.push_back(event.path);
        return paths;
    }
    // Runs until the current step index changes or `limitMs` passes.
    bool runUntilIndexMoves(double limitMs) {
        const int start = steps().getIndexAtual();
        const double end = runtime().now() + limitMs;
        while (runtime().now() < end) {
            runtime().frame();
            if (steps().getIndexAtual() != start) return true;
        }
        return false;
    }
    int litBeads() {
        int lit = 0;
        for (int n = 1; n <= static_cast<int>(controller().chain().beadCount()); ++n) {
            const auto& action = controller().chain().bead(n)->anima->action();
            if (action && action->find("Anima") != std::string::npos) ++lit;
        }
        return lit;
    }

    std::string sceneName = "mainTerco";
    TempFolder docs_;
    engine::HeadlessAudio* audio_ = nullptr;
    std::unique_ptr<App> app_;
    double createdAt_ = 0;
};

}  // namespace terco::testing
