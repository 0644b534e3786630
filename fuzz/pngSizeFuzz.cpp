// A PNG header: any size it yields is one a picture may have.
#include <cstdint>
#include <string_view>

#include "engine/display/pngSize.hpp"
#include "fuzzCheck.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto found = engine::pngSizeOf(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!found) return 0;
    FUZZ_CHECK(found->width > 0 && found->height > 0);
    FUZZ_CHECK(static_cast<std::uint32_t>(found->width) <= engine::largestPictureSide);
    FUZZ_CHECK(static_cast<std::uint32_t>(found->height) <= engine::largestPictureSide);
    FUZZ_CHECK(std::uint64_t(found->width) * std::uint64_t(found->height) <= engine::largestPicturePixels);
    return 0;
}
