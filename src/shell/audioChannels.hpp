#pragma once
// The app's audio channels. The background music plays on one for the whole
// run; the narration of one prayer step at a time on the other, so a step's
// recording can stop, pause and resume without touching the music.

namespace terco::audioChannels {

inline constexpr int music = 1;
inline constexpr int narration = 2;

}  // namespace terco::audioChannels
