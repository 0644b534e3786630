#pragma once
// The narrator: speaks the current step of a step list on the narration
// channel. A prayer scene owns one, beside its step list; the step list says
// which recording belongs to a step and whether the narrator is on.
//
// Each audioPlay stops the channel at once and plays, 250 ms later, whatever
// step is current then, so a quick step forwards speaks the step the user is
// on. The completion handler hears whether the recording ran to its end.
#include <functional>

#include "content/dataTerco.hpp"
#include "engine/audio/audio.hpp"
#include "engine/core/ownerScope.hpp"
#include "engine/motion/timers.hpp"
#include "shell/audioChannels.hpp"

namespace terco {

// Called with whether the narration ran to its end, and its sound.
using NarradorFinished = std::function<void(bool completed, engine::SoundId sound)>;

class PrayerNarration {
public:
    static constexpr int narrationChannel = audioChannels::narration;
    static constexpr double narrationDelayMs = 250;
    // Steps after the current one whose recordings are asked for ahead, so
    // that where they must be fetched the voice flows from step to step.
    static constexpr int stepsAhead = 3;

    // `speedStep`: the user's narration speed (VELOCIDADE_NARRADOR), read at
    // each play.
    PrayerNarration(const dataTerco& steps, engine::Audio& audio, engine::Timers& timers,
                    std::function<int()> speedStep = [] { return 2; });
    ~PrayerNarration();
    PrayerNarration(const PrayerNarration&) = delete;
    PrayerNarration& operator=(const PrayerNarration&) = delete;

    void setNarradorFinished(NarradorFinished handler);
    // Nothing while the current step has nothing to say (dataTerco::isAudio).
    void audioPlay();
    // A narration still waiting for its delay does not start.
    void cancelWaiting() { timers_.cancelOwnedBy(this); }

private:
    void playCurrentNarration();
    void prepareAhead();

    engine::OwnerScope scope_;  // first: cancels the delay and the completion last
    const dataTerco& steps_;
    engine::Audio& audio_;
    std::function<int()> speedStep_;
    engine::Timers& timers_;
    NarradorFinished onNarradorFinished_;
    engine::SoundId narration_ = 0;
};

}  // namespace terco
