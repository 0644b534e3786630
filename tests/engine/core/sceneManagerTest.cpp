/*
 * Drives the scene manager with two small scenes that write their lifecycle events to a shared
 * journal. The tests request changes, move time forward frame by frame through the transitions,
 * and compare the journal, the current scene and the log with what is expected. Scene a removes
 * itself once it is hidden, while b stays until it is removed from outside.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/log.hpp"
#include "engine/display/stage.hpp"
#include "engine/motion/transitions.hpp"
#include "engine/scene/sceneManager.hpp"

namespace engine {
namespace {

// Kept outside the scenes, so the events of a scene can still be read after it was destroyed.
struct Journal {
    std::vector<std::string> events;
};

class RecordingScene : public Scene {
public:
    RecordingScene(Journal& journal, SceneManager& manager, bool removeWhenHidden)
        : journal_(journal), manager_(manager), removeWhenHidden_(removeWhenHidden) {}
    void create(SceneEvent&) override { note("create"); }
    void show(SceneEvent& e) override { note(e.phase == ScenePhase::will ? "show will" : "show did"); }
    void hide(SceneEvent& e) override {
        note(e.phase == ScenePhase::will ? "hide will" : "hide did");
        // Calls back into the manager from inside its own hide event, so the manager must cope
        // with losing the scene at that moment.
        if (e.phase == ScenePhase::did && removeWhenHidden_) manager_.removeScene(name());
    }
    void destroy(SceneEvent&) override { note("destroy"); }

private:
    void note(const std::string& what) { journal_.events.push_back(name() + " " + what); }
    Journal& journal_;
    SceneManager& manager_;
    bool removeWhenHidden_;
};

struct SceneFixture : ::testing::Test {
    Log log;
    Stage stage;
    Transitions transitions;
    SceneManager scenes{stage, transitions, log};
    Journal journal;
    double now = 0;
    SceneFixture() {
        log.setEcho(false);
        for (const char* name : {"a", "b"})
            scenes.registerScene(name, [this, name] {
                return std::make_unique<RecordingScene>(journal, scenes, std::string(name) == "a");
            });
        // Stops the transitions of an object that leaves the stage; otherwise a fade could go on
        // writing to a scene view that was removed.
        stage.addRemovalHook([this](DisplayObject* o) { transitions.cancelTarget(o); });
    }
    // Steps in whole frames of 1/60 s, so time can pass the requested end by less than one frame.
    // now carries over between calls.
    void advance(double ms) {
        for (double end = now + ms; now < end;) {
            now += 1000.0 / 60;
            transitions.update(now);
        }
    }
};

TEST_F(SceneFixture, AChangeRunsEventsInOrderWithAFadeOfTheGivenTime) {
    scenes.gotoScene("a", {SceneEffect::none, 0, {}});
    journal.events.clear();
    SceneChange change{SceneEffect::fade, 400, {{"scene", "x"}}};
    scenes.gotoScene("b", change);
    EXPECT_TRUE(scenes.isChanging());
    // The new scene is created at once, before the old one is told to hide; the rest waits for the
    // fade.
    EXPECT_EQ(journal.events, (std::vector<std::string>{"b create", "a hide will"}));
    // The 400 ms are split in two: a fades out until 200, then b fades in. At 100 ms a is half-way
    // out, and at 250 b has begun to appear.
    advance(100);
    Scene* b = scenes.find("b");
    Scene* a = scenes.find("a");
    EXPECT_GT(a->view->alpha, 0.0);
    EXPECT_LT(a->view->alpha, 1.0);
    advance(150);  // past the half-way point: a is gone, b fades in
    EXPECT_EQ(scenes.current(), b);
    EXPECT_LT(b->view->alpha, 1.0);
    advance(200);
    EXPECT_FALSE(scenes.isChanging());
    EXPECT_EQ(b->view->alpha, 1.0);
    EXPECT_EQ(journal.events, (std::vector<std::string>{"b create", "a hide will", "a hide did", "a destroy",
                                                        "b show will", "b show did"}));
    EXPECT_EQ(scenes.find("a"), nullptr);  // removed once hidden
    EXPECT_TRUE(log.contains("scene b"));
}

TEST_F(SceneFixture, AnUnknownSceneChangesNothingAndIsNotLoggedAsAChange) {
    scenes.gotoScene("a", {SceneEffect::none, 0, {}});
    journal.events.clear();
    scenes.gotoScene("nowhere", {SceneEffect::fade, 400, {}});
    EXPECT_FALSE(scenes.isChanging());
    EXPECT_EQ(scenes.current(), scenes.find("a"));
    EXPECT_TRUE(journal.events.empty());
    EXPECT_TRUE(log.contains("no scene named \"nowhere\""));
    // Compares whole lines, because the error line checked above contains the name too.
    for (const std::string& line : log.lines()) EXPECT_NE(line, "scene nowhere");
    EXPECT_EQ(std::count(log.lines().begin(), log.lines().end(), "scene a"), 1);
}

TEST_F(SceneFixture, ARequestDuringAChangeWaitsAndTheSceneIsBuiltAfreshNextTime) {
    scenes.gotoScene("a", {SceneEffect::none, 0, {}});
    scenes.gotoScene("b", {SceneEffect::fade, 400, {}});
    scenes.gotoScene("a", {SceneEffect::fade, 400, {}});
    advance(500);
    // The second fade starts only after the first ends at about 400 ms, so at 500 it is still in
    // its first half and b is current.
    EXPECT_EQ(scenes.currentName(), "b");
    advance(500);
    EXPECT_EQ(scenes.currentName(), "a");
    int creates = 0;
    for (const auto& e : journal.events) creates += e == "a create";
    // a removed itself when b replaced it, so going back has to create it again.
    EXPECT_EQ(creates, 2);
}

TEST_F(SceneFixture, RemovingTheShownSceneWaitsUntilItIsHidden) {
    scenes.gotoScene("b", {SceneEffect::none, 0, {}});
    scenes.removeScene("b");
    // Still found, since the removal is held back while b is shown.
    EXPECT_NE(scenes.find("b"), nullptr);
    scenes.gotoScene("a", {SceneEffect::none, 0, {}});
    EXPECT_EQ(scenes.find("b"), nullptr);
}

}  // namespace
}  // namespace engine
