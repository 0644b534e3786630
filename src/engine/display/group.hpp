#pragma once
#include <memory>
#include <optional>
#include <vector>

#include "engine/display/displayObject.hpp"

namespace engine {

// A rectangular clipping window in the group's own space: the non-black area
// of a mask image, centred on (maskX, maskY) and scaled by maskScaleX/Y.
struct Mask {
    double width = 0, height = 0;    // the window, before maskScale
    double offsetX = 0, offsetY = 0; // window centre relative to the image centre
};

class Group : public DisplayObject {
public:
    Group() { anchorX = 0; anchorY = 0; }
    ~Group() override;
    Kind kind() const override { return Kind::group; }

    // Takes ownership; returns the object for further setup.
    template <class T>
    T* insert(std::unique_ptr<T> child) {
        T* raw = child.get();
        insertAt(children_.size(), std::move(child));
        return raw;
    }
    // Inserts at a drawing position (0 is drawn first, at the bottom).
    void insertAt(std::size_t index, std::unique_ptr<DisplayObject> child);
    // Moves an object that already lives somewhere in the tree to this group,
    // on top.
    void adopt(DisplayObject* child);
    // Creates an object of type T inside this group.
    template <class T, class... Args>
    T* add(Args&&... args) {
        return insert(std::make_unique<T>(std::forward<Args>(args)...));
    }

    std::size_t numChildren() const { return children_.size(); }
    DisplayObject* child(std::size_t index) const { return children_[index].get(); }
    const std::vector<std::unique_ptr<DisplayObject>>& children() const { return children_; }
    std::size_t indexOf(const DisplayObject* child) const;
    // The first descendant (depth first, drawing order) with this id.
    DisplayObject* find(const std::string& id) const;

    void setMask(const Mask& mask) { mask_ = mask; }
    void clearMask() { mask_.reset(); }
    const std::optional<Mask>& mask() const { return mask_; }
    double maskX = 0, maskY = 0, maskScaleX = 1, maskScaleY = 1;
    // The mask window in the group's own space.
    std::optional<Rect> maskRect() const;

    double width() const override;
    double height() const override;
    Rect childBounds() const;  // in the group's space

    // Stage-only hook: set on the root so removals reach the stage.
    void setStage(Stage* stage) { stage_ = stage; }
    Stage* ownStage() const { return stage_; }

private:
    friend class DisplayObject;
    std::unique_ptr<DisplayObject> detach(DisplayObject* child);

    std::vector<std::unique_ptr<DisplayObject>> children_;
    std::optional<Mask> mask_;
    Stage* stage_ = nullptr;
};

}  // namespace engine
