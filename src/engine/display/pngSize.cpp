/*
 * Checks the first bytes of a PNG and reads its size from them, giving nothing when the signature,
 * the chunk name or the size fails a test.
 */
#include "engine/display/pngSize.hpp"

namespace engine {

namespace {
std::uint32_t bigEndian32(std::string_view bytes) {
    // Without the unsigned cast, bytes from 0x80 up could sign-extend and spoil the OR; 00 00 01
    // 2C gives 300.
    const auto byte = [&](std::size_t i) { return std::uint32_t{static_cast<unsigned char>(bytes[i])}; };
    return (byte(0) << 24) | (byte(1) << 16) | (byte(2) << 8) | byte(3);
}
}  // namespace

std::optional<ImageSize> pngSizeOf(std::string_view header) {
    static constexpr std::string_view signature{"\x89PNG\r\n\x1a\n", 8};
    if (header.size() < pngHeaderBytes || header.substr(0, 8) != signature || header.substr(12, 4) != "IHDR")
        return std::nullopt;
    const std::uint32_t w = bigEndian32(header.substr(16, 4)), h = bigEndian32(header.substr(20, 4));
    if (w == 0 || h == 0 || w > largestPictureSide || h > largestPictureSide) return std::nullopt;
    // Two sides of 65536 multiply to 2^32, which would wrap to 0 in 32 bits.
    if (std::uint64_t{w} * h > largestPicturePixels) return std::nullopt;
    return ImageSize{static_cast<int>(w), static_cast<int>(h)};
}

}  // namespace engine
