/*
 * Scrolls a prayer text upward from a frame listener that restart registers and stop removes. An
 * unblocked frame first asks the follow function for a distance; without one, elapsed time is
 * summed until it passes the threshold, which then drops from the opening rest to the short
 * interval. The view's content position is negative once scrolled, so distances are negated when
 * read and written.
 */
#include "prayer/prayerControllerAutoScroll.hpp"

#include <algorithm>
#include <cmath>

#include "engine/display/text.hpp"
#include "engine/widget/scrollView.hpp"

namespace terco {

PrayerAutoScroll::PrayerAutoScroll(engine::FrameListeners& frames, const void* owner, std::function<bool()> blocked)
    : frames_(frames), owner_(owner), blocked_(std::move(blocked)) {}

PrayerAutoScroll::~PrayerAutoScroll() { stop(); }

void PrayerAutoScroll::setTarget(engine::ScrollView* view, engine::TextObject* text) {
    view_ = view;
    text_ = text;
}

void PrayerAutoScroll::restart(double nowMs) {
    // A handler that was registered but never ran unblocked is not "running";
    // dropping it here keeps two handlers from creeping at double speed.
    stop();
    thresholdMs_ = restMs;
    accumulatedMs_ = 0;
    lastFrameMs_ = nowMs;
    listener_ = frames_.add([this](const engine::FrameEvent& event) { onFrame(event.time); }, owner_);
}

void PrayerAutoScroll::stop() {
    if (listener_) frames_.remove(listener_);
    listener_ = 0;
    running_ = false;
    thresholdMs_ = restMs;
}

double PrayerAutoScroll::travel(double textHeight) {
    const double overflow = scrollExtent(textHeight) - viewHeight;
    return overflow > minimumOverflow ? overflow : 0;
}

bool PrayerAutoScroll::hasMoreToShow() const {
    if (!view_ || !text_) return false;
    // A text 600 high has an extent of 668, which is 158 more than the view, so the creep ends at
    // position -158.
    return -view_->contentPosition() < travel(text_->height());
}

void PrayerAutoScroll::followTo(double distance) {
    if (!view_) return;
    const double now = -view_->contentPosition();
    const double step = std::clamp(distance - now, -followStepMax, followStepMax);
    if (std::abs(step) >= 0.5) view_->setContentPosition(-(now + step));
}

void PrayerAutoScroll::onFrame(double timeMs) {
    if (blocked_ && blocked_()) return;
    running_ = true;
    if (follow_) {
        if (const std::optional<double> distance = follow_()) {
            // Keeps time spent following out of the creep's sum when the follow function later
            // gives nothing.
            lastFrameMs_ = timeMs;
            followTo(*distance);
            return;
        }
    }
    accumulatedMs_ += timeMs - lastFrameMs_;
    lastFrameMs_ = timeMs;
    if (accumulatedMs_ <= thresholdMs_) return;
    thresholdMs_ = moveEveryMs;
    // Clearing the sum, not subtracting the threshold, allows one move per frame even after a long
    // blocked gap.
    accumulatedMs_ = 0;
    if (hasMoreToShow())
        view_->setContentPosition(view_->contentPosition() - moveSize);
    else
        stop();
}

}  // namespace terco
