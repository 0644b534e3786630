#pragma once
// The playing time of an MP3 (MPEG-1, -2 and -2.5 Layer III) from its frame
// headers alone, without decoding: the Xing/Info or VBRI header's frame count
// when there is one (less LAME's encoder delay and padding, as a gapless
// decoder plays it), otherwise the sum over every frame. ID3v2 tags are
// skipped. Any byte sequence is safe to pass.
#include <optional>
#include <string_view>

namespace engine {

// Nothing when no run of valid Layer III frames is found.
std::optional<double> mp3DurationMs(std::string_view bytes);

}  // namespace engine
