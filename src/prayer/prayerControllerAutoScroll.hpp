#pragma once
// The slow creep of a long prayer text. After a restart the text rests for
// 2 s, then moves up by one unit whenever more than 29 ms have passed, until
// the end of its scroll extent is in view. Extents at most 68 units taller
// than the view never move. While `blocked` says so the handler does
// nothing, but keeps its last frame time, so the blocked time counts at the
// next unblocked frame.
//
// A text's scroll extent is the text and, under it, a margin as tall as that
// slack. Without it a text up to 68 units taller than the view would rest
// with its last lines cut off by the view's edge; with it every text taller
// than the view creeps, and stops with its last line 68 above that edge.
#include <functional>
#include <optional>

#include "engine/motion/frameListeners.hpp"

namespace engine {
class ScrollView;
class TextObject;
}  // namespace engine

namespace terco {

class PrayerAutoScroll {
public:
    static constexpr double restMs = 2000;
    static constexpr double moveEveryMs = 29;
    static constexpr double moveSize = 1;
    static constexpr double viewHeight = 510;
    static constexpr double minimumOverflow = 68;
    static constexpr double bottomMargin = minimumOverflow;

    static double scrollExtent(double textHeight) { return textHeight + bottomMargin; }
    // How far up the creep carries a text of this height in all.
    static double travel(double textHeight);

    // Frame listeners are registered under `owner`, so they go with it.
    PrayerAutoScroll(engine::FrameListeners& frames, const void* owner, std::function<bool()> blocked);
    ~PrayerAutoScroll();
    PrayerAutoScroll(const PrayerAutoScroll&) = delete;
    PrayerAutoScroll& operator=(const PrayerAutoScroll&) = delete;

    void setTarget(engine::ScrollView* view, engine::TextObject* text);
    // While `follow` gives a distance, the text is carried there instead of
    // creeping, at most `followStepMax` units a frame: the narrator's voice
    // leads (see voiceFollow.hpp). Without one, or while it gives nothing,
    // the creep goes on from wherever the text stands.
    static constexpr double followStepMax = 6;
    void setFollow(std::function<std::optional<double>()> follow) { follow_ = std::move(follow); }
    void restart(double nowMs);
    void stop();
    // Set whenever the handler ran unblocked; cleared when it stops.
    bool isRunning() const { return running_; }
    bool isRegistered() const { return listener_ != 0; }

private:
    void onFrame(double timeMs);
    bool hasMoreToShow() const;
    void followTo(double distance);

    engine::FrameListeners& frames_;
    const void* owner_;
    std::function<bool()> blocked_;
    std::function<std::optional<double>()> follow_;
    engine::ScrollView* view_ = nullptr;
    engine::TextObject* text_ = nullptr;
    int listener_ = 0;
    bool running_ = false;
    double lastFrameMs_ = 0;
    double accumulatedMs_ = 0;
    double thresholdMs_ = restMs;
};

}  // namespace terco
