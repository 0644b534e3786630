/*
 * Plays sounds as spans of time on the app clock, with nothing audible. Loading finds a sound's
 * length, play() turns it into an end time, and update() ends the running plays whose time has
 * come. Every end, natural or forced, passes through endPlay(), which logs it and queues the
 * handler for the delivery at the end of update(). Pausing swaps the end time for the time left,
 * and resuming turns it back.
 */
#include "engine/audio/headlessAudio.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/audio/soundDuration.hpp"
#include "engine/audio/soundPath.hpp"
#include "engine/core/log.hpp"

namespace engine {
namespace {
// Infinity survives the sums below: a play without end stays so through pause, resume and rewind,
// and its end time is never reached.
constexpr double forever = std::numeric_limits<double>::infinity();

// std::clamp would let NaN through, as comparisons with it are false.
double clampVolume(double v) { return std::isnan(v) ? 0.0 : std::clamp(v, 0.0, 1.0); }
}  // namespace

HeadlessAudio::HeadlessAudio(Log& log, std::string assetFolder, std::function<double()> appClockMs)
    : log_(log), assetFolder_(std::move(assetFolder)), appClockMs_(std::move(appClockMs)) {}

double HeadlessAudio::now() const { return appClockMs_ ? appClockMs_() : lastUpdateMs_; }

// Returns the new entry for the caller to complete. With recording off it is one shared scratch
// entry, so callers need no check of their own. The reference holds only until the next record().
AudioEvent& HeadlessAudio::record(AudioEvent::Kind kind, int channel) {
    AudioEvent event;
    event.kind = kind;
    event.atMs = now();
    event.channel = channel;
    if (!recording_) return unrecorded_ = std::move(event);
    events_.push_back(std::move(event));
    return events_.back();
}

template <typename Action>
void HeadlessAudio::forChannels(int channel, Action action) {
    if (channel == 0) {
        for (int c = 1; c <= channelCount; ++c) action(c);
    } else if (valid(channel)) {
        action(channel);
    }
}

SoundId HeadlessAudio::loadSound(const std::string& path) { return load(path, AudioEvent::Kind::loadSound); }

SoundId HeadlessAudio::loadStream(const std::string& path) { return load(path, AudioEvent::Kind::loadStream); }

SoundId HeadlessAudio::loadTimed(const std::string& path, double durationMs) {
    // Entered as a known length, so load() does not look for a file. It also replaces the length
    // for later loads of this path, while sounds already loaded keep theirs. A negative length
    // becomes 0.
    knownDurations_[path] = std::max(0.0, durationMs);
    return load(path, AudioEvent::Kind::loadSound);
}

// A file's length is read once per path and then remembered. A failure is not remembered, so a
// later load tries again, though the message is logged once. A failed load leaves no event.
SoundId HeadlessAudio::load(const std::string& path, AudioEvent::Kind kind) {
    auto known = knownDurations_.find(path);
    if (known == knownDurations_.end()) {
        std::optional<double> duration = soundFileDurationMs(resolveSoundPath(assetFolder_, path));
        if (!duration) {
            log_.once("audio:" + path, "Audio: cannot load \"" + path + "\"");
            return 0;
        }
        known = knownDurations_.emplace(path, *duration).first;
    }
    SoundId id = nextId_++;
    sounds_[id] = Sound{path, known->second};
    AudioEvent& event = record(kind, 0);
    event.sound = id;
    event.path = path;
    return id;
}

void HeadlessAudio::dispose(SoundId sound) {
    if (!sounds_.count(sound)) return;
    // The plays end while the sound is still listed, because endPlay() looks up its path for the
    // event.
    for (int c = 1; c <= channelCount; ++c)
        if (soundOn(c) == sound) endPlay(c, false);
    record(AudioEvent::Kind::dispose, 0).sound = sound;
    sounds_.erase(sound);
}

int HeadlessAudio::firstFreeChannel() const {
    for (int c = 1; c <= channelCount; ++c)
        if (!at(c).play) return c;
    return 0;
}

int HeadlessAudio::play(SoundId sound, const PlayOptions& options) {
    auto found = sounds_.find(sound);
    if (found == sounds_.end()) return 0;
    int channel = options.channel == 0 ? firstFreeChannel() : options.channel;
    if (!valid(channel)) return 0;
    // Done after the checks, so a refused play leaves the channel's current one alone.
    if (at(channel).play) endPlay(channel, false);

    Play p;
    p.sound = sound;
    const double speed = std::clamp(options.speed, slowestSpeed, fastestSpeed);
    // At a clamped speed of 0.9, a 1800 ms sound with loops 1 lasts 1800 / 0.9 * 2 = 4000 ms. A
    // fade-in is only logged and does not change the length.
    p.totalMs = options.loops < 0 ? forever : found->second.durationMs / speed * (options.loops + 1);
    p.endMs = now() + p.totalMs;
    p.onComplete = options.onComplete;
    p.owner = options.owner;
    at(channel).play = std::move(p);

    AudioEvent& event = record(AudioEvent::Kind::play, channel);
    event.sound = sound;
    event.path = found->second.path;
    event.loops = options.loops;
    event.fadeInMs = options.fadeInMs;
    return channel;
}

// The handler is queued, not called, so callers may loop over the channels without one changing
// under them.
void HeadlessAudio::endPlay(int channel, bool completed) {
    std::optional<Play>& play = at(channel).play;
    if (!play) return;
    AudioEvent& event = record(AudioEvent::Kind::complete, channel);
    event.sound = play->sound;
    event.path = pathOf(play->sound);
    event.completed = completed;
    completions_.push(std::move(play->onComplete), completed, play->owner);
    play.reset();
}

void HeadlessAudio::stop(int channel) {
    // Logged even when nothing plays, and ahead of the completions it causes. Channel 0 gives one
    // stop event, then one completion per play.
    record(AudioEvent::Kind::stop, channel);
    forChannels(channel, [&](int c) { endPlay(c, false); });
}

void HeadlessAudio::pause(int channel) {
    record(AudioEvent::Kind::pause, channel);
    // Read once, so that all channels pause at the same moment.
    double t = now();
    forChannels(channel, [&](int c) {
        std::optional<Play>& play = at(c).play;
        // A second pause must not measure again, or the time spent paused would be taken off what
        // is left.
        if (!play || play->paused) return;
        // A play due at 5000 and paused at 3200 has 1800 left; resumed at 9000 it ends at 10800.
        // The floor of 0 covers a pause after the end time but before the update that would have
        // noticed it.
        play->remainingMs = std::max(0.0, play->endMs - t);
        play->paused = true;
    });
}

void HeadlessAudio::resume(int channel) {
    record(AudioEvent::Kind::resume, channel);
    double t = now();
    forChannels(channel, [&](int c) {
        std::optional<Play>& play = at(c).play;
        if (!play || !play->paused) return;
        play->endMs = t + play->remainingMs;
        play->paused = false;
    });
}

void HeadlessAudio::rewind(int channel) {
    record(AudioEvent::Kind::rewind, channel);
    double t = now();
    forChannels(channel, [&](int c) {
        std::optional<Play>& play = at(c).play;
        if (!play) return;
        // Both times are set because a running play reads endMs and a paused one reads remainingMs
        // on resume. The total includes the loops, so these start over too, and a paused play
        // stays paused.
        play->endMs = t + play->totalMs;
        play->remainingMs = play->totalMs;
    });
}

void HeadlessAudio::setVolume(int channel, double volume) {
    double v = clampVolume(volume);
    record(AudioEvent::Kind::volume, channel).volume = v;
    // Channel 0 sets the master figure and overwrites each channel's volume; a later change to one
    // channel leaves the master figure as it is.
    if (channel == 0) masterVolume_ = v;
    forChannels(channel, [&](int c) { at(c).volume = v; });
}

double HeadlessAudio::volume(int channel) const {
    if (channel == 0) return masterVolume_;
    return valid(channel) ? at(channel).volume : 0.0;
}

bool HeadlessAudio::isPlaying(int channel) const { return valid(channel) && at(channel).play.has_value(); }

bool HeadlessAudio::isPaused(int channel) const {
    return isPlaying(channel) && at(channel).play->paused;
}

double HeadlessAudio::durationMs(SoundId sound) const {
    auto found = sounds_.find(sound);
    return found == sounds_.end() ? 0.0 : found->second.durationMs;
}

SoundId HeadlessAudio::soundOn(int channel) const {
    return isPlaying(channel) ? at(channel).play->sound : 0;
}

std::string HeadlessAudio::pathOf(SoundId sound) const {
    auto found = sounds_.find(sound);
    return found == sounds_.end() ? std::string() : found->second.path;
}

std::vector<AudioEvent> HeadlessAudio::eventsOf(AudioEvent::Kind kind) const {
    std::vector<AudioEvent> matching;
    for (const AudioEvent& e : events_)
        if (e.kind == kind) matching.push_back(e);
    return matching;
}

// Paused plays are skipped, as their endMs is out of date until they resume. Infinity means that
// no running play has an end to wait for.
double HeadlessAudio::nextEndMs() const {
    double next = std::numeric_limits<double>::infinity();
    for (const Channel& channel : channels_)
        if (channel.play && !channel.play->paused) next = std::min(next, channel.play->endMs);
    return next;
}

void HeadlessAudio::cancelOwnedBy(const void* owner) {
    if (!owner) return;
    // The play runs on and its end is still logged; only the handler goes.
    for (Channel& channel : channels_)
        if (channel.play && channel.play->owner == owner) channel.play->onComplete = nullptr;
    completions_.cancelOwnedBy(owner);
}

void HeadlessAudio::update(double nowMs) {
    // Set first, so that without an app clock the ends below are stamped with this update's time.
    lastUpdateMs_ = nowMs;
    for (int c = 1; c <= channelCount; ++c) {
        const std::optional<Play>& play = at(c).play;
        if (play && !play->paused && play->endMs <= nowMs) endPlay(c, true);
    }
    // Delivered after all channels are checked, so a play started by a handler is first looked at
    // in the next update.
    completions_.deliver();
}

}  // namespace engine
