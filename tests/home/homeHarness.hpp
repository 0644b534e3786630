#pragma once
// Boots the real app on the null backend up to the home screen, and stands
// in for the prayer scenes: a probe registered under a prayer scene's name
// records when it is opened and what the shared state held at that moment,
// so these tests need no real prayer scene.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/audio/headlessAudio.hpp"
#include "home/mainScene.hpp"
#include "prayer/quietCaption.hpp"
#include "support/testApp.hpp"

namespace terco::testing {

struct PrayerVisit {
    std::string scene;
    int index = -1;     // INDEX in memory when the prayer scene was built
    int misterio = -1;  // MISTERIO in memory then
    std::string savedFile;  // the settings file as it stood then
};

class ProbeScene : public engine::Scene {
public:
    ProbeScene(AppState& state, const TempFolder& docs, std::vector<PrayerVisit>& visits)
        : state_(state), docs_(docs), visits_(visits) {}
    void create(engine::SceneEvent&) override {
        visits_.push_back({name(), state_.TercoSettings.intOr(settingsKeys::INDEX, -1), state_.TercoSettings.intOr(settingsKeys::MISTERIO, -1),
                           docs_.read("TercoSettings.json")});
    }
    void hide(engine::SceneEvent& event) override {
        if (event.phase == engine::ScenePhase::did) state_.runtime.scenes().removeScene(name());
    }

private:
    AppState& state_;
    const TempFolder& docs_;
    std::vector<PrayerVisit>& visits_;
};

class HomeHarness {
public:
    explicit HomeHarness(const TestAppOptions& options = {}, const std::string& settingsJson = "") {
        if (!settingsJson.empty()) docs.write("TercoSettings.json", settingsJson);
        restart(options);
        for (const char* name : {"mainTerco", "mainTercoMsr", "mainTercoCns", "mainTercoLib"}) probe(name);
    }

    // A new app on the same documents folder, as when the user opens it again.
    void restart(const TestAppOptions& options = {}) {
        app.reset();
        TestAppOptions withAudio = options;
        if (!withAudio.backends.audio) withAudio.backends.audio = recordedAudio(audio_);
        app = makeApp(docs, withAudio);
    }

    // Takes the place of the prayer scene of that name, real or not yet written.
    void probe(const std::string& name) {
        runtime().scenes().registerScene(name, [this] { return std::make_unique<ProbeScene>(state(), docs, visits); });
    }

    // Start-up, then the loading scene, then the home screen fully shown.
    void boot() {
        app->start();
        untilHome();
    }
    void untilHome() {
        runtime().advance(2200);
        ASSERT_EQ(runtime().scenes().currentName(), "mainScene");
    }
    // From the home screen through the loading scene to whatever was asked.
    void throughLoading() { runtime().advance(2200); }
    // Back from a prayer scene, the way prayer scenes leave.
    void backHome() {
        engine::SceneChange change;
        change.time = 400;
        change.params = {{"scene", "mainScene"}};
        runtime().scenes().gotoScene("loadingscreen", change);
        untilHome();
    }

    engine::Runtime& runtime() { return app->runtime(); }
    AppState& state() { return app->state(); }
    engine::HeadlessAudio& audio() { return *audio_; }
    mainScene& home() { return *dynamic_cast<mainScene*>(runtime().scenes().find("mainScene")); }
    engine::Group& view() { return *runtime().scenes().find("mainScene")->view; }
    engine::DisplayObject* find(const std::string& id) { return view().find(id); }
    nlohmann::json savedFile() { return nlohmann::json::parse(docs.read("TercoSettings.json"), nullptr, false); }

    // The touch that begins on a point and the frame that delivers it.
    void press(double x, double y) {
        runtime().touch(engine::TouchPhase::began, x, y);
        runtime().frame();
    }
    // Where an object's box has its centre on the screen, in content units.
    static engine::Point centreOf(const engine::DisplayObject& object) {
        const engine::Rect box = object.localBounds();
        return object.localToContent(engine::Point{box.x + box.w / 2, box.y + box.h / 2});
    }
    void tapOn(const engine::DisplayObject& object) {
        const engine::Point p = centreOf(object);
        runtime().tap(p.x, p.y);
    }
    void pressOn(const engine::DisplayObject& object) {
        const engine::Point p = centreOf(object);
        press(p.x, p.y);
    }

    TempFolder docs;
    engine::HeadlessAudio* audio_ = nullptr;
    std::unique_ptr<App> app;
    std::vector<PrayerVisit> visits;
};

// The first text object among a group's children (a buttonMain's label).
inline const engine::TextObject* firstText(const engine::DisplayObject* object) {
    const auto* group = dynamic_cast<const engine::Group*>(object);
    if (!group) return nullptr;
    for (const auto& child : group->children())
        if (child->kind() == engine::Kind::text) return static_cast<const engine::TextObject*>(child.get());
    return nullptr;
}

inline std::string imagePath(const engine::DisplayObject* object) {
    const auto* image = dynamic_cast<const engine::ImageObject*>(object);
    return image ? image->path : std::string("(not an image)");
}

// What the caption under Continue says it will go on with.
inline std::string continueSays(HomeHarness& h) {
    const auto* where = dynamic_cast<const quietCaption*>(h.find("continueWhere"));
    return where ? where->text() : "(none)";
}

inline bool shown(const engine::DisplayObject* object) { return object && object->isVisible && !object->isRemoved(); }

}  // namespace terco::testing
