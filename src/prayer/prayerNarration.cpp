/*
 * Speaking a step happens in two stages. audioPlay silences the channel and sets a timer; when it
 * fires, playCurrentNarration asks the step list afresh for the recording, loads and plays it, and
 * asks for the next ones ahead. One sound is held at a time, and loading the next disposes of it.
 */
#include "prayer/prayerNarration.hpp"

#include <algorithm>

#include "shell/narrationControls.hpp"

namespace terco {

PrayerNarration::PrayerNarration(const dataTerco& steps, engine::Audio& audio, engine::Timers& timers,
                                 std::function<int()> speedStep)
    : scope_(this, timers, audio), steps_(steps), audio_(audio), speedStep_(std::move(speedStep)), timers_(timers) {}

PrayerNarration::~PrayerNarration() {
    if (narration_) audio_.dispose(narration_);
}

void PrayerNarration::setNarradorFinished(NarradorFinished handler) { onNarradorFinished_ = std::move(handler); }

void PrayerNarration::audioPlay() {
    // Leaves before the stop, so a step with nothing to say does not cut off what the channel is
    // playing.
    if (!steps_.isAudio()) return;
    audio_.stop(narrationChannel);
    // Each call sets its own timer; each plays whatever step is current when
    // it fires.
    timers_.after(narrationDelayMs, [this] { playCurrentNarration(); }, this);
}

void PrayerNarration::playCurrentNarration() {
    const std::optional<std::string> recording = steps_.getAudio();
    if (!recording) return;
    if (narration_) audio_.dispose(narration_);
    narration_ = audio_.loadSound(*recording);
    // The old sound is already disposed of here; a 0 from a failed load keeps the destructor from
    // disposing of it again.
    if (!narration_) return;
    engine::PlayOptions play;
    play.channel = narrationChannel;
    play.speed = narrationSpeedOf(speedStep_ ? speedStep_() : 2);
    // A copy, because narration_ may hold a later step's sound by the time this one completes.
    const engine::SoundId sound = narration_;
    play.owner = this;
    play.onComplete = [this, sound](bool completed) {
        if (onNarradorFinished_) onNarradorFinished_(completed, sound);
    };
    audio_.play(sound, play);
    prepareAhead();
}

void PrayerNarration::prepareAhead() {
    const content::Sequence& steps = steps_.terco();
    // The current step is at indexTerco (counted from 1): the next one is at
    // that index in the list.
    const int next = std::max(0, steps_.indexTerco());
    // With indexTerco 5 in a list of 54, i runs over 5, 6 and 7: the sixth to eighth steps. Near
    // the end the list's size cuts the run short.
    const int end = std::min(static_cast<int>(steps.size()), next + stepsAhead);
    for (int i = next; i < end; ++i)
        if (const auto& recording = steps[static_cast<std::size_t>(i)].audio) audio_.prepare(*recording);
}

}  // namespace terco
