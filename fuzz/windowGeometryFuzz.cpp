// The remembered window file (TercoWindow.json) as it may be found: a
// geometry read from it is in range, survives being written and read back,
// and once placed on the displays (taken from the same input) opens on one.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/runtime/windowGeometry.hpp"
#include "fuzzCheck.hpp"

namespace {

// Up to three displays from the input's last bytes, so that placing is
// fuzzed along with reading.
std::vector<engine::PixelRect> displaysFrom(std::string_view bytes) {
    std::vector<engine::PixelRect> displays;
    for (std::size_t at = 0; at + 8 <= bytes.size() && displays.size() < 3; at += 8) {
        const auto part = [&](std::size_t i) {
            return static_cast<int>(static_cast<unsigned char>(bytes[at + i]) |
                                    static_cast<unsigned char>(bytes[at + i + 1]) << 8) - 16384;
        };
        displays.push_back({part(0), part(2), part(4) & 0x3fff, part(6) & 0x3fff});
    }
    return displays;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto geometry = engine::parseWindowGeometry(text);
    if (!geometry) return 0;
    FUZZ_CHECK(geometry->width >= engine::smallestWindowSide && geometry->width <= engine::largestWindowSide);
    FUZZ_CHECK(geometry->height >= engine::smallestWindowSide && geometry->height <= engine::largestWindowSide);
    FUZZ_CHECK(engine::parseWindowGeometry(engine::windowGeometryJson(*geometry)) == geometry);
    const auto displays = displaysFrom(text.substr(size > 24 ? size - 24 : 0));
    const engine::WindowGeometry placed = engine::placeOnDisplays(*geometry, displays);
    FUZZ_CHECK(placed.width > 0 && placed.height > 0);
    FUZZ_CHECK(placed.width <= geometry->width && placed.height <= geometry->height);
    return 0;
}
