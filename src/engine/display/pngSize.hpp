#pragma once
// A picture's size read from its PNG header, without decoding it. A size
// no picture of this app can have (a header claiming 60000 x 60000 pixels
// would have SDL_image allocate 14 GB) reads as a broken file, so nothing
// ever decodes it.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

struct ImageSize {
    int width = 0, height = 0;
};

inline constexpr std::uint32_t largestPictureSide = 1u << 16;
// 128 MiB once decoded as RGBA; the largest picture of the app has 2.5 million.
inline constexpr std::uint64_t largestPicturePixels = std::uint64_t{1} << 25;
inline constexpr std::size_t pngHeaderBytes = 24;

// From the file's first pngHeaderBytes bytes (or more); nothing when they
// are not a PNG header or the size is out of bounds.
std::optional<ImageSize> pngSizeOf(std::string_view header);

}  // namespace engine
