#pragma once
// Audio without a device. It knows every recording's real length from the
// file's headers and ends each play on the app clock at start + length x
// (loops + 1), so a narrated chaplet runs at any speed in a test. Every call
// is written to an event log that scene tests assert on.
#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/audio.hpp"
#include "engine/audio/completionQueue.hpp"

namespace engine {

class Log;

struct AudioEvent {
    enum class Kind { loadSound, loadStream, dispose, play, stop, pause, resume, rewind, volume, complete };
    Kind kind = Kind::play;
    double atMs = 0;
    int channel = 0;
    SoundId sound = 0;
    std::string path;       // load, play, complete
    int loops = 0;          // play
    int fadeInMs = 0;       // play
    double volume = 0;      // volume
    bool completed = false; // complete
};

class HeadlessAudio : public Audio {
public:
    // Paths are taken relative to assetFolder. appClockMs, when given, stamps
    // calls made between two updates with the exact app time; otherwise the
    // time of the last update is used.
    explicit HeadlessAudio(Log& log, std::string assetFolder = {},
                           std::function<double()> appClockMs = {});

    SoundId loadSound(const std::string& path) override;
    SoundId loadStream(const std::string& path) override;
    // A sound of the given length, whatever its file holds or whether it
    // exists: silence standing in for a recording that could not be had.
    SoundId loadTimed(const std::string& path, double durationMs);
    void dispose(SoundId sound) override;

    int play(SoundId sound, const PlayOptions& options) override;
    void stop(int channel) override;
    void pause(int channel) override;
    void resume(int channel) override;
    void rewind(int channel) override;
    void setVolume(int channel, double volume) override;
    double volume(int channel) const override;
    bool isPlaying(int channel) const override;
    bool isPaused(int channel) const override;
    double durationMs(SoundId sound) const override;
    void cancelOwnedBy(const void* owner) override;

    void update(double nowMs) override;
    bool hasUndelivered() const override { return !completions_.empty(); }
    double nextEndMs() const override;

    const std::vector<AudioEvent>& events() const { return events_; }
    std::vector<AudioEvent> eventsOf(AudioEvent::Kind kind) const;
    void clearEvents() { events_.clear(); }
    // Off, for a run no test reads (the app's own --headless run): nothing
    // is recorded, so an hour of praying takes no more memory than a minute.
    void setRecording(bool on) {
        recording_ = on;
        if (!on) events_.clear();
    }
    // The sound on a channel, 0 when the channel is silent.
    SoundId soundOn(int channel) const;
    std::string pathOf(SoundId sound) const;

private:
    struct Sound {
        std::string path;
        double durationMs;
    };
    struct Play {
        SoundId sound = 0;
        double totalMs = 0;  // infinity when looping forever
        double endMs = 0;    // while running
        double remainingMs = 0;  // while paused
        bool paused = false;
        CompletionQueue::Handler onComplete;
        const void* owner = nullptr;
    };
    struct Channel {
        double volume = 1;
        std::optional<Play> play;
    };

    SoundId load(const std::string& path, AudioEvent::Kind kind);
    double now() const;
    bool valid(int channel) const { return channel >= 1 && channel <= channelCount; }
    Channel& at(int channel) { return channels_[static_cast<std::size_t>(channel - 1)]; }
    const Channel& at(int channel) const { return channels_[static_cast<std::size_t>(channel - 1)]; }
    int firstFreeChannel() const;
    void endPlay(int channel, bool completed);
    // Runs `action` on one channel, or on all of them for channel 0.
    template <typename Action>
    void forChannels(int channel, Action action);
    AudioEvent& record(AudioEvent::Kind kind, int channel);

    Log& log_;
    std::string assetFolder_;
    std::function<double()> appClockMs_;
    double lastUpdateMs_ = 0;
    SoundId nextId_ = 1;
    std::map<SoundId, Sound> sounds_;
    std::map<std::string, double> knownDurations_;
    std::array<Channel, channelCount> channels_{};
    double masterVolume_ = 1;
    CompletionQueue completions_;
    std::vector<AudioEvent> events_;
    bool recording_ = true;
    AudioEvent unrecorded_;  // filled in by callers, then dropped
};

}  // namespace engine
