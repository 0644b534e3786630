#pragma once
// The reports of SDL_mixer's finished callbacks, written on the mixer's
// thread and read on the main loop. SDL_mixer's callbacks carry no user
// pointer, so at most one instance is connected to the mixer at a time
// (connect() says whether this one got the connection).
#include <atomic>
#include <mutex>
#include <vector>

namespace engine {

class MixerFinishedEvents {
public:
    static constexpr int musicSlot = -1;

    ~MixerFinishedEvents();

    bool connect();
    void disconnect();

    // Mixer thread.
    void push(int mixerChannel);
    // Main thread: every report so far, oldest first.
    std::vector<int> take();
    // Main thread: forget the reports of one mixer channel (or the music
    // slot), after the engine halted it itself.
    void drop(int mixerChannel);

private:
    std::mutex mutex_;
    std::vector<int> reports_;
    bool connected_ = false;
};

}  // namespace engine
