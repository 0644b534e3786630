#pragma once
// Numbered audio channels. Channels count from 1; channel 1 carries the
// background music and channel 2 the narration, but the engine does not care.
//
// Completion callbacks are delivered on the main loop, never from the mixer's
// thread. `completed` is true only when playback reached the end of the sound;
// a stop, a replacement on the same channel or a disposal reports false.
// A play may belong to an owner: once cancelOwnedBy(owner) has run, its
// completion never runs (the sound itself plays on).
#include <functional>
#include <limits>
#include <string>

namespace engine {

using SoundId = int;  // 0 means "no sound"

// The range PlayOptions::speed is held to.
inline constexpr double slowestSpeed = 0.5, fastestSpeed = 2.0;

struct PlayOptions {
    int channel = 0;     // 0: the first free channel
    int loops = 0;       // extra repetitions; -1 loops forever
    int fadeInMs = 0;
    std::function<void(bool completed)> onComplete;
    const void* owner = nullptr;
    // Playback rate of a decoded sound: 1 as recorded, above 1 faster (and
    // higher), below 1 slower (and lower); see chunkSpeed.hpp. Streams play
    // as recorded.
    double speed = 1.0;
};

class Audio {
public:
    // Channels 1..channelCount exist; a play on any other channel gives 0.
    static constexpr int channelCount = 32;

    virtual ~Audio() = default;

    // A sound decoded whole (short recordings such as narration).
    virtual SoundId loadSound(const std::string& path) = 0;
    // A sound streamed from disk while it plays (music).
    virtual SoundId loadStream(const std::string& path) = 0;
    virtual void dispose(SoundId sound) = 0;
    // The recording at `path` will be loaded soon: a backend that fetches
    // its recordings starts on it now.
    virtual void prepare(const std::string& path) { (void)path; }

    // Returns the channel used, or 0 when nothing could be played.
    virtual int play(SoundId sound, const PlayOptions& options) = 0;
    virtual void stop(int channel) = 0;  // 0 stops every channel
    virtual void pause(int channel) = 0;
    virtual void resume(int channel) = 0;
    virtual void rewind(int channel) = 0;
    virtual void setVolume(int channel, double volume) = 0;  // 0..1
    virtual double volume(int channel) const = 0;
    virtual bool isPlaying(int channel) const = 0;  // playing or paused
    virtual bool isPaused(int channel) const = 0;
    // Length in milliseconds, 0 when unknown.
    virtual double durationMs(SoundId sound) const = 0;
    // Drops the completions of the plays `owner` started, queued or to come.
    virtual void cancelOwnedBy(const void* owner) = 0;

    // Called once per frame by the loop: delivers queued completions.
    virtual void update(double nowMs) { (void)nowMs; }
    // Completions queued for the next update(): an idle loop must not sleep
    // on them. (A play that ends on the device's own thread wakes the loop.)
    virtual bool hasUndelivered() const { return false; }
    // App time at which a play ends by the clock rather than on a device's
    // thread (a silent run timing recordings by their length), so an idle
    // loop wakes for it; infinity: none.
    virtual double nextEndMs() const { return std::numeric_limits<double>::infinity(); }
};

}  // namespace engine
