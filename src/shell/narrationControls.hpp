#pragma once
// What the two sound steps of the settings scroll mean: the narration speed
// (VELOCIDADE_NARRADOR) and the music's level under the voice (VOLUME_MUSICA),
// each 1, 2 or 3 with 2 as the app first sounded.
//
// The speed is played by resampling the recording (engine::PlayOptions::speed)
// rather than by a second and third set of recordings: those would add about
// 105 MB to the 53 MB of narration, over the tree's budget. Resampling moves
// the pitch with the speed, so the steps stay small (about 2.5 semitones).
// The music steps are 6 dB apart around the level of 0.1 (20 dB under the
// voice).
#include "shell/settingsKeys.hpp"

namespace terco {

inline double narrationSpeedOf(int step) { return step == 1 ? 0.87 : step == 3 ? 1.15 : 1.0; }
inline double musicVolumeOf(int step) { return step == 1 ? 0.05 : step == 3 ? 0.2 : 0.1; }

}  // namespace terco
