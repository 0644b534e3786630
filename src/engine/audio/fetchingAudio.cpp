/*
 * Forwards plays to a device backend when the file is here, parks them per channel while it is
 * being fetched, and plays timed silence when it cannot be had. play() parks a play in waiting_
 * and asks for the file; the reply reaches arrived(), which settles the sound's state and starts
 * what is parked on it. The device, the silence and waiting_ share one channel numbering, so
 * play() clears a channel's other places before using one. Parked plays that end early go through
 * completions_, which update() delivers after the two backends' own.
 */
#include "engine/audio/fetchingAudio.hpp"

#include <algorithm>

#include "engine/core/log.hpp"
#include "engine/net/assetFiles.hpp"

namespace engine {

// The silence gets no asset folder because its sounds come from loadTimed(), which takes the
// length from the caller and reads no file.
FetchingAudio::FetchingAudio(std::unique_ptr<Audio> device, AssetFiles& files, RecordingLengths lengths, Log& log,
                             std::function<double()> appClockMs)
    : device_(std::move(device)), files_(files), lengths_(std::move(lengths)), log_(log),
      silence_(log, {}, std::move(appClockMs)) {
    // The silence is private and its events are not passed on, so recording them would only use
    // memory.
    silence_.setRecording(false);
}

// The fetch callbacks capture `this`, so those still pending are withdrawn before the members go.
FetchingAudio::~FetchingAudio() { files_.cancelOwnedBy(this); }

template <typename Action>
void FetchingAudio::forChannels(int channel, Action action) {
    if (channel == 0) {
        for (int c = 1; c <= channelCount; ++c) action(c);
    } else if (valid(channel)) {
        action(channel);
    }
}

// The id handed out is this class's own; Sound::id holds the backend's. They differ because a
// sound may get its backend long after the caller got its id.
SoundId FetchingAudio::load(const std::string& path, bool stream) {
    Sound sound{path, stream, State::fetching, false, 0};
    if (files_.has(path)) {
        sound.id = stream ? device_->loadStream(path) : device_->loadSound(path);
        if (!sound.id) return 0;  // here but unreadable: as the device says
        sound.state = State::onDevice;
    }
    const SoundId id = nextId_++;
    sounds_.emplace(id, sound);
    return id;
}

void FetchingAudio::ask(SoundId id, Sound& sound) {
    if (sound.asked) return;
    // Set before the request, so further plays of the sound join the running fetch instead of
    // starting another.
    sound.asked = true;
    files_.fetch(sound.path, [this, id](bool here) { arrived(id, here); }, this);
}

void FetchingAudio::arrived(SoundId id, bool here) {
    auto found = sounds_.find(id);
    // Ids count up and are not reused, so a late reply cannot hit a newer sound.
    if (found == sounds_.end()) return;  // disposed while it was on its way
    Sound& sound = found->second;
    if (here) sound.id = sound.stream ? device_->loadStream(sound.path) : device_->loadSound(sound.path);
    // A file that arrived but that the device cannot load takes the same way as a failed fetch.
    // With no known length the silence lasts 0 ms and ends at an update, so its handler still
    // hears of a completed play.
    if (sound.id) {
        sound.state = State::onDevice;
    } else {
        auto length = lengths_.find(sound.path);
        const double ms = length == lengths_.end() ? 0.0 : length->second;
        log_.once("audio-fetch:" + sound.path,
                  "Audio: \"" + sound.path + "\" could not be fetched; " + std::to_string(static_cast<long>(ms)) +
                      " ms of silence in its place");
        sound.id = silence_.loadTimed(sound.path, ms);
        sound.state = State::silent;
    }
    // One sound may wait on several channels, so the search goes through them all. No handler runs
    // in here, as ends are only queued, so `sound` stays valid throughout the loop.
    for (int c = 1; c <= channelCount; ++c) {
        std::optional<Waiting>& waiting = waitingOn(c);
        if (!waiting || waiting->sound != id) continue;
        Waiting taken = std::move(*waiting);
        waiting.reset();
        startWaiting(sound, c, std::move(taken));
    }
}

// Starts a parked play on the backend its sound ended up on. The options are copied, so the
// handler is still at hand when the start is refused and can be told that the play did not
// complete.
void FetchingAudio::startWaiting(const Sound& sound, int channel, Waiting waiting) {
    Audio& on = sound.state == State::onDevice ? *device_ : silence_;
    PlayOptions options = waiting.options;
    options.channel = channel;
    if (on.play(sound.id, options) == 0) {
        completions_.push(std::move(waiting.options.onComplete), false, waiting.options.owner);
        return;
    }
    // A pause requested during the wait had no backend play to act on, so it is applied once there
    // is one.
    if (waiting.paused) on.pause(channel);
}

void FetchingAudio::endWaiting(int channel) {
    std::optional<Waiting>& waiting = waitingOn(channel);
    if (!waiting) return;
    completions_.push(std::move(waiting->options.onComplete), false, waiting->options.owner);
    waiting.reset();
}

// Parked plays are ended before the entry goes. A sound still being fetched has no backend id, so
// there is nothing further to dispose of.
void FetchingAudio::dispose(SoundId id) {
    auto found = sounds_.find(id);
    if (found == sounds_.end()) return;
    for (int c = 1; c <= channelCount; ++c)
        if (waitingOn(c) && waitingOn(c)->sound == id) endWaiting(c);
    if (found->second.state == State::onDevice) device_->dispose(found->second.id);
    if (found->second.state == State::silent) silence_.dispose(found->second.id);
    sounds_.erase(found);
}

// Brings in the file only. A sound already loaded from this path stays in `fetching` until a play
// asks for it and arrived() runs.
void FetchingAudio::prepare(const std::string& path) {
    if (!files_.has(path)) files_.prefetch(path);
}

// A parked play counts as playing here, so its channel is not given away. The result 0 fails
// valid() in play(), which then refuses.
int FetchingAudio::firstFreeChannel() const {
    for (int c = 1; c <= channelCount; ++c)
        if (!isPlaying(c)) return c;
    return 0;
}

int FetchingAudio::play(SoundId id, const PlayOptions& options) {
    auto found = sounds_.find(id);
    if (found == sounds_.end()) return 0;
    const int channel = options.channel == 0 ? firstFreeChannel() : options.channel;
    if (!valid(channel)) return 0;
    Sound& sound = found->second;
    // The channel's last play ends wherever it was, as a new play on a
    // device channel ends the one before.
    endWaiting(channel);
    // Only the backend that will not take the new play is stopped here; the other replaces its own
    // play. For example, a device sound started on channel 2 over silence stops the silence first,
    // or both would hold the channel. A sound still being fetched clears both.
    if (sound.state != State::onDevice && device_->isPlaying(channel)) device_->stop(channel);
    if (sound.state != State::silent && silence_.isPlaying(channel)) silence_.stop(channel);
    PlayOptions on = options;
    on.channel = channel;
    switch (sound.state) {
        case State::onDevice: return device_->play(sound.id, on);
        case State::silent: return silence_.play(sound.id, on);
        case State::fetching: break;
    }
    // Parked before asking, so the reply finds it however soon it comes. The channel is returned
    // as for a started play, and isPlaying() is true from now on.
    waitingOn(channel) = Waiting{id, on, false};
    ask(id, sound);
    return channel;
}

void FetchingAudio::stop(int channel) {
    device_->stop(channel);
    silence_.stop(channel);
    forChannels(channel, [this](int c) { endWaiting(c); });
}

void FetchingAudio::pause(int channel) {
    device_->pause(channel);
    silence_.pause(channel);
    forChannels(channel, [this](int c) {
        if (waitingOn(c)) waitingOn(c)->paused = true;
    });
}

void FetchingAudio::resume(int channel) {
    device_->resume(channel);
    silence_.resume(channel);
    forChannels(channel, [this](int c) {
        if (waitingOn(c)) waitingOn(c)->paused = false;
    });
}

void FetchingAudio::rewind(int channel) {
    device_->rewind(channel);
    silence_.rewind(channel);
}

// Both backends get each change even while a play is parked, so it starts at the current volume
// wherever it lands.
void FetchingAudio::setVolume(int channel, double volume) {
    device_->setVolume(channel, volume);
    silence_.setVolume(channel, volume);
}

bool FetchingAudio::isPlaying(int channel) const {
    if (!valid(channel)) return false;
    return device_->isPlaying(channel) || silence_.isPlaying(channel) || waitingOn(channel).has_value();
}

bool FetchingAudio::isPaused(int channel) const {
    if (!valid(channel)) return false;
    if (waitingOn(channel)) return waitingOn(channel)->paused;
    return device_->isPaused(channel) || silence_.isPaused(channel);
}

// Before the file is in, and for silence, the answer comes from the build's table, so a caller can
// plan with the length early; an unlisted path gives 0.
double FetchingAudio::durationMs(SoundId id) const {
    auto found = sounds_.find(id);
    if (found == sounds_.end()) return 0;
    const Sound& sound = found->second;
    if (sound.state == State::onDevice) return device_->durationMs(sound.id);
    auto length = lengths_.find(sound.path);
    return length == lengths_.end() ? 0.0 : length->second;
}

void FetchingAudio::cancelOwnedBy(const void* owner) {
    if (!owner) return;
    device_->cancelOwnedBy(owner);
    silence_.cancelOwnedBy(owner);
    // The parked play stays and will still start; only its handler is dropped.
    for (std::optional<Waiting>& waiting : waiting_)
        if (waiting && waiting->options.owner == owner) waiting->options.onComplete = nullptr;
    completions_.cancelOwnedBy(owner);
}

// The own queue comes last, so a parked play that a backend's handler stops is reported within the
// same update.
void FetchingAudio::update(double nowMs) {
    device_->update(nowMs);
    silence_.update(nowMs);
    completions_.deliver();
}

bool FetchingAudio::hasUndelivered() const {
    return device_->hasUndelivered() || silence_.hasUndelivered() || !completions_.empty();
}

// A parked play adds no end time, since none is known until its file is in.
double FetchingAudio::nextEndMs() const { return std::min(device_->nextEndMs(), silence_.nextEndMs()); }

}  // namespace engine
