#pragma once
// The background music: one looping track (0 the Hail Mary on the violin,
// 1 Gregorian chant) on the music channel, quiet under the narration. It
// belongs to the whole run: start-up loads the chosen track, the home screen
// starts it, and it keeps playing through the prayer scenes. It plays only
// while the MUSICA setting is on.
#include <string>

#include "engine/audio/audio.hpp"

namespace terco {

class Settings;

class BackgroundMusic {
public:
    // The level under the voice follows VOLUME_MUSICA (narrationControls.hpp).
    double volume() const;
    // Sets the music's level to the setting at once.
    void followVolume();
    static constexpr int fadeInMs = 2000;

    BackgroundMusic(engine::Audio& audio, const Settings& settings) : audio_(audio), settings_(settings) {}

    // The track file of a music number; any number but 0 is the chant.
    static std::string trackPath(int idMusica);

    // Loads the track chosen in the settings, without playing it.
    void load();
    // Plays the loaded track, fading in, unless the setting is off or it
    // already plays (back from a prayer scene).
    void start();
    void stop();
    // Another track: the one playing stops, the new one starts if the
    // setting is on; with the music off the choice is only kept.
    void changeTrack(int idMusica);

    // The channel the music plays on; 0 while it does not play.
    int backgroundMusicChannel() const { return channel_; }

private:
    void loadTrack(int idMusica);

    engine::Audio& audio_;
    const Settings& settings_;
    engine::SoundId stream_ = 0;
    int channel_ = 0;
};

}  // namespace terco
