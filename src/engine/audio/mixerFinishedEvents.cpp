#include "engine/audio/mixerFinishedEvents.hpp"

#include <SDL_mixer.h>

#include <algorithm>

#include "engine/core/loopWake.hpp"

namespace engine {
namespace {

// The one bridge SDL_mixer's C callbacks allow. It only ever points at the
// connected instance and is cleared before that instance goes.
std::atomic<MixerFinishedEvents*> connectedEvents{nullptr};

void onChannelFinished(int mixerChannel) {
    if (MixerFinishedEvents* events = connectedEvents.load()) events->push(mixerChannel);
}

void onMusicFinished() {
    if (MixerFinishedEvents* events = connectedEvents.load()) events->push(MixerFinishedEvents::musicSlot);
}

}  // namespace

MixerFinishedEvents::~MixerFinishedEvents() { disconnect(); }

bool MixerFinishedEvents::connect() {
    MixerFinishedEvents* expected = nullptr;
    if (!connectedEvents.compare_exchange_strong(expected, this)) return expected == this;
    connected_ = true;
    Mix_ChannelFinished(onChannelFinished);
    Mix_HookMusicFinished(onMusicFinished);
    return true;
}

void MixerFinishedEvents::disconnect() {
    if (!connected_) return;
    // Both calls take the mixer's lock, so no callback is running once they
    // return.
    Mix_ChannelFinished(nullptr);
    Mix_HookMusicFinished(nullptr);
    connectedEvents.store(nullptr);
    connected_ = false;
}

void MixerFinishedEvents::push(int mixerChannel) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        reports_.push_back(mixerChannel);
    }
    wakeMainLoop();
}

std::vector<int> MixerFinishedEvents::take() {
    std::lock_guard<std::mutex> lock(mutex_);
    std::vector<int> taken;
    taken.swap(reports_);
    return taken;
}

void MixerFinishedEvents::drop(int mixerChannel) {
    std::lock_guard<std::mutex> lock(mutex_);
    reports_.erase(std::remove(reports_.begin(), reports_.end(), mixerChannel), reports_.end());
}

}  // namespace engine
