#pragma once
// The playing time of a RIFF/WAVE file from its "fmt " and "data" chunks.
// Any byte sequence is safe to pass.
#include <optional>
#include <string_view>

namespace engine {

// Nothing when the bytes are not a WAVE file with both chunks.
std::optional<double> wavDurationMs(std::string_view bytes);

}  // namespace engine
