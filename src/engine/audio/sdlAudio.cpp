/*
 * Plays sounds through SDL_mixer: loaded sounds as decoded chunks on mixer channels, streams on
 * its single music slot while that is free. play() starts the sound and stores a Play on the
 * channel. The mixer's thread reports natural ends to finished_, and update() matches those
 * reports to channels, while stops, replacements and disposals halt the mixer themselves. Both
 * ways meet in endPlay(), which frees what the play owned and queues its handler. When the device
 * did not open, loads and plays return 0.
 */
#include "engine/audio/sdlAudio.hpp"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/alsaMessages.hpp"
#include "engine/audio/chunkSpeed.hpp"
#include "engine/audio/mixerFinishedEvents.hpp"
#include "engine/audio/soundDuration.hpp"
#include "engine/audio/soundPath.hpp"
#include "engine/core/log.hpp"

namespace engine {
namespace {

constexpr int sampleRate = 44100;
constexpr int outputChannels = 2;
// At 44100 frames a second this is about 23 ms of sound per buffer.
constexpr int bufferFrames = 1024;

// Channel 1 is the mixer's 0. Channel 0, meaning all, must be spread out by forChannels() first,
// since the mixer takes the resulting -1 as every channel.
int mixerChannel(int channel) { return channel - 1; }

// MIX_MAX_VOLUME is 128, so 0.5 gives 64 and 0.7 gives 90 (89.6 rounded).
int mixerVolume(double volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0, 1.0) * MIX_MAX_VOLUME));
}

// Our loops count extra repetitions; Mix_PlayMusic counts plays, and takes
// both 0 and 1 as "once".
int musicPlayCount(int loops) { return loops < 0 ? -1 : loops + 1; }

}  // namespace

// A failed opening does not stop construction: the reason is kept in openError_ and open_ stays
// false.
SdlAudio::SdlAudio(Log& log, std::string assetFolder)
    : log_(log), assetFolder_(std::move(assetFolder)), finished_(std::make_unique<MixerFinishedEvents>()) {
    openDevice();
}

SdlAudio::~SdlAudio() { closeDevice(); }

// Each failure undoes the steps before it in reverse order, so closeDevice() has nothing to do
// unless open_ was set at the end.
void SdlAudio::openDevice() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        openError_ = std::string("no audio subsystem: ") + SDL_GetError();
        return;
    }
    Mix_Init(MIX_INIT_MP3);
    int opened = 0;
    {
        const AlsaMessagesSilenced quiet;
        opened = Mix_OpenAudio(sampleRate, MIX_DEFAULT_FORMAT, outputChannels, bufferFrames);
    }
    if (opened != 0) {
        openError_ = std::string("cannot open the audio device: ") + Mix_GetError();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    // Without this connection natural ends would go unreported and plays would hold their channels
    // until stopped.
    if (!finished_->connect()) {
        openError_ = "another audio backend already owns the mixer";
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    Mix_AllocateChannels(channelCount);
    open_ = true;
}

// The callbacks go first, so the halts report nothing. The halts come before the frees, because
// the mixer reads the chunks while it plays them. Handlers of plays still running are dropped, not
// queued.
void SdlAudio::closeDevice() {
    if (!open_) return;
    finished_->disconnect();
    Mix_HaltMusic();
    Mix_HaltChannel(-1);
    for (Channel& channel : channels_)
        if (channel.play) releasePlay(*channel.play);
    for (auto& [id, sound] : sounds_)
        if (sound.chunk) Mix_FreeChunk(sound.chunk);
    sounds_.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    open_ = false;
}

std::string SdlAudio::resolve(const std::string& path) const { return resolveSoundPath(assetFolder_, path); }

template <typename Action>
void SdlAudio::forChannels(int channel, Action action) {
    if (channel == 0) {
        for (int c = 1; c <= channelCount; ++c) action(c);
    } else if (valid(channel)) {
        action(channel);
    }
}

SoundId SdlAudio::loadSound(const std::string& path) {
    if (!open_) return 0;
    Mix_Chunk* chunk = Mix_LoadWAV(resolve(path).c_str());
    if (!chunk) {
        log_.once("audio:" + path, "Audio: cannot load \"" + path + "\": " + Mix_GetError());
        return 0;
    }
    SoundId id = nextId_++;
    // The length is left at 0 here because durationMs() works it out from the chunk's size.
    sounds_[id] = Sound{path, chunk, 0};
    return id;
}

SoundId SdlAudio::loadStream(const std::string& path) {
    if (!open_) return 0;
    // Opened once to know that it decodes and how long it lasts, then closed
    // until it plays.
    Mix_Music* music = Mix_LoadMUS(resolve(path).c_str());
    if (!music) {
        log_.once("audio:" + path, "Audio: cannot load \"" + path + "\": " + Mix_GetError());
        return 0;
    }
    // The frame scan gives what the decoder will really play (the headless
    // backend uses the same); the mixer's own figure for a file without a
    // header frame is estimated from its size and runs long.
    double ms = soundFileDurationMs(resolve(path)).value_or(Mix_MusicDuration(music) * 1000.0);
    Mix_FreeMusic(music);
    SoundId id = nextId_++;
    // The null chunk is what marks a stream for play() and durationMs(). The mixer gives -1 for a
    // length it does not know, which is stored as 0.
    sounds_[id] = Sound{path, nullptr, ms > 0 ? ms : 0.0};
    return id;
}

void SdlAudio::dispose(SoundId sound) {
    auto found = sounds_.find(sound);
    if (found == sounds_.end()) return;
    // Ended first, since a running play may still be reading the chunk freed below.
    for (int c = 1; c <= channelCount; ++c)
        if (at(c).play && at(c).play->sound == sound) endPlay(c, false);
    if (found->second.chunk) Mix_FreeChunk(found->second.chunk);
    sounds_.erase(found);
}

int SdlAudio::firstFreeChannel() const {
    for (int c = 1; c <= channelCount; ++c)
        if (!at(c).play) return c;
    return 0;
}

// A paused stream holds the slot too, and so does one that has just run out, until update()
// handles its report.
bool SdlAudio::musicSlotBusy() const {
    return std::any_of(channels_.begin(), channels_.end(),
                       [](const Channel& c) { return c.play && c.play->music; });
}

int SdlAudio::play(SoundId sound, const PlayOptions& options) {
    auto found = sounds_.find(sound);
    if (!open_ || found == sounds_.end()) return 0;
    int channel = options.channel == 0 ? firstFreeChannel() : options.channel;
    if (!valid(channel)) return 0;
    // Ended before the new start so that a stream replacing a stream on the same channel finds the
    // music slot free. If the new start then fails, the channel is left empty.
    if (at(channel).play) endPlay(channel, false);

    const Sound& s = found->second;
    Play p;
    p.sound = sound;
    p.loops = options.loops;
    p.onComplete = options.onComplete;
    p.owner = options.owner;
    const bool stream = !s.chunk;
    if (stream && !musicSlotBusy()) {
        p.music = startOnMusicSlot(channel, s.path, options);
        // On a failed start the handler is not queued; the caller learns of it from the 0.
        if (!p.music) return 0;
    } else {
        p.chunk = s.chunk;
        if (stream) {
            log_.once("audio-shared-stream:" + s.path,
                      "Audio: \"" + s.path + "\" decoded whole: another stream holds the music slot");
            // A chunk made for this play alone goes into ownedChunk and is freed with it, while
            // the sound's own chunk stays with sounds_ and may serve several plays at once.
            p.ownedChunk = p.chunk = Mix_LoadWAV(resolve(s.path).c_str());
        } else if (options.speed != 1.0) {
            p.ownedChunk = chunkAtSpeed(*s.chunk, options.speed);
            // If the conversion fails, the play falls back to the shared chunk at normal speed.
            if (p.ownedChunk) p.chunk = p.ownedChunk;
            else log_.once("audio-speed:" + s.path, "Audio: \"" + s.path + "\" plays at its own speed: " + SDL_GetError());
        }
        if (!p.chunk || !startOnMixerChannel(channel, p.chunk, options.loops, options.fadeInMs)) {
            log_.once("audio-play:" + s.path, "Audio: cannot play \"" + s.path + "\": " + Mix_GetError());
            if (p.ownedChunk) Mix_FreeChunk(p.ownedChunk);
            return 0;
        }
    }
    // A very short sound may finish before this line. Its report waits in finished_ until
    // update(), which runs later on this same thread and so finds the play.
    at(channel).play = std::move(p);
    return channel;
}

// The file is opened anew for each play. On success the caller owns the music and releasePlay()
// frees it.
Mix_Music* SdlAudio::startOnMusicSlot(int channel, const std::string& path, const PlayOptions& options) {
    Mix_Music* music = Mix_LoadMUS(resolve(path).c_str());
    if (!music) {
        log_.once("audio-play:" + path, "Audio: cannot play \"" + path + "\": " + Mix_GetError());
        return nullptr;
    }
    // Set directly and before the start: the channel holds no play yet, so applyVolume() would
    // change the mixer channel instead of the music.
    Mix_VolumeMusic(mixerVolume(at(channel).volume));
    int plays = musicPlayCount(options.loops);
    int result = options.fadeInMs > 0 ? Mix_FadeInMusic(music, plays, options.fadeInMs) : Mix_PlayMusic(music, plays);
    if (result != 0) {
        log_.once("audio-play:" + path, "Audio: cannot play \"" + path + "\": " + Mix_GetError());
        Mix_FreeMusic(music);
        return nullptr;
    }
    return music;
}

// The mixer must have finished with the sound by now. The shared chunk is only forgotten here, not
// freed, and clearing the pointers keeps a second call from freeing anything twice.
void SdlAudio::releasePlay(Play& play) {
    if (play.ownedChunk) Mix_FreeChunk(play.ownedChunk);
    if (play.music) Mix_FreeMusic(play.music);
    play.ownedChunk = play.chunk = nullptr;
    play.music = nullptr;
}

// Unlike the music calls, these count extra repetitions as our loops do: 0 plays once, 2 plays
// three times, -1 repeats without end. They return the channel used, so 0 is a success and only -1
// a failure.
bool SdlAudio::startOnMixerChannel(int channel, Mix_Chunk* chunk, int loops, int fadeInMs) {
    Mix_Volume(mixerChannel(channel), mixerVolume(at(channel).volume));
    int result = fadeInMs > 0 ? Mix_FadeInChannel(mixerChannel(channel), chunk, loops, fadeInMs)
                              : Mix_PlayChannel(mixerChannel(channel), chunk, loops);
    return result >= 0;
}

void SdlAudio::haltMixer(const Play& play, int channel) {
    // A halt runs the finished callback at once, on this thread; dropping the
    // channel's reports afterwards also drops a natural end that raced it, so
    // no report ever reaches the next play on the channel.
    if (play.music) {
        Mix_HaltMusic();
        finished_->drop(MixerFinishedEvents::musicSlot);
    } else {
        Mix_HaltChannel(mixerChannel(channel));
        finished_->drop(mixerChannel(channel));
    }
}

void SdlAudio::endPlay(int channel, bool completed) {
    std::optional<Play>& play = at(channel).play;
    if (!play) return;
    // A completed play has already stopped in the mixer. Any other must be halted before its chunk
    // or music is freed.
    if (!completed) haltMixer(*play, channel);
    releasePlay(*play);
    completions_.push(std::move(play->onComplete), completed, play->owner);
    play.reset();
}

void SdlAudio::stop(int channel) {
    forChannels(channel, [&](int c) { endPlay(c, false); });
}

void SdlAudio::pause(int channel) {
    // SDL_mixer marks a paused channel with the tick count, so a pause in
    // the first millisecond after SDL started (tick 0) would not hold.
    while (SDL_GetTicks() == 0) SDL_Delay(1);
    // The flag on the play is what isPaused() answers from and what rewind() restores, so it is
    // kept in step with the mixer here and in resume().
    forChannels(channel, [&](int c) {
        std::optional<Play>& play = at(c).play;
        if (!play || play->paused) return;
        if (play->music)
            Mix_PauseMusic();
        else
            Mix_Pause(mixerChannel(c));
        play->paused = true;
    });
}

void SdlAudio::resume(int channel) {
    forChannels(channel, [&](int c) {
        std::optional<Play>& play = at(c).play;
        if (!play || !play->paused) return;
        if (play->music)
            Mix_ResumeMusic();
        else
            Mix_Resume(mixerChannel(c));
        play->paused = false;
    });
}

void SdlAudio::rewind(int channel) {
    forChannels(channel, [&](int c) {
        std::optional<Play>& play = at(c).play;
        if (!play) return;
        if (play->music) {
            Mix_RewindMusic();
            // Leaves only this channel's step; with channel 0 the others still follow.
            return;
        }
        // A mixer channel cannot seek: start the same sound over, keeping
        // the play (and its completion) and its paused state.
        haltMixer(*play, c);
        // The chunk is still there because haltMixer() frees nothing. The fade-in is not repeated,
        // and the loops start over in full.
        if (!startOnMixerChannel(c, play->chunk, play->loops, 0)) {
            endPlay(c, false);
            return;
        }
        // A fresh start runs unpaused, so the pause has to be set again.
        if (play->paused) Mix_Pause(mixerChannel(c));
    });
}

// The music slot has a volume of its own, so the call depends on where the channel's play runs. An
// idle channel's volume is also passed on again at its next start.
void SdlAudio::applyVolume(int channel) {
    const Channel& c = at(channel);
    if (c.play && c.play->music)
        Mix_VolumeMusic(mixerVolume(c.volume));
    else
        Mix_Volume(mixerChannel(channel), mixerVolume(c.volume));
}

void SdlAudio::setVolume(int channel, double volume) {
    // NaN passes through std::clamp, so it is turned into 0 first. The value is kept even when the
    // device is closed, so volume() still answers with it.
    double v = std::isnan(volume) ? 0.0 : std::clamp(volume, 0.0, 1.0);
    if (channel == 0) masterVolume_ = v;
    forChannels(channel, [&](int c) {
        at(c).volume = v;
        if (open_) applyVolume(c);
    });
}

double SdlAudio::volume(int channel) const {
    if (channel == 0) return masterVolume_;
    return valid(channel) ? at(channel).volume : 0.0;
}

bool SdlAudio::isPlaying(int channel) const { return valid(channel) && at(channel).play.has_value(); }

bool SdlAudio::isPaused(int channel) const { return isPlaying(channel) && at(channel).play->paused; }

double SdlAudio::durationMs(SoundId sound) const {
    auto found = sounds_.find(sound);
    if (found == sounds_.end()) return 0;
    if (!found->second.chunk) return found->second.streamDurationMs;
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    // Chunks are held in the mixer's actual output format, which may differ from the one asked
    // for, so it is queried. In 16-bit stereo at 44100 Hz a frame is 4 bytes, and 176400 bytes
    // make 1000 ms. This is the length at normal speed, whatever speed a play uses.
    if (!Mix_QuerySpec(&frequency, &format, &channels) || frequency <= 0 || channels <= 0) return 0;
    double bytesPerFrame = SDL_AUDIO_BITSIZE(format) / 8.0 * channels;
    return 1000.0 * found->second.chunk->alen / (bytesPerFrame * frequency);
}

void SdlAudio::cancelOwnedBy(const void* owner) {
    if (!owner) return;
    // The sound plays on; only its handler is dropped.
    for (Channel& channel : channels_)
        if (channel.play && channel.play->owner == owner) channel.play->onComplete = nullptr;
    completions_.cancelOwnedBy(owner);
}

void SdlAudio::update(double nowMs) {
    (void)nowMs;
    // The whole list is taken at once, so reports that arrive during the loop wait for the next
    // update.
    for (int report : finished_->take()) {
        for (int c = 1; c <= channelCount; ++c) {
            const std::optional<Play>& play = at(c).play;
            if (!play) continue;
            // Report 3 ends the play on channel 4, unless that play is on the music slot, which
            // has its own report. musicSlotBusy() lets one play at a time hold the slot, so a
            // music report fits at most one channel.
            bool matches = report == MixerFinishedEvents::musicSlot ? play->music != nullptr
                                                                    : !play->music && mixerChannel(c) == report;
            if (matches) endPlay(c, true);
        }
    }
    // Handlers run once all reported ends are settled, so they find those channels free and can
    // start new plays on them.
    completions_.deliver();
}

}  // namespace engine
