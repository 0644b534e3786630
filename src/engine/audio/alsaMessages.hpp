#pragma once
// While one of these lives, ALSA's own error lines are dropped. Opening the
// audio device on a machine without a sound card makes ALSA print a dozen
// "ALSA lib ..." lines to stderr before SDL reports the failure; SDL has no
// switch for them, but ALSA lets its error handler be replaced, and SDL
// loads the same libasound. The app logs the failure itself, in one line.
// Does nothing where SDL has not loaded ALSA.
namespace engine {

class AlsaMessagesSilenced {
public:
    AlsaMessagesSilenced();
    ~AlsaMessagesSilenced();
    AlsaMessagesSilenced(const AlsaMessagesSilenced&) = delete;
    AlsaMessagesSilenced& operator=(const AlsaMessagesSilenced&) = delete;

private:
#if defined(__linux__)
    void* library_ = nullptr;  // SDL's libasound, while its handler is replaced
#endif
};

}  // namespace engine
