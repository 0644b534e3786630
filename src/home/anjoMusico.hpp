#pragma once
// The two angels of the home screen, one angel with two looks: the violin
// angel (anjoViolino) and the harp angel (anjoHarpa). The figure floats up
// and down while its arm or hands turn to and fro, one step per frame while
// it is moving. The figure moves by at most 2 units per frame however late
// the frame is: only the phase follows the elapsed time. It is placed on
// whole pixels of the screen, so its arm, hands and body move together,
// and a frame that would move it by less than a pixel draws nothing new.
#include <memory>
#include <vector>

#include "engine/runtime/runtime.hpp"
#include "home/frameSubscription.hpp"

namespace terco {

// The curve a motion follows over the phase.
enum class anjoWave { sine, cosine };

// A part that turns about its pivot (an arm, a hand), drawn behind or in
// front of the body.
struct anjoPart {
    const char* image;
    double x, y;              // the pivot, relative to the body's centre
    double anchorX, anchorY;  // where the pivot lies on the picture
    anjoWave swing;
    bool behindBody;
};

struct anjoLook {
    const char* body;
    anjoWave bob;
    std::vector<anjoPart> parts;  // in the order their angles are told
};

namespace anjoLooks {
extern const anjoLook anjoViolino, anjoHarpa;
// The parts of each look by name, as indices into its parts.
inline constexpr int violinArm = 0;
inline constexpr int harpBackHand = 0, harpFrontHand = 1;
}  // namespace anjoLooks

class anjoMusico {
public:
    anjoMusico(engine::Runtime& runtime, const anjoLook& look)
        : runtime_(runtime), look_(look), motion_(runtime.frames()), angles_(look.parts.size(), 0.0) {}

    // Resets the motion (phase and parts at 0) and returns a new figure for
    // the caller to place and insert.
    std::unique_ptr<engine::Group> show();
    // Starts moving from wherever the figure stands; nothing when moving.
    void add();
    // Stops moving; the figure stays where it is.
    void remove();
    bool isMoving() const { return motion_.isRunning(); }

    // One frame of motion at app time `timeMs`.
    void advance(double timeMs);

    double phase() const { return phase_; }
    // Units the motion has taken the figure down since show(), exactly; the
    // figure itself stands at the nearest whole pixel of it.
    double drop() const { return drop_; }
    // Degrees; `part` indexes the look's parts.
    double partAngle(int part) const { return angles_.at(static_cast<std::size_t>(part)); }

private:
    engine::Runtime& runtime_;
    const anjoLook& look_;
    frameSubscription motion_;
    engine::Ref<engine::Group> figure_;
    std::vector<engine::Ref<engine::ImageObject>> partImages_;
    double phase_ = 0;           // radians
    double drop_ = 0;            // units
    std::vector<double> angles_;  // degrees, one per part
    double lastFrameMs_ = 0;
};

}  // namespace terco
