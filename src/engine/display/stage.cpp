/*
 * Owns the display tree and routes touches, keys and sprite time through it. A touch goes first to
 * the object holding its focus, then to the objects under the point from the top down, and last to
 * the stage's own listeners, stopping at the first that handles it. Removed objects wait in a
 * graveyard until collectGarbage(), so a callback can remove an object that is still in use
 * further up the call stack.
 */
#include "engine/display/stage.hpp"

#include "engine/display/sprite.hpp"

namespace engine {

Stage::Stage() : root_(std::make_unique<Group>()) { root_->setStage(this); }

Stage::~Stage() {
    // Done in the body, while the hooks, focus and listener maps still exist. The graveyard goes
    // second, so it also takes whatever is buried while the tree is torn down.
    root_.reset();
    graveyard_.clear();
}

int Stage::addRemovalHook(RemovalHook hook) {
    // Hooks, touch listeners and key listeners draw on one counter, so an id is not shared between
    // them.
    removalHooks_.emplace(nextId_, std::move(hook));
    return nextId_++;
}

void Stage::removeRemovalHook(int id) { removalHooks_.erase(id); }

void Stage::notifyRemoved(const std::vector<DisplayObject*>& objects) {
    for (DisplayObject* object : objects)
        for (auto& [id, hook] : removalHooks_) hook(object);
}

void Stage::bury(std::unique_ptr<DisplayObject> object) {
    if (object) graveyard_.push_back(std::move(object));
}

void Stage::collectGarbage() {
    // Destroying may remove more objects; keep going until nothing is left.
    while (!graveyard_.empty()) {
        // Moved to a local first, so that a destructor calling bury() appends to graveyard_ and
        // not to the vector being cleared.
        auto dead = std::move(graveyard_);
        graveyard_.clear();
        dead.clear();
    }
}

void Stage::collectHits(DisplayObject& object, const Affine& parentToContent, Point p,
                        std::vector<DisplayObject*>& hits) const {
    if (!object.isVisible || object.isRemoved()) return;
    if (object.alpha <= 0 && !object.isHitTestable) return;
    const Affine toContent = parentToContent * object.localTransform();
    // The point is brought into the object's own coordinates, so bounds and masks can be tested as
    // plain rectangles even when the object is rotated or scaled.
    const Point local = toContent.inverse().apply(p);
    if (object.kind() == Kind::group) {
        auto& group = static_cast<Group&>(object);
        // A point outside the mask rules out the whole subtree, including the group's own box.
        if (auto window = group.maskRect(); window && !window->contains(local)) return;
        const std::size_t before = hits.size();
        const auto& children = group.children();
        // Children are walked last to first because later ones lie on top. The group is added
        // after them, so a touch reaches a child before its parent.
        for (auto it = children.rbegin(); it != children.rend(); ++it) collectHits(**it, toContent, p, hits);
        const bool ownHit = group.hitsOwnBox() && group.localBounds().contains(local);
        // A group counts as hit through a descendant or its own box, but is listed only when it
        // has listeners to call.
        if ((hits.size() > before || ownHit) && group.hasTouchListeners()) hits.push_back(&group);
        return;
    }
    if (object.localBounds().contains(local)) hits.push_back(&object);
}

std::vector<DisplayObject*> Stage::hitTest(Point contentPoint) const {
    std::vector<DisplayObject*> hits;
    collectHits(*root_, Affine{}, contentPoint, hits);
    return hits;
}

void Stage::dispatchTouch(TouchEvent event) {
    // A new touch may reuse the id of an earlier one, whose focus must not capture it.
    if (event.phase == TouchPhase::began) focus_.erase(event.id);
    auto focused = focus_.find(event.id);
    if (focused != focus_.end()) {
        if (DisplayObject* holder = focused->second.get()) {
            holder->dispatchTouch(event);
            if (event.phase == TouchPhase::ended || event.phase == TouchPhase::cancelled) focus_.erase(event.id);
            return;
        }
        // The holder no longer exists, so its entry is dropped and the touch goes on to the hit
        // test.
        focus_.erase(focused);
    }
    bool handled = false;
    for (DisplayObject* object : hitTest({event.x, event.y})) {
        if (!object->hasTouchListeners()) continue;
        Ref<DisplayObject> alive(object);
        if (object->dispatchTouch(event)) {
            handled = true;
            break;
        }
        // The remaining hits are raw pointers that may have died along with this object, so the
        // walk stops here.
        if (!alive) break;
    }
    if (!handled) {
        // Iterating over a copy lets a listener add or remove listeners. One removed during the
        // walk is still called for this event. Ids grow, so walking backwards calls the newest
        // first.
        auto listeners = stageTouch_;
        for (auto it = listeners.rbegin(); it != listeners.rend(); ++it) {
            event.target = nullptr;
            if (it->second.touch(event)) break;
        }
    }
}

void Stage::setFocus(DisplayObject* object, int touchId) {
    if (object)
        focus_[touchId] = Ref<DisplayObject>(object);
    else
        focus_.erase(touchId);
}

DisplayObject* Stage::focus(int touchId) const {
    auto found = focus_.find(touchId);
    return found == focus_.end() ? nullptr : found->second.get();
}

void Stage::takeFocus(DisplayObject* taker, const TouchEvent& event) {
    DisplayObject* previous = focus(event.id);
    if (previous && previous != taker) {
        TouchEvent cancel = event;
        cancel.phase = TouchPhase::cancelled;
        previous->dispatchTouch(cancel);
    }
    // Set after the cancel, so that a focus change made by the previous holder's handler does not
    // outlast the handover.
    setFocus(taker, event.id);
}

int Stage::addStageTouchListener(TouchListener listener, const void* owner) {
    stageTouch_.emplace(nextId_, Owned{owner, std::move(listener), {}});
    return nextId_++;
}

void Stage::removeStageTouchListener(int id) { stageTouch_.erase(id); }

int Stage::addKeyListener(KeyListener listener, const void* owner) {
    keys_.emplace(nextId_, Owned{owner, {}, std::move(listener)});
    return nextId_++;
}

void Stage::removeKeyListener(int id) { keys_.erase(id); }

void Stage::removeListenersOwnedBy(const void* owner) {
    // Null is the default owner, so matching it would remove every listener registered without
    // one.
    if (!owner) return;
    std::erase_if(keys_, [owner](const auto& entry) { return entry.second.owner == owner; });
    std::erase_if(stageTouch_, [owner](const auto& entry) { return entry.second.owner == owner; });
}

bool Stage::dispatchKey(const KeyEvent& event) {
    // A copy, since a key listener may change keys_ while it runs; the newest listener is asked
    // first.
    auto listeners = keys_;
    for (auto it = listeners.rbegin(); it != listeners.rend(); ++it)
        if (it->second.key(event)) return true;
    return false;
}

namespace {
// True when a sprite in the subtree still plays afterwards where it shows
// (`shown`: every group above it is visible), or has a listener waiting for
// its frames. A hidden sprite plays on, but nothing on screen changes.
bool advanceIn(DisplayObject& object, double dtMs, bool shown) {
    // Visibility is passed down the tree, so one hidden group marks all sprites below it as not
    // showing.
    shown = shown && object.isVisible && object.alpha > 0;
    if (object.kind() == Kind::sprite) {
        auto& sprite = static_cast<SpriteObject&>(object);
        sprite.advance(dtMs);
        return sprite.isPlaying() && (shown || sprite.hasListener());
    }
    if (object.kind() != Kind::group) return false;
    auto& group = static_cast<Group&>(object);
    // The recursive call stands before the ||, so that the remaining children still advance after
    // one is found playing.
    bool playing = false;
    // Index loop: a sprite listener may add or remove objects.
    for (std::size_t i = 0; i < group.numChildren(); ++i)
        playing = advanceIn(*group.child(i), dtMs, shown) || playing;
    return playing;
}

std::size_t countIn(const DisplayObject& object) {
    std::size_t n = 1;
    if (object.kind() == Kind::group)
        for (const auto& child : static_cast<const Group&>(object).children()) n += countIn(*child);
    return n;
}
}  // namespace

bool Stage::advanceSprites(double dtMs) { return advanceIn(*root_, dtMs, true); }

// The root counts itself in countIn, hence the minus one: an empty stage gives 0.
std::size_t Stage::liveObjectCount() const { return countIn(*root_) - 1; }

}  // namespace engine
