#pragma once

#include <SDL.h>
#include <SDL_mixer.h>

#include <memory>
#include <string>

namespace terco::assets_test {

// The dummy audio device and SDL_mixer, open for as long as the object
// lives; the app's own decoder (SDL_mixer with libmpg123) is what decides
// whether a recording plays.
class MixerSession {
public:
    MixerSession();
    ~MixerSession();
    MixerSession(const MixerSession&) = delete;
    MixerSession& operator=(const MixerSession&) = delete;

    bool open() const { return open_; }
    const std::string& error() const { return error_; }
    int frequency() const { return frequency_; }
    int channels() const { return channels_; }

    // Length of decoded PCM at the device format (16-bit samples).
    double seconds(const Mix_Chunk& chunk) const;

private:
    bool open_ = false;
    std::string error_;
    int frequency_ = 0;
    int channels_ = 0;
};

struct ChunkDeleter {
    void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
};
using ChunkPtr = std::unique_ptr<Mix_Chunk, ChunkDeleter>;

struct MusicDeleter {
    void operator()(Mix_Music* music) const { Mix_FreeMusic(music); }
};
using MusicPtr = std::unique_ptr<Mix_Music, MusicDeleter>;

}  // namespace terco::assets_test
