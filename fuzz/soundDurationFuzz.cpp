// The MP3 and WAV duration scanners on the same bytes: a length they give
// is a real, finite one.
#include <cmath>
#include <cstdint>
#include <string_view>

#include "engine/audio/mp3Duration.hpp"
#include "engine/audio/wavDuration.hpp"
#include "fuzzCheck.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    for (const auto& ms : {engine::mp3DurationMs(bytes), engine::wavDurationMs(bytes)})
        if (ms) FUZZ_CHECK(std::isfinite(*ms) && *ms >= 0);
    return 0;
}
