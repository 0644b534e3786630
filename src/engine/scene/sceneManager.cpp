/*
 * Builds scenes on demand and moves from one to another, one change at a time. A request runs
 * startChange, fadeOutDone and fadeInDone in that order, called directly or as the completion of
 * an alpha transition, while change_, current_ and next_ carry the state between these steps.
 * changing_ is true from start to end, so requests made in between are queued and replayed by
 * fadeInDone. eventDepth_ is above zero while a scene's own event code runs, and removals asked
 * for then are held in pendingRemovals_ until a later step can carry them out.
 */
#include "engine/scene/sceneManager.hpp"

#include "engine/core/log.hpp"
#include "engine/display/stage.hpp"
#include "engine/motion/transitions.hpp"

namespace engine {

namespace {
// Counts nesting of scene events so removals asked from inside one wait.
struct EventScope {
    explicit EventScope(int& depth) : depth_(depth) { ++depth_; }
    ~EventScope() { --depth_; }
    int& depth_;
};
}  // namespace

SceneManager::SceneManager(Stage& stage, Transitions& transitions, Log& log)
    : stage_(stage), transitions_(transitions), log_(log) {}

SceneManager::~SceneManager() = default;

// Registering a name again replaces the factory, but a scene already built under it stays until it
// is removed.
void SceneManager::registerScene(const std::string& name, Factory factory) { factories_[name] = std::move(factory); }

Scene* SceneManager::find(const std::string& name) const {
    auto found = scenes_.find(name);
    return found == scenes_.end() ? nullptr : found->second.get();
}

void SceneManager::gotoScene(const std::string& name, SceneChange change) {
    if (changing_) {
        queued_ = std::make_pair(name, std::move(change));
        return;
    }
    if (!factories_.count(name)) {
        // Not a "scene NAME" line: those mean a change really happened.
        log_.line("gotoScene: no scene named \"" + name + "\"");
        return;
    }
    startChange(name, std::move(change));
}

void SceneManager::startChange(const std::string& name, SceneChange change) {
    change_ = std::move(change);
    Scene* target = find(name);
    if (target && target == current_) return;
    // Set before create and hide run, so a gotoScene from inside them is queued instead of
    // starting a second change.
    changing_ = true;
    log_.line("scene " + name);
    if (!target) {
        for (const BuildHook& hook : buildHooks_) hook();
        auto scene = factories_[name]();
        scene->name_ = name;
        scene->view = stage_.root().add<Group>();
        scene->view->id = "scene:" + name;
        scene->view->isVisible = false;
        target = scene.get();
        scenes_[name] = std::move(scene);
        SceneEvent event{ScenePhase::will, change_.params};
        EventScope scope(eventDepth_);
        target->create(event);
    }
    next_ = target;
    const bool fade = change_.effect == SceneEffect::fade && change_.time > 0;
    if (!current_) {
        fadeOutDone();
        return;
    }
    {
        SceneEvent event{ScenePhase::will, change_.params};
        EventScope scope(eventDepth_);
        current_->hide(event);
    }
    if (!fade) {
        fadeOutDone();
        return;
    }
    TransitionSpec spec;
    spec.to = {{Property::alpha, 0.0}};
    spec.time = change_.time / 2;
    spec.onComplete = [this] { fadeOutDone(); };
    // Without a transition nothing would call fadeOutDone, and changing_ would stay true and queue
    // every later request.
    if (!transitions_.to(current_->view, std::move(spec))) fadeOutDone();
}

void SceneManager::fadeOutDone() {
    Scene* old = current_;
    if (old) {
        old->view->isVisible = false;
        old->view->alpha = 1;
    }
    current_ = next_;
    next_ = nullptr;
    if (old) {
        SceneEvent event{ScenePhase::did, change_.params};
        EventScope scope(eventDepth_);
        old->hide(event);
    }
    // The old scene is neither current_ nor next_ by now, so a removal asked for in its hide can
    // go through here.
    runDeferredRemovals();
    Group* view = current_->view;
    view->toFront();
    view->isVisible = true;
    const bool fade = change_.effect == SceneEffect::fade && change_.time > 0;
    view->alpha = fade ? 0 : 1;
    {
        SceneEvent event{ScenePhase::will, change_.params};
        EventScope scope(eventDepth_);
        current_->show(event);
    }
    if (!fade) {
        fadeInDone();
        return;
    }
    TransitionSpec spec;
    spec.to = {{Property::alpha, 1.0}};
    // With nothing to fade out, the whole time goes to fading in.
    spec.time = old ? change_.time / 2 : change_.time;
    spec.onComplete = [this] { fadeInDone(); };
    if (!transitions_.to(view, std::move(spec))) fadeInDone();
}

void SceneManager::fadeInDone() {
    // Cleared before the last event so a gotoScene made in show starts at once; a queued request
    // then waits for that change to end.
    changing_ = false;
    {
        SceneEvent event{ScenePhase::did, change_.params};
        EventScope scope(eventDepth_);
        if (current_) current_->show(event);
    }
    runDeferredRemovals();
    if (queued_ && !changing_) {
        // Moved out and reset first, as gotoScene may fill queued_ again.
        auto [name, change] = std::move(*queued_);
        queued_.reset();
        gotoScene(name, std::move(change));
    }
}

void SceneManager::removeScene(const std::string& name) {
    if (eventDepth_ > 0) {
        pendingRemovals_.push_back(name);
        return;
    }
    destroyScene(name);
}

void SceneManager::runDeferredRemovals() {
    if (eventDepth_ > 0) return;
    // Taken as a local list, because destroyScene puts a scene still in use back into
    // pendingRemovals_.
    auto names = std::move(pendingRemovals_);
    pendingRemovals_.clear();
    for (const auto& name : names) destroyScene(name);
}

void SceneManager::removeAll() {
    // destroyScene refuses the current and next scenes, so the loop below would never end without
    // this.
    current_ = next_ = nullptr;
    changing_ = false;
    queued_.reset();
    pendingRemovals_.clear();
    while (!scenes_.empty()) destroyScene(scenes_.begin()->first);
}

void SceneManager::destroyScene(const std::string& name) {
    auto found = scenes_.find(name);
    if (found == scenes_.end()) return;
    Scene* scene = found->second.get();
    if (scene == current_ || scene == next_) {
        pendingRemovals_.push_back(name);  // retried when the change ends
        return;
    }
    {
        SceneEvent event{ScenePhase::did, nlohmann::json()};
        EventScope scope(eventDepth_);
        scene->destroy(event);
    }
    if (scene->view) scene->view->removeSelf();
    // The hook gets a pointer that is still valid; the erase below frees the scene.
    if (destroyHook_) destroyHook_(scene);
    scenes_.erase(found);
}

}  // namespace engine
