#pragma once
// The root of the display tree and the touch dispatcher.
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "engine/display/group.hpp"
#include "engine/input/touchEvent.hpp"

namespace engine {

class Stage {
public:
    using RemovalHook = std::function<void(DisplayObject*)>;
    using KeyListener = std::function<bool(const KeyEvent&)>;
    using TouchListener = std::function<bool(TouchEvent&)>;

    Stage();
    ~Stage();

    Group& root() { return *root_; }

    // Called for every object of a removed subtree, before it is detached.
    int addRemovalHook(RemovalHook hook);
    void removeRemovalHook(int id);
    void notifyRemoved(const std::vector<DisplayObject*>& objects);
    void bury(std::unique_ptr<DisplayObject> object);
    // Frees removed objects; the loop calls it at the end of each frame.
    void collectGarbage();

    // Touch: hit-tests top-down unless an object holds the touch's focus.
    void dispatchTouch(TouchEvent event);
    void setFocus(DisplayObject* object, int touchId = 0);
    DisplayObject* focus(int touchId = 0) const;
    // Hands a touch over: the current holder gets `cancelled`, then `taker`
    // holds the focus.
    void takeFocus(DisplayObject* taker, const TouchEvent& event);
    // Listeners for touches that no object handled (e.g. waking a screen saver).
    int addStageTouchListener(TouchListener listener, const void* owner = nullptr);
    void removeStageTouchListener(int id);

    int addKeyListener(KeyListener listener, const void* owner = nullptr);
    void removeKeyListener(int id);
    void removeListenersOwnedBy(const void* owner);
    bool dispatchKey(const KeyEvent& event);

    // The topmost hit-testable objects under a content point, top first.
    std::vector<DisplayObject*> hitTest(Point contentPoint) const;

    // Advances every playing sprite in the tree; true while any that shows
    // (or that a listener follows) still plays.
    bool advanceSprites(double dtMs);
    std::size_t liveObjectCount() const;

private:
    void collectHits(DisplayObject& object, const Affine& parentToContent, Point p,
                     std::vector<DisplayObject*>& hits) const;

    std::unique_ptr<Group> root_;
    std::map<int, RemovalHook> removalHooks_;
    std::vector<std::unique_ptr<DisplayObject>> graveyard_;
    std::map<int, Ref<DisplayObject>> focus_;
    struct Owned {
        const void* owner;
        TouchListener touch;
        KeyListener key;
    };
    std::map<int, Owned> stageTouch_;
    std::map<int, Owned> keys_;
    int nextId_ = 1;
};

}  // namespace engine
