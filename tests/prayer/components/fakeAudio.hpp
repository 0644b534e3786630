/*
 * Implements the engine's audio interface with a table of loaded sounds, a table of current plays
 * by channel and a queue of completions. Whatever ends a play goes through end(), which queues its
 * callback with a flag that is true only when finish() ended it. Callbacks run from update(), so a
 * test must call that or finish() before expecting one. The loads, plays and stops lists keep the
 * requests in call order for a test to compare.
 */
#pragma once
// An audio player that plays nothing and remembers what it was asked. A test
// ends a channel's sound with finish(), as the real mixer would at its end.
// As with a real backend, completions wait for update() (finish() runs one),
// never inside the call that ended the play.
#include <map>
#include <string>
#include <vector>

#include "engine/audio/audio.hpp"
#include "engine/audio/completionQueue.hpp"

namespace terco::test {

class FakeAudio : public engine::Audio {
public:
    struct Play {
        std::string path;
        int channel;
        double speed = 1.0;
    };

    engine::SoundId loadSound(const std::string& path) override { return load(path); }
    engine::SoundId loadStream(const std::string& path) override { return load(path); }
    void dispose(engine::SoundId sound) override {
        // The loop header has no increment because end() erases the entry and returns the next
        // one; stepping an erased iterator would be undefined.
        for (auto it = playing_.begin(); it != playing_.end();)
            if (it->second.sound == sound) it = end(it, false);
            else ++it;
        paths_.erase(sound);
        ++disposed;
    }
    // An unknown or disposed sound returns 0 and is not recorded. Channel 0 always becomes channel
    // 1, with no search for a free one, so two such plays in a row cut the first off and queue its
    // completion with false.
    int play(engine::SoundId sound, const engine::PlayOptions& options) override {
        if (!paths_.count(sound)) return 0;
        const int channel = options.channel == 0 ? 1 : options.channel;
        if (playing_.count(channel)) end(playing_.find(channel), false);
        playing_[channel] = {sound, options.onComplete, options.owner};
        plays.push_back({paths_[sound], channel, options.speed});
        return channel;
    }
    // Channel 0 stops everything. The request is recorded even when nothing was playing.
    void stop(int channel) override {
        stops.push_back(channel);
        for (auto it = playing_.begin(); it != playing_.end();)
            if (channel == 0 || it->first == channel) it = end(it, false);
            else ++it;
    }
    void pause(int) override {}
    void resume(int) override {}
    void rewind(int) override {}
    void setVolume(int, double) override {}
    double volume(int) const override { return 1; }
    bool isPlaying(int channel) const override { return playing_.count(channel) > 0; }
    bool isPaused(int) const override { return false; }
    double durationMs(engine::SoundId) const override { return 0; }
    // Drops the owner's callbacks both from current plays and from the queue. The plays themselves
    // go on, so isPlaying() stays true for their channels. A null owner matches no current play.
    void cancelOwnedBy(const void* owner) override {
        for (auto& [channel, playing] : playing_)
            if (owner && playing.owner == owner) playing.onComplete = nullptr;
        completions_.cancelOwnedBy(owner);
    }
    void update(double) override { completions_.deliver(); }
    bool hasUndelivered() const override { return !completions_.empty(); }

    // The sound on `channel` reaches its end.
    void finish(int channel) {
        // On a silent channel nothing is ended, but completions already waiting are still
        // delivered.
        auto it = playing_.find(channel);
        if (it != playing_.end()) end(it, true);
        update(0);
    }
    std::size_t loadedCount() const { return paths_.size(); }

    std::vector<std::string> loads;
    std::vector<Play> plays;
    std::vector<int> stops;
    int disposed = 0;

private:
    struct Playing {
        engine::SoundId sound;
        std::function<void(bool)> onComplete;
        const void* owner;
    };

    engine::SoundId load(const std::string& path) {
        loads.push_back(path);
        paths_[next_] = path;
        return next_++;
    }
    std::map<int, Playing>::iterator end(std::map<int, Playing>::iterator it, bool completed) {
        // The callback is moved out before the erase destroys the entry that holds it.
        completions_.push(std::move(it->second.onComplete), completed, it->second.owner);
        return playing_.erase(it);
    }

    std::map<engine::SoundId, std::string> paths_;
    std::map<int, Playing> playing_;
    // Ids start at 1 and are not reused, so loading the same path twice gives two separate sounds.
    engine::SoundId next_ = 1;
    engine::CompletionQueue completions_;
};

}  // namespace terco::test
