/*
 * Walks the RIFF chunks in file order, takes a byte rate from the format chunk and a byte count
 * from the data chunk, and divides the two.
 */
#include "engine/audio/wavDuration.hpp"

#include <cstddef>
#include <cstdint>

namespace engine {
namespace {

std::uint32_t littleEndian(std::string_view b, std::size_t at, int bytes) {
    std::uint32_t value = 0;
    for (int i = bytes - 1; i >= 0; --i) value = (value << 8) | static_cast<std::uint8_t>(b[at + i]);
    return value;
}

}  // namespace

std::optional<double> wavDurationMs(std::string_view b) {
    if (b.size() < 12 || b.substr(0, 4) != "RIFF" || b.substr(8, 4) != "WAVE") return std::nullopt;
    std::uint32_t byteRate = 0;
    std::optional<std::uint64_t> dataBytes;
    std::size_t at = 12;
    // The loop needs eight bytes left, enough for the chunk id and its size.
    while (at + 8 <= b.size()) {
        std::string_view id = b.substr(at, 4);
        std::uint64_t size = littleEndian(b, at + 4, 4);
        std::size_t body = at + 8;
        std::uint64_t available = b.size() - body;
        if (id == "fmt " && size >= 16 && available >= 16) {
            std::uint32_t sampleRate = littleEndian(b, body + 4, 4);
            std::uint32_t blockAlign = littleEndian(b, body + 12, 2);
            // At 44100 Hz with 4-byte blocks the rate is 176400 bytes a second, so 352800 data
            // bytes last 2000 ms.
            byteRate = sampleRate * blockAlign;
        } else if (id == "data") {
            // A streamed or cut file may claim more than is there.
            dataBytes = size < available ? size : available;
            break;
        }
        if (size > available) break;
        // Chunks are padded to an even length: a size of 5 moves 6 bytes past the body.
        at = body + static_cast<std::size_t>(size) + (size & 1);
    }
    if (!dataBytes || byteRate == 0) return std::nullopt;
    return 1000.0 * static_cast<double>(*dataBytes) / byteRate;
}

}  // namespace engine
