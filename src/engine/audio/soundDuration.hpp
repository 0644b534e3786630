#pragma once
// The playing time of a sound file on disk, MP3 or WAV, found from its
// headers. Nothing when the file is missing, too large to be a recording of
// this app, or neither format.
#include <optional>
#include <string>

namespace engine {

std::optional<double> soundFileDurationMs(const std::string& path);

}  // namespace engine
