#pragma once
// Named scenes and the changes between them. A change hides the current
// scene (will), fades it out over half the time, hides it (did), then shows
// the next (will), fades it in over the other half and shows it (did). The
// first scene, with nothing to fade out, fades in over the whole time.
// Requests made while a change runs wait for it to end; the latest wins.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/scene.hpp"

namespace engine {

class Stage;
class Transitions;
class Log;

enum class SceneEffect { none, fade };

struct SceneChange {
    SceneEffect effect = SceneEffect::fade;
    double time = 400;
    nlohmann::json params;
};

class SceneManager {
public:
    using Factory = std::function<std::unique_ptr<Scene>()>;
    // Called once a scene's objects are gone, so its pending work can be
    // cancelled (timers, transitions, frame listeners owned by the scene).
    using DestroyHook = std::function<void(Scene*)>;
    // Called, in the order added, before each scene is built, so that what
    // a scene reads while it builds (the screen it is built for) is
    // brought up to date first.
    using BuildHook = std::function<void()>;

    SceneManager(Stage& stage, Transitions& transitions, Log& log);
    ~SceneManager();

    void registerScene(const std::string& name, Factory factory);
    bool isRegistered(const std::string& name) const { return factories_.count(name) > 0; }
    void setDestroyHook(DestroyHook hook) { destroyHook_ = std::move(hook); }
    void addBuildHook(BuildHook hook) { buildHooks_.push_back(std::move(hook)); }

    void gotoScene(const std::string& name, SceneChange change = {});
    // Destroys a scene that is not shown; a request for the shown scene, or
    // one made from inside a scene event, is carried out right after.
    void removeScene(const std::string& name);

    // Destroys every scene, the shown one too (the app is closing).
    void removeAll();

    Scene* current() const { return current_; }
    std::string currentName() const { return current_ ? current_->name() : std::string(); }
    Scene* find(const std::string& name) const;
    bool isChanging() const { return changing_; }

private:
    void startChange(const std::string& name, SceneChange change);
    void fadeOutDone();
    void fadeInDone();
    void finishChange();
    void destroyScene(const std::string& name);
    void runDeferredRemovals();

    Stage& stage_;
    Transitions& transitions_;
    Log& log_;
    std::map<std::string, Factory> factories_;
    std::map<std::string, std::unique_ptr<Scene>> scenes_;
    Scene* current_ = nullptr;
    Scene* next_ = nullptr;
    SceneChange change_;
    bool changing_ = false;
    int eventDepth_ = 0;
    std::optional<std::pair<std::string, SceneChange>> queued_;
    std::vector<std::string> pendingRemovals_;
    DestroyHook destroyHook_;
    std::vector<BuildHook> buildHooks_;
};

}  // namespace engine
