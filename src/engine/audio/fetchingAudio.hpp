#pragma once
// Audio whose recordings may still be on their way: a browser page fetches
// each from its server when first needed. A sound whose file is not here
// loads all the same; its first play asks for the file (a track loaded at
// start-up and never played is never fetched) and waits, silent, until the
// file is in, then starts from its beginning, so the voice waits
// calmly instead of failing. When the fetch fails (offline, not on the
// server, too slow) the play becomes silence as long as the recording, as
// the build measured it, and ends as completed: whoever waits for its end
// moves on, as with the silent backend. Files that are here play straight
// on the device.
//
// A reply that comes after its sound was disposed finds nothing to start.
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/audio/audio.hpp"
#include "engine/audio/completionQueue.hpp"
#include "engine/audio/headlessAudio.hpp"

namespace engine {

class AssetFiles;
class Log;

// Each recording's length in milliseconds, by asset path.
using RecordingLengths = std::map<std::string, double>;

class FetchingAudio : public Audio {
public:
    FetchingAudio(std::unique_ptr<Audio> device, AssetFiles& files, RecordingLengths lengths, Log& log,
                  std::function<double()> appClockMs);
    ~FetchingAudio() override;
    FetchingAudio(const FetchingAudio&) = delete;
    FetchingAudio& operator=(const FetchingAudio&) = delete;

    SoundId loadSound(const std::string& path) override { return load(path, false); }
    SoundId loadStream(const std::string& path) override { return load(path, true); }
    void dispose(SoundId sound) override;
    void prepare(const std::string& path) override;

    int play(SoundId sound, const PlayOptions& options) override;
    void stop(int channel) override;
    void pause(int channel) override;
    void resume(int channel) override;
    void rewind(int channel) override;
    void setVolume(int channel, double volume) override;
    double volume(int channel) const override { return device_->volume(channel); }
    bool isPlaying(int channel) const override;
    bool isPaused(int channel) const override;
    double durationMs(SoundId sound) const override;
    void cancelOwnedBy(const void* owner) override;

    void update(double nowMs) override;
    bool hasUndelivered() const override;
    double nextEndMs() const override;

private:
    enum class State { fetching, onDevice, silent };
    struct Sound {
        std::string path;
        bool stream = false;
        State state = State::fetching;
        bool asked = false;  // its file was asked for
        SoundId id = 0;      // on the device, or on the silence
    };
    // A play whose sound is still being fetched.
    struct Waiting {
        SoundId sound = 0;
        PlayOptions options;
        bool paused = false;
    };

    SoundId load(const std::string& path, bool stream);
    void ask(SoundId id, Sound& sound);
    void arrived(SoundId sound, bool here);
    void startWaiting(const Sound& sound, int channel, Waiting waiting);
    void endWaiting(int channel);
    bool valid(int channel) const { return channel >= 1 && channel <= channelCount; }
    std::optional<Waiting>& waitingOn(int channel) { return waiting_[static_cast<std::size_t>(channel - 1)]; }
    const std::optional<Waiting>& waitingOn(int channel) const {
        return waiting_[static_cast<std::size_t>(channel - 1)];
    }
    int firstFreeChannel() const;
    template <typename Action>
    void forChannels(int channel, Action action);

    std::unique_ptr<Audio> device_;
    AssetFiles& files_;
    RecordingLengths lengths_;
    Log& log_;
    HeadlessAudio silence_;
    SoundId nextId_ = 1;
    std::map<SoundId, Sound> sounds_;
    std::array<std::optional<Waiting>, channelCount> waiting_{};
    CompletionQueue completions_;  // of plays that ended while they waited
};

}  // namespace engine
