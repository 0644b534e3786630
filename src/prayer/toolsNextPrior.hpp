#pragma once
// The tools panel that slides out from the right edge: next, prior and a
// moon that starts the screen saver, and a handle that opens and closes it.
// The panel's view goes when this object goes, so no button outlives the
// callbacks it was given.
#include <functional>

#include "engine/runtime/runtime.hpp"
#include "engine/widget/button.hpp"

namespace terco {

inline constexpr const char* nextPriorBaseImage = "assets/baseNextPrior.png";
inline constexpr const char* nextPriorMaskImage = "assets/baseNextPrior_mask.png";
inline constexpr const char* nextPriorHandleImage = "assets/btnNextPrior.png";
inline constexpr const char* powerImageOff = "assets/moon_off.png";
inline constexpr const char* powerImageOn = "assets/moon_on.png";

class toolsNextPrior {
public:
    static constexpr double openX = 0, closedX = 150;

    toolsNextPrior(engine::Runtime& runtime, std::function<void()> onNext, std::function<void()> onPrior,
                   std::function<void()> onPower);
    ~toolsNextPrior();
    toolsNextPrior(const toolsNextPrior&) = delete;
    toolsNextPrior& operator=(const toolsNextPrior&) = delete;

    // Builds the panel inside `parent` and returns its outer (masked) group,
    // already sliding to the closed place; the caller places it. A second
    // show replaces the first panel.
    engine::Group& show(engine::Group& parent);
    void open();
    void close();
    bool isOpen() const { return open_; }

    engine::Group* view() const { return outer_.get(); }
    engine::Group* slider() const { return slider_.get(); }
    // "next", "prior", "power" or "tools" (the handle).
    engine::Button* control(const std::string& id) const;

private:
    void slideTo(double x);
    void act(const std::string& id);

    engine::Runtime& runtime_;
    std::function<void()> onNext_, onPrior_, onPower_;
    engine::Ref<engine::Group> outer_, slider_;
    engine::TransitionId slide_;
    bool open_ = false;
};

}  // namespace terco
