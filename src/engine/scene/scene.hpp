#pragma once
// A named scene: its view group is made by the manager before `create`, and
// goes with the scene when it is removed.
#include <string>

#include <nlohmann/json.hpp>

namespace engine {

class Group;

enum class ScenePhase { will, did };

struct SceneEvent {
    ScenePhase phase = ScenePhase::will;
    nlohmann::json params;  // what gotoScene was given, or null
};

class Scene {
public:
    virtual ~Scene() = default;
    virtual void create(SceneEvent&) {}
    virtual void show(SceneEvent&) {}
    virtual void hide(SceneEvent&) {}
    virtual void destroy(SceneEvent&) {}

    Group* view = nullptr;
    const std::string& name() const { return name_; }

private:
    friend class SceneManager;
    std::string name_;
};

}  // namespace engine
