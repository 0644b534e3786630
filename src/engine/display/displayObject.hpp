#pragma once
// The display tree. A Group owns its children; drawing order is child order
// (last drawn on top). Positions are content units, y down; rotation is in
// degrees, clockwise. An object's (x, y) is where its anchor point sits in its
// parent's space; anchors are fractions of the object's own size (0.5, 0.5 is
// the centre). Groups have no size of their own and draw their children
// around their origin.
//
// Removing an object is immediate for the tree (it stops drawing and being
// hit) and for everything that targets it (transitions, timers and frame
// listeners owned by it are cancelled through the stage's removal hook); the
// memory itself is released at the end of the frame, so a touch handler may
// remove the very object whose handler is running.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/display/color.hpp"
#include "engine/display/transform.hpp"

namespace engine {

class Group;
class Stage;
struct TouchEvent;

enum class Property {
    x, y, rotation, xScale, yScale, alpha, width, height,
    maskX, maskY, maskScaleX, maskScaleY,
};

enum class Kind { group, image, rect, circle, text, sprite, polygon };

class DisplayObject {
public:
    using TouchListener = std::function<bool(TouchEvent&)>;

    virtual ~DisplayObject();
    DisplayObject(const DisplayObject&) = delete;
    DisplayObject& operator=(const DisplayObject&) = delete;

    virtual Kind kind() const = 0;

    double x = 0, y = 0;
    double rotation = 0;
    double xScale = 1, yScale = 1;
    double alpha = 1;
    bool isVisible = true;
    // Drawn in its place and at its size but without its turn, nor that of
    // the groups above it: a ball lit from one side looks the same at any
    // angle, and a picture drawn upright costs far less than a turned one.
    bool keepsUpright = false;
    double anchorX = 0.5, anchorY = 0.5;
    std::string id;  // free-form tag for tests and lookups

    // Natural size in the object's own units (before scale). Groups report
    // the size of their children's bounds.
    virtual double width() const { return 0; }
    virtual double height() const { return 0; }
    virtual void setWidth(double) {}
    virtual void setHeight(double) {}

    double get(Property property) const;
    void set(Property property, double value);

    void translate(double dx, double dy) { x += dx; y += dy; }
    void scale(double sx, double sy) { xScale *= sx; yScale *= sy; }
    void setFillColor(Color color) { fill = color; }
    Color fill{1, 1, 1, 1};

    Group* parent() const { return parent_; }
    Stage* stage() const;
    bool isRemoved() const { return removed_; }
    // Detaches from the parent and cancels whatever targets this object and
    // its descendants. Safe to call twice.
    void removeSelf();
    void toFront();
    void toBack();

    // Local (own units, anchor-relative box at (-anchorX*w, -anchorY*h)) to
    // content coordinates and back.
    Affine localToContent() const;
    Point contentToLocal(Point p) const { return localToContent().inverse().apply(p); }
    Point localToContent(Point p) const { return localToContent().apply(p); }
    // The transform from this object's space to its parent's space.
    Affine localTransform() const;
    // The drawn box in own units.
    virtual Rect localBounds() const;
    // Groups are hit through their children unless they claim their own box.
    virtual bool hitsOwnBox() const { return false; }

    // Touch. Listeners run newest first; the first one that returns true
    // handles the event.
    void addTouchListener(TouchListener listener);
    void clearTouchListeners() { touchListeners_.clear(); }
    bool hasTouchListeners() const { return !touchListeners_.empty(); }
    bool dispatchTouch(TouchEvent& event);
    // Objects hit even when invisible (alpha 0 but visible) like the engine
    // convention; isHitTestable lets an invisible object still catch touches.
    bool isHitTestable = false;

    // A weak reference that reports removal.
    std::weak_ptr<void> lifeToken() const { return life_; }

protected:
    DisplayObject() : life_(std::make_shared<char>(0)) {}

private:
    friend class Group;
    Group* parent_ = nullptr;
    bool removed_ = false;
    std::shared_ptr<void> life_;
    std::vector<TouchListener> touchListeners_;
};

// A handle to a display object that knows when the object is gone.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(T* object) : object_(object), life_(object ? object->lifeToken() : std::weak_ptr<void>()) {}
    T* get() const { return (object_ && !life_.expired() && !object_->isRemoved()) ? object_ : nullptr; }
    T* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }
    void reset() { object_ = nullptr; life_.reset(); }

private:
    T* object_ = nullptr;
    std::weak_ptr<void> life_;
};

}  // namespace engine
