/*
 * Reads a sound file whole into memory, within a size limit, and asks the WAV parser for its
 * length first, turning to the MP3 parser only when that finds nothing.
 */
#include "engine/audio/soundDuration.hpp"

#include <fstream>
#include <iterator>

#include "engine/audio/mp3Duration.hpp"
#include "engine/audio/wavDuration.hpp"

namespace engine {
namespace {
constexpr std::streamoff maxSoundFileBytes = 256LL * 1024 * 1024;
}

std::optional<double> soundFileDurationMs(const std::string& path) {
    // Opening at the end lets tellg give the size before any byte is read.
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    if (!file) return std::nullopt;
    std::streamoff size = file.tellg();
    if (size <= 0 || size > maxSoundFileBytes) return std::nullopt;
    file.seekg(0);
    std::string bytes(static_cast<std::size_t>(size), '\0');
    if (!file.read(bytes.data(), size)) return std::nullopt;
    if (auto wav = wavDurationMs(bytes)) return wav;
    return mp3DurationMs(bytes);
}

}  // namespace engine
