/*
 * Holds one loaded stream and the channel it was started on, and reads the volume and the on/off
 * choice from the settings when needed. load comes before start, since start plays whatever
 * stream_ holds.
 */
#include "shell/backgroundMusic.hpp"

#include "shell/audioChannels.hpp"
#include "shell/narrationControls.hpp"
#include "shell/settings.hpp"

namespace terco {

std::string BackgroundMusic::trackPath(int idMusica) {
    return "assets/audio/fundo_musical_" + std::to_string(idMusica == 0 ? 0 : 1) + ".mp3";
}

double BackgroundMusic::volume() const { return musicVolumeOf(settings_.volumeMusica()); }

void BackgroundMusic::followVolume() { audio_.setVolume(audioChannels::music, volume()); }

void BackgroundMusic::load() {
    channel_ = 0;
    loadTrack(settings_.idMusica());
}

void BackgroundMusic::loadTrack(int idMusica) {
    stream_ = audio_.loadStream(trackPath(idMusica));
    audio_.setVolume(audioChannels::music, volume());
}

void BackgroundMusic::start() {
    if (!settings_.stMusica()) return;
    // channel_ is cleared only by load and stop, so it may name a channel gone silent; the audio
    // is asked as well.
    if (channel_ != 0 && audio_.isPlaying(channel_)) return;
    audio_.setVolume(audioChannels::music, volume());
    engine::PlayOptions options;
    options.channel = audioChannels::music;
    options.loops = -1;
    options.fadeInMs = fadeInMs;
    channel_ = audio_.play(stream_, options);
}

void BackgroundMusic::stop() {
    audio_.stop(audioChannels::music);
    channel_ = 0;
}

void BackgroundMusic::changeTrack(int idMusica) {
    // Stopping clears channel_, so the start below does not take the old track for one still
    // playing. With the setting off, start returns by itself.
    if (settings_.stMusica()) stop();
    audio_.dispose(stream_);
    loadTrack(idMusica);
    start();
}

}  // namespace terco
