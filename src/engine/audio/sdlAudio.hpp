#pragma once
// Audio on SDL_mixer: 44.1 kHz stereo, one mixer channel per numbered
// channel. Sounds are decoded whole (Mix_LoadWAV) and held until disposed.
// Streams are read from disk while they play (Mix_LoadMUS); a loaded stream
// holds no file or decoder until it plays, so loading one per narration step
// costs nothing. SDL_mixer plays one stream at a time: the first channel to
// play a stream takes the music slot, and a stream played on another channel
// meanwhile is decoded whole for that play only.
//
// The mixer reports finished channels on its own thread; those reports are
// only queued there, and update() turns them into completions on the main
// loop.
#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/audio/audio.hpp"
#include "engine/audio/completionQueue.hpp"

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace engine {

class Log;
class MixerFinishedEvents;

class SdlAudio : public Audio {
public:
    // Opens the audio device. When that fails the object stays usable and
    // silent: isOpen() is false, openError() says why and every load gives 0.
    explicit SdlAudio(Log& log, std::string assetFolder = {});
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    bool isOpen() const { return open_; }
    const std::string& openError() const { return openError_; }

    SoundId loadSound(const std::string& path) override;
    SoundId loadStream(const std::string& path) override;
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

private:
    struct Sound {
        std::string path;
        Mix_Chunk* chunk = nullptr;  // null for a stream
        double streamDurationMs = 0;
    };
    struct Play {
        SoundId sound = 0;
        Mix_Music* music = nullptr;       // on the music slot, opened for this play
        Mix_Chunk* chunk = nullptr;       // what the mixer channel plays
        Mix_Chunk* ownedChunk = nullptr;  // a stream decoded for this play only
        int loops = 0;
        bool paused = false;
        CompletionQueue::Handler onComplete;
        const void* owner = nullptr;
    };
    struct Channel {
        double volume = 1;
        std::optional<Play> play;
    };

    void openDevice();
    void closeDevice();
    std::string resolve(const std::string& path) const;
    bool valid(int channel) const { return channel >= 1 && channel <= channelCount; }
    Channel& at(int channel) { return channels_[static_cast<std::size_t>(channel - 1)]; }
    const Channel& at(int channel) const { return channels_[static_cast<std::size_t>(channel - 1)]; }
    int firstFreeChannel() const;
    bool musicSlotBusy() const;
    Mix_Music* startOnMusicSlot(int channel, const std::string& path, const PlayOptions& options);
    void releasePlay(Play& play);
    bool startOnMixerChannel(int channel, Mix_Chunk* chunk, int loops, int fadeInMs);
    // Ends the channel's play: halts the mixer (when it still plays), drops
    // the mixer's report of that halt and queues the completion.
    void endPlay(int channel, bool completed);
    void haltMixer(const Play& play, int channel);
    void applyVolume(int channel);
    template <typename Action>
    void forChannels(int channel, Action action);

    Log& log_;
    std::string assetFolder_;
    bool open_ = false;
    std::string openError_;
    std::unique_ptr<MixerFinishedEvents> finished_;
    SoundId nextId_ = 1;
    std::map<SoundId, Sound> sounds_;
    std::array<Channel, channelCount> channels_{};
    double masterVolume_ = 1;
    CompletionQueue completions_;
};

}  // namespace engine
