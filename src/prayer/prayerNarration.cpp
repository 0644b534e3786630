#include "prayer/prayerNarration.hpp"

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
    if (!narration_) return;
    engine::PlayOptions play;
    play.channel = narrationChannel;
    play.speed = narrationSpeedOf(speedStep_ ? speedStep_() : 2);
    const engine::SoundId sound = narration_;
    play.owner = this;
    play.onComplete = [this, sound](bool completed) {
        if (onNarradorFinished_) onNarradorFinished_(completed, sound);
    };
    audio_.play(sound, play);
}

}  // namespace terco
