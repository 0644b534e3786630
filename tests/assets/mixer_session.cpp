/*
 * Opens SDL audio on the dummy driver so recordings can be decoded without sound hardware, and
 * closes it with the object.
 */
#include "mixer_session.hpp"

namespace terco::assets_test {

MixerSession::MixerSession() {
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error_ = SDL_GetError();
        return;
    }
    Mix_Init(MIX_INIT_MP3);
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 2048) != 0) {
        error_ = Mix_GetError();
        // The destructor does nothing while open_ is false, so the subsystem is closed here.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    Uint16 format = 0;
    Mix_QuerySpec(&frequency_, &format, &channels_);
    open_ = true;
}

MixerSession::~MixerSession() {
    if (!open_) return;
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

double MixerSession::seconds(const Mix_Chunk& chunk) const {
    // At 44100 Hz stereo this is 176400, so 352800 bytes last 2 seconds.
    const double bytesPerSecond = static_cast<double>(frequency_) * channels_ * sizeof(Sint16);
    return chunk.alen / bytesPerSecond;
}

}  // namespace terco::assets_test
