#pragma once
// Ends the main loop's idle wait (see Runtime::run). SDL's event queue may
// be written from any thread, so a device thread that has queued work for
// the loop (SDL_mixer's "finished" callbacks) calls this after queueing it.
// The event itself carries nothing; the loop drops it.
#include <SDL.h>

namespace engine {

inline constexpr Sint32 loopWakeCode = 0x7465;  // in an SDL_USEREVENT

inline void wakeMainLoop() {
    SDL_Event event{};
    event.type = SDL_USEREVENT;
    event.user.code = loopWakeCode;
    SDL_PushEvent(&event);
}

}  // namespace engine
