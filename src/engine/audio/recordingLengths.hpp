#pragma once
// The recordings' lengths as the build measured them, read from the audio
// list the build writes beside them ({"lengthsMs": {"assets/audio/x.mp3":
// 1234.5, ...}}), so that silence can stand in, as long, for a recording
// that could not be fetched. What cannot be read is left out.
#include <string_view>

#include "engine/audio/fetchingAudio.hpp"

namespace engine {

// No recording of this app lasts longer than this; a longer figure is wrong.
inline constexpr double longestRecordingMs = 60.0 * 60.0 * 1000.0;

RecordingLengths recordingLengthsFrom(std::string_view audioListJson);

}  // namespace engine
